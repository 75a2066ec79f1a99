// How two segments lie to each other, worked out once for the pair, so that every answer is the same whichever of
// them is given first.
//
// The signed areas that decide it are exact in sign and nearly exact in value, so that segments that touch at tolerance
// 0 are found to touch, and a tolerance is compared with distances that do not depend on it: whatever meets at a
// tolerance meets at every larger one.
#pragma once

#include <corvane/geometry/detail/exact.h>
#include <corvane/geometry/detail/measuring.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace Corvane::Figures {

/// Segments that lie no farther apart than this many units in the last place of their largest coordinate meet at
/// every tolerance, 0 included: rounding each coordinate of segments made to touch or to lie on one line moves them
/// apart by less. No farther pair meets at tolerance 0.
inline constexpr double RoundingReachInUlps = 2.5;

/// A segment's direction, worked out in double.
template <std::floating_point Real>
Point<double> WideVector(Segment<Real> segment) {
    return Converted<double>(segment.to) - Converted<double>(segment.from);
}

/// The distance of a point from a segment, given the signed area of the point about the segment's line and the
/// segment's length.
template <std::floating_point Real>
double DistanceFromSegment(Point<Real> point, Segment<Real> segment, double area, double length) {
    const Point<double> p = Converted<double>(point), from = Converted<double>(segment.from),
                        to = Converted<double>(segment.to);
    if (length == 0) return Distance(p, from);
    const double along = Dot(p - from, to - from) / (length * length);
    if (along < 0) return Distance(p, from);
    if (along > 1) return Distance(p, to);
    return std::abs(area) / length;
}

/// The same, with the area and length worked out.
template <std::floating_point Real>
double DistanceFromSegment(Point<Real> point, Segment<Real> segment) {
    return DistanceFromSegment(point, segment, Orientation(segment.from, segment.to, point),
                               Length(WideVector(segment)));
}

/// How far rounding can have put two segments apart: RoundingReachInUlps units in the last place of the largest
/// coordinate of either.
template <std::floating_point Real>
double RoundingReach(Segment<Real> first, Segment<Real> second) {
    Real largest = 0;
    for (const Point<Real> p : {first.from, first.to, second.from, second.to})
        largest = std::max({largest, std::abs(p.x), std::abs(p.y)});
    if (!(largest > 0)) return 0;
    return RoundingReachInUlps * std::ldexp(double{std::numeric_limits<Real>::epsilon()}, std::ilogb(largest));
}

/// Whether the boxes of two segments lie near enough for them to meet at the tolerance or within the reach of
/// rounding, with room for the rounding of the box test of the tolerant rule. Most pairs are told apart by it
/// before anything else is worked out.
template <std::floating_point Real>
bool BoxesWithinReach(Segment<Real> first, Segment<Real> second, Real tolerance) {
    const double reach = RoundingReach(first, second);
    const double margin = std::max<double>(tolerance, reach) * (1 + 1e-6) + 2 * reach;
    const auto wide = [](Segment<Real> s) {
        return Segment<double>{Converted<double>(s.from), Converted<double>(s.to)};
    };
    return BoxesTouch(BoxOf(wide(first)), BoxOf(wide(second)), margin);
}

template <std::floating_point Real>
class SegmentPair {
public:
    SegmentPair(Segment<Real> first, Segment<Real> second)
        : m_first(first),
          m_second(second),
          m_secondAboutFirst{Orientation(first.from, first.to, second.from),
                             Orientation(first.from, first.to, second.to)},
          m_firstAboutSecond{Orientation(second.from, second.to, first.from),
                             Orientation(second.from, second.to, first.to)},
          m_cross(Cross(WideVector(first), WideVector(second))),
          m_dot(Dot(WideVector(first), WideVector(second))),
          m_firstLength(Length(WideVector(first))),
          m_secondLength(Length(WideVector(second))) {}

    bool Finite() const {
        const auto finite = [](Point<Real> p) { return std::isfinite(p.x) && std::isfinite(p.y); };
        return finite(m_first.from) && finite(m_first.to) && finite(m_second.from) && finite(m_second.to);
    }

    /// Whether their directions lie within the parallel slope of each other.
    bool Parallel() const { return std::abs(m_cross) < ParallelSlope<double> * std::abs(m_dot); }

    /// Whether they have a point in common, without rounding.
    bool MeetExactly() const {
        const auto sign = [](double value) { return (value > 0) - (value < 0); };
        const auto [a, b] = m_secondAboutFirst;
        const auto [c, d] = m_firstAboutSecond;
        if (sign(a) * sign(b) > 0 || sign(c) * sign(d) > 0) return false;
        if (a != 0 || b != 0 || c != 0 || d != 0) return true;
        // On one line: their extents along it overlap.
        const bool upright =
            m_first.from.x == m_first.to.x && m_second.from.x == m_second.to.x && m_first.from.x == m_second.from.x;
        const auto extent = [upright](Segment<Real> s) {
            return upright ? Interval<Real>{std::min(s.from.y, s.to.y), std::max(s.from.y, s.to.y)}
                           : Interval<Real>{std::min(s.from.x, s.to.x), std::max(s.from.x, s.to.x)};
        };
        const Interval<Real> first = extent(m_first), second = extent(m_second);
        return first.low <= second.high && second.low <= first.high;
    }

    /// Whether each crosses the other's line, from one side to the other, without an end on it.
    bool CrossProperly() const {
        const auto [a, b] = m_secondAboutFirst;
        const auto [c, d] = m_firstAboutSecond;
        return ((a < 0 && b > 0) || (a > 0 && b < 0)) && ((c < 0 && d > 0) || (c > 0 && d < 0));
    }

    /// How far apart they lie; 0 when they meet.
    double Apart() const {
        if (MeetExactly()) return 0;
        return std::min({DistanceFromSegment(m_second.from, m_first, m_secondAboutFirst[0], m_firstLength),
                         DistanceFromSegment(m_second.to, m_first, m_secondAboutFirst[1], m_firstLength),
                         DistanceFromSegment(m_first.from, m_second, m_firstAboutSecond[0], m_secondLength),
                         DistanceFromSegment(m_first.to, m_second, m_firstAboutSecond[1], m_secondLength)});
    }

    /// Whether they lie no farther apart than the reach of rounding.
    bool WithinRounding() const {
        if (MeetExactly()) return true;
        const double reach = Figures::RoundingReach(m_first, m_second);
        // No end lies nearer to a segment than to its line.
        const auto beyond = [reach](const Ends& ends, double length) {
            return std::min(std::abs(ends[0]), std::abs(ends[1])) > reach * length;
        };
        if (beyond(m_secondAboutFirst, m_firstLength) && beyond(m_firstAboutSecond, m_secondLength)) return false;
        return Apart() <= reach;
    }

    /// The tolerant test, tried with each segment as the first: their boxes meet within the tolerance, the second
    /// reaches to within the tolerance of the first's line, and it crosses that line within the tolerance of the first
    /// segment, or runs along it within the tolerance where they are parallel.
    bool MeetWithin(Real tolerance) const {
        if (!BoxesTouch(BoxOf(m_first), BoxOf(m_second), tolerance)) return false;
        return Reaches(m_secondAboutFirst, m_firstAboutSecond, m_cross, m_firstLength, tolerance) ||
               Reaches(m_firstAboutSecond, m_secondAboutFirst, -m_cross, m_secondLength, tolerance);
    }

    /// Where their lines cross, which must not be parallel; the same point whichever segment is the first. An end
    /// that lies on the other's line is that point, and is given as it is. A segment that has shrunk to a point has no
    /// line, and every area about it is 0: the two meet at that point.
    Point<Real> Crossing() const {
        if (m_second.from == m_second.to) return m_second.from;
        if (m_first.from == m_first.to) return m_first.from;
        if (m_firstAboutSecond[0] == 0) return m_first.from;
        if (m_firstAboutSecond[1] == 0) return m_first.to;
        if (m_secondAboutFirst[0] == 0) return m_second.from;
        if (m_secondAboutFirst[1] == 0) return m_second.to;
        const auto key = [](Segment<Real> s) { return std::tuple(s.from.x, s.from.y, s.to.x, s.to.y); };
        const bool fromFirst = key(m_first) <= key(m_second);
        const Segment<Real> base = fromFirst ? m_first : m_second;
        const double cross = CrossOfDirections();
        const double along = fromFirst ? m_firstAboutSecond[0] / cross : m_secondAboutFirst[0] / -cross;
        const Point<double> from = Converted<double>(base.from), vector = WideVector(base);
        return Converted<Real>(Point<double>{from.x + vector.x * along, from.y + vector.y * along});
    }

private:
    using Ends = std::array<double, 2>;

    /// The cross product of the first's direction with the second's. Where its two products nearly cancel, as for
    /// segments near parallel whose lines cross far beyond them, the product of the rounded directions has lost the
    /// digits that place the crossing, and it is worked out again from the coordinates, exact but for one rounding.
    double CrossOfDirections() const {
        const Point<double> u = WideVector(m_first), v = WideVector(m_second);
        if (std::abs(m_cross) >= (std::abs(u.x * v.y) + std::abs(u.y * v.x)) / 16) return m_cross;
        const auto [a, b] = m_first;
        const auto [c, d] = m_second;
        ExactSum sum;
        for (const auto& [p, q, sign] :
             {std::tuple(b, d, 1.0), std::tuple(b, c, -1.0), std::tuple(a, d, -1.0), std::tuple(a, c, 1.0)}) {
            sum.AddProduct(sign * p.x, q.y);
            sum.AddProduct(-sign * p.y, q.x);
        }
        return sum.Value();
    }

    /// `seconds` holds the signed areas of the second's ends about the first's line, `firsts` those of the first's ends
    /// about the second's line, and `cross` the cross product of the first's direction with the second's.
    bool Reaches(const Ends& seconds, const Ends& firsts, double cross, double length, Real tolerance) const {
        const double reach = double{tolerance} * length;
        if (!(std::min(seconds[0], seconds[1]) <= reach && std::max(seconds[0], seconds[1]) >= -reach)) return false;
        if (Parallel()) return std::abs(firsts[0]) * length / std::abs(m_dot) <= tolerance;
        // The crossing lies at firsts[0] / cross of the first's length from its start, and -firsts[1] / cross from its
        // end.
        return length * (firsts[0] / cross) >= -tolerance && length * (-firsts[1] / cross) >= -tolerance;
    }

    Segment<Real> m_first;
    Segment<Real> m_second;
    Ends m_secondAboutFirst;
    Ends m_firstAboutSecond;
    double m_cross;
    double m_dot;
    double m_firstLength;
    double m_secondLength;
};

}  // namespace Corvane::Figures
