// The free functions of plane geometry.
#include <corvane/geometry/angles.h>
#include <corvane/geometry/plane/plane.h>
#include <tests/support/geometry_matchers.h>

#include <functional>

using namespace Corvane;
using testing::ElementsAre;

namespace {

// Pins return codes, signs, argument order and rounding of the plane functions by small cases that
// can be worked out by hand. Many of these functions report through output arguments, so some
// tests preset those or reuse earlier values to show whether a failed call wrote to them.
auto NumbersNear(const std::vector<float>& expected, float tolerance = 1e-4f) {
    return testing::Pointwise(testing::FloatNear(tolerance), expected);
}

TEST(Primitives, DirectionsAndDistances) {
    EXPECT_EQ(polar(3.0f, 4.0f, 1), 5);
    // So small a negative y counts as 0; otherwise the angle would be just short of a full turn.
    EXPECT_EQ(polar(0.0, -1e-11, 2), 0);
    EXPECT_FLOAT_EQ(polar(0.2f, 1000.0f, 2), HalfPi - 0.0002);
    // 2 pi rounded to float is slightly larger than TwoPi, so the result has to be held below it.
    EXPECT_LT(polar(1.0f, -1e-9f, 2), TwoPi);
    EXPECT_DOUBLE_EQ(get_line_angle(1, 1, 1, -4), 3 * HalfPi);
    EXPECT_EQ(get_dist(1, 1, 1, 3, 4, 7), 7);
    EXPECT_EQ(get_distsquare(1, 1, 1, 3, 4, 7), 49);
    EXPECT_EQ(get_distsquare(0, 0, 0, 65536, 1, 0), 1);
    // Products of such coordinates are near 2.5e9, where floats are 256 apart, so 0.5 cannot come
    // from multiplying them as floats.
    EXPECT_EQ(area_tri(50000.f, 50000.f, 50001.f, 50000.f, 50000.f, 50001.f), 0.5f);
}

TEST(Primitives, ParallelOrUndefinedLinesWriteNothing) {
    float at[] = {7, 7};
    EXPECT_EQ(line_point_inter(0, 0, 1, 1, 0, 1, 1, 2, at, at + 1), 0);
    EXPECT_EQ(line_point_inter(1, 1, 1, 1, 0, 1, 1, 2, at, at + 1), 0);
    EXPECT_THAT(at, ElementsAre(7, 7));
    EXPECT_EQ(line_point_inter(3, 0, 3, 1, 0, 2, 1, 2, at, at + 1), 1);
    EXPECT_THAT(at, ElementsAre(3, 2));
}

TEST(Transforms, Senses) {
    float xs[] = {5, 2}, ys[] = {5, 3};
    // Moving the origin to (2, 3) makes (5, 5) into (3, 2), and turning the axes by 90 degrees
    // makes that (2, -3). Only the first element of each array changes.
    shift_coordinate(2, 3, xs, ys);
    rotate_coordinate(HalfPiF, xs, ys);
    EXPECT_THAT(CFPoint(xs[0], ys[0]), PointNear({2, -3}));
    // A negative angle turns points counterclockwise, so (2, -3) goes back to (3, 2) and the
    // untouched (2, 3) goes to (-3, 2).
    rotate_points(2, xs, ys, -HalfPiF);
    shift_points(2, xs, ys, 2, 3);
    EXPECT_THAT(xs, NumbersNear({5, -1}));
    EXPECT_THAT(ys, NumbersNear({5, 5}));
}

TEST(Polygons, MeasuresFarFromTheOrigin) {
    const float xs[] = {50000, 50000, 50001, 50001}, ys[] = {50000, 50001, 50001, 50000};
    float centre[2];
    EXPECT_EQ(area_poli(4, xs, ys), -1);
    EXPECT_EQ(zhouchang_poli(4, xs, ys), 4);
    centroid_poli(4, xs, ys, centre, centre + 1);
    EXPECT_THAT(centre, ElementsAre(50000.5f, 50000.5f));
    // Two points have no area to weigh by; the result is the first point, not the middle.
    centroid_poli(2, xs, ys, centre, centre + 1);
    EXPECT_THAT(centre, ElementsAre(50000, 50000));
}

TEST(Polygons, PositionCodes) {
    // A square with three vertices in a row on its lower side.
    const float xs[] = {0, 4, 10, 10, 0}, ys[] = {0, 0, 0, 10, 10};
    const CFPoint corners[] = {{0, 0}, {4, 0}, {10, 0}, {10, 10}, {0, 10}};
    const POINT_2D records[] = {{0, 0}, {4, 0}, {10, 0}, {10, 10}, {0, 10}};
    const struct {
        CFPoint point;
        // 1 inside, 0 outside, -5 on a side; at a true corner its index plus 2, so 6 for the last.
        // (4, 0) is in line with its neighbours and counts as part of the side.
        int arrayCode;
        // 0 inside, 1 on the outline, corners included, 2 outside.
        int pointCode;
    } cases[] = {{{5, 5}, 1, 0},   {{15, 5}, 0, 2}, {{-5, 0}, 0, 2}, {{-5, 10}, 0, 2}, {{5, 0}, -5, 1},
                 {{10, 5}, -5, 1}, {{4, 0}, -5, 1}, {{0, 0}, 2, 1},  {{0, 10}, 6, 1}};
    for (const auto& [point, arrayCode, pointCode] : cases) {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_EQ(in_domain(5, xs, ys, point.x, point.y), arrayCode);
        EXPECT_EQ(in_domain(5, corners, point, 0), pointCode);
        EXPECT_EQ(point_in_area(5, records, point.x, point.y), arrayCode != 0);
    }
}

TEST(Polygons, ShortEdgesHoldTheirInside) {
    std::vector<float> xs, ys;
    std::vector<CFPoint> corners;
    for (int degrees = 0; degrees < 360; ++degrees) {
        xs.push_back(std::cos(Radians(degrees)));
        ys.push_back(std::sin(Radians(degrees)));
        corners.push_back({xs.back(), ys.back()});
    }
    // Each sample is level with a corner, where counting crossed sides is hardest.
    for (const float y : ys) {
        for (const float x : {-1.2f, -0.7f, 0.0f, 0.33f, 0.9f}) {
            const float radius = std::hypot(x, y);
            // The sides lie up to 0.00004 inside the circle, so close to it the radius cannot tell
            // the right answer.
            if (std::abs(radius - 1) < 0.001f) continue;
            ASSERT_EQ(in_domain(360, xs.data(), ys.data(), x, y), radius < 1) << x << ' ' << y;
            ASSERT_EQ(in_domain(360, corners.data(), {x, y}, 0), radius < 1 ? 0 : 2) << x << ' ' << y;
        }
    }
}

TEST(Triangles, InteriorAngles) {
    const auto angles = [](float x3, float y3) {
        std::vector<float> found(3);
        get_triangle_inter_angle(0, 0, 4, 0, x3, y3, found[0], found[1], found[2]);
        return found;
    };
    EXPECT_THAT(angles(0, 3), NumbersNear({90, 36.87f, 53.13f}, 0.05f));
    // Slightly obtuse at the origin: atan(0.021 / 3) adds 0.401 degrees to the right angle.
    EXPECT_THAT(angles(-0.021f, 3), NumbersNear({90.401f, 36.726f, 52.873f}, 0.01f));
    EXPECT_THAT(angles(1.1f, 0), NumbersNear({0, 0, 180}, 0.1f));

    // The right angle is at b. The order of arguments matters: with a and c exchanged,
    // min_angle_of_tri gives 270 degrees instead of 45.
    const POINT_2D a{1, 0}, b{0, 0}, c{0, -1};
    EXPECT_FLOAT_EQ(max_angle_of_tri(&a, &b, &c), HalfPi);
    EXPECT_NEAR(max_angle_of_tri_2(&a, &b, &c), Pi / 4, 1e-6);
    EXPECT_NEAR(min_angle_of_tri(&a, &b, &c), Pi / 4, 1e-6);
    EXPECT_NEAR(min_angle_of_tri(&c, &b, &a), 3 * HalfPi, 1e-6);
}

TEST(Triangles, SegmentDistancesAndCrossings) {
    // Beyond an end the distance is to that end: 3 along and 4 across give 5.
    EXPECT_EQ(get_dist_point_segment(0, 0, 10, 0, -3, 4), 5);
    EXPECT_EQ(get_dist_point_segment(0, 0, 10, 0, 13, 4), 5);
    EXPECT_NEAR(get_dist_point_segment(0, 0, 0.2f, 1000, 0.1f, 500), 0, 1e-4);

    const POINT_2D start{0, 0}, touching{1, 1}, tooShort{0.5f, 0.5f}, c{0, 2}, d{3, -1};
    POINT_2D crossing;
    // The segment stops short, so the result is 0, yet the point where the lines meet, (1, 1), is
    // written. Just reaching it, as touching does, counts as crossing.
    EXPECT_EQ(segment_cross_point(&start, &tooShort, &c, &d, &crossing), 0);
    EXPECT_EQ(get_dist_point_2d(&crossing, &touching), 0);
    EXPECT_EQ(segment_cross_point(&start, &touching, &c, &d, &crossing), 1);
}

TEST(Arcs, CentreFromTheRise) {
    CFPoint centre;
    // Half the chord is 1, so the radius is (1 + 0.25) / (2 * 0.5) = 1.25 and the centre lies 0.75
    // left of the chord, at x = 0.25. The failing calls after it must not change that.
    EXPECT_EQ(Get_YuanXin_From_ShiGao(1, 1, 1, 3, 0.5f, centre.x, centre.y), 1);
    EXPECT_EQ(Get_YuanXin_From_ShiGao(0, 0, 2, 0, 0, centre.x, centre.y), 0);
    EXPECT_EQ(Get_YuanXin_From_YangJiao(0, 0, 2, 0, 1, centre.x, centre.y), 0);
    EXPECT_THAT(centre, PointNear({0.25f, 2}));
}

TEST(Arcs, FilletKeepsEachTangentPointOnItsLeg) {
    const struct {
        CFPoint leg1, leg2;
        int result;
        // Centre, then the tangent point on each leg in the order given. For the legs to (9, 2)
        // and (9, 8) half the angle has sine 3/5 and tangent 3/4, so the centre is 5/3 from the
        // corner and the tangent points 4/3. Legs in one line have no fillet and give zeros.
        std::vector<float> points;
    } cases[] = {
        {{6, 5}, {5, 6}, 0, {6, 6, 6, 5, 5, 6}},
        {{5, 6}, {6, 5}, 0, {6, 6, 5, 6, 6, 5}},
        {{9, 2}, {9, 8}, 0, {5 + 5 / 3.0f, 5, 5 + 16 / 15.0f, 4.2f, 5 + 16 / 15.0f, 5.8f}},
        {{6, 6}, {2, 2}, -1, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [leg1, leg2, result, points] : cases) {
        float p[6];
        EXPECT_EQ(Fillet(5, 5, leg1.x, leg1.y, leg2.x, leg2.y, 1, p[0], p[1], p[2], p[3], p[4], p[5]), result);
        EXPECT_THAT(p, NumbersNear(points));
    }
}

TEST(Arcs, PointsOnAnArc) {
    double x = 0, y = 0;
    // The middle of the arc: with -1 it runs clockwise from 0 to pi, so through (1, 1 - 2).
    JH_GetXYOnArc(2, 0, Pi, 1, 1, -1, &x, &y, 1e-6);
    EXPECT_THAT(CFPoint(x, y), PointNear({1, -1}));
    // The end point gives just a direction, so 0.1 and 50 name the same arc as 5, which runs
    // counterclockwise from the start.
    for (const double endY : {5.0, 0.1, 50.0}) {
        EXPECT_TRUE(JH_TestPointIn_Arc(0, 0, 5, 0, 0, endY, 3, 4, 1e-6));
        EXPECT_FALSE(JH_TestPointIn_Arc(0, 0, 5, 0, 0, endY, -3, 4, 1e-6));
        EXPECT_TRUE(JH_TestPointIn_Arc(0, 0, 5, 0, 0, -endY, -3, -4, 1e-6));
    }
}

TEST(Arguments, ANullOneGivesNothing) {
    // Each call would find something; one argument is null, and the outputs must keep their 7.
    float f = 7, g = 7;
    double d = 7, e = 7;
    const float xs[] = {0, 2, 0}, ys[] = {0, 0, 2};
    const double wideXs[] = {0, 2, 0}, wideYs[] = {0, 0, 2};
    const POINT_2D a{0, 0}, b{2, 2}, c{0, 2}, corner{2, 0}, *none = nullptr;
    POINT_2D crossing{7, 7};
    // Void functions yield 0 through the comma; adding crossing.x - 7 makes a written crossing
    // show up in the result.
    const std::function<double()> calls[] = {
        [&] { return get_dist_point_2d(&a, none); },
        [&] { return det3_point_2d(none, &corner, &b); },
        [&] { return get_dist_point_segment_2d(&a, &b, none); },
        [&] { return max_angle_of_tri(&a, none, &c); },
        [&] { return max_angle_of_tri_2(&a, &corner, none); },
        [&] { return min_angle_of_tri(none, &corner, &b); },
        [&] { return segment_cross_point(&a, &b, none, &corner, &crossing) + crossing.x - 7; },
        [&] { return point_in_area(3, none, 0.5f, 0.5f); },
        [&] { return line_func(0.0f, 0.0f, 1.0f, 2.0f, &f, &g, nullptr), 0; },
        [&] { return line_func(0.0, 0.0, 1.0, 2.0, nullptr, &d, &e), 0; },
        [&] { return line_func_inter(1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, &f, nullptr); },
        [&] { return line_func_inter(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, nullptr, &d); },
        [&] { return line_point_inter(0.0f, 0.0f, 1.0f, 0.0f, 5.0f, -1.0f, 5.0f, 1.0f, nullptr, &f); },
        [&] { return line_point_inter(0.0, 0.0, 1.0, 0.0, 5.0, -1.0, 5.0, 1.0, &d, nullptr); },
        [&] { return centroid_poli(3, xs, ys, &f, nullptr), 0; },
        [&] { return centroid_poli(3, wideXs, wideYs, nullptr, &d), 0; },
        [&] { return segment_cross_point(&a, &b, &c, &corner, nullptr); },
        [&] { return JH_GetXYOnArc(2, 0, Pi, 0, 0, 1, &d, nullptr, 1e-6); },
        [&] { return JH_GetXYOnArc(2, 0, Pi, 0, 0, 1, nullptr, &e, 1e-6); },
        [&] { return shift_coordinate(1.0f, 1.0f, &f, nullptr), 0; },
        [&] { return rotate_coordinate(1.0, nullptr, &d), 0; },
    };
    for (int index = 0; const auto& call : calls) {
        EXPECT_EQ(call(), 0) << index;
        EXPECT_THAT(std::tuple(f, g, d, e), testing::FieldsAre(7, 7, 7, 7)) << index++;
    }
}

TEST(Values, ComparingAndInterpolating) {
    // The tolerance is relative: 0.05 out of 100 is 0.0005.
    EXPECT_TRUE(eq(100, 100.05, 0.001));
    EXPECT_EQ(cmp(0, 0.002, 0.001), -1);
    EXPECT_EQ(cmp(2, 1, 0.001), 1);
    EXPECT_EQ(cmp(5, 5, 0), 0);
    EXPECT_EQ(InterPolation(0, 0, 2, 0, -1, 0, 10, 20), 15);
    EXPECT_EQ(InterPolation(2, 0, 2, 0, -1, 0, 10, 20), 10);
    // Beyond the second point the line goes on: 5 + 4 * 2 = 13. With both x equal there is no
    // slope, and the second value comes back.
    EXPECT_EQ(LinearInsert(1, 5, 2, 9, 3, 0), 13);
    EXPECT_EQ(LinearInsert(1, 5, 1, 9, 3, 1), 9);
}

TEST(Values, OrderedArrays) {
    CArray<float, float> numbers{1, 3};
    // 3.0000003 is a float of its own but too close to 3 to be added.
    for (const float value : {2.0f, 3.0000003f, 4.0f}) Add_Float_To_FloatArray(numbers, value);
    EXPECT_THAT(std::vector(numbers.begin(), numbers.end()), ElementsAre(1, 2, 3, 4));

    // x values within 0.01 count as equal and y then decides, so (1.005, -1) goes before (1, 0).
    // (1.005, 0) repeats (1, 0) and is dropped, while a different z makes a new point.
    for (const int descending : {0, 1}) {
        CArray<CFPoint, CFPoint> points;
        for (const CFPoint point : {CFPoint(1, 0), {0.5f, 5}, {1.005f, 0}, {1.005f, -1}, {1, 0, 2}})
            AddOneCFPoint2Array(&points, point, descending, 0.01f);
        // Lets one expected list serve both orders.
        if (descending) std::ranges::reverse(points);
        EXPECT_THAT(
            std::vector(points.begin(), points.end()),
            ElementsAre(PointNear({0.5f, 5}), PointNear({1.005f, -1}), PointNear({1, 0}), PointNear({1, 0, 2})));
    }

    float keys[] = {3, 1, 2}, values[] = {30, 10, 20};
    // The values move along with their keys.
    SortFloatArray(3, keys, values);
    EXPECT_THAT(values, ElementsAre(10, 20, 30));
}

}  // namespace
