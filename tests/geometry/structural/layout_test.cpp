// The structural library's plane geometry.
#include <corvane/geometry/angles.h>
#include <corvane/geometry/structural/layout.h>
#include <gmock/gmock.h>

#include <cfloat>

using namespace QvJGFunEx;
using Corvane::PiF;

namespace {

using Floats = std::vector<float>;

auto Near(const Floats& expected) {
    return testing::Pointwise(testing::FloatNear(1e-5f), expected);
}

}  // namespace

TEST(Layout, ArcsAndCircles) {
    Floats got(5);
    const auto arc = [&](float x2, float rise) {
        return JH_GetArcPara(-1, 0, x2, 0, rise, got[0], got[1], got[2], got[3], got[4]) ? got : Floats();
    };
    EXPECT_THAT(arc(1, 1), Near({0, 0, 1, PiF, 0}));
    // Half the chord is 4 and the rise 2, so the radius is (16 + 4) / (2 * 2) = 5. A negative rise
    // swaps the ends: the first angle belongs to the right one.
    EXPECT_THAT(arc(7, -2), Near({3, -3, 5, std::atan2(3.0f, 4.0f), std::atan2(3.0f, -4.0f)}));
    // The lambda returns an empty list on failure, but got keeps what the call wrote: no rise
    // means a radius of FLT_MAX.
    EXPECT_TRUE(arc(1, 0).empty() && got[2] == FLT_MAX);
    EXPECT_TRUE(arc(-1, 1).empty() && got[0] == -1);
    EXPECT_EQ(JH_Get3PtCircleParam(Floats{0, 2, 1}.data(), Floats(3).data(), got[0], got[1], got[2]), 0);

    // An arc from 6 to 0.5 runs through 0, so its start may exceed its end.
    EXPECT_TRUE(JH_IsAngleOnArc(0.1f, 6, 0.5f) && !JH_IsAngleOnArc(3, 6, 0.5f));
    // Quadrants count from 0 and angles are first brought into one turn. The floats nearest Pi / 2
    // and Pi lie just above them, hence 1 and 2.
    for (const auto& [angle, quadrant] : {std::pair{-0.1f, 3}, {1.5707964f, 1}, {PiF, 2}, {7, 0}})
        EXPECT_EQ(JH_GetQuadrant(angle), quadrant);
}

TEST(Layout, LinesPlanesAndRectangles) {
    float y = 0;
    // The last argument chooses between the segment, which holds y at its end, and the endless
    // line. A vertical line fails but still gives the middle, 2.
    EXPECT_TRUE(JH_GetLinePointY(0, 0, 2, 4, 5, y, 0) && y == 4);
    EXPECT_TRUE(JH_GetLinePointY(0, 0, 2, 4, 5, y, 1) && y == 10);
    EXPECT_TRUE(!JH_GetLinePointY(1, 0, 1, 4, 5, y, 0) && y == 2);
    for (float x : {-1.0f, 1.0f, 3.0f}) {
        EXPECT_EQ(JH_IsPointOnLine(0, 0, 2, 0, x, 0.005f, 0, 0.01f), x == 1);
        EXPECT_TRUE(JH_IsPointOnLine(0, 0, 2, 0, x, 0, 1, 0.01f) && !JH_IsPointOnLine(0, 0, 2, 0, x, 0.1f, 1, 0.01f));
        // For a point on the line itself the last argument is the answer.
        EXPECT_TRUE(JH_IsLineLeftPt(0, 0, -2, 0, x, 0, 1) && !JH_IsLineLeftPt(0, 0, -2, 0, x, 0, 0));
        EXPECT_TRUE(JH_IsLineLeftPt(0, 0, -2, 0, x, -1, 0));
    }
    // The plane is z = 4 + (x - 1) + 2 * (y - 1), so 4 + 9 + 198 = 211.
    EXPECT_TRUE(JH_Get3PtPlanePtZ(Floats{1, 2, 1}.data(), Floats{1, 1, 2}.data(), Floats{4, 5, 6}.data(), 10, 100, y) &&
                y == 211);

    Floats xs(4), ys(4);
    JH_GetRectPoint(2, 1, 5, 5, xs.data(), ys.data(), 0, PiF / 2);
    EXPECT_THAT(xs, Near({4.5f, 4.5f, 5.5f, 5.5f}));
    EXPECT_THAT(ys, Near({6, 4, 4, 6}));
    float farthest = 0, nearest = 0;
    int farIndex = -1, nearIndex = -1;
    EXPECT_EQ(JH_GetMaxMinDist(5.5f, 3, 4, xs.data(), ys.data(), farthest, nearest, &farIndex, &nearIndex), 1);
    EXPECT_TRUE(farIndex == 0 && nearIndex == 2);
}

TEST(Layout, StraightCornersDoNotSpoilConvexity) {
    // The outline has a point halfway along an edge and repeats its first point at the end;
    // neither makes a turn, so neither may count against it.
    EXPECT_EQ(JH_IsTuPolygon(6, Floats{0, 0, 0, 2, 2, 0}.data(), Floats{0, 1, 2, 2, 0, 0}.data()), 1);
    EXPECT_EQ(JH_IsTuPolygon(4, Floats{0, 2, 0.5f, 0}.data(), Floats{0, 0, 0.5f, 2}.data()), 0);
}
