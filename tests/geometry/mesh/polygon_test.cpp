// The polygon's predicates and its two triangulations.
#include <corvane/geometry/mesh/polygon.h>
#include <tests/geometry/mesh/figures.h>

using namespace Corvane::Testing;

namespace {

using Triples = std::vector<std::array<int, 3>>;

// Checks the polygon's predicates and both triangulations against small figures with known answers
// and many random ones. PolygonOf turns a figure into a polygon, a Triangulate call fills
// m_vecTri, and TriplesOf reads that back as corner indices. These index the figure as well as the
// polygon, so EarsCover can pass the original coordinates to Covers.
const Figure BowTie = {{0, 0}, {4, 3}, {4, 0}, {0, 1}};
const Figure DottedRectangle = {{0, 0}, {0, 1}, {0, 2}, {2, 2}, {4, 2}, {4, 1}, {4, 0}, {2, 0}};

CGeoPolygon PolygonOf(const Figure& figure) {
    std::vector<CGeoVertex> corners;
    for (const auto& [x, y] : figure) corners.emplace_back(x, y, 0);
    // The array ends with this function, so the polygon has to hold copies of the corners.
    return {static_cast<int>(corners.size()), corners.data()};
}

Triples TriplesOf(const CGeoPolygon& polygon) {
    Triples triples;
    // Entry k of the three parallel lists makes up triangle k.
    for (size_t k = 0; k < polygon.m_vecTri[0].size(); ++k)
        triples.push_back({polygon.m_vecTri[0][k], polygon.m_vecTri[1][k], polygon.m_vecTri[2][k]});
    return triples;
}

testing::AssertionResult EarsCover(const Figure& figure) {
    CGeoPolygon polygon = PolygonOf(figure);
    if (polygon.Triangulate_CutEar() != 1) return testing::AssertionFailure() << "no triangulation";
    std::vector<Facet> facets;
    for (const auto& [a, b, c] : TriplesOf(polygon)) facets.push_back({figure[a], figure[b], figure[c]});
    return Covers(facets, figure);
}

}  // namespace

TEST(Polygon, OwnsDistinctCornersAndCopiesDeeply) {
    CGeoPolygon polygon = PolygonOf(Square);
    // Within the tolerance of corner 0, so nothing is added and the result is 0.
    EXPECT_EQ(polygon.AddVertex({0.00001, 0, 0}), 0);
    CGeoPolygon copy = polygon;
    // The result is the new number of corners, not the index 4. The corner adds a triangle of area
    // 0.5.
    EXPECT_EQ(polygon.AddVertex({-1, 0.5, 0}), 5);
    EXPECT_EQ(polygon.Area(), 1.5);
    polygon.Clear();
    // The copy keeps its four corners although the original grew and was cleared; reversing turns
    // its area from 1 to -1.
    copy.ReversePolygonDirection();
    EXPECT_EQ(copy.Area(), -1);
}

TEST(Polygon, TypeAndDirectionIgnoreStraightAndOutnumberingCorners) {
    using enum CGeoPolygon::GEOPOLYGONTYPE;
    using enum CGeoPolygon::GEOPOLYGONDIRECTION;
    const struct {
        Figure figure;
        CGeoPolygon::GEOPOLYGONTYPE type;
        // The crossed figure turns as much one way as the other: its cross products 0, -1, 1 and 0
        // sum to 0, so it has no direction.
        CGeoPolygon::GEOPOLYGONDIRECTION direction;
    } cases[] = {
        {Square, GEOPOLY_CONVEX, GEODIR_COUNTERCLOCKWISE},
        {DottedRectangle, GEOPOLY_CONVEX, GEODIR_CLOCKWISE},
        {Reversed(Ell), GEOPOLY_CONCAVE, GEODIR_CLOCKWISE},
        {Star(10, 0.4), GEOPOLY_CONCAVE, GEODIR_COUNTERCLOCKWISE},
        {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, GEOPOLY_CONCAVE, GEODIR_NONE},
        {{}, GEOPOLY_NONE, GEODIR_NONE},
    };
    for (const auto& [figure, type, direction] : cases) {
        EXPECT_EQ(PolygonOf(figure).PolygonType(), type) << figure.size();
        EXPECT_EQ(PolygonOf(figure).PolygonDirection(), direction) << figure.size();
    }
}

TEST(Polygon, CornersDiagonalsAndContainment) {
    const CGeoPolygon ell = PolygonOf(Ell);
    EXPECT_EQ(ell.PolygonVertexType(0), CGeoPolygon::GEOVERTEX_CONVEX);
    EXPECT_EQ(ell.PolygonVertexType(3), CGeoPolygon::GEOVERTEX_CONCAVE);
    EXPECT_EQ(ell.PolygonVertexType(6), CGeoPolygon::GEOVERTEX_NONE);
    EXPECT_EQ(ell.Diagonal(0, 3), 1);
    // This diagonal passes through corner 3 at (1, 1), which rules it out.
    EXPECT_EQ(ell.Diagonal(1, 5), 0);

    const CGeoPolygon diamond = PolygonOf({{1, 0}, {2, 1}, {1, 2}, {0, 1}});
    for (const auto& [x, y] : Figure{{1.5, 1}, {0.5, 0.5}, {1, 2}})
        EXPECT_EQ(diamond.IsPointIn({x, y, 0}), 1) << x << ", " << y;
    // These points are level with corners of the diamond, where a count of crossed sides can
    // easily take a corner twice or not at all.
    for (const auto& [x, y] : Figure{{3, 1}, {3, 2}, {3, 0}, {-1, 1}})
        EXPECT_EQ(diamond.IsPointIn({x, y, 0}), 0) << x << ", " << y;
}

TEST(CutEar, TakesTheFirstEarEachTime) {
    // A triple is previous corner, ear, next corner. Corner 0 of Ell is no ear at first, since (1,
    // 1) lies on the line from corner 5 to corner 1; cutting 1 and then 2 frees it, which gives 5,
    // 0, 3. The clockwise figures come out counterclockwise.
    const std::pair<Figure, Triples> cases[] = {
        {Square, {{3, 0, 1}, {3, 1, 2}}},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 3, 2}, {0, 2, 1}}},
        {{{0, 0}, {1, 1}, {2, 2}}, {{2, 0, 1}}},
        {{{0, 0}, {0, 1}, {1, 0}}, {{0, 2, 1}}},
        {Ell, {{0, 1, 2}, {0, 2, 3}, {5, 0, 3}, {5, 3, 4}}},
    };
    for (const auto& [figure, triples] : cases) {
        CGeoPolygon polygon = PolygonOf(figure);
        EXPECT_EQ(polygon.Triangulate_CutEar(), 1);
        EXPECT_EQ(TriplesOf(polygon), triples);
    }
}

TEST(CutEar, CoversSimplePolygons) {
    // The arc is centred on (1, 1) and bulges towards corner 0, so its inner points are reflex and
    // cannot be ears at first.
    Figure fillet = {{0, 0}};
    for (int step = 0; step <= 8; ++step)
        fillet.push_back({1 - std::sin(Corvane::HalfPi * step / 8), 1 - std::cos(Corvane::HalfPi * step / 8)});
    EXPECT_TRUE(EarsCover(fillet));
    EXPECT_TRUE(EarsCover(DottedRectangle));
    EXPECT_TRUE(EarsCover(Scaled(Star(500, 0.5), 100)));
    EXPECT_TRUE(EarsCover({{0, 0}, {2, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}));
    for (const Figure& figure : RandomFigures(3000)) ASSERT_TRUE(EarsCover(figure));
}

TEST(CutEar, FailsRatherThanLeaveAGap) {
    // The shrunken Ell has sides of at least 0.001 but an area of just 3e-6.
    for (const Figure& figure :
         {BowTie, Scaled(Ell, 0.001), Figure{{0, 0}, {1, 0}}, Figure{{0, 0}, {1, 0}, {NAN, 1}}}) {
        CGeoPolygon polygon = PolygonOf(figure);
        EXPECT_EQ(polygon.Triangulate_CutEar(), 0);
        EXPECT_EQ(TriplesOf(polygon), Triples());
    }
}

TEST(Delauney, KeepsItsTrianglesAndTheirOrderAtAnyScale) {
    // Square and the hexagon have their corners on one circle, so several triangulations are
    // equally good; the lists fix one, and scaling must not change it.
    const std::pair<Figure, Triples> cases[] = {
        {{{0, 0}, {1, 0}, {0, 1}}, {{1, 0, 2}}},
        {{{0, 0}, {10, 0}, {5, 0.5}}, {{1, 0, 2}}},
        {Square, {{1, 0, 3}, {2, 1, 3}}},
        {Star(6, 1), {{1, 0, 5}, {2, 1, 5}, {3, 2, 5}, {4, 3, 5}}},
        {Ell, {{1, 0, 3}, {2, 1, 3}, {3, 0, 5}, {4, 3, 5}}},
    };
    for (const auto& [figure, triples] : cases) {
        for (double scale : {0.02, 1.0, 1e5}) {
            CGeoPolygon polygon = PolygonOf(Scaled(figure, scale));
            EXPECT_EQ(polygon.Triangulate_Delauney(), 1);
            EXPECT_EQ(TriplesOf(polygon), triples) << scale;
        }
    }
}

TEST(Delauney, NoCornerLiesInATrianglesCircle) {
    for (const Figure& figure : RandomFigures(100)) {
        CGeoPolygon polygon = PolygonOf(figure);
        ASSERT_EQ(polygon.Triangulate_Delauney(), 1);
        const auto& at = polygon.m_vecVertex;
        for (const auto& [a, b, c] : TriplesOf(polygon)) {
            // The centroid lies inside its triangle's circle, so the next two checks fail if a
            // predicate rejects everything.
            const CGeoVertex centroid = (*at[a] + *at[b] + *at[c]) / 3;
            EXPECT_TRUE(polygon.IsInCircle(centroid, *at[a], *at[b], *at[c]));
            EXPECT_TRUE(polygon.IsInCircle_New(centroid, *at[a], *at[b], *at[c]));
            for (int i = 0; i < std::ssize(at); ++i)
                EXPECT_TRUE(i == a || i == b || i == c || !polygon.IsInCircle(*at[i], *at[a], *at[b], *at[c]));
        }
    }
}
