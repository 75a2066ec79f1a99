// How meshing, ear cutting and filing in the quadtree grow with ten times the input.
#include <bench/support/report.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/mesh/mesh.h>

#include <cmath>
#include <random>
#include <vector>

using Corvane::Bench::Report;

namespace {

// Compares the time for an input with that for one ten times smaller in three tasks: meshing a
// closed boundary, cutting a star into triangles and filing boxes in a quadtree. AroundTheOrigin
// makes the outlines for the first two, with a radius function that decides the shape. The input
// is prepared outside the timed part, and each task checks its result, so that a failed run can't
// count as a fast one.
constexpr double Radius = 1000;

// The corners are evenly spaced and start at angle zero. The first isn't repeated at the end, so
// closing the outline is left to the caller.
template <class RadiusOf>
std::vector<CGeoVertex> AroundTheOrigin(int count, RadiusOf radiusOf) {
    std::vector<CGeoVertex> corners;
    for (int i = 0; i < count; ++i) {
        const double angle = Corvane::TwoPi * i / count;
        corners.push_back(CGeoVertex(std::cos(angle), std::sin(angle), 0) * radiusOf(i, angle));
    }
    return corners;
}

// Without lobes the boundary is a circle, the worst case: each new point displaces every triangle.
double TimeMeshing(Report& report, int count, double lobeDepth) {
    CGeoCDT mesher;
    // A depth of 0.3 makes five lobes with radii between 700 and 1300.
    const auto radius = [&](int, double angle) { return Radius * (1 + lobeDepth * std::sin(5 * angle)); };
    for (const CGeoVertex& corner : AroundTheOrigin(count, radius)) {
        const long index = mesher.Add_Vertex(corner.m_dX, corner.m_dY);
        mesher.Input_Boundary(1, &index);
        // The remainder closes the outline: of 20 corners, number 19 is joined to 0. This relies
        // on indices that count up from zero, and the edge may name a vertex that is added only in
        // the next pass.
        mesher.Add_Edge(index, (index + 1) % count);
    }
    return report.Time([&] { report.Require(mesher.Generate() == 1, "the boundary is meshed"); });
}

double TimeEarCutting(Report& report, int count) {
    const auto corners = AroundTheOrigin(count, [](int i, double) { return i % 2 ? Radius / 2 : Radius; });
    CGeoPolygon star(count, corners.data());
    const double seconds = report.Time([&] { star.Triangulate_CutEar(); });
    // A simple polygon of n corners always gives n - 2 triangles, so 20 corners give 18.
    report.Require(std::ssize(star.m_vecTri[0]) == count - 2, "the star is cut up");
    return seconds;
}

double TimeFiling(Report& report, int count) {
    struct Box {
        float x, y, size;
    };
    std::mt19937 random(1);
    // A box starts at 995 at most and is at most 5 wide, so it stays inside the tree's square of
    // 1000.
    std::uniform_real_distribution<float> position(0, 995), size(0, 5);
    std::vector<Box> boxes(count);
    for (Box& box : boxes) box = {position(random), position(random), size(random)};

    CQvQuadTree tree;
    int filed = 0;
    const auto start = [&] {
        // Made anew before each run. Otherwise later runs would file into a full tree, and `filed`
        // would pass `count`.
        tree.Create(0, 0, 1000, 1000, 10, 0.2f);
        filed = 0;
    };
    const auto file = [&] {
        // The tree is given the address of each box, so the vector mustn't grow from here on.
        for (Box& box : boxes) filed += tree.Insert(&box, box.x, box.y, box.x + box.size, box.y + box.size) != nullptr;
    };
    const double seconds = report.Time(file, start);
    report.Require(filed == count, "every box is filed");
    return seconds;
}

}  // namespace

int main(int count, char** arguments) {
    Report report(count, arguments);
    const int corners = report.Size(500, 20);
    const int boxes = report.Size(100'000, 100);
    report.Row("meshing a lobed boundary, 10 times the vertices", TimeMeshing(report, 10 * corners, 0.3),
               TimeMeshing(report, corners, 0.3), 120);
    report.Row("meshing a circle, 10 times the vertices", TimeMeshing(report, 10 * corners, 0),
               TimeMeshing(report, corners, 0), 120);
    report.Row("cutting a star's ears, 10 times the corners", TimeEarCutting(report, 10 * corners),
               TimeEarCutting(report, corners), 120);
    report.Row("filing in the quadtree, 10 times the boxes", TimeFiling(report, 10 * boxes), TimeFiling(report, boxes),
               15);
    return report.Status();
}
