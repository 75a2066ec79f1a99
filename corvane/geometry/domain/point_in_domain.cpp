// A domain's box, the containment and overlap tests, and its outline as a script.
#include <corvane/geometry/domain/point_in_domain.h>

#include <corvane/geometry/domain/command_script.h>
#include <corvane/geometry/domain/edge_arc.h>
#include <corvane/geometry/predicates/containment.h>
#include <corvane/geometry/predicates/crossings.h>

#include <cmath>

using Corvane::EdgeArc;
using Corvane::EdgePairs;
using Corvane::IsArc;

namespace {

constexpr int QuadrilateralCorners = 4;

// Adds the edge's end, and for an arc those of its four axis extremes that it passes. The start
// must be in the box already. A half circle from (1, 0) counter-clockwise to (-1, 0) about the
// origin passes the angles 0, pi / 2 and pi, so its box is -1 to 1 in x and 0 to 1 in y.
void GrowByEdge(const CDomainEdge& edge, const CDomainEdge& next, float& minX, float& minY, float& maxX, float& maxY) {
    const auto grow = [&](double x, double y) {
        JH_Update_OutLook_Rect(&minX, &minY, &maxX, &maxY, static_cast<float>(x), static_cast<float>(y));
    };
    grow(next.m_fX, next.m_fY);
    if (!IsArc(edge)) return;
    const EdgeArc arc(edge, next);
    if (arc.Spans(0)) grow(arc.cx + arc.radius, arc.cy);
    if (arc.Spans(Corvane::HalfPi)) grow(arc.cx, arc.cy + arc.radius);
    if (arc.Spans(Corvane::Pi)) grow(arc.cx - arc.radius, arc.cy);
    if (arc.Spans(3 * Corvane::HalfPi)) grow(arc.cx, arc.cy - arc.radius);
}

bool MeetsDisc(const CDomainEdge& edge, const CDomainEdge& next, float cx, float cy, float r, float tol) {
    // Only the start is compared here: the caller's loop reaches the end as the start of the next
    // edge.
    if (std::abs(JH_GetDist(cx, cy, edge.m_fX, edge.m_fY) - r) <= tol) return true;
    if (!IsArc(edge))
        return JH_TestCrossRegon_Circle_LineSection(cx, cy, r, edge.m_fX, edge.m_fY, next.m_fX, next.m_fY, tol);
    const EdgeArc arc(edge, next);
    // The angles come from EdgeArc, so the arc is passed counter-clockwise even when the edge runs
    // clockwise.
    return _JH_TestCrossRegon_Circle_Arc(cx, cy, r, arc.cx, arc.cy, arc.radius, arc.start, arc.end, tol);
}

bool MeetsSegment(const CDomainEdge& edge, const CDomainEdge& next, float x1, float y1, float x2, float y2, float tol) {
    if (!IsArc(edge))
        return JH_TestCrossRegon_LineSection_LineSection(x1, y1, x2, y2, edge.m_fX, edge.m_fY, next.m_fX, next.m_fY,
                                                         tol);
    const EdgeArc arc(edge, next);
    return _JH_TestCrossRegon_LineSection_Arc(x1, y1, x2, y2, arc.cx, arc.cy, arc.radius, arc.start, arc.end, tol);
}

bool MeetsQuadrilateral(const CDomainEdge& edge, const CDomainEdge& next, const float* xs, const float* ys, float tol) {
    // Finds a domain that lies wholly inside the quadrilateral, where no two sides cross.
    if (JH_TestPointIn_TuPolygon(edge.m_fX, edge.m_fY, QuadrilateralCorners, xs, ys, tol)) return true;
    for (int from = 0; from < QuadrilateralCorners; ++from) {
        const int to = (from + 1) % QuadrilateralCorners;
        if (MeetsSegment(edge, next, xs[from], ys[from], xs[to], ys[to], tol)) return true;
    }
    return false;
}

}  // namespace

void CPointInDomain::Swap(float& a, float& b) {
    std::swap(a, b);
}

void CPointInDomain::Get_OutLook_One_Edge(const CDomainEdge* edge, const CDomainEdge* next, float& minX, float& minY,
                                          float& maxX, float& maxY) {
    // The box begins at the edge's start, since GrowByEdge adds only what follows it. On null the
    // outputs stay as they were.
    if (!edge || !next) return;
    minX = maxX = edge->m_fX;
    minY = maxY = edge->m_fY;
    GrowByEdge(*edge, *next, minX, minY, maxX, maxY);
}

void CPointInDomain::Get_OutLook_Domain(int count, const CDomainEdge* edges, float& minX, float& minY, float& maxX,
                                        float& maxY) {
    const bool exists = edges && count > 0;
    minX = maxX = exists ? edges->m_fX : 0;
    minY = maxY = exists ? edges->m_fY : 0;
    for (const auto [edge, next] : EdgePairs(count, edges)) GrowByEdge(*edge, *next, minX, minY, maxX, maxY);
}

// Overwrites the object's four box members on each call, so two threads can't share one object for
// containment tests.
int CPointInDomain::Point_In_OutLook_Domain(int count, const CDomainEdge* edges, float x, float y, float tol) {
    Get_OutLook_Domain(count, edges, m_fMinX, m_fMinY, m_fMaxX, m_fMaxY);
    // Without edges the box is the single point (0, 0), which the count check keeps from matching
    // a point near the origin.
    return edges && count > 0 && JH_TestPointIn_Rect(m_fMinX, m_fMinY, m_fMaxX, m_fMaxY, x, y, tol);
}

int CPointInDomain::Point_On_One_Edge(const CDomainEdge* edge, const CDomainEdge* next, float x, float y, float tol) {
    if (!edge || !next) return 0;
    if (!IsArc(*edge))
        return JH_GetMinDist_PointToLineSection(x, y, edge->m_fX, edge->m_fY, next->m_fX, next->m_fY) < tol;
    const EdgeArc arc(*edge, *next);
    // tol applies across the arc; along it, Spans allows only its own small angle tolerance.
    return std::abs(arc.radius - arc.DistanceOf(x, y)) <= tol && arc.Spans(arc.AngleOf(x, y));
}

int CPointInDomain::Point_On_Edge_Domain(int count, const CDomainEdge* edges, float x, float y, float tol) {
    for (const auto [edge, next] : EdgePairs(count, edges))
        if (Point_On_One_Edge(edge, next, x, y, tol)) return 1;
    return 0;
}

int CPointInDomain::Point_Into_Domain(int count, const CDomainEdge* edges, float x, float y, float tol) {
    // From inside a square the ray crosses the boundary once; from a point level with it on the
    // left, twice.
    return Find_Cross_Points_H(count, edges, x, y, tol) % 2;
}

int CPointInDomain::Point_In_Domain(int count, const CDomainEdge* edges, float x, float y, float tol) {
    // The box rejects far points before the two edge tests run. The boundary test is needed beside
    // the count, whose parity settles nothing for a point on an edge.
    return Point_In_OutLook_Domain(count, edges, x, y, tol) &&
           (Point_On_Edge_Domain(count, edges, x, y, tol) || Point_Into_Domain(count, edges, x, y, tol));
}

int CPointInDomain::Test_CrossRegon_Domain_Circle(int count, const CDomainEdge* edges, float cx, float cy, float r,
                                                  float tol) {
    // A disc wholly inside the domain meets no edge, so its centre is tested first.
    if (Point_In_Domain(count, edges, cx, cy, tol)) return 1;
    for (const auto [edge, next] : EdgePairs(count, edges))
        if (MeetsDisc(*edge, *next, cx, cy, r, tol)) return 1;
    return 0;
}

int CPointInDomain::Test_CrossRegon_Domain_Rect(int count, const CDomainEdge* edges, const float* xs, const float* ys,
                                                float tol) {
    if (!xs || !ys) return 0;
    // Finds a quadrilateral inside the domain. The loop over the edges is still needed: two long
    // shapes can cross like a plus sign with no corner of either inside the other.
    for (int corner = 0; corner < QuadrilateralCorners; ++corner)
        if (Point_In_Domain(count, edges, xs[corner], ys[corner], tol)) return 1;
    for (const auto [edge, next] : EdgePairs(count, edges))
        if (MeetsQuadrilateral(*edge, *next, xs, ys, tol)) return 1;
    return 0;
}

int CPointInDomain::Test_CrossRegon_Domain_Domain(int, const CDomainEdge*, int, const CDomainEdge*, float) {
    return 0;
}

void CPointInDomain::Draw_SCR(FILE* script, const CDomainEdge* edge, const CDomainEdge* next) {
    if (!edge || !next) return;
    if (IsArc(*edge)) {
        // from and to are the ends in counter-clockwise order: a clockwise arc from (0, 1) to (1,
        // 0) about the origin is written from (1, 0) to (0, 1).
        const EdgeArc arc(*edge, *next);
        acad_arc(script, edge->m_fCenX, edge->m_fCenY, arc.from.m_fX, arc.from.m_fY, arc.to.m_fX, arc.to.m_fY);
    } else {
        acad_line(script, edge->m_fX, edge->m_fY, next->m_fX, next->m_fY);
    }
}

void CPointInDomain::Draw_SCR(FILE* script, int count, const CDomainEdge* edges) {
    for (const auto [edge, next] : EdgePairs(count, edges)) Draw_SCR(script, edge, next);
}
