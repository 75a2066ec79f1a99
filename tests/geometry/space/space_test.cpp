// Space vectors, member frames and break points.
#include <corvane/geometry/angles.h>
#include <corvane/geometry/space/space.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>

using namespace Corvane;

namespace {

auto NumbersNear(const std::vector<double>& expected, double tolerance = 1e-5) {
    return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

// Each typed test below is built once for float and once for double, so its tolerances have to
// suit float.
template <class Real>
class Space : public testing::Test {};
using Precisions = testing::Types<float, double>;
TYPED_TEST_SUITE(Space, Precisions);

TYPED_TEST(Space, Vectors) {
    // The numbers keep the results exact: 4 + 9 + 36 = 49 gives length 7, and the dot product 12
    // over 7 * 2 gives the cosine 6/7.
    const TypeParam a[] = {2, 3, 6}, b[] = {0, 0, 2}, zero[] = {0, 0, 0};
    TypeParam out[3];
    EXPECT_EQ(vector_len(a), 7);
    EXPECT_EQ(vector_dot_vector(a, b), 12);
    EXPECT_NEAR(vector_cos(a, b), 6.0 / 7, 1e-6);
    EXPECT_NEAR(vector_sin(a, b), std::sqrt(13.0) / 7, 1e-6);
    // A zero vector has no direction; the cosine is defined as 0 here, so callers get no NaN from
    // 0 / 0.
    EXPECT_EQ(vector_cos(a, zero), 0);
    vector_cross_vector(a, b, out);
    EXPECT_THAT(out, NumbersNear({6, -4, 0}));
    // The result runs from the first point to the second and has length 1. Coinciding points, as
    // in the next call, give the zero vector.
    form_vector(b, zero, out);
    EXPECT_THAT(out, NumbersNear({0, 0, -1}));
    form_vector(a, a, out);
    EXPECT_THAT(out, NumbersNear({0, 0, 0}));
}

TYPED_TEST(Space, TurnedAxes) {
    const double c1 = std::cos(0.3), s1 = std::sin(0.3), c2 = std::cos(0.7), s2 = std::sin(0.7);
    const double c3 = std::cos(1.1), s3 = std::sin(1.1);
    TypeParam lambda[9], copy[9];
    // The rows are the turned axes: a turn of 0.3 about Z, then 0.7 about the new x, then 1.1
    // about the new y. Passing the three rows on must rebuild the same matrix, so one comparison
    // covers both functions.
    form_euler_lamda(0.3, 0.7, 1.1, lambda);
    form_vecter_lamda(lambda, lambda + 3, lambda + 6, copy);
    EXPECT_THAT(copy, NumbersNear({c3 * c1 - s3 * s2 * s1, c3 * s1 + s3 * s2 * c1, -s3 * c2,  //
                                   -c2 * s1, c2 * c1, s2,                                     //
                                   s3 * c1 + c3 * s2 * s1, s3 * s1 - c3 * s2 * c1, c3 * c2}));

    // The line of nodes is z' x Z, which points against the x axis of a frame tilted about it.
    TypeParam angles[3];
    form_euler_lamda(0.3, 0.7, 0, lambda);
    get_euler_angle(lambda, lambda + 3, lambda + 6, angles[0], angles[1], angles[2]);
    // The line of nodes lies at 0.3 - Pi from X, and the first angle is the size of that, Pi -
    // 0.3. The second runs from the line of nodes to the frame's x, a half turn, and the third is
    // the tilt between the two z axes. The angles are therefore not the ones passed in, even
    // though they describe the same frame.
    EXPECT_THAT(angles, NumbersNear({Pi - 0.3, Pi, 0.7}, 1e-3));
}

TYPED_TEST(Space, MemberAxesAreTheColumns) {
    const double c = std::cos(0.5), s = std::sin(0.5);
    // The first column of each matrix is the member's direction, as (0, 0.6, 0.8) for the end (0,
    // 3, 4). The end (0.04, 0, 5) leans by 0.008, far more than the tolerance, yet is expected to
    // give exactly the vertical frame: nearly upright members are treated as upright. One that
    // points down has its own frame, with -1 in the last row.
    const struct {
        std::array<TypeParam, 3> end;
        std::vector<double> lambda;
    } cases[] = {
        {{2, 0, 0}, {1, 0, 0, 0, c, s, 0, -s, c}},
        {{0, 3, 4}, {0, -c, -s, 0.6, 0.8 * s, -0.8 * c, 0.8, -0.6 * s, 0.6 * c}},
        {{0.04, 0, 5}, {0, c, s, 0, -s, c, 1, 0, 0}},
        {{0, 0, -5}, {0, c, s, 0, s, -c, -1, 0, 0}},
    };
    for (const auto& [end, expected] : cases) {
        // The two ends are passed as one pair per coordinate, not as two points. Starting at (1,
        // 2, 3) shows that only the difference between the ends matters for the frame.
        const TypeParam xs[] = {1, 1 + end[0]}, ys[] = {2, 2 + end[1]}, zs[] = {3, 3 + end[2]}, origin[] = {1, 2, 3};
        TypeParam lambda[9], point[] = {5, 0, 0};
        form_zhigan_lamda(xs, ys, zs, 0.5, lambda);
        EXPECT_THAT(lambda, NumbersNear(expected));
        // The point is converted in place. A point 5 along the member lands at the origin plus 5
        // times the first column, which is elements 0, 3 and 6.
        xyz_to_XYZ(origin, lambda, point);
        EXPECT_THAT(point, NumbersNear({1 + 5 * expected[0], 2 + 5 * expected[3], 3 + 5 * expected[6]}));
    }
}

TYPED_TEST(Space, PointOnAMember) {
    const TypeParam start[] = {0, 0, 0};
    // A negative length or distance means that it is not given, and -1 and -2 do equally well; the
    // 5 is the true distance from the start to (3, 4, 0). The tolerance of 0.001 splits the first
    // two rows, at 0.0005 and 0.002 off the line. Being on the endless line is not enough: 10.5
    // and (4, 6, 12) lie past the end. A member without length holds no point.
    const struct {
        TypeParam end[3], point[3], length, startToPoint;
        int on;
    } cases[] = {
        {{10, 0, 0}, {5, 0.0005, 0}, -1, -1, 1},  {{10, 0, 0}, {5, 0.002, 0}, -1, -1, 0},
        {{10, 0, 0}, {10.5, 0, 0}, -1, -1, 0},    {{10, 0, 0}, {5, 0, 3}, -1, -1, 0},
        {{6, 8, 0}, {3, 4, 0}, -2, -1, 1},        {{6, 8, 0}, {3, 4, 0}, -1, 5, 1},
        {{0, 0.02, 10}, {0, 0.01, 5}, -1, -1, 1}, {{2, 3, 6}, {4, 6, 12}, -1, -1, 0},
        {{0, 0, 0}, {0, 0, 3}, -1, -1, 0},
    };
    for (const auto& [end, point, length, startToPoint, on] : cases)
        EXPECT_EQ(JudgePointOnLine(start, end, point, 0.001, length, startToPoint), on)
            << testing::PrintToString(point);
}

TYPED_TEST(Space, ANullArgumentGivesNothing) {
    using Real = TypeParam;
    const Real from[] = {0, 0, 0}, to[] = {1, 2, 2}, xs[] = {0, 1}, ys[] = {0, 0}, zs[] = {0, 0};
    const Real identity[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Real* const none = nullptr;
    form_vector(from, to, none);
    EXPECT_EQ(vector_cross_vector(from, to, none), 0);
    EXPECT_EQ(form_vecter_lamda(identity, identity + 3, identity + 6, none), 0);
    EXPECT_EQ(form_euler_lamda(Real(1), Real(0), Real(0), none), 0);
    EXPECT_EQ(form_zhigan_lamda(xs, ys, zs, Real(0), none), 0);
    EXPECT_EQ(xyz_to_XYZ(from, identity, none), 0);
    const float a[] = {0, 0, 0}, b[] = {10, 0, 0}, c[] = {5, 5, 0}, d[] = {5, 0, 0};
    EXPECT_EQ(get_break_point(a, b, c, d, nullptr, 0.001f), 0);

    // Each with inputs for which it gives something; one input is null, and the output must keep its 7s.
    Real written[9];
    float point[] = {7, 7, 7};
    Real first = 7, second = 7, third = 7;
    const Real* const absent = nullptr;
    // The calls return different types, so each is wrapped to give a double; the comma supplies a
    // 0 where the result of form_vector is not used.
    const std::function<double()> calls[] = {
        [&] { return form_vector(absent, to, written), 0; },
        [&] { return vector_dot_vector(from, absent) + vector_dot_vector(absent, to); },
        [&] { return vector_len(absent); },
        [&] { return vector_cross_vector(to, absent, written); },
        [&] { return vector_cos(absent, to) + vector_sin(to, absent); },
        [&] { return JudgePointOnLine(from, to, absent, Real(0.001), Real(-1), Real(-1)); },
        [&] { return JudgePointOnLine(absent, to, from, Real(0.001), Real(-1), Real(-1)); },
        [&] { return get_euler_angle(absent, to, to, first, second, third); },
        [&] { return form_vecter_lamda(identity, absent, identity + 6, written); },
        [&] { return form_zhigan_lamda(xs, absent, zs, Real(0), written); },
        [&] { return xyz_to_XYZ(absent, identity, written); },
        [&] { return xyz_to_XYZ(from, absent, written); },
        [&] { return get_break_point(a, b, nullptr, d, point, 0.001f); },
        [&] { return get_break_point(a, b, c, nullptr, point, 0.001f); },
    };
    for (int index = 0; const auto& call : calls) {
        // Filled anew before each call, so that a value written by one call is not blamed on the
        // next.
        std::fill(std::begin(written), std::end(written), Real(7));
        EXPECT_EQ(call(), 0) << index;
        EXPECT_THAT(written, testing::Each(7)) << index;
        EXPECT_THAT(point, testing::Each(7)) << index;
        EXPECT_TRUE(first == 7 && second == 7 && third == 7) << index++;
    }
    // The frame's y takes no part in its angles.
    EXPECT_EQ(get_euler_angle(identity, absent, identity + 6, first, second, third), 1);
}

TEST(BreakPoint, Joints) {
    const float a[] = {0, 0, 0}, b[] = {10, 0, 0};
    // The result is 1 where the members meet, also when one only touches the other or overlaps it
    // along the same line; the overlap from 8 to 15 reports its near end, 8. Sharing the starting
    // point gives 0. A result of 0 still writes a point: the far end b for shared, skew and
    // parallel members, but (15, 0, 0) where the extended lines cross beyond b. Callers must
    // therefore look at the result before using the point.
    const struct {
        float c[3], d[3];
        int result;
        std::vector<double> point;
    } cases[] = {
        {{5, 5, 0}, {5, 0, 0}, 1, {5, 0, 0}},     {{0, -1, 0}, {0, 1, 0}, 1, {0, 0, 0}},
        {{5, 0, -5}, {5, 0, 5}, 1, {5, 0, 0}},    {{8, 0, 0}, {15, 0, 0}, 1, {8, 0, 0}},
        {{0, 0, 0}, {0, 5, 0}, 0, {10, 0, 0}},    {{5, -5, 1}, {5, 5, 1}, 0, {10, 0, 0}},
        {{15, -5, 0}, {15, 5, 0}, 0, {15, 0, 0}}, {{0, 1, 0}, {10, 1, 0}, 0, {10, 0, 0}},
    };
    for (const auto& [c, d, result, expected] : cases) {
        float point[3];
        EXPECT_EQ(get_break_point(a, b, c, d, point, 0.001f), result) << testing::PrintToString(c);
        EXPECT_THAT(point, NumbersNear(expected));
    }
}

TEST(BreakPoint, ObliqueMembersCrossFarFromTheOrigin) {
    // The fixed seed gives the same pairs on every run, so a failing index can be repeated.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> any(-5, 5);
    for (int i = 0; i < 1000; ++i) {
        const std::vector<double> joint{any(random) * 100, any(random) * 100, any(random) * 10};
        const double u[] = {any(random), any(random), 3};
        // Every other pair is a cross brace in a vertical plane, whose members coincide in plan.
        const double v[] = {i % 2 ? u[0] : any(random), i % 2 ? u[1] : 8, -3};
        float a[3], b[3], c[3], d[3], point[3];
        for (int k = 0; k < 3; ++k) {
            // The joint sits a third of the way along the first member and halfway along the
            // second, so a result that merely averages the ends would miss it.
            a[k] = joint[k] - u[k], b[k] = joint[k] + 2 * u[k];
            c[k] = joint[k] - v[k], d[k] = joint[k] + v[k];
        }
        ASSERT_EQ(get_break_point(a, b, c, d, point, 0.001f), 1) << i;
        // Near 500 neighbouring floats are about 3e-5 apart, and the crossing magnifies that
        // rounding, hence 0.01 here and not the default 1e-5.
        ASSERT_THAT(point, NumbersNear(joint, 0.01));
    }
}

}  // namespace
