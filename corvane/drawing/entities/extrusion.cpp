// DXF's arbitrary-axis rule: the world placement of coordinates given in an entity's own plane.
#include <corvane/drawing/entities/extrusion.h>

#include <corvane/drawing/entities/plan_geometry.h>

#include <cmath>

namespace Corvane {
namespace {

/// Below this in both x and y, a direction counts as near the world's z axis, and the plane's x axis is taken square
/// to the world's y axis instead of its z axis.
constexpr double NearZ = 1.0 / 64;

DxfPoint Cross(const DxfPoint& a, const DxfPoint& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(const DxfPoint& a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

DxfPoint Unit(const DxfPoint& a) {
    const double length = Length(a);
    return {a.x / length, a.y / length, a.z / length};
}

/// From 0 to below 360.
double Wrapped(double degrees) {
    const double wrapped = std::fmod(degrees, FullTurn);
    return wrapped < 0 ? wrapped + FullTurn : wrapped + 0.0;
}

}  // namespace

bool ObjectCoordinates::HasUsableDirection() const {
    const double length = Length(m_ptDirection);
    return std::isfinite(length) && length > 0;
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
    if (IsFlat()) return Wrapped(HalfTurn - degrees);
    const DxfPoint direction = ToWorld(DxfPoint{std::cos(Radians(degrees)), std::sin(Radians(degrees)), 0});
    return Wrapped(Degrees(std::atan2(direction.y, direction.x)));
}

void ObjectCoordinates::PlaceArc(double& startAngle, double& endAngle) const {
    const double difference = endAngle - startAngle;
    const double sweep = difference >= FullTurn ? FullTurn : Wrapped(difference);
    startAngle = Wrapped(ToWorld(FacesDown() ? endAngle : startAngle));
    endAngle = startAngle + sweep;
}

Transformation ObjectCoordinates::Map() const {
    const auto [x, y, z] = UnitAxes();
    const double byRows[] = {x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z};
    return {byRows, nullptr, nullptr};
}

}  // namespace Corvane
