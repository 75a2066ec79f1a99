// From a number as it is shown to the number that is stored. Internal to the library.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace Corvane::Tables {

/// `shown` divided by the display factor, within the range of the type; 0 in place of a NaN.
template <std::floating_point Real>
Real StoredReal(double shown, double factor) {
    constexpr double Largest = std::numeric_limits<Real>::max();
    const double value = shown / factor;
    return std::isnan(value) ? 0 : static_cast<Real>(std::clamp(value, -Largest, Largest));
}

}  // namespace Corvane::Tables
