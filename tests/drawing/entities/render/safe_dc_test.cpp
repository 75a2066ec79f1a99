// Clipping, dashes, bands and pens of the clipping context.
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/drawing/entities/render/grip.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/geometry/angles.h>
#include <gmock/gmock.h>
#include <tests/support/canvas.h>
#include <tests/support/messages.h>

using namespace Corvane;
using namespace Corvane::Testing;
using testing::FloatNear;
using testing::Pointwise;

namespace {

// The context keeps the address of the canvas, so the canvas has to be declared first and is
// destroyed last.
struct SafeDC : testing::Test {
    /// Row y from x = 0 on, with "#" for ink.
    std::string Row(int y, int length) {
        std::string row;
        for (int x = 0; x < length; ++x) row += canvas.At(x, y) == White ? '.' : '#';
        return row;
    }

    // For a level band this is its width at x.
    int InkInColumn(int x) {
        int count = 0;
        for (int y = 0; y < canvas.Height(); ++y) count += canvas.At(x, y) != White;
        return count;
    }

    Canvas canvas{200, 200};
    CSafeDC safe{&canvas};
};

TEST_F(SafeDC, SegmentsAreCutToTheScreen) {
    ASSERT_EQ(safe.SetLimit(0), 1);
    float x1 = -100000, y1 = 50, x2 = 100000, y2 = 50;
    EXPECT_EQ(safe.CutLine(x1, y1, x2, y2), 1);
    // The limit is the screen of 1920 by 1080 and not the smaller canvas.
    EXPECT_EQ(std::vector({x1, y1, x2, y2}), std::vector<float>({0, 50, 1920, 50}));

    // The result is the new position, whereas GDI's own MoveTo gives the previous one.
    EXPECT_EQ(safe.MoveTo(-50, 20), CPoint(-50, 20));
    // Nothing of this line is visible, hence 0, but the current point has to move all the same.
    // The next line starts there and crosses the canvas on its diagonal.
    EXPECT_EQ(safe.LineTo(-1000000000, -1000000000), 0);
    EXPECT_EQ(safe.LineTo(1000000000, 1000000000), 1);
    EXPECT_EQ(canvas.InkCount(), 200);
    EXPECT_EQ(canvas.At(77, 77), Black);
    EXPECT_EQ(CSafeDC().LineTo(5, 5), 0);
}

// The radius of 1000 is more than half the screen's width, 960, but less than the 1101 to its
// corners. In the first corner the circle is visible from acos(0.96) = 0.2838 to asin(0.54) =
// 0.5704.
TEST_F(SafeDC, CircleAroundTheScreenShowsInItsCorners) {
    safe.SetLimit(0);
    std::vector<float> starts(5), ends(5);
    ASSERT_EQ(safe.CutArc(960, 540, 1000, 0, 2 * PiF, starts.data(), ends.data()), 4);
    EXPECT_THAT(starts, Pointwise(FloatNear(1e-4f), {0.2838f, 2.5712f, 3.4254f, 5.7127f, 0.0f}));
    EXPECT_THAT(ends, Pointwise(FloatNear(1e-4f), {0.5704f, 2.8578f, 3.7120f, 5.9994f, 0.0f}));
    // The start at 0.4 lies within the first visible piece and splits it in two, so five pieces
    // come back. The arrays need room for five.
    EXPECT_EQ(safe.CutArc(960, 540, 1000, 0.4f, 0.39f + 2 * PiF, starts.data(), ends.data()), 5);
    EXPECT_EQ(safe.CutArc(960, 540, 2000, 0, 6, starts.data(), ends.data()), 0);
}

TEST_F(SafeDC, DashPatterns) {
    // Positive lengths are drawn, negative ones are gaps and 0 is a dot that takes no length of
    // its own: in the second pattern the gap of 2 begins at the dot, so the next dash starts at 7.
    // Patterns without a gap or without any length give a solid line. The end pixel, 12, is not
    // drawn.
    const struct {
        std::vector<int> dashes;
        const char* row;
    } cases[] = {
        {{3, -2}, "###..###..##.."}, {{3, -2, 0, -2}, "###..#.###...."}, {{1, -1}, "#.#.#.#.#.#..."},
        {{1}, "############.."},     {{0, 0}, "############.."},         {{}, "############.."},
    };
    for (const auto& [dashes, row] : cases) {
        canvas.Clear();
        safe.PolyLine({0, 5}, {12, 5}, Red, dashes.size(), dashes.data(), 0, 0);
        EXPECT_EQ(Row(5, 14), row);
    }

    // A pattern of zeros never moves along the line, so a loop that waits for progress would hang.
    // The functions called directly need their own guard too.
    const int neverAdvances[] = {0, 0};
    canvas.Clear();
    safe.DrawPolyLine(0, 5, 12, 5, Red, 2, neverAdvances, 0, 0);
    EXPECT_EQ(canvas.Count(Red), 12);
    safe.DrawPolyArc(100, 100, 50, 0, 1, Blue, 2, neverAdvances, 0, 0);
    EXPECT_GT(canvas.Count(Blue), 35);
}

TEST_F(SafeDC, TaperKeepsItsShapeWhenCut) {
    safe.PolyLine({-1000, 100}, {1000, 100}, Red, 0, nullptr, 0, 100);
    // The band is 0 wide at -1000 and 100 at 1000, so 50 at x = 0 and 60 at 199. Cutting the line
    // has to interpolate the widths and not move the end widths to the cut.
    EXPECT_NEAR(InkInColumn(0), 50, 1);
    EXPECT_NEAR(InkInColumn(199), 60, 1);
}

TEST_F(SafeDC, ArcsRunCounterClockwiseOnTheScreen) {
    const CRect bounds(20, 20, 180, 180);
    const CPoint right(180, 100), top(100, 20), left(20, 100);
    // Equal start and end mean an empty arc here, whereas GDI would draw the whole ellipse.
    EXPECT_EQ(safe.PolyArc(bounds, right, right, Red, 0, nullptr, 0, 0), 0);
    EXPECT_EQ(safe.Arc(bounds, right, right), 0);
    EXPECT_EQ(canvas.InkCount(), 0);

    safe.Arc(bounds, right, top);
    EXPECT_EQ(canvas.InkBox(), CRect(101, 20, 181, 101));
    // A plain arc leaves the current point at its end, so a following LineTo joins on.
    EXPECT_EQ(safe.m_ptCur, top);

    canvas.Clear();
    safe.PolyArc(bounds, right, left, Red, 0, nullptr, 20, 0);
    // The width falls evenly from 20 to 0, so its mean is 10 over a half circle of radius 80.
    // Halfway, in column 100, it is 10 as well.
    EXPECT_NEAR(canvas.InkCount(), Pi * 80 * 10, 100);
    EXPECT_NEAR(InkInColumn(100), 10, 1);
    EXPECT_EQ(canvas.At(188, 98), Red);
    EXPECT_LE(canvas.InkBox().bottom, 101);
}

TEST_F(SafeDC, HugeFiguresAreDrawnWhereTheyCrossTheScreen) {
    // With r = 500 million the bounds still fit an int, but their squares do not. Near its top the
    // circle drops by far less than a pixel over the canvas, so it has to look like a level line
    // in row 100.
    for (const int r : {10'000'000, 500'000'000}) {
        const CRect bounds(100 - r, 100, 100 + r, 100 + 2 * r);
        const CPoint right(100 + r, 100 + r), left(100 - r, 100 + r);
        const int dashes[] = {10, -10};
        canvas.Clear();
        safe.Arc(bounds, right, left);
        EXPECT_EQ(canvas.InkBox(), CRect(0, 100, 200, 101)) << r;

        canvas.Clear();
        safe.PolyArc(bounds, right, left, Red, 2, dashes, 0, 0);
        // Dashes and gaps of 10 cover half of the 200 visible pixels. The bands below are 6 wide,
        // which makes about 600.
        EXPECT_NEAR(canvas.InkCount(), 100, 10) << r;

        canvas.Clear();
        safe.PolyArc(bounds, right, left, Red, 2, dashes, 6, 6);
        EXPECT_NEAR(canvas.InkCount(), 600, 110) << r;

        canvas.Clear();
        safe.PolyLine({-r, 0}, {r, 0}, Red, 0, nullptr, r, r);
        EXPECT_EQ(canvas.InkCount(), 200 * 200) << r;
    }
}

TEST_F(SafeDC, SelectedBandsAreHatchedAndTheirFineDashesDropped) {
    // A dotted pen style marks a selected figure. Its band is hatched, so the ink is well under
    // the full area, between 800 and 2133 of 6400 pixels.
    safe.m_nPenStyle = PS_DOT;
    const int dashes[] = {2, -2};
    safe.PolyLine({20, 100}, {180, 100}, Red, 2, dashes, 40, 40);
    EXPECT_EQ(canvas.InkBox(), CRect(20, 80, 181, 121));
    EXPECT_THAT(canvas.InkCount(), testing::AllOf(testing::Gt(160 * 40 / 8), testing::Lt(160 * 40 / 3)));
}

// A region may reach as far as 30000 and is refused as a whole beyond that. Of the accepted box,
// 190 by 10 pixels lie on the canvas, which gives the 1900.
TEST_F(SafeDC, RegionsAreFilledOnlyWithinReach) {
    const struct {
        CRect box;
        int filled;
    } cases[] = {{{10, 10, 30000, 20}, 1}, {{10, 10, 30001, 20}, 0}, {{-50, 10, -10, 20}, 0}};
    CBrush brush(Red);
    for (const auto& [box, filled] : cases) {
        CRgn region;
        region.CreateRectRgnIndirect(box);
        canvas.Clear();
        EXPECT_EQ(safe.FillRgn(&region, &brush), filled);
        EXPECT_EQ(canvas.InkCount(), filled * 1900);
    }
}

// A metafile may be played back at any origin, so negative coordinates must be recorded uncut.
// They reach the canvas through the origin set at (200, 200), where x = -190 becomes 10.
TEST_F(SafeDC, MetafilesAreNotClipped) {
    CMetaFileDC recorder;
    ASSERT_TRUE(recorder.Create());
    {
        // The pass ends with its block, before the recorder is closed.
        const DrawingPass pass(&recorder);
        G_SafeDC.PolyLine({-190, -50}, {-10, -50}, Blue, 0, nullptr, 0, 0);
        G_SafeDC.PolyArc(CRect(-150, -150, -50, -50), {-50, -100}, {-150, -100}, Green, 0, nullptr, 4, 4);
        G_SafeDC.SetPixel(-100, -10, Red);
    }
    const HMETAFILE metafile = recorder.Close();
    canvas.SetViewportOrg(200, 200);
    canvas.PlayMetaFile(metafile);
    DeleteMetaFile(metafile);
    EXPECT_EQ(canvas.Count(Blue), 180);
    EXPECT_GT(canvas.Count(Green), 600);
    EXPECT_EQ(canvas.Count(Red), 1);
}

TEST_F(SafeDC, PassSharesPensWithoutDisturbingOthersOrLeaking) {
    Canvas other(10, 10);
    // Counted after the second canvas exists, so that a difference at the end can come only from
    // the pass. The 1000 colours would show pens that are not freed.
    const int objects = CountGdiObjects();
    {
        const DrawingPass pass(&canvas);
        for (int shade = 0; shade < 1000; ++shade) G_SafeDC.PolyLine({0, 0}, {10, 0}, shade, 0, nullptr, 0, 0);
        {
            const ScopedPen hostPen(canvas, PS_SOLID, 1, Green);
            G_SafeDC.PolyLine({0, 1}, {10, 1}, 1, 0, nullptr, 0, 0);
            { const DrawingPass reentered(&other); }
            // Plain lines use the host's pen, so the coloured line before them has to put that pen
            // back.
            G_SafeDC.MoveTo(0, 2);
            G_SafeDC.LineTo(10, 2);
        }
    }
    EXPECT_EQ(canvas.At(5, 0), 999u);
    EXPECT_EQ(canvas.At(5, 1), 1u);
    EXPECT_EQ(canvas.At(5, 2), Green);
    EXPECT_EQ(GetCurrentObject(canvas, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_F(SafeDC, RecolouredPenSurvivesOtherPensWithinAndBetween) {
    {
        DrawingPass pass(&canvas);
        // A sole user of the pen may change its colour in place instead of selecting a new pen.
        // Pens selected in between, by others or within a StrokePen, must not upset this.
        pass.SetSolePenUser(true);
        G_SafeDC.PolyLine({0, 0}, {10, 0}, Red, 0, nullptr, 0, 0);
        { const StrokePen dotted(canvas, PS_DOT, Red); }
        const StrokePen outer(canvas, PS_SOLID, Green);
        G_SafeDC.PolyLine({0, 1}, {10, 1}, Blue, 0, nullptr, 0, 0);
        G_SafeDC.MoveTo(0, 2);
        G_SafeDC.LineTo(10, 2);
    }
    for (const COLORREF colour : {Red, Green, Blue}) EXPECT_EQ(canvas.Count(colour), 10);
    EXPECT_EQ(GetCurrentObject(canvas, OBJ_PEN), GetStockObject(BLACK_PEN));
    // The DC's pen colour is a state apart from the selected pen and has to be restored as well.
    EXPECT_EQ(GetDCPenColor(canvas), Black);
}

TEST_F(SafeDC, GripsAreBlueOnScreenAndBlackOnPaper) {
    // A grip with a negative position is not drawn, even though part of it would reach the canvas.
    // The ink box therefore holds just the second grip, 3 pixels to each side of (50, 60).
    DrawJiaDianBox(&canvas, -1, 5);
    DrawJiaDianBox(&canvas, 50, 60);
    EXPECT_EQ(canvas.InkBox(), CRect(47, 57, 53, 63));
    EXPECT_EQ(canvas.At(47, 57), Blue);
    canvas.m_bPrinting = TRUE;
    DrawJiaDianBox(&canvas, 50, 60);
    EXPECT_EQ(canvas.At(47, 57), Black);
}

}  // namespace
