// Interpolation in tables and on planes.
#include <corvane/foundation/numerics/interpolation.h>
#include <corvane/foundation/numerics/outputs.h>
#include <corvane/foundation/numerics/work_array.h>

#include <cfloat>
#include <cmath>

namespace {

// Interpolates with a polynomial through all points, with straight lines between table nodes, or
// on a plane through three points. Both table templates only choose a segment and leave the
// arithmetic to InterpolateSegment, and the float and double functions forward to them. The left
// and right forms differ solely in the array that supplies the value at a node.
constexpr int ShortSegmentWarning = 202;

template <class Real>
Real InterpolateSegment(Real x1, Real y1, Real x2, Real y2, Real x0) {
    constexpr double Shortest = 1e-20;
    Real length = x2 - x1;
    if (std::fabs(length) < Shortest) {
        tell_error(ShortSegmentWarning, L"线性插值函数发现错误,两点距离太近 !");
        // The calculation goes on after the warning, with a positive length in place of the tiny
        // one, so the division below has a divisor other than 0.
        length = static_cast<float>(Shortest);
    }
    return (x0 - x1) * ((y2 - y1) / length) + y1;
}

template <class Real>
Real InterpolateTable(const Real* x, const Real* y, int n, Real x0) {
    if (n < 1 || !Corvane::AllGiven(x, y)) return 0;
    if (n < 2) return y[0];
    int k = 0;
    // An x0 at or before the first node keeps segment 0, and one beyond the last node stops at
    // segment n - 2, so the end segments are extended. For nodes 0, 1, 3 and x0 = 5, k stops at 1.
    if (!(x0 <= x[0]))
        while (k < n - 2 && !(x[k] <= x0 && x0 <= x[k + 1])) ++k;
    return InterpolateSegment(x[k], y[k], x[k + 1], y[k + 1], x0);
}

template <class Real>
Real InterpolateWithJumps(int n, const Real* x, const Real* yl, const Real* yr, Real x0, const Real* atNodes) {
    constexpr double NodeTolerance = 1e-5;
    // The range test is written as a negation so that a NaN x0 also gives 0.
    if (n < 1 || !Corvane::AllGiven(x, yl, yr) || !(x[0] <= x0 && x0 <= x[n - 1])) return 0;
    const auto isAt = [&](Real node) { return std::fabs(node - x0) < NodeTolerance; };
    // Finds the first node that is at or above x0, or within the tolerance of it. The last node is
    // left out of the search and is the answer when no earlier one fits. For nodes 0, 1, 2 and x0
    // = 1.5, i is 2, and the line runs from yr[1] to yl[2].
    const auto i = std::partition_point(x, x + n - 1, [&](Real node) { return node < x0 && !isAt(node); }) - x;
    if (i == 0 || isAt(x[i])) return atNodes[i];
    return InterpolateSegment(x[i - 1], yr[i - 1], x[i], yl[i], x0);
}

}  // namespace

// Neville's scheme: each round raises the degree by one and adds the correction that stays nearest to x.
void polint(const float* xa, const float* ya, int n, float x, float* y, float* dy) {
    if (n < 1 || !Corvane::AllGiven(xa, ya, y, dy)) return;
    const auto corrections = Corvane::NewWorkArray<float>(2LL * n, L"Out of memery in polint");
    if (!corrections) return;
    float* const towardsEnd = corrections.get();
    // One allocation serves both columns: copy_n returns the end of the first half, where the
    // second begins.
    float* const towardsStart = std::copy_n(ya, n, towardsEnd);
    std::copy_n(ya, n, towardsStart);

    const auto isNearer = [x](float a, float b) { return std::fabs(x - a) < std::fabs(x - b); };
    auto first = std::min_element(xa, xa + n, isNearer) - xa;  // Of the points used so far.
    *y = ya[first];
    *dy = 0;
    // Before each round, *y is the value of the polynomial through `degree` neighbouring points
    // starting at `first`. The round adds a point on the right through towardsEnd or on the left
    // through towardsStart, which moves `first` down. With n = 4 and first = 2, the path goes
    // left, left, then right.
    for (int degree = 1; degree < n; ++degree) {
        // Ascending order matters: towardsEnd[i + 1] must still hold the previous round's value
        // when entry i is replaced.
        for (int i = 0; i < n - degree; ++i) {
            const float toFirst = xa[i] - x, toLast = xa[i + degree] - x;
            if (toFirst - toLast == 0) tell_error(Corvane::Report::Error, L"Error in polint");
            const float ratio = (towardsEnd[i + 1] - towardsStart[i]) / (toFirst - toLast);
            towardsStart[i] = toLast * ratio;
            towardsEnd[i] = toFirst * ratio;
        }
        *dy = 2 * first < n - degree ? towardsEnd[first] : towardsStart[--first];
        *y += *dy;
    }
}

float liner_inter(const float* x, const float* y, int n, float x0) {
    return InterpolateTable(x, y, n, x0);
}
double liner_inter(const double* x, const double* y, int n, double x0) {
    return InterpolateTable(x, y, n, x0);
}

float liner_inter_2_left(int n, const float* x, const float* yl, const float* yr, float x0) {
    return InterpolateWithJumps(n, x, yl, yr, x0, yl);
}

double liner_inter_2_left(int n, const double* x, const double* yl, const double* yr, double x0) {
    return InterpolateWithJumps(n, x, yl, yr, x0, yl);
}

float liner_inter_2_right(int n, const float* x, const float* yl, const float* yr, float x0) {
    return InterpolateWithJumps(n, x, yl, yr, x0, yr);
}

double liner_inter_2_right(int n, const double* x, const double* yl, const double* yr, double x0) {
    return InterpolateWithJumps(n, x, yl, yr, x0, yr);
}

float PinMianChaZhi(const float* x, const float* y, const float* z, float x0, float y0) {
    constexpr float SubstituteNormalZ = 1e-5f;
    if (!Corvane::AllGiven(x, y, z)) return 0;
    const float dx1 = x[1] - x[0], dy1 = y[1] - y[0], dz1 = z[1] - z[0];
    const float dx2 = x[2] - x[0], dy2 = y[2] - y[0], dz2 = z[2] - z[0];
    // The normal is the cross product of the two edges from point 0; dividing its x and y parts by
    // -normalZ gives the slopes of the plane.
    const float normalX = dy1 * dz2 - dz1 * dy2, normalY = dz1 * dx2 - dx1 * dz2;
    float normalZ = dx1 * dy2 - dy1 * dx2;
    // Relative, so that a small but sound triangle is not taken for a line.
    const float rounding = FLT_EPSILON * (std::fabs(dx1 * dy2) + std::fabs(dy1 * dx2));
    // For (0, 0), (1, 1), (2, 2) normalZ is 0 and is replaced. A right triangle with legs of 0.001
    // has about 1e-6, far above its rounding bound, and is kept.
    if (std::fabs(normalZ) <= rounding && std::fabs(normalZ) < SubstituteNormalZ) normalZ = SubstituteNormalZ;
    const float slopeX = -normalX / normalZ, slopeY = -normalY / normalZ;
    return slopeX * x0 + slopeY * y0 + (z[0] - slopeX * x[0] - slopeY * y[0]);
}
