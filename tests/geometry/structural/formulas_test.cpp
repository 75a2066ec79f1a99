// The engineering formulas against numerical solutions of the same problems.
#include <corvane/geometry/structural/structural.h>
#include <gmock/gmock.h>
#include <tests/support/prompt.h>

#include <cmath>
#include <functional>

using namespace QvJGFunEx;

namespace {

using Function = std::function<double(double)>;

// Midpoint rule: the function is taken at the middle of each strip and never at the limits
// themselves. With from above to, the result changes sign.
double Sum(const Function& function, double from, double to, int strips = 20000) {
    double sum = 0;
    for (int i = 0; i < strips; ++i) sum += function(from + (i + 0.5) * (to - from) / strips);
    return sum * (to - from) / strips;
}

double HalfChord(double radius, double y) {
    // Beyond the circle the root would be of a negative number; the clamp makes the chord 0 there.
    // Thus strips above the hole see only the outer circle, and an inner radius of 0 gives a solid
    // one.
    return std::sqrt(std::max(radius * radius - y * y, 0.0));
}

double RingWidth(double outer, double inner, double y) {
    return 2 * (HalfChord(outer, y) - HalfChord(inner, y));
}

constexpr int Free = 0, Simple = 1, Fixed = 2;
constexpr double Span = 6;

// By the force method: the moments of the fixed ends are those that undo their rotations.
Function SolvedMoment(int left, int right, int loadCase, double a) {
    // Case 1 is a uniform load of 1; case 0 falls from 1 at the left end to 0 at a. Beyond a there
    // is none, which the limit min(x, a) below takes care of, not this function.
    const auto load = [=](double s) { return loadCase == 1 ? 1 : 1 - s / a; };
    const auto ofLoadBefore = [=](double x) {
        return Sum([=](double s) { return load(s) * (x - s); }, 0, std::min(x, a), 200);
    };
    // Left reaction times x, less the moment of the load already passed; sagging is positive. A
    // uniform load over the span of 6 gives 18 * 3 / 6 - 4.5 = 4.5 in the middle.
    const Function simple = [=](double x) { return ofLoadBefore(Span) * x / Span - ofLoadBefore(x); };
    // End rotations for unit stiffness, divided by the span once more so that the span drops out
    // of the equations below. For the uniform load both are 1.5, which makes the moments of two
    // fixed ends 2 * 1.5 - 4 * 1.5 = -3 and that of a single one -4.5.
    const double turnA = Sum([&](double x) { return simple(x) * (1 - x / Span); }, 0, Span, 300) / Span;
    const double turnB = Sum([&](double x) { return simple(x) * x / Span; }, 0, Span, 300) / Span;
    double atA = 0, atB = 0;
    // A cantilever needs no rotations: the moment at the wall is that of the whole load about it.
    // Adding its straight line cancels the reaction assumed in simple.
    if (left == Free)
        atB = -ofLoadBefore(Span);
    else if (right == Free)
        atA = -Sum([=](double s) { return load(s) * s; }, 0, a);
    else if (left == Fixed && right == Fixed)
        atA = 2 * turnB - 4 * turnA, atB = 2 * turnA - 4 * turnB;
    else if (left == Fixed)
        atA = -3 * turnA;
    else if (right == Fixed)
        atB = -3 * turnB;
    return [=](double x) { return simple(x) + std::lerp(atA, atB, x / Span); };
}

}  // namespace

TEST(Beam, EveryFormulaSolvesTheBeam) {
    const struct {
        int supports[2];
        float a;
        // Some formulas report the shear as the slope of the moment and others as its negative, so
        // the expected sign is kept for each beam and load.
        int shearSign[2];  // by load case
    } cases[] = {
        {{1, 1}, 6, {-1, 1}},  {{1, 2}, 6, {1, 1}},  {{0, 2}, 6, {1, 1}},   {{2, 1}, 6, {-1, -1}},
        {{2, 0}, 6, {-1, -1}}, {{2, 2}, 6, {-1, 1}}, {{1, 1}, 4, {-1, -1}}, {{2, 1}, 4, {-1, -1}},
        {{2, 0}, 4, {-1, -1}}, {{2, 2}, 4, {-1, 1}},
    };
    for (const auto& [supports, a, shearSign] : cases) {
        for (int loadCase : {0, 1}) {
            SCOPED_TRACE(testing::Message() << supports[0] << supports[1] << " a " << a << " case " << loadCase);
            const Function moment = SolvedMoment(supports[0], supports[1], loadCase, a);
            float M = 0, S = 0, V = 0;
            for (float x : {0.25f, 2.0f, 3.5f, 5.0f}) {
                ASSERT_EQ(JG_CalOneSpanBeamForce(Span, supports, 1, x, M, &S, &V, loadCase, a, 0), 1);
                EXPECT_NEAR(M, moment(x), 2e-4);
                EXPECT_NEAR(V, shearSign[loadCase] * (moment(x + 0.01) - moment(x - 0.01)) / 0.02, 2e-4);
            }
            // Starting at 0 means that only sagging moments count; the larger negative ones at
            // fixed ends are passed over.
            double peak = 0;
            for (double x = 0; x < Span; x += 0.01) peak = std::max(peak, moment(x));
            const bool cantilever = supports[0] == Free || supports[1] == Free;
            // For a cantilever, which only hogs, S is the moment at midspan; for the other beams
            // it is the largest sagging moment. Loads over the full span are held to the looser
            // 2e-3.
            EXPECT_NEAR(S, cantilever ? moment(Span / 2) : peak, a < Span ? 1e-4 : 2e-3);
        }
    }
}

TEST(Beam, WhatHasNoFormulaFailsAndWritesNothing) {
    const struct {
        int supports[2], loadCase;
        float a, b;
        const wchar_t* report;
    } cases[] = {
        {{1, 1}, 7, 0, 0, L""},
        {{1, 0}, 1, 0, 0, L"此种支承条件下不能计算！"},
        {{1, 2}, 0, 4, 0, L"此种支承条件下计算需要你来完善 ..."},
        {{1, 1}, 1, 5, 1, L"此种条件下计算需要你来完善 ..."},
    };
    // The -7s show that a refused call leaves its outputs alone. The empty report of the first
    // case matches whatever was prompted, so only its result of 0 counts.
    float M = -7, S = -7;
    for (const auto& [supports, loadCase, a, b, report] : cases) {
        EXPECT_EQ(JG_CalOneSpanBeamForce(6, supports, 1, 3, M, &S, &S, loadCase, a, b), 0);
        EXPECT_TRUE(M == -7 && S == -7);
        EXPECT_THAT(Corvane::Testing::PromptText(), testing::HasSubstr(report));
    }
    // With no load the call succeeds and S becomes 0; the pointer for the shear may be null.
    EXPECT_EQ(JG_CalOneSpanBeamForce(6, cases[0].supports, 0, 3, M, &S, nullptr, 0, 4, 0), 1);
    EXPECT_EQ(S, 0);
}

TEST(Sections, SegmentsAgreeWithStrips) {
    for (double r : {0.0, 1.0}) {
        // Heights are measured from the bottom of a circle of radius 2. With the hole of radius 1
        // they fall below it, inside it, at the centre and above it; 5 exceeds the diameter of 4
        // and must give the whole section.
        for (double h : {0.5, 1.5, 2.0, 2.5, 3.5, 5.0}) {
            SCOPED_TRACE(testing::Message() << r << ", " << h);
            const auto moment = [&](int power) {
                return Sum([&](double y) { return RingWidth(2, r, y) * std::pow(y, power); }, -2, h - 2);
            };
            const auto aboutSymmetry = [&](double y) {
                return 2 * (std::pow(HalfChord(2, y), 3) - std::pow(HalfChord(r, y), 3)) / 3;
            };
            double Ix = 0, Iy = 0;
            EXPECT_EQ(JH_CalCircleGong_GuanXingJu(2, r, h, &Ix, &Iy), 0);
            EXPECT_NEAR(JH_CalCircleGong_Area(2, r, h), moment(0), 1e-4);
            EXPECT_NEAR(JH_CalCircleGong_XingXin(2, r, h), moment(1) / moment(0), 1e-4);
            // The strips are taken about the circle's centre, so the shift to the segment's own
            // centroid is subtracted. Iy needs none, as the segment is symmetric about that axis.
            EXPECT_NEAR(Ix, moment(2) - moment(1) * moment(1) / moment(0), 1e-4);
            EXPECT_NEAR(Iy, Sum(aboutSymmetry, -2, h - 2), 1e-4);
        }
    }
    double untouched = 7;
    // A ring with equal radii has no area; here 1 means failure and 0 success, the reverse of the
    // beam function.
    EXPECT_EQ(JH_CalCircleGong_GuanXingJu(1, 1, 1, &untouched, nullptr), 1);
    EXPECT_EQ(untouched, 7);
}

TEST(Sections, TeeOfTwoRectangles) {
    const CFRect tee[] = {{2, 0, 4, 6}, {0, 6, 6, 8}};
    float cx = 0, cy = 0, area = 0, Ix = 0, Iy = 0, ix = 0;
    EXPECT_EQ(JH_GetMultiRectPoid(2, tee, cx, cy, &area), 1);
    // The centroid goes in as y, then x, the other way round from the call above. By hand: 36 + 12
    // * 4 for the web and 4 + 12 * 4 for the flange make 136.
    EXPECT_EQ(JH_GetMultiRectIxIy(2, tee, cy, cx, Ix, Iy, nullptr, &ix, nullptr), 1);
    EXPECT_THAT((std::array{cx, cy, area, Ix, Iy, ix}),
                testing::ElementsAre(3, 5, 24, 136, 40, std::sqrt(136.0f / 24)));
}

TEST(Soil, RedistributedPressureCarriesTheLoad) {
    EXPECT_FLOAT_EQ(DJ_GetKa(30), 1.0f / 3);
    double x = 0, pmax = 0;
    // The eccentricity 10 / 100 is within a quarter of the radius, so the whole circle stays
    // pressed and the 1 says that nothing had to be redistributed.
    EXPECT_EQ(DJ_CalCircle_ChongFenBu(1, 0, 100, 10, x, pmax, nullptr, nullptr, nullptr), 1);
    for (const auto [M, axis, pressure] :
         {std::array{58.904862, 0.0, 150.0}, {40, -0.5124, 87.513}, {-40, 0.5124, 87.513}}) {
        EXPECT_EQ(DJ_CalCircle_ChongFenBu(1, 0, 100, M, x, pmax, nullptr, nullptr, nullptr), 0);
        EXPECT_NEAR(x, axis, 2e-4);
        EXPECT_NEAR(pmax, pressure, 2e-3);
    }
    EXPECT_EQ(DJ_CalCircle_ChongFenBu(2, 1, 100, 130, x, pmax, nullptr, nullptr, nullptr), 0);
    // Pressure rises in a straight line from 0 at the axis x to pmax at the edge; summed over the
    // ring it has to return both the load and the moment.
    const auto force = [&](double y) { return pmax * (y - x) / (2 - x) * RingWidth(2, 1, y); };
    EXPECT_NEAR(Sum(force, x, 2), 100, 0.02);
    EXPECT_NEAR(Sum([&](double y) { return force(y) * y; }, x, 2), 130, 0.02);
}

TEST(Soil, WithoutEquilibriumNoCheckCanPass) {
    // The load acts at or beyond the edge, is zero or pulls, or is not a number. An infinite
    // pressure and an area of 0 then fail a comparison with an allowed limit even if the caller
    // ignores the result.
    for (const auto [N, M] : {std::array{100.0, 100.0}, {100, -150}, {0, 5}, {-10, 0}, {NAN, 1}}) {
        double x = 0, pmax = 0, area = 1;
        EXPECT_EQ(DJ_CalCircle_ChongFenBu(1, 0, N, M, x, pmax, &area, nullptr, nullptr), 0);
        EXPECT_TRUE(pmax == INFINITY && area == 0) << N << ", " << M;
    }
}

TEST(Integral, StopsOnAgreementOrWhenTheTableIsFull) {
    struct Square : CQvIntegral {
        int calls = 0;
        double Func(double x) override { return ++calls, x * x; }
    } square;
    EXPECT_FLOAT_EQ(square.Int(1, 0), -1.0f / 3);
    // Two ends, one midpoint and two more make 5: each halving adds only the new points. The
    // exchange also clears the count for the next run.
    EXPECT_EQ(std::exchange(square.calls, 0), 5);
    square.SetIntParameter(0, 0);
    EXPECT_NEAR(square.Int(0, 1), 1.0 / 3, 1e-3);
    // With both parameters 0 the halving goes on to 2^19 strips, which have 524289 points, and the
    // last value is still returned.
    EXPECT_EQ(square.calls, 524289);
}
