// The print window: laying a title block out, filling it in, and printing the sheet.
#include <corvane/display/resource_ids.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/platform/windows/print_dxf_wnd.h>
#include <corvane/tables/bound/easy_table_wnd.h>
#include <corvane/tables/grid/input_dialog.h>
#include <gmock/gmock.h>
#include <tests/platform/model/beam.h>
#include <tests/support/canvas.h>
#include <tests/support/file_printer.h>
#include <tests/support/files.h>
#include <tests/support/geometry_matchers.h>
#include <tests/support/host_window.h>
#include <tests/support/modal_driver.h>

#include <winspool.h>

using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

/// Answers the next input form: notes the values that it shows, then enters new ones, row by row.
void FillForm(std::vector<CString> entries, int button = IDOK, std::vector<CString>* shown = nullptr) {
    // The lambda runs only when the dialog opens, after this function has returned. It therefore
    // copies the entries and the button, but shown stays a bare pointer, so the caller's vector
    // must still be alive then.
    Modals().AnswerDialog([=](HWND dialog) {
        CTableWnd& form = *static_cast<CDlgTabInput*>(CWnd::FromHandle(dialog))->m_pTableWnd;
        // Reading comes before typing, so shown receives what the form offered and not the new
        // entries. Column 2 holds the values and rows count from 1.
        for (int row = 1; shown && row <= form.m_nHangNum; ++row) shown->push_back(form.GetHangLieString(row, 2));
        // Entries go in from row 1 down. A shorter list leaves the remaining rows as offered, and
        // an empty one accepts or cancels the form untouched.
        for (int row = 0; const CString& entry : entries) form.DealChangeData(++row, 2, entry);
        PressButton(dialog, button);
    });
}

/// A window with a template whose frame reaches from (100, 50) to (440, 400).
class PrintWindow : public testing::Test {
protected:
    PrintWindow() {
        sheet.New_MemDxf();
        window.m_pDxf = &sheet;
        window.m_bCanZoom = 1;
        window.Create(CRect(0, 0, 600, 500), &host, 1);
        window.ShowWindow(SW_SHOW);
        LoadTemplate({{L"[SP]", {100, 50}},
                      {L"[EP]", {300, 50}},
                      {L"[TP]", {100, 400}},
                      {L"[TP1]", {320, 400}},
                      {L"[图名]", {110, 60}},
                      {L"[工程]", {110, 80}},
                      {L"[日期]", {310, 60}},
                      {L"[a][b]", {110, 100}}});
    }

    // Writes the frame and the given texts to block.dxf and loads that file as the template. Each
    // call overwrites the file, so a later call replaces the template. The fatal assertion sits in
    // this void helper because a constructor can't contain one.
    void LoadTemplate(std::vector<std::pair<const wchar_t*, CFPoint>> texts) {
        DXF block;
        block.New_MemDxf();
        // Five points for four lines: the last repeats the first, so that xs[i + 1] closes the
        // frame when i is 3.
        const double xs[] = {100, 440, 440, 100, 100};
        const double ys[] = {50, 50, 400, 400, 50};
        for (int i = 0; i < 4; ++i)
            block.Write_Line(xs[i], ys[i], 0, xs[i + 1], ys[i + 1], 0, 1, L"0", L"5", L"BYLAYER");
        for (const auto& [text, at] : texts) {
            block.Write_Text(at.x, at.y, 0, 10, 0, text, L"STANDARD", L"0", L"7", L"BYLAYER");
        }
        ASSERT_TRUE(block.Write_MemDxf_To_File(folder.Path(L"block.dxf").c_str(), 0));
        window.UpdateMB(folder.Path(L"block.dxf").c_str());
    }

    // Texts come back in the order of the entity list, which the ElementsAre checks rely on. The
    // void pointer is cast to ACAD_ENTITY first, since dynamic_cast can't start from void.
    std::vector<std::wstring> SheetTexts() {
        std::vector<std::wstring> texts;
        for (void* const item : sheet.m_EntityList) {
            const auto* const text = dynamic_cast<Corvane::ACAD_TEXT*>(static_cast<Corvane::ACAD_ENTITY*>(item));
            if (text) texts.push_back(text->m_szText);
        }
        return texts;
    }

    // The declaration order matters: members are destroyed in reverse, so the window goes before
    // the sheet and the host whose addresses it was given.
    WorkFolder folder;
    HostWindow host;
    DXF sheet;
    CPrintDxfWnd window;
};

}  // namespace

TEST_F(PrintWindow, PutsTheAnchorsOnTheMargins) {
    // The page is 210 x 297 with margins of 25 left, 15 right and 10 at top and bottom. The right
    // edge is 210 - 15 = 195 and the upper 297 - 10 = 287, so the 340 x 350 frame is squeezed to
    // 170 x 277. The four anchor texts don't reach the sheet.
    EXPECT_THAT(sheet.GetFRect(), RectNear({25, 10, 195, 287}, 0.01));
    EXPECT_THAT(SheetTexts(), ElementsAre(L"[图名]", L"[工程]", L"[日期]", L"[a][b]"));
    EXPECT_TRUE(window.m_bHaveKeyPoint1 && window.m_fTPX[1] == 320);

    // Unscaled, the frame keeps its 340 x 350 and hangs from the upper left margin corner (25,
    // 287), which puts its lower edge at 287 - 350 = -63.
    window.m_bAutoScale = 0;
    window.UpdatePage();
    EXPECT_THAT(sheet.GetFRect(), RectNear({25, -63, 365, 287}, 0.01));
    // With no anchors, the template's origin lands on that corner instead: 100 + 25 = 125 and 50 +
    // 287 = 337.
    LoadTemplate({});
    EXPECT_THAT(sheet.GetFRect(), RectNear({125, 337, 465, 687}, 0.01));

    window.m_bAutoScale = 1;
    Modals().AllowBoxes();
    // A template that can't be read leaves an empty sheet and a neutral scale, not the previous
    // block.
    window.UpdateMB(folder.Path(L"missing.dxf").c_str());
    EXPECT_TRUE(sheet.m_EntityList.IsEmpty() && window.m_fScaleX == 1);
}

TEST_F(PrintWindow, KeywordsLeftOfTheBorderAreAskedForAndSurviveANewPage) {
    std::vector<CString> shown;
    FillForm({L"基础平面图", L"滨江一号"}, IDOK, &shown);
    window.TestKeyWord();
    // [日期] stands at x = 310, beyond [EP] at 300, and [a][b] is two bracketed words in one text.
    // Neither is offered.
    EXPECT_THAT(shown, ElementsAre(L"[图名]", L"[工程]"));

    // Values typed into a cancelled form must be dropped; the next form proves it by still showing
    // A4 and the old margins.
    FillForm({L"A3(420mm x 297mm)", L"1"}, IDCANCEL);
    window.SetUpPage();
    shown.clear();
    FillForm({L"A3(420mm x 297mm)", L"30", L"5", L"12", L"7"}, IDOK, &shown);
    window.SetUpPage();
    EXPECT_THAT(shown, ElementsAre(L"A4(210mm x 297mm)", L"25", L"15", L"10", L"10"));
    // The rows after the paper are the left, right, top and bottom margins: 420 - 5 = 415 and 297
    // - 12 = 285.
    EXPECT_THAT(sheet.GetFRect(), RectNear({30, 7, 415, 285}, 0.01));
    EXPECT_THAT(SheetTexts(), ElementsAre(L"基础平面图", L"滨江一号", L"[日期]", L"[a][b]"));

    sheet.ClearAllEntity();
    shown.clear();
    // With no keywords left, shown stays empty whether the form opens without rows or doesn't
    // open.
    FillForm({}, IDOK, &shown);
    window.TestKeyWord();
    EXPECT_TRUE(shown.empty());
}

TEST_F(PrintWindow, ShowsAWhiteSheetOnGreyAndPicksOnlyInASelectionMode) {
    Beam* const beam = AddBeam(*window.GetContain(), L"0", {50, 150}, {150, 150});
    Canvas canvas(590, 490);
    window.Draw(&canvas);
    const CPoint onBeam = window.m_Coor.FP2toDP({80, 150});
    EXPECT_EQ(canvas.At(10, 200), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.At(onBeam.x, onBeam.y - 10), White);
    EXPECT_EQ(canvas.At(onBeam.x, onBeam.y), Red);

    // The same click is sent before and after the mode changes, so only the mode can account for
    // the beam's new status.
    Click(window.m_hWnd, onBeam);
    EXPECT_EQ(beam->m_byteStatus, 0);
    window.m_nSelMode = CAdvDxfWnd::SelSingle;
    Click(window.m_hWnd, onBeam);
    EXPECT_EQ(beam->m_byteStatus, 1);
    // Drops what the earlier clicks sent, because the check below demands exactly one
    // notification.
    host.Forget();
    SendMouse(window.m_hWnd, WM_LBUTTONDBLCLK, onBeam, MK_CONTROL);
    EXPECT_EQ(beam->doubleClicks, 1);
    EXPECT_THAT(host.Received(WM_DXFWND_NOTIFY), ElementsAre(Notification{WM_DXFWND_NOTIFY, 5, MK_CONTROL}));
}

TEST_F(PrintWindow, PrintsTheSheetInColourCentredOnTheChosenPrinter) {
    const FilePrinter chosen(L"Chosen");
    const FilePrinter usual(L"Usual");
    AddBeam(*window.GetContain(), L"0", {55, 148.5}, {155, 148.5});
    window.m_bShowMargin = 1;
    std::vector<CString> shown;
    FillForm({L"Chosen"}, IDOK, &shown);
    // SendMessage returns only once the command is handled, so the form has been answered and the
    // job is over by the next line.
    window.SendMessage(WM_COMMAND, ID_DXFWND_PRINT);
    EXPECT_THAT(shown, ElementsAre(L"Usual"));
    EXPECT_FALSE(FileExists(usual.Output()));
    EXPECT_TRUE(window.m_bShowMargin && !GetDXFPrintColor());

    constexpr int PerMillimetre = 4;
    const auto page = chosen.Page(1, PerMillimetre);
    ASSERT_TRUE(page);
    page->Save(L"printed_sheet");
    EXPECT_FALSE(chosen.Page(2, 1));
    // The sheet shrinks about its centre until its width fits the printable area.
    const double scale = (210 - 2 * FilePrinter::Margin) / 210 * PerMillimetre;
    const CRect frame = page->InkBox();
    // The sheet's centre is x = 105, so the frame reaches 80 mm to its left and 90 mm to its
    // right; a mirrored print would fail here. Vertically it is symmetrical, 138.5 mm either way.
    EXPECT_NEAR(frame.left, page->Width() / 2.0 + (25 - 105) * scale, 2);
    EXPECT_NEAR(frame.right, page->Width() / 2.0 + (195 - 105) * scale, 2);
    EXPECT_NEAR(frame.top, page->Height() / 2.0 - 138.5 * scale, 2);
    EXPECT_NEAR(frame.bottom, page->Height() / 2.0 + 138.5 * scale, 2);
    EXPECT_GE(page->Count(Red), 100 * scale - 2);
    EXPECT_GT(page->Count(Blue), 0);

    wchar_t device[256] = {};
    ::GetProfileStringW(L"Windows", L"Device", L"", device, std::size(device));
    // Windows stores the default printer here as name, driver and port, separated by commas.
    // Printing on Chosen has thus made it the default in place of Usual.
    EXPECT_THAT(device, testing::StartsWith(L"Chosen,"));
}

TEST_F(PrintWindow, ASheetWiderThanTallIsPrintedAcrossAPaperOfItsSize) {
    const FilePrinter printer(L"Chosen");
    window.m_rcPage = CFRect(0, 0, 420, 297);
    // Changing m_rcPage alone doesn't move the frame; the template has to be laid out again for
    // the new size.
    window.UpdatePage();
    FillForm({L"Chosen"});
    window.Print();

    // The paper is A3, upright; the sheet lies across it.
    constexpr int PerMillimetre = 2;
    const auto page = printer.Page(1, PerMillimetre);
    ASSERT_TRUE(page);
    page->Save(L"printed_a3_landscape");
    EXPECT_NEAR(page->Width(), 297 * PerMillimetre, 2);
    EXPECT_NEAR(page->Height(), 420 * PerMillimetre, 2);
    // The printable area is relatively wider than the sheet, so the sheet's height fills it. The frame runs from 25
    // to 405 across the sheet and from 10 to 287 up it.
    const double scale = (297 - 2 * FilePrinter::Margin) / 297 * PerMillimetre;
    const CRect frame = page->InkBox();
    // Width and height swap on the paper: 287 - 10 = 277 runs across it and 405 - 25 = 380 along
    // it.
    EXPECT_NEAR(frame.Width(), 277 * scale, 2);
    EXPECT_NEAR(frame.Height(), 380 * scale, 2);
    EXPECT_NEAR(frame.CenterPoint().x, page->Width() / 2.0, 2);
    // The frame's middle is (25 + 405) / 2 = 215, 5 mm off the sheet's 210. The absolute value
    // accepts a quarter turn in either direction.
    EXPECT_NEAR(std::abs(frame.CenterPoint().y - page->Height() / 2.0), 5 * scale, 2);
}

TEST_F(PrintWindow, APictureLiesAtItsPlaceOnScreenAndOnPaper) {
    Canvas logo(20, 10, Green);
    CRoZiz picture;
    ASSERT_TRUE(picture.SavePic(folder.Path(L"logo.bmp").c_str(), logo.m_hDC, logo.Bounds()));
    ASSERT_TRUE(picture.LoadPic(folder.Path(L"logo.bmp").c_str()));
    picture.m_fX = 105;
    picture.m_fY = 148.5;
    picture.m_fScaleX = picture.m_fScaleY = 2;
    // The null entry checks that drawing and printing both skip empty slots.
    window.m_aryPic = {nullptr, &picture};

    Canvas screen(590, 490);
    window.Draw(&screen);
    // At scale 2 the 20 x 10 picture covers 40 x 20 from its lower left corner (105, 148.5), so
    // (140, 165) lies inside, near the far corner.
    EXPECT_EQ(screen.GetPixel(window.m_Coor.FP2toDP({140, 165})), Green);

    const FilePrinter printer;
    FillForm({});
    window.Print();
    const auto page = printer.Page(1, 2);
    ASSERT_TRUE(page);
    const double scale = (210 - 2 * FilePrinter::Margin) / 210 * 2;
    EXPECT_NEAR(page->Count(Green), 40 * scale * 20 * scale, 200);
    // The picture's corner is the centre of the sheet. Pixel rows grow downwards, so 5 right and 5
    // up is inside it.
    EXPECT_EQ(page->At(page->Width() / 2 + 5, page->Height() / 2 - 5), Green);
}

TEST_F(PrintWindow, PrintsNothingWithoutAPrinterOrPaperOrConsent) {
    // Wine also lists the printers of the machine that it runs on.
    if (DWORD size = 0; !::GetDefaultPrinterW(nullptr, &size) && size == 0) window.Print();
    EXPECT_TRUE(Modals().Seen().empty());

    const FilePrinter printer(L"Plotter");
    FillForm({}, IDCANCEL);
    window.Print();
    // The form is accepted this time, so the refusal comes from the paper size, and a message box
    // follows the form.
    window.m_rcPage = CFRect(0, 0, 200, 300);
    FillForm({});
    Modals().AnswerBox();
    window.Print();
    EXPECT_EQ(Modals().Last().text, L"打印机[ Plotter ]不支持页面尺寸(200 x 300)");
    window.m_bSelPrinter = 0;
    Modals().AnswerDialog(IDCANCEL);
    window.Print();
    // One check covers all three refusals, since any job that went through would have left the
    // file.
    EXPECT_FALSE(FileExists(printer.Output()));

    // The same printer and dialog now succeed with a supported size, which shows that the refusals
    // weren't caused by the setup.
    window.m_rcPage = CFRect(0, 0, 420, 297);
    Modals().AnswerDialog(IDOK);
    window.Print();
    const auto page = printer.Page(1, 2);
    ASSERT_TRUE(page);
    page->Save(L"printed_a3");
}

TEST_F(PrintWindow, AJobThatCannotBeWrittenIsReportedAndChangesNothing) {
    const FilePrinter printer;
    // The printer can't make its file where a folder of that name stands.
    ASSERT_TRUE(::CreateDirectoryW(printer.Output().c_str(), nullptr));
    window.m_bShowMargin = 1;
    FillForm({});
    Modals().AnswerBox();
    window.Print();
    EXPECT_EQ(Modals().Last().text, L"打印失败!");
    // A failed job must leave the margin display and the print colour just as a successful one
    // does.
    EXPECT_TRUE(window.m_bShowMargin && !GetDXFPrintColor());
}
