// The bands and arcs of a POLYLINE: measuring, drawing and picking them.
#include <corvane/drawing/entities/polyline.h>

#include <corvane/drawing/entities/opengl_stroke.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/geometry/shapes/region.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Corvane {
namespace {

using Segment = ACAD_POLYLINE::Segment;

constexpr float LeastBulge = 0.0001f;

// ArcOf divides by the bulge, so this test comes before it. A smaller bulge, an arc of less than
// about 0.0004 radians, is treated as a straight segment.
bool IsArc(const Segment& segment) {
    return std::abs(static_cast<float>(segment.from->m_dBulge)) >= LeastBulge;
}

float DirectionOf(const CFPoint& from, const CFPoint& to) {
    return static_cast<float>(get_line_angle(from.x, from.y, to.x, to.y));
}

/// The point at that distance to the left of the direction.
CFPoint LeftOf(const CFPoint& point, float direction, float distance) {
    return {point.x - distance * std::sin(direction), point.y + distance * std::cos(direction)};
}

/// The arc of a bulged segment, counter-clockwise whichever way the segment runs.
CFShape ArcOf(const Segment& segment) {
    const float bulge = static_cast<float>(segment.from->m_dBulge);
    const float steepness = std::abs(bulge);
    // A negative bulge runs clockwise from its first vertex, which is the same arc
    // counter-clockwise from its second, so the ends are swapped.
    const CFPoint start = InPlan((bulge > 0 ? segment.from : segment.to)->m_ptPosition);
    const CFPoint end = InPlan((bulge > 0 ? segment.to : segment.from)->m_ptPosition);
    const float halfChord = get_dist(start.x, start.y, end.x, end.y) / 2;
    // Coinciding ends have no chord to take a direction from, and shrink to a point.
    if (halfChord == 0) return CFShape(start);

    const float rise = steepness * halfChord;
    // Half the line from an end of the arc to its summit. It is seen from the centre under a
    // quarter of the arc's angle, whose tangent is the bulge, so dividing by the bulge gives its
    // distance from the centre.
    const float halfSide = std::hypot(halfChord, rise) / 2;
    const float radius = std::hypot(halfSide, halfSide / steepness);
    const CFPoint middle((start.x + end.x) / 2, (start.y + end.y) / 2);
    // A half chord of 1 with bulge 0.5 gives rise 0.5, radius 1.25 and a centre 0.75 to the left
    // of the chord. With bulge 2 the radius is again 1.25 but the offset is -0.75, which puts the
    // centre on the right, as an arc of more than half a turn needs.
    const CFPoint centre = LeftOf(middle, DirectionOf(start, end), radius - rise);
    return {centre, radius, DirectionOf(centre, start), 4 * std::atan(steepness)};
}

/// The corners of a straight segment, all of it at its start width.
std::array<CFPoint, 4> BandOf(const Segment& segment) {
    const CFPoint start = InPlan(segment.from->m_ptPosition);
    const CFPoint end = InPlan(segment.to->m_ptPosition);
    const float halfWidth = static_cast<float>(segment.from->m_dStartWidth) / 2;
    // Without width the four corners collapse onto the segment, and no direction is needed.
    if (halfWidth == 0) return {start, start, end, end};
    const float direction = DirectionOf(start, end);
    // The corners go round the band, so that they form a proper outline for a region: from (0, 0)
    // to (10, 0) at width 2 they are (0, 1), (0, -1), (10, -1), (10, 1).
    return {LeftOf(start, direction, halfWidth), LeftOf(start, direction, -halfWidth),
            LeftOf(end, direction, -halfWidth), LeftOf(end, direction, halfWidth)};
}

/// Returns the segment's ends on the device.
/// Visits what `Segments` gives, in its order. Unless a spline leaves vertices out, the vertices are walked as they
/// stand, since a list of them costs more than drawing a short polyline.
template <class Visit>
void VisitSegments(const ACAD_POLYLINE& polyline, Visit visit) {
    if (polyline.m_nFlags & ACAD_POLYLINE::SplineFit) {
        for (const Segment& segment : polyline.Segments()) visit(segment);
        return;
    }
    const ACAD_POLYLINE::ACAD_VERTEX *first = nullptr, *previous = nullptr;
    for (const ACAD_POLYLINE::ACAD_VERTEX& vertex : polyline.Vertices()) {
        if (previous)
            visit(Segment{previous, &vertex});
        else
            first = &vertex;
        previous = &vertex;
    }
    // Here previous is the last vertex, and it is set whenever first is. A single closed vertex is
    // joined to itself, just as in Segments.
    if ((polyline.m_nFlags & ACAD_POLYLINE::Closed) && first) visit(Segment{previous, first});
}

// The caller uses the returned ends for the grips, so they stay in the segment's own order even
// where the arc is drawn from the other end.
std::array<POINT, 2> DrawSegment(Stroke& stroke, const Segment& segment, CFCoor& coor, double dx, double dy) {
    const POINT from = ToDevice(coor, segment.from->m_ptPosition, dx, dy);
    const POINT to = ToDevice(coor, segment.to->m_ptPosition, dx, dy);
    const int startWidth = SaturatedInt(coor.FPtoDP(segment.from->m_dStartWidth));
    const int endWidth = SaturatedInt(coor.FPtoDP(segment.from->m_dEndWidth));
    if (!IsArc(segment)) {
        stroke.Line(from, to, startWidth, endWidth);
        return {from, to};
    }

    const CFShape arc = ArcOf(segment);
    // The box of the whole circle, moved by the same offset as the ends so that they stay on it.
    const CRect bounds = coor.FPtoDP(SquareAround({arc.x + dx, arc.y + dy, 0}, arc.R));
    if (segment.from->m_dBulge > 0)
        stroke.Arc(bounds, from, to, startWidth, endWidth);
    else
        stroke.Arc(bounds, to, from, endWidth, startWidth);
    return {from, to};
}

}  // namespace

CFRect ACAD_POLYLINE::GetFRect() {
    if (m_VertexList.IsEmpty()) return {};
    const std::vector<Segment> segments = Segments();
    // A single open vertex has no segment but still has a place, so the extent starts there.
    // Indexing is sound because JoinedVertices is never empty while the list has vertices.
    const CFPoint first = InPlan((segments.empty() ? JoinedVertices()[0] : segments[0].from)->m_ptPosition);
    CFRect extent(first, first);
    for (const Segment& segment : segments)
        extent = extent | (IsArc(segment) ? BoundsOf(ArcOf(segment)) : BoundsOf(BandOf(segment)));
    return extent;
}

// The projection is made on a local copy, which deletes its own vertices, so this polyline is left
// unchanged.
CFRect ACAD_POLYLINE::GetFRect3D(double a, double b) {
    ACAD_POLYLINE projected;
    projected.CopyProjected(*this, a, b);
    return projected.GetFRect();
}

void ACAD_POLYLINE::Draw(CDC* dc, CFCoor* coor, double dx, double dy) {
    const ACAD_LTYPE* linetype = LTypeToDraw(*this, m_szLType);
    // Without a linetype to draw with, nothing appears.
    if (!linetype) return;
    Stroke stroke(*this, *linetype, m_dLTScale, DrawingColour(dc, m_nColor), *coor);
    const bool complex = stroke.IsComplex();
    // One stroke serves the whole polyline and is passed on by reference, so the segments must be
    // visited in order.
    VisitSegments(*this, [&](const Segment& segment) {
        if (complex && !IsArc(segment))
            stroke.ComplexLine(dc, segment.from->m_ptPosition, segment.to->m_ptPosition, dx, dy);
        else
            DrawGrips(*this, dc, DrawSegment(stroke, segment, *coor, dx, dy));
    });
}

void ACAD_POLYLINE::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    ACAD_POLYLINE projected;
    projected.CopyProjected(*this, a, b);
    projected.Draw(dc, coor, 0, 0);
}

int ACAD_POLYLINE::HitTest(const CFRegion& region, int mode) {
    const auto isHit = [&](const Segment& segment) {
        if (IsArc(segment)) return ShapeHitTest(region, ArcOf(segment), mode) != 0;
        const std::array<CFPoint, 4> band = BandOf(segment);
        return RegionHitTest(region, CFRegion(band.data(), band.size()), mode) != 0;
    };
    // Mode 0 needs one segment to hit, any other mode needs all of them. That is why a polyline
    // without segments fails the first and passes the second.
    return mode == 0 ? std::ranges::any_of(Segments(), isHit) : std::ranges::all_of(Segments(), isHit);
}

int ACAD_POLYLINE::HitTest(const CFRegion& region, int mode, double a, double b) {
    ACAD_POLYLINE projected;
    projected.CopyProjected(*this, a, b);
    return projected.HitTest(region, mode);
}

// Joins the stored positions, z included, by straight lines in list order; there is no projected
// copy here as in Draw3D.
void ACAD_POLYLINE::Draw3D_Opengl() {
    std::vector<DxfPoint> points;
    for (const ACAD_VERTEX& vertex : Vertices()) points.push_back(vertex.m_ptPosition);
    DrawGlLines(*this, GL_LINE_STRIP, points);
}

}  // namespace Corvane
