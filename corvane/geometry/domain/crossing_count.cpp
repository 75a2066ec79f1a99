// Counting a ray's crossings: the boundary is cut at the x axis, and each change of side is one crossing.
#include <corvane/geometry/domain/edge_arc.h>
#include <corvane/geometry/domain/point_in_domain.h>

#include <cmath>
#include <memory>
#include <vector>

using Corvane::EdgeArc;
using Corvane::EdgePairs;
using Corvane::IsArc;

namespace {

bool IsOnAxis(const CDomainEdge& point, float tol) {
    return std::abs(point.m_fY) <= tol;
}

// An end on the axis is itself a place where the boundary is divided, so only ends clearly on
// opposite sides call for a cut.
std::vector<double> LineCrossings(const CDomainEdge& edge, const CDomainEdge& next, float tol) {
    if (IsOnAxis(edge, tol) || IsOnAxis(next, tol) || (edge.m_fY > 0) == (next.m_fY > 0)) return {};
    // The ends have opposite signs here, so the divisor cannot be 0. From y 3 to y -1 the share is
    // 3 / 4, and x from 0 to 8 is cut at 6.
    const double share = edge.m_fY / (double{edge.m_fY} - next.m_fY);
    return {std::lerp(double{edge.m_fX}, double{next.m_fX}, share)};
}

std::vector<double> ArcCrossings(const CDomainEdge& edge, const CDomainEdge& next, float tol) {
    const EdgeArc arc(edge, next);
    // Written as a negation so that values that are not numbers are turned away too, before the
    // square root.
    if (!(std::abs(arc.cy) <= arc.radius)) return {};
    // With radius 5 and centre height 3 this is the root of 2 * 8, so the circle meets the axis 4
    // to either side of its centre.
    const double halfChord = std::sqrt((arc.radius - arc.cy) * (arc.radius + arc.cy));

    // An end on the axis already starts or ends a piece, so the crossing that it stands for makes none. Both ends of a
    // nearly closed arc can stand for the same crossing.
    std::vector<double> xs;
    for (const bool left : {true, false}) {
        const auto standsForIt = [&](const CDomainEdge& end) {
            return IsOnAxis(end, tol) && (end.m_fX < arc.cx) == left;
        };
        if (!standsForIt(edge) && !standsForIt(next)) xs.push_back(left ? arc.cx - halfChord : arc.cx + halfChord);
    }

    const auto angleOf = [&](double x) { return arc.Unwrapped(arc.AngleOf(x, 0)); };
    // The circle's crossings count only where the arc itself passes through them.
    std::erase_if(xs, [&](double x) { return !arc.Spans(angleOf(x)); });
    // The cuts must follow the edge: angles rise along a counter-clockwise arc and fall along a
    // clockwise one.
    if (xs.size() == 2 && (angleOf(xs[0]) > angleOf(xs[1])) != arc.clockwise) std::swap(xs[0], xs[1]);
    return xs;
}

// The further pieces of an edge that is cut at the axis, in the edge's order.
std::vector<CDomainEdge> PiecesAfterCrossings(const CDomainEdge& edge, const CDomainEdge& next, float tol) {
    // The pieces differ only in x; those of an arc keep its centre and direction, since cutting it
    // does not change its circle.
    CDomainEdge piece{.m_nDir = edge.m_nDir};
    if (IsArc(edge)) {
        piece.m_nType = CDomainEdge::Arc;
        piece.m_fCenX = edge.m_fCenX;
        piece.m_fCenY = edge.m_fCenY;
    }
    std::vector<CDomainEdge> pieces;
    for (double x : IsArc(edge) ? ArcCrossings(edge, next, tol) : LineCrossings(edge, next, tol)) {
        piece.m_fX = static_cast<float>(x);
        pieces.push_back(piece);
    }
    return pieces;
}

int SideOfLine(const CDomainEdge& edge, const CDomainEdge& next, float tol) {
    const auto [low, high] = std::minmax(edge.m_fY, next.m_fY);
    if (low > -tol) return CDomainEdge::Above;
    if (high < tol) return CDomainEdge::Below;
    if (low >= -tol) return high <= tol ? CDomainEdge::OnAxis : CDomainEdge::Above;
    // An uncut edge that reaches beyond the tolerance on both sides has no single side, and keeps
    // the one it had.
    return high <= tol ? CDomainEdge::Below : edge.m_nSide;
}

// Judged by the arc's middle, because its ends may lie on the axis and an arc can bulge to a side
// that they do not show.
int SideOfArc(const EdgeArc& arc) {
    return arc.cy + arc.radius * std::sin(arc.Middle()) > 0 ? CDomainEdge::Above : CDomainEdge::Below;
}

// Works on a copy and moves the centre along with the start, so an arc keeps its shape and the
// caller's edges stay as they are.
CDomainEdge SeenFrom(CDomainEdge edge, float x, float y) {
    JH_MovePoint0(&edge.m_fX, &edge.m_fY, x, y);
    JH_MovePoint0(&edge.m_fCenX, &edge.m_fCenY, x, y);
    return edge;
}

POSITION InsertCopyAfter(CPtrList& list, POSITION position, const CDomainEdge& edge) {
    // The copy stays owned here until the list has taken its pointer, so a failed insertion frees
    // it. Afterwards whoever empties the list has to delete it.
    auto copy = std::make_unique<CDomainEdge>(edge);
    position = list.InsertAfter(position, copy.get());
    copy.release();
    return position;
}

}  // namespace

int CPointInDomain::Find_Cross_Points_H(int count, const CDomainEdge* edges, float x, float y, float tol) {
    std::vector<CDomainEdge> pieces;
    for (const auto [edge, next] : EdgePairs(count, edges)) {
        const CDomainEdge moved = SeenFrom(*edge, x, y);
        pieces.push_back(moved);
        std::ranges::copy(PiecesAfterCrossings(moved, SeenFrom(*next, x, y), tol), std::back_inserter(pieces));
    }
    // Sides are set only once all pieces are there, since each piece ends where the next one
    // starts, and the last ends at the first.
    for (size_t i = 0; i < pieces.size(); ++i) Find_SegmentPosition(&pieces[i], &pieces[(i + 1) % pieces.size()], tol);
    // With these gone, the pieces before and after a stretch on the axis become neighbours: below,
    // on the axis, above is one change of side, and below, on the axis, below is none.
    std::erase_if(pieces, [](const CDomainEdge& piece) { return piece.m_nSide == CDomainEdge::OnAxis; });

    int crossings = 0;
    for (const auto [piece, next] : EdgePairs(static_cast<int>(pieces.size()), pieces.data()))
        crossings += piece->m_nSide != next->m_nSide && next->m_fX > 0;
    return crossings;
}

void CPointInDomain::Find_SegmentPosition(CDomainEdge* edge, const CDomainEdge* next, float tol) {
    if (edge && next) edge->m_nSide = IsArc(*edge) ? SideOfArc({*edge, *next}) : SideOfLine(*edge, *next, tol);
}

void CPointInDomain::Break_The_Edge(POSITION position, const CDomainEdge* edge, const CDomainEdge* next, CPtrList* list,
                                    float tol) {
    if (!edge || !next || !list) return;
    // The position moves on with each insertion, which keeps the pieces in the edge's order; the
    // edge already in the list serves as the first piece.
    for (const CDomainEdge& piece : PiecesAfterCrossings(*edge, *next, tol))
        position = InsertCopyAfter(*list, position, piece);
}

void CPointInDomain::Add_OneBian_AfterPosition(CPtrList* list, int type, float x, float y, float cx, float cy, int side,
                                               int direction, POSITION position) {
    const CDomainEdge edge{
        .m_nSide = side, .m_nType = type, .m_fX = x, .m_fY = y, .m_fCenX = cx, .m_fCenY = cy, .m_nDir = direction};
    if (list) InsertCopyAfter(*list, position, edge);
}
