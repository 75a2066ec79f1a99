// Contour lines, and the mesh as a drawing.
#include <corvane/drawing/document/builder/builder.h>
#include <gmock/gmock.h>
#include <tests/support/entities.h>
#include <tests/support/files.h>
#include <tests/view3d/field/grid_field.h>

#include <fstream>
#include <ranges>
#include <tuple>
#include <utility>

using namespace Corvane;
using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

float Cone(float x, float y) {
    return std::hypot(x, y);
}

float Slope(float x, float) {
    return x;
}

// Adds up the distances between neighbouring points; a line of one point or none has length 0.
double Length(const CArray<CDengGaoDian>& line) {
    double length = 0;
    for (int i = 1; i < line.GetSize(); ++i) length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return length;
}

TEST(Contours, AConeHasOneClosedLineAtEachLevel) {
    CChang field;
    AddGrid(field, -10, 10, Cone);
    // Level 5 passes exactly through nodes such as (3, 4), while 5.5 mostly cuts edges. The
    // lengths fall just short of the circles' 2 * pi * r, 34.558 and 31.416, because the contour
    // is made of chords.
    for (const auto& [level, length] : {std::pair(5.5f, 34.5037), std::pair(5.0f, 31.3566)}) {
        field.TraceOne(level);
        ASSERT_EQ(field.m_arrayDGX.GetSize(), 1) << level;
        const CArray<CDengGaoDian>& line = *field.m_arrayDGX[0];
        EXPECT_NEAR(Length(line), length, 1e-3);
        // A closed line repeats its first point at the end.
        EXPECT_NEAR(line[0].x, line[line.GetUpperBound()].x, 1e-5);
        EXPECT_NEAR(line[0].y, line[line.GetUpperBound()].y, 1e-5);
    }
}

TEST(Contours, ALevelThroughNodesIsOneLineWhateverItsSign) {
    CChang field;
    AddGrid(field, -3, 3, Slope);
    // Each level runs along a column of nodes, and so along edges that two triangles share except
    // at -3 and 3. It must still come out once, with the full height of 6. The count also shows
    // that TraceOne replaces the lines of the level before.
    for (int level = -3; level <= 3; ++level) {
        field.TraceOne(level);
        ASSERT_EQ(field.m_arrayDGX.GetSize(), 1) << level;
        EXPECT_NEAR(Length(*field.m_arrayDGX[0]), 6, 1e-5) << level;
    }
}

TEST(Contours, ThePublicStepsWalkAsTraceOneDoes) {
    CChang field;
    AddGrid(field, -4, 4, Cone);
    field.TraceOne(2.5f);
    // Prepares the points for stepping by hand, while the line from TraceOne stays in m_arrayDGX
    // for comparison.
    field.FormDengGaoDian(2.5f);
    CDengGaoDian point, next;
    ASSERT_EQ(field.FindFirstDengGaoDian(&point), 1);
    for (const CDengGaoDian& traced : *field.m_arrayDGX[0]) {
        EXPECT_EQ(std::pair(point.m_nIndex, point.m_nEdge), std::pair(traced.m_nIndex, traced.m_nEdge));
        // The flag marks the point as used. Without it the search for the next point could turn
        // back, and FindFirstDengGaoDian would not run out at the end.
        field.SetDengGaoDianFlag(&point, 1);
        if (field.FindNextDengGaoDian(&point, &next)) point = next;
    }
    EXPECT_EQ(field.FindFirstDengGaoDian(&point), 0);
    EXPECT_EQ(field.FindNextDengGaoDian(nullptr, &next), 0);
    EXPECT_EQ(field.SetDengGaoDianXY(nullptr, 2.5f), 0);
}

// Triangles that overlap, in both turning orders, so that several share each directed edge: the walk has to go on in
// the first of them, as the plain search for a neighbour finds it.
TEST(Contours, ThePublicStepsTraceEveryLineAsTraceOneDoesWhereTrianglesOverlap) {
    CChang field;
    unsigned seed = 1;
    // Takes three bits of a repeatable pseudo-random sequence, giving whole coordinates from 0 to
    // 7. With 900 corners on 64 places, many triangles overlap or share edges.
    const auto coordinate = [&] { return static_cast<float>((seed = seed * 1103515245 + 12345) >> 16 & 7); };
    for (int k = 0; k < 300; ++k) {
        CFPoint corners[3];
        for (CFPoint& corner : corners) {
            corner.x = coordinate();
            corner.y = coordinate();
            // The value depends on the place alone, so triangles that meet at a corner agree on
            // its value.
            corner.z = std::sin(1.3f * corner.x + 0.7f * corner.y);
        }
        field.AddTri(corners);
    }
    // Coordinates are compared exactly, without a tolerance, since both ways have to compute the
    // same floats.
    const auto key = [](const CDengGaoDian& point) {
        return std::tuple(point.m_bOnNode, point.m_nIndex, point.m_nEdge, point.x, point.y);
    };
    for (const float level : {-0.5f, 0.0f, 0.3f}) {
        field.TraceOne(level);
        std::vector<std::vector<std::tuple<int, int, int, float, float>>> traced, stepped;
        for (const CArray<CDengGaoDian>* line : std::as_const(field.m_arrayDGX))
            for (auto& points = traced.emplace_back(); const CDengGaoDian& point : *line) points.push_back(key(point));

        field.FormDengGaoDian(level);
        // Ends once no unflagged point can start a line, so the flags set in the body are what
        // makes this loop finish.
        for (CDengGaoDian start; field.FindFirstDengGaoDian(&start);) {
            field.SetDengGaoDianXY(&start, level);
            field.SetDengGaoDianFlag(&start, 1);
            std::vector<CDengGaoDian> walks[2];
            // Both walks set out from the same start. The first flags what it passes, so the
            // second can only take what is left on the other side.
            for (std::vector<CDengGaoDian>& walk : walks)
                for (CDengGaoDian point = start, next; field.FindNextDengGaoDian(&point, &next); point = next) {
                    field.SetDengGaoDianXY(&next, level);
                    field.SetDengGaoDianFlag(&next, 1);
                    walk.push_back(next);
                }
            auto& line = stepped.emplace_back();
            // The second walk leads away from the start, so it is reversed and put in front:
            // walks[1] backwards, the start, then walks[0] gives one line from end to end.
            for (const CDengGaoDian& point : std::views::reverse(walks[1])) line.push_back(key(point));
            line.push_back(key(start));
            for (const CDengGaoDian& point : walks[0]) line.push_back(key(point));
        }
        // Guards against a level with hardly any lines, where the comparison would prove little.
        EXPECT_GT(traced.size(), 1u) << level;
        EXPECT_EQ(traced, stepped) << level;
    }
}

/// A field of 18 by 18 nodes jittered off a grid of 10 units, each cell cut along a random diagonal, with smooth values
/// and some noise from -5 to 5 times `scale`.
void AddGeneratedField(CChang& field, float scale) {
    unsigned seed = 7;
    // Gives 0 to 1 inclusive from 16 bits of the sequence. The fixed seed makes each call produce
    // the same mesh, whatever the scale.
    const auto random = [&] { return static_cast<float>((seed = seed * 1103515245 + 12345) >> 8 & 0xFFFF) / 0xFFFF; };
    constexpr int Cells = 17;
    constexpr float Cell = 10.0f / Cells;
    CFPoint nodes[Cells + 1][Cells + 1];
    for (int i = 0; i <= Cells; ++i)
        for (int j = 0; j <= Cells; ++j) {
            // The jitter is at most 0.4 * 0.5 = 0.2 of a cell each way. That keeps each cell
            // convex, so either diagonal splits it into two proper triangles.
            const float x = (i + 0.4f * (random() - 0.5f)) * Cell, y = (j + 0.4f * (random() - 0.5f)) * Cell;
            const float value = 4.5f * std::sin(0.7f * x + 0.3f) * std::cos(0.45f * y) + random() - 0.5f;
            nodes[i][j] = CFPoint(x, y, value * scale);
        }
    for (int i = 0; i < Cells; ++i)
        for (int j = 0; j < Cells; ++j) {
            const CFPoint &a = nodes[i][j], &b = nodes[i + 1][j], &c = nodes[i + 1][j + 1], &d = nodes[i][j + 1];
            const bool alongAC = random() < 0.5f;
            // Cut along a-c, the cell gives a, b, c and a, c, d; cut along b-d, it gives a, b, d
            // and b, c, d. All of them turn the same way.
            const CFPoint first[] = {a, b, alongAC ? c : d}, second[] = {alongAC ? a : b, c, d};
            field.AddTri(first);
            field.AddTri(second);
        }
}

// Strains, or settlements in metres, are fields of small values; their contours must not depend on the units.
TEST(Contours, HaveTheShapeThatMatplotlibGivesInAnyUnits) {
    const WorkFolder folder;
    for (const float scale : {1e-9f, 1e-6f, 1.0f, 1e6f}) {
        CChang field;
        AddGeneratedField(field, scale);
        const std::wstring path = folder.Path(L"contours.txt");
        std::ofstream out(UnixPath(path).c_str());
        // Nine significant digits are enough to bring a float back unchanged from its decimal
        // form.
        out.precision(9);
        out << "nodes " << field.m_arrayNode.GetSize() << '\n';
        for (const CChangNode& node : field.m_arrayNode)
            out << node.x << ' ' << node.y << ' ' << node.m_fValue[0] << '\n';
        out << "triangles " << field.m_arrayTri.GetSize() << '\n';
        for (const CChangTri& triangle : field.m_arrayTri)
            out << triangle.m_nNode[0] - 1 << ' ' << triangle.m_nNode[1] - 1 << ' ' << triangle.m_nNode[2] - 1 << '\n';
        for (int k = -4; k <= 4; ++k) {
            const float level = k * scale;
            field.TraceOne(level);
            out << "level " << level << ' ' << field.m_arrayDGX.GetSize() << '\n';
            for (const CArray<CDengGaoDian>* line : std::as_const(field.m_arrayDGX)) {
                out << line->GetSize();
                for (const CDengGaoDian& point : *line) out << ' ' << point.x << ' ' << point.y;
                out << '\n';
            }
        }
        // Closing flushes the stream, so the script finds the whole file when it starts.
        out.close();
        EXPECT_TRUE(Succeeded(RunPython(L"tests/view3d/field/tricontour_peer.py", {UnixPath(path)}))) << scale;
    }
}

TEST(Contours, AreDrawnWithLabelsAlongThem) {
    CChang field;
    AddGrid(field, -3, 3, [](float x, float y) { return (x + y / 10) / 2; });
    const std::unique_ptr<CBase_SGT> drawing(NewMemDxf(nullptr));
    EXPECT_EQ(field.Trace(0, drawing.get(), 100), 0);
    // The values span about 3.3, so a step of 1e-30 would mean some 3e30 levels. It must be
    // refused, as a step of 0 is.
    EXPECT_EQ(field.Trace(1e-30f, drawing.get(), 100), 0);
    ASSERT_EQ(field.Trace(1, drawing.get(), 100), 1);
    std::vector<std::wstring> labels;
    for (const ACAD_TEXT* label : EntitiesOf<ACAD_TEXT>(*drawing)) {
        labels.push_back(label->m_szText);
        // On a contour x + y / 10 is constant, so y changes by -10 for each unit of x. The tangent
        // accepts a label turned by 180 degrees as well.
        EXPECT_NEAR(std::tan(label->m_dRotation * M_PI / 180), -10, 0.01);
        EXPECT_EQ(label->m_bDrawLast, 1);
    }
    EXPECT_THAT(labels, ElementsAre(L"-1.0", L"0.0", L"1.0"));
}

TEST(Contours, OfASurfaceLieAtItsHeight) {
    CChang field;
    AddGrid(field, 0, 2, [](float, float y) { return 5 + y; });
    // In surface mode the second value is contoured and the first remains the height. The level
    // 0.5 is thus the line x = 0.5, at height 5 + y; times 10 it runs from (5, 0, 50) to (5, 20,
    // 70).
    for (CChangNode& node : field.m_arrayNode) node.m_fValue[1] = node.x;
    field.m_bSurfaceMode = 1;
    // Labels would be entities of their own and could widen the extents checked below.
    field.m_bLabel = 0;
    field.AddDengGaoZhi(0.5f, 0, 1, 3);
    const std::unique_ptr<CDXF_3D> drawing(NewMem3DDxf());
    field.Trace3D(drawing.get(), 10);
    EXPECT_EQ(drawing->Get_Min_Point(), CFPoint(5, 0, 50));
    EXPECT_EQ(drawing->Get_Max_Point(), CFPoint(5, 20, 70));
}

TEST(Mesh, IsDrawnWithoutItsBrokenTriangles) {
    CChang field;
    AddGrid(field, 0, 1, Slope);
    // The grid has four nodes, so 99 names none, and neither drawing may include this triangle.
    field.m_arrayTri.Add({.m_nNode = {1, 2, 99}});
    const std::unique_ptr<CBase_SGT> flat(NewMemDxf(nullptr));
    field.DrawNet(flat.get(), 0, 0, 10, 1);
    // Two triangles with three sides each: the shared diagonal is drawn twice.
    EXPECT_EQ(EntitiesOf<ACAD_LINE>(*flat).size(), 6u);
    EXPECT_EQ(std::wstring(EntitiesOf<ACAD_TEXT>(*flat).at(1)->m_szText), L"(2)1.000");

    const std::unique_ptr<CDXF_3D> lifted(NewMem3DDxf());
    field.DrawNet3D(lifted.get(), 0, 0, 1, 10, 0);
    EXPECT_EQ(EntitiesOf<ACAD_3DFACE>(*lifted).size(), 2u);
    EXPECT_EQ(lifted->Get_Max_Point(), CFPoint(10, 10, 11));
}

}  // namespace
