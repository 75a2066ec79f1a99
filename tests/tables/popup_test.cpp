// Hints and their lists of choices.
#include <tests/support/canvas.h>
#include <tests/tables/resource_ids.h>
#include <tests/tables/sample_table.h>

using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

// Exercises the hint window of a table cell, its list of choices, and the frame and blending used
// in drawing. The fixture binds three rows of column 2 to numbers: row 1 has a hint with choices,
// row 2 has the same but is grey, and row 3 has none. A click on a cell or a call of Disp_Hint
// brings up the hint, which the tests then reach through the table's pointer; that pointer is null
// once the hint has closed.
class Hint : public testing::Test {
protected:
    Hint() {
        SetCursorPos(0, 0);
        const CString choices[] = {L"11", L"22"};
        table.AddInts(2, values);
        for (const int hang : {1, 2}) {
            table.FindCell(hang, 2)->SetTiShi(L"The usual values");
            table.FindCell(hang, 2)->SetSelectList(2, choices);
        }
        table.FindCell(2, 2)->SetState(ETCS_GRAY);
        table.Show(host);
    }

    CRect HintRect() const {
        CRect rect;
        table.m_pPopupTip->GetWindowRect(&rect);
        return rect;
    }
    void ClickLastChoice() {
        // Lets the list paint before the rectangles of its items are read.
        PumpMessages();
        const CListWnd& list = *table.m_pPopupTip->m_pListWnd;
        const CPoint point = list.m_arItems[list.m_arItems.GetUpperBound()].m_rect.CenterPoint();
        SendMouse(list, WM_MOUSEMOVE, point);
        SendMouse(list, WM_LBUTTONDOWN, point);
    }

    // Members are destroyed in reverse order, so the table goes before the host window and the
    // numbers its cells point to.
    std::vector<int> values = {1, 2, 3};
    HostWindow host;
    SampleTable table{3, 2};
};

}  // namespace

TEST_F(Hint, AChoiceGoesToItsOwnCellOrNowhere) {
    ClickCell(table, 3, 2);
    EXPECT_EQ(table.m_pPopupTip, nullptr);
    ClickCell(table, 2, 2);
    ClickLastChoice();
    // The grey cell opens no editor, so the 3 is still the text from the click on row 3.
    EXPECT_EQ(WindowText(table.m_edit), L"3");

    ClickCell(table, 1, 2);
    EXPECT_EQ(GetFocus(), table.m_edit.m_hWnd);
    ClickLastChoice();
    EXPECT_EQ(table.m_pPopupTip, nullptr);
    EXPECT_EQ(WindowText(table.m_edit), L"22");
    EXPECT_THAT(values, ElementsAre(22, 2, 3));
}

TEST_F(Hint, ItStandsBesideItsCellAndOnTheScreen) {
    CRect cell = RectOf(table, 1, 2);
    table.ClientToScreen(&cell);
    table.Disp_Hint(1, 2);
    EXPECT_EQ(HintRect().TopLeft(), CPoint(cell.left, cell.bottom + 20));
    const int heightOfText = HintRect().Height();

    table.m_bTipAbove = 1;
    table.FindCell(1, 2)->SetTiShi_BMP(IDB_RED);
    table.Disp_Hint(1, 2);
    EXPECT_EQ(HintRect().bottom, cell.top - 10);
    EXPECT_EQ(HintRect().Height(), heightOfText + 26);

    // A point far off the screen shows that the hint is pulled back inside it.
    table.Disp_Hint(CPoint(9000, 9000), L"Far away");
    EXPECT_EQ(HintRect().BottomRight(),
              CPoint(GetSystemMetrics(SM_CXFULLSCREEN) - 6, GetSystemMetrics(SM_CYFULLSCREEN) - 6));
}

TEST_F(Hint, TypingOrTheDelayClosesItAndLeaksNothing) {
    TypeInto(table, 1, 2, L"5");
    EXPECT_EQ(table.m_pPopupTip, nullptr);
    PumpMessages();

    SetPopupTipDelay(3);
    const int objects = CountGdiObjects();
    table.Disp_Hint(1, 2);
    // Paints at once, so that objects made while drawing are covered by the count too.
    table.m_pPopupTip->UpdateWindow();
    int ticks = 0;
    for (; table.m_pPopupTip && ticks < 20; ++ticks) table.m_pPopupTip->SendMessage(WM_TIMER, 1);
    // The delay outlives this table, so it is set again before the checks.
    SetPopupTipDelay(7);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_F(Hint, RestingOnAnArrowScrollsTheChoices) {
    CListWnd list;
    // Two arrows come first, as items 0 and 1, then a, the empty entry and b.
    EXPECT_EQ(list.SetListData(L"a,,b"), 5);
    list.Create(CRect(300, 300, 500, 340), &host, 2);
    Canvas canvas(200, 40);
    list.Draw(&canvas);
    const auto restOn = [&](int arrow, int ticks) {
        CPoint point = list.m_arItems[arrow].m_rect.CenterPoint();
        list.ClientToScreen(&point);
        SetCursorPos(point.x, point.y);
        for (int i = 0; i < ticks; ++i) list.SendMessage(WM_TIMER, arrow);
        return list.m_nScrollTop;
    };
    EXPECT_EQ(restOn(1, 10), 0);
    // Ticks add up across calls: ten leave the list still, and the eleventh moves it by one.
    EXPECT_EQ(restOn(1, 1), 1);
    EXPECT_EQ(restOn(1, 20), 2);
    EXPECT_EQ(restOn(0, 30), 0);
}

TEST(HintFrame, FourRingsSurroundAGreyPanel) {
    struct Tip : CPopupTip {
        using CPopupTip::CPopupTip;
        using CPopupTip::Draw3DFrame;
    } tip(L"");
    Canvas canvas(40, 30, Red);
    CRect rect = canvas.Bounds();
    tip.Draw3DFrame(&canvas, rect);
    EXPECT_EQ(rect, CRect(4, 4, 36, 26));
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), panel = RGB(192, 192, 192);
    // The left rings lie in columns 1 to 4 and the right ones in 39 down to 36, with light and
    // shadow trading places.
    for (int x = 1; const COLORREF colour : {COLORREF{0}, light, face, shadow, panel})
        EXPECT_EQ(canvas.At(x++, 15), colour);
    for (int x = 39; const COLORREF colour : {COLORREF{0}, shadow, face, light, panel})
        EXPECT_EQ(canvas.At(x--, 15), colour);
}

TEST(Blend, MixesTheSourceWithWhatWasThere) {
    Canvas below(4, 4, RGB(0, 200, 100)), above(4, 4, RGB(200, 0, 100));
    BlendBitBlt(&below, 1, 1, 2, 2, &above, 0, 0, 75);
    // At 75 percent, red is 0.75 * 200 = 150 and green is 0.25 * 200 = 50.
    EXPECT_EQ(below.Count(RGB(150, 50, 100)), 4);
    EXPECT_EQ(below.InkBox(), CRect(1, 1, 3, 3));
}
