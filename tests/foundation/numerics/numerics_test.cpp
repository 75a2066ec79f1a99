// The numerical functions against closed forms, and the integer set.
#include <corvane/foundation/numerics/calculus.h>
#include <corvane/foundation/numerics/int_set.h>
#include <corvane/foundation/numerics/interpolation.h>
#include <corvane/foundation/numerics/linear_algebra.h>
#include <corvane/foundation/numerics/values.h>
#include <corvane/foundation/startup/globals.h>
#include <gmock/gmock.h>
#include <tests/support/modal_driver.h>
#include <tests/support/prompt.h>

#include <cmath>
#include <functional>

namespace {

using namespace Corvane::Testing;
using testing::DoubleNear, testing::ElementsAre, testing::HasSubstr, testing::Pointwise;

// The matrix is row-major: i / 4 is the row and i % 4 the column, so i = 6 gives 1 / (1 + 2 + 1) =
// 0.25.
std::vector<double> Hilbert() {
    std::vector<double> matrix;
    for (int i = 0; i < 16; ++i) matrix.push_back(1.0 / (i / 4 + i % 4 + 1));
    return matrix;
}

// Takes ownership of an array made with new[]. The vector is copied out before the owner goes out
// of scope and frees the array, so the caller must not use the pointer again. A count of 0 gives
// an empty vector.
std::vector<float> Taken(float* values, int count) {
    const std::unique_ptr<float[]> owner(values);
    return {values, values + count};
}

// This Hilbert matrix has the determinant 1/6048000 and an inverse of whole numbers, so both can
// be checked against exact values. It is badly conditioned, hence the tolerance of 1e-7 on entries
// as large as 6480.
TEST(LinearAlgebra, InvertsTheHilbertMatrix) {
    const std::vector<double> inverse = {16,  -120,  240,  -140,  -120, 1200, -2700, 1680,
                                         240, -2700, 6480, -4200, -140, 1680, -4200, 2800};
    EXPECT_NEAR(Mat_Det(4, Hilbert().data()) * 6048000, 1, 1e-10);
    // The identity in b is the right-hand side for GetInverse: solving a·x = identity leaves the
    // inverse in b.
    std::vector<double> a = Hilbert(), b = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // With no right-hand side, gaussj is used for its other result, the inverse it leaves in place
    // of a.
    gaussj(a.data(), 4, nullptr, 0);
    EXPECT_THAT(a, Pointwise(DoubleNear(1e-7), inverse));
    EXPECT_EQ(GetInverse(Hilbert().data(), b.data(), 4, 4, 1e-10), 1);
    EXPECT_THAT(b, Pointwise(DoubleNear(1e-7), inverse));
}

// Each diagonal entry is 0, so elimination that did not exchange rows or columns would divide by
// zero at its first step. The rows say 2y = 4, 4z = 12 and -x = -1, which gives (1, 2, 3), and the
// determinant is -2 · (0 · 0 - 4 · -1) = -8.
TEST(LinearAlgebra, PivotsPastZerosOnTheDiagonal) {
    const std::vector<double> cyclic = {0, 2, 0, 0, 0, 4, -1, 0, 0};
    EXPECT_EQ(Mat_Det(3, cyclic.data()), -8);
    // The copy c must be made here, because gaussj overwrites b with the solution.
    std::vector<double> a = cyclic, b = {4, 12, -1}, c = b;
    gaussj(a.data(), 3, b.data(), 1);
    EXPECT_THAT(a, ElementsAre(0, 0, -1, 0.5, 0, 0, 0, 0.25, 0));
    EXPECT_THAT(b, ElementsAre(1, 2, 3));
    // The matrix goes in as a temporary copy, so nothing GetInverse does to it can reach cyclic.
    // The result is compared with b, which by now holds the solution from gaussj.
    GetInverse(std::vector(cyclic).data(), c.data(), 3, 1, 1e-10);
    EXPECT_EQ(c, b);
}

TEST(LinearAlgebra, ReportsASingularMatrix) {
    // The second row is twice the first, so the determinant is 1 · 4 - 2 · 2 = 0 and no inverse
    // exists.
    float single[] = {1, 2, 2, 4};
    gaussj(single, 2, nullptr, 0);
    EXPECT_THAT(PromptText(), HasSubstr(L"求逆时发现矩阵有奇异性"));

    G_bDispYDXX = 0;
    double a[] = {1, 2, 2, 4}, b[] = {1, 1};
    EXPECT_NEAR(Mat_Det(2, a), 0, 1e-30);
    // The answer is arranged before the call, because a modal box holds up GetInverse until
    // someone closes it.
    Modals().AnswerBox();
    EXPECT_EQ(GetInverse(a, b, 2, 1, 1e-10), 0);
    EXPECT_EQ(Modals().Last().text, L"求逆时发现奇异!");
}

TEST(LinearAlgebra, MultipliesAndScatters) {
    const double a[] = {1, 2, 3, 4, 5, 6}, b[] = {1, 10, 100}, c[] = {1, -1};
    double r[4], scattered[9];
    // The factors are 2x3, 3x1 and 1x2. The first row gives 1 · 1 + 2 · 10 + 3 · 100 = 321, which
    // the last factor spreads to 321 and -321.
    mut_matrix_lr(r, a, b, c, 2, 3, 1, 2);
    EXPECT_THAT(r, ElementsAre(321, -321, 654, -654));
    // The same six numbers are now read as a 3x2 matrix and transposed, so the first row is 1, 3,
    // 5 and gives 1 + 30 + 500 = 531.
    mut_matrix_lr_1(r, a, b, c, 2, 3, 1, 2);
    EXPECT_THAT(r, ElementsAre(531, -531, 642, -642));
    const double source[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Row and column i of the source go to row and column index[i] of the target, and -1 drops
    // them. The 3 at (0, 2) therefore lands at (2, 0), and the row and column holding the 5
    // vanish.
    const int index[] = {2, -1, 0};
    matrix_transfer(source, 3, index, scattered, 3);
    // The target was not initialised, so the zeros also show that matrix_transfer clears the
    // places it does not fill.
    EXPECT_THAT(scattered, ElementsAre(9, 0, 7, 0, 0, 0, 3, 0, 1));
}

TEST(Calculus, AgreesWithClosedForms) {
    const auto square = [](float x) { return x * x; };
    // Stage 1 uses just the two ends: (0 + 4) / 2 · 2 = 4. Stage 2 adds the midpoint, where the
    // square is 1, and gives (4 + 2 · 1) / 2 = 3.
    EXPECT_EQ(trapzd(square, 0, 2, 1), 4);
    EXPECT_EQ(trapzd(square, 0, 2, 2), 3);
    EXPECT_NEAR(integeration_romberg([](float x) { return std::exp(x); }, 0, 2), std::exp(2) - 1, 1e-5);
    // The integrand itself integrates, so one integration runs in the middle of another. Working
    // values shared between the two calls would spoil the outer result, which is the integral of
    // y³/3 from 0 to 3, or 81/12.
    const auto inner = [](float y) { return integeration_romberg([](float x) { return x * x; }, 0, y); };
    EXPECT_NEAR(integeration_romberg(inner, 0, 3), 81.0 / 12, 1e-4);

    EXPECT_NEAR(two_divide_equ([](float x) { return x * x - 2; }, 0, 4), std::sqrt(2), 1e-4);
    // The values at the ends are about -3e-30 and 1e-30. Their product is too small for a float
    // and would become 0, so a sign test by multiplication would miss the root at 3.
    EXPECT_NEAR(two_divide_equ([](float x) { return (x - 3) * 1e-30f; }, 0, 4), 3, 1e-4);
    // The square is 4 and 16 at the ends, with no change of sign, so the result is 0 and the
    // prompt says so.
    EXPECT_EQ(two_divide_equ(square, 2, 4), 0);
    EXPECT_EQ(PromptText(), L"No result in Two_divide_equ !\r\n");

    // Four points determine a cubic, so the polynomial through them is x³ itself, also at -1 and
    // 5, which lie outside the points.
    const float xs[] = {0, 1, 2, 4}, cubes[] = {0, 1, 8, 64};
    for (const float x : {-1.f, 0.75f, 1.75f, 5.f}) {
        float y = 0, dy = 0;
        polint(xs, cubes, 4, x, &y, &dy);
        EXPECT_NEAR(y, x * x * x, 1e-4);
    }
}

TEST(Interpolation, FollowsSegmentsAndJumps) {
    // The function may jump at each node: left holds the value reached from below and right the
    // value it goes on with. A segment therefore runs from right[i] to left[i + 1], which gives (1
    // + 5) / 2 = 3 at 0.5. The plain function sees left alone and gives 2.5 there.
    const float x[] = {0, 1, 2}, left[] = {0, 5, 7}, right[] = {1, 3, 7};
    const struct {
        float at, plain, fromLeft, fromRight;
    } cases[] = {{-1, -5, 0, 0},       {0, 0, 0, 1},   {0.5, 2.5, 3, 3}, {1, 5, 5, 3},
                 {1.000005f, 5, 5, 3}, {1.5, 6, 5, 5}, {2.5, 8, 0, 0}};
    // Outside the nodes the plain function continues the end segment, 7 + 0.5 · 2 = 8 at 2.5,
    // while the two others give 0. At 1.000005 they still answer with the exact node values 5 and
    // 3, so a position that close counts as the node.
    for (const auto& [at, plain, fromLeft, fromRight] : cases) {
        EXPECT_NEAR(liner_inter(x, left, 3, at), plain, 1e-4) << at;
        EXPECT_EQ(liner_inter_2_left(3, x, left, right, at), fromLeft) << at;
        EXPECT_EQ(liner_inter_2_right(3, x, left, right, at), fromRight) << at;
    }
    // Both nodes have the same position, so the segment has no slope. The call shows a box and
    // returns 0.
    const float doubled[] = {1, 1};
    Modals().AnswerBox();
    EXPECT_EQ(liner_inter(doubled, left, 2, 1), 0);
}

TEST(Interpolation, AddsSegmentFunctionsUnlessAnErrorIsPending) {
    const float xp[] = {0, 10}, yp[] = {1, 1}, xq[] = {5, 10, 20}, yq[] = {2, 4, 0};
    int n = 0;
    float *x = nullptr, *y = nullptr, *yr = nullptr;
    // The result has a node wherever either function has one, and a function counts as 0 outside
    // its own nodes. At 5 the sum is 1 + 2 = 3, and at 20 the first function has ended, leaving 0.
    add_segment_function(2, xp, yp, 3, xq, yq, &n, &x, &y);
    EXPECT_THAT(Taken(x, n), ElementsAre(0, 5, 10, 20));
    EXPECT_THAT(Taken(y, n), ElementsAre(1, 3, 5, 0));

    // These are the left values of the second function, with yq now giving the right ones. At 5
    // the sum jumps from 1 + 0 to 1 + 2, so y and yr differ there.
    const float ylq[] = {0, 4, 0};
    add_segment_function_2(2, xp, yp, yp, 3, xq, ylq, yq, &n, &x, &y, &yr);
    EXPECT_THAT(Taken(x, n), ElementsAre(0, 5, 10, 20));
    EXPECT_THAT(Taken(y, n), ElementsAre(1, 1, 5, 0));
    EXPECT_THAT(Taken(yr, n), ElementsAre(1, 3, 5, 0));

    YD_ERROR_CODE = 301;
    // The pointers still hold the addresses that Taken has freed, so the call has to replace them
    // with null even though it computes nothing.
    add_segment_function(2, xp, yp, 3, xq, yq, &n, &x, &y);
    EXPECT_TRUE(n == 0 && !x && !y);
}

TEST(Arguments, ANullOneGivesNothing) {
    // Each call would write or give a result other than 0; one argument is null, or a count is negative, and the
    // outputs must keep their 7s.
    float f[4] = {7, 7, 7, 7};
    double d[4] = {7, 7, 7, 7};
    int n = 7;
    float *held = f, *alsoHeld = f;
    const float xs[] = {0, 1}, ys[] = {1, 3}, zs[] = {1, 2, 3}, matrix[] = {1, 2, 3, 4};
    const double wideXs[] = {0, 1}, wideYs[] = {1, 3}, wideMatrix[] = {1, 2, 3, 4};
    const int index[] = {0, 1};
    const auto square = [](float x) { return x * x + 1; };
    // The comma operator turns a call without a result into one that gives 0, so a single loop can
    // check each kind. Inputs that are not the point of a call are valid, which leaves the null or
    // the negative count as the reason for the refusal.
    const std::function<double()> calls[] = {
        [&] { return polint(nullptr, ys, 2, 0.5f, f, f + 1), 0; },
        [&] { return polint(xs, nullptr, 2, 0.5f, f, f + 1), 0; },
        [&] { return liner_inter(nullptr, ys, 2, 0.5f); },
        [&] { return liner_inter(wideXs, nullptr, 2, 0.5); },
        [&] { return liner_inter_2_left(2, xs, nullptr, ys, 0.5f); },
        [&] { return liner_inter_2_right(2, wideXs, wideYs, nullptr, 0.5); },
        [&] { return liner_inter_2_right(2, nullptr, ys, ys, 0.5f); },
        [&] { return PinMianChaZhi(zs, nullptr, zs, 1, 1); },
        [&] { return trapzd(nullptr, 0, 1, 1); },
        [&] { return integeration_romberg(nullptr, 0, 1); },
        [&] { return two_divide_equ(nullptr, 0, 1); },
        [&] { return Mat_Det(2, nullptr); },
        [&] { return Mat_Det(-1, wideMatrix); },
        [&] { return GetInverse(d, d, -2, 2, 1e-10); },
        [&] { return mut_matrix(f, nullptr, matrix, 2, 2, 2), 0; },
        [&] { return mut_matrix(d, wideMatrix, nullptr, 2, 2, 2), 0; },
        [&] { return mut_matrix_1(f, matrix, nullptr, 2, 2, 2), 0; },
        [&] { return mut_matrix_lr(f, matrix, matrix, nullptr, 2, 2, 2, 2), 0; },
        [&] { return mut_matrix_lr(d, nullptr, wideMatrix, wideMatrix, 2, 2, 2, 2), 0; },
        [&] { return mut_matrix_lr_1(f, matrix, nullptr, matrix, 2, 2, 2, 2), 0; },
        [&] { return mut_matrix_lr(f, matrix, matrix, matrix, -2, 2, -2, 2), 0; },
        [&] { return matrix_transfer(nullptr, 2, index, f, 2); },
        [&] { return matrix_transfer(wideMatrix, 2, nullptr, d, 2); },
        [&] { return matrix_transfer(matrix, -2, index, f, 2); },
        [&] { return polint(xs, ys, 2, 0.5f, f, nullptr), 0; },
        [&] { return polint(xs, ys, 2, 0.5f, nullptr, f), 0; },
        [&] { return add_segment_function(2, xs, ys, 2, xs, ys, &n, &held, nullptr), 0; },
        [&] { return add_segment_function(2, xs, ys, 2, xs, ys, nullptr, &held, &alsoHeld), 0; },
        [&] { return add_segment_function_2(2, xs, ys, ys, 2, xs, ys, ys, &n, &held, &alsoHeld, nullptr), 0; },
        [&] { return Engineering_mode(nullptr, 5), 0; },
        [&] { return RandomArray(3, nullptr); },
        [&] { return swap_float(f, nullptr), 0; },
        [&] { return swap_double(nullptr, d), 0; },
        [&] { return swap_int(&n, nullptr), 0; },
        [&] { return gaussj(static_cast<float*>(nullptr), 2, f, 2), 0; },
        [&] { return gaussj(d, 2, nullptr, 2), 0; },
        [&] { return GetInverse(d, nullptr, 2, 2, 1e-10); },
        [&] { return GetInverse(nullptr, d, 2, 2, 1e-10); },
        [&] { return mut_matrix(nullptr, f, f, 2, 2, 2), 0; },
        [&] { return mut_matrix(nullptr, d, d, 2, 2, 2), 0; },
        [&] { return mut_matrix_1(nullptr, f, f, 2, 2, 2), 0; },
        [&] { return mut_matrix_1(nullptr, d, d, 2, 2, 2), 0; },
        [&] { return mut_matrix_lr(nullptr, f, f, f, 2, 2, 2, 2), 0; },
        [&] { return mut_matrix_lr(nullptr, d, d, d, 2, 2, 2, 2), 0; },
        [&] { return mut_matrix_lr_1(nullptr, f, f, f, 2, 2, 2, 2), 0; },
        [&] { return mut_matrix_lr_1(nullptr, d, d, d, 2, 2, 2, 2), 0; },
        [&] { return matrix_transfer(f, 2, index, nullptr, 2); },
        [&] { return matrix_transfer(d, 2, index, nullptr, 2); },
    };
    // The same buffers serve all the calls, and the position in the list is printed on failure.
    // The first position with a changed 7 names the call that wrote it, since later ones would
    // report the same damage.
    for (int call = 0; call < std::ssize(calls); ++call) {
        EXPECT_EQ(calls[call](), 0) << call;
        EXPECT_THAT(f, testing::Each(7)) << call;
        EXPECT_THAT(d, testing::Each(7)) << call;
        EXPECT_TRUE(n == 7 && held == f && alsoHeld == f) << call;
    }
    // The index of an extreme is optional.
    EXPECT_EQ(get_dim_absmax(2, ys, nullptr), 3);
    // Those that hand out an empty result for a failure do so for a missing input too.
    EXPECT_EQ(get_dim_max(2, nullptr, &n), 0);
    // An index of -1 tells a missing input from a true maximum of 0.
    EXPECT_EQ(n, -1);
    // Both pointers still refer to f, an array on the stack, so the function must overwrite them
    // without freeing what they held.
    add_segment_function(2, xs, nullptr, 2, xs, ys, &n, &held, &alsoHeld);
    EXPECT_TRUE(n == 0 && !held && !alsoHeld);
    n = 7;
    add_segment_function_2(2, xs, ys, ys, -1, xs, ys, ys, &n, &held, &alsoHeld, &alsoHeld);
    EXPECT_TRUE(n == 0 && !held && !alsoHeld);
    // And none of them refuses a valid call.
    EXPECT_EQ(trapzd(square, 0, 1, 1), 1.5f);
    // The determinant of an empty matrix is 1, and with no elements to read the null pointer is no
    // obstacle. A negative size, by contrast, gives 0 above.
    EXPECT_EQ(Mat_Det(0, nullptr), 1);
}

TEST(Interpolation, ASmallTriangleIsStillAPlane) {
    // The legs are 0.002 long, so twice the area is just 4e-6. A fixed limit that took such a
    // value for zero would reject a proper triangle. The point asked for is the third corner,
    // where z is 3.
    const float x[] = {0, 0.002f, 0}, y[] = {0, 0, 0.002f}, z[] = {1, 2, 3};
    EXPECT_NEAR(PinMianChaZhi(x, y, z, 0, 0.002f), 3, 1e-5);
    // With z as both coordinates the corners (1, 1), (2, 2) and (3, 3) lie on one line and define
    // no plane. The result has to stay finite all the same.
    EXPECT_TRUE(std::isfinite(PinMianChaZhi(z, z, x, 1, 2)));
}

TEST(Values, RoundsUpToAModulus) {
    // The fraction is cut off before rounding up: 15.5 becomes 15 and stays, and 0.3 becomes 0,
    // while 12.7 becomes 12 and then 15. Up means towards the larger number, so -12.7 goes to -10.
    // A step of 0 leaves the value alone.
    const struct {
        float value;
        int step;
        float rounded;
    } cases[] = {{12.7f, 5, 15}, {15.5, 5, 15},    {0.3f, 5, 0}, {32760, 10, 32760},
                 {-10, 5, -10},  {-12.7f, 5, -10}, {3, 0, 3}};
    for (auto [value, step, rounded] : cases) {
        Engineering_mode(&value, step);
        EXPECT_EQ(value, rounded);
    }
}

TEST(Values, FindsInsertsAndShuffles) {
    const float values[] = {-5, 3, 5, 3};
    // The first of equal candidates wins: -5 and 5 have the same absolute value, so absmax gives
    // position 0, and the smallest absolute value 3 is found at 1 and not at 3.
    const std::tuple<decltype(&get_dim_max), float, int> extremes[] = {
        {get_dim_max, 5, 2}, {get_dim_min, -5, 0}, {get_dim_absmax, 5, 0}, {get_dim_absmin, 3, 1}};
    for (const auto& [find, value, position] : extremes) {
        int index = -1;
        EXPECT_EQ(find(4, values, &index), value);
        EXPECT_EQ(index, position);
    }

    CArray<float, float> descending{3, 1};
    // 2.9 is just 0.1 from the existing 3, nearer than 0.5, so it is not added. The 2 is 1 away
    // from both neighbours and goes between them, keeping the descending order.
    EXPECT_EQ(AddOneX2Array(&descending, 2.9f, 1, 0.5), 0);
    EXPECT_EQ(AddOneX2Array(&descending, 2, 1, 0.5), 1);
    EXPECT_THAT(std::vector(descending.begin(), descending.end()), ElementsAre(3, 2, 1));

    int shuffled[5];
    RandomArray(5, shuffled);
    // The order is random, so the test asks for a permutation: each number from 0 to 4 exactly
    // once.
    EXPECT_THAT(shuffled, testing::UnorderedElementsAre(0, 1, 2, 3, 4));
}

TEST(IntSet, CombinesSetsOfOneRange) {
    // The range runs from -5 to 60, both included. Members outside it are dropped without harm to
    // the rest, so the 61 given for a does not appear in any result.
    const auto setOf = [](const CArray<int, int>& members) {
        CQvIntSet set(-5, 60);
        set.AddArray(&members);
        return set;
    };
    const CQvIntSet a = setOf({-5, 27, 61}), b = setOf({27, 60});
    // The array starts with a 7 to show that GetArray appends and does not replace.
    CArray<int, int> members{7};
    (a + b).GetArray(&members);
    EXPECT_THAT(std::vector(members.begin(), members.end()), ElementsAre(7, -5, 27, 60));
    EXPECT_TRUE(a - b == setOf({-5}) && a * b == setOf({27}));
    EXPECT_TRUE(a * b <= a && !(a >= b));
    // The other set has 66 places too, but they stand for 0 to 65. An intersection with this empty
    // set would be empty, so getting a back shows that sets of different ranges are not combined.
    EXPECT_TRUE(a * CQvIntSet(66) == a);
}

TEST(IntSet, AFilledSetEqualsOneWithEveryValueAdded) {
    // 32 is a multiple of 32 and 40 is not. Places marked by fill beyond the last value would show
    // as an inequality or a wrong count.
    for (const int size : {32, 40}) {
        CQvIntSet filled(size), added(size);
        filled.fill();
        for (int value = 0; value < size; ++value) added.add(value);
        EXPECT_TRUE(filled == added);
        EXPECT_EQ(filled.GetCount(), size);
    }
}

}  // namespace
