// Whether two figures meet. Each test is written once and exported for float and double.
#pragma once

#include <corvane/geometry/detail/intersecting.h>

namespace Corvane::Figures {

template <std::floating_point Real>
bool SegmentsMeet(Segment<Real> first, Segment<Real> second, Real tolerance) {
    return MeetSegments(first, second, tolerance).count != 0;
}

template <std::floating_point Real>
bool ArcsMeet(const CircularArc<Real>& first, const CircularArc<Real>& second, Real tolerance) {
    return MeetArcs(first, second, tolerance).count != 0;
}

template <std::floating_point Real>
bool SegmentCrossesCircle(Segment<Real> segment, Circle<Real> circle, Real tolerance) {
    const auto wellInside = [&](Point<Real> end) { return Distance(circle.centre, end) <= circle.radius - tolerance; };
    if (wellInside(segment.from) && wellInside(segment.to)) return false;
    return DistanceToSegment(circle.centre, segment) < circle.radius + tolerance;
}

template <std::floating_point Real>
bool SegmentCrossesArc(Segment<Real> segment, const CircularArc<Real>& arc, Real tolerance) {
    return SegmentCrossesCircle(segment, arc, tolerance) && MeetSegmentArc(segment, arc, tolerance).count != 0;
}

template <std::floating_point Real>
bool DiscMeetsSegment(Circle<Real> disc, Segment<Real> segment, Real tolerance) {
    return DistanceToSegment(disc.centre, segment) - disc.radius < tolerance;
}

template <std::floating_point Real>
bool DiscsMeet(Circle<Real> first, Circle<Real> second, Real tolerance) {
    return Distance(first.centre, second.centre) < first.radius + second.radius + tolerance;
}

template <std::floating_point Real>
bool DiscMeetsArc(Circle<Real> disc, const CircularArc<Real>& arc, Real tolerance) {
    if (InDisc(arc.StartPoint(), disc, tolerance) || InDisc(arc.EndPoint(), disc, tolerance)) return true;

    const Real apart = Distance(disc.centre, arc.centre);
    const Real difference = std::abs(disc.radius - arc.radius);
    const Real gap = difference > apart ? difference - apart : apart - disc.radius - arc.radius;
    if (gap >= tolerance) return false;
    if (std::abs(gap) < tolerance) return Faces(arc, disc.centre, tolerance);
    if (apart < tolerance) return difference < tolerance;
    return OnlyOn(arc, CrossingsOfCircles(disc, arc), tolerance).count != 0;
}

template <std::floating_point Real>
bool ConvexMeetsSegment(const PolygonView<Real>& polygon, Segment<Real> segment, Real tolerance) {
    return InConvex(segment.from, polygon, tolerance) || InConvex(segment.to, polygon, tolerance) ||
           polygon.AnyEdge([&](Segment<Real> edge) { return SegmentsMeet(edge, segment, tolerance); });
}

template <std::floating_point Real>
bool ConvexMeetsArc(const PolygonView<Real>& polygon, const CircularArc<Real>& arc, Real tolerance) {
    return InConvex(arc.StartPoint(), polygon, tolerance) || InConvex(arc.EndPoint(), polygon, tolerance) ||
           polygon.AnyEdge([&](Segment<Real> edge) { return SegmentCrossesArc(edge, arc, tolerance); });
}

template <std::floating_point Real>
bool DiscMeetsConvex(Circle<Real> disc, const PolygonView<Real>& polygon, Real tolerance) {
    return InConvex(disc.centre, polygon, tolerance) ||
           polygon.AnyVertex([&](Point<Real> vertex) { return InDisc(vertex, disc, tolerance); }) ||
           polygon.AnyEdge([&](Segment<Real> edge) { return DiscMeetsSegment(disc, edge, tolerance); });
}

template <std::floating_point Real>
bool ConvexesMeet(const PolygonView<Real>& first, const PolygonView<Real>& second, Real tolerance) {
    if (first.Count() == 0 || second.Count() == 0 || !BoxesTouch(BoxOf(first), BoxOf(second), tolerance)) return false;
    const auto holdsAVertex = [](const PolygonView<Real>& outer, const PolygonView<Real>& inner) {
        return inner.AnyVertex([&](Point<Real> vertex) { return InConvex(vertex, outer, FixedTolerance<Real>); });
    };
    const auto meetsSecond = [&](Segment<Real> edge) {
        return second.AnyEdge([&](Segment<Real> other) { return SegmentsMeet(edge, other, tolerance); });
    };
    return holdsAVertex(second, first) || holdsAVertex(first, second) || first.AnyEdge(meetsSecond);
}

}  // namespace Corvane::Figures
