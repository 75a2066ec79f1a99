// DXF's arbitrary-axis rule: the world placement of coordinates given in an entity's own plane.
#include <corvane/drawing/entities/extrusion.h>

#include <corvane/drawing/entities/plan_geometry.h>

#include <algorithm>
#include <cmath>

namespace Corvane {
namespace {

/// Below this in both x and y, a direction counts as near the world's z axis, and the plane's x axis is taken square
/// to the world's y axis instead of its z axis.
constexpr double NearZ = 1.0 / 64;

DxfPoint Cross(const DxfPoint& a, const DxfPoint& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double LargestComponent(const DxfPoint& a) {
    return std::max({std::abs(a.x), std::abs(a.y), std::abs(a.z)});
}

/// Of any finite direction that is not 0: scaled by its largest component first, its squared length neither overflows
/// nor underflows.
DxfPoint Unit(const DxfPoint& a) {
    const double largest = LargestComponent(a);
    const DxfPoint scaled{a.x / largest, a.y / largest, a.z / largest};
    const double length = std::sqrt(scaled.x * scaled.x + scaled.y * scaled.y + scaled.z * scaled.z);
    return {scaled.x / length, scaled.y / length, scaled.z / length};
}

}  // namespace

bool ObjectCoordinates::HasUsableDirection() const {
    const auto& [x, y, z] = m_ptDirection;
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && LargestComponent(m_ptDirection) > 0;
}

bool ObjectCoordinates::IsFlat() const {
    return IsWorld() || (m_ptDirection.x == 0 && m_ptDirection.y == 0);
}

bool ObjectCoordinates::FacesDown() const {
    return !IsWorld() && m_ptDirection.z < 0;
}

ObjectCoordinates::Axes ObjectCoordinates::UnitAxes() const {
    if (IsWorld()) return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const DxfPoint z = Unit(m_ptDirection);
    const DxfPoint worldAxis = std::abs(z.x) < NearZ && std::abs(z.y) < NearZ ? DxfPoint{0, 1, 0} : DxfPoint{0, 0, 1};
    const DxfPoint x = Unit(Cross(worldAxis, z));
    return {x, Unit(Cross(z, x)), z};
}

DxfPoint ObjectCoordinates::Placed(const DxfPoint& point) const {
    const auto [x, y, z] = UnitAxes();
    // Adding 0 turns a -0 into 0, which a file would otherwise show as "-0.0".
    return {point.x * x.x + point.y * y.x + point.z * z.x + 0.0, point.x * x.y + point.y * y.y + point.z * z.y + 0.0,
            point.x * x.z + point.y * y.z + point.z * z.z + 0.0};
}

double ObjectCoordinates::Placed(double degrees) const {
    // Facing straight down, the x axis is the world's -x and the y axis its y: the exact mirror.
    if (IsFlat()) return WrappedDegrees(HalfTurn - degrees);
    const DxfPoint direction = ToWorld(DxfPoint{std::cos(Radians(degrees)), std::sin(Radians(degrees)), 0});
    return WrappedDegrees(Degrees(std::atan2(direction.y, direction.x)));
}

void ObjectCoordinates::PlaceArc(double& startAngle, double& endAngle) const {
    const double sweep = ArcSweep(startAngle, endAngle);
    startAngle = ToWorld(FacesDown() ? endAngle : startAngle);
    endAngle = startAngle + sweep;
}

Transformation ObjectCoordinates::Map() const {
    const auto [x, y, z] = UnitAxes();
    const double byRows[] = {x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z};
    return {byRows, nullptr, nullptr};
}

}  // namespace Corvane
