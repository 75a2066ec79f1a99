// Comparing, interpolating and ordering the numbers of coordinate lists.
#include <corvane/geometry/plane/values.h>

#include <corvane/foundation/numerics/values.h>
#include <corvane/geometry/plane/primitives.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Coordinates nearer than this count as the same.
constexpr float SameValue = 1e-6f;

// Whether the first coordinate that is not within the tolerance of 0 is positive.
bool LeadsPositive(const CFPoint& difference, float tolerance) {
    // Later coordinates count only when the earlier ones are within the tolerance: for 0.1, (0.05,
    // 2, -1) is decided by the 2. The test against 0 matters for a tolerance of 0, where equal
    // coordinates must still pass to the next.
    for (const float value : {difference.x, difference.y, difference.z})
        if (value != 0 && std::abs(value) >= tolerance) return value > tolerance;
    return false;
}

// Expects the array to be ordered already in the direction asked for, since the new point goes
// before the first one that should follow it.
template <class Array>
int InsertPoint(Array* points, const CFPoint& point, bool descending, float tolerance) {
    const auto same = [&](const CFPoint& other) {
        const CFPoint apart = point - other;
        return std::max({std::abs(apart.x), std::abs(apart.y), std::abs(apart.z)}) <= tolerance;
    };
    const auto precedes = [&](const CFPoint& other) {
        return LeadsPositive(descending ? point - other : other - point, tolerance);
    };
    if (!points || std::ranges::any_of(*points, same)) return 0;
    // When no point should follow, find_if gives the end and the point is appended; this also
    // covers an empty array.
    points->InsertAt(std::ranges::find_if(*points, precedes) - points->begin(), point);
    return 1;
}

}  // namespace

bool eq(double a, double b, double tolerance) {
    // The first test keeps equal infinities and a tolerance of 0 working, as the second would fail
    // for both. For 1000 and 1000.5 with 0.001, 1.001 > 0.5 holds.
    return a == b || std::min(std::abs(a), std::abs(b)) * tolerance + tolerance > std::abs(a - b);
}

int cmp(double a, double b, double tolerance) {
    if (eq(a, b, tolerance)) return 0;
    return a < b ? -1 : 1;
}

double InterPolation(double x1, double y1, double x2, double y2, double x, double y, double value1, double value2) {
    const double length = get_dist(x1, y1, x2, y2);
    // With values 0 at (0,0) and 100 at (10,0), both (5,0) and (-5,0) give 50, and (15,0) gives
    // 150. Points too close together would divide by nearly 0.
    return length < SameValue ? value1 : value1 + get_dist(x1, y1, x, y) / length * (value2 - value1);
}

float LinearInsert(float x1, float y1, float x2, float y2, float x, int second) {
    constexpr double verticalWithin = 1e-6;
    if (std::abs(x2 - x1) < verticalWithin) return second ? y2 : y1;
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

int Add_Float_To_FloatArray(CArray<float, float>& values, float value) {
    return AddOneX2Array(&values, value, /*descending=*/0, SameValue);
}

int AddOneCFPoint2Array(CArray<CFPoint, CFPoint>* points, CFPoint point, int descending, float tolerance) {
    return InsertPoint(points, point, descending, tolerance);
}

int AddOneCFPoint2Array(CArray<CFPoint>* points, CFPoint point, int descending, float tolerance) {
    return InsertPoint(points, point, descending, tolerance);
}

// A selection sort, because callers' results depend on the order in which it leaves equal keys.
void SortFloatArray(int count, float* keys, float* values) {
    if (!keys || !values) return;
    for (int i = 0; i + 1 < count; ++i) {
        // min_element picks the first of equal keys, yet the swap can carry one past another: keys
        // 2, 2, 1 end with the two 2s exchanged, and their values with them.
        const auto smallest = std::min_element(keys + i, keys + count) - keys;
        std::swap(keys[i], keys[smallest]);
        std::swap(values[i], values[smallest]);
    }
}
