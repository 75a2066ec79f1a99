// Common points of lines, segments, rays, circles and arcs. Each is written once and exported for float and double.
//
// Rejections are written as "not within" where a NaN must give no point.
#pragma once

#include <corvane/geometry/detail/containing.h>
#include <corvane/geometry/detail/segment_pair.h>

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace Corvane::Figures {

template <std::floating_point Real>
Meeting<Real> MeetEquations(LineEquation<Real> first, LineEquation<Real> second, Real tolerance) {
    const Real determinant = second.a * first.b - first.a * second.b;
    if (determinant == 0 || !(std::abs(determinant) >= tolerance)) return {};
    return Meeting<Real>::At({(first.a * second.c - second.a * first.c) / determinant,
                              (first.b * second.c - second.b * first.c) / determinant});
}

template <std::floating_point Real>
Meeting<Real> MeetLines(Segment<Real> first, Segment<Real> second, Real tolerance) {
    return MeetEquations(EquationOf(first), EquationOf(second), tolerance);
}

/// Segments meet when they touch or cross, or lie within the reach of rounding of each other, or, at a tolerance
/// above 0, when one comes within the tolerance of the other's line and crosses it within the tolerance of the other.
template <std::floating_point Real>
bool SegmentsMeetAt(const SegmentPair<Real>& pair, Real tolerance) {
    if (!pair.Finite()) return false;
    return (tolerance > 0 && pair.MeetWithin(tolerance)) || pair.WithinRounding();
}

/// Parallel segments that meet give CollinearSegments and no point; others the crossing of their lines.
template <std::floating_point Real>
Meeting<Real> MeetSegments(Segment<Real> first, Segment<Real> second, Real tolerance) {
    if (!BoxesWithinReach(first, second, tolerance)) return {};
    const SegmentPair<Real> pair(first, second);
    if (!SegmentsMeetAt(pair, tolerance)) return {};
    return pair.Parallel() ? Meeting<Real>{CollinearSegments} : Meeting<Real>::At(pair.Crossing());
}

template <std::floating_point Real>
Meeting<Real> MeetSegmentsOrPoints(Segment<Real> first, Segment<Real> second, Real tolerance) {
    const Real reach = std::abs(tolerance);
    const auto isPoint = [reach](Segment<Real> segment) {
        return std::abs(segment.Vector().x) < reach && std::abs(segment.Vector().y) < reach;
    };
    const auto liesOn = [reach](Point<Real> point, Segment<Real> segment) { return Detour(point, segment) <= reach; };
    // A segment that has shrunk to a point meets the other where the point lies on it. That is tried before the
    // segments themselves, so that a segment found to meet at a tolerance is found at a larger one, at which it may
    // count as a point.
    if (BoxesTouch(BoxOf(first), BoxOf(second), tolerance)) {
        if (isPoint(second) && liesOn(second.from, first)) return Meeting<Real>::At(second.from);
        if (isPoint(first) && liesOn(first.from, second)) return Meeting<Real>::At(first.from);
    }
    const Meeting<Real> meeting = MeetSegments(first, second, tolerance);
    return meeting.count == CollinearSegments ? Meeting<Real>{} : meeting;
}

/// Whether a point of a segment's line lies between its ends, judged by the coordinate that changes more.
template <std::floating_point Real>
bool BetweenEnds(Point<Real> point, Segment<Real> segment) {
    const auto [dx, dy] = segment.Vector();
    return std::abs(dx) > std::abs(dy) ? Between(point.x, segment.from.x, segment.to.x)
                                       : Between(point.y, segment.from.y, segment.to.y);
}

template <std::floating_point Real>
Meeting<Real> MeetSegmentsExactly(Segment<Real> first, Segment<Real> second, Real tolerance) {
    return MeetLines(first, second, tolerance).Where([&](Point<Real> point) {
        return BetweenEnds(point, first) && BetweenEnds(point, second);
    });
}

/// Where the line y = offset meets the circle of this radius about the origin: the greater x first.
template <std::floating_point Real>
Meeting<Real> MeetLevel(Real radius, Real offset, Real tolerance) {
    if (!(std::abs(offset) <= radius + tolerance)) return {};
    if (std::abs(offset) > radius - tolerance) return Meeting<Real>::At({0, offset});
    const Real half = HalfChord(radius, offset);
    return Meeting<Real>::At({half, offset}, {-half, offset});
}

/// Takes every point.
struct AnyPoint {
    template <std::floating_point Real>
    bool operator()(Point<Real>) const {
        return true;
    }
};

/// The first of the candidates that `serves`, as the one point of a meeting; none when none serves.
template <std::floating_point Real, std::predicate<Point<Real>> Serves>
Meeting<Real> FirstServing(std::initializer_list<Point<Real>> candidates, Serves serves) {
    for (const Point<Real> candidate : candidates)
        if (serves(candidate)) return Meeting<Real>::At(candidate);
    return {};
}

/// Of two points, the first is the farther from the segment's start. Within the tolerance of the tangent one point
/// stands for the meeting: the foot of the centre on the segment's line, or, where the foot misses the segment or
/// does not serve the caller, one of the points where the line still cuts the circle, so that whatever is found at a
/// tolerance is also found at a larger one.
template <std::floating_point Real, std::predicate<Point<Real>> Serves = AnyPoint>
Meeting<Real> MeetCircleSegment(Circle<Real> circle, Segment<Real> segment, Real tolerance, Serves serves = {}) {
    const Frame frame(segment);
    const Point<Real> centre = frame.ToLocal(circle.centre);
    const Real length = frame.ToLocal(segment.to).x;
    const Real offset = std::abs(centre.y);
    if (!(offset <= circle.radius + tolerance)) return {};

    const Real half = HalfChord(circle.radius, centre.y);
    const auto alongside = [&](Point<Real> local) { return Alongside(local.x, length, tolerance); };
    if (offset > circle.radius - tolerance) {
        return FirstServing<Real>({{centre.x, 0}, {centre.x + half, 0}, {centre.x - half, 0}},
                                  [&](Point<Real> local) { return alongside(local) && serves(frame.ToWorld(local)); })
            .Apply([&](Point<Real> local) { return frame.ToWorld(local); });
    }
    Meeting<Real> meeting = Meeting<Real>::At({centre.x + half, 0}, {centre.x - half, 0}).Where(alongside);
    for (int i = 0; i < meeting.count; ++i) meeting.points[i] = frame.ToWorld(meeting.points[i]);
    return meeting;
}

/// Those of a circle's points that lie on an arc of it.
template <std::floating_point Real>
Meeting<Real> OnlyOn(const CircularArc<Real>& arc, const Meeting<Real>& meeting, Real tolerance) {
    return meeting.Where([&](Point<Real> point) { return Faces(arc, point, tolerance); });
}

template <std::floating_point Real>
Meeting<Real> MeetSegmentArc(Segment<Real> segment, const CircularArc<Real>& arc, Real tolerance) {
    const auto onArc = [&](Point<Real> point) { return Faces(arc, point, tolerance); };
    return OnlyOn(arc, MeetCircleSegment(arc, segment, tolerance, onArc), tolerance).WithoutRejected();
}

/// Whether two circles are to be worked out the other way round, so that they give the same points whichever order
/// they are given in. Circles with a NaN never are.
template <std::floating_point Real>
bool ComeReversed(Circle<Real> first, Circle<Real> second) {
    return std::tuple(second.centre.x, second.centre.y, second.radius) <
           std::tuple(first.centre.x, first.centre.y, first.radius);
}

/// The two points of circles that are known to cross: first the one left of the way from one centre to the other.
template <std::floating_point Real>
Meeting<Real> CrossingsOfCircles(Circle<Real> first, Circle<Real> second) {
    if (ComeReversed(first, second)) return CrossingsOfCircles(second, first).Exchanged();
    const Real apart = Distance(first.centre, second.centre);
    const Real along = (apart * apart - second.radius * second.radius + first.radius * first.radius) / (2 * apart);
    const Real across = HalfChord(first.radius, along);
    const Frame<Real> frame({first.centre, second.centre});
    return Meeting<Real>::At(frame.ToWorld({along, across}), frame.ToWorld({along, -across}));
}

/// The points that can stand for the meeting of circles near a contact, in this order: the point of external contact
/// and that of internal contact, each where the circles lie within the tolerance of that contact, and the points
/// where they cross, where they do.
template <std::floating_point Real>
class ContactPoints {
public:
    ContactPoints(Circle<Real> first, Circle<Real> second, Real tolerance) {
        const Real apart = Distance(first.centre, second.centre);
        const Real sum = first.radius + second.radius, difference = std::abs(first.radius - second.radius);
        if (apart > sum - tolerance && sum != 0) {
            const auto [dx, dy] = second.centre - first.centre;
            Add(first.centre + Point<Real>{dx * first.radius / sum, dy * first.radius / sum});
        }
        if (difference - tolerance <= apart && apart < difference + tolerance) {
            const auto& [outer, inner] =
                first.radius > second.radius ? std::pair(first, second) : std::pair(second, first);
            Add(inner.At(Direction(outer.centre, inner.centre)));
        }
        if (difference < apart && apart < sum) {
            const Meeting<Real> crossings = CrossingsOfCircles(first, second);
            Add(crossings.points[0]);
            Add(crossings.points[1]);
        }
    }

    /// The first point that serves, as the one point of a meeting. When none does, the meeting has no point, but the
    /// first candidate stays in the first slot, where the functions of arcs leave the point of contact.
    template <std::predicate<Point<Real>> Serves>
    Meeting<Real> FirstServing(Serves serves) const {
        for (int i = 0; i < m_count; ++i)
            if (serves(m_points[i])) return Meeting<Real>::At(m_points[i]);
        return {0, std::min(m_count, 1), {m_points[0]}};
    }

private:
    void Add(Point<Real> point) { m_points[m_count++] = point; }

    std::array<Point<Real>, 4> m_points{};
    int m_count = 0;
};

/// Where circles meet. Within the tolerance of a contact, one point stands for the meeting: the point of contact on
/// the line of the centres, or, where that does not serve the caller, another of the contact points. Since each of
/// them stays among the candidates as the tolerance grows, whatever is found at a tolerance is found at a larger
/// one; for the same reason circles that are one within the tolerance are so even when they also lie within it of
/// an external contact.
template <std::floating_point Real, std::predicate<Point<Real>> Serves = AnyPoint>
Meeting<Real> MeetCircles(Circle<Real> first, Circle<Real> second, Real tolerance, Serves serves = {}) {
    if (ComeReversed(first, second)) return MeetCircles(second, first, tolerance, serves).Exchanged();
    const Real apart = Distance(first.centre, second.centre);
    const Real sum = first.radius + second.radius;
    const Real difference = std::abs(first.radius - second.radius);
    if (!(apart <= sum + tolerance)) return {};
    if (apart <= tolerance && difference <= tolerance) return {SameCircle};
    if (apart > sum - tolerance && sum != 0) return ContactPoints(first, second, tolerance).FirstServing(serves);
    if (difference - tolerance > apart) return {};
    if (apart >= difference + tolerance) return CrossingsOfCircles(first, second);
    return ContactPoints(first, second, tolerance).FirstServing(serves);
}

template <std::floating_point Real>
Meeting<Real> MeetCircleArc(Circle<Real> circle, const CircularArc<Real>& arc, Real tolerance) {
    const auto onArc = [&](Point<Real> point) { return Faces(arc, point, tolerance); };
    return OnlyOn(arc, MeetCircles(circle, arc, tolerance, onArc), tolerance);
}

/// Arcs of circles that are one within the tolerance meet where their ends overlap, or else at a contact point on
/// both.
template <std::floating_point Real>
Meeting<Real> MeetArcs(const CircularArc<Real>& first, const CircularArc<Real>& second, Real tolerance) {
    const auto onBoth = [&](Point<Real> point) {
        return Faces(first, point, tolerance) && Faces(second, point, tolerance);
    };
    const Meeting<Real> meeting = MeetCircles(first, second, tolerance, onBoth);
    if (meeting.count != SameCircle) return OnlyOn(second, OnlyOn(first, meeting, tolerance), tolerance);
    const bool overlap = Covers(second, first.start, tolerance) || Covers(second, first.end, tolerance) ||
                         Covers(first, second.start, tolerance) || Covers(first, second.end, tolerance);
    if (overlap) return {SameCircle};
    const Circle<Real>&a = first, &b = second;
    return (ComeReversed(a, b) ? ContactPoints(b, a, tolerance) : ContactPoints(a, b, tolerance)).FirstServing(onBoth);
}

template <std::floating_point Real>
Meeting<Real> MeetCircleLine(Circle<Real> circle, Segment<Real> line, Real tolerance) {
    const Real direction = PolarAngle(line.Vector());
    Meeting<Real> meeting = MeetLevel(circle.radius, WideTurned(line.from - circle.centre, direction).y, tolerance);
    for (int i = 0; i < meeting.count; ++i)
        meeting.points[i] = WideTurned(meeting.points[i], -direction) + circle.centre;
    return meeting;
}

/// Those of a line's points that lie strictly ahead of its first point.
template <std::floating_point Real>
Meeting<Real> OnlyAhead(Segment<Real> ray, const Meeting<Real>& meeting) {
    return meeting.Where([&](Point<Real> point) { return Dot(point - ray.from, ray.Vector()) > 0; }).WithoutRejected();
}

template <std::floating_point Real>
Meeting<Real> MeetCircleRay(Circle<Real> circle, Segment<Real> ray) {
    return OnlyAhead(ray, MeetCircleLine(circle, ray, FixedTolerance<Real>));
}

template <std::floating_point Real>
Meeting<Real> MeetArcRay(const CircularArc<Real>& arc, Segment<Real> ray, Real angleTolerance) {
    constexpr auto fullTurn = static_cast<Real>(6.28318530717958);
    return MeetCircleRay(arc, ray).Where([&](Point<Real> point) {
        const Real angle = PolarAngle(point - arc.centre);
        const auto within = [&](Real low, Real high) {
            return low - angleTolerance < angle && angle < high + angleTolerance;
        };
        if (arc.end < Family<Real>::fullTurn) return within(arc.start, arc.end);
        return within(arc.start, fullTurn) || within(0, arc.end - fullTurn);
    });
}

template <std::floating_point Real>
Meeting<Real> MeetRayLine(Segment<Real> ray, Segment<Real> line, Real tolerance) {
    return OnlyAhead(ray, MeetLines(ray, line, tolerance));
}

template <std::floating_point Real>
Meeting<Real> MeetRaySegment(Segment<Real> ray, Segment<Real> segment, Real tolerance) {
    const auto onSegment = [&](Point<Real> point) { return OnSegment(point, segment, tolerance); };
    return MeetRayLine(ray, segment, tolerance).Where(onSegment).WithoutRejected();
}

template <std::floating_point Real>
Meeting<Real> MeetRays(Segment<Real> first, Segment<Real> second, Real tolerance) {
    return OnlyAhead(second, MeetRayLine(first, second, tolerance));
}

}  // namespace Corvane::Figures
