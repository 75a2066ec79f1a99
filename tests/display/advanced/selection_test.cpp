// Picking in the advanced viewer, and its background drawings.
#include <corvane/display/advanced/adv_dxf_wnd.h>
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/framework/core/format.h>
#include <tests/display/viewer_fixture.h>

using namespace Corvane::Testing;
using Corvane::ACAD_ENTITY;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// Upright lines at x = 50, 100, 150, 200 and 250, from y = 30 to 70.
class Selection : public ViewerFixture<CAdvDxfWnd> {
protected:
    // Gives the lines the ids 7, 8, 7, -5 and 9 from left to right. Id 7 occurs twice to show
    // picking by id, -5 is one that can't be selected, and only the last line lies on the layer
    // Piles.
    Selection() {
        m_drawing.Add_Layer(L"Piles", 3, L"CONTINUOUS");
        for (const int id : {7, 8, 7, -5, 9}) {
            // Uses the size before the line is added: the first line gets 50 * (0 + 1) = 50.
            const double x = 50.0 * static_cast<double>(m_lines.size() + 1);
            m_drawing.SetCurEntityID(id);
            m_lines.push_back(m_drawing.Write_Line(x, 30, 0, x, 70, 0, 1, id == 9 ? L"Piles" : L"0", L"1", L"BYLAYER"));
        }
        ShowUnscaled();
    }

    void ClickAll(std::initializer_list<CPoint> points) {
        for (const CPoint point : points) {
            Mouse(WM_MOUSEMOVE, point);
            Click(m_viewer, point);
        }
    }

    // The entries are ids, or entity addresses where m_bSelByID is 0.
    std::vector<INT_PTR> List() const { return {m_viewer.m_aSelList.begin(), m_viewer.m_aSelList.end()}; }

    // One digit for each line from left to right: "10100" means that the lines at x = 50 and 150,
    // both of id 7, are marked.
    std::string Flags() const {
        std::string flags;
        for (const ACAD_ENTITY* line : m_lines) flags += line->m_bSelected ? '1' : '0';
        return flags;
    }

    std::vector<ACAD_ENTITY*> m_lines;
};

TEST_F(Selection, ASinglePickTakesTheWholeIdAndReplacesTheSelection) {
    m_viewer.m_nSelMode = CAdvDxfWnd::SelSingle;
    const int solidInk = Screen()->InkCount();
    // Both clicks miss their line by two pixels and still pick it. Id 8 is taken first and then
    // replaced by id 7, which marks two lines.
    ClickAll({{102, 50}, {48, 50}});
    EXPECT_EQ(Flags(), "10100");
    // Selected lines are drawn differently, so the amount of ink shows that the screen was
    // updated.
    EXPECT_NE(Screen()->InkCount(), solidInk);
    ClickAll({{200, 50}, {20, 50}});
    // Neither the negative id nor the empty ground at x = 20 takes the selection away.
    EXPECT_THAT(List(), ElementsAre(7));
    EXPECT_THAT(TakeNotices(101),
                ElementsAre(Pair(101, testing::_), Pair(101, testing::_), Pair(103, -5), Pair(103, -1), Pair(103, -1)));
    m_viewer.ClearSelList();
    EXPECT_EQ(Screen()->InkCount(), solidInk);
}

TEST_F(Selection, AWindowToTheRightEnclosesAndOneToTheLeftCrosses) {
    m_viewer.m_nSelMode = CAdvDxfWnd::SelSingleOrRect;
    m_viewer.m_bSingleSel = 0;
    // The lines span pixels 30 to 70. This window ends at 50 and encloses none of them, so there
    // is no notice.
    ClickAll({{10, 10}, {300, 50}});
    EXPECT_THAT(TakeNotices(101), IsEmpty());
    // Drawn from right to left, the same height is enough, as touching the line at x = 100 counts.
    ClickAll({{120, 10}, {80, 50}});
    EXPECT_THAT(List(), ElementsAre(8));
    ClickAll({{10, 10}, {300, 90}});
    // Id 8 was selected already and is switched off. Id 7 is enclosed twice but switched just
    // once, and -5 is reported under 103 instead of being selected.
    EXPECT_THAT(List(), ElementsAre(7, 9));
    EXPECT_EQ(Flags(), "10101");
    EXPECT_THAT(TakeNotices(103), ElementsAre(Pair(103, -5)));

    m_viewer.m_bSingleSel = 1;
    // Four lines are enclosed, from x = 100 to 250, but a single selection keeps the first of
    // them, id 8.
    ClickAll({{80, 10}, {300, 90}});
    EXPECT_EQ(Flags(), "01000");
}

TEST_F(Selection, ByEntityTheListHoldsAddressesInTheOrderSelected) {
    m_viewer.m_nSelMode = CAdvDxfWnd::SelRect;
    m_viewer.m_bSingleSel = m_viewer.m_bSelByID = 0;
    m_viewer.AddSelEnt(m_lines[4]);
    m_viewer.AddSelEnt(m_lines[1]);
    ClickAll({{10, 10}, {170, 90}});
    const auto address = [&](std::size_t line) { return reinterpret_cast<INT_PTR>(m_lines[line]); };
    EXPECT_THAT(List(), ElementsAre(address(4), address(0), address(2)));
    EXPECT_EQ(m_viewer.IfEntSelected(address(2)), 1);
}

TEST_F(Selection, APolygonEnclosesCounterClockwiseAndIsConfirmedByTheRightButton) {
    m_viewer.m_nSelMode = CAdvDxfWnd::SelPolygon;
    m_viewer.m_bSingleSel = 0;
    for (const bool clockwise : {false, true}) {
        m_viewer.BeginOneTimeMutipleSelect(4);
        const CPoint right(190, 95), top(80, 5);
        // In the drawing, where y points up, the corners are (80, 5), (190, 5) and (80, 95), which
        // is counter-clockwise; swapping the last two turns the direction round.
        ClickAll({{80, 95}, clockwise ? top : right, clockwise ? right : top});
        Mouse(WM_RBUTTONDOWN, top);
        // At x = 100 the slanted side is at y = 78.6, above the line's end at 70, so that line is
        // enclosed. At x = 150 it is at 37.7 and cuts the line, which counts clockwise only; the
        // line at x = 50 then follows through id 7.
        EXPECT_EQ(Flags(), clockwise ? "11100" : "01000");
        // The number given to BeginOneTimeMutipleSelect comes back with the notice.
        EXPECT_THAT(TakeNotices(102), ElementsAre(Pair(102, 4)));
        EXPECT_EQ(m_viewer.m_pRuber, nullptr);
    }

    // The last polygon is spent, and picks nothing for the next selection.
    m_viewer.m_bRightMenu = 0;
    m_viewer.BeginOneTimeMutipleSelect(5);
    Mouse(WM_RBUTTONDOWN, {300, 50});
    EXPECT_EQ(Flags(), "00000");
    EXPECT_THAT(TakeNotices(101), IsEmpty());
}

TEST_F(Selection, OnlyChosenLayersArePickedAndAtTheViewsAngles) {
    m_viewer.m_nSelMode = CAdvDxfWnd::SelSingle;
    // The layer is named Piles in the drawing, so the comparison must ignore case.
    m_viewer.AddOneSelLayer(L"piles");
    m_viewer.m_b3D = 1;
    m_viewer.All();
    m_viewer.UpdateWindow();
    // All has changed the scale, so the pixels must come from the viewer's coordinates. The second
    // click meets a line on layer 0, which is not picked and leaves id 9 selected.
    ClickAll({m_viewer.m_Coor.FPtoDP(CFPoint(250, 50)), m_viewer.m_Coor.FPtoDP(CFPoint(100, 50))});
    EXPECT_THAT(List(), ElementsAre(9));
}

class Background : public ViewerFixture<CAdvDxfWnd> {
protected:
    // The two boxes overlap from x = 150 to 200, with the shown drawing alone to the left of that
    // and the background alone to the right.
    Background() {
        m_ground.New_MemDxf();
        AddBox(m_drawing, {100, 20, 200, 80});
        AddBox(m_ground, {150, 20, 300, 80}, L"5");
        m_viewer.SetDispDxf(&m_ground, 3);
    }

    DXF m_ground;
};

// The samples at x = 120, 170, 250 and 350 lie in the drawing alone, in the overlap, in the
// background alone and outside both.
TEST_F(Background, LiesUnderOrOverAndBlendsOnlyWhereItPaints) {
    const struct {
        // Position 0 puts the background under the drawing, 1 over it, and with 2 it doesn't show.
        // Alpha 0 paints it solid; 51 of 255 is one fifth, so blue over red gives 0.8 * 255 = 204
        // red and 51 blue. With 256 nothing of it appears.
        int position, alpha;
        COLORREF overlap, alone;
    } cases[] = {{0, 0, Red, Blue},
                 {1, 0, Blue, Blue},
                 {1, 51, RGB(204, 0, 51), RGB(204, 204, 255)},
                 {1, 256, Red, White},
                 {2, 0, Red, White}};
    m_viewer.m_BackColor = White;
    for (const auto& [position, alpha, overlap, alone] : cases) {
        m_viewer.m_nBakDxfPos = position;
        m_viewer.m_nBakDxfAlpha = alpha;
        ShowUnscaled();
        const auto screen = Screen();
        EXPECT_THAT((std::vector{screen->At(120, 50), screen->At(170, 50), screen->At(250, 50), screen->At(350, 50)}),
                    ElementsAre(Red, overlap, alone, White))
            << position << " " << alpha;
    }
}

TEST_F(Background, CountsInTheExtentWithoutDraggingItToTheOrigin) {
    EXPECT_THAT(m_viewer.GetMaxRect(), RectNear({100, 20, 300, 80}));
    m_viewer.m_pDxf = nullptr;
    // Without a shown drawing the extent is the background's alone; counting an empty extent at
    // (0, 0) would stretch it to the origin.
    EXPECT_THAT(m_viewer.GetMaxRect(), RectNear({150, 20, 300, 80}));
}

TEST_F(Background, TheCombinedDrawingKeepsTheShownOnesTables) {
    m_drawing.m_dLTScale = 40;
    m_drawing.FindLayer(L"0")->m_nColor = 2;
    // The layers of both drawings have to fit into the combined one, which gives 200 + 200 and the
    // common layer 0, hence 401.
    for (int i = 0; i < 200; ++i) {
        m_drawing.Add_Layer(Corvane::Format(L"A%d", i), 1, L"CONTINUOUS");
        m_ground.Add_Layer(Corvane::Format(L"B%d", i), 1, L"CONTINUOUS");
    }
    std::unique_ptr<DXF> combined(m_viewer.NewCombinedDxf());
    EXPECT_EQ(combined->m_EntityList.GetCount(), 2);
    EXPECT_EQ(combined->m_nNumLayer, 401);
    EXPECT_EQ(combined->m_dLTScale, 40);
    // Both drawings have a layer 0, and the record of the shown one wins.
    EXPECT_EQ(combined->FindLayer(L"0")->m_nColor, 2);

    CQvSlide slide;
    slide.Draw_Line(0, 0, 20, 10);
    m_viewer.m_pSlide = &slide;
    combined.reset(m_viewer.NewCombinedDxf());
    EXPECT_EQ(combined->m_EntityList.GetCount(), 2);
    // The extent reaches 0 through the slide and 300 through the background. With two entities in
    // all, the slide stands in for the shown drawing.
    EXPECT_THAT(combined->GetFRect(), RectNear({0, 0, 300, 80}));
}

}  // namespace
