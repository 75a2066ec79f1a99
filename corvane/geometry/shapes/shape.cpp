// Construction, measures and transformations of boundary elements.
#include <corvane/geometry/shapes/shape.h>

#include <corvane/framework/core/archive.h>
#include <corvane/geometry/detail/drawing_plane.h>

using namespace Corvane::Figures;

namespace {

// A circle larger than this stands for a straight line.
constexpr double LargestRadius = 1e20;

// fmod keeps the sign of to - from, so a negative remainder is lifted by one turn. From 3 to -3
// the remainder is -6 and the sweep -6 + 2 pi, about 0.28.
float CounterClockwiseSweep(double from, double to) {
    const auto sweep = static_cast<float>(std::fmod(to - from, ShapeFullTurn));
    return sweep < 0 ? sweep + Corvane::TwoPiF : sweep;
}

}  // namespace

CFShape::CFShape(const CFPoint& p1, const CFPoint& p2)
    : CFShape(p1, static_cast<float>(PlaneDistance(p1, p2)), static_cast<float>(Bearing(p1, p2)), 0) {}

// The centre lies at a right angle to the tangent at p1, so the start angle is the tangent plus a
// quarter turn. From (0, 0) to (2, 0) with a bulge of pi/2, the radius is 1, the centre (1, 0), A
// = pi and B = -pi: clockwise over the top. A negative bulge makes the sine, and with it R,
// negative, which is the second encoding and needs no case of its own.
CFShape::CFShape(const CFPoint& p1, const CFPoint& p2, float bulge) {
    // A straight side has no finite radius: the division below would be by sin(0).
    if (bulge == 0) {
        *this = CFShape(p1, p2);
        return;
    }
    const double tangent = bulge + Bearing(p1, p2);
    const double radius = PlaneDistance(p1, p2) / (Sin<double>(bulge) * 2);
    PlaceAt(*this, Point<double>{p1.x + radius * std::sin(tangent), p1.y - radius * std::cos(tangent)});
    R = static_cast<float>(radius);
    A = static_cast<float>(tangent + ShapeQuarterTurn);
    B = -2 * bulge;
}

// Starts out as the segment from p1 to p2, so each early return leaves that as the result.
CFShape::CFShape(const CFPoint& p1, const CFPoint& p2, const CFPoint& p3) : CFShape(p1, p2) {
    const auto origin = Converted<double>(InPlane(p1));
    const Point<double> u = Converted<double>(InPlane(p2)) - origin, v = Converted<double>(InPlane(p3)) - origin;
    const double turn = Cross(u, v);
    // The centre of the circle through the three points, relative to p1. For (0, 0), (2, 0) and
    // (1, 1), turn is 2 and the centre (1, 0).
    const Point<double> toCentre{(Dot(u, u) * v.y - Dot(v, v) * u.y) / (2 * turn),
                                 (Dot(v, v) * u.x - Dot(u, u) * v.x) / (2 * turn)};
    const double radius = Length(toCentre);
    // Collinear points make turn 0 and the quotients infinite or NaN. The negated comparison
    // catches NaN too, which radius > LargestRadius would let through.
    if (!(radius <= LargestRadius)) return;

    CFPoint centre;
    PlaceAt(centre, origin + toCentre);
    const double angle1 = Bearing(centre, p1), angle2 = Bearing(centre, p2);
    // With p3 to the left of the way from p1 to p2, the path from p2 through p3 to p1 runs
    // counter-clockwise.
    const bool counterClockwise = turn > 0;
    const float sweep =
        counterClockwise ? CounterClockwiseSweep(angle2, angle1) : -CounterClockwiseSweep(angle1, angle2);
    // A sweep lost to rounding would be read as a segment that starts at the far-away centre.
    if (sweep == 0) return;
    // Taking the negative sweep away from p1's angle makes A + B come back to p1, the end of the
    // arc.
    const float start = counterClockwise ? static_cast<float>(angle2) : static_cast<float>(angle1) - sweep;
    *this = CFShape(centre, static_cast<float>(radius), start, sweep);
}

float CFShape::GetR() const {
    return std::abs(R);
}

// For a negative R, GetStartAngle adds another half turn, so it returns a plus a full turn: the
// same direction, but not the same number.
void CFShape::SetA(float a) {
    A = R >= 0 ? a : static_cast<float>(a + ShapeHalfTurn);
}

double CFShape::GetStartAngle() const {
    return R >= 0 ? A : A + ShapeHalfTurn;
}

CFPoint CFShape::GetStartPoint() const {
    return B == 0 ? CFPoint(*this) : PointFrom(*this, R, A);
}

// One formula serves every kind. With B = 0 it steps R along A, with R = 0 it stays at the stored
// point, and a negative R steps backwards, as the second encoding requires.
CFPoint CFShape::GetEndPoint() const {
    return PointFrom(*this, R, A + B);
}

CFPoint CFShape::GetMiddlePoint() const {
    if (B == 0) return PointFrom(*this, R / 2, A);
    if (std::abs(B) < ShapeFullTurn) return PointFrom(*this, R, A + B / 2);
    return {x, y + GetR()};
}

double CFShape::GetLength() const {
    return std::abs(B == 0 ? R : R * B);
}

int CFShape::IsArc() const {
    return R != 0 && B != 0 && !IsCircle();
}

int CFShape::IsCircle() const {
    return R != 0 && std::abs(B) >= ShapeFullTurn;
}

CFShape& CFShape::Offset(const CFPoint& by) {
    CFPoint::Offset(by);
    return *this;
}

// R and B don't change in a rotation. A is not brought back within one turn, so repeated rotations
// let it grow.
CFShape& CFShape::Rotate(const CFPoint& centre, double angle) {
    CFPoint::Rotate(centre, angle);
    A += static_cast<float>(angle);
    return *this;
}

// A direction is reflected about the axis: across a horizontal axis, A = pi/2 becomes -pi/2. The
// sweep changes sign because a mirror image runs the other way round.
CFShape& CFShape::Mirror(const CFPoint& a, const CFPoint& b) {
    A = static_cast<float>(2 * Bearing(a, b) - A);
    B = -B;
    CFPoint::Mirror(a, b);
    return *this;
}

// A negative factor flips the sign of R. By the second encoding that turns the element by half a
// turn, so A and B can stay as they are.
CFShape& CFShape::Stretch(const CFPoint& centre, double factor) {
    CFPoint::Stretch(centre, factor);
    R = static_cast<float>(R * factor);
    return *this;
}

CFShape CFShape::VertMove(float distance) const {
    CFShape moved = *this;
    if (IsLine()) {
        const float sideways = distance < 0 ? A + Corvane::HalfPiF : A - Corvane::HalfPiF;
        PlaceAt(moved, InPlane(PointFrom(*this, std::abs(distance), sideways)));
    } else if (!IsPoint()) {
        // The stored sign of R counts: 5 moved by 2 becomes 7, but -5 becomes -3, a smaller
        // radius.
        moved.R += distance;
    }
    return moved;
}

// The product is the signed offset sideways from the line. At the element's own point the distance
// is 0, so the result is 0 whatever the bearing.
int CFShape::AtLeft(const CFPoint& point) const {
    return PlaneDistance(*this, point) * std::sin(Bearing(*this, point) - A) > 0;
}

double CFShape::Distance(const CFPoint& point) const {
    const double apart = CFPoint::Distance(point);
    if (IsPoint() || IsLine()) return std::abs(apart * std::sin(Bearing(*this, point) - A));
    return std::abs(apart - GetRadius());
}

// Both branches must keep the same order, with the point's numbers first, or stored elements load
// into the wrong fields.
void CFShape::Serialize(CArchive& archive) {
    CFPoint::Serialize(archive);
    if (archive.IsStoring())
        archive << R << A << B;
    else
        archive >> R >> A >> B;
}
