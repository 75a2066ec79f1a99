// Extents, drawing and picking of a whole document.
#include <corvane/drawing/entities/render/options.h>
#include <corvane/framework/core/format.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/drawing/document/sample.h>
#include <tests/support/canvas.h>
#include <tests/support/messages.h>

#include <cmath>
#include <random>

using namespace Corvane;
using namespace Corvane::Testing;
using namespace testing;

namespace {

/// One unit to the pixel, with the origin at the lower left corner.
class Painting : public Test {
protected:
    // World point (x, y) lands on pixel (x, 200 - y), as rows count downwards: (3, 2) is seen at
    // canvas.At(3, 198).
    Painting() {
        view.Init({0, 200}, 1, 1);
        view.m_rcViewport = canvas.Bounds();
        drawing.Add_Layer(L"RED", 1, L"CONTINUOUS");
    }
    // The options are global to the program, so what one test switches on would otherwise carry
    // over into the next.
    ~Painting() override { G_cCADPlatOption = {}; }

    // Clears the canvas first, so the count is the ink of this call alone.
    int Paint(const CRect& area = {0, 0, 200, 200}) {
        canvas.Clear();
        drawing.Draw(&canvas, &view, area);
        return canvas.InkCount();
    }
    // Mode 0 asks whether the box meets an entity, mode 1 whether it encloses them all.
    int Pick(const CFRect& box, int mode) { return drawing.HitTest(box, mode, PlanA, PlanB); }

    Canvas canvas{200, 200};
    CFCoor view;
    Drawing drawing;
};

// Gives a block a line of its own. The line goes straight into the block, so its drawing has to be
// set by hand.
void AddLine(DXF& drawing, ACAD_BLOCK& block, const DxfPoint& start, const DxfPoint& end) {
    auto line = std::make_unique<ACAD_LINE>();
    line->m_pDxf = &drawing;
    line->m_ptStart = start;
    line->m_ptEnd = end;
    block.AddEntity(std::move(line));
}

TEST_F(Painting, ExtentsLeaveOutWhatHasNone) {
    EXPECT_THAT(drawing.GetFRect(), RectNear({}));
    drawing.Add(Reference(L"MISSING"));
    drawing.Write_Circle(50, 50, 0, 5, 1, L"0", L"1", L"BYLAYER");
    // Neither the reference to a missing block nor the circle counts here, so the largest point is
    // still at the value from which the search starts.
    EXPECT_EQ(drawing.Get_Max_Point().x, -1e10f);
    AddLine(drawing, {10, 20, 7}, {30, 40, 3});
    drawing.Add(std::make_unique<ACAD_HATCH>());
    // The circle does count for the plan extent: its centre 50 plus its radius 5 gives the 55.
    EXPECT_THAT(drawing.GetFRect(), RectNear({10, 20, 55, 55}));
    EXPECT_THAT(drawing.GetFRect3D(PlanA, PlanB), RectNear({10, 20, 55, 55}));
    // The coordinates are taken one by one: the largest z, 7, comes from the line's start, while x
    // and y come from its end.
    EXPECT_THAT(drawing.Get_Max_Point(), PointNear({30, 40, 7}));
    EXPECT_THAT(drawing.Get_Min_Point(), PointNear({10, 20, 3}));
}

TEST_F(Painting, TheSampleLooksTheSameThroughTheQuadTreeAndLeaksNothing) {
    FillSample(drawing);
    drawing.DeleteEntity(&EntityAt<ACAD_WIPEOUT>(drawing.m_EntityList, 11));
    view.Init({-10, 120}, 1.5f, 1);
    // The objects are counted after the first painting, so whatever that one creates to keep is
    // not taken for a leak.
    const int ink = Paint(), objects = CountGdiObjects();
    EXPECT_GT(ink, 1000);
    canvas.Save(L"document_sample");
    drawing.CreateQuadTree();
    EXPECT_EQ(Paint(), ink);
    canvas.Clear();
    drawing.Draw3D(&canvas, &view, Radians(15), Radians(30));
    EXPECT_GT(canvas.InkCount(), 300);
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_F(Painting, TheQuadTreeKeepsWhatLiesAtTheEdgeOrInARow) {
    AddLine(drawing, {2, 2}, {4, 2}, L"RED");
    AddLine(drawing, {196, 2}, {198, 2}, L"RED");
    // The first round has both lines at y = 2, an extent with no height for the tree to divide.
    // The line added at the end of the round makes the extent a square from 2 to 198, with the red
    // lines on its lower edge.
    for (const char* extent : {"without height", "square"}) {
        drawing.CreateQuadTree();
        Paint();
        EXPECT_EQ(canvas.At(3, 198), Red) << extent;
        EXPECT_EQ(canvas.At(197, 198), Red) << extent;
        AddLine(drawing, {100, 196}, {100, 198});
    }
}

TEST_F(Painting, ALayerThatIsOffIsPickedButNotDrawn) {
    // A negative colour number switches a layer off.
    drawing.Add_Layer(L"OFF", -1, L"CONTINUOUS");
    drawing.Write_Line(10, 10, 0, 90, 90, 0, 1, L"OFF", L"1", L"BYLAYER");
    EXPECT_EQ(Paint(), 0);
    drawing.CreateQuadTree();
    EXPECT_EQ(Paint(), 0);
    EXPECT_EQ(Pick({40, 40, 60, 50}, 0), 1);
}

TEST_F(Painting, LabelsComeLastAndTheNullAreaDrawsEverything) {
    drawing.Write_Text(50, 50, 0, 30, 0, L"H", L"STANDARD", L"0", L"5", L"BYLAYER")->m_bDrawLast = 1;
    // The solid covers the canvas and is added after the text, so blue shows only if the label is
    // held back to the end. The corners are given crosswise, as a solid wants them.
    drawing.Write_Solid(0, 0, 0, 200, 0, 0, 0, 200, 0, 200, 200, 0, L"RED", L"BYLAYER", L"BYLAYER");
    Paint({0, 0, 0, 0});
    EXPECT_GT(canvas.Count(Blue), 20);
    // Pixels 150 to 200 across and 0 to 50 down are far from the letter at (50, 50). Coming last
    // does not exempt a label from the area.
    Paint({150, 0, 200, 50});
    EXPECT_EQ(canvas.Count(Blue), 0);
}

// A reference is drawn whole where its extent meets the area, whether or not one of its parts does. Random blocks of
// lines, some of them with no number for a coordinate, with a nested reference and dimensions, are judged by the
// extent of each reference as a whole.
TEST_F(Painting, AReferenceOrDimensionIsDrawnWhereItsWholeExtentMeetsTheArea) {
    AddDimensionStyles(drawing);
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(7);
    const auto place = [&] { return std::uniform_real_distribution<double>(10, 190)(random); };
    const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    AddLine(drawing, drawing.AddBlock(L"INNER"), {0, 0}, {4, 4});
    for (int round = 0; round < 300; ++round) {
        ACAD_BLOCK& block = drawing.AddBlock(Format(L"PARTS%d", round));
        const int parts = std::uniform_int_distribution<int>(1, 4)(random);
        for (int part = 0; part < parts; ++part) {
            const double x = chance(15) ? std::nan("") : place(), y = place();
            AddLine(drawing, block, {x, y}, {x + 3, y});
        }
        // This line always has real coordinates, so a block has an extent even if the others have
        // none.
        AddLine(drawing, block, {place(), place()}, {place(), place()});
        if (chance(30)) block.AddEntity(Reference(L"INNER", {place(), place()}, 2, 2, 30));
        ACAD_ENTITY& whole = chance(25)
                                 ? static_cast<ACAD_ENTITY&>(*AddDimension(drawing, {.first = {place(), place()},
                                                                                     .second = {place(), place()},
                                                                                     .through = {place(), place()},
                                                                                     .style = L"TICKS"}))
                                 : drawing.Add(Reference(block.m_szName));
        const int left = std::uniform_int_distribution<int>(0, 190)(random),
                  top = std::uniform_int_distribution<int>(0, 190)(random);
        // At least one pixel each way, because the null area would draw everything.
        const CRect area(left, top, left + std::uniform_int_distribution<int>(1, 40)(random),
                         top + std::uniform_int_distribution<int>(1, 40)(random));
        const bool meets = view.DPtoFP(area).IntersectWith(whole.GetFRect());
        EXPECT_EQ(Paint(area) > 0, meets) << round;
        // The next round must find no other entity that could leave ink. The blocks stay, under
        // names that differ by round.
        drawing.DeleteEntity(&whole);
    }
}

TEST_F(Painting, SmallCellsBecomeBoxesOrNothing) {
    AddLine(drawing, {10, 10}, {15, 15}, L"RED");
    AddLine(drawing, {190, 190}, {185, 185}, L"RED");
    drawing.CreateQuadTree();
    // The options take effect at painting, so the tree need not be built again. First the cells
    // turn into boxes that are not red, then with the second limit even the boxes go.
    G_cCADPlatOption.m_bLodNode = 1;
    G_cCADPlatOption.m_nLodNodeBoxSize = 100;
    EXPECT_GT(Paint(), 0);
    EXPECT_EQ(canvas.Count(Red), 0);
    G_cCADPlatOption.m_nLodNodePixelSize = 100;
    EXPECT_EQ(Paint(), 0);
}

TEST_F(Painting, WhollyInsideMeansEveryEntityEvenOffScreen) {
    // In an empty drawing nothing lies outside the box, so the answer is yes.
    EXPECT_EQ(Pick({0, 0, 1, 1}, 1), 1);
    AddLine(drawing, {10, 10}, {20, 20});
    AddLine(drawing, {5000, 5000}, {5010, 5010});
    drawing.Add(std::make_unique<ACAD_HATCH>());
    drawing.CreateQuadTree();
    Paint();
    EXPECT_EQ(Pick({0, 0, 100, 100}, 0), 1);
    EXPECT_EQ(Pick({0, 0, 100, 100}, 1), 0);
    // The empty hatch has no extent and does not count against the box.
    EXPECT_EQ(Pick({0, 0, 6000, 6000}, 1), 1);
    // With the tree in use, this pick misses the line that was off screen when last painted.
    // Switching the option off finds it.
    EXPECT_EQ(Pick({4000, 4000, 6000, 6000}, 0), 0);
    G_cCADPlatOption.m_bHitTestQuadTree = 0;
    EXPECT_EQ(Pick({4000, 4000, 6000, 6000}, 0), 1);
}

}  // namespace
