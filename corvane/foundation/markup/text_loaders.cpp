// Shows a work-folder file in a control.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/whole_file.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/foundation/markup/script_markup.h>
#include <corvane/foundation/markup/text_loaders.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/text_stream.h>
#include <corvane/framework/controls/lists.h>
#include <corvane/framework/controls/rich_edit.h>
#include <corvane/framework/core/numbers.h>

#include <cstring>

namespace {

namespace Script = Corvane::Script;

constexpr int MaxScriptBlocks = 10000;
constexpr LONG BodyTextTwips = 200;

std::optional<std::string> ReadWorkFile(const wchar_t* name) {
    const auto bytes = Corvane::ReadWholeFile(Corvane::WorkFilePath(name));
    if (!bytes) return std::nullopt;
    --YD_OpenFileNum;
    return std::string(bytes->begin(), bytes->end());
}

CString AsUtf16(std::string_view bytes) {
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    std::erase(text, L'\0');  // One would hide all that follows it.
    return text;
}

template <class Edit>
void ReplaceAllText(Edit& edit, const CString& text) {
    if (edit.SendMessage(EM_GETLIMITTEXT) <= text.GetLength()) edit.LimitText(text.GetLength() + 1);
    edit.SetSel(0, -1);
    edit.ReplaceSel(text);
}

DWORD CALLBACK TakeBytes(DWORD_PTR cookie, BYTE* buffer, LONG capacity, LONG* taken) {
    auto& rest = *reinterpret_cast<std::string_view*>(cookie);
    *taken = static_cast<LONG>(rest.copy(reinterpret_cast<char*>(buffer), capacity));
    rest.remove_prefix(*taken);
    return 0;
}

bool StreamRtfIn(CRichEditCtrl& edit, std::string_view rtf) {
    if (edit.SendMessage(EM_GETLIMITTEXT) < std::ssize(rtf)) edit.LimitText(static_cast<long>(rtf.size()));
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rtf), 0, TakeBytes};
    edit.StreamIn(SF_RTF, stream);
    return stream.dwError == 0;
}

void ApplyBodyFormat(CRichEditCtrl& edit) {
    CHARFORMATW format{};
    format.dwMask = CFM_CHARSET | CFM_FACE | CFM_SIZE | CFM_COLOR;
    format.bCharSet = GB2312_CHARSET;
    format.yHeight = BodyTextTwips;
    format.crTextColor = RGB(0, 0, 0);
    Corvane::CopyText(format.szFaceName, L"宋体");
    edit.SetSel(0, -1);
    edit.SetSelectionCharFormat(format);
}

long SelectionEnd(const CRichEditCtrl& edit) {
    long start = 0, end = 0;
    edit.GetSel(start, end);
    return end;
}

std::optional<CHARRANGE> FindFrom(const CRichEditCtrl& edit, long from, const wchar_t* text) {
    FINDTEXTEXW search{{from, -1}, text, {}};
    if (edit.FindText(FR_DOWN, &search) < 0) return std::nullopt;
    return search.chrgText;
}

/// Replaces the selected block, which begins at `start`, with the styled text.
void ShowStyled(CRichEditCtrl& edit, long start, const Script::StyledText& styled) {
    constexpr int LargestTwips = 32760;  // The control's own limit.
    CHARFORMATW format{};
    edit.GetSelectionCharFormat(format);
    edit.ReplaceSel(styled.text);
    if (styled.text.IsEmpty()) return;
    format.dwMask = CFM_EFFECTS | CFM_COLOR | CFM_SIZE;
    format.dwEffects = 0;
    format.crTextColor = styled.colour;
    format.yHeight = std::min(Corvane::SaturatedInt(static_cast<float>(format.yHeight) * styled.scale), LargestTwips);
    edit.SetSel(start, SelectionEnd(edit));
    edit.SetSelectionCharFormat(format);
}

void CarryOutScriptBlocks(CRichEditCtrl& edit) {
    long position = 0;
    for (int blocks = 0; blocks < MaxScriptBlocks; ++blocks) {
        const auto opening = FindFrom(edit, position, Script::StartMarker);
        const auto closing = opening ? FindFrom(edit, opening->cpMax, Script::EndMarker) : std::nullopt;
        if (!closing) return;
        edit.SetSel(opening->cpMax, closing->cpMin);
        const CString command = edit.GetSelText();

        edit.SetSel(opening->cpMin, closing->cpMax);
        if (command.Find(Script::DrawingCommand) >= 0)
            edit.SendMessage(WM_PASTE);
        else if (const auto styled = Script::ParseStyleCommand(command))
            ShowStyled(edit, opening->cpMin, *styled);
        position = SelectionEnd(edit);
    }
}

}  // namespace

int LoadToListBox(CListBox* box, const wchar_t* name) {
    if (!box) return 0;
    box->ResetContent();
    const Corvane::FileHandle file(open_file_no_comment(name, L"rt"));
    if (!file) return 0;
    for (CString line; Corvane::ReadLine(file.get(), line);) {
        line.Replace(L'\n', L' ');
        box->AddString(line);
    }
    --YD_OpenFileNum;
    return 1;
}

int LoadTextToEdit(CEdit* edit, const wchar_t* name) {
    if (!edit) return 0;
    const auto bytes = ReadWorkFile(name);
    ReplaceAllText(*edit, AsUtf16(bytes.value_or("")));
    if (!bytes) return 0;
    edit->SetModify(FALSE);
    edit->SetSel(0, 0);
    return 1;
}

int LoadTextToRichEdit(CRichEditCtrl* edit, const wchar_t* name) {
    if (!edit) return 0;
    const auto bytes = ReadWorkFile(name);
    if (bytes && bytes->starts_with("{\\rtf")) return StreamRtfIn(*edit, *bytes);
    const CString text = AsUtf16(bytes.value_or(""));
    if (text.View().starts_with(L"{\\rtf")) return StreamRtfIn(*edit, Corvane::EncodeText(text.View()));

    ReplaceAllText(*edit, text);
    if (!bytes) return 0;
    ApplyBodyFormat(*edit);
    CarryOutScriptBlocks(*edit);
    edit->SetModify(FALSE);
    edit->SetSel(0, 0);
    return 1;
}
