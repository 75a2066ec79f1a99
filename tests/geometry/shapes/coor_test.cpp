// The mapping between world and device.
#include <corvane/geometry/shapes/coor.h>
#include <tests/support/geometry_matchers.h>

using namespace Corvane;
using testing::Pair;

namespace {

// Checks how CFCoor maps between world and device: rounding and limits, origin and scale, the
// direction of y, projection by two angles with its inverse, and viewport coordinates. Mapped
// returns the device point as a pair so that one matcher can judge both coordinates.
std::pair<int, int> Mapped(const CFCoor& coor, CFPoint point) {
    const CPoint device = coor.FPtoDP(point);
    return {device.x, device.y};
}

TEST(Coor, RoundsTowardsZeroAndSaturates) {
    constexpr int limit = (1 << 30) - 1;
    // The results are those of adding 0.5 and cutting towards zero: -20 becomes -19.5 and then
    // -19, while -0.7 becomes -0.2 and then 0.
    const std::pair<float, int> cases[] = {{1.5f, 2},  {1.49f, 1},    {-0.7f, 0},       {-1.6f, -1},
                                           {-20, -19}, {3e9f, limit}, {-3e38f, -limit}, {NAN, 0}};
    for (const auto& [world, device] : cases) EXPECT_EQ(G_ConCoor.FP2toDP({world, 0}).x, device) << world;
}

TEST(Coor, MapsBothWays) {
    CFCoor coor;
    coor.Init({1, 1}, 2, 1);
    coor.m_ptOrigin.z = 9;
    // Relative to the origin, (3, 0) is (2, -1); doubled and with y reversed it gives (4, 2). The
    // way back takes its height from the origin, hence the 9.
    EXPECT_THAT(Mapped(coor, {3, 0}), Pair(4, 2));
    EXPECT_THAT(coor.DPtoFP(CPoint(4, 2)), PointNear({3, 0, 9}));
    EXPECT_EQ(coor.FPtoDP(2.5), 5);
    EXPECT_EQ(coor.DPtoFP(5), 2.5);
    EXPECT_TRUE(coor.FPtoDP(CFRect(1, -4, 11, 0)) == CRect(0, 2, 20, 10));
    EXPECT_THAT(coor.DPtoFP(CRect(0, 2, 20, 10)), RectNear({1, -4, 11, 0}));
    EXPECT_THAT(coor.DPtoFP(RECT{0, 2, 20, 10}), RectNear({}));
    coor.SetReverse(0);
    EXPECT_THAT(Mapped(coor, {3, 6}), Pair(4, 10));
    EXPECT_THAT(coor.DPtoFP(CPoint(4, 10)), PointNear({3, 6, 9}));
}

TEST(Coor, FollowsAnglesThatAreSetDirectly) {
    CFCoor coor({}, 1, 0);
    EXPECT_THAT(Mapped(coor, {7, 3, 2}), Pair(7, 2));
    // No setter is called, so the mapping has to use the angle as it now stands.
    coor.m_fAngle1 = HalfPiF;
    EXPECT_THAT(Mapped(coor, {7, 3, 2}), Pair(3, 2));
    coor.m_fAngle2 = PiF / 6;
    // With a quarter turn, y becomes the horizontal coordinate, and x = 8 drops by 8 * sin(30°) =
    // 4.
    EXPECT_THAT(coor.PointTouYing({8, 3, 0}), PointNear({3, -4}));
    EXPECT_THAT(coor.DPtoFP3({3, -4}), PointNear({8, 3}));
}

TEST(Coor, UnprojectionUndoesProjection) {
    const CFCoor coor;
    const auto thereAndBack = [&](CFPoint point, float turn, float tilt) {
        float x = 0, y = 0;
        TouYing3Dto2D(point.x, point.y, point.z, turn, tilt, x, y);
        coor.FanTouYing2Dto3D(x, y, turn, tilt, point.x, point.y, point.z);
        return point;
    };
    for (int eighth = -8; eighth <= 8; ++eighth)
        for (const float tilt : {0.3f, HalfPiF, 2.5f, -1.0f})
            EXPECT_THAT(thereAndBack({12, 37}, eighth * PiF / 4, tilt), PointNear({12, 37})) << eighth << ' ' << tilt;
    // At these tilts the sine is 0 and the screen shows no depth. After a quarter turn depth is x,
    // which is 0 here and so can be recovered.
    for (const float tilt : {0.0f, PiF}) EXPECT_THAT(thereAndBack({0, 4, 5}, HalfPiF, tilt), PointNear({0, 4, 5}));
}

TEST(Coor, NormalisesToTheViewport) {
    CFCoor coor;
    coor.m_rcViewport = CRect(0, 0, 200, 100);
    // Across a width of 200, 50 maps to 2 * 50 / 200 - 1 = -0.5. The vertical one runs the other
    // way: 1 - 2 * 25 / 100 = 0.5.
    EXPECT_EQ(coor.getXnormalized(50), -0.5);
    EXPECT_EQ(coor.getYnormalized(25), 0.5);
}

}  // namespace
