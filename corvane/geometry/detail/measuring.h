// Distances, angles, frames and overlaps. Each is written once and exported for float and double.
#pragma once

#include <corvane/geometry/angles.h>
#include <corvane/geometry/detail/figures.h>

namespace Corvane::Figures {

template <std::floating_point Real>
Real Dot(Point<Real> a, Point<Real> b) {
    return a.x * b.x + a.y * b.y;
}

/// Positive when b points to the left of a.
template <std::floating_point Real>
Real Cross(Point<Real> a, Point<Real> b) {
    return a.x * b.y - b.x * a.y;
}

template <std::floating_point Real>
Real Length(Point<Real> vector) {
    return std::sqrt(Dot(vector, vector));
}

template <std::floating_point Real>
Real Distance(Point<Real> a, Point<Real> b) {
    return Length(a - b);
}

/// Half the chord that a line at `offset` from the centre cuts from a circle; 0 where rounding makes it miss.
template <std::floating_point Real>
Real HalfChord(Real radius, Real offset) {
    return std::sqrt(std::max<Real>(radius * radius - offset * offset, 0));
}

template <std::floating_point To, std::floating_point From>
Point<To> Converted(Point<From> point) {
    return {static_cast<To>(point.x), static_cast<To>(point.y)};
}

template <std::floating_point Real>
Real Determinant(Point<Real> a, Point<Real> b, Point<Real> c) {
    return a.x * b.y + b.x * c.y + c.x * a.y - a.y * b.x - b.y * c.x - c.y * a.x;
}

/// The determinant worked out in double.
template <std::floating_point Real>
Real WideDeterminant(Point<Real> a, Point<Real> b, Point<Real> c) {
    return static_cast<Real>(Determinant(Converted<double>(a), Converted<double>(b), Converted<double>(c)));
}

/// A tiny negative angle plus a full turn rounds to the full turn itself, which lies outside every range.
template <std::floating_point Real>
Real BelowFullTurn(Real angle, Real fullTurn = Family<Real>::fullTurn) {
    return angle >= fullTurn ? std::nextafter(fullTurn, Real(0)) : angle;
}

/// The direction from one point to another as the JH_ families define it: pi/2 for coincident points.
template <std::floating_point Real>
Real Direction(Point<Real> from, Point<Real> to) {
    const auto [dx, dy] = to - from;
    if (dx == 0) return dy < 0 ? Family<Real>::threeQuarterTurn : Family<Real>::quarterTurn;
    const auto slopeAngle = static_cast<Real>(std::atan(static_cast<double>(dy / dx)));
    if (dx < 0) return slopeAngle + Family<Real>::halfTurn;
    return dy < 0 ? BelowFullTurn(slopeAngle + Family<Real>::fullTurn) : slopeAngle;
}

/// The mode in which `polar` gives the length.
inline constexpr int PolarLengthMode = 1;

/// The direction of a vector as the plane primitives define it: 0 for one of next to no length.
template <std::floating_point Real>
Real PolarAngle(Point<Real> vector) {
    constexpr double zeroLength = std::same_as<Real, float> ? 1e-8 : 1e-10;
    if (Length(vector) < zeroLength) return 0;
    const double angle = std::atan2(static_cast<double>(vector.y), static_cast<double>(vector.x));
    // Adding 0 turns a negative zero, which would print with its sign, into a plain one.
    return BelowFullTurn(static_cast<Real>(angle + (angle < 0 ? TwoPi : 0)), static_cast<Real>(TwoPi));
}

template <std::floating_point Real>
Real ReducedAngle(Real angle) {
    constexpr Real fullTurn = Family<Real>::fullTurn;
    // Beyond this the product below is off by a noticeable part of a turn.
    constexpr Real hugeAngle = 1e5;
    if (std::abs(angle) < hugeAngle)
        angle -= static_cast<Real>(static_cast<int>(angle / fullTurn)) * fullTurn;
    else
        angle = std::fmod(angle, fullTurn);
    while (angle >= fullTurn) angle -= fullTurn;
    while (angle < 0) angle += fullTurn;
    return BelowFullTurn(angle);
}

/// The smaller of the two ways round from one direction to another.
template <std::floating_point Real>
Real AngleApart(Real a, Real b) {
    const Real apart = ReducedAngle(std::abs(a - b));
    return std::min(apart, Family<Real>::fullTurn - apart);
}

template <std::floating_point Real>
bool AngleInSpan(Real angle, Real start, Real end, Real tolerance) {
    if (AngleApart(start, angle) < tolerance) return true;
    angle = ReducedAngle(angle);
    if (end < start) end += Family<Real>::fullTurn;
    if (angle < start) angle += Family<Real>::fullTurn;
    return angle >= start - tolerance && angle <= end + tolerance;
}

/// Whether the arc covers a direction; the tolerance is a length along the arc.
template <std::floating_point Real>
bool Covers(const CircularArc<Real>& arc, Real angle, Real tolerance) {
    return AngleInSpan(angle, arc.start, arc.end, tolerance / arc.radius);
}

/// Whether the arc covers the direction from its centre to the point.
template <std::floating_point Real>
bool Faces(const CircularArc<Real>& arc, Point<Real> point, Real tolerance) {
    return Covers(arc, Direction(arc.centre, point), tolerance);
}

/// A counter-clockwise turn of the axes.
template <std::floating_point Real>
class Turn {
public:
    explicit Turn(Real angle) : m_cos(Cos(angle)), m_sin(Sin(angle)) {}

    Point<Real> Apply(Point<Real> p) const { return {p.x * m_cos + p.y * m_sin, p.y * m_cos - p.x * m_sin}; }
    Point<Real> Undo(Point<Real> p) const { return {p.x * m_cos - p.y * m_sin, p.y * m_cos + p.x * m_sin}; }

private:
    Real m_cos;
    Real m_sin;
};

/// A point in turned axes, worked out in double throughout.
template <std::floating_point Real>
Point<Real> WideTurned(Point<Real> point, Real angle) {
    return Converted<Real>(Turn<double>(angle).Apply(Converted<double>(point)));
}

/// Axes with their origin at a segment's start: x runs along the segment and y to its left.
template <std::floating_point Real>
class Frame {
public:
    explicit Frame(Segment<Real> axis) : m_origin(axis.from), m_turn(Direction(axis.from, axis.to)) {}

    Point<Real> ToLocal(Point<Real> point) const { return m_turn.Apply(point - m_origin); }
    Point<Real> ToWorld(Point<Real> point) const { return m_turn.Undo(point) + m_origin; }

private:
    Point<Real> m_origin;
    Turn<Real> m_turn;
};

/// Whether a local x lies alongside a segment of this length.
template <std::floating_point Real>
bool Alongside(Real along, Real length, Real tolerance) {
    return along >= -tolerance && along <= length + tolerance;
}

/// Coincident points give NaN coefficients, which meet nothing.
template <std::floating_point Real>
LineEquation<Real> EquationOf(Segment<Real> line) {
    const auto [dx, dy] = line.Vector();
    if (std::abs(dy) > std::abs(dx)) return {dx / dy, 1, dx / dy * line.from.y - line.from.x};
    return {1, dy / dx, line.from.y - dy / dx * line.from.x};
}

template <std::floating_point Real>
Real ArcLength(Point<Real> centre, Point<Real> from, Point<Real> to) {
    const Real sweep = Direction(centre, to) - Direction(centre, from);
    return Distance(centre, from) * (sweep < 0 ? sweep + Family<Real>::fullTurn : sweep);
}

template <std::floating_point Real>
Real DistanceToLine(Point<Real> point, Segment<Real> line) {
    return std::abs(Frame(line).ToLocal(point).y);
}

template <std::floating_point Real>
Real DistanceToSegment(Point<Real> point, Segment<Real> segment) {
    const Point<Real> local = Frame(segment).ToLocal(point);
    if (local.x < 0) return Distance(point, segment.from);
    if (local.x > Length(segment.Vector())) return Distance(point, segment.to);
    return std::abs(local.y);
}

template <std::floating_point Real>
Point<Real> FootOnLine(Point<Real> point, Segment<Real> line) {
    const Frame frame(line);
    return frame.ToWorld({frame.ToLocal(point).x, 0});
}

template <std::floating_point Real>
Meeting<Real> FootOnSegment(Point<Real> point, Segment<Real> segment, Real tolerance) {
    const Frame frame(segment);
    const Real along = frame.ToLocal(point).x;
    return {Alongside(along, Length(segment.Vector()), tolerance), 1, {frame.ToWorld({along, 0})}};
}

template <std::floating_point Real>
Meeting<Real> FootOnArc(Point<Real> point, const CircularArc<Real>& arc, Real tolerance) {
    const Real angle = Direction(arc.centre, point);
    if (!Covers(arc, angle, tolerance)) return {};
    return Meeting<Real>::At(arc.At(angle));
}

/// Whether an end of either interval lies in the other.
template <std::floating_point Real>
bool IntervalsMeet(Interval<Real> a, Interval<Real> b, Real tolerance) {
    const auto holdsAnEnd = [tolerance](Interval<Real> outer, Interval<Real> inner) {
        const Real low = outer.low - tolerance, high = outer.high + tolerance;
        return (low <= inner.low && inner.low <= high) || (low <= inner.high && inner.high <= high);
    };
    return holdsAnEnd(a, b) || holdsAnEnd(b, a);
}

template <std::floating_point Real>
bool IntervalsMeetStrictly(Interval<Real> a, Interval<Real> b, Real tolerance) {
    return b.low < a.high + tolerance && a.low < b.high + tolerance;
}

template <std::floating_point Real>
bool IntervalsOverlap(Interval<Real> a, Interval<Real> b, Real tolerance) {
    const auto reachesInto = [tolerance](Interval<Real> outer, Interval<Real> inner) {
        return (outer.low - tolerance <= inner.low && inner.low < outer.high - tolerance) ||
               (outer.low + tolerance < inner.high && inner.high <= outer.high + tolerance);
    };
    return reachesInto(a, b) || reachesInto(b, a);
}

/// The one place where the families differ in more than precision: the double family's bounds are strict.
template <std::floating_point Real>
bool BoxesMeet(Box<Real> a, Box<Real> b, Real tolerance) {
    if constexpr (std::same_as<Real, float>)
        return IntervalsMeet(a.x, b.x, tolerance) && IntervalsMeet(a.y, b.y, tolerance);
    else
        return IntervalsMeetStrictly(a.x, b.x, tolerance) && IntervalsMeetStrictly(a.y, b.y, tolerance);
}

/// Inclusive in both families: the pre-test of figures that meet where they only touch.
template <std::floating_point Real>
bool BoxesTouch(Box<Real> a, Box<Real> b, Real tolerance) {
    return IntervalsMeet(a.x, b.x, tolerance) && IntervalsMeet(a.y, b.y, tolerance);
}

template <std::floating_point Real>
Box<Real> BoxOf(Segment<Real> segment) {
    return Box<Real>::At(segment.from).With(segment.to);
}

/// The polygon must have a vertex.
template <std::floating_point Real>
Box<Real> BoxOf(const PolygonView<Real>& polygon) {
    auto box = Box<Real>::At(polygon.Vertex(0));
    for (int i = 1; i < polygon.Count(); ++i) box = box.With(polygon.Vertex(i));
    return box;
}

}  // namespace Corvane::Figures
