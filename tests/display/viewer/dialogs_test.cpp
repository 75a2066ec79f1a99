// The drawing dialog and the colour picker.
#include <corvane/display/viewer/colour_picker.h>
#include <corvane/display/viewer/drawing_dialog.h>
#include <corvane/drawing/entities/render/colour_index.h>
#include <tests/display/viewer_fixture.h>
#include <tests/support/modal_driver.h>

using namespace Corvane::Testing;

namespace {

constexpr wchar_t Title[] = L"图形信息(单击右键->图形菜单)";

/// Hands the next dialog to a function, and then presses a button.
template <class Dialog>
void UseDialog(std::function<void(Dialog&)> use, int button = IDCANCEL) {
    Modals().AnswerDialog([=](HWND window) {
        use(dynamic_cast<Dialog&>(*CWnd::FromHandle(window)));
        if (button != 0) PressButton(window, button);
    });
}

using DrawingDialog = ViewerFixture<CDxfWnd>;

TEST_F(DrawingDialog, TakesTheViewersSettingsAndReopensWhereItWasClosed) {
    AddBox(m_drawing, {0, 0, 100, 50});
    m_viewer.m_b3D = 1;
    m_viewer.m_BackColor = Blue;
    m_viewer.m_bCanZoom = m_viewer.m_bMenuPrint = 0;
    CRect place;
    UseDialog<CDlgTXXX>([&](CDlgTXXX& dialog) {
        const CDxfWnd& viewer = dialog.m_DxfWnd;
        EXPECT_EQ(viewer.m_BackColor, Blue);
        EXPECT_TRUE(viewer.m_b3D && viewer.m_bCanZoom && !viewer.m_bMenuPrint && !viewer.m_bMenuNewWnd);
        dialog.MoveWindow(300, 200, 500, 400);
        EXPECT_EQ(WindowRectOf(viewer).Height(), ClientRectOf(dialog).Height() - 25);
        place = WindowRectOf(dialog);
    });
    Command(ID_DXFWND_NEW_WINDOW);
    EXPECT_EQ(Modals().Last().title, Title);

    m_viewer.DestroyWindow();
    m_drawing.m_pCoor = &G_ConCoor;
    UseDialog<CDlgTXXX>([&](CDlgTXXX& dialog) {
        EXPECT_EQ(WindowRectOf(dialog).Size(), place.Size());
        dialog.m_DxfWnd.RedrawWindow();
    });
    Show_DXF(&m_drawing, 0, White);
    EXPECT_EQ(m_drawing.m_pCoor, &G_ConCoor);
}

TEST_F(DrawingDialog, TheModelessOneKeepsItsViewUnlessAskedToFit) {
    DXF larger;
    larger.New_MemDxf();
    AddBox(larger, {0, 0, 1000, 500});
    AddBox(m_drawing, {0, 0, 100, 50});
    Show_DXF_Modaless(&m_drawing, 1, 0, 0);
    const HWND window = ::FindWindowW(nullptr, Title);
    ASSERT_NE(window, nullptr);
    const CFCoor& view = dynamic_cast<CDlgTXXX&>(*CWnd::FromHandle(window)).m_DxfWnd.m_Coor;
    const float scale = view.GetScale();

    Show_DXF_Modaless(&larger, 0, 0, 0);
    PumpMessages();
    EXPECT_EQ(view.GetScale(), scale);
    Show_DXF_Modaless(&larger, 1, 0, 0);
    EXPECT_FLOAT_EQ(view.GetScale(), scale / 10);
    Show_DXF_Modaless(nullptr, 0, 0, 0);
    EXPECT_FALSE(::IsWindow(window));
}

TEST(ColourPicker, SquaresLieInTensAndUnits) {
    const struct {
        CFPoint point;
        int colour;
    } cases[] = {{{245, 295}, 34}, {{45, -95}, 11}, {{445, 800}, 5}, {{2345, -500}, 249}, {{95, 100}, -1}};
    for (const auto& [point, colour] : cases) EXPECT_EQ(CDlgSelColor::HitPalette(point), colour);
}

TEST(ColourPicker, WorksFromItsOwnTemplateAndLendsNoSwatchToAPreview) {
    CDlgSelColor dialog;
    ASSERT_TRUE(dialog.CreateIndirect(reinterpret_cast<const DLGTEMPLATE*>(dialog.m_pTemplate)));
    dialog.m_wndPalette.RedrawWindow();
    Click(dialog.m_wndPalette, dialog.m_wndPalette.m_Coor.FP2toDP({245, 295}));
    EXPECT_EQ(dialog.m_nSelColor, 34);
    EXPECT_FALSE(dialog.m_wndColor.m_bMenuPrint);
    dialog.DestroyWindow();
}

/// Brightness as the eye sees it, from 0 to 255.
double Luma(COLORREF colour) {
    return 0.299 * GetRValue(colour) + 0.587 * GetGValue(colour) + 0.114 * GetBValue(colour);
}

TEST(ColourPicker, WritesTheNumberInAColourThatStandsOutFromTheSwatch) {
    constexpr double StandsOut = 96;
    constexpr int Inset = 3;  // beyond the margin around the swatch
    for (const int colour : {1, 2, 7, 250, 255, 0}) {
        CDlgSelColor dialog;
        dialog.m_nSelColor = colour;
        ASSERT_TRUE(dialog.CreateIndirect(reinterpret_cast<const DLGTEMPLATE*>(dialog.m_pTemplate)));
        CDxfWnd& pane = dialog.m_wndColor;
        pane.RedrawWindow();
        const CSize size = ClientRectOf(pane).Size();
        Canvas shown(size.cx, size.cy);
        const CClientDC screen(&pane);
        shown.BitBlt(0, 0, size.cx, size.cy, &screen, 0, 0, SRCCOPY);

        const COLORREF swatch = Corvane::IndexedColour(colour);
        int standingOut = 0;
        for (int y = Inset; y < size.cy - Inset; ++y)
            for (int x = Inset; x < size.cx - Inset; ++x)
                standingOut += std::abs(Luma(shown.At(x, y)) - Luma(swatch)) >= StandsOut;
        EXPECT_GT(shown.Count(swatch), size.cx * size.cy / 2) << colour;
        EXPECT_GE(standingOut, 5) << colour;
        dialog.DestroyWindow();
    }
}

TEST(ColourPicker, OnlyClicksOnThePaletteChoose) {
    const auto squareOf34 = [](CDlgSelColor& dialog) { return dialog.m_wndPalette.m_Coor.FP2toDP({245, 295}); };
    UseDialog<CDlgSelColor>(
        [&](CDlgSelColor& dialog) {
            dialog.m_wndPalette.RedrawWindow();
            EXPECT_EQ(CClientDC(&dialog.m_wndPalette).GetPixel(squareOf34(dialog)), Corvane::IndexedColour(34));
            SendMouse(dialog.m_wndPalette, WM_MOUSEMOVE, squareOf34(dialog));
            Click(dialog.m_wndColor, {5, 5});
        },
        IDOK);
    EXPECT_EQ(SelAcadColor(250), 250);

    UseDialog<CDlgSelColor>([&](CDlgSelColor& dialog) { Click(dialog.m_wndPalette, squareOf34(dialog)); });
    EXPECT_EQ(SelAcadColor(7), 7);

    UseDialog<CDlgSelColor>(
        [&](CDlgSelColor& dialog) { SendMouse(dialog.m_wndPalette, WM_LBUTTONDBLCLK, squareOf34(dialog)); }, 0);
    EXPECT_EQ(SelAcadColor(7), 34);
}

}  // namespace
