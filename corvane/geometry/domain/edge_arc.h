// What the domain's sources share: an edge read as an arc, and a walk over a domain's edges. Internal.
#pragma once

#include <corvane/geometry/angles.h>
#include <corvane/geometry/domain/domain_edge.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/geometry/predicates/measures.h>

#include <algorithm>
#include <ranges>
#include <utility>

namespace Corvane {

inline bool IsArc(const CDomainEdge& edge) {
    return edge.m_nType == CDomainEdge::Arc;
}

/// Each edge with the one after it, whose start is its end.
inline auto EdgePairs(int count, const CDomainEdge* edges) {
    return std::views::iota(0, edges ? std::max(count, 0) : 0) |
           std::views::transform([=](int i) { return std::pair(edges + i, edges + (i + 1) % count); });
}

/// An arc edge taken counter-clockwise, whichever way it runs. Angles are double: in float, the ends of a long, flat
/// arc would be uncertain by more than the usual tolerance.
struct EdgeArc {
    EdgeArc(const CDomainEdge& edge, const CDomainEdge& next)
        : clockwise(edge.m_nDir == CDomainEdge::Clockwise),
          from(clockwise ? next : edge),
          to(clockwise ? edge : next),
          cx(edge.m_fCenX),
          cy(edge.m_fCenY),
          radius(DistanceOf(edge.m_fX, edge.m_fY)),
          start(AngleOf(from.m_fX, from.m_fY)),
          end(Unwrapped(AngleOf(to.m_fX, to.m_fY))) {}

    double DistanceOf(double x, double y) const { return get_dist(cx, cy, x, y); }
    double AngleOf(double x, double y) const { return get_line_angle(cx, cy, x, y); }
    /// The same direction, counted on from the start.
    double Unwrapped(double angle) const { return angle < start ? angle + TwoPi : angle; }
    double Sweep() const { return end - start; }
    double Middle() const { return (start + end) / 2; }
    bool Spans(double angle) const {
        constexpr double AngleTolerance = 1e-8;
        return _JH_TestAngleInArc(angle, start, end, AngleTolerance);
    }

    bool clockwise;
    const CDomainEdge& from;
    const CDomainEdge& to;
    double cx, cy, radius;
    double start;  ///< In [0, 2 pi).
    double end;    ///< Not below the start.
};

}  // namespace Corvane
