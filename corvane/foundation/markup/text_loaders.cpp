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

// The text's own format: that of an empty control, with the body's face and size.
CHARFORMATW BodyFormat(CRichEditCtrl& edit) {
    CHARFORMATW format{};
    format.cbSize = sizeof format;
    edit.SetSel(0, 0);
    edit.GetSelectionCharFormat(format);
    format.dwMask |= CFM_CHARSET | CFM_FACE | CFM_SIZE | CFM_COLOR;
    format.bCharSet = GB2312_CHARSET;
    format.yHeight = BodyTextTwips;
    format.crTextColor = RGB(0, 0, 0);
    format.dwEffects &= ~CFE_AUTOCOLOR;
    Corvane::CopyText(format.szFaceName, L"宋体");
    return format;
}

CHARFORMATW StyledFormat(CHARFORMATW body, const Script::StyledText& styled) {
    constexpr int LargestTwips = 32760;  // The control's own limit.
    body.dwMask |= CFM_EFFECTS | CFM_COLOR | CFM_SIZE;
    body.dwEffects = 0;
    body.crTextColor = styled.colour;
    body.yHeight = std::min(Corvane::SaturatedInt(static_cast<float>(body.yHeight) * styled.scale), LargestTwips);
    return body;
}

// Adding at the end keeps the control from seeking through all that it holds, once for each block.
void Append(CRichEditCtrl& edit, std::wstring_view text, CHARFORMATW format) {
    if (text.empty()) return;
    edit.SetSel(-1, -1);
    edit.SetSelectionCharFormat(format);
    edit.ReplaceSel(CString(text));
}

// The same text in small letters, character for character, as the control compares text when it searches without
// regard to case. Markers that hosts have written in any case are found so.
std::wstring InSmallLetters(std::wstring_view text) {
    std::wstring small(text);
    if (!small.empty()) ::CharLowerBuffW(small.data(), static_cast<DWORD>(small.size()));
    return small;
}

/// Puts in the text, with its script blocks carried out: a style block becomes its text in its style, a drawing block
/// the clipboard's content, and any other block stays as it stands.
void AppendWithScripts(CRichEditCtrl& edit, std::wstring_view text) {
    const CHARFORMATW body = BodyFormat(edit);
    const std::wstring start = InSmallLetters(Script::StartMarker), end = InSmallLetters(Script::EndMarker);
    const std::wstring searched = InSmallLetters(text);
    size_t position = 0;
    for (int blocks = 0; blocks < MaxScriptBlocks; ++blocks) {
        const size_t opening = searched.find(start, position);
        const size_t closing = opening == text.npos ? text.npos : searched.find(end, opening + start.size());
        if (closing == text.npos) break;
        Append(edit, text.substr(position, opening - position), body);
        const CString command(text.substr(opening + start.size(), closing - opening - start.size()));
        position = closing + end.size();
        if (command.Find(Script::DrawingCommand) >= 0) {
            edit.SetSel(-1, -1);
            edit.SendMessage(WM_PASTE);
        } else if (const auto styled = Script::ParseStyleCommand(command)) {
            Append(edit, styled->text.View(), StyledFormat(body, *styled));
        } else {
            Append(edit, text.substr(opening, position - opening), body);
        }
    }
    Append(edit, text.substr(position), body);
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

    ReplaceAllText(*edit, CString());
    if (!bytes) return 0;
    if (edit->SendMessage(EM_GETLIMITTEXT) <= text.GetLength()) edit->LimitText(text.GetLength() + 1);
    // A control on the screen would show and scroll to each piece.
    const bool shown = (edit->GetStyle() & WS_VISIBLE) != 0;
    if (shown) edit->SendMessage(WM_SETREDRAW, FALSE);
    AppendWithScripts(*edit, text.View());
    if (shown) edit->SendMessage(WM_SETREDRAW, TRUE);
    edit->Invalidate();
    edit->SetModify(FALSE);
    edit->SetSel(0, 0);
    return 1;
}
