// Boundary elements.
#include <corvane/framework/core/archive.h>
#include <corvane/geometry/shapes/shapes.h>
#include <tests/support/geometry_matchers.h>

using namespace Corvane;

namespace {

// Checks CFShape, the boundary element that can be a point, segment, line, arc or circle. Three
// helpers build elements from end points, from end points with a bulge, or from three points, and
// ExpectPath compares start, middle and end. The tests go from construction and transformations to
// queries against points, half-lines, drag boxes and other elements, and end with storage.
CFShape Segment(CFPoint from, CFPoint to) {
    return {from, to};
}

CFShape Bulged(CFPoint from, CFPoint to, float bulge) {
    return {from, to, bulge};
}

CFShape Through(CFPoint p1, CFPoint p2, CFPoint p3) {
    return {p1, p2, p3};
}

// The middle point is what tells an arc from its chord or from an arc bulging the other way, since
// all of them share both ends.
void ExpectPath(const CFShape& shape, CFPoint start, CFPoint middle, CFPoint end) {
    EXPECT_THAT(shape.GetStartPoint(), PointNear(start));
    EXPECT_THAT(shape.GetMiddlePoint(), PointNear(middle));
    EXPECT_THAT(shape.GetEndPoint(), PointNear(end));
}

TEST(Shape, RunsBetweenItsPointsWhateverTheirHeights) {
    ExpectPath(Segment({0, 0, 1}, {2, 4, 9}), {0, 0}, {1, 2}, {2, 4});
    // The bulge is half the angle the arc sweeps, so half pi gives a half circle, to the left of
    // the direction of travel when positive. The heights 1 and 9 are dropped.
    ExpectPath(Bulged({0, 0, 1}, {2, 0, 9}, HalfPiF), {0, 0}, {1, 1}, {2, 0});
    ExpectPath(Bulged({0, 0}, {2, 0}, -HalfPiF), {0, 0}, {1, -1}, {2, 0});
    EXPECT_NEAR(Bulged({0, 0}, {2, 0}, -HalfPiF).GetLength(), Pi, 1e-6);
    EXPECT_TRUE(Bulged({1, 1}, {1, 1}, 1).IsPoint());
}

TEST(Shape, ThreePointArcRunsFromTheSecondPointToTheFirst) {
    for (const float y : {0.0f, 1e-15f}) {
        const CFShape arc = Through({0, 0}, {10, y}, {5, 2});
        // With half a chord of 5 and a rise of 2, the radius is (25 + 4) / 4 = 7.25 and the centre
        // lies at 2 - 7.25 = -5.25. A chord tilted by 1e-15 must give the same arc.
        EXPECT_THAT(arc, PointNear({5, -5.25f}));
        EXPECT_FLOAT_EQ(arc.GetR(), 7.25f);
        ExpectPath(arc, {10, 0}, {5, 2}, {0, 0});
    }
    ExpectPath(Through({0, 0}, {10, 0}, {5, -20}), {10, 0}, {5, -20}, {0, 0});
}

// Covers a third point between the ends, on the first point, and so little off the line that an
// arc through it would have a huge radius.
TEST(Shape, CollinearPointsGiveTheSegment) {
    for (const CFPoint third : {CFPoint(-1, 0), CFPoint(0, 0), CFPoint(-1, 1e-19f)})
        ExpectPath(Through({0, 0}, {-2, 0, 3}, third), {0, 0}, {-1, 0}, {-2, 0});
}

TEST(Shape, APointConvertsToAPointElementInThePlane) {
    const CFShape element = CFPoint(1, 2, 3);
    EXPECT_TRUE(element.IsPoint());
    EXPECT_THAT(element, PointNear({1, 2, 0}));
}

TEST(Shape, KindsAndTheNegativeRadius) {
    // Just short of a full turn is still an arc; a full turn in either direction is a circle.
    EXPECT_TRUE(CFShape({}, 1, 0, 6.28318f).IsArc());
    EXPECT_TRUE(CFShape({}, 1, 0, -TwoPiF).IsCircle());
    EXPECT_THAT(CFShape({}, -2, 1, 7).GetMiddlePoint(), PointNear({0, 2}));
    CFShape shape({}, -2, 0.5f, 0);
    // A negative radius points the other way, so the angle reads half a turn further. SetR keeps
    // that sign, and SetA takes the angle as GetA reports it.
    EXPECT_FLOAT_EQ(shape.GetA(), 0.5f + PiF);
    shape.SetR(3);
    shape.SetA(HalfPiF);
    EXPECT_EQ(shape.R, -3);
    EXPECT_THAT(shape.GetEndPoint(), PointNear({0, 3}));
}

TEST(Shape, TransformsLikeItsPoints) {
    const auto arc = [] { return Bulged({0, 0}, {2, 0}, HalfPiF); };
    ExpectPath(arc().Offset({1, 2}), {1, 2}, {2, 3}, {3, 2});
    ExpectPath(arc().Rotate({2, 0}, HalfPi), {2, -2}, {1, -1}, {2, 0});
    ExpectPath(arc().Mirror({0, 0}, {1, 1}), {0, 0}, {1, 1}, {0, 2});
    ExpectPath(arc().Stretch({}, -2), {0, 0}, {-2, -2}, {-4, 0});
    // A positive distance enlarges the arc's radius, here from 1 to 2 around (1, 0), but moves a
    // segment to its right.
    ExpectPath(arc().VertMove(1), {-1, 0}, {1, 2}, {3, 0});
    ExpectPath(Segment({0, 0}, {2, 0}).VertMove(1), {0, -1}, {1, -1}, {2, -1});
    ExpectPath(Segment({0, 0}, {2, 0}).VertMove(-1), {0, 1}, {1, 1}, {2, 1});
}

TEST(Shape, AgainstAPoint) {
    const CFShape segment = Segment({0, 0}, {4, 0}), arc = Bulged({0, 0}, {2, 0}, -HalfPiF);
    EXPECT_TRUE(segment.AtLeft({9, 1}));
    EXPECT_FALSE(segment.AtLeft({2, 0}));
    // Measured to the endless line: the nearest end is about 5.8 away, but the answer is 3. The
    // arc is likewise measured as a whole circle, 4 - 1 = 3, although only its lower half exists.
    EXPECT_NEAR(segment.Distance({9, -3}), 3, 1e-6);
    EXPECT_NEAR(arc.Distance({1, 4}), 3, 1e-6);
    EXPECT_TRUE(segment.HitTest({4.05f, 0.05f}, 0.1f));
    EXPECT_FALSE(segment.HitTest({-0.2f, 0}, 0.1f));
    EXPECT_TRUE(CFShape({}, -4, 0, 0).HitTest({-3, 0}, 0.1f));
    EXPECT_TRUE(arc.OnShape({1, -1.05f}, 0.1f));
    EXPECT_FALSE(arc.OnShape({1, 1}, 0.1f));
}

TEST(Shape, AgainstAHalfLine) {
    EXPECT_TRUE(CFShape({0, 0.5f}, 1, 0, TwoPiF).OverLine({}, 0, 0));
    EXPECT_FALSE(Segment({1, -1}, {1, 1}).OverLine({}, 0, -2));
    // A negative reach runs backwards, from x = 2 to 0, and so crosses x = 1. From the origin it
    // covers 0 to -2 and misses. A reach of 0 has no end.
    EXPECT_TRUE(Segment({1, -1}, {1, 1}).OverLine({2, 0}, 0, -2));
    EXPECT_FALSE(Segment({3, 0}, {1, 0}).OverLine({}, 0, 0));
}

TEST(Shape, OnlyADragToTheLeftSelectsWhatItCrosses) {
    const CFShape crossing = Segment({5, -5}, {5, 5});
    EXPECT_TRUE(Segment({1, 1}, {5, 5}).Contain({0, 0}, {10, 10}));
    EXPECT_FALSE(crossing.Contain({0, 0}, {10, 10}));
    EXPECT_TRUE(crossing.Contain({10, 10}, {0, 0}));
    // This drag to the left is a flat box at y = 0. The segment spans its x range but lies 50
    // above it.
    EXPECT_FALSE(Segment({-5, 50}, {20, 50}).Contain({10, 0}, {0, 0}));
}

TEST(Shape, OverlapsAndWholeLines) {
    CFPoint points[2] = {{0, 0, 7}};
    const CFShape segment = Segment({0, 0}, {2, 0}), arc({1, 1}, 3, 1, 2);
    EXPECT_EQ(segment.Intersect(Segment({1, 0}, {5, 0}), points, 0, 0), -1);
    EXPECT_EQ(arc.Intersect(arc, points, 0, 0), -1);
    EXPECT_EQ(segment.Intersect(CFShape(1, 0), points, 0, 0), 0);
    // The two ones prolong both segments to whole lines, which meet at (5, 0), outside either.
    // Only x and y are written, so the height 7 stays.
    EXPECT_EQ(segment.Intersect(Segment({5, 1}, {5, 2}), points, 1, 1), 1);
    EXPECT_THAT(points[0], PointNear({5, 0, 7}));
}

TEST(Shape, SimilarComparesAnglesAsLengths) {
    const CFShape arc({}, 10, 0, 1);
    // Angle differences are multiplied by the radius: 0.005 * 10 = 0.05 is within 0.1, while 0.02
    // * 10 = 0.2 is not. The start angle is compared across the full turn.
    EXPECT_TRUE(arc.Similar({{}, 10, TwoPiF - 0.005f, 1.005f}, 0.1f));
    EXPECT_FALSE(arc.Similar({{}, 10, 0, 1.02f}, 0.1f));
    EXPECT_FALSE(arc.Similar({{}, -10, PiF, 1}, 0.1f));
}

TEST(Shape, IsStoredAsSixFloats) {
    // The order is x, y, height, radius, angle and bulge, compared byte for byte because stored
    // files depend on it.
    const float fields[] = {1, 2, 0, 3, 4, 5};
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    CFShape({1, 2}, 3, 4, 5).Serialize(storing);
    EXPECT_THAT(file.GetBytes(), testing::ElementsAreArray(reinterpret_cast<const BYTE*>(fields), sizeof fields));

    // Storing left the position at the end of the data, so it must go back before loading.
    file.Seek(0, CFile::begin);
    CArchive loading(&file, CArchive::load);
    CFShape loaded;
    loaded.Serialize(loading);
    EXPECT_TRUE(loaded.Similar({{1, 2}, 3, 4, 5}, 0));
}

}  // namespace
