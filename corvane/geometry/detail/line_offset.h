// How far a point lies from a line, worked out nearly exactly, against how far the rounding of the coordinates can
// put a point of that line from it.
#pragma once

#include <corvane/geometry/detail/figures.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Corvane::Figures {

/// A value as the unevaluated sum of two doubles, the second far below the first's last place.
struct DoubleDouble {
    double high = 0;
    double low = 0;
};

/// a + b, exactly.
inline DoubleDouble ExactSum(double a, double b) {
    const double sum = a + b, bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

/// a * b, exactly, by halving the digits of each factor, which needs no fused multiply-add.
inline DoubleDouble ExactProduct(double a, double b) {
    constexpr double Splitter = 134217729;  // 2^27 + 1
    const auto split = [](double value) {
        const double scaled = Splitter * value, high = scaled - (scaled - value);
        return std::pair{high, value - high};
    };
    const auto [aHigh, aLow] = split(a);
    const auto [bHigh, bLow] = split(b);
    const double product = a * b;
    return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

struct LineOffset {
    double distance = 0;  ///< Signed, positive on the left of the line's direction.
    double noise = 0;     ///< How far rounding can have moved the point off the line, or the line off it.
};

/// A point's distance from the line through a segment, with its rounding noise: the precision's epsilon times the
/// size of the point and of the segment's ends, the ends weighed by how far along the line the point lies. That is a
/// little more than rounding each of these coordinates once can move a point that lay on the line. A segment with
/// coincident ends gives a NaN distance.
template <std::floating_point Real>
LineOffset OffsetFromLine(Point<Real> point, Segment<Real> line) {
    const auto difference = [](Real a, Real b) { return ExactSum(a, -static_cast<double>(b)); };
    const DoubleDouble dx = difference(line.to.x, line.from.x), dy = difference(line.to.y, line.from.y);
    const DoubleDouble px = difference(point.x, line.from.x), py = difference(point.y, line.from.y);
    const DoubleDouble left = ExactProduct(dx.high, py.high), right = ExactProduct(dy.high, px.high);
    const double cross = (left.high - right.high) + (left.low - right.low) + (dx.high * py.low + dx.low * py.high) -
                         (dy.high * px.low + dy.low * px.high);
    const double lengthSquared = dx.high * dx.high + dy.high * dy.high;
    if (!(lengthSquared > 0)) return {std::numeric_limits<double>::quiet_NaN(), 0};

    const double along = (px.high * dx.high + py.high * dy.high) / lengthSquared;
    const auto size = [](Point<Real> p) { return static_cast<double>(std::max(std::abs(p.x), std::abs(p.y))); };
    const double rounding = std::numeric_limits<Real>::epsilon();
    return {cross / std::sqrt(lengthSquared),
            rounding * (size(point) + std::abs(1 - along) * size(line.from) + std::abs(along) * size(line.to))};
}

}  // namespace Corvane::Figures
