// Point containment tests. Each is written once and exported for float and double.
#pragma once

#include <corvane/geometry/detail/measuring.h>

namespace Corvane::Figures {

template <std::floating_point Real>
bool OnLine(Point<Real> point, Segment<Real> line, Real tolerance) {
    return std::abs(WideDeterminant(point, line.from, line.to)) < tolerance;
}

/// How much longer the way from one end to the other becomes by passing through the point.
template <std::floating_point Real>
Real Detour(Point<Real> point, Segment<Real> segment) {
    return std::abs(Distance(point, segment.from) + Distance(point, segment.to) - Length(segment.Vector()));
}

template <std::floating_point Real>
bool OnSegment(Point<Real> point, Segment<Real> segment, Real tolerance) {
    return Detour(point, segment) < tolerance;
}

template <std::floating_point Real>
bool InDisc(Point<Real> point, Circle<Real> disc, Real tolerance) {
    return disc.radius - Distance(point, disc.centre) > -tolerance;
}

template <std::floating_point Real>
bool InBox(Point<Real> point, Box<Real> box, Real tolerance) {
    return box.x.low - tolerance <= point.x && point.x <= box.x.high + tolerance && box.y.low - tolerance <= point.y &&
           point.y <= box.y.high + tolerance;
}

template <std::floating_point Real>
bool InConvex(Point<Real> point, const PolygonView<Real>& polygon, Real tolerance) {
    return !polygon.AnyEdge([&](Segment<Real> edge) {
        // The determinant of an edge of no length is rounding noise of either sign.
        return edge.from != edge.to && Determinant(edge.from, edge.to, point) < -tolerance * Length(edge.Vector());
    });
}

template <std::floating_point Real>
bool InSector(Point<Real> point, const Sector<Real>& sector, Real tolerance) {
    const Real distance = Distance(sector.centre, point);
    return sector.Inner().radius - tolerance < distance && distance < sector.Outer().radius + tolerance &&
           Faces(sector.ArcAt(sector.midRadius), point, tolerance);
}

template <std::floating_point Real>
bool InBand(Point<Real> point, Segment<Real> segment, Real tolerance) {
    const Point<Real> local = Frame(segment).ToLocal(point);
    return Alongside(local.x, Length(segment.Vector()), tolerance) && std::abs(local.y) <= tolerance;
}

template <std::floating_point Real>
bool OnArc(Point<Real> point, const CircularArc<Real>& arc, Real tolerance) {
    return std::abs(arc.radius - Distance(point, arc.centre)) <= tolerance && Faces(arc, point, tolerance);
}

/// Whether a segment spans the point's height. Its upper end counts and its lower end does not, so a boundary that
/// passes through a vertex at that height is counted once.
template <std::floating_point Real>
bool LevelWith(Point<Real> point, Segment<Real> segment) {
    return (point.y <= segment.from.y) != (point.y <= segment.to.y);
}

/// Whether the point lies on a line that is not horizontal, or to its -x side.
template <std::floating_point Real>
bool AtOrBefore(Point<Real> point, Segment<Real> line) {
    // Always measured from the lower end, so that both directions of one line round alike.
    if (line.from.y > line.to.y) std::swap(line.from, line.to);
    const auto [dx, dy] = line.Vector();
    return point.x - line.from.x - (point.y - line.from.y) * dx / dy <= 0;
}

/// Whether the half-line from the point towards +x crosses the segment.
template <std::floating_point Real>
bool RayCrosses(Point<Real> point, Segment<Real> segment) {
    return LevelWith(point, segment) && AtOrBefore(point, segment);
}

}  // namespace Corvane::Figures
