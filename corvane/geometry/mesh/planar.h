// Plane arithmetic that the triangulators share. Internal; only x and y of a vertex count.
#pragma once

#include <corvane/geometry/mesh/kernel.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace Corvane::Planar {

/// The indices of a triangle's corners.
using Triple = std::array<int, 3>;

inline double Dot(const CGeoVertex& u, const CGeoVertex& v) {
    return u.m_dX * v.m_dX + u.m_dY * v.m_dY;
}

inline double Cross(const CGeoVertex& u, const CGeoVertex& v) {
    return u.m_dX * v.m_dY - u.m_dY * v.m_dX;
}

/// Twice the triangle's area; positive when a, b, c run counter-clockwise.
inline double Turn(const CGeoVertex& a, const CGeoVertex& b, const CGeoVertex& c) {
    return Cross(b - a, c - a);
}

inline CGeoVertex Midpoint(const CGeoVertex& a, const CGeoVertex& b) {
    return a * 0.5 + b * 0.5;
}

/// The three points must not be collinear.
inline CGeoVertex Circumcentre(const CGeoVertex& a, const CGeoVertex& b, const CGeoVertex& c) {
    const CGeoVertex leftOfChord(a.m_dY - b.m_dY, b.m_dX - a.m_dX, 0);
    return Midpoint(a, b) + leftOfChord * (Dot(c - b, c - a) / (2 * Turn(a, b, c)));
}

inline bool IsFinite(const CGeoVertex& point) {
    return std::isfinite(point.m_dX) && std::isfinite(point.m_dY);
}

/// Positive for a counter-clockwise polygon. Summed about the first corner, so its position costs no accuracy.
inline double SignedArea(std::span<const CGeoVertex> corners) {
    double twice = 0;
    for (size_t i = 2; i < corners.size(); ++i) twice += Turn(corners[0], corners[i - 1], corners[i]);
    return twice / 2;
}

/// Whether the side from a to b crosses the ray from the point towards -x. Of its ends only the upper one counts, so
/// a ray through a corner counts once where the boundary passes and twice or never where it turns back.
inline bool CrossesLeftRay(const CGeoVertex& a, const CGeoVertex& b, const CGeoVertex& point) {
    const bool aIsUpper = a.m_dY >= point.m_dY;
    if (aIsUpper == (b.m_dY >= point.m_dY)) return false;
    return (aIsUpper ? Turn(a, b, point) : Turn(b, a, point)) > 0;
}

/// The box around some points.
struct Bounds {
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;

    explicit Bounds(std::span<const CGeoVertex> points) {
        for (const CGeoVertex& point : points) {
            minX = std::min(minX, point.m_dX);
            minY = std::min(minY, point.m_dY);
            maxX = std::max(maxX, point.m_dX);
            maxY = std::max(maxY, point.m_dY);
        }
    }

    double LongerSide() const { return std::max(maxX - minX, maxY - minY); }
    CGeoVertex Centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2, 0}; }
};

}  // namespace Corvane::Planar
