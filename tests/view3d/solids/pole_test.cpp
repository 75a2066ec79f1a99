// Columns, tubes and prisms: their volumes, placement, plans and appearance.
#include <corvane/view3d/solids/solids.h>
#include <tests/view3d/scene.h>

#include <tests/support/files.h>

#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Corvane::Testing;

namespace {

using Pole = SceneTest;

/// Clockwise.
constexpr float SquareX[] = {-2, 2, 2, -2}, SquareY[] = {2, 2, -2, -2};
// Both outlines run the same way round. The outer square has area 16 and this one 4, so a cap with
// the hole cut out has area 12.
constexpr float HoleX[] = {-1, 1, 1, -1}, HoleY[] = {1, 1, -1, -1};

// Checks that go through here see what one Draw_Object call emits, not the arrays that the solid
// holds.
Scene Drawn(C3DObject& solid) {
    return Capture([&] { solid.Draw_Object(); });
}

// Solid must be named by the caller, while Form is deduced. The solid lives just for this call, so
// what is returned has to stand without it.
template <class Solid, class Form>
Scene Formed(Form form) {
    Solid solid;
    form(solid);
    return Drawn(solid);
}

/// The area of that many triangles of a unit circle, each with this angle.
double Fan(int count, double degrees) {
    // A triangle with two unit sides has area sin(angle) / 2. The sum is that of the inscribed
    // polygon, not of the circle: Fan(36, 10) is 3.12567, not pi, because the solids have flat
    // facets.
    return count * std::sin(degrees * std::numbers::pi / 180) / 2;
}

}  // namespace

// Volume is taken from the drawn triangles, so a row checks the form's dimensions and the facing
// of its faces together. Poles that are laid along an axis or downwards, such as the one ending at
// z = -2, must still give a positive volume.
TEST_F(Pole, ClosedSolidsHaveTheirVolume) {
    const auto prism = [](auto form) { return Formed<CPolygonPole>(form).Volume(); };
    const auto column = [](auto form) { return Formed<CColumn3D>(form).Volume(); };
    const auto tube = [](auto form) { return Formed<CCylinder3D>(form).Volume(); };
    // These heights average 1.5 over a square of area 4. Down to the zero ground that is 6, and
    // FormPolygonPole_FuZa2, which takes one set of heights, gives twice as much, 12.
    const float zs[] = {1, 2, 2, 1}, ground[4] = {};
    const double disc = Fan(36, 10);
    // Tapers follow h / 3 * (r1² + r1 r2 + r2²): radii 1 and 2 over height 3 give 7 discs. A
    // radius of 0.0005 has to count as zero, since keeping it would add about 0.003, more than the
    // tolerance. The sweep of 400 degrees gives the same 28.1310 as a full turn. A tube asked for
    // 500 sides has the volume of one with 120.
    const std::pair<float, double> cases[] = {
        {prism([](auto& s) { s.FormCube(2); }), 8},
        {prism([](auto& s) { s.FormCuboid(1, 2, 1, 1, 1, 3, 2, 3); }), 6},
        {prism([](auto& s) { s.FormTriPole_Isoceles(2, 3); }), 6},
        {prism([](auto& s) { s.FormTrapePole_Isoceles(1, 3, 2, 2); }), 8},
        {prism([](auto& s) { s.FormTrapePole_RightAngle(1, 3, 2, 0, 0, 0, 0, 0, -2); }), 8},
        {prism([&](auto& s) { s.FormPolygonPole_FuZa2(4, HoleX, HoleY, zs); }), 12},
        {prism([&](auto& s) { s.FormPolygonPole_FuZa(4, HoleX, HoleY, zs, HoleX, HoleY, ground); }), 6},
        {column([](auto& s) { s.FormColumn(0, 0, 1, 2, 360, 10); }), 6.25133},
        {column([](auto& s) { s.FormColumn(1, 1, 1, 2, 95, 10); }), 2 * (Fan(9, 10) + Fan(1, 5))},
        {column([](auto& s) { s.FormTaper(0, 0, 1, 2, 3, 360, 10); }), 7 * disc},
        {column([](auto& s) { s.FormTaper(0.0005f, 2, 1, 1, 1, 4, 1, 1, 360, 10); }), 4 * disc},
        {tube([](auto& s) { s.FormCylinder(0, 0, 1, 2, 3, 10); }), 28.1310},
        {tube([](auto& s) { s.FormCylinder(1, 2, 0, 0, 0, 0, 0, 3, 180, 90, 10); }), 7.03275},
        {tube([](auto& s) { s.FormCylinder(1, 2, 1, 0, 0, 1, 3, 0, 30, 400, 10); }), 28.1310},
        {tube([](auto& s) { s.FormTaperCylinderEx(0, 0, 1, 2, 1, 1, 4, 0); }), 8 - Fan(120, 3)},
        {tube([](auto& s) { s.FormTaperCylinderEx(0, 0, 1, 2, 1, 1, 500, 0); }), 3 * Fan(120, 3)},
    };
    for (int row = 0; const auto& [volume, expected] : cases) EXPECT_NEAR(volume, expected, 5e-4) << "row " << row++;
}

// The radius is 1 and the first point (1, 2, 3). The ends cover an axis pointing up, down and
// along -x, and one of no length, which leaves a flat disc at z = 3. A step of 10 degrees puts
// corners on the axes, so the extremes lie a full radius from the centre.
TEST_F(Pole, APlacedSolidRunsFromItsFirstPointToItsSecond) {
    const struct {
        CVector3 end;
        CFPoint low, high;
    } cases[] = {{{1, 2, 7}, {0, 1, 3}, {2, 3, 7}},
                 {{1, 2, -1}, {0, 1, -1}, {2, 3, 3}},
                 {{-4, 2, 3}, {-4, 1, 2}, {1, 3, 4}},
                 {{1, 2, 3}, {0, 1, 3}, {2, 3, 3}}};
    for (const auto& c : cases) {
        CColumn3D column;
        column.FormColumn(1, 1, 2, 3, c.end.x, c.end.y, c.end.z, 360, 10);
        const Scene scene = Drawn(column);
        EXPECT_THAT(scene.Low(), PointNear(c.low));
        EXPECT_THAT(scene.High(), PointNear(c.high));
    }
}

TEST(Column, SectorsAndConesHaveTheirCounts) {
    CColumn3D column;
    const auto counts = [&] {
        return std::array{column.m_nPointNum, column.m_nLineNum, column.m_nFaceNum, column.m_nTopTriNum,
                          column.m_nBottomTriNum};
    };
    // Nine steps give ten arc points, and the centre makes eleven at each end: 22 points. Eleven
    // edges at each end and eleven uprights make 33 lines, and eleven sides of two triangles make
    // 22 faces.
    column.FormColumn(0, 0, 1, 2, 90, 10);
    EXPECT_EQ(counts(), (std::array{22, 33, 22, 9, 9}));
    // A step that is not a number falls back to one degree, hence 360 points at each end. The tip
    // keeps its 360 coincident points but gets no cap triangles.
    column.FormTaper(0, 0, 0, 1, 2, 360, NAN);
    EXPECT_EQ(counts(), (std::array{720, 1080, 720, 0, 360}));
    column.clear();
    EXPECT_EQ(counts(), (std::array{0, 0, 0, 0, 0}));
    EXPECT_FALSE(column.m_pPoints);
}

// An inner radius above the outer one is replaced: 3 against 2 becomes 2 - 0.1 = 1.9, and 1
// against 0.08 becomes half the outer, 0.04. A step of 0 gives 360 points to a ring, and a tiny
// one stops at 36000, or 0.01 degrees. A ring may also come out finer than the step asks, as with
// 120 points for a step of 10.
TEST(Tube, RadiiAndStepAreBroughtToSense) {
    const struct {
        float inner, outer, step, usedInner;
        int ringPoints;
    } cases[] = {{3, 2, 10, 1.9f, 120},
                 {1, 0.08f, 10, 0.04f, 36},
                 {1, 1, 10, 1, 360},
                 {0, -1, 0, 0.5f, 360},
                 {1, 2, 1e-20f, 1, 36000}};
    for (const auto& c : cases) {
        CCylinder3D tube;
        tube.FormCylinder(0, 0, c.inner, c.outer, 1, c.step);
        // A tube has four rings: two walls, each with a top and a bottom.
        EXPECT_EQ(tube.m_nPointNum, 4 * c.ringPoints);
        // The first coordinate is the x of the first inner point, which lies on the negative side
        // of the centre.
        EXPECT_NEAR(tube.m_pPoints[0], -c.usedInner, 1e-6);
    }
}

// The walls are 2 and 6 long, and the shorter one, centred on zero, runs from 1 to -1. Mode 0
// levels the tops, so the outer wall runs from 1 to -5. Mode 1 levels the bottoms, giving 5 to -1.
// Another value, here 7, centres both, giving 3 to -3.
TEST(Tube, TheModeSetsTheOuterWallsHeights) {
    for (const auto& [mode, top, bottom] : {std::tuple{0, 1.0f, -5.0f}, {1, 5, -1}, {7, 3, -3}}) {
        CCylinder3D tube;
        tube.FormTaperCylinder(0, 0, 1, 2, 2, 6, mode, 10);
        // Points are stored as x, y, z in rings of 36, so these are the heights of the first
        // points of the second and the fourth ring.
        EXPECT_EQ(tube.m_pPoints[3 * 36 + 2], top);
        EXPECT_EQ(tube.m_pPoints[3 * 108 + 2], bottom);
        EXPECT_EQ(tube.m_fLength, 6);
    }
}

TEST_F(Pole, APolygonalTubeNeedsSidesThatHoldItsInnerCircle) {
    // A thin wall inside a 100-gon, whose sides lie 2 cos 1.8 degrees = 1.99901 from the centre: the ring is refined.
    CCylinder3D tube;
    ASSERT_EQ(tube.FormTaperCylinderEx(0, 0, 1.99f, 2, 1, 1, 100, 0), 1);
    const int n = tube.m_nPointNum / 4;
    EXPECT_GT(n, 120);
    // The 100-gon of radius 2 has area 100 * 2² / 2 * sin(2 pi / 100), however many points its
    // ring has. The inner area depends on n, so it has to use the refined count.
    const double outside = 50 * 4 * std::sin(2 * std::numbers::pi / 100);
    const double inside = n / 2.0 * 1.99 * 1.99 * std::sin(2 * std::numbers::pi / n);
    EXPECT_NEAR(Drawn(tube).Volume(), outside - inside, 1e-3);

    // A side lies outer * cos(pi / sides) from the centre: 2.43 for the pentagon, 1.41 for the
    // square and 1 for the triangle, each less than the inner radius. The last row has its radii
    // the wrong way round, which FormCylinder mends but this form refuses.
    const struct {
        float inner, outer;
        int sides;
    } crossing[] = {{2.9f, 3, 5}, {1.97f, 2, 4}, {1.5f, 2, 3}, {3, 2, 4}};
    for (const auto& [inner, outer, sides] : crossing) {
        CCylinder3D refused;
        EXPECT_EQ(refused.FormTaperCylinderEx(0, 0, inner, outer, 1, 1, sides, 0), 0) << inner << " " << sides;
        // It stays the column that it was made as.
        EXPECT_EQ(refused.m_nPointNum, CColumn3D().m_nPointNum);
    }
}

TEST(Plan, TellsInsideFromOverlappingAndApart) {
    // A U that is open at the top, between x = 2 and 4.
    const float planX[] = {0, 2, 2, 4, 4, 6, 6, 0}, planY[] = {6, 6, 2, 2, 6, 6, 0, 0};
    // Height plays no part in these checks, which compare outlines in x and y.
    const CPolygonPole plan(8, planX, planY, 1);
    // The second box has its corners in the two arms but its middle in the opening, so looking at
    // corners is not enough. The fourth lies within the U's bounding box yet apart from it. The
    // fifth overlaps without crossing a side, and the last encloses the whole plan.
    const struct {
        float left, bottom, right, top;
        int inside, overlaps;
    } cases[] = {{1, 0.5f, 5, 1.5f, 1, 1}, {1, 3, 5, 4, 0, 1},       {5, 1, 7, 2, 0, 1},
                 {2.5f, 3, 3.5f, 4, 0, 0}, {0.5f, 1, 1.5f, 2, 1, 1}, {-1, -1, 7, 7, 0, 1}};
    for (const auto& c : cases) {
        const float xs[] = {c.left, c.right, c.right, c.left}, ys[] = {c.top, c.top, c.bottom, c.bottom};
        const CPolygonPole other(4, xs, ys, 1);
        SCOPED_TRACE(c.left);
        // The array and the pole overloads must agree.
        EXPECT_EQ(plan.IsPoleInMe(4, xs, ys), c.inside);
        EXPECT_EQ(plan.IsPoleInMe(&other), c.inside);
        EXPECT_EQ(plan.IsPoleInsectMe(4, xs, ys), c.overlaps);
        EXPECT_EQ(plan.IsPoleInsectMe(&other), c.overlaps);
    }
    // It spans the opening from corner to corner without crossing a side.
    const float spanX[] = {1, 5}, spanY[] = {6, 6};
    EXPECT_EQ(plan.IsPoleInMe(2, spanX, spanY), 0);
    EXPECT_EQ(CPolygonPole().IsPoleInsectMe(&plan), 0);
}

TEST(Plan, APolygonTouchingAnySideFromInsideIsInside) {
    // An L, counter-clockwise, and its reverse.
    const float ccwX[] = {0, 10, 10, 4, 4, 0}, ccwY[] = {0, 0, 4, 4, 10, 10};
    const float cwX[] = {0, 4, 4, 10, 10, 0}, cwY[] = {10, 10, 4, 4, 0, 0};
    // Centres and half widths are exact in binary, so at shift 0 the square touches its side
    // exactly.
    const struct {
        const char* side;
        CFPoint inside, outwards;
    } sides[] = {{"left", {0.5f, 2}, {-1, 0}},
                 {"bottom", {2, 0.5f}, {0, -1}},
                 {"right", {9.5f, 2}, {1, 0}},
                 {"top", {2, 9.5f}, {0, 1}}};
    for (const auto& [planX, planY] : {std::pair{ccwX, ccwY}, {cwX, cwY}}) {
        const CPolygonPole plan(6, planX, planY, 1);
        for (const auto& [side, centre, outwards] : sides) {
            // Touching counts as inside and 0.01 beyond does not, so a tolerance in the check has
            // to stay below 0.01. The column's corners come from a computed circle and may need
            // some.
            for (const float shift : {0.0f, 0.01f}) {
                SCOPED_TRACE(testing::Message() << side << " " << shift);
                const CFPoint at(centre.x + outwards.x * shift, centre.y + outwards.y * shift);
                const float xs[] = {at.x - 0.5f, at.x + 0.5f, at.x + 0.5f, at.x - 0.5f};
                const float ys[] = {at.y - 0.5f, at.y - 0.5f, at.y + 0.5f, at.y + 0.5f};
                CColumn3D column;
                column.FormColumn(at.x, at.y, 0.5f, 1, 360, 10);
                EXPECT_EQ(plan.IsPoleInMe(4, xs, ys), shift == 0);
                EXPECT_EQ(plan.IsPoleInMe(&column), shift == 0);
            }
        }
    }
}

TEST(Plan, APolygonOfWhichAnyPartLiesOutsideIsNotInside) {
    // Each corner of the polygon lies on a side of the L or inside it, but the edge from (4, 8) to (8, 4) passes
    // through the notch at (6, 6).
    const float planX[] = {0, 10, 10, 4, 4, 0}, planY[] = {0, 0, 4, 4, 10, 10};
    const CPolygonPole plan(6, planX, planY, 1);
    const float xs[] = {4, 8, 6, 1}, ys[] = {8, 4, 0, 1};
    const float reversedX[] = {1, 6, 8, 4}, reversedY[] = {1, 0, 4, 8};
    // The result must not depend on which way the polygon runs.
    for (const auto& [polygonX, polygonY] : {std::pair{xs, ys}, {reversedX, reversedY}}) {
        EXPECT_EQ(plan.IsPoleInMe(4, polygonX, polygonY), 0);
        const CPolygonPole other(4, polygonX, polygonY, 1);
        EXPECT_EQ(plan.IsPoleInMe(&other), 0);
    }
}

TEST(Plan, APolygonIsInsideWhereGeosFindsItCovered) {
    // Ten plans, both windings, three placements.
    std::vector<std::istringstream> lines = PythonLines(L"tests/view3d/solids/plan_cases.py", {"100"});
    // Ten plans, two windings, three placements and 100 polygons for each make 6000. The check
    // stops the test early if the script yields less.
    ASSERT_EQ(lines.size(), 6000u);
    int inside = 0, wrong = 0;
    for (std::istringstream& in : lines) {
        // Reads a count and then that many x y pairs. Each call moves the stream on, so the plan,
        // the polygon and the flag must be read in this order.
        const auto outline = [&] {
            int count = 0;
            in >> count;
            std::vector<float> xs(static_cast<std::size_t>(count)), ys(xs.size());
            for (std::size_t i = 0; i < xs.size(); ++i) in >> xs[i] >> ys[i];
            return std::pair{xs, ys};
        };
        const auto [planX, planY] = outline();
        const auto [xs, ys] = outline();
        int covered = 0;
        in >> covered;
        inside += covered;
        const CPolygonPole plan(static_cast<int>(planX.size()), planX.data(), planY.data(), 1);
        const CPolygonPole other(static_cast<int>(xs.size()), xs.data(), ys.data(), 1);
        const bool right = plan.IsPoleInMe(static_cast<int>(xs.size()), xs.data(), ys.data()) == covered &&
                           plan.IsPoleInMe(&other) == covered;
        // The first few wrong ones are shown, and all counted.
        EXPECT_TRUE(right || ++wrong > 5) << in.str();
    }
    EXPECT_EQ(wrong, 0);
    // Guards against a set of cases so one-sided that answering 0 throughout would nearly pass.
    EXPECT_GT(inside, 1500);
}

TEST_F(Pole, HolesAreOpenAtBothEndsAndSurviveACopy) {
    auto source = std::make_unique<CPolygonPole_Ex>();
    source->FormPolygonPoleEx(4, SquareX, SquareY, 0, 0, 1, 0, 0, 4);
    source->AddHole(4, HoleX, HoleY);
    source->m_bColorMode = 1;
    source->SetFacesColor(RGB(200, 0, 0), 1);
    CPolygonPole_Ex pole = *source;
    // The source is destroyed before the copy is drawn, so the copy must own its points, holes and
    // colours.
    source.reset();

    const Scene scene = Drawn(pole);
    const Scene top = scene.Where([](auto& v) { return v.z > 3.999; });
    const Scene bottom = scene.Where([](auto& v) { return v.z < 1.001; });
    // The cap is 16 - 4 = 12. Area is signed, and the bottom, which faces down, counts as
    // negative.
    EXPECT_NEAR(top.Area(), 12, 1e-3);
    EXPECT_NEAR(bottom.Area(), -12, 1e-3);
    // Full light and the ambient fifth above; only the ambient fifth below.
    EXPECT_EQ(top.triangles.at(0)[0].colour, RGB(240, 0, 0));
    EXPECT_EQ(bottom.triangles.at(0)[0].colour, RGB(40, 0, 0));

    // Forming again drops the earlier hole: 16 * 3 = 48, where a kept hole would leave 36.
    pole.FormPolygonPoleEx(4, SquareX, SquareY, 0, 0, 0, 3, 0, 0);
    EXPECT_NEAR(Drawn(pole).Volume(), 48, 1e-3);
    pole.AddHole(4, HoleX, HoleY);
    const Scene laid = Drawn(pole);
    // A cap with eight corners and one hole splits into 8 + 2 - 2 = 8 triangles.
    EXPECT_EQ(laid.Where([](auto& v) { return v.x > 2.999; }).triangles.size(), 8);
    EXPECT_THAT(laid.High(), PointNear({3, 2, 2}));
}

// A closed solid has no unpaired edge, and the volume shows that the holes are taken away, not
// added: 59 * 3 = 177.
TEST_F(Pole, HolesLeaveAClosedSolidWhicheverWayTheOutlinesRun) {
    // An L of area 64 with holes of area 1 and 4.
    std::vector<float> lX = {0, 10, 10, 4, 4, 0}, lY = {0, 0, 4, 4, 10, 10};
    std::vector<float> smallX = {1, 2, 2, 1}, smallY = {1, 1, 2, 2};
    std::vector<float> largeX = {6, 8, 8, 6}, largeY = {1, 1, 3, 3};
    const auto reversed = [](std::vector<float> v) { return std::vector<float>(v.rbegin(), v.rend()); };
    for (const bool clockwise : {false, true}) {
        for (const bool holesClockwise : {false, true}) {
            SCOPED_TRACE(testing::Message() << "clockwise " << clockwise << ", holes " << holesClockwise);
            // Returns a new vector, which lives until the end of the call that it is passed to, so
            // data() is valid just that long.
            const auto turned = [&](const std::vector<float>& v, bool turn) { return turn ? reversed(v) : v; };
            CPolygonPole_Ex pole;
            pole.FormPolygonPoleEx(6, turned(lX, clockwise).data(), turned(lY, clockwise).data(), 0, 0, 1, 0, 0, 4);
            pole.AddHole(4, turned(smallX, holesClockwise).data(), turned(smallY, holesClockwise).data());
            // The flag is negated so that the two holes run opposite ways in every round.
            pole.AddHole(4, turned(largeX, !holesClockwise).data(), turned(largeY, !holesClockwise).data());
            const Scene scene = Drawn(pole);
            EXPECT_EQ(scene.UnpairedEdges(), 0);
            EXPECT_NEAR(scene.Volume(), (64 - 1 - 4) * 3, 1e-3);
        }
    }
    // Without holes, and as a plain prism.
    CPolygonPole prism(6, lX.data(), lY.data(), 2);
    EXPECT_EQ(Drawn(prism).UnpairedEdges(), 0);
    EXPECT_NEAR(Drawn(prism).Volume(), 128, 1e-3);
}

TEST_F(Pole, SwitchesChooseWhatIsDrawn) {
    CPolygonPole cube;
    cube.FormCube(2);
    cube.m_bShowPoints = cube.m_bShowLines = cube.m_bShowRoundBox = cube.m_bBlend = cube.m_bReverse = 1;
    cube.m_bDrawTop = 1;
    cube.SetRoundBoxColor(RGB(1, 2, 3));
    const Scene scene = Drawn(cube);
    EXPECT_EQ(scene.points.size(), 8);
    // Twelve edges of the cube come first, then twelve of its round box, which is why front and
    // back have different colours.
    ASSERT_EQ(scene.lines.size(), 12 + 12);
    EXPECT_EQ(scene.lines.front()[0].colour, RGB(0, 0, 255));
    EXPECT_EQ(scene.lines.back()[0].colour, RGB(1, 2, 3));
    // Four sides of two triangles and a single cap; a closed cube would have twelve.
    ASSERT_EQ(scene.triangles.size(), 8 + 2);
    EXPECT_EQ(scene.triangles.back()[0].colour, RGB(10, 51, 10));
    EXPECT_EQ(scene.triangles.back()[0].alpha, 0.5);

    // The two points are 1 apart, so the solid is 2 by 2 by 1. It stands 200000 from the origin,
    // where a search for the box that started from a smaller fixed bound would go wrong.
    cube.FormCube(2, 2e5f, 0, 0, 2e5f, 0, 1);
    cube.Get_RoundBox();
    EXPECT_THAT(cube.m_vBoxMin, PointNear({199999, -1, 0}));
    EXPECT_THAT(cube.m_vBoxMax, PointNear({200001, 1, 1}));
    // Init has to switch the lines off again, as m_bShowLines was set above.
    cube.Init();
    EXPECT_THAT(Drawn(cube).lines, testing::IsEmpty());
}
