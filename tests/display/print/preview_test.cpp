// The print preview, and the paper that comes out of it.
#include <corvane/calculation/book/book.h>
#include <corvane/display/print/preview_frame.h>
#include <corvane/display/print/print_preview.h>
#include <corvane/display/print/rich_view.h>
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/framework/windows/application.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/tables/bound/easy_table_wnd.h>
#include <tests/display/viewer_fixture.h>
#include <tests/support/file_printer.h>
#include <tests/support/memory.h>
#include <tests/support/modal_driver.h>
#include <tests/tables/sample_table.h>

#include <dlgs.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace Corvane::Testing {
namespace {

// Paper renders printed pages at this scale, so an A4 page comes out as 840 x 1188 pixels. Sheets
// taken from the screen have whatever size the preview gives them; BoxOf turns both into
// millimetres.
constexpr int PixelsPerMm = 4;
// All three are millimetres. The margin is given in twips, 1440 to the inch, so 1132 of them make
// about 19.97 mm and leave about 170.07 mm of the width to print on.
constexpr double PaperWidth = 210, PaperHeight = 297, Margin = 1132 * 25.4 / 1440;

/// Where a colour lies on a picture of an A4 sheet, in millimetres from its top-left corner.
CFRect BoxOf(Canvas& sheet, COLORREF colour) {
    CRect box;
    const std::span<const std::uint32_t> pixels = sheet.Pixels();
    // A COLORREF keeps red in its lowest byte, while the pixels keep blue there, so red and blue
    // change places: 0x0000FF is looked for as 0xFF0000.
    const std::uint32_t wanted = RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour));
    for (int i = 0; i < static_cast<int>(pixels.size()); ++i) {
        const CPoint at(i % sheet.Width(), i / sheet.Width());
        // The top byte of a pixel carries no colour and is masked off. Each match joins the box as
        // a 1 x 1 rectangle, because a union ignores an empty one. The right and bottom edges
        // therefore lie one past the last pixel, and a colour that isn't found leaves the box at
        // all zeros.
        if ((pixels[i] & 0xFFFFFF) == wanted) box |= CRect(at, CSize(1, 1));
    }
    // One scale serves both directions, so the canvas must show the whole height of the sheet and
    // have square pixels. At 1188 pixels high, a pixel is 0.25 mm.
    const auto mm = [&](int pixel) { return static_cast<float>(pixel * PaperHeight / sheet.Height()); };
    return {mm(box.left), mm(box.top), mm(box.right), mm(box.bottom)};
}

// For boxes on the sheet, in millimetres with y growing downwards, as BoxOf gives them.
auto Within1Mm(double left, double top, double right, double bottom) {
    return RectNear(CFRect(left, top, right, bottom), 1);
}

/// The first numbered line of each page, on our paper and on LibreOffice's, for each printed file and its book, which
/// lie in one folder.
std::vector<std::array<std::vector<int>, 2>> FirstLinesOfPages(const std::vector<std::wstring>& printedAndBooks) {
    std::vector<std::string> arguments;
    for (const std::wstring& path : printedAndBooks) arguments.push_back(UnixPath(path));
    const Outcome breaks = RunPython(L"tests/support/page_breaks.py", arguments);
    // A function that returns a value can't use ASSERT, so a failed script is recorded here and
    // the reading goes on with whatever output there is.
    EXPECT_TRUE(Succeeded(breaks)) << breaks.errors;
    std::istringstream lines(breaks.output);
    std::vector<std::array<std::vector<int>, 2>> firsts(printedAndBooks.size() / 2);
    for (auto& pair : firsts) {
        // The script's output is read as two lines for each pair, in the order of the arguments,
        // with one number for each page. A missing line leaves its list empty, so a comparison
        // with a list that has numbers fails.
        for (std::vector<int>& numbers : pair) {
            std::string line;
            std::getline(lines, line);
            std::istringstream read(line);
            for (int number = 0; read >> number;) numbers.push_back(number);
        }
    }
    return firsts;
}

class Preview : public testing::Test {
protected:
    // Settings live in the application and its profile, not in the fixture, so what an earlier
    // test chose is dropped before a preview can read it.
    Preview() {
        ForgetSettings();
        m_drawing.New_MemDxf();
        SetDXFPrintColor(1);
    }
    // The body runs before the members are destroyed, so a preview left open by a failed test goes
    // while its host window, drawing and printer still exist.
    ~Preview() override {
        if (g_pPrintFrame) g_pPrintFrame->DestroyWindow();
        ForgetSettings();
        SetDXFPrintColor(m_printColour);
    }

    static void ForgetSettings() {
        // With no printer selected, MFC looks up the default one again when it is next asked for
        // its settings.
        AfxGetApp()->SelectPrinter(nullptr, nullptr);
        // Empties the entry through which margins reach the next preview; PrintBooks writes its
        // own margins to the same one.
        AfxGetApp()->WriteProfileBinary(L"QvPrint", L"PageMargin", nullptr, 0);
    }
    // A preview must be open, as the global frame is dereferenced. An active view of another class
    // makes the cast throw, which fails the test.
    static CQvPreview& View() { return dynamic_cast<CQvPreview&>(*g_pPrintFrame->GetActiveView()); }
    // SendMessage returns only when the command has been handled, so a test can check the outcome
    // on its next line. It also means that a modal dialog opened by the command must have its
    // answer arranged beforehand.
    static void Command(UINT id) { g_pPrintFrame->SendMessage(WM_COMMAND, id); }

    /// The sheet as the preview paints it, the first or the second one shown.
    static std::unique_ptr<Canvas> Sheet(const std::wstring& name, UINT slot = 0) {
        // Handles what is still in the queue first, so that the paper's rectangle and the painting
        // belong to the settled state of the window.
        PumpMessages();
        const CRect client = ClientRectOf(View()), paper = View().GetPaperRect(slot);
        Canvas window(client.Width(), client.Height());
        // The view draws its whole client area on a canvas instead of the screen, so windows lying
        // over the preview can't spoil the picture.
        View().OnDraw(&window);
        auto sheet = std::make_unique<Canvas>(paper.Width(), paper.Height());
        // Cuts the paper out of the client area, so that positions count from the corner of the
        // sheet, as they do on a printed page.
        sheet->BitBlt(0, 0, paper.Width(), paper.Height(), &window, paper.left, paper.top, SRCCOPY);
        sheet->Save(L"preview_" + name);
        return sheet;
    }
    // Accepts the print dialog as it stands and lets the job run to its end. The preview closes
    // with the job, so Sheet and View can be used only before this, and Paper only after it.
    void Print() const {
        // The printer writes over the file of the last job, whose end would stay behind a shorter one.
        ::DeleteFileW(m_printer.Output().c_str());
        // The answer has to be waiting before the command is sent, because the command doesn't
        // return while the dialog is open.
        Modals().AnswerDialog(IDOK);
        Command(AFX_ID_PREVIEW_PRINT);
        EXPECT_EQ(g_pPrintFrame, nullptr);
    }
    // Pages count from 1 within the printed job, not within the book: a job of pages 2 and 3 has
    // them as 1 and 2. A page that doesn't exist throws, so callers needn't test for null.
    std::unique_ptr<Canvas> Paper(const std::wstring& name, int page = 1) const {
        auto paper = m_printer.Page(page, PixelsPerMm);
        if (!paper) throw std::runtime_error("no such page");
        paper->Save(L"paper_" + name);
        return paper;
    }

    /// Prints each book that `write` makes, and gives the first numbered line of each page, on our paper and on
    /// LibreOffice's.
    std::vector<std::array<std::vector<int>, 2>> PrintBooks(
        const WorkFolder& folder, size_t count, const std::function<void(const std::wstring&, size_t)>& write) {
        // Both lay the books out on the same area of the page.
        const RECT bookMargins{1800, 1440, 1440, 1440};
        std::vector<std::wstring> printedAndBooks;
        for (size_t book = 0; book < count; ++book) {
            const std::wstring name = std::to_wstring(book);
            // Stored before the preview opens, since the margins are read from the profile and not
            // passed to QvPrintRtf.
            AfxGetApp()->WriteProfileBinary(L"QvPrint", L"PageMargin", reinterpret_cast<const BYTE*>(&bookMargins),
                                            sizeof bookMargins);
            printedAndBooks.push_back(folder.Path(L"printed" + name + L".ps"));
            printedAndBooks.push_back(folder.Path(L"book" + name + L".rtf"));
            write(printedAndBooks.back(), book);
            // This function returns a value and so can't use ASSERT. It throws instead, which ends
            // the test before Print would use a frame that isn't there.
            if (QvPrintRtf(&m_host, printedAndBooks.back().c_str()) != 1) throw std::runtime_error("no preview");
            // The picture is only saved for a person to look at; the comparison uses the printed
            // file.
            Sheet(L"book" + name);
            Print();
            // The last two paths are the printed file and its book, so the one before the last is
            // the target. Moving the output keeps it, as the next Print deletes the file at the
            // printer's path.
            if (!::MoveFileW(m_printer.Output().c_str(), printedAndBooks.end()[-2].c_str()))
                throw std::runtime_error("nothing printed");
        }
        return FirstLinesOfPages(printedAndBooks);
    }

    // Initialised before the constructor's body sets the colour mode to 1, so it holds the earlier
    // value, which the destructor puts back.
    const int m_printColour = GetDXFPrintColor();
    FilePrinter m_printer;
    HostWindow m_host;
    DXF m_drawing;
};

TEST_F(Preview, ADrawingFillsTheWidthBetweenTheMargins) {
    AddBox(m_drawing, {0, 0, 100, 100});
    AddBox(m_drawing, {100, 0, 200, 50}, L"5");
    // Kept for the last check: previewing and printing must leave the drawing with the same
    // coordinate object it had before.
    const CFCoor* before = m_drawing.m_pCoor;
    ASSERT_EQ(QvPrintDxf(&m_host, &m_drawing, {0, 0, 200, 100}, nullptr), 1);
    EXPECT_EQ(WindowText(*g_pPrintFrame), L"打印");
    const auto shown = Sheet(L"drawing");
    Print();
    const auto printed = Paper(L"drawing");

    // The area of 200 x 100 units is scaled to the 170.07 mm between the margins, so 100 units
    // take about 85.03 mm. It is centred on the sheet's height, from about 106 to 191 mm.
    const double side = PaperWidth / 2 - Margin, middle = PaperHeight / 2;
    for (Canvas* sheet : {shown.get(), printed.get()}) {
        EXPECT_THAT(BoxOf(*sheet, Red), Within1Mm(Margin, middle - side / 2, Margin + side, middle + side / 2));
        // The second box covers the lower half of the area, y from 0 to 50. Heights grow upwards
        // in the drawing but downwards on the sheet, so it lies between the middle and the bottom
        // edge.
        EXPECT_THAT(BoxOf(*sheet, Blue), Within1Mm(Margin + side, middle, PaperWidth - Margin, middle + side / 2));
    }
    // Neither box is black, so the black pixels on the screen come from the guides, and the paper
    // must have none.
    EXPECT_GT(shown->Count(Black), 1000) << "margin guides";
    EXPECT_EQ(printed->Count(Black), 0);
    EXPECT_EQ(m_printer.Page(2, 1), nullptr);
    EXPECT_EQ(m_drawing.m_pCoor, before);
}

TEST_F(Preview, ViewAnglesAreInDegreesAndCopied) {
    AddBox(m_drawing, {0, 0, 100, 100});
    CFCoor view;
    // Tilted by 30 degrees, the square keeps its width but shows sin 30 = 0.5 of its height. It
    // thus fills an area of 100 x 50, a quarter of the printed width above the middle and a
    // quarter below.
    view.m_fAngle2 = 30;
    ASSERT_EQ(QvPrintDxf(&m_host, &m_drawing, {0, 0, 100, 50}, &view), 1);
    // Changed after the preview is open. If the preview still read this object, the paper would
    // show the square at half a degree, about 1.5 mm high instead of 85.
    view.m_fAngle2 = 0.5;
    Print();
    const double quarter = (PaperWidth - 2 * Margin) / 4, middle = PaperHeight / 2;
    EXPECT_THAT(BoxOf(*Paper(L"tilted"), Red),
                Within1Mm(Margin, middle - quarter, PaperWidth - Margin, middle + quarter));
}

TEST_F(Preview, ATableIsAsLargeAsOnTheScreen) {
    // Paints a single cell green, row 2 and column 3, so that BoxOf can find it among the white
    // ones.
    struct : SampleTable {
        using SampleTable::SampleOf;
        COLORREF GetHangLieBkColor(int hang, int lie) override { return hang == 2 && lie == 3 ? Green : White; }
    } table(3, 4);
    std::vector<int> values{120, 250, 400};
    table.AddInts(2, values);
    table.Show(m_host);
    ASSERT_EQ(QvPrintTable(&m_host, &table), 1);
    const auto shown = Sheet(L"table");
    Print();

    const CRect cell = RectOf(table, 2, 3);
    // A screen pixel counts as 1/96 inch, counted from the margin: 120 pixels are 31.75 mm.
    const auto mm = [](int pixels) { return Margin + pixels * 25.4 / 96; };
    const auto expected = Within1Mm(mm(cell.left), mm(cell.top), mm(cell.right), mm(cell.bottom));
    EXPECT_THAT(BoxOf(*shown, Green), expected);
    EXPECT_THAT(BoxOf(*Paper(L"table"), Green), expected);
}

// A blue picture of 50.8 x 25.4 mm.
const std::string Metafile = R"({\pict\wmetafile8\picw10160\pich2540\picscalex50 )"
                             "010009000003280000000100070000000000"          // header
                             "050000000b0200000000050000000c0264006400"      // window of 100 x 100
                             "07000000fc0200000000ff000000040000002d010000"  // a blue brush
                             "070000001b046400640000000000030000000000}";    // a rectangle, the end

// The metafile and a page break; red lines for a page and a bit; a table row and the metafile again.
std::string Book() {
    // The picture stands alone with one line of text on page 1, before the page break. The text is
    // bytes of code page 936, two for each Chinese character. Everything after the break is red
    // and bold until the colour is reset.
    std::string book =
        R"({\rtf1\ansi\ansicpg936{\fonttbl{\f0\fcharset134 \'cb\'ce\'cc\'e5;}}{\colortbl;\red255\green0\blue0;}\f0\fs32 )" +
        Metafile + R"(\par \'bc\'c6\'cb\'e3\'ca\'e9 f = 180 kPa\par\page\cf1\b )";
    // Sixty lines of 16 points don't fit on one page, so the red text fills page 2 and ends on
    // page 3.
    for (int line = 1; line <= 60; ++line)
        book += R"(\'bb\'f9\'b4\'a1\'b3\'d0\'d4\'d8\'c1\'a6 settlement )" + std::to_string(line) + "\\par ";
    // Back to the default colour, so the red box on page 3 covers the lines of text and not the
    // table.
    book += R"(\cf0{\trowd\clbrdrt\brdrs\brdrw10\cellx2000\clbrdrb\brdrs\brdrw10\cellx4000\intbl N\cell 850\cell\row})";
    return book + Metafile + "\\par}";
}

TEST_F(Preview, ABookHasTheSamePagesOnScreenAndOnPaper) {
    const WorkFolder folder;
    ASSERT_EQ(QvPrintRtf(&m_host, folder.Write(L"book.rtf", Book()).c_str()), 1);
    std::vector<std::unique_ptr<Canvas>> shown;
    // The third turn of the wheel finds no further page, and the message bar still names page 3
    // after the loop.
    for (UINT page = 1; page <= 3; ++page) {
        EXPECT_EQ(View().GetCurrentPage(), page);
        shown.push_back(Sheet(L"book" + std::to_wstring(page)));
        View().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
    }
    EXPECT_EQ(WindowText(*g_pPrintFrame->GetMessageBar()), L"第 3 页");
    // Leaves page 2 on show when the job starts; the job must still begin with page 1, where the
    // picture is looked for below.
    View().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA));
    EXPECT_EQ(View().GetCurrentPage(), 2u);
    Print();

    const auto picture = Within1Mm(Margin, Margin, Margin + 50.8, Margin + 25.4);
    const auto first = Paper(L"book1");
    EXPECT_THAT(BoxOf(*shown[0], Blue), picture);
    EXPECT_THAT(BoxOf(*first, Blue), picture);
    EXPECT_EQ(first->Count(Red), 0);
    for (int page = 2; page <= 3; ++page) {
        const CFRect text = BoxOf(*Paper(L"book" + std::to_wstring(page), page), Red);
        // The lines are compared with a wider tolerance than pictures, as glyphs fall on the
        // coarser pixels of the screen.
        EXPECT_THAT(BoxOf(*shown[page - 1], Red), RectNear(text, 1.5)) << page;
        EXPECT_NEAR(text.minY, Margin + 1.5, 1.5);
        EXPECT_LE(text.maxY, PaperHeight - Margin + 0.5);
        // The text area ends about 277 mm down the sheet. On page 2 the last red line must reach
        // beyond 269 mm, which leaves less than 8 mm free; on page 3 it must not.
        EXPECT_EQ(text.maxY > PaperHeight - Margin - 8, page == 2) << "only the last page is not full";
    }
    const auto last = Paper(L"book3", 3);
    EXPECT_NEAR(BoxOf(*last, Blue).Width(), 50.8, 1);
    EXPECT_THAT(BoxOf(*shown[2], Blue), RectNear(BoxOf(*last, Blue), 1));
    EXPECT_EQ(m_printer.Page(4, 1), nullptr);
    // Previewing and printing must not write to the user's file.
    EXPECT_EQ(folder.Read(L"book.rtf"), Book());
}

TEST_F(Preview, APictureWiderThanItsCellIsCutAtTheCellsEdge) {
    // As LibreOffice does: the picture keeps its size and shows no further than the cell's right edge.
    const std::string book = R"({\rtf1\ansi\ansicpg936{\fonttbl{\f0\fcharset134 \'cb\'ce\'cc\'e5;}}\f0\fs32 )"
                             R"(\trowd\cellx2000\cellx6000\pard\intbl )" +
                             Metafile + R"(\cell next\cell\row\pard after\par})";
    const WorkFolder folder;
    ASSERT_EQ(QvPrintRtf(&m_host, folder.Write(L"book.rtf", book).c_str()), 1);
    const auto shown = Sheet(L"wide_picture");
    Print();
    const auto printed = Paper(L"wide_picture");
    // The first cell ends 2000 twips, or about 35.3 mm, from the margin. Of the picture's 50.8 mm
    // only that much may show, while its height stays 25.4 mm and isn't scaled down with it.
    const double edge = Margin + 2000 * 25.4 / 1440;
    for (Canvas* sheet : {shown.get(), printed.get()}) {
        const CFRect picture = BoxOf(*sheet, Blue);
        EXPECT_NEAR(picture.minX, Margin, 1);
        EXPECT_NEAR(picture.maxX, edge, 1);
        EXPECT_NEAR(picture.Height(), 25.4, 1);
    }
}

TEST_F(Preview, TwoPagesStandSideBySideAndTurnOneAtATime) {
    const WorkFolder folder;
    ASSERT_EQ(QvPrintRtf(&m_host, folder.Write(L"book.rtf", Book()).c_str()), 1);
    // The size of a whole page shown alone, kept to compare with the enlarged page at the end.
    const CRect single = View().GetPaperRect();
    Command(AFX_ID_PREVIEW_NUMPAGE);
    const CRect left = View().GetPaperRect(0), right = View().GetPaperRect(1);
    EXPECT_GT(right.left, left.right);
    EXPECT_EQ(right.top, left.top);
    EXPECT_EQ(right.Size(), left.Size());

    const CWnd* bar = g_pPrintFrame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
    // Page 1 has only the picture, page 2 only red text, and page 3 both. The three checks thus
    // tell which pages are really shown, apart from what the message bar says.
    const auto showing = [&](const wchar_t* pages, bool firstHasPicture, bool secondHasPicture) {
        EXPECT_EQ(WindowText(*g_pPrintFrame->GetMessageBar()), pages);
        EXPECT_EQ(Sheet(L"two_pages_left")->Count(Blue) > 0, firstHasPicture) << pages;
        const auto second = Sheet(L"two_pages_right", 1);
        EXPECT_EQ(second->Count(Blue) > 0, secondHasPicture) << pages;
        EXPECT_GT(second->Count(Red), 0) << pages;
    };
    showing(L"第 1-2 页", true, false);
    EXPECT_TRUE(bar->GetDlgItem(AFX_ID_PREVIEW_NEXT)->IsWindowEnabled());
    // Moves on by one page, not by two: page 2 goes from the right side to the left.
    Command(AFX_ID_PREVIEW_NEXT);
    showing(L"第 2-3 页", false, true);
    // With page 3 on the right there is nothing further to turn to, though the left sheet shows
    // page 2.
    EXPECT_FALSE(bar->GetDlgItem(AFX_ID_PREVIEW_NEXT)->IsWindowEnabled());

    // A click on the right-hand sheet leaves the two-page view and enlarges the page that was
    // clicked, page 3, not the current page on the left.
    Click(View(), View().GetPaperRect(1).CenterPoint());
    EXPECT_EQ(View().GetZoomState(), 1u);
    EXPECT_EQ(View().GetCurrentPage(), 3u);
    EXPECT_GT(View().GetPaperRect().Height(), single.Height());
}

TEST_F(Preview, PrintsThePagesAskedFor) {
    const WorkFolder folder;
    ASSERT_EQ(QvPrintRtf(&m_host, folder.Write(L"book.rtf", Book()).c_str()), 1);
    // Chooses the range of pages in the dialog before filling in its two fields. The numbers 3 and
    // 2 must come out as pages 2 and 3, in rising order.
    Modals().AnswerDialog([](HWND dialog) {
        ::SendDlgItemMessageW(dialog, rad3, BM_CLICK, 0, 0);
        ::SetDlgItemTextW(dialog, edt1, L"3");  // a range given backwards
        ::SetDlgItemTextW(dialog, edt2, L"2");
        PressButton(dialog, IDOK);
    });
    Command(AFX_ID_PREVIEW_PRINT);
    // Page 2 of the book is the first page of this job, and page 3 the second. The picture tells
    // them apart: page 3 has it and page 2 doesn't.
    const auto second = Paper(L"range_page2"), third = Paper(L"range_page3", 2);
    EXPECT_GT(second->Count(Red), 0);
    EXPECT_EQ(second->Count(Blue), 0);
    EXPECT_GT(third->Count(Blue), 0);
    EXPECT_EQ(m_printer.Page(3, 1), nullptr);
}

TEST_F(Preview, AJobThatCannotBeWrittenIsReported) {
    AddBox(m_drawing, {0, 0, 100, 100});
    // The printer can't make its file where a folder of that name stands.
    ASSERT_TRUE(::CreateDirectoryW(m_printer.Output().c_str(), nullptr));
    ASSERT_EQ(QvPrintDxf(&m_host, &m_drawing, {0, 0, 200, 100}, nullptr), 1);
    // Two windows come up during this one command, first the print dialog and then the message
    // about the failure, so both answers are prepared. Print isn't used here, as it answers only
    // the dialog.
    Modals().AnswerDialog(IDOK);
    Modals().AnswerBox();
    Command(AFX_ID_PREVIEW_PRINT);
    EXPECT_EQ(Modals().Last().text, L"无法完成打印。");
    // The preview closes after a failed job as it does after a good one, and the colour setting is
    // the one the constructor made.
    EXPECT_EQ(g_pPrintFrame, nullptr);
    EXPECT_EQ(GetDXFPrintColor(), 1);
}

TEST_F(Preview, ReadsDamagedBooksThatWouldOverrunTheControl) {
    // The control would take the boundaries of extra cells from memory that it never set, and overrun its buffers with
    // a long control word, parameter or name of a font or a style. It has room for 63 cells in a row, and a row that
    // never ends loses all that follows.
    std::string wide = R"(\trowd\cellx100\cellx200\intbl)";
    for (int cell = 1; cell <= 70; ++cell) wide += " c" + std::to_string(cell) + "\\cell";
    // Each case gives the markup and a piece of the text that the control must then show. An empty
    // piece is found in any text, so the row that never ends checks only that the preview opens.
    const struct {
        std::string row;
        std::wstring shown;
    } cases[] = {
        {R"({\trowd\cellx2000\intbl a\cell b\cell\row\intbl c\cell d\cell e\cell\row})",
         L"a\tb\t\r\n\r\nc\td\te\t\r\nafter"},
        {wide + "\\row", L"c62\tc63\t\r\nafter"},
        {R"(\trowd\cellx2000\intbl a\cell b\cell)", L""},
        {R"(\trowd\cellx2000\intbl a\cell\row\par b\cell c\cell\row)", L"a\t\r\n\r\nbcafter"},
        {"a\\" + std::string(2000, 'x') + "30 b\\par", L"ab\r\nafter"},
        {"a\\brdrw" + std::string(2000, '1') + " b\\par", L"ab\r\nafter"},
        {R"({\fonttbl{\f0 )" + std::string(3000, 'n') + ";}}{\\stylesheet{\\s1 " + std::string(3000, 's') + ";}}a\\par",
         L"a\r\nafter"},
    };
    const WorkFolder folder;
    for (const auto& [row, shown] : cases) {
        // The word after the damaged part shows whether reading went on past it.
        const std::string book = "{\\rtf1\\ansi " + row + "\\pard after\\par}";
        ASSERT_EQ(QvPrintRtf(&m_host, folder.Write(L"book.rtf", book).c_str()), 1);
        // Only the start of the markup goes into the message, as some cases are thousands of
        // characters long.
        EXPECT_THAT(WindowText(*g_pPrintView), testing::HasSubstr(shown)) << row.substr(0, 60);
    }
}

TEST_F(Preview, ARowHeightIsReadHoweverLargeOrNegative) {
    // A negative height is an exact one, which counts as a least one; none is taller than 22 inches, more than a page.
    const WorkFolder folder;
    // Previews and prints a book with one row of the given height, and returns the number of its
    // pages. The text after the row must survive too, whatever the height.
    const auto pages = [&](const std::string& height) {
        const std::string book =
            "{\\rtf1\\ansi \\trowd\\trrh" + height + "\\cellx2000\\pard\\intbl a\\cell\\row\\pard after\\par}";
        EXPECT_EQ(QvPrintRtf(&m_host, folder.Write(L"book.rtf", book).c_str()), 1) << height;
        EXPECT_THAT(WindowText(*g_pPrintView), testing::HasSubstr(L"after")) << height;
        Print();
        int count = 0;
        while (m_printer.Page(count + 1, 1)) ++count;
        return count;
    };
    // 1200 twips are 0.83 inches, so the row and the line after it share a page, with either sign.
    EXPECT_EQ(pages("1200"), 1);
    EXPECT_EQ(pages("-1200"), 1);
    // 31680 twips are the 22 inches of the limit. A4 is 11.7 inches high, so the row runs over the
    // page.
    const int tallest = pages("31680");
    EXPECT_GT(tallest, 1);
    // Each of these must count as the limit: one twip more, the ends of the 32-bit range, the
    // lowest 64-bit number and one too long for 64 bits. The lowest 32-bit number has no positive
    // counterpart of its size, so its sign can't simply be turned. The last one is the limit
    // itself behind zeros.
    for (const char* height : {"31681", "2147483647", "-2147483648", "-9223372036854775808", "99999999999999999999999",
                               "-0000000000000000000031680"})
        EXPECT_EQ(pages(height), tallest) << height;
}

TEST_F(Preview, RefusesABookWhoseGroupsLieDeeperThanTheControlReads) {
    // The outer group counts as the first level, so a depth of 32 needs 31 braces around the word.
    const auto nested = [](int depth) {
        return "{\\rtf1\\ansi " + std::string(depth - 1, '{') + "deep" + std::string(depth - 1, '}') + "\\par}";
    };
    const WorkFolder folder;
    ASSERT_EQ(QvPrintRtf(&m_host, folder.Write(L"book.rtf", nested(32)).c_str()), 1);
    EXPECT_THAT(WindowText(*g_pPrintView), testing::HasSubstr(L"deep"));
    Modals().AnswerBox();
    // One level more is refused with a message and a result of 0. The preview of the first book
    // was still open, and it must be gone afterwards as well.
    EXPECT_EQ(QvPrintRtf(&m_host, folder.Write(L"book.rtf", nested(33)).c_str()), 0);
    EXPECT_EQ(g_pPrintFrame, nullptr);
}

TEST_F(Preview, ZoomsInThreeStepsAndClosesWithItsWindow) {
    // A preview opens even without a drawing; the sheet itself is enough to test the zoom.
    ASSERT_EQ(QvPrintDxf(&m_host, nullptr, {}, nullptr), 1);
    const int whole = View().GetPaperRect().Height();
    // The states run from 0 for the whole page to 2, and zooming in at 2 changes nothing.
    for (const UINT expected : {1u, 2u, 2u}) {
        Command(AFX_ID_PREVIEW_ZOOMIN);
        EXPECT_EQ(View().GetZoomState(), expected);
    }
    EXPECT_NEAR(View().GetPaperRect().Height(), 2 * whole, 2);
    // At the largest size a click goes back to the whole page instead of enlarging further.
    Click(View(), {5, 5});
    EXPECT_EQ(View().GetPaperRect().Height(), whole);
    Command(AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(g_pPrintFrame, nullptr);
    // Closing the preview must not start a job, so the printer has made no file.
    EXPECT_FALSE(FileExists(m_printer.Output()));
}

TEST_F(Preview, PageSetupMovesTheMarginsOfThisAndTheNextPreview) {
    AddBox(m_drawing, {0, 0, 200, 100});
    ASSERT_EQ(QvPrintDxf(&m_host, &m_drawing, {0, 0, 200, 100}, nullptr), 1);
    // Types 50 mm for the left margin and leaves the other three as they are.
    Modals().AnswerDialog([](HWND dialog) {
        ::SetDlgItemTextW(dialog, edt4, L"50");
        PressButton(dialog, IDOK);
    });
    // The dialog opens while the mouse message is being handled, so its answer is prepared above.
    // The page is then drawn with the new margin without being reopened.
    SendMouse(View().m_btnPageSetup, WM_LBUTTONDOWN, {2, 2});
    EXPECT_NEAR(BoxOf(*Sheet(L"margin"), Red).minX, 50, 1);

    // A second preview replaces the first, so the old window's handle is kept to check that it was
    // destroyed.
    const HWND earlier = *g_pPrintFrame;
    ASSERT_EQ(QvPrintDxf(&m_host, &m_drawing, {0, 0, 200, 100}, nullptr), 1);
    EXPECT_FALSE(::IsWindow(earlier));
    // Margins are kept in whole twips: 50 mm are 2834.6, cut to 2834.
    EXPECT_EQ(g_pPrintView->m_rectMargin, CRect(2834, 1133, 1133, 1133));
}

TEST_F(Preview, FailsCleanlyWithoutAFileOrAPrinter) {
    EXPECT_EQ(QvPrintRtf(&m_host, L"C:\\missing.rtf"), 0);
    EXPECT_EQ(g_pPrintFrame, nullptr);
    {
        const FilePrinter removed(L"Removed printer");
        HGLOBAL names = nullptr, mode = nullptr;
        // Makes the application take up the settings of the printer there is now. It holds on to
        // them after the block, when that printer is gone, and the next preview has to cope with
        // that.
        ASSERT_TRUE(AfxGetApp()->GetPrinterDeviceDefaults(names, mode));
    }
    // The missing printer is reported in a message box, which would otherwise wait for an answer.
    Modals().AnswerBox();
    EXPECT_EQ(QvPrintDxf(&m_host, &m_drawing, {}, nullptr), 0);
    EXPECT_EQ(g_pPrintFrame, nullptr);
}

TEST_F(Preview, TheViewerFitsATurnedDrawingBetweenTheMargins) {
    // Lies away from the origin, so the test also shows that the viewer finds the drawing's extent
    // and moves it onto the sheet.
    AddBox(m_drawing, {500, 300, 700, 400});
    CDxfWnd viewer;
    viewer.m_pDxf = &m_drawing;
    viewer.m_b3D = 1;
    viewer.Create(CRect(0, 0, 200, 200), &m_host, 1);
    viewer.PrintDxf();
    ASSERT_NE(g_pPrintFrame, nullptr);
    const CFRect box = BoxOf(*Sheet(L"turned"), Red);
    EXPECT_NEAR(box.minX, Margin, 2);
    EXPECT_NEAR(box.maxX, PaperWidth - Margin, 2);
    // The top and bottom edges add up to the height of the paper when the drawing is centred; 2 mm
    // in the sum are 1 mm in the position.
    EXPECT_NEAR(box.minY + box.maxY, PaperHeight, 2);
}

TEST_F(Preview, AViewerWithNothingToPrintKeepsWhatItsPreviewShows) {
    CQvSlide slide;
    slide.Draw_Line(0, 0, 20, 10);
    CDxfWnd viewer;
    viewer.m_pSlide = &slide;
    viewer.Create(CRect(0, 0, 200, 200), &m_host, 1);
    viewer.PrintDxf();
    // The second call finds nothing to print. It must leave both the open preview and the drawing
    // combined for it in place, rather than clearing them first.
    viewer.m_pSlide = nullptr;
    viewer.PrintDxf();
    EXPECT_NE(g_pPrintFrame, nullptr);
    EXPECT_NE(viewer.m_pCombinedDxf, nullptr);
}

TEST_F(Preview, TheViewersPreviewEndsWithTheViewer) {
    AddBox(m_drawing, {0, 0, 200, 100});
    // Held by a pointer so that the viewer can be destroyed in the middle of the test, while its
    // preview is open.
    auto viewer = std::make_unique<CDxfWnd>();
    viewer->m_pDxf = &m_drawing;
    viewer->Create(CRect(0, 0, 200, 200), &m_host, 1);
    viewer->PrintDxf();
    ASSERT_NE(g_pPrintFrame, nullptr);
    EXPECT_NEAR(BoxOf(*Sheet(L"viewer"), Red).minX, Margin, 1);
    viewer.reset();
    // The frame may close only when later messages are handled, so the check waits instead of
    // looking at once.
    EXPECT_TRUE(PumpUntil([] { return g_pPrintFrame == nullptr; }));
}

TEST_F(Preview, FormulasPrintEachOfTheirCharacters) {
    const WorkFolder folder;
    {
        CRTF book;
        book.Open(folder.Path(L"formulas.rtf").c_str());
        // The three formulas bring in signs outside ASCII, a fraction, roots and an index, which
        // the checks below look for in the text of the printed job.
        book.InsertFormula(LR"(x = \frac{-b \pm \sqrt{b^2 - 4ac}}{2a})");
        book.InsertFormula(LR"(1.2 \times 10^{-3} \cdot a \div b \le 30\degree \ge c)");
        book.InsertFormula(LR"(\sqrt[3]{y})");
        book.Close();
    }
    ASSERT_EQ(QvPrintRtf(&m_host, folder.Path(L"formulas.rtf").c_str()), 1);
    Sheet(L"formulas");
    Print();
    Paper(L"formulas");
    const std::string text = m_printer.Text();
    for (const char* sign : {"±", "×", "÷", "≤", "°", "≥"}) EXPECT_THAT(text, testing::HasSubstr(sign));
    // Fonts name the dot of a product in either way.
    EXPECT_THAT(text, testing::AnyOf(testing::HasSubstr("·"), testing::HasSubstr("∙")));
    // A question mark is what a character turns into when a conversion has no place for it; none
    // of the formulas contains one.
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("?")));
    // The index must come directly before what stands under the root, with at most spaces between
    // them.
    EXPECT_THAT(text, testing::ContainsRegex("3 *y")) << "the root's index";
}

TEST_F(Preview, OpeningAndClosingLeavesNoMemoryBehind) {
    AddBox(m_drawing, {0, 0, 100, 100});
    // The messages are pumped after each closing, so that whatever is freed only then doesn't
    // count as left behind.
    const auto openAndClose = [&](int times) {
        for (int time = 0; time < times; ++time) {
            ASSERT_EQ(QvPrintDxf(&m_host, &m_drawing, {0, 0, 100, 100}, nullptr), 1);
            Command(AFX_ID_PREVIEW_CLOSE);
            PumpMessages();
        }
    };
    openAndClose(10);  // what the system makes once
    const std::size_t before = HeapInUse();
    openAndClose(100);
    // An allowance of 2000 bytes over 100 openings is 20 bytes for each, so even a small object
    // lost every time would exceed it.
    EXPECT_LE(HeapInUse(), before + 2000);
}

/// The shape of a table's rows: their least height in the grid's pixels, and the lines of each of their three cells;
/// and whether the book ends with a line of text after its last table, and so with a paragraph mark in a group.
struct RowShape {
    int pixels;
    std::array<int, 3> lines;
    bool endsWithText = false;
};

std::ostream& operator<<(std::ostream& stream, const RowShape& shape) {
    return stream << shape.pixels << " pixels, lines " << shape.lines[0] << shape.lines[1] << shape.lines[2]
                  << (shape.endsWithText ? ", then text" : "");
}

/// Numbered lines of text and tables of numbered rows, each taller than its line, on several pages.
void WriteTablesAndLines(const std::wstring& path, const RowShape& shape) {
    CEasyTableWnd grid;
    // The list of column edges ends with -1. It makes three columns, 100, 200 and 100 pixels wide,
    // one for each title.
    const int boundaries[] = {0, 100, 300, 400, -1};
    const CString titles[] = {L"桩号", L"面积", L"注"};
    constexpr int Rows = 25;
    grid.IniEasyTable(Rows, 0, boundaries, titles);
    grid.m_nTitleHeight = 15;
    grid.m_nHangHeight = shape.pixels;
    // Gives a cell its number of lines: 3 make the first text and two more lines, and 0 leaves the
    // cell empty. The first column needs at least 1, as it carries the row's number, by which the
    // pages are compared.
    const auto cell = [&](int column, const CString& first) {
        CString text = shape.lines[static_cast<size_t>(column)] > 0 ? first : CString();
        for (int line = 1; line < shape.lines[static_cast<size_t>(column)]; ++line) text += L"\n续";
        return text;
    };
    CRTF book;
    book.Open(path.c_str());
    // One round writes 12 lines and 25 rows, 37 numbers in all. The limit is tested only between
    // rounds, so eleven of them run and the last number is 407.
    for (int line = 1; line < 400;) {
        for (int text = 0; text < 12; ++text) book.InsertText(L"#%d 沉降 s = %d mm\n", line++, text);
        for (int row = 1; row <= Rows; ++row) {
            // The same grid serves all the tables; its cells are overwritten for each one before
            // it is inserted.
            grid.AddText(row, 1, cell(0, Format(L"#%d", line++)));
            grid.AddText(row, 2, cell(1, L"0.25"));
            grid.AddText(row, 3, cell(2, L"满足"));
        }
        book.InsertTable(&grid, 10, 150, 1, 1, 0);
    }
    if (shape.endsWithText) book.InsertText(L"#%d 完\n", 400);
    book.Close();
}

/// Each third of the books of tables is a test of its own, so that the program's cases can run side by side in parts
/// of about the same length: laying out these books takes longer than anything else here. The parts take every third
/// test, so the thirds come in the order that keeps the longest one out of the part with the books of pictures.
class BookOfTables : public Preview, public testing::WithParamInterface<size_t> {};

INSTANTIATE_TEST_SUITE_P(, BookOfTables, testing::Values(2, 0, 1));

TEST_P(BookOfTables, BreaksItsPagesWhereLibreOfficeDoes) {
    // A row is as tall as its tallest cell, wherever that stands, and at least as tall as its least height.
    const RowShape all[] = {
        {20, {1, 1, 1}},       {20, {1, 1, 1}, true}, {60, {2, 1, 1}},       {60, {1, 2, 1}, true},
        {60, {1, 1, 2}},       {60, {1, 3, 2}, true}, {60, {2, 2, 2}},       {45, {1, 1, 4}},
        {60, {1, 1, 5}, true}, {90, {1, 0, 3}},       {60, {1, 0, 0}, true}, {250, {1, 1, 2}, true},
    };
    std::vector<RowShape> shapes;
    // With 12 shapes, the parameter 2 takes those at 2, 5, 8 and 11. The three parameters together
    // cover each shape once.
    for (size_t book = GetParam(); book < std::size(all); book += 3) shapes.push_back(all[book]);
    const WorkFolder folder;
    const auto firsts = PrintBooks(
        folder, shapes.size(), [&](const std::wstring& path, size_t book) { WriteTablesAndLines(path, shapes[book]); });
    for (size_t book = 0; book < firsts.size(); ++book) {
        const auto& [ours, theirs] = firsts[book];
        const RowShape& shape = shapes[book];
        // Guards against an empty comparison: if the books had no breaks, or the numbers couldn't
        // be read, the loop below would find nothing wrong.
        ASSERT_GT(theirs.size(), 5u) << shape;
        EXPECT_EQ(ours.size(), theirs.size()) << shape;
        // Goes only as far as the shorter list, since a differing number of pages is already
        // reported above. A break may lie one line off here, while the other tests of breaks ask
        // for equal numbers.
        for (size_t page = 0; page < std::min(ours.size(), theirs.size()); ++page)
            EXPECT_NEAR(ours[page], theirs[page], 1) << shape << ", the first line of page " << page + 1;
    }
}

/// A book of numbered lines, tables of numbered rows and pictures, in the order that `pieces` gives them: L lines of
/// text, t a sentence that what follows continues, P a page break, T a table, B a bitmap, M a metafile, F a formula, D
/// a drawing.
struct BookShape {
    std::string pieces;
    int lines = 10;        ///< in each run of text
    int rows = 12;         ///< in each table
    int pixels = 60;       ///< the least height of a row, in the grid's pixels
    float pictureMm = 40;  ///< the height of each bitmap and metafile
    int titlePixels = 15;  ///< the least height of a table's title row
};

std::ostream& operator<<(std::ostream& stream, const BookShape& shape) {
    return stream << shape.pieces << ", " << shape.lines << " lines, " << shape.rows << " rows of " << shape.pixels
                  << " pixels, pictures " << shape.pictureMm << " mm, titles " << shape.titlePixels << " pixels";
}

/// A file that holds the blue metafile.
std::wstring WriteBlueMetafile(const WorkFolder& folder) {
    // The hexadecimal digits start after the first space, which ends the control words, and stop
    // before the closing brace. Metafile must therefore have no space earlier.
    const std::string digits = Metafile.substr(Metafile.find(' ') + 1, Metafile.rfind('}') - Metafile.find(' ') - 1);
    std::string bytes;
    // Two digits make one byte: "0100" becomes the bytes 1 and 0. The number of digits has to be
    // even.
    for (size_t at = 0; at < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return folder.Write(L"blue.wmf", bytes);
}

void WritePiecesOfBook(const std::wstring& path, const BookShape& shape, const WorkFolder& folder) {
    const int boundaries[] = {0, 100, 300, 400, -1};
    const CString titles[] = {L"桩号", L"面积", L"注"};
    const std::wstring metafile = WriteBlueMetafile(folder);
    const std::unique_ptr<CBase_SGT> sketch(NewMemDxf());
    // Twice as wide as high, like the size at which each picture is inserted, so that nothing is
    // distorted.
    sketch->Draw_Rect_LB(1000, 500, 0, 0, 0);
    const std::wstring drawing = folder.Path(L"sketch.dxf");
    sketch->Write_MemDxf_To_File(drawing.c_str(), 1);
    CBitmap bitmap;
    {
        const CClientDC screen(nullptr);
        bitmap.Attach(CreateCompatibleBitmap(screen.m_hDC, 80, 40));
        CDC memory;
        memory.CreateCompatibleDC(&screen);
        CBitmap* old = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, 80, 40, Blue);
        // Puts the first bitmap back, because one that is still selected into a device context
        // can't be selected into another.
        memory.SelectObject(old);
    }
    // Bitmaps and metafiles are sized in hundredths of a millimetre, so 40 mm are passed as 4000.
    // The drawing further down takes its size in millimetres.
    const float height = shape.pictureMm * 100;
    CRTF book;
    book.Open(path.c_str());
    int line = 1;
    // The numbering runs on through all the pieces, so a number names one place in the book. A
    // letter without a case adds nothing.
    for (const char piece : shape.pieces) {
        switch (piece) {
            case 'L':
                for (int text = 0; text < shape.lines; ++text) book.InsertText(L"#%d 沉降 s = %d mm\n", line++, text);
                break;
            case 'T': {
                CEasyTableWnd grid;
                grid.IniEasyTable(shape.rows, 0, boundaries, titles);
                grid.m_nTitleHeight = shape.titlePixels;
                grid.m_nHangHeight = shape.pixels;
                for (int row = 1; row <= shape.rows; ++row) {
                    grid.AddText(row, 1, Format(L"#%d", line++));
                    grid.AddText(row, 2, L"0.25");
                    grid.AddText(row, 3, L"满足");
                }
                book.InsertTable(&grid, 10, 150, 1, 1, 0);
                break;
            }
            case 'P': book.StartNewPage(); break;
            // Has no line break at its end, so the table, picture or text that follows starts
            // within this paragraph. It takes a number of its own.
            case 't': book.InsertText(L"#%d 各桩的面积与验算结果见下表：", line++); break;
            case 'B': book.InsertBitmap(static_cast<HBITMAP>(bitmap), 2 * height, height); break;
            case 'M': book.InsertMeta(metafile.c_str(), 2 * height, height); break;
            case 'F': book.InsertFormula(L"\\sigma = \\frac{N}{A} \\le f"); break;
            case 'D': book.InsertDXF(drawing.c_str(), shape.pictureMm * 2, shape.pictureMm); break;
        }
    }
    book.Close();
}

TEST_F(Preview, PicturesBeforeBetweenAndAfterTablesBreakPagesWhereLibreOfficeDoes) {
    // The values follow the order of the fields in BookShape, and those left out keep their
    // defaults: {"LBtTL", 10, 12, 60, 15, 120} has pictures of 15 mm and a title row of 120
    // pixels.
    std::vector<BookShape> shapes = {
        {"TBTBTB"},
        {"BTLT"},
        {"LMTMTL"},
        {"LTFTFL", 8, 20, 45},
        {"DTLDT", 14, 9, 90, 60},
        {"LBBTMLT", 5, 30, 20, 15},
        {"LBtTL", 10, 12, 60, 15, 120},
        {"LtTtT", 10, 12, 60, 15, 90},
        {"LBPTMPLtPT", 6, 10},
        {"tTLtTPTPL", 20, 14},
        {"TL", 10, 30, 20, 40, 53},
        {"LTLTLTLT", 8, 9, 10},
    };
    // A row may end on the bottom margin, and one that ends just above it has its bottom border below it.
    for (int lines = 30; lines <= 46; ++lines) shapes.push_back({"LT", lines, 20});
    shapes.push_back({"LT", 35, 20, 37});
    const WorkFolder folder;
    const auto firsts = PrintBooks(folder, shapes.size(), [&](const std::wstring& path, size_t book) {
        WritePiecesOfBook(path, shapes[book], folder);
    });
    for (size_t book = 0; book < firsts.size(); ++book) {
        const auto& [ours, theirs] = firsts[book];
        // The lists must be equal, in the number of pages as well as in the first line of each.
        EXPECT_EQ(ours, theirs) << shapes[book];
    }
}

/// Numbered lines of text and tables of numbered rows that a host writes as markup of its own, with a paragraph's
/// defaults between the rows, each row least `twips` high.
void WriteRowsOfMarkup(const std::wstring& path, const std::function<int(int)>& twips) {
    CRTF book;
    book.Open(path.c_str());
    int line = 1;
    for (int table = 0; table < 6; ++table) {
        for (int text = 0; text < 9; ++text) book.InsertText(L"#%d 沉降 s = %d mm\n", line++, text);
        for (int row = 0; row < 14; ++row) {
            CString rtf = Format(L"\\trowd\\trrh%d", twips(row));
            // Defines two cells by their right edges, each with a top and a bottom border.
            for (const int edge : {2000, 5000})
                rtf += Format(L"\\clbrdrt\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs\\cellx%d", edge);
            // The markup goes in as it stands. The \pard after \row is the point of the test: it
            // resets the paragraph between two rows, which must still break across pages as one
            // table does.
            book.InsertStrAsIs(rtf + Format(L"\\pard\\intbl\\f0\\fs21 #%d\\cell 0.25\\cell\\row\\pard\n", line++));
        }
    }
    book.Close();
}

TEST_F(Preview, RowsWithAParagraphsDefaultsBetweenThemBreakPagesWhereLibreOfficeDoes) {
    // The first book has rows of one height; in the second they repeat 200, 350, 500 and 650
    // twips.
    const std::function<int(int)> heights[] = {[](int) { return 400; }, [](int row) { return 200 + 150 * (row % 4); }};
    const WorkFolder folder;
    const auto firsts = PrintBooks(folder, std::size(heights), [&](const std::wstring& path, size_t book) {
        WriteRowsOfMarkup(path, heights[book]);
    });
    for (size_t book = 0; book < firsts.size(); ++book) {
        const auto& [ours, theirs] = firsts[book];
        // At least three pages are needed for the comparison to cover breaks inside the book.
        ASSERT_GT(theirs.size(), 2u);
        EXPECT_EQ(ours, theirs) << "book " << book;
    }
}

}  // namespace
}  // namespace Corvane::Testing
