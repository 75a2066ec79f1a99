// The running snap and the one-time catch.
#include <tests/platform/view/drawing_fixture.h>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Snapping = DrawingView;

TEST_F(Snapping, TheNearestPointOfTheWantedKindsWins) {
    AddSegment({0, 0, 700}, {3000, 0, 700});
    view.grid.m_fOrgZ = 50;
    // The segment has ends at x = 0 and 3000, its middle at 1500 and its thirds at 1000 and 2000.
    // Mask 5 at 1800 therefore gives 2000, since the nearer middle is not wanted. Mask 9 at 4100
    // gives the grid node at 5000, 900 away, over the end, 1100 away. No distance is too great, as
    // the point at 90,000 shows, and planOnly flattens z to 0.
    const struct {
        unsigned int mask;
        int planOnly;
        CFPoint from, to;
    } cases[] = {
        {1, 0, {90'000, 0}, {3000, 0, 700}}, {2, 0, {0, 0}, {1500, 0, 700}},         {5, 0, {1800, 90}, {2000, 0, 700}},
        {9, 0, {4100, 0}, {5000, 0, 50}},    {8, 1, {4000, 9000}, {5000, 10000, 0}}, {1, 1, {100, 0}, {0, 0, 0}},
        {9, 0, {4000, 0}, {3000, 0, 700}},  // A tie goes to the component.
    };
    // Taken by copy, because the call overwrites the point with what it found.
    for (auto [mask, planOnly, point, to] : cases) {
        view.m_bCatch2D = planOnly;
        EXPECT_EQ(view.GetCatchPointAll(mask, point), 1);
        EXPECT_THAT(point, IsAt(to.x, to.y, to.z)) << mask;
    }

    CFPoint point(1, 2, 3);
    // Without a container there is no catch, not even on the grid, and the point stays as it was.
    view.hasContainer = false;
    EXPECT_EQ(view.GetCatchPointAll(15, point), 0);
    EXPECT_THAT(point, IsAt(1, 2, 3));
}

/// The sketchpad's grid: five axes along x, four along y, and one storey of 3.6 m.
void UseStoreyGrid(CBeiJing& grid) {
    // Bays are given in metres, and 6*4 means four of 6 m. The axes along y lie at 0, 6000, 9000
    // and 15,000.
    grid.m_strKuaX = L"6*4";
    grid.m_strKuaY = L"6 3 6";
    grid.m_strKuaZ = L"3.6";
}

TEST_F(Snapping, InPlanTheNodesOfTheGroundAreTakenAndNotThoseShownOverThem) {
    UseStoreyGrid(view.grid);
    view.m_nCatchOneMode = CDtView::CatchGridNodes;
    // In plan the node of the storey above covers the one on the ground. Coming from six sides
    // shows that the choice between them does not hang on a rounding of their equal distances.
    const CFPoint sides[] = {{-30, 0}, {30, 0}, {0, -30}, {0, 30}, {30, -30}, {-30, 30}};
    for (float x = 0; x <= 24'000; x += 6000) {
        for (const CFPoint& side : sides) {
            SCOPED_TRACE(testing::Message() << x << " " << side.x << " " << side.y);
            CFPoint running(x + side.x, side.y), once = running;
            EXPECT_EQ(view.GetCatchPointAll(CDtView::CatchGridNodes, running), 1);
            EXPECT_THAT(running, IsAt(x, 0, 0));
            EXPECT_EQ(view.GetCatchOne(once), 1);
            EXPECT_THAT(once, IsAt(x, 0, 0));
        }
    }

    // The same under the pointer.
    Enter(DRAW_LINE);
    Press(VK_F9);
    ClickAt({{6030, -30}});
    EXPECT_THAT(Entered(), ElementsAre(IsAt(6000, 0, 0)));

    // A post seen end-on shows both its third points at one place; the lower is taken.
    AddSegment({2000, 1000, 0}, {2000, 1000, 3600});
    Enter(DRAW_POINT);
    Command(ID_CATCH_THIRD);
    ClickAt({{2020, 980}});
    // The thirds of a height of 3600 are at z = 1200 and 2400.
    EXPECT_THAT(Entered(), ElementsAre(IsAt(2000, 1000, 1200)));
}

TEST_F(Snapping, InARotatedViewTheUpperNodesAreReached) {
    UseStoreyGrid(view.grid);
    // Tilting the view separates the upper nodes from those below them on the screen, so z no
    // longer has to be settled by preference.
    view.m_Coor.m_fAngle1 = 0.6f;
    view.m_Coor.m_fAngle2 = 0.5f;
    for (const CFPoint node : {CFPoint(12'000, 0, 3600), CFPoint(24'000, 15'000, 3600), CFPoint(6000, 9000, 0)}) {
        CFPoint point = node + CFPoint(30, -30, 0);
        EXPECT_EQ(view.GetCatchPointAll(CDtView::CatchGridNodes, point), 1);
        EXPECT_THAT(point, IsAt(node.x, node.y, node.z));
    }
}

TEST_F(Snapping, AnAbsurdlyDenseGridIsPassedOver) {
    AddSegment({0, 0}, {3000, 0});
    // Some 100,000 axes in each direction would make about 1e15 nodes, far too many to go through.
    // The grid is left out, and the end of the segment is still found.
    view.grid.m_strKuaX = view.grid.m_strKuaY = view.grid.m_strKuaZ = L"0.001*99999";
    CFPoint point(2900, 40);
    EXPECT_EQ(view.GetCatchPointOne({2890, 30, 2910, 50}, CDtView::CatchGridNodes, point), 0);
    EXPECT_EQ(view.GetCatchAll(point), 1);
    EXPECT_THAT(point, IsAt(3000, 0, 0));
}

TEST_F(Snapping, ShiftAndTheRightButtonOfferTheCatchWithoutEndingTheInput) {
    Enter(DRAW_POINT_SET);
    ClickAt({{100, 900}});
    // Shift has to be down while the click is handled, and comes up again at the end of the test.
    const HeldKey shift(VK_SHIFT);
    Modals().AnswerMenu(ID_CATCH_MID);
    RightClick();
    EXPECT_TRUE(view.m_bCatchOne && view.m_bInputting);
}

TEST_F(Snapping, StepsAreAnOffsetFromTheSnapPointUntilEscapeFoldsThemIn) {
    AddSegment({1234, 567}, {9000, 567});
    view.m_nCatchAllMask = CGouJian::CatchEnds;
    Enter(DRAW_POINT);
    Press(VK_F9);
    MoveTo({1000, 1000});
    MoveTo({6500, 1000});  // The other end is nearer, but out of sight.
    // The pointer snaps to (1234, 567), as the end at 9000 lies beyond the right edge at 7000. One
    // step up adds 1000 to y, so Enter gives (1234, 1567) while the cursor stays at the snap
    // point.
    Press(VK_UP);
    Press(VK_RETURN);
    EXPECT_THAT(view.m_ptCursor, IsAt(1234, 567, 0));
    EXPECT_THAT(Entered(), ElementsAre(IsAt(1234, 1567, 0)));

    Press(VK_ESCAPE);
    EXPECT_FALSE(view.m_bCatchAll);
    EXPECT_EQ(view.progress.back(), InputProgress::Cancelled);
    EXPECT_TRUE(ScreenIsClean());
    // Lands exactly where it is clicked, so neither the snap nor the earlier offset is still at
    // work.
    ClickAt({{2000, 2000}});
    EXPECT_THAT(Entered(), ElementsAre(IsAt(2000, 2000, 0)));
}

TEST_F(Snapping, EachOneTimeCatchFindsItsOwnKindOrWithdrawsThePoint) {
    AddSegment({0, 1000}, {3000, 1000});
    AddSegment({4004, 3003}, {4004, 3500}, CDtView::NodeType);
    view.m_bCatch2D = 1;
    // A node catch accepts the end of the NodeType segment but not that of a member, and a middle
    // catch the reverse. The grid is caught from about 42 units away but not from 60. A third need
    // not be near the click: 1400 on the segment gives 1000, which is 400 away against 600 for
    // 2000.
    const struct {
        UINT command;
        CFPoint click;
        std::optional<CFPoint> caught;
    } cases[] = {
        {ID_CATCH_NODE, {4030, 2980}, CFPoint(4004, 3003)},  {ID_CATCH_NODE, {0, 1000}, {}},
        {ID_CATCH_MID, {100, 1020}, CFPoint(1500, 1000)},    {ID_CATCH_MID, {4000, 3200}, {}},
        {ID_CATCH_THIRD, {1400, 1000}, CFPoint(1000, 1000)}, {ID_CATCH_THIRD, {2900, 1000}, CFPoint(2000, 1000)},
        {ID_CATCH_GRID, {5030, 30}, CFPoint(5000, 0)},       {ID_CATCH_GRID, {5060, 0}, {}},
    };
    for (const auto& [command, click, caught] : cases) {
        SCOPED_TRACE(click.x);
        Enter(DRAW_LINE);
        Command(command);
        ClickAt({click});
        // The catch is used up by the click whether it found something or not. After a miss no
        // input has begun and nothing is reported.
        EXPECT_FALSE(view.m_bCatchOne);
        EXPECT_EQ(view.m_bInputting, caught.has_value());
        if (caught)
            EXPECT_THAT(Entered(), ElementsAre(IsAt(caught->x, caught->y, 0)));
        else
            EXPECT_THAT(view.progress, IsEmpty());
    }
}

TEST_F(Snapping, ThirdPointsAreComparedAsARotatedViewShowsThem) {
    AddSegment({0, -1000}, {-3000, -1000});
    view.m_Coor.m_fAngle1 = PiF;
    Enter(DRAW_POINT);
    Command(ID_CATCH_THIRD);
    // The thirds are at x = -1000 and -2000, and the click is 200 from the second. With the view
    // turned by half a circle, x runs the other way on the screen, so the comparison has to allow
    // for the turn.
    ClickAt({{-2200, -1000}});
    EXPECT_THAT(Entered(), ElementsAre(IsAt(-2000, -1000, 0)));
}

TEST_F(Snapping, ACatchFromTheMiddleButtonKeepsTheInputAndOverridesTheRunningSnap) {
    AddSegment({0, 1000}, {3000, 1000});
    Enter(DRAW_LINE);
    Press(VK_F9);
    ClickAt({{100, 900}});
    Modals().AnswerMenu(ID_CATCH_MID);
    Mouse(WM_MBUTTONDOWN, {2500, 1000});
    EXPECT_EQ(view.m_nShowTool, CDrawTool::NoShowTool);

    // The running snap would choose the end at 3000, 500 away, but the one-time catch goes first
    // and gives the middle. The point entered before the menu, snapped to (0, 1000), is kept.
    ClickAt({{2500, 1000}});
    EXPECT_THAT(Entered(), ElementsAre(IsAt(0, 1000, 0), IsAt(1500, 1000, 0)));
    EXPECT_THAT(view.CursorPoint(), IsAt(1500, 1000, 0));
    // The pointer itself is moved to the caught point: (1500 + 1000) / 10 = 250 and (5000 - 1000)
    // / 10 = 400.
    EXPECT_EQ(PointerInView(), CPoint(250, 400));
}

TEST_F(Snapping, TheDialogEditsTheMask) {
    Modals().AnswerDialog([](HWND dialog) {
        EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_CATCH_NODE));
        CheckDlgButton(dialog, IDC_CATCH_NODE, BST_UNCHECKED);
        CheckDlgButton(dialog, IDC_CATCH_THIRD, BST_CHECKED);
        PressButton(dialog, IDOK);
    });
    Press(VK_F8);
    // The bits are 4 for thirds, just checked, and 8 for the grid, which was on already. The 1 for
    // ends has gone.
    EXPECT_EQ(view.m_nCatchAllMask, 12u);
}

}  // namespace
}  // namespace Corvane::Testing
