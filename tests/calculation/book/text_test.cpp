// Text, markup and script blocks in books.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/markup/script_markup.h>
#include <corvane/foundation/text/text_stream.h>
#include <tests/calculation/book/book_fixture.h>

using namespace Corvane;
using namespace Corvane::Testing;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using BookText = BookTest;

TEST_F(BookText, LibreOfficeReadsChineseRaisedTextAndBraces) {
    book.InsertText(L"面积 12㎡ x^2~ 區\n");
    book.InsertText(L"%s\n", L"a}{\\par b");
    EXPECT_THAT(AsLibreOfficeReadsIt(), StartsWith("面积 12㎡ x<sup>2</sup> 區\na}{\\par b\n"));
    EXPECT_TRUE(book.IsComplete());
}

// A ^ raises, a ` lowers and a ~ returns to the line; a doubled mark stands for itself, so ^^^a is
// a plain ^ and a raised a. After \001 come two digits of colour. After \002 the first digit is
// the style (4 bold, 3 italic, 2 both) and the second the font plus one, 0 keeping the current
// font: 41 gives \f0 and \b.
TEST(BookMarkup, MarksBecomeGroups) {
    const struct {
        const wchar_t* text;
        const char* rtf;
    } cases[] = {
        {L"x^2^", R"({\f3\cf0 x}{\f3\cf0\super 2})"},
        {L"a`i~b", R"({\f3\cf0 a}{\f3\cf0\sub i}{\f3\cf0 b})"},
        {L"^^~~``", R"({\f3\cf0 ^~`})"},
        {L"^^^a", R"({\f3\cf0 ^}{\f3\cf0\super a})"},
        {L"\00106a", R"({\f3\cf6 a})"},
        {L"\00241a\00224b\00230c", R"({\f0\cf0\b a}{\f3\cf0\b\i b}{\f3\cf0\i c})"},
        {L"a區镕b\r\n", R"({\f3\cf0 a}{\f0\cf0 區镕}{\f3\cf0 b\par })"},
        {L"a\001", R"({\f3\cf0 a})"},
        {L"", ""},
    };
    for (const auto& [text, rtf] : cases) {
        CRTF book;
        book.Open(nullptr);
        book.SetCurZiTi(3);
        book.InsertText(L"%s", text);
        EXPECT_EQ(Readable(book.m_strRtf), rtf);
        EXPECT_EQ(book.rtf2string(L"A"), LR"({\f3\fs21\cf0 \'41})") << "marks end with their call";
    }
}

TEST(BookMarkup, LimitCountsTheCallersWholeCharacters) {
    CString mixed;
    for (int i = 0; i < 200; ++i) mixed += L"桩1";
    CRTF book;
    book.InsertText(L"%s", mixed);
    // Replace both counts the escapes and takes them out, so the next count starts from none. Here
    // 200 times two bytes and one byte make 600. The font marks put in at each change between
    // Chinese and Latin would pass the limit if they counted.
    EXPECT_EQ(book.m_strRtf.Replace(L"\\'", L""), 600);
    book.InsertText(L"%s", CString(L'區', 600));
    // The 600 characters are 1200 bytes; the cut falls after 511 whole ones, 1022 bytes, as a
    // 1023rd would be half a character.
    EXPECT_EQ(book.m_strRtf.Replace(L"\\'", L""), 1022);
    book.ResetTxtType(mixed);
    EXPECT_EQ(mixed.Left(6), L"桩\002001\002");
    EXPECT_LE(WideToAnsi(mixed.View()).size(), 1023u);
}

TEST(BookMarkup, MarginsTabsAndPhrases) {
    CRTF book;
    book.Open(nullptr);
    book.SetCurLeftMargin(2);
    book.SetProcessTab(1);
    // The margin of 2 is repeated after the line feed. The call returns its markup without adding
    // it to m_strRtf, which is why the text checked below starts with the heading.
    EXPECT_EQ(Readable(book.rtf2string(L"a\tb\nc")), R"({\f0\cf0   a\tab b\par   c})");
    book.SetCurLeftMargin(0);
    const int numbers[] = {2, 1};
    QvJGFunEx::Rtf_WriteItem(&book, L"T", 2, numbers, 1);
    ColorText(&book, L"5%d", 0);
    EXPECT_EQ(Readable(book.m_strRtf),
              R"({\f0\cf0\b 2}{\f0\cf0\b .}{\f0\cf0\b 1}{\f0\cf0\b  }{\f0\cf0\b T\par }{\f0\cf6 5%d})");
    EXPECT_EQ(QvJGFunEx::Rtf_GetRtfColorRef(13), RGB(128, 0, 0));
}

TEST_F(BookText, NarrowWriterKeepsItsOwnWays) {
    CAnsiRTF narrow;
    narrow.SetProcessTab(1);
    narrow.InsertText(L"\00102a\t");
    EXPECT_EQ(narrow.TransInTextFile(folder.Write(L"gbk.txt", "\xD7\xAE").c_str()), 1);
    // Unlike CRTF, this writer leaves the tab as a raw character even with SetProcessTab(1), and
    // writes an empty group before a leading colour mark.
    EXPECT_EQ(Readable(narrow.m_strRtf), "{\\f0\\cf0 }{\\f0\\cf2 a\t}{\\f0\\cf0 桩}");
}

TEST_F(BookText, ScriptBlocksAreCarriedOutAndDamagedOnesDropped) {
    {
        // The inner block closes the file before TransInTextFile opens it by name.
        const FileHandle file = OpenFile(folder.Path(L"result.txt").c_str(), L"wb");
        WriteText(file.get(), L"\xFEFF桩^");
        ColorText(file.get(), L"x^2", 0);
        ColorText(file.get(), L"ok", 1);
        for (const wchar_t* command : {L"TextStyle=255", L"Unknown=1"})
            PrintText(file.get(), L"%s%s%s", Script::StartMarker, command, Script::EndMarker);
        // A start marker without its end loses the marker alone; the text after it stays.
        PrintText(file.get(), L"%srest", Script::StartMarker);
    }
    CRTF text;
    EXPECT_EQ(text.TransInTextFile(folder.Path(L"result.txt").c_str()), 1);
    EXPECT_EQ(Readable(text.m_strRtf), R"({\f0\cf0 桩^}{\f0\cf6 x}{\f0\cf6\super 2}{\f0\cf0 ok}{\f0\cf0 rest})");
    EXPECT_EQ(text.TransInTextFile(folder.Path(L"missing.txt").c_str()), 0);

    const CString formula = CString(L"InsertFormula=x^2") + Script::EndMarker;
    EXPECT_EQ(book.DoScript(formula, formula.GetLength()), 1);
    EXPECT_THAT(Body(), HasSubstr("\\pict"));
}

}  // namespace
