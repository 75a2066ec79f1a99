// The input tool: its states, rubber bands and keys.
#include <corvane/platform/tool/draw_methods.h>
#include <tests/platform/view/drawing_fixture.h>
#include <tests/support/canvas.h>

namespace Corvane::Testing {
namespace {

using namespace InputProgress;
using testing::ElementsAre;
using testing::IsEmpty;
using InputTool = DrawingView;

// World units are pixels, and y grows upwards from the canvas's bottom edge.
void HoldInput(CDrawTool& tool, DRAWTYPE state, std::initializer_list<CFPoint> points, CFPoint cursor) {
    // With the top left corner at world (0, 200) and a scale of 1, world (x, y) falls on pixel (x,
    // 200 - y): (50, 50) is drawn at (50, 150).
    tool.m_Coor.Init({0, 200}, 1, 1);
    tool.m_DrawType = state;
    tool.m_bInputting = 1;
    tool.m_nInputNum = static_cast<short>(points.size());
    std::ranges::copy(points, tool.m_ptInput);
    tool.m_ptCursor = cursor;
}

TEST(RubberBand, CoversItsFigureAndASecondDrawingRestoresEveryPixel) {
    const struct {
        DRAWTYPE state;
        std::initializer_list<CFPoint> points;
        CFPoint cursor;
        // Expected bounds in pixels, right and bottom exclusive, empty where nothing may be drawn.
        // The line from (50, 50) to (150, 80) covers rows 120 to 150. The circle's cursor is 30
        // and 40 away from the centre, which gives radius 50. An arc runs through the cursor, so a
        // cursor in line with both ends, or almost, leaves no ink.
        CRect ink;
    } cases[] = {
        {DRAW_POINT, {{50, 50}}, {90, 90}, {}},
        {DRAW_SHOOT, {{50, 50}}, {90, 90}, {}},
        {DRAW_LINE, {{50, 50}}, {150, 80}, {50, 120, 150, 151}},
        {DRAW_RECT, {{50, 50}}, {150, 80}, {50, 120, 151, 151}},
        {DRAW_CIRCLE, {{100, 100}}, {130, 140}, {50, 50, 151, 151}},
        {DRAW_PIE, {{100, 100}, {150, 100}}, {100, 120}, {100, 50, 151, 101}},
        {DRAW_ARC, {{50, 100}, {150, 100}}, {100, 150}, {50, 50, 151, 101}},
        {DRAW_ARC, {{50, 100}, {150, 100}}, {100, 50}, {50, 100, 151, 151}},
        {DRAW_ARC, {{100, 50}, {100, 150}}, {130, 140}, {100, 50, 151, 151}},
        {DRAW_ARC, {{50, 100}, {150, 100}}, {100, 100}, {}},
        {DRAW_ARC, {{50, 100}, {150, 100}}, {100, 100.00001f}, {}},
        {DRAW_POLYGON, {{50, 50}, {150, 50}}, {100, 120}, {50, 80, 151, 151}},
        {DRAW_POINT_SET, {{50, 50}, {150, 50}}, {100, 120}, {46, 146, 155, 155}},
        {DRAW_POLYLINE, {{50, 50}, {150, 50}}, {100, 120}, {50, 80, 151, 151}},
    };
    // Counted before the first canvas and tool exist and again after the last are gone, so a pen
    // or brush left behind by any state shows up.
    const int gdiObjects = CountGdiObjects();
    for (const auto& [state, points, cursor, ink] : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int{state} << ", cursor y " << cursor.y);
        Canvas canvas(200, 200);
        CDrawTool tool;
        HoldInput(tool, state, points, cursor);

        tool.OnDraw(canvas, 0);
        const CRect box = canvas.InkBox();
        for (LONG RECT::*edge : {&RECT::left, &RECT::top, &RECT::right, &RECT::bottom})
            EXPECT_NEAR(box.*edge, ink.*edge, 1);
        // The same call with 1 must take the figure away again, which is why nothing may change in
        // the tool between the two.
        tool.OnDraw(canvas, 1);
        EXPECT_EQ(canvas.InkCount(), 0);
    }
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
}

// Left clicks alone end the states with a fixed number of points. The others go on until a right
// click, which counts only from three points for a polygon, one for a point set and two for a
// polyline.
TEST_F(InputTool, EachStateCompletesByItsOwnRuleAndLeavesNoTrace) {
    const struct {
        DRAWTYPE state;
        int points;
        bool byRightButton;
    } cases[] = {{DRAW_NONE, 1, false}, {DRAW_SELECT, 1, false}, {DRAW_POINT, 1, false},    {DRAW_LINE, 2, false},
                 {DRAW_RECT, 2, false}, {DRAW_SHOOT, 2, false},  {DRAW_CIRCLE, 2, false},   {DRAW_PIE, 3, false},
                 {DRAW_ARC, 3, false},  {DRAW_POLYGON, 3, true}, {DRAW_POINT_SET, 1, true}, {DRAW_POLYLINE, 2, true}};
    const CFPoint clicks[] = {{1000, 1000}, {3000, 1000}, {2000, 2500}};
    for (const auto& [state, points, byRightButton] : cases) {
        SCOPED_TRACE(int{state});
        Enter(state);
        for (int i = 0; i < points; ++i) {
            if (i > 0) RightClick();  // Too early: it changes nothing.
            ClickAt({clicks[i]});
            MoveTo({4000, 3000});
        }
        if (byRightButton) RightClick();

        // The click that completes a fixed input reports Complete instead of PointTaken, so a line
        // gives PointTaken, Complete. A polygon gives three times PointTaken and then Complete
        // from the right button. Since the whole list is compared, a right click that came too
        // early must not have reported anything.
        std::vector<WPARAM> expected(byRightButton ? points : points - 1, PointTaken);
        expected.push_back(Complete);
        EXPECT_EQ(view.progress, expected);
        ASSERT_EQ(view.m_nInputNum, points);
        EXPECT_THAT(view.m_ptInput[0], IsAt(1000, 1000, 0));
        EXPECT_TRUE(ScreenIsClean());
    }
    // With the last input already complete, a further right click is reported as Confirmed.
    RightClick();
    EXPECT_EQ(view.progress.back(), Confirmed);
}

TEST_F(InputTool, AFullInputTakesNoFurtherPoint) {
    Enter(DRAW_POLYLINE);
    // The loop makes one click more than fits. The last point kept is the thirtieth, at 100 * 29 =
    // 2900.
    for (int i = 0; i <= CDrawTool::MostPoints; ++i) ClickAt({CFPoint(100.f * i, 0)});
    for (const UINT key : {VK_RETURN, VK_F4, VK_F5}) Press(key);

    ASSERT_EQ(view.m_nInputNum, 30);
    EXPECT_THAT(Entered().back(), IsAt(2900, 0, 0));
}

TEST_F(InputTool, ShiftKeepsTheLargestComponentOnly) {
    Enter(DRAW_POLYLINE);
    ClickAt({{1000, 1000}});
    // Each point is measured from the one entered before, as corrected. From (1000, 1000) the move
    // is 2000 by 500, so y is kept. From (3000, 1000) it is 500 by 3000, so x is kept.
    for (const CFPoint point : {CFPoint(3000, 1500), CFPoint(3500, 4000)}) {
        const HeldKey shift(VK_SHIFT);
        Click(view, view.m_Coor.FPtoDP(point));
    }
    EXPECT_THAT(Entered(), ElementsAre(IsAt(1000, 1000, 0), IsAt(3000, 1000, 0), IsAt(3000, 4000, 0)));
}

TEST_F(InputTool, KeysStepTheCursorWithinTheViewAndEnterTakesIt) {
    Enter(DRAW_POLYLINE);
    // The first three keys step by 1000 along x, y and z. VK_ADD raises the step to 2000, so x
    // goes from 1000 to 3000 and z from 1000 to -1000. The status bar shows step and cursor in
    // thousands.
    for (const UINT key : {VK_RIGHT, VK_UP, VK_PRIOR, VK_RETURN, VK_ADD, VK_RIGHT, VK_NEXT, VK_RETURN}) Press(key);
    EXPECT_THAT(Entered(), ElementsAre(IsAt(1000, 1000, 1000), IsAt(3000, 1000, -1000)));
    EXPECT_EQ(PointerInView(), CPoint(400, 400));
    EXPECT_STREQ(statusBar.GetPaneText(1), L"2.000");
    EXPECT_STREQ(statusBar.GetPaneText(2), L"[3.000 , 1.000 , -1.000]");

    Press(VK_DOWN);  // The bottom edge counts as outside.
    // The step would lead to y = 1000 - 2000 = -1000, which is pixel row 600 in a view whose last
    // row is 599, so the cursor stays.
    EXPECT_THAT(view.CursorPoint(), IsAt(3000, 1000, -1000));
    EXPECT_TRUE(ScreenIsClean());
}

TEST_F(InputTool, EscapeDisarmsThenDropsThePointsThenCancels) {
    Enter(DRAW_LINE);
    ClickAt({{0, 0}});
    MoveTo({2000, 2000});
    // This arms a snap for one point, which gives the first Escape something to undo before it
    // reaches the points.
    Command(ID_CATCH_MID);

    Press(VK_ESCAPE);
    EXPECT_FALSE(view.m_bCatchOne);
    EXPECT_EQ(view.m_nInputNum, 1);
    Press(VK_ESCAPE);
    EXPECT_THAT(Entered(), IsEmpty());
    // Dropping the points is not reported; only the third Escape, with nothing left to drop, sends
    // Cancelled.
    EXPECT_THAT(view.progress, ElementsAre(PointTaken));
    Press(VK_ESCAPE);
    EXPECT_THAT(view.progress, ElementsAre(PointTaken, Cancelled));
    EXPECT_TRUE(ScreenIsClean());
}

TEST_F(InputTool, ATypedPointIsBroughtIntoViewAlsoWhenThatIsRotated) {
    Enter(DRAW_POLYLINE);
    // Unrotated, (5000, 3000) would already be in view, at pixel (600, 200). Half a turn puts it
    // outside, so the view has to move, and the view before is remembered.
    view.m_Coor.m_fAngle1 = PiF;
    // The answers must be laid down before the command, because the dialog is modal.
    AnswerWith({{IDC_POINT_X, L"5"}, {IDC_POINT_Y, L"3"}});
    Command(ID_LOCATE_ABSOLUTE);

    EXPECT_THAT(Entered(), ElementsAre(IsAt(5000, 3000, 0)));
    EXPECT_TRUE(CRect(0, 0, 800, 600).PtInRect(view.CursorOnDevice()));
    EXPECT_EQ(PointerInView(), view.CursorOnDevice());
    EXPECT_TRUE(view.CanShowPre());
}

TEST_F(InputTool, AnOffsetNeedsAPointWhichAnEndedInputStillGives) {
    Enter(DRAW_LINE);
    // Without a point there is nothing to measure from, and no answer has been prepared for a
    // dialog here.
    Press(VK_F5);
    ClickAt({{0, 0}, {1000, 2000}});
    Modals().AnswerDialog(IDCANCEL);
    Press(VK_F5);
    EXPECT_EQ(view.m_nInputNum, 2);

    view.m_nUnit = 10;
    AnswerWith({{IDC_POINT_X, L"10"}, {IDC_POINT_Y, L"-5"}, {IDC_POINT_Z, L"2"}});
    Press(VK_F5);
    // The offset counts from the last point of the ended line, (1000, 2000). With m_nUnit at 10 a
    // typed 1 is 100 world units, so 10, -5 and 2 add 1000, -500 and 200. The result begins a new
    // input, hence a single point.
    EXPECT_THAT(Entered(), ElementsAre(IsAt(2000, 1500, 200)));
}

}  // namespace
}  // namespace Corvane::Testing
