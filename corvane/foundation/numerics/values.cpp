// Small operations on numbers and arrays of numbers.
#include <corvane/foundation/numerics/outputs.h>
#include <corvane/foundation/numerics/values.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <numeric>

namespace {

// Finds extremes, inserts into sorted arrays, rounds to a step, shuffles indices and swaps values.
// The four extreme functions share one search and differ in the order and the measure they pass to
// it. Both insertion functions share a template that looks for near values before it looks for the
// position.
float Magnitude(float value) {
    return std::fabs(value);
}

template <class Order, class Measure>
float Extreme(int n, const float* values, int* index, Order precedes, Measure measure) {
    // The search is always for a minimum under the given order, so `greater` yields the largest.
    // Among equals the first wins: for -3, 2, 3 the largest magnitude is 3 at index 0.
    const int found = n < 1 || !values
                          ? -1
                          : static_cast<int>(std::ranges::min_element(values, values + n, precedes, measure) - values);
    if (index) *index = found;
    return found < 0 ? 0 : measure(values[found]);
}

template <class Number>
int InsertUnlessNear(CArray<Number, Number>* values, Number x, bool descending, float tolerance) {
    // Taking the value as a double keeps the difference of two distant ints from overflowing. The
    // comparison is strict, so a tolerance of 0 lets duplicates in.
    const auto isNear = [&](double value) { return static_cast<float>(std::fabs(value - x)) < tolerance; };
    if (!values || std::ranges::any_of(*values, isNear)) return 0;
    const auto follows = [&](Number value) { return descending ? value < x : value > x; };
    // When no element follows x, the search returns the end and x is appended. Adding 3 to 1, 3, 5
    // with tolerance 0 puts it at index 2.
    values->InsertAt(std::ranges::find_if(*values, follows) - values->begin(), x);
    return 1;
}

}  // namespace

float get_dim_max(int n, const float* values, int* index) {
    return Extreme(n, values, index, std::greater(), std::identity());
}

float get_dim_min(int n, const float* values, int* index) {
    return Extreme(n, values, index, std::less(), std::identity());
}

float get_dim_absmax(int n, const float* values, int* index) {
    return Extreme(n, values, index, std::greater(), Magnitude);
}

float get_dim_absmin(int n, const float* values, int* index) {
    return Extreme(n, values, index, std::less(), Magnitude);
}

void Engineering_mode(float* value, int step) {
    if (step == 0 || !Corvane::AllGiven(value)) return;
    const double modulus = std::fabs(step);
    // Rounding goes towards positive infinity, and the sign of the step has no effect. With step
    // 5, 7.9 becomes 7, then 1.4, then 2 multiples, which is 10; -7.9 becomes -5.
    const double multiples = std::ceil(std::trunc(*value) / modulus);
    *value = multiples == 0 ? 0 : static_cast<float>(multiples * modulus);  // Never -0, which would print as "-0".
}

int AddOneX2Array(CArray<float, float>* values, float x, int descending, float tol) {
    return InsertUnlessNear(values, x, descending, tol);
}

int AddOneX2Array(CArray<int, int>* values, int x, int descending, float tol) {
    return InsertUnlessNear(values, x, descending, tol);
}

int RandomArray(int n, int* out) {
    // This restarts the sequence of `rand` for its other users too, even when the call then
    // returns without filling anything.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    if (n < 1 || !Corvane::AllGiven(out)) return 0;
    std::vector<int> keys(n);
    // The product is unsigned, so it wraps instead of overflowing. Only the order of the keys
    // counts, and negative ones do no harm.
    for (int& key : keys) key = static_cast<int>(std::rand() * (static_cast<unsigned>(n) + 1));
    std::iota(out, out + n, 0);
    // Sorting moves the indices and leaves the keys in place, so the result is a permutation
    // whatever the keys are; equal keys keep their indices in ascending order.
    std::stable_sort(out, out + n, [&](int a, int b) { return keys[a] < keys[b]; });
    return 0;
}

void swap_float(float* a, float* b) {
    if (Corvane::AllGiven(a, b)) std::swap(*a, *b);
}
void swap_double(double* a, double* b) {
    if (Corvane::AllGiven(a, b)) std::swap(*a, *b);
}
void swap_int(int* a, int* b) {
    if (Corvane::AllGiven(a, b)) std::swap(*a, *b);
}
