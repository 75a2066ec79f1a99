// Whether a figure meets a ring sector: a point of one lies in the other, or their outlines cross.
#pragma once

#include <corvane/geometry/detail/crossing.h>

namespace Corvane::Figures {

/// The four pieces that bound a sector, and its corners.
template <std::floating_point Real>
class SectorOutline {
public:
    // Both edges run from the outer arc to the inner one, the first joining the arcs' start points
    // and the second their end points.
    explicit SectorOutline(const Sector<Real>& sector)
        : m_outer(sector.Outer()),
          m_inner(sector.Inner()),
          m_startEdge{m_outer.StartPoint(), m_inner.StartPoint()},
          m_endEdge{m_outer.EndPoint(), m_inner.EndPoint()} {}

    template <std::predicate<CircularArc<Real>> Test>
    bool AnyArc(Test test) const {
        return test(m_outer) || test(m_inner);
    }

    template <std::predicate<Segment<Real>> Test>
    bool AnyEdge(Test test) const {
        return test(m_startEdge) || test(m_endEdge);
    }

    // The corners need no storage of their own: each is an end of exactly one edge, so two edges
    // give all four, none twice.
    template <std::predicate<Point<Real>> Test>
    bool AnyCorner(Test test) const {
        return AnyEdge([&](Segment<Real> edge) { return test(edge.from) || test(edge.to); });
    }

    // Looks at the outline only. With radii 2 and 5, a segment from radius 3 to radius 4 inside
    // the span crosses no piece and gives false at a small tolerance, so callers must also test a
    // point of the figure.
    bool Meets(Segment<Real> segment, Real tolerance) const {
        return AnyArc([&](const CircularArc<Real>& arc) { return SegmentCrossesArc(segment, arc, tolerance); }) ||
               AnyEdge([&](Segment<Real> edge) { return SegmentsMeet(segment, edge, tolerance); });
    }

    bool Meets(const CircularArc<Real>& other, Real tolerance) const {
        return AnyEdge([&](Segment<Real> edge) { return SegmentCrossesArc(edge, other, tolerance); }) ||
               AnyArc([&](const CircularArc<Real>& arc) { return ArcsMeet(other, arc, tolerance); });
    }

private:
    // The arcs must stay declared before the edges: members are initialised in this order, and the
    // edges are built from the arcs' end points.
    CircularArc<Real> m_outer;
    CircularArc<Real> m_inner;
    Segment<Real> m_startEdge;
    Segment<Real> m_endEdge;
};

template <std::floating_point Real>
bool SegmentMeetsSector(Segment<Real> segment, const Sector<Real>& sector, Real tolerance) {
    return InSector(segment.from, sector, tolerance) || InSector(segment.to, sector, tolerance) ||
           SectorOutline(sector).Meets(segment, tolerance);
}

template <std::floating_point Real>
bool ArcMeetsSector(const CircularArc<Real>& arc, const Sector<Real>& sector, Real tolerance) {
    // An arc wholly inside the sector crosses no piece and is found by its ends. The outline is
    // built only when both ends lie outside.
    return InSector(arc.StartPoint(), sector, tolerance) || InSector(arc.EndPoint(), sector, tolerance) ||
           SectorOutline(sector).Meets(arc, tolerance);
}

template <std::floating_point Real>
bool DiscMeetsSector(Circle<Real> disc, const Sector<Real>& sector, Real tolerance) {
    const SectorOutline outline(sector);
    // The centre finds a disc lying wholly within the ring. The corners find the reverse: with
    // radii 2 and 5, a disc of radius 10 about the sector's own centre has its centre in the hole
    // and crosses no piece, yet holds every corner.
    return InSector(disc.centre, sector, tolerance) ||
           outline.AnyCorner([&](Point<Real> corner) { return InDisc(corner, disc, tolerance); }) ||
           outline.AnyArc([&](const CircularArc<Real>& arc) { return DiscMeetsArc(disc, arc, tolerance); }) ||
           outline.AnyEdge([&](Segment<Real> edge) { return SegmentCrossesCircle(edge, disc, tolerance); });
}

template <std::floating_point Real>
bool ConvexMeetsSector(const PolygonView<Real>& polygon, const Sector<Real>& sector, Real tolerance) {
    // The sector's corners are the ends of its arcs, which ConvexMeetsArc tries first.
    const SectorOutline outline(sector);
    // The vertices find a polygon that lies wholly inside the sector.
    return polygon.AnyVertex([&](Point<Real> vertex) { return InSector(vertex, sector, tolerance); }) ||
           outline.AnyArc([&](const CircularArc<Real>& arc) { return ConvexMeetsArc(polygon, arc, tolerance); }) ||
           outline.AnyEdge([&](Segment<Real> edge) { return ConvexMeetsSegment(polygon, edge, tolerance); });
}

template <std::floating_point Real>
bool SectorsMeet(const Sector<Real>& first, const Sector<Real>& second, Real tolerance) {
    const SectorOutline firstOutline(first), secondOutline(second);
    // Generic so that an edge and an arc each pick their own overload of Meets; together the last
    // two tests can compare all sixteen pairs of pieces.
    const auto meetsSecond = [&](const auto& piece) { return secondOutline.Meets(piece, tolerance); };
    // Corners are tried both ways because either sector may lie wholly inside the other, where no
    // outlines cross.
    return firstOutline.AnyCorner([&](Point<Real> corner) { return InSector(corner, second, tolerance); }) ||
           secondOutline.AnyCorner([&](Point<Real> corner) { return InSector(corner, first, tolerance); }) ||
           firstOutline.AnyEdge(meetsSecond) || firstOutline.AnyArc(meetsSecond);
}

}  // namespace Corvane::Figures
