// Regions and their parallels.
#include <corvane/framework/core/archive.h>
#include <corvane/geometry/shapes/shapes.h>
#include <tests/support/geometry_matchers.h>

#include <functional>

using namespace Corvane;
using testing::ElementsAre;

namespace {

// Checks regions, closed outlines in which each vertex also carries the bulge of the side that
// leaves it, and the two functions that move outlines and segments sideways. The helpers build a
// region from vertices or a rectangle and reduce it to its extent or corners for the matchers.
// Covered are point containment, transformations, intersection, drag selection, storage and the
// answers for empty regions and null buffers.
CFRegion RegionOf(std::initializer_list<CFShoot> vertices) {
    CFRegion region;
    for (const CFShoot& vertex : vertices) region.Add(vertex);
    return region;
}

CFRegion Box(float x1, float y1, float x2, float y2) {
    return CFRegion(CFRect(x1, y1, x2, y2));
}

CFRect Extent(const CFRegion& region) {
    CFPoint low, high;
    region.GetRect(low, high);
    return {low, high};
}

std::vector<CFPoint> Corners(const CFRegion& region) {
    return {region.begin(), region.end()};
}

TEST(Region, TwoHalfCirclesHoldTheUnitDisc) {
    // The grid runs along every chord and through every vertex.
    for (const CFPoint end : {CFPoint(1, 0), CFPoint(0, 1), CFPoint(0.6f, 0.8f)}) {
        for (const float bulge : {HalfPiF, -HalfPiF}) {
            const CFRegion disc = RegionOf({{end, bulge}, {CFPoint() - end, bulge}});
            for (int i = -40; i <= 40; ++i) {
                for (int j = -30; j <= 30; ++j) {
                    // Points exactly on the circle are left out, such as i = 12, j = 16, where 144
                    // + 256 = 400. The check concerns the inside and outside, not the edge.
                    if (i * i + j * j == 400) continue;
                    ASSERT_EQ(disc.InRegion(CFPoint(i / 20.0f, j / 20.0f)), i * i + j * j < 400) << i << ' ' << j;
                }
            }
        }
    }
}

TEST(Region, ARectangleConvertsToItsOutline) {
    // The corners are given in reverse, yet the outline must still run counter-clockwise.
    const CFRegion outline = CFRect(2, 1, 0, 0);
    ASSERT_EQ(outline.GetSize(), 4);
    EXPECT_TRUE(outline.IsOrder());
    EXPECT_THAT(Extent(outline), RectNear({0, 0, 2, 1}));
}

// Each point on a side shared by two neighbouring squares thus belongs to just one of them: (2, 1)
// is in this square and not in the one to its right.
TEST(Region, OwnsItsRightAndUpperSides) {
    const CFRegion square = Box(0, 0, 2, 2);
    EXPECT_TRUE(square.InRegion(CFPoint(2, 1)) && square.InRegion(CFPoint(1, 2)));
    EXPECT_FALSE(square.InRegion(CFPoint(0, 1)) || square.InRegion(CFPoint(1, 0)));
}

TEST(Region, ArcsFollowTheTransformations) {
    CFRegion region = Box(0, 0, 2, 2);
    // A bulge of half pi makes a half circle, and a negative one lies to the right of the
    // direction of travel. The right side, 2 long and running upwards, so reaches x = 2 + 1 = 3.
    region[1].C = -HalfPiF;
    EXPECT_THAT(Extent(region), RectNear({0, 0, 3, 2}));
    EXPECT_TRUE(region.IsOrder());
    // The transformations change the region itself, so each check starts from the previous result.
    // This mirror also reverses the direction of travel, which makes IsOrder false.
    EXPECT_THAT(Extent(region.Mirror(region[0], region[1])), RectNear({0, -2, 3, 0}));
    EXPECT_FALSE(region.IsOrder());
    EXPECT_THAT(Extent(region.Rotate({}, HalfPi)), RectNear({0, 0, 2, 3}));
    // Scaling by -2 turns the extent 0..2 by 0..3 into -4..0 by -6..0, and the offset then adds 1
    // to each coordinate.
    EXPECT_THAT(Extent(region.Stretch({}, -2).Offset({1, 1})), RectNear({-3, -5, 1, 1}));
}

TEST(Region, BoundaryPointsComeClosingSideFirst) {
    const CFRegion square = Box(0, 0, 2, 2);
    CFPoint points[32];
    // The segment runs from right to left, but the points follow the region's sides, beginning
    // with the one from the last vertex to the first, here x = 0.
    ASSERT_EQ(square.Intersect(CFShape(CFPoint(3, 1), CFPoint(-1, 1)), points), 2);
    EXPECT_THAT(std::span(points, 2), ElementsAre(PointNear({0, 1}), PointNear({2, 1})));
    // The segment lies along part of the lower side, and an overlap is reported as -1 instead of a
    // count.
    EXPECT_EQ(square.Intersect(CFShape(CFPoint(1, 0), CFPoint(3, 0)), points), -1);
    EXPECT_EQ(square.Intersect(Box(-1, 0.5f, 3, 1), points, 0), 4);
    EXPECT_EQ(square.Intersect(Box(-1, 0.5f, 3, 1), points, 1), 2);
}

TEST(Region, NullPointsGiveNoIntersections) {
    const CFRegion square = Box(0, 0, 2, 2);
    const CFShape across(CFPoint(3, 1), CFPoint(-1, 1));
    const std::function<int()> calls[] = {
        [&] { return across.Intersect(CFShape(CFPoint(1, -1), CFPoint(1, 3)), nullptr, 0, 0); },
        [&] { return square.Intersect(across, nullptr); },
        [&] { return square.Intersect(Box(-1, 0.5f, 3, 1), nullptr, 0); },
        [&] { return square.Intersect(CFShape(CFPoint(1, 0), CFPoint(3, 0)), nullptr); },
    };
    for (int index = 0; const auto& call : calls) EXPECT_EQ(call(), 0) << index++;
}

TEST(Region, OverlapHasNoLimitOnSides) {
    CFRegion comb;
    for (int i = 0; i < 400; ++i) comb.Add({static_cast<float>(i), i % 2 ? 10.0f : 0.0f, 0});
    // Closes the zigzag from below, so that the way back to (0, 0) stays clear of the teeth.
    comb.Add({399, -1, 0});
    EXPECT_TRUE(comb.Intersect(Box(-5, 4, 500, 5), 0));
    // With 1 the question is whether the first region contains the second. The comb does not hold
    // the box, but the large box below holds the whole comb.
    EXPECT_FALSE(comb.Intersect(Box(-5, 4, 500, 5), 1));
    EXPECT_TRUE(Box(-5, -5, 500, 50).Intersect(comb, 1));
}

TEST(Region, SelectionByDragging) {
    const CFRegion square = Box(0, 0, 2, 2);
    EXPECT_TRUE(square.Contain({-1, -1}, {3, 3}));
    EXPECT_FALSE(square.Contain({1, 1}, {3, 3}));
    // A drag to the left also selects what it only touches, while a drag to the right needs the
    // whole region inside.
    EXPECT_TRUE(square.Contain({3, 3}, {1, 1}));
    EXPECT_FALSE(square.Contain({1.5f, -9}, {0.5f, -9}));
}

TEST(Region, QueriesOfAnEmptyRegionThrow) {
    const CFRegion empty, square = Box(0, 0, 2, 2);
    CFPoint points[8];
    EXPECT_THROW(empty.InRegion(CFPoint()), CInvalidArgException);
    EXPECT_THROW(empty.Contain({}, {1, 1}), CInvalidArgException);
    EXPECT_THROW(square.Intersect(empty, points, 0), CInvalidArgException);
    EXPECT_THROW(square.Intersect(empty, 0), CInvalidArgException);
    // Nothing of an empty region lies outside the square, so it counts as contained, whereas the
    // overlap query throws.
    EXPECT_TRUE(square.Intersect(empty, 1));
}

TEST(Region, LoadsWhatItStoredAndRefusesACutRecord) {
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    RegionOf({{1, 2, 0}, {3, 4, 0.5f}, {5, 0, 0}}).Serialize(storing);
    ASSERT_EQ(file.GetLength(), 52u);

    CFRegion region = Box(0, 0, 2, 2);
    const auto load = [&](UINT bytes) {
        CMemFile part(file.GetBytes().data(), bytes);
        CArchive loading(&part, CArchive::load);
        region.Serialize(loading);
    };
    // One byte short of the full record. The load must fail without replacing the four vertices
    // the region already has.
    EXPECT_THROW(load(51), CArchiveException);
    EXPECT_EQ(region.GetSize(), 4);
    load(52);
    EXPECT_THAT(Corners(region), ElementsAre(PointNear({1, 2}), PointNear({3, 4}), PointNear({5, 0})));
    EXPECT_EQ(region[1].C, 0.5f);
}

TEST(Offset, PolygonMovesToTheLeftOfItsSides) {
    float xs[] = {0, 4, 0, 0}, ys[] = {0, 0, 3, 0};
    // Input and output are the same arrays, and the first point is repeated to close the triangle.
    // It runs counter-clockwise, so left is inwards: all sides move in by 0.5 and (4, 0) goes to
    // (2.5, 0.5).
    offset(4, xs, ys, xs, ys, 0.5f);
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatNear(1e-5f), {0.5f, 2.5f, 0.5f, 0.5f}));
    EXPECT_THAT(ys, testing::Pointwise(testing::FloatNear(1e-5f), {0.5f, 0.5f, 2.0f, 0.5f}));

    // Clockwise, so left is outwards. The vertex (1, 0) lies on a straight side and moves straight
    // down, and the bulge of the first vertex is dropped.
    CFRegion clockwise = RegionOf({{0, 2, 1}, {2, 2, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}});
    offset(clockwise, clockwise, 1);
    EXPECT_THAT(Corners(clockwise), ElementsAre(PointNear({-1, 3}), PointNear({3, 3}), PointNear({3, -1}),
                                                PointNear({1, -1}), PointNear({-1, -1})));
    EXPECT_EQ(clockwise[0].C, 0);

    CFRegion dot;
    // Two equal points give no direction to move in, so they stay where they are.
    offset(RegionOf({{1, 2, 0}, {1, 2, 0}}), dot, 1);
    EXPECT_THAT(Corners(dot), ElementsAre(PointNear({1, 2}), PointNear({1, 2})));
}

TEST(Offset, SegmentMovesToTheOtherSide) {
    CFPoint from(0, 0, 7), to;
    // Along +x the segment moves to y = -1, its right, opposite to offset. The height already in
    // from is kept.
    leftline({0, 0}, {10, 0}, 1, from, to);
    EXPECT_THAT(from, PointNear({0, -1, 7}));
    EXPECT_THAT(to, PointNear({10, -1}));
    leftline({3, 4}, {3, 4}, 1, from, to);
    EXPECT_THAT(to, PointNear({3, 4}));
}

}  // namespace
