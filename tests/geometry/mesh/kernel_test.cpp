// The kernel's tolerances and predicates.
#include <corvane/geometry/mesh/kernel.h>
#include <gtest/gtest.h>

#include <cmath>

// Pins the numeric limits of the vertex, vector and 2D edge classes with values just inside and
// just outside them, and fixes what their predicates answer for points and edges that merely
// touch.
TEST(Kernel, ToleranceIsAbsolute) {
    EXPECT_TRUE(CGeoVertex() == CGeoVertex(0.00001, 0, 0));
    EXPECT_TRUE(CGeoVertex() != CGeoVertex(0, 0, 0.0000101));
    // A divisor this close to zero acts as 0.0001, its sign lost: 1 / 0.0001 = 10000.
    EXPECT_TRUE(CGeoVertex(1, 2, 3) / -0.000001 == CGeoVertex(10000, 20000, 30000));
    // The last two points are closer than the tolerance, so they count as one and the three are in
    // line.
    EXPECT_TRUE(CGeoVertex::IsConllinear({1000, 0, 0}, {0, 0, 0}, {0, 0.000005, 0}));

    CGeoVector tiny(0.000009, 0, 0), normal = CGeoVector(2, 0, 0) ^ CGeoVector(0, 3, 4);
    // Shorter than the tolerance, so it must stay as it is instead of being divided by almost
    // nothing.
    tiny.Normalize();
    normal.Normalize();
    EXPECT_EQ(tiny.m_dX, 0.000009);
    EXPECT_TRUE(normal == CGeoVector(0, -0.8, 0.6));
}

TEST(Kernel, CircleThroughThreePoints) {
    double r = 0, x = 0, y = 0;
    EXPECT_EQ(CGeoVertex::Get_3P_Circle(1, 1, 3, 1, 1, 5, r, x, y), 1);
    // Points in line have no circle; the call must leave r, x and y from the one before, which are
    // checked next.
    EXPECT_EQ(CGeoVertex::Get_3P_Circle(0, 0, 1, 1, 2, 2, r, x, y), 0);
    EXPECT_TRUE(CGeoVertex(x, y, r) == CGeoVertex(2, 3, std::sqrt(5)));
    EXPECT_EQ(CGeoVertex::IsPtInCircle(3, 5, x, y, r), 1);
    EXPECT_EQ(CGeoVertex::IsPtInCircle(3, 5.001, x, y, r), 0);

    for (const auto& [py, where] : {std::pair{4.9, 1}, {5, 0}, {5.1, -1}}) {
        EXPECT_EQ(CGeoVertex::IsPtIn3PCircle(3, py, 1, 1, 3, 1, 1, 5), where);
        EXPECT_EQ(CGeoVertex::IsPtIn3PCircle(3, py, 1, 1, 1, 5, 3, 1), where);
    }
    // Without a circle the answer is outside, even for one of the three points.
    EXPECT_EQ(CGeoVertex::IsPtIn3PCircle(1, 1, 0, 0, 1, 1, 2, 2), -1);
}

TEST(Kernel, PointsAgainstAnEdge) {
    const CGeoEdge2D edge({0, 0, 7}, {4, 2, 7});
    const struct {
        CGeoVertex point;
        // Both ends count as on but not as between, and left takes in the whole line through the
        // edge.
        int on, between, left;
    } cases[] = {
        {{0, 0, 0}, 1, 0, 1}, {{2, 1, 0}, 1, 1, 1}, {{2, 1, 7}, 0, 0, 1},
        {{6, 3, 0}, 0, 0, 1}, {{2, 2, 0}, 0, 0, 1}, {{2, 0, 0}, 0, 0, 0},
    };
    for (const auto& [point, on, between, left] : cases) {
        SCOPED_TRACE(testing::Message() << point.m_dX << ", " << point.m_dY);
        EXPECT_EQ(edge.IsVertexOn_InCludeNode(point), on);
        EXPECT_EQ(edge.IsVertexOn_ExCludeNode(point), between);
        EXPECT_EQ(edge.IsOnLeft(point), left);
    }
}

TEST(Kernel, EdgesCrossOrTouch) {
    const CGeoEdge2D edge({0, 0, 0}, {4, 0, 0});
    const struct {
        const char* how;
        CGeoEdge2D other;
        // Crossing needs a point inside both edges; meeting also takes a shared end, a tee or an
        // overlap.
        int crosses, meets;
    } cases[] = {
        {"crossing", {{1, -1, 0}, {2, 1, 0}}, 1, 1}, {"shared end", {{4, 0, 0}, {5, 1, 0}}, 0, 1},
        {"tee", {{2, -1, 0}, {2, 0, 0}}, 0, 1},      {"overlapping", {{-1, 0, 0}, {5, 0, 0}}, 0, 1},
        {"parallel", {{0, 1, 0}, {4, 1, 0}}, 0, 0},  {"past the end", {{5, -1, 0}, {5, 1, 0}}, 0, 0},
    };
    for (const auto& [how, other, crosses, meets] : cases) {
        EXPECT_EQ(edge.IsIntersectProp(other), crosses) << how;
        EXPECT_EQ(edge.IsIntersect(other), meets) << how;
    }
}
