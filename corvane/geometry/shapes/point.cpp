// Comparisons and transformations of world points.
#include <corvane/geometry/shapes/point.h>

#include <corvane/framework/core/archive.h>
#include <corvane/geometry/detail/drawing_plane.h>

using namespace Corvane::Figures;

// Compares, measures and transforms points coordinate by coordinate or, for turns, in polar form.
// Equality is Similar with a fixed tolerance, so it does not carry over: 0 and 0.0006 match, as do
// 0.0006 and 0.0012, but 0 and 0.0012 do not. Mirror is built on Rotate, which changes only x and
// y.
bool CFPoint::operator==(const CFPoint& other) const {
    constexpr float sameWithin = 0.001f;
    return Similar(other, sameWithin);
}

int CFPoint::Similar(const CFPoint& other, float tolerance) const {
    const CFPoint apart = *this - other;
    return std::abs(apart.x) < tolerance && std::abs(apart.y) < tolerance && std::abs(apart.z) < tolerance;
}

int CFPoint::Contain(const CFPoint& a, const CFPoint& b) const {
    return Between(x, a.x, b.x) && Between(y, a.y, b.y) && Between(z, a.z, b.z);
}

CFPoint CFPoint::operator/(const CFPoint& other) const {
    const auto quotient = [](float dividend, float divisor) { return divisor == 0 ? 0 : dividend / divisor; };
    return {quotient(x, other.x), quotient(y, other.y), quotient(z, other.z)};
}

double CFPoint::Distance(const CFPoint& other) const {
    const CFPoint apart = *this - other;
    return std::sqrt(static_cast<double>(apart.x * apart.x + apart.y * apart.y + apart.z * apart.z));
}

CFPoint& CFPoint::Rotate(const CFPoint& centre, double angle) {
    PlaceAt(*this, InPlane(PointFrom(centre, PlaneDistance(centre, *this), Bearing(centre, *this) + angle)));
    return *this;
}

CFPoint& CFPoint::Mirror(const CFPoint& a, const CFPoint& b) {
    // Turning by twice the angle from the point to the axis reflects it: an axis at 0 and a point
    // at 30 degrees give a turn of -60, ending at -30.
    return Rotate(a, 2 * (Bearing(a, b) - Bearing(a, *this)));
}

CFPoint& CFPoint::Stretch(const CFPoint& centre, double factor) {
    const auto scaled = [factor](double value, double fixed) {
        return static_cast<float>(fixed + (value - fixed) * factor);
    };
    // All three values are computed before the assignment, so `centre` may be this very point.
    return *this = {scaled(x, centre.x), scaled(y, centre.y), scaled(z, centre.z)};
}

void CFPoint::Serialize(CArchive& archive) {
    if (archive.IsStoring())
        archive << x << y << z;
    else
        archive >> x >> y >> z;
}
