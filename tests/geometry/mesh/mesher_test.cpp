// The mesher: exact covers, refinement, and failures that say so.
#include <corvane/geometry/mesh/mesher.h>
#include <tests/geometry/mesh/figures.h>

#include <random>

using namespace Corvane::Testing;

namespace {

// Feeds figures to the mesher and checks the triangles it gives back. MesherOf loads a figure with
// as many constraints as Sides asks for, FacetsOf reads the result, and MeshCovers runs Generate
// between the two and hands the outcome to Covers. Two tests call the stages themselves, Prepare
// first and Form_Delaunay_P last. ScannedTriangles is a slow second implementation whose numbering
// the mesher has to match.
enum class Sides { None, Boundary, BoundaryAndEdges };

CGeoCDT MesherOf(const Figure& figure, Sides sides) {
    CGeoCDT mesher;
    for (const auto& [x, y] : figure) {
        const long index = mesher.Add_Vertex(x, y);
        if (sides != Sides::None) mesher.Input_Boundary(1, &index);
        // Apart from the last, an edge names a corner that is only added on the next pass; the
        // last one wraps round to corner 0.
        if (sides == Sides::BoundaryAndEdges) mesher.Add_Edge(index, (index + 1) % figure.size());
    }
    return mesher;
}

std::vector<Facet> FacetsOf(const CGeoCDT& mesher) {
    std::vector<Facet> facets(mesher.NumOfTriangels());
    for (long i = 0; auto& [a, b, c] : facets) mesher.Get_Triangles_Vertex(i++, a.x, a.y, b.x, b.y, c.x, c.y);
    return facets;
}

testing::AssertionResult MeshCovers(const Figure& figure, Sides sides) {
    CGeoCDT mesher = MesherOf(figure, sides);
    if (mesher.Generate() != 1) return testing::AssertionFailure() << "no mesh of " << figure.size() << " corners";
    return Covers(FacetsOf(mesher), figure);
}

// Exact comparison works because the corners asked for, such as 4 or 0.5, are exact in binary.
bool HasCorner(const CGeoCDT& mesher, double x, double y) {
    for (const Facet& facet : FacetsOf(mesher))
        for (const Spot& corner : facet)
            if (corner.x == x && corner.y == y) return true;
    return false;
}

// Insertion by a scan of all triangles, newest first, into a large clockwise one.
std::vector<CGeoCDT::sTri> ScannedTriangles(Figure points) {
    const int count = points.size();
    // The three helper corners take the indices from count on, so the real points keep theirs.
    points.insert(points.end(), {{-2e5, -1e5}, {0, 2e5}, {2e5, -1e5}});
    std::vector<CGeoCDT::sTri> triangles = {{count, count + 1, count + 2}};
    for (int p = 0; p < count; ++p) {
        std::vector<std::pair<int, int>> rim;
        // Going down, an erased triangle does not shift those still to be visited.
        for (int t = triangles.size(); t-- > 0;) {
            const auto [a, b, c] = triangles[t];
            // A point exactly on the circle gives 0 and removes the triangle too, as the fourth
            // corner of a square does.
            if (CGeoVertex::IsPtIn3PCircle(points[p].x, points[p].y, points[a].x, points[a].y, points[b].x, points[b].y,
                                           points[c].x, points[c].y) < 0)
                continue;
            // A side shared by two erased triangles is met once in each direction and cancels out.
            // What stays in rim is the outline of the hole, in an order that decides the numbers
            // of the new triangles.
            for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}})
                if (std::erase(rim, std::pair{to, from}) == 0) rim.emplace_back(from, to);
            triangles.erase(triangles.begin() + t);
        }
        for (const auto& [from, to] : rim) triangles.push_back({from, to, p});
    }
    std::erase_if(triangles, [&](const auto& corners) { return std::ranges::max(corners) >= count; });
    return triangles;
}

}  // namespace

TEST(Mesher, NumbersItsTrianglesAsAPlainScanDoes) {
    std::mt19937 random(7);
    // The square comes first and encloses the random points, which lie between -45 and 45.
    Figure points = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    while (points.size() < 300) points.push_back({random() % 90000 / 1e3 - 45, random() % 90000 / 1e3 - 45});
    CGeoCDT mesher = MesherOf(points, Sides::None);
    ASSERT_TRUE(mesher.Prepare() && mesher.Form_Delaunay_P());

    const std::vector<Facet> facets = FacetsOf(mesher);
    const auto expected = ScannedTriangles(points);
    ASSERT_EQ(facets.size(), expected.size());
    for (size_t t = 0; t < facets.size(); ++t)
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(facets[t][k].x == points[expected[t][k]].x && facets[t][k].y == points[expected[t][k]].y) << t;
}

TEST(Mesher, CoversRandomPolygons) {
    int index = 0;
    for (const Figure& figure : RandomFigures(600)) {
        EXPECT_TRUE(MeshCovers(figure, Sides::Boundary)) << index;
        EXPECT_TRUE(MeshCovers(figure, Sides::BoundaryAndEdges)) << index;
        ++index;
    }
}

TEST(Mesher, CoversFlatSmallRoundAndRemoteFigures) {
    const Figure figures[] = {
        {{0, 0}, {10, 0}, {5, 1}},
        Scaled(Ell, 0.02),
        Scaled(Star(200, 1), 10),
        Scaled(Star(60, 0.2), 10),
        {{0, 0}, {5, 0}, {10, 0}, {10, 4}, {0, 4}, {0, 0}},
        {{5e5, 4e6}, {5e5 + 30, 4e6 + 1}, {5e5 + 12, 4e6 + 3}, {5e5 + 29, 4e6 + 9}, {5e5 - 2, 4e6 + 7}},
    };
    for (const Figure& figure : figures)
        for (Sides sides : {Sides::Boundary, Sides::BoundaryAndEdges})
            EXPECT_TRUE(MeshCovers(figure, sides)) << figure.size();
}

TEST(Mesher, RefinesOnlySlenderTriangles) {
    for (const auto& [figure, count] : {std::pair{Star(3, 1), 1}, {Square, 2}}) {
        CGeoCDT mesher = MesherOf(figure, Sides::None);
        EXPECT_EQ(mesher.Generate(), 1);
        EXPECT_EQ(mesher.NumOfTriangels(), count);
    }
    // Halving the long sides gives (5, 0) and (5, 1), and halving a diagonal gives (5, 0.5).
    CGeoCDT strip = MesherOf({{0, 0}, {10, 0}, {10, 1}, {0, 1}}, Sides::Boundary);
    // The second run shows that Generate can be repeated on the same mesher.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(strip.Generate(), 1);
        EXPECT_TRUE(HasCorner(strip, 5, 0) && HasCorner(strip, 5, 0.5) && HasCorner(strip, 5, 1));
    }
}

TEST(Mesher, HalvesACrowdedEdgeOnce) {
    // (2, 1) lies in the circle on the long side, 2.24 from its centre (4, 0) with radius 4. It
    // also lies in the circle on the half from (0, 0) to (4, 0), yet that half must stay whole.
    CGeoCDT mesher = MesherOf({{0, 0}, {8, 0}, {2, 1}}, Sides::BoundaryAndEdges);
    ASSERT_TRUE(mesher.Prepare() && mesher.Split_Edge() && mesher.Form_Delaunay_P());
    EXPECT_EQ(mesher.NumOfTriangels(), 2);
    EXPECT_TRUE(HasCorner(mesher, 4, 0));
}

TEST(Mesher, FailsWithoutTrianglesOnWhatItCannotMesh) {
    CGeoCDT badIndex = MesherOf(Square, Sides::Boundary);
    badIndex.Add_Edge(0, 4);
    // In turn: an edge to a corner that does not exist, too few points, a NaN, sides that cross,
    // and coordinates up to 1e308 whose products overflow.
    CGeoCDT meshers[] = {
        badIndex,
        MesherOf({{0, 0}, {1, 0}}, Sides::None),
        MesherOf({{0, 0}, {1, 0}, {NAN, 1}}, Sides::None),
        MesherOf({{0, 0}, {4, 3}, {4, 0}, {0, 1}}, Sides::Boundary),
        MesherOf(Scaled(Ell, 5e307), Sides::BoundaryAndEdges),
    };
    for (CGeoCDT& mesher : meshers) {
        EXPECT_EQ(mesher.Generate(), 0) << &mesher - meshers;
        EXPECT_EQ(mesher.NumOfTriangels(), 0);
    }
}
