// Number conversions that are defined for every value.
#pragma once

#include <climits>

namespace Corvane {

/// `value` cut towards zero and limited to the range of int; NaN gives 0.
constexpr int SaturatedInt(double value) {
    if (value >= INT_MAX) return INT_MAX;
    if (value <= INT_MIN) return INT_MIN;
    return value == value ? static_cast<int>(value) : 0;
}

/// a + b and a - b, wrapping round as device coordinates do instead of overflowing.
constexpr int WrappingSum(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + b);
}
constexpr int WrappingDifference(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - b);
}

}  // namespace Corvane
