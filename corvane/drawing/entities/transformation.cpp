// Points, lengths and angles under a Transfer.
#include <corvane/drawing/entities/transformation.h>

#include <corvane/drawing/entities/plan_geometry.h>
#include <corvane/geometry/plane/primitives.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Corvane {
namespace {

// Applies a rotation, then a scale, then a translation to points, and derives from the matrices
// what happens to angles, arcs and text sizes. Store copies the parts that are given; the others
// keep the identity or zero of their initializers, which lets the angle methods multiply without
// asking which parts exist. MapArc and MapPlacement first ask whether a matrix mirrors the plan,
// because a mirror cannot be expressed as a turn alone.
constexpr double AxisTolerance = 1e-5f;

// The elements are narrowed to Real before multiplying, so with float the whole sum runs in single
// precision.
template <class Real>
std::array<Real, 3> Multiply(const double (&matrix)[9], const std::array<Real, 3>& vector) {
    std::array<Real, 3> product{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            product[row] += static_cast<Real>(matrix[3 * row + column]) * vector[column];
    return product;
}

std::array<double, 3> UnitVector(double degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees)), 0};
}

double DirectionOf(const std::array<double, 3>& vector) {
    // atan2 gives -180 to 180 degrees. Adding a turn before the remainder makes -90 into 270 and
    // leaves 180 as it was.
    const double degrees = Degrees(std::atan2(vector[1], vector[0]));
    return std::fmod(degrees + FullTurn, FullTurn);
}

bool MirrorsPlan(const double (&matrix)[9]) {
    // The determinant of the x and y part; below 0, counter-clockwise becomes clockwise.
    return matrix[0] * matrix[4] - matrix[1] * matrix[3] < 0;
}

// Corrects by one turn at most, so the angle must be less than a turn outside the range. 370
// becomes 10 and -30 becomes 330, but 360 stays 360.
double WrapOnce(double degrees) {
    if (degrees > FullTurn) return degrees - FullTurn;
    return degrees < 0 ? degrees + FullTurn : degrees;
}

}  // namespace

Transformation::Transformation(const double* rotation, const double* translation, const double* scale) {
    Store(rotation, translation, scale);
}

Transformation::Transformation(const float* rotation, const float* translation, const float* scale)
    : m_bSinglePrecision(true) {
    Store(rotation, translation, scale);
}

template <class Real>
void Transformation::Store(const Real* rotation, const Real* translation, const Real* scale) {
    m_bRotation = rotation != nullptr;
    m_bScale = scale != nullptr;
    m_bTranslation = translation != nullptr;
    if (rotation) std::copy_n(rotation, 9, m_dRotation);
    if (scale) std::copy_n(scale, 9, m_dScale);
    if (translation) std::copy_n(translation, 3, m_dTranslation);
}

template <class Real>
void Transformation::ApplyIn(DxfPoint& point) const {
    std::array<Real, 3> mapped{static_cast<Real>(point.x), static_cast<Real>(point.y), static_cast<Real>(point.z)};
    if (m_bRotation) mapped = Multiply(m_dRotation, mapped);
    if (m_bScale) mapped = Multiply(m_dScale, mapped);
    if (m_bTranslation)
        for (int axis = 0; axis < 3; ++axis) mapped[axis] += static_cast<Real>(m_dTranslation[axis]);
    point = {mapped[0], mapped[1], mapped[2]};
}

void Transformation::Apply(DxfPoint& point) const {
    // Without this exit a single precision object with no parts would still round the point to
    // float.
    if (!m_bRotation && !m_bScale && !m_bTranslation) return;
    if (m_bSinglePrecision)
        ApplyIn<float>(point);
    else
        ApplyIn<double>(point);
}

void Transformation::Apply(double& x, double& y) const {
    DxfPoint point{x, y, 0};
    Apply(point);
    x = point.x;
    y = point.y;
}

double Transformation::MapDirection(double degrees) const {
    return DirectionOf(Multiply(m_dScale, Multiply(m_dRotation, UnitVector(degrees))));
}

double Transformation::LengthScale() const {
    return std::abs(m_dScale[0]);
}

void Transformation::TextScales(double degrees, double& height, double& width) const {
    height = LengthScale();
    width = 1;
    // Signs do not count, so a mirror with equal factors is even too.
    const bool even = std::abs(m_dScale[0]) == std::abs(m_dScale[4]) && m_dScale[1] == 0 && m_dScale[3] == 0;
    if (!m_bScale || even) return;
    const auto mapped = [this](double direction) {
        return Multiply(m_dScale, Multiply(m_dRotation, UnitVector(direction)));
    };
    const std::array<double, 3> baseline = mapped(degrees), upright = mapped(degrees + HalfTurn / 2);
    const double along = std::hypot(baseline[0], baseline[1]);
    // The cross product is the area that the mapped unit square covers; divided by the base line's
    // length it gives the height square to that line. With S stretching x by 2, a text at 0
    // degrees gets height 1 and width 2, one at 45 degrees about 1.26 and 1.25.
    const double across = std::abs(baseline[0] * upright[1] - baseline[1] * upright[0]) / along;
    // A base line that shrinks to nothing divides 0 by 0; the negated test catches that too, and
    // the values set at the start stand.
    if (!(along > 0 && across > 0) || !std::isfinite(along / across)) return;
    height = across;
    width = along / across;
}

bool Transformation::RotationMirrors() const {
    return MirrorsPlan(m_dRotation);
}

bool Transformation::ScaleMirrors() const {
    return MirrorsPlan(m_dScale);
}

double Transformation::Turn() const {
    // A counter-clockwise turn by t has cos t in M[0] and -sin t in M[1], so a quarter turn gives
    // the direction (0, 1), which is 90 degrees.
    const float radians = static_cast<float>(get_line_angle(0.0, 0.0, m_dRotation[0], -m_dRotation[1]));
    return radians * 180.0f / Pi;
}

double Transformation::TurnAngle(double degrees) const {
    if (m_bRotation && std::abs(m_dRotation[8] - 1) < AxisTolerance) degrees = WrapOnce(degrees + Turn());
    // Reversing both x and y is a half turn, not a mirror. Each step wraps by itself: 300 turned
    // by 90 is 30, and then 210.
    if (m_dScale[0] < 0 && m_dScale[4] < 0) degrees = WrapOnce(degrees + HalfTurn);
    return degrees;
}

bool Transformation::KeepsAxes() const {
    // A quarter turn answers false as well, because x then runs along y.
    return m_dRotation[1] == 0 && m_dRotation[3] == 0 && m_dScale[1] == 0 && m_dScale[3] == 0;
}

void Transformation::MapArc(double& startAngle, double& endAngle) const {
    // Asked before the mapping, which can bring both ends of a full circle to the same angle.
    const bool fullCircle = ArcSweep(startAngle, endAngle) == FullTurn;
    if (RotationMirrors() || ScaleMirrors()) {
        startAngle = MapDirection(startAngle);
        endAngle = MapDirection(endAngle);
        // One mirror reverses the sweep: flipping y takes 10 to 80 degrees to 350 and 280, which
        // swap to 280 to 350. Two mirrors cancel out, and the ends keep their order.
        if (Mirrors()) std::swap(startAngle, endAngle);
    } else {
        startAngle = TurnAngle(startAngle);
        endAngle = TurnAngle(endAngle);
    }
    // Single precision keeps the sum exact, so that the circle is still seen as full the next time.
    if (fullCircle) {
        startAngle = static_cast<float>(startAngle + FullTurn) - FullTurn;
        endAngle = startAngle + FullTurn;
    }
}

void Transformation::MapPlacement(double& degrees, double& scaleX, double& scaleY) const {
    if (RotationMirrors()) {
        // A mirroring M equals a flip of the object's own y axis followed by a turn: the mapped x
        // axis gives the turn and scaleY takes the flip.
        degrees = DirectionOf(Multiply(m_dRotation, UnitVector(degrees)));
        scaleY = -scaleY;
    } else if (m_bRotation) {
        degrees += Turn();
    }
    if (!m_bScale) return;

    const auto stretchAlong = [this](double direction) {
        const auto axis = Multiply(m_dScale, UnitVector(direction));
        return std::hypot(axis[0], axis[1]);
    };
    // The factors are measured along the object's turned axes. At 90 degrees with S stretching x
    // by 2 and y by 3, scaleX grows by 3 and scaleY by 2. Both must be read before the angle
    // changes sign below.
    scaleX *= std::copysign(stretchAlong(degrees), m_dScale[0]);
    scaleY *= std::copysign(stretchAlong(degrees + HalfTurn / 2), m_dScale[4]);
    if (ScaleMirrors()) degrees = 0 - degrees;  // Not a negation: 0 must not become -0.
}

}  // namespace Corvane
