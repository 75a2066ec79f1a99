// The value types behind the float and double geometry functions. Hosts do not need the headers of this folder.
#pragma once

#include <corvane/foundation/numerics/outputs.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>

namespace Corvane::Figures {

/// The angle constants of a JH_ family. The double ones are cut short, and callers' results depend on that.
template <std::floating_point Real>
struct Family {
    static constexpr Real quarterTurn = static_cast<Real>(1.570796326795);
    static constexpr Real halfTurn = static_cast<Real>(3.14159265358979);
    static constexpr Real threeQuarterTurn = static_cast<Real>(4.712388980385);
    static constexpr Real fullTurn = static_cast<Real>(6.28318530718);
};

/// Lines whose slopes differ by less than this count as parallel.
template <std::floating_point Real>
inline constexpr Real ParallelSlope = static_cast<Real>(1e-5);

/// The tolerance of the steps that do not use the caller's.
template <std::floating_point Real>
inline constexpr Real FixedTolerance = static_cast<Real>(1e-5);

// Trigonometry is worked out in double and then rounded; std::sin(float) would give other last bits.
template <std::floating_point Real>
Real Sin(Real angle) {
    return static_cast<Real>(std::sin(static_cast<double>(angle)));
}

template <std::floating_point Real>
Real Cos(Real angle) {
    return static_cast<Real>(std::cos(static_cast<double>(angle)));
}

/// Whether the value lies between two bounds given in any order, or on one.
template <std::floating_point Real>
bool Between(Real value, Real a, Real b) {
    return (a <= value && value <= b) || (b <= value && value <= a);
}

template <std::floating_point Real>
struct Point {
    Real x = 0;
    Real y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

/// Also stands for the line or the ray through its two points.
template <std::floating_point Real>
struct Segment {
    Point<Real> from;
    Point<Real> to;

    Point<Real> Vector() const { return to - from; }
};

/// The line a * y - b * x = c.
template <std::floating_point Real>
struct LineEquation {
    Real a = 0;
    Real b = 0;
    Real c = 0;
};

template <std::floating_point Real>
struct Circle {
    Point<Real> centre;
    Real radius = 0;

    Point<Real> At(Real angle) const { return {centre.x + radius * Cos(angle), centre.y + radius * Sin(angle)}; }
};

/// Runs counter-clockwise from start to end.
template <std::floating_point Real>
struct CircularArc : Circle<Real> {
    Real start = 0;
    Real end = 0;

    Point<Real> StartPoint() const { return this->At(start); }
    Point<Real> EndPoint() const { return this->At(end); }
};

/// A part of a ring.
template <std::floating_point Real>
struct Sector {
    Point<Real> centre;
    Real midRadius = 0;
    Real width = 0;
    Real start = 0;
    Real end = 0;

    CircularArc<Real> ArcAt(Real radius) const { return {{centre, radius}, start, end}; }
    CircularArc<Real> Outer() const { return ArcAt(midRadius + width / 2); }
    CircularArc<Real> Inner() const { return ArcAt(midRadius - width / 2); }
};

template <std::floating_point Real>
struct Interval {
    Real low = 0;
    Real high = 0;

    Interval With(Real value) const { return {std::min(low, value), std::max(high, value)}; }
};

template <std::floating_point Real>
struct Box {
    Interval<Real> x;
    Interval<Real> y;

    static Box At(Point<Real> point) { return {{point.x, point.x}, {point.y, point.y}}; }
    Box With(Point<Real> point) const { return {x.With(point.x), y.With(point.y)}; }
};

/// Whether the caller gave the coordinate arrays of a polygon of `count` vertices. One without them counts as met by
/// nothing and containing nothing.
template <std::floating_point Real>
constexpr bool PolygonGiven(int count, const Real* xs, const Real* ys) {
    return CanHold(xs, count) && CanHold(ys, count);
}

/// A view of a caller's two coordinate arrays as a closed polygon. Null arrays make an empty one.
template <std::floating_point Real>
class PolygonView {
public:
    PolygonView(int count, const Real* xs, const Real* ys)
        : m_count(xs && ys ? std::max(count, 0) : 0), m_xs(xs), m_ys(ys) {}

    int Count() const { return m_count; }
    Point<Real> Vertex(int index) const { return {m_xs[index], m_ys[index]}; }
    Segment<Real> Edge(int index) const { return {Vertex(index), Vertex(index + 1 < m_count ? index + 1 : 0)}; }

    template <std::predicate<Segment<Real>> Test>
    bool AnyEdge(Test test) const {
        for (int i = 0; i < m_count; ++i)
            if (test(Edge(i))) return true;
        return false;
    }

    template <std::predicate<Point<Real>> Test>
    bool AnyVertex(Test test) const {
        return AnyEdge([&](Segment<Real> edge) { return test(edge.from); });
    }

private:
    int m_count;
    const Real* m_xs;
    const Real* m_ys;
};

/// What an intersection function found.
template <std::floating_point Real>
struct Meeting {
    int count = 0;   ///< The function's result: the number of points, or a code.
    int filled = 0;  ///< How many of `points` reach the caller. Rejected candidates can follow the counted ones.
    std::array<Point<Real>, 2> points{};

    static Meeting At(Point<Real> point) { return {1, 1, {point}}; }
    static Meeting At(Point<Real> first, Point<Real> second) { return {2, 2, {first, second}}; }

    /// Counts only the points that pass, and moves them to the front.
    template <std::predicate<Point<Real>> Test>
    Meeting Where(Test test) const {
        if (count <= 0) return *this;
        Meeting kept{0, filled, points};
        for (int i = 0; i < count; ++i)
            if (test(points[i])) kept.points[kept.count++] = points[i];
        return kept;
    }

    Meeting WithoutRejected() const { return {count, count, points}; }

    /// The same meeting with its two slots exchanged, where it has two.
    Meeting Exchanged() const { return filled == 2 ? Meeting{count, filled, {points[1], points[0]}} : *this; }

    /// The same meeting with each of its points moved.
    template <std::invocable<Point<Real>> Move>
    Meeting Apply(Move move) const {
        Meeting moved = *this;
        for (int i = 0; i < filled; ++i) moved.points[i] = move(points[i]);
        return moved;
    }
};

/// The results that stand for a common stretch in place of points.
inline constexpr int CollinearSegments = 2;
inline constexpr int SameCircle = -1;

// Store hands a result to the output pointers of an exported function. Those that return a count give 0 for a null
// output, and write nothing.

template <std::floating_point Real>
void Store(Point<Real> point, Real* x, Real* y) {
    *x = point.x;
    *y = point.y;
}

template <std::floating_point Real>
void Store(LineEquation<Real> line, Real* a, Real* b, Real* c) {
    *a = line.a;
    *b = line.b;
    *c = line.c;
}

template <std::floating_point Real>
void Store(Box<Real> box, Real* minX, Real* minY, Real* maxX, Real* maxY) {
    Store(Point<Real>{box.x.low, box.y.low}, minX, minY);
    Store(Point<Real>{box.x.high, box.y.high}, maxX, maxY);
}

template <std::floating_point Real>
int Store(const Meeting<Real>& meeting, Real* x, Real* y) {
    if (!AllGiven(x, y)) return 0;
    if (meeting.filled > 0) Store(meeting.points[0], x, y);
    return meeting.count;
}

template <std::floating_point Real>
int Store(const Meeting<Real>& meeting, Real* ax, Real* ay, Real* bx, Real* by) {
    if (!AllGiven(ax, ay, bx, by)) return 0;
    if (meeting.filled > 1) Store(meeting.points[1], bx, by);
    return Store(meeting, ax, ay);
}

template <std::floating_point Real>
int StoreAll(const Meeting<Real>& meeting, Real* xs, Real* ys) {
    if (!AllGiven(xs, ys)) return 0;
    for (int i = 0; i < meeting.count; ++i) Store(meeting.points[i], xs + i, ys + i);
    return meeting.count;
}

}  // namespace Corvane::Figures
