// What a hatch paints, and what it leaves alone.
#include <corvane/drawing/entities/hatch/hatch.h>
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/drawing/entities/entity_testing.h>
#include <tests/support/canvas.h>
#include <tests/support/messages.h>

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

using Reals = CArray<double, double>;

// Each test sets a boundary and a pattern on the shared hatch, then compares what Paint leaves on
// a 200 by 200 canvas with counts worked out by hand.
struct HatchDrawing : testing::Test {
    HatchDrawing() { hatch.m_nColor = 1; }

    void SetSquare(double halfSide) {
        const double h = halfSide;
        hatch.setBoundary(2, Reals{-h, h, h, -h}, Reals{-h, -h, h, h}, Reals{});
    }

    void SetPattern(const wchar_t* name, bool doubled = false) {
        hatch.setParttern(1, Fixture(L"patterns.pat").c_str(), name, 0, 1, doubled);
    }

    /// Draws with the world's origin in the middle of the canvas, and counts the red pixels.
    int Paint(float scale = 1) {
        canvas.Clear();
        const DrawingPass pass(&canvas);
        // The top left pixel is the world point (-100 / scale, 100 / scale) and y runs upwards, so
        // at scale 1 the pixel (100, 175) is the world's (0, -75).
        CFCoor coor({-100 / scale, 100 / scale}, scale, 1);
        hatch.Draw(&canvas, &coor, 0, 0);
        return canvas.Count(Red);
    }

    ACAD_HATCH hatch;
    Canvas canvas{200, 200};
};

TEST_F(HatchDrawing, SolidFollowsTheBulges) {
    SetPattern(L"Solid");
    // Bulge 1 turns the first side into a half circle of radius 80, counter-clockwise and so below
    // the chord; bulge 0 keeps the way back straight.
    hatch.setBoundary(2, Reals{-80, 80}, Reals{0, 0}, Reals{1, 0});
    EXPECT_NEAR(Paint(), Pi * 80 * 80 / 2, 120);
    EXPECT_EQ(canvas.At(100, 175), Red);
    EXPECT_EQ(canvas.At(100, 95), White);

    // The corners lie 1e8 pixels from the middle, far outside the canvas, and still every pixel
    // has to be filled.
    SetSquare(1);
    EXPECT_EQ(Paint(1e8), 200 * 200);
}

TEST_F(HatchDrawing, BrickJointsAreStaggeredFromTheMiddle) {
    SetSquare(45);
    SetPattern(L"BRICK");
    Paint();
    EXPECT_EQ(canvas.InkBox(), CRect(55, 55, 145, 145));
    // Courses are 10 high and joints 20 apart: x = 100 between rows 90 and 100, then 90 and 110 in
    // the next course down.
    for (const CPoint ink : {CPoint(57, 100), {57, 110}, {100, 95}, {110, 85}, {110, 105}, {90, 105}, {120, 115}})
        EXPECT_EQ(canvas.At(ink.x, ink.y), Red) << ink.x << ' ' << ink.y;
    for (const CPoint gap : {CPoint(57, 105), {100, 105}, {100, 85}, {110, 95}})
        EXPECT_EQ(canvas.At(gap.x, gap.y), White) << gap.x << ' ' << gap.y;
}

TEST_F(HatchDrawing, DoubleCrossesAtARightAngle) {
    SetSquare(45);
    SetPattern(L"LINES", true);
    // Nine lines of 90 pixels run each way, and their 81 crossings are painted twice but counted
    // once.
    EXPECT_EQ(Paint(), 2 * 9 * 90 - 9 * 9);
}

TEST_F(HatchDrawing, FamiliesCoverTheWholeArea) {
    const struct {
        const char* name;
        double halfSide, base, stagger, spacing, dash;
        float scale;
    } cases[] = {
        {"far base point", 100, 1e6, 0, 10, 10, 1},
        {"tiny area", 0.25, 0, 0, 0.125, 0.125, 400},
        {"large stagger", 100, 0, -5003, 10, 10, 1},
        {"huge area", 1e7, 0, 3, 10, 10, 1},
    };
    for (const auto& [name, halfSide, base, stagger, spacing, dash, scale] : cases) {
        // setPatLines adds a family to those already there, so the hatch starts afresh for each
        // case.
        hatch.Ini();
        hatch.m_nColor = 1;
        SetSquare(halfSide);
        // The base lies half a spacing up, which keeps lines off the area's edges. Dash and gap
        // are equal, so half of each 200 pixel line is red: 20 lines give 2000 pixels at spacing
        // 10 and scale 1.
        hatch.setPatLines(0.0, base, base + spacing / 2, stagger, spacing, 2, Reals{dash, -dash});
        EXPECT_NEAR(Paint(scale), 200 / (spacing * scale) * 100, 25) << name;
    }
}

TEST_F(HatchDrawing, DotsShowAndLinesBelowAPixelApartFill) {
    SetSquare(1e7);
    SetPattern(L"DOTS");
    EXPECT_NEAR(Paint(5), 10 * 200 / 21.0, 12);
    EXPECT_GT(Paint(1e-5f), 198 * 198);
}

TEST_F(HatchDrawing, ThousandsOfDashesToAPixelAreAContinuousLine) {
    Reals dashes;
    // The whole sequence is 3 units long, so 10,000 dashes and gaps fall on each pixel and no gap
    // can show.
    for (int i = 0; i < 30'000; ++i) dashes.Add(i % 2 ? -1e-4 : 1e-4);
    SetSquare(45);
    hatch.setPatLines(0.0, 0, 0, 0, 10, dashes.GetSize(), dashes);
    EXPECT_EQ(Paint(), 9 * 90);
}

TEST_F(HatchDrawing, KeepsToTheCallersClipAndMappingAndLeaksNothing) {
    SetSquare(45);
    SetPattern(L"LINES");
    canvas.SetViewportOrg(20, 0);
    canvas.IntersectClipRect(0, 0, 200, 95);
    const int objects = CountGdiObjects();
    // Only the lines at y = 60, 70, 80 and 90 lie above the clip's lower edge at 95.
    EXPECT_EQ(Paint(), 4 * 90);
    EXPECT_EQ(CountGdiObjects(), objects);
    CRect clip;
    canvas.GetClipBox(clip);
    EXPECT_EQ(clip, CRect(0, 0, 180, 95));
}

TEST_F(HatchDrawing, StopsWithANoteAtAFamilyThatIsTooFine) {
    SetSquare(45);
    // The first family is painted; the second stops the drawing, so the third, though coarse
    // enough, adds nothing.
    for (const double spacing : {10.0, 0.09, 3.0}) hatch.setPatLines(0.0, 0, 0, 0, spacing, 0, Reals{});
    // Hidden beforehand, the message can only be visible afterwards if drawing brought it up.
    tell_error(Report::Hide, L"TRUE");
    EXPECT_EQ(Paint(), 9 * 90);
    EXPECT_TRUE(IsYdxxVisible());
}

}  // namespace
