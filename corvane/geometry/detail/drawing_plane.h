// World points seen as plane points, for the drawing value types.
#pragma once

#include <corvane/geometry/detail/measuring.h>
#include <corvane/geometry/shapes/point.h>

namespace Corvane::Figures {

// The drawing value types have constants of their own, cut to ten decimals. The float 2 pi lies above this full turn,
// so a sweep of that size makes a circle.
inline constexpr double ShapeHalfTurn = 3.1415926535;
inline constexpr double ShapeQuarterTurn = ShapeHalfTurn / 2;
inline constexpr double ShapeFullTurn = 2 * ShapeHalfTurn;

inline Point<float> InPlane(const CFPoint& point) {
    return {point.x, point.y};
}

/// Sets x and y; z stays.
template <std::floating_point Real>
void PlaceAt(CFPoint& target, Point<Real> point) {
    target.x = static_cast<float>(point.x);
    target.y = static_cast<float>(point.y);
}

inline double PlaneDistance(const CFPoint& a, const CFPoint& b) {
    return Length(Converted<double>(InPlane(b) - InPlane(a)));
}

/// The direction from one point to another, from -pi to pi.
inline double Bearing(const CFPoint& from, const CFPoint& to) {
    return std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x));
}

/// The point at a distance and direction from another, with z = 0.
inline CFPoint PointFrom(const CFPoint& origin, double distance, double direction) {
    return {static_cast<float>(origin.x + distance * std::cos(direction)),
            static_cast<float>(origin.y + distance * std::sin(direction))};
}

/// The angle as a counter-clockwise turn of at most a full one.
inline double WithinTurn(double angle) {
    angle = std::fmod(angle, ShapeFullTurn);
    return angle < 0 ? angle + ShapeFullTurn : angle;
}

/// The selection rule of a rectangle dragged from a to b. `overLine(origin, angle, reach)` tells whether the figure
/// meets a half-line.
template <class Figure, class OverLine>
bool SelectedByDrag(const Figure& figure, const CFPoint& a, const CFPoint& b, OverLine overLine) {
    CFPoint low, high;
    figure.GetRect(low, high);
    if (low.Contain(a, b) && high.Contain(a, b)) return true;
    if (b.x >= a.x) return false;
    const auto crossesEdgesFrom = [&](const CFPoint& corner, const CFPoint& opposite) {
        // A reach of 0 would mean "no limit".
        const CFPoint reach = opposite - corner;
        return overLine(corner, 0, reach.x) || (reach.y != 0 && overLine(corner, HalfPiF, reach.y));
    };
    return crossesEdgesFrom(a, b) || crossesEdgesFrom(b, a);
}

}  // namespace Corvane::Figures
