// The sum of two piecewise-linear functions.
#include <corvane/foundation/numerics/interpolation.h>
#include <corvane/foundation/numerics/outputs.h>
#include <corvane/foundation/numerics/work_array.h>
#include <corvane/foundation/startup/globals.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

namespace {

using Abscissas = std::span<const float>;

// Adds two functions by merging their abscissas into one sorted list and evaluating both at each
// entry. The first form looks up its segments in ValueOrZero, and the form with jumps uses the
// left and right table functions. The outputs are reset first and filled only after all columns
// are allocated. Until then smart pointers own the columns, so an early return frees them and
// leaves the caller with a count of 0 and null arrays.
Abscissas AbscissasOf(const float* x, int n) {
    return {x, static_cast<std::size_t>(std::max(n, 0))};
}

/// Whether the arrays of a function of n points are all given.
bool AreFunctions(std::initializer_list<const float*> arrays, int n) {
    // A count of 0 passes even with null arrays, so an empty function can be added and contributes
    // 0 everywhere.
    return std::ranges::all_of(arrays, [n](const float* array) { return Corvane::IsArray(array, n); });
}

/// Room for a value at each abscissa of both functions; null when the sum is not to be formed.
std::unique_ptr<float[]> NewColumn(Abscissas p, Abscissas q) {
    if (YD_ERROR_CODE != 0) return nullptr;
    // The sum of both lengths is the upper limit, reached when no abscissa of q is dropped;
    // otherwise the tail of the column stays unused.
    return Corvane::NewWorkArray<float>(std::ssize(p) + std::ssize(q), L"Out of memery in add_seg_ment_function");
}

/// Writes all of `p`, and those of `q` that `p` lacks, in ascending order. Returns their number.
int MergeAbscissas(Abscissas p, Abscissas q, double tolerance, float* merged) {
    float* const endOfP = std::ranges::copy(p, merged).out;
    std::stable_sort(merged, endOfP);
    float* end = endOfP;
    for (const float x : q) {
        const auto isNear = [&](float other) { return std::fabs(other - x) < tolerance; };
        // The search covers only the sorted part that came from p. The entries of q appended
        // behind it are not in order yet, and they are not compared with each other, so near
        // neighbours within q all stay.
        const float* const above = std::lower_bound(merged, endOfP, x);
        // The nearest values of p are the first one not below x and the one before it, so two
        // tests are enough. With p = {0, 1}, x = 1.000001 and a tolerance of 1e-5, the second test
        // drops x.
        if (!(above != endOfP && isNear(*above)) && !(above != merged && isNear(above[-1]))) *end++ = x;
    }
    std::stable_sort(merged, end);
    return static_cast<int>(end - merged);
}

/// liner_inter inside the table, with its segment found by halving; 0 outside.
float ValueOrZero(Abscissas x, const float* y, float x0) {
    // The test for an empty table must come first, since front and back need an element.
    if (x.empty() || !(x.front() <= x0 && x0 <= x.back())) return 0;
    if (x.size() == 1) return y[0];
    // Leaving both end nodes out of the search keeps `first` between 0 and size - 2, so a right
    // neighbour exists. For nodes 0, 1, 2, x0 = 0 gives segment 0 and x0 = 2 gives segment 1.
    const auto first = std::lower_bound(x.begin() + 1, x.end() - 1, x0) - x.begin() - 1;
    return liner_inter(x.data() + first, y + first, 2, x0);
}

}  // namespace

void add_segment_function(int np, const float* xp, const float* yp, int nq, const float* xq, const float* yq, int* n,
                          float** x, float** y) {
    constexpr double Tolerance = 1e-7;
    if (!Corvane::AllGiven(n, x, y)) return;
    // A negative count becomes an empty span here and is turned away by AreFunctions below.
    const Abscissas p = AbscissasOf(xp, np), q = AbscissasOf(xq, nq);
    *n = 0;
    *x = *y = nullptr;
    if (!AreFunctions({xp, yp}, np) || !AreFunctions({xq, yq}, nq)) return;
    auto merged = NewColumn(p, q);
    auto sums = NewColumn(p, q);
    if (!merged || !sums) return;

    *n = MergeAbscissas(p, q, Tolerance, merged.get());
    for (int i = 0; i < *n; ++i) sums[i] = ValueOrZero(p, yp, merged[i]) + ValueOrZero(q, yq, merged[i]);
    *x = merged.release();
    *y = sums.release();
}

void add_segment_function_2(int np, const float* xp, const float* ylp, const float* yrp, int nq, const float* xq,
                            const float* ylq, const float* yrq, int* n, float** x, float** yl, float** yr) {
    // This equals the node tolerance of the left and right table functions.
    constexpr double Tolerance = 1e-5;
    if (!Corvane::AllGiven(n, x, yl, yr)) return;
    const Abscissas p = AbscissasOf(xp, np), q = AbscissasOf(xq, nq);
    *n = 0;
    *x = *yl = *yr = nullptr;
    if (!AreFunctions({xp, ylp, yrp}, np) || !AreFunctions({xq, ylq, yrq}, nq)) return;
    auto merged = NewColumn(p, q);
    auto left = NewColumn(p, q);
    auto right = NewColumn(p, q);
    if (!merged || !left || !right) return;

    *n = MergeAbscissas(p, q, Tolerance, merged.get());
    for (int i = 0; i < *n; ++i) {
        const float at = merged[i];
        // At an inner node of one function its two sides differ by its jump, while the other
        // function, if it has no node there, adds the same value to both.
        left[i] = liner_inter_2_left(np, xp, ylp, yrp, at) + liner_inter_2_left(nq, xq, ylq, yrq, at);
        right[i] = liner_inter_2_right(np, xp, ylp, yrp, at) + liner_inter_2_right(nq, xq, ylq, yrq, at);
    }
    *x = merged.release();
    *yl = left.release();
    *yr = right.release();
}
