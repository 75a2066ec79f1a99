// Points, vectors and rectangles.
#include <corvane/geometry/shapes/shapes.h>
#include <tests/support/geometry_matchers.h>

using namespace Corvane;

namespace {

TEST(Point, NearPointsAreBothEqualAndUnequal) {
    const CFPoint point(1, 2, 3), close(1.0005f, 2, 3);
    // The allowed gap lies between 0.0005 and 0.002, and != does not negate ==, so a point 0.0005
    // away passes both.
    EXPECT_TRUE(point == close);
    EXPECT_TRUE(point != close);
    EXPECT_FALSE(point == CFPoint(1, 2, 3.002f));
    // The comparison is strict, so at tolerance 0 a point is not similar even to itself.
    EXPECT_FALSE(point.Similar(point, 0));
    // Corners may come in either order and the bounds count as inside: x 1 lies in 5..0, y 2 and z
    // 3 on the edges.
    EXPECT_TRUE(point.Contain({5, 2, 0}, {0, 9, 3}));
    EXPECT_FALSE(point.Contain({0, 0}, {9, 9}));
}

TEST(Point, TurnsInThePlaneWhateverItsHeight) {
    EXPECT_THAT(CFPoint(2, 1, 5).Rotate({1, 1}, HalfPi), PointNear({1, 2, 5}));
    EXPECT_THAT(CFPoint(0, 2, 5).Mirror({1, 1}, {2, 2}), PointNear({2, 0, 5}));
    EXPECT_THAT(CFPoint(2, 3, 4).Stretch({1, 1, 1}, -1), PointNear({0, -1, -2}));
    // Dividing by a zero coordinate gives 0, as 4 / 0 does here, not infinity.
    EXPECT_THAT(CFPoint(6, 4, 9) / CFPoint(2, 0, 3), PointNear({3, 0, 3}));
    EXPECT_EQ(CFPoint(1, 1, 1).Distance({3, 4, 7}), 7);
}

TEST(Vector3, ProductsAndNormalising) {
    EXPECT_THAT(CVector3(1, 2, 3) ^ CVector3(4, 5, 6), PointNear({-3, 6, -3}));
    EXPECT_EQ(CVector3(1, 1, 1).Dist({3, 4, 7}), 7);
    CVector3 ordinary(3, 0, 4), tiny(5e-6f, 0, 0);
    ordinary.Normalize();
    tiny.Normalize();
    EXPECT_THAT(ordinary, PointNear({0.6f, 0, 0.8f}));
    EXPECT_EQ(tiny.x, 5e-6f);
}

TEST(Rect, Combinations) {
    const CFRect square(2, 2, 0, 0);
    // The default rectangle is not skipped: it counts as the point at the origin and pulls the
    // union out from 1..2 to 0..2.
    EXPECT_THAT(CFRect(1, 1, 2, 2) | CFRect(), RectNear(square));
    EXPECT_THAT(square & CFRect(1, 1, 3, 3), RectNear({1, 1, 2, 2}));
    EXPECT_THAT(square & CFRect(2, 0, 3, 2), RectNear({2, 0, 2, 2}));
    EXPECT_THAT(square & CFRect(3, 0, 4, 2), RectNear({}));
    EXPECT_TRUE(CFRect(0, 1, 3, 2).IntersectWith({1, 0, 2, 3}));
    EXPECT_TRUE(square.Contains(square));
    EXPECT_FALSE(square.Contains({1, 1, 2, 3}));
    EXPECT_TRUE(square.FpInFRect(2.05f, 1, 0.1f));
    EXPECT_TRUE(CFRect(0, 0, 5, 0.0005f).IsFRectEmpty(0.001f));
    EXPECT_FALSE(CFRect(0, 0, 5, 0.0005f).IsFRectNull(0.001f));
}

TEST(Rect, Changes) {
    // OffSet grows the box on both sides, unlike -= below, which moves it.
    EXPECT_THAT(CFRect(0, 0, 4, 4).OffSet({1, 2}), RectNear({-1, -2, 5, 6}));
    EXPECT_THAT(CFRect(0, 0, 4, 4) -= CFPoint(1, 2), RectNear({-1, -2, 3, 2}));
    EXPECT_THAT(CFRect(0, 0, 2, 1).Rotate({}, HalfPiF), RectNear({-1, 0, 0, 2}));
    // Fractions are cut towards zero, so -1.7 becomes -1, and 1e20 is held at INT_MAX.
    const CRect cut = CFRect(-1.7f, 0.2f, 3.9f, 1e20f);
    EXPECT_TRUE(cut == CRect(-1, 0, 3, INT_MAX));
}

TEST(Rect, BoxOfAWideElement) {
    // The last number of an arc is a signed sweep, not an end angle. Radius -3 starts on the
    // opposite side, at (-3, 0), and width 2 takes the box out to 4. A sweep of -7 passes a full
    // turn, so the whole ring counts: 1 - 3 to 1 + 3.
    const struct {
        CFShape shape;
        CFRect box;
    } cases[] = {
        {CFShape(CFPoint(0, 0), CFPoint(10, 0)), {0, -1, 10, 1}},
        {CFShape({}, 1, 0, HalfPiF), {0, 0, 2, 2}},
        {CFShape({}, 1, HalfPiF, -HalfPiF), {0, 0, 2, 2}},
        {CFShape({}, -3, 0, PiF), {-4, -4, 4, 0}},
        {CFShape({1, 1}, 2, 1, -7), {-2, -2, 4, 4}},
        {CFShape(3, 4), {3, 4, 3, 4}},
    };
    for (const auto& [shape, box] : cases) EXPECT_THAT(CFRect(2, shape), RectNear(box));
}

}  // namespace
