// Grids in books.
#include <corvane/calculation/book/ansi_rtf.h>
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/tables/tables.h>
#include <tests/calculation/book/book_fixture.h>

using namespace Corvane::Testing;
using testing::HasSubstr;
using testing::Not;

namespace {

// Puts one small grid into books through CRTF and CAnsiRTF and checks either the markup itself or
// what LibreOffice reads from the finished book. The constructor builds the grid anew for each
// test: columns 100, 200 and 100 wide, titles of up to two lines, and two rows, the second with
// its last two cells empty. The tests vary the last three arguments of InsertTable, which ask for
// titles, a frame and plain text. What comes just before a table matters too, as an open paragraph
// has to end first.
class BookTables : public BookTest {
protected:
    BookTables() {
        const int boundaries[] = {0, 100, 300, 400, -1};
        const CString titles[] = {L"桩号", L"面积\nm^2~", L"注"};
        grid.IniEasyTable(2, 0, boundaries, titles);
        grid.m_nTitleHeight = 30;
        grid.m_nHangHeight = 20;
        grid.m_bTitleEscape = 1;
        grid.AddText(1, 1, L"ZH1");
        grid.AddDouble(1, 2, &area, L"%.2f")->SetTextColor(RGB(255, 0, 0));
        // With m_bEscape at 0 a CRTF table shows the ^ as written, while CAnsiRTF and the plain
        // text form still raise the b.
        grid.AddText(1, 3, L"a^b")->m_bEscape = 0;
        grid.AddText(2, 1, L"ZH2")->m_bUnderLine = 1;
    }

    double area = 0.25;
    CEasyTableWnd grid;
};

TEST_F(BookTables, LibreOfficeReadsOneTableWithTheGridsColumns) {
    int checked = 1;
    grid.m_arBmpFile.Add(Fixture(L"red.bmp"));
    // The value is 1, so entry 1 of m_nCheckImage is taken; its -1 leads to the one picture added
    // above, which reads back as [8x5].
    grid.AddCheck(2, 2, &checked)->m_nCheckImage[0] = -2;
    grid.FindCell(2, 2)->m_nCheckImage[1] = -1;
    EXPECT_EQ(book.InsertTable(&grid, 10, 150, 1, 1, 0), 1);
    const std::string rtf = Body();
    // From 10 to 150 mm there are 140 mm for columns of 1:2:1, so they end at 45, 115 and 150 mm,
    // at about 56.8 twips a millimetre. The title height of 30 points is shared by two table rows,
    // 15 * 20 = 300 twips each, and a data row takes 20 * 20 = 400.
    for (const char* word :
         {"\\trleft568", "\\cellx2556\n", "\\cellx6533\n", "\\cellx8521\n", "\\trrh300\\", "\\trrh400\\"})
        EXPECT_THAT(rtf, HasSubstr(word));
    EXPECT_THAT(AsLibreOfficeReadsIt(),
                HasSubstr("<table>\n桩号|面积|注\n|m<sup>2</sup>|\nZH1|0.25|a^b\nZH2|[8x5]|\n</table>"));
}

TEST_F(BookTables, CellStylesLastForTheirCellOnly) {
    CRTF text;
    text.m_bTableBold = 1;
    text.InsertTable(&grid, 0, 100, 1, 0, 0);
    const std::string rtf = Readable(text.m_strRtf);
    // Bold, red and underline stand inside one cell's own group: ZH1 comes after the bold titles
    // without \b, and a^b after the red 0.25 is back at \cf0.
    for (const char* part : {R"({\f0\cf0\b 桩号}\cell)",
                             R"({\f0\cf0 ZH1}\cell{\f0\cf6 0.25}\cell{\f0\cf0 a^b}\cell\row)", R"({\f0\cf0\ul ZH2})"})
        EXPECT_THAT(rtf, HasSubstr(part));
    EXPECT_THAT(rtf, Not(HasSubstr("\\brdrs")));

    CAnsiRTF narrow;
    narrow.InsertTable(&grid, 0, 100, 0, 1, 0);
    EXPECT_THAT(Readable(narrow.m_strRtf), HasSubstr(R"({\f0\cf0 a}{\f0\cf0\super b})"));
}

TEST_F(BookTables, FrameIsThickAroundTheTableAndUnderTheTitles) {
    grid.InitialAllData();
    const struct {
        int row, withTitle;
        const wchar_t* firstCell;
    } cases[] = {
        {0, 1, L"t30l30r15"},    {-1, 1, L"b30l30r15"}, {1, 1, L"b15l30r15"},
        {1, 0, L"t30b15l30r15"}, {2, 1, L"b30l30r15"},
    };
    // Row 0 is the upper title line and -1 the lower one; 30 is a thick line and 15 a thin one.
    // Row 1 without titles is the table's top, so it gains t30, and row 2 is the last, so its
    // bottom is 30.
    for (const auto& [row, withTitle, firstCell] : cases) {
        CString frame = book.SetCellFrame(&grid, 0, 100, row, withTitle, 1);
        for (const wchar_t* word : {L"\\trowd\n\\trgaph50\\trleft0", L"\\clbrdr", L"\\brdrw", L"\\brdrs\n"})
            frame.Replace(word, L"");
        EXPECT_STREQ(frame.Left(frame.Find(L'\\')), firstCell);
        EXPECT_GT(frame.Find(L"l15r30"), 0);
    }
}

TEST_F(BookTables, APictureBeforeATableStandsInAParagraphOfItsOwn) {
    // Readers put what an open paragraph holds into the first cell of the table that follows.
    const std::wstring metafile = Fixture(L"shapes.wmf");
    CBitmap bitmap;
    bitmap.Attach(CreateBitmap(96, 48, 1, 32, nullptr));
    const std::unique_ptr<CBase_SGT> sketch(NewMemDxf());
    sketch->Draw_Rect_LB(1000, 500, 0, 0, 0);
    const std::wstring drawing = folder.Path(L"sketch.dxf");
    sketch->Write_MemDxf_To_File(drawing.c_str(), 1);

    book.InsertMeta(metafile.c_str(), 3000, 1000);
    book.InsertTable(&grid, 10, 150, 1, 1, 0);
    // With 0, 0 the size comes from the pixels: 96 by 48 at 96 dpi is 25.4 by 12.7 mm, read as
    // [25x13].
    book.InsertBitmap(static_cast<HBITMAP>(bitmap), 0, 0);
    book.InsertTable(&grid, 10, 150, 0, 0, 1);
    book.InsertDXF(drawing.c_str(), 40, 40);
    book.InsertText(L"图 1\n");
    book.InsertFormula(L"x^2");
    book.InsertTable(&grid, 10, 150, 1, 1, 0);
    book.InsertMeta(metafile.c_str(), 3000, 1000);
    book.InsertText(L"图 2");
    book.InsertTable(&grid, 10, 150, 1, 1, 0);
    book.InsertMeta(metafile.c_str(), 3000, 1500);
    book.StartNewPage();
    book.InsertTable(&grid, 10, 150, 1, 1, 0);
    book.InsertMeta(metafile.c_str(), 3000, 1000);
    const std::string read = AsLibreOfficeReadsIt();
    for (const char* part :
         {"[30x10]\n<table>\n桩号|", "</table>\n[25x13]\n", "\n[40x20]图 1\n[5x6]\n<table>\n桩号|",
          "</table>\n[30x10]图 2\n<table>\n桩号|", "</table>\n[30x15]\n<table>\n桩号|", "</table>\n[30x10]\n"})
        EXPECT_THAT(read, HasSubstr(part));
    EXPECT_THAT(read, HasSubstr("\f桩号 面积 注")) << "the new page";
}

TEST_F(BookTables, APictureBeforeATableStandsInAParagraphOfItsOwnInANarrowBook) {
    // Markup written as it stands that ends no paragraph leaves the picture's paragraph open.
    const std::wstring metafile = Fixture(L"shapes.wmf");
    const std::wstring path = folder.Path(L"narrow.rtf");
    for (const wchar_t* markup : {L"", L"\\b "}) {
        CAnsiRTF narrow;
        narrow.Open(path.c_str());
        narrow.InsertMeta(metafile.c_str(), 3000, 1000);
        // Neither the empty string nor a lone \b ends the paragraph that the picture began, so
        // InsertTable has to.
        narrow.InsertStrAsIs(markup);
        narrow.InsertTable(&grid, 10, 150, 1, 1, 0);
        narrow.Close();
        const Outcome read = RunPython(L"tests/support/read_book.py", {UnixPath(path)});
        EXPECT_THAT(read.output, HasSubstr("[30x10]\n<table>\n桩号|")) << testing::PrintToString(std::wstring(markup));
    }
}

TEST_F(BookTables, TextLeftOpenBeforeATableStandsInAParagraphOfItsOwn) {
    // Readers lose the book's first paragraph when it runs into a table, and put a later one into the first cell; a
    // page break between two tables they lose, and make one table of both.
    book.InsertText(L"首段");
    book.InsertTable(&grid, 10, 150, 1, 1, 0);
    book.InsertText(L"见下表：");
    book.InsertTable(&grid, 10, 150, 0, 1, 0);
    book.InsertStrAsIs(L"{\\b raw}");
    book.InsertTable(&grid, 10, 150, 1, 1, 0);
    book.InsertText(L"续\n");
    book.InsertStrAsIs(L"{\\b }");
    book.InsertTable(&grid, 10, 150, 1, 1, 0);
    // The break needs a paragraph between the two tables to stand in; it reads back as the empty
    // line between them.
    book.StartNewPage();
    book.InsertTable(&grid, 10, 150, 1, 1, 0);
    const std::string read = AsLibreOfficeReadsIt();
    for (const char* part :
         {"首段\n<table>\n桩号|", "</table>\n见下表：\n<table>\nZH1|", "</table>\nraw\n<table>\n桩号|",
          "</table>\n续\n<table>\n桩号|", "ZH2||\n</table>\n\n<table>\n桩号|", "\f桩号 面积 注"})
        EXPECT_THAT(read, HasSubstr(part));

    const std::wstring path = folder.Path(L"narrow.rtf");
    CAnsiRTF narrow;
    narrow.Open(path.c_str());
    narrow.InsertText(L"首段");
    narrow.InsertTable(&grid, 10, 150, 1, 1, 0);
    narrow.Close();
    EXPECT_THAT(RunPython(L"tests/support/read_book.py", {UnixPath(path)}).output, HasSubstr("首段\n<table>\n桩号|"));
}

TEST_F(BookTables, PlainTextPadsItsColumnsAndNeverCuts) {
    CRTF text;
    // The 2 gives the two leading blanks. ZH1 is wider than its column, a quarter of at most 11
    // characters, and stays whole, while 0.25 gets one blank as padding.
    text.InsertTable(&grid, 2, 11, 0, 0, 1);
    EXPECT_THAT(Readable(text.m_strRtf),
                testing::StartsWith(R"(  {\f0\cf0 ZH1}{\f0\cf0 0.25 }{\f0\cf0 a}{\f0\cf0\super b}{\f0\cf0 \par }  )"));
}

}  // namespace
