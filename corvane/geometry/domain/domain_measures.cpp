// A domain's area, centroid and perimeter.
#include <corvane/geometry/domain/edge_arc.h>
#include <corvane/geometry/domain/point_in_domain.h>

#include <cmath>
#include <tuple>

using Corvane::EdgeArc;
using Corvane::EdgePairs;
using Corvane::IsArc;

namespace {

constexpr double LeastArea = 1e-5;

// A signed area and its centroid.
struct Patch {
    double area = 0;
    double x = 0;
    double y = 0;

    // The tuple's constructor narrows to float; the order must match the std::tie calls below.
    std::tuple<float, float, float> Rounded() const { return {area, x, y}; }
};

// The corners are taken relative to (px, py), but the centroid stays in absolute coordinates.
Patch TriangleOver(const CDomainEdge& edge, const CDomainEdge& next, double px, double py) {
    return {area_tri(0, 0, edge.m_fX - px, edge.m_fY - py, next.m_fX - px, next.m_fY - py),
            (px + edge.m_fX + next.m_fX) / 3, (py + edge.m_fY + next.m_fY) / 3};
}

Patch SegmentOver(const CDomainEdge& edge, const CDomainEdge& next) {
    const Patch chord{0, (double{edge.m_fX} + next.m_fX) / 2, (double{edge.m_fY} + next.m_fY) / 2};
    if (!IsArc(edge)) return chord;
    const EdgeArc arc(edge, next);
    // Sector less triangle. A half circle of radius 1 has a sweep and an excess of pi, an area of
    // pi / 2 and a reach of 4 / (3 * pi), about 0.424.
    const double excess = arc.Sweep() - std::sin(arc.Sweep());
    // Coinciding ends give a sweep of 0, which must not reach the division by the excess.
    if (excess <= 0) return chord;
    const double area = arc.radius * arc.radius / 2 * excess;
    const double reach = 4 * arc.radius / 3 * std::pow(std::sin(arc.Sweep() / 2), 3) / excess;
    // EdgeArc reads the arc counter-clockwise, so the edge's own direction has to set the sign: a
    // clockwise arc takes its segment away.
    return {arc.clockwise ? -area : area, arc.cx + reach * std::cos(arc.Middle()),
            arc.cy + reach * std::sin(arc.Middle())};
}

// Summed about the first point: about the origin, a domain far from it would drown in rounding.
Patch WholeDomain(int count, const CDomainEdge* edges) {
    if (!edges || count < 1) return {};
    const double x0 = edges->m_fX, y0 = edges->m_fY;
    double area = 0, momentX = 0, momentY = 0;
    for (const auto [edge, next] : EdgePairs(count, edges)) {
        // For a unit square from (0, 0), the first and last triangles are empty and the other two
        // have 0.5 each, centred at (2/3, 1/3) and (1/3, 2/3): area 1, centroid (0.5, 0.5).
        for (const Patch& patch : {TriangleOver(*edge, *next, x0, y0), SegmentOver(*edge, *next)}) {
            area += patch.area;
            momentX += patch.area * (patch.x - x0);
            momentY += patch.area * (patch.y - y0);
        }
    }
    // The area's sign is kept so that it cancels that of the moments in a clockwise domain.
    const double divisor = std::copysign(std::max(std::abs(area), LeastArea), area);
    return {area, x0 + momentX / divisor, y0 + momentY / divisor};
}

double LengthOf(const CDomainEdge& edge, const CDomainEdge& next) {
    if (!IsArc(edge)) return JH_GetDist(edge.m_fX, edge.m_fY, next.m_fX, next.m_fY);
    const EdgeArc arc(edge, next);
    return arc.radius * arc.Sweep();
}

}  // namespace

void CPointInDomain::Get_Tri_Area(const CDomainEdge* edge, const CDomainEdge* next, float px, float py, float& area,
                                  float& gx, float& gy) {
    // On null the three outputs keep their old values.
    if (edge && next) std::tie(area, gx, gy) = TriangleOver(*edge, *next, px, py).Rounded();
}

void CPointInDomain::Get_Arc_Para(const CDomainEdge* edge, const CDomainEdge* next, float& area, float& gx, float& gy) {
    if (edge && next) std::tie(area, gx, gy) = SegmentOver(*edge, *next).Rounded();
}

float CPointInDomain::Get_Area(int count, const CDomainEdge* edges) {
    return static_cast<float>(WholeDomain(count, edges).area);
}

void CPointInDomain::Get_Centroid(int count, const CDomainEdge* edges, float& gx, float& gy) {
    std::tie(std::ignore, gx, gy) = WholeDomain(count, edges).Rounded();
}

float CPointInDomain::Get_ZhouChang(int count, const CDomainEdge* edges) {
    double length = 0;
    for (const auto [edge, next] : EdgePairs(count, edges)) length += LengthOf(*edge, *next);
    return static_cast<float>(length);
}
