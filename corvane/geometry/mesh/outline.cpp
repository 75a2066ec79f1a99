// Point queries against a mesh's boundary.
#include <corvane/geometry/mesh/outline.h>

#include <corvane/framework/core/numbers.h>

namespace Corvane {

using namespace Planar;

namespace {

// A tall side is filed in every band, so their number bounds the memory.
constexpr size_t MostBands = 512;

// Generous for midpoints of midpoints, each rounded at the size of its coordinates.
double RoundingWithin(const Bounds& bounds) {
    constexpr double ShareOfCoordinate = 1e-13;
    // The four terms give the largest coordinate by magnitude: bounds from -500 to 200 use 500,
    // for a tolerance of 5e-11.
    return ShareOfCoordinate * std::max({-bounds.minX, -bounds.minY, bounds.maxX, bounds.maxY});
}

}  // namespace

Outline::Outline(std::span<const CGeoVertex> corners)
    : m_corners(corners),
      m_bounds(corners),
      m_tolerance(RoundingWithin(m_bounds)),
      m_bands(std::min(corners.size() + 1, MostBands)) {
    for (size_t side = 0; side < corners.size(); ++side) {
        const CGeoEdge2D edge(corners[side], EndOf(side));
        // Widening the side's range of y by the tolerance files it in each band where a point
        // counting as on it can fall. A lookup then needs only the point's own band.
        const size_t last = BandAt(edge.GetMaxY() + m_tolerance);
        for (size_t band = BandAt(edge.GetMinY() - m_tolerance); band <= last; ++band) m_bands[band].push_back(side);
    }
}

bool Outline::Encloses(const CGeoVertex& point) const {
    bool inside = false;
    // Each crossing flips the answer. From the middle of a square the ray meets one side, so the
    // point is inside; from the right of it two, so it is outside.
    for (size_t side : SidesNear(point)) inside ^= CrossesLeftRay(m_corners[side], EndOf(side), point);
    return inside;
}

bool Outline::Holds(const CGeoVertex& point) const {
    return Encloses(point) || std::ranges::any_of(SidesNear(point), [&](size_t side) { return IsOnSide(point, side); });
}

std::vector<std::vector<int>> Outline::PointsAlongSides(std::span<const CGeoVertex> points) const {
    std::vector<std::vector<int>> chains(m_corners.size());
    for (int index = 0; index < std::ssize(points); ++index)
        for (size_t side : SidesNear(points[index]))
            if (IsOnSide(points[index], side)) chains[side].push_back(index);
    for (size_t side = 0; side < chains.size(); ++side)
        std::ranges::stable_sort(chains[side], {}, [&](int index) { return m_corners[side].Distance(points[index]); });
    return chains;
}

double Outline::Perimeter() const {
    double length = 0;
    for (size_t side = 0; side < m_corners.size(); ++side) length += m_corners[side].Distance(EndOf(side));
    return length;
}

size_t Outline::BandAt(double y) const {
    const int count = static_cast<int>(m_bands.size());
    // With y from 0 to 10 and 5 bands, y = 4 falls in band 2, and y = 10 gives 5, clamped to 4. In
    // a flat outline the division by zero yields an infinity or NaN, which a plain cast to int
    // could not take.
    const double share = (y - m_bounds.minY) / (m_bounds.maxY - m_bounds.minY);
    return std::clamp(SaturatedInt(share * count), 0, count - 1);
}

bool Outline::IsOnSide(const CGeoVertex& point, size_t side) const {
    const CGeoVertex along = EndOf(side) - m_corners[side];
    const CGeoVertex offset = point - m_corners[side];
    const double lengthSquared = Dot(along, along);
    const double ahead = Dot(along, offset);
    const double aside = Cross(along, offset);
    // The cross product is the distance from the line times the side's length, so comparing
    // squares spares a root and a division. The side must have length: with equal corners each
    // term is 0 and every point would pass. Prepare drops repeated corners.
    return ahead >= 0 && ahead <= lengthSquared && aside * aside <= m_tolerance * m_tolerance * lengthSquared;
}

}  // namespace Corvane
