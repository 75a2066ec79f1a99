// Script blocks and the loaders, in real controls.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/foundation/markup/script_markup.h>
#include <corvane/foundation/markup/text_loaders.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/foundation/text/text_stream.h>
#include <corvane/framework/controls/lists.h>
#include <corvane/framework/controls/rich_edit.h>
#include <tests/support/files.h>
#include <tests/support/host_window.h>

namespace Corvane::Testing {
namespace {

class Loaders : public testing::Test {
protected:
    Loaders() { G_strWorkPath = m_folder.Path(); }

    void Show(auto& control, DWORD style = ES_MULTILINE | ES_AUTOVSCROLL) {
        ASSERT_TRUE(control.Create(WS_CHILD | WS_VISIBLE | style, CRect(0, 0, 600, 300), &m_host, 1));
    }
    static FileHandle NewFile() { return FileHandle(open_file(L"a", L"wb")); }
    static CString TextOf(const CWnd& window) {
        CString text;
        window.GetWindowText(text);
        return text;
    }
    static std::pair<COLORREF, LONG> StyleAt(CRichEditCtrl& edit, long position) {
        CHARFORMATW format{};
        edit.SetSel(position, position + 1);
        edit.GetSelectionCharFormat(format);
        return {format.crTextColor, format.yHeight};
    }

    WorkFolder m_folder;
    HostWindow m_host;
};

TEST_F(Loaders, AStyleBlockHasFixedColumns) {
    ColorText(FileHandle(open_file(L"a", L"wt")).get(), L"ok", 1);
    EXPECT_EQ(m_folder.Read(L"a"), "%%%[QuovelScript%%%TextStyle=          0     1.000ok%%%QuovelScript]%%%");
    EXPECT_EQ(ColorText(nullptr, L"ok", 1), 0);
}

TEST_F(Loaders, StyleBlocksShowInTheirColourAndSizePastUnknownOnes) {
    const CString unknown = CString(Script::EndMarker) + Script::StartMarker + L"InsertFormula=x" + Script::EndMarker;
    const CString longText(L'否', 2000);
    {
        const FileHandle file = NewFile();
        QuovelScript_Text(file.get(), L"满足", RGB(0, 0, 255), 1.5);
        WriteText(file.get(), L"\r\n" + unknown);
        ColorText(file.get(), longText, 0);
    }
    CRichEditCtrl edit;
    Show(edit);
    ASSERT_EQ(LoadTextToRichEdit(&edit, L"a"), 1);
    EXPECT_STREQ(TextOf(edit), L"满足\r\n" + unknown + longText);
    EXPECT_FALSE(edit.GetModify());
    EXPECT_EQ(StyleAt(edit, 1), std::pair(RGB(0, 0, 255), 300L));
    EXPECT_EQ(StyleAt(edit, 3), std::pair(RGB(0, 0, 0), 200L));
    EXPECT_EQ(StyleAt(edit, 1000), std::pair(RGB(255, 0, 0), 200L));
}

TEST_F(Loaders, MarkersAreFoundWhateverTheirCase) {
    // Spelt as hosts have written them, and with letters whose capitals are those of the markers. The control's own
    // search, which ignores case, says which it takes for the markers.
    const struct {
        const wchar_t* start;
        const wchar_t* end;
    } spellings[] = {
        {Script::StartMarker, Script::EndMarker},
        {L"%%%[quovelscript%%%", L"%%%quovelscript]%%%"},
        {L"%%%[QUOVELSCRIPT%%%", L"%%%QUOVELSCRIPT]%%%"},
        {L"%%%[qUoVeLsCrIpT%%%", L"%%%QuovelSCRIPT]%%%"},
        {L"%%%[Quovel\u017Fcript%%%", L"%%%Quovelscr\u0131pt]%%%"},
        {L"%%%[QuovelScr\u0130pt%%%", L"%%%QuovelScr\u0130pt]%%%"},
        {L"%%%[Quovel Script%%%", L"%%%QuovelScript]%%%"},
    };
    for (const auto& [start, end] : spellings) {
        const CString text = CString(L"前") + start + L"TextStyle=        255     2.000红" + end + L"后";
        CRichEditCtrl edit;
        Show(edit);
        edit.SetWindowText(text);
        const auto found = [&](const wchar_t* marker) {
            FINDTEXTEXW search{{0, -1}, marker, {}};
            return edit.FindText(FR_DOWN, &search) >= 0;
        };
        const bool isBlock = found(Script::StartMarker) && found(Script::EndMarker);
        WriteText(NewFile().get(), text);
        ASSERT_EQ(LoadTextToRichEdit(&edit, L"a"), 1);
        EXPECT_STREQ(TextOf(edit), isBlock ? CString(L"前红后") : text) << start;
        if (isBlock) {
            EXPECT_EQ(StyleAt(edit, 1), std::pair(RGB(255, 0, 0), 400L)) << start;
        }
        edit.DestroyWindow();
    }
}

TEST_F(Loaders, ADrawingBlockBecomesTheClipboard) {
    CRichEditCtrl edit;
    Show(edit);
    edit.ReplaceSel(L"图");
    edit.SetSel(0, 1);
    edit.SendMessage(WM_COPY);
    QuovelScript(NewFile().get(), L"InsertDxf=any");
    LoadTextToRichEdit(&edit, L"a");
    EXPECT_STREQ(TextOf(edit).Trim(), L"图");
}

TEST_F(Loaders, AnRtfFileIsShownAsRtf) {
    CRichEditCtrl edit;
    Show(edit);
    m_folder.Write(L"bytes", R"({\rtf1\ansi{\b bold}})");
    WriteText(NewFile().get(), LR"({\rtf1\ansi{\b bold}})");
    for (const wchar_t* name : {L"bytes", L"a"}) {
        EXPECT_EQ(LoadTextToRichEdit(&edit, name), 1);
        EXPECT_STREQ(TextOf(edit).Trim(), L"bold");
    }
    EXPECT_EQ(LoadTextToRichEdit(&edit, L"missing"), 0);
}

TEST_F(Loaders, ALongTextReachesTheEditWhole) {
    CString text;
    for (int i = 0; i < 6000; ++i) text.AppendFormat(L"第%d行\r\n", i);
    WriteText(NewFile().get(), text);
    CEdit edit;
    Show(edit);
    const int openFiles = YD_OpenFileNum;
    EXPECT_EQ(LoadTextToEdit(&edit, L"a"), 1);
    EXPECT_TRUE(TextOf(edit) == text);
    EXPECT_EQ(YD_OpenFileNum, openFiles - 1);
}

TEST_F(Loaders, TheListBoxGetsALastLineWithoutALineFeed) {
    m_folder.Write(L"a", "one\r\ntwo");
    CListBox box;
    Show(box, 0);
    box.AddString(L"old");
    EXPECT_EQ(LoadToListBox(&box, L"a"), 1);
    CString first, second;
    box.GetText(0, first);
    box.GetText(1, second);
    EXPECT_STREQ(first + second, L"one two");
}

}  // namespace
}  // namespace Corvane::Testing
