// Matchers for points and rectangles, and readable failure messages for both.
#pragma once

#include <corvane/geometry/shapes/point.h>
#include <corvane/geometry/shapes/rect.h>
#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

// Prints points and rectangles as coordinates in failure messages, and compares them with a
// tolerance. GoogleTest picks PrintTo by the type of the value it reports. The matcher templates
// can't deduce a type from a braced list, so PointNear and RectNear take parameters of fixed types
// and pass them on.
inline void PrintTo(const CFPoint& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

inline void PrintTo(const CFRect& rect, std::ostream* out) {
    *out << '(' << rect.minX << ", " << rect.minY << ") to (" << rect.maxX << ", " << rect.maxY << ')';
}

// The tolerance holds for each axis, not for the distance: with 1, (1, 1, 1) still matches the
// origin.
MATCHER_P2(PointWithin, expected, tolerance, "") {
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance &&
           std::abs(arg.z - expected.z) <= tolerance;
}

MATCHER_P2(RectWithin, expected, tolerance, "") {
    return std::abs(arg.minX - expected.minX) <= tolerance && std::abs(arg.minY - expected.minY) <= tolerance &&
           std::abs(arg.maxX - expected.maxX) <= tolerance && std::abs(arg.maxY - expected.maxY) <= tolerance;
}

/// Matches anything with x, y and z: EXPECT_THAT(point, PointNear({1, 2})).
inline auto PointNear(const CFPoint& expected, double tolerance = 1e-4) {
    return PointWithin(expected, tolerance);
}

/// EXPECT_THAT(extent, RectNear({0, 0, 2, 1})).
inline auto RectNear(const CFRect& expected, double tolerance = 1e-4) {
    return RectWithin(expected, tolerance);
}
