// A mesh's boundary, indexed for many point queries. Internal.
#pragma once

#include <corvane/geometry/mesh/planar.h>

#include <span>
#include <vector>

namespace Corvane {

/// A closed polygon whose sides are filed in horizontal bands. It borrows its corners.
/// A point is on a side when its distance is no more than rounding explains, at any scale.
class Outline {
public:
    explicit Outline(std::span<const CGeoVertex> corners);

    /// False below three corners: such an outline bounds nothing and is not to be asked.
    bool Exists() const { return m_corners.size() >= 3; }
    /// Whether the point is inside, without tolerance; a point on a side may go either way.
    bool Encloses(const CGeoVertex& point) const;
    /// Whether the point is inside or on a side.
    bool Holds(const CGeoVertex& point) const;
    /// For each side, the indices of the points that lie on it, in order from its start.
    std::vector<std::vector<int>> PointsAlongSides(std::span<const CGeoVertex> points) const;
    double Area() const { return std::abs(Planar::SignedArea(m_corners)); }
    double Perimeter() const;
    /// How far from a side a point on it may be.
    double Tolerance() const { return m_tolerance; }

private:
    const CGeoVertex& EndOf(size_t side) const { return m_corners[side + 1 == m_corners.size() ? 0 : side + 1]; }
    size_t BandAt(double y) const;
    const std::vector<size_t>& SidesNear(const CGeoVertex& point) const { return m_bands[BandAt(point.m_dY)]; }
    bool IsOnSide(const CGeoVertex& point, size_t side) const;

    std::span<const CGeoVertex> m_corners;
    Planar::Bounds m_bounds;
    double m_tolerance;
    std::vector<std::vector<size_t>> m_bands;
};

}  // namespace Corvane
