// The snap points of a component's model.
#include <corvane/display/components/component.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/geometry/angles.h>

#include <cmath>

using namespace Corvane;

namespace {

/// A segment with a smaller bulge is straight.
constexpr double SmallestBulge = 1e-4;

// Collects snap points from the model of a visible component. GetCatchPoint passes the entities
// one by one to a collector, which reduces them to single points, straight lines and arcs;
// polylines are split into segments and four-cornered entities into edges. The mask is applied
// where points are appended, so the geometry code needn't know it. Points come in entity order and
// duplicates stay: a corner shared by two edges appears twice.
CFPoint ToFloat(const DxfPoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

// Works on all three coordinates, so a sloping line gets inner points at their true height.
// Fraction 0 is the start and 1 the end.
CFPoint GetLinePoint(const CFPoint& start, const CFPoint& end, float fraction) {
    return start + (end - start) * CFPoint(fraction, fraction, fraction);
}

/// A level arc. Angles are in radians, and a negative sweep is clockwise.
struct Arc {
    double x, y, radius, start, sweep;
};

CFPoint GetArcPoint(const Arc& arc, double fraction) {
    const double angle = arc.start + arc.sweep * fraction;
    return ToFloat({arc.x + arc.radius * std::cos(angle), arc.y + arc.radius * std::sin(angle)});
}

// The entity's angles are in degrees and run counterclockwise. An arc through zero has an end
// below its start: 350 to 10 gives -340, which becomes a sweep of 20.
Arc ArcOf(const ACAD_ARC& arc) {
    const double sweep = arc.m_dEndAngle - arc.m_dStartAngle;
    return {arc.m_ptCentre.x, arc.m_ptCentre.y, arc.m_dRadius, Radians(arc.m_dStartAngle),
            Radians(sweep < 0 ? sweep + 360 : sweep)};
}

// A bulge is the tangent of a quarter of the arc's angle, positive for counterclockwise. It must
// not be 0, as it is divided by. From (0, 0) to (2, 0) with bulge 0.5 the offset is 0.375, the
// centre (1, 0.75) and the radius 1.25, so the middle of the arc is (1, -0.5).
Arc ArcOf(const DxfPoint& from, const DxfPoint& to, double bulge) {
    // How far the centre lies to the left of the chord's middle, in chord lengths.
    const double offset = (1 / bulge - bulge) / 4;
    // Turning the chord (dx, dy) a quarter to the left gives (-dy, dx), hence the crossed
    // coordinates and the differing signs. A negative bulge makes the offset negative too and puts
    // the centre on the other side.
    const double x = (from.x + to.x) / 2 - offset * (to.y - from.y);
    const double y = (from.y + to.y) / 2 + offset * (to.x - from.x);
    return {x, y, std::hypot(from.x - x, from.y - y), std::atan2(from.y - y, from.x - x), 4 * std::atan(bulge)};
}

// Holds a reference to the caller's array, so it must not outlive it. Points already in the array
// are kept.
class CatchPointCollector {
public:
    CatchPointCollector(unsigned int mask, CArray<CFPoint>& points) : m_mask(mask), m_points(points) {}

    // The casts rely on GetType naming the real class. A circle yields its centre alone, and types
    // without a case yield nothing.
    void Add(ACAD_ENTITY& entity) {
        switch (entity.GetType()) {
            case ENTITY_POINT: return AddEnd(ToFloat(static_cast<ACAD_POINT&>(entity).m_ptPosition));
            case ENTITY_CIRCLE: return AddEnd(ToFloat(static_cast<ACAD_CIRCLE&>(entity).m_ptCentre));
            case ENTITY_LINE: {
                const auto& line = static_cast<ACAD_LINE&>(entity);
                return AddLineCatchPoints(line.m_ptStart, line.m_ptEnd);
            }
            case ENTITY_ARC: return AddArcCatchPoints(ArcOf(static_cast<ACAD_ARC&>(entity)));
            case ENTITY_POLYLINE: return AddPolylineCatchPoints(static_cast<ACAD_POLYLINE&>(entity));
            // A solid stores its last two corners crosswise: a unit square is (0, 0), (1, 0), (0,
            // 1), (1, 1). The order 0, 1, 3, 2 walks round it, while 0, 1, 2, 3 would snap to the
            // diagonals. A face stores its corners in outline order.
            case ENTITY_SOLID: return AddEdges(static_cast<FourCornerEntity&>(entity), {0, 1, 3, 2});
            case ENTITY_3DFACE: return AddEdges(static_cast<FourCornerEntity&>(entity), {0, 1, 2, 3});
            default: return;
        }
    }

private:
    void AddEnd(const CFPoint& point) {
        if (m_mask & CGouJian::CatchEnds) m_points.Add(point);
    }

    // Takes a function from fraction to point, so lines and arcs share the choice of fractions. On
    // an arc the fraction is a part of the sweep, not of the chord.
    template <class PointAt>
    void AddInnerPoints(PointAt pointAt) {
        if (m_mask & CGouJian::CatchMiddles) m_points.Add(pointAt(0.5f));
        if (m_mask & CGouJian::CatchThirds)
            for (const float fraction : {1.0f / 3, 2.0f / 3}) m_points.Add(pointAt(fraction));
    }

    void AddLineCatchPoints(const DxfPoint& from, const DxfPoint& to) {
        const CFPoint start = ToFloat(from), end = ToFloat(to);
        AddEnd(start);
        AddEnd(end);
        AddInnerPoints([&](float fraction) { return GetLinePoint(start, end, fraction); });
    }

    void AddArcCatchPoints(const Arc& arc) {
        // The centre counts as an end point here, so the CatchEnds bit yields three points for an
        // arc.
        for (const CFPoint& point : {ToFloat({arc.x, arc.y}), GetArcPoint(arc, 0), GetArcPoint(arc, 1)}) AddEnd(point);
        AddInnerPoints([&](float fraction) { return GetArcPoint(arc, fraction); });
    }

    void AddPolylineCatchPoints(const ACAD_POLYLINE& polyline) {
        for (const auto& [from, to] : polyline.Segments()) {
            // The bulge of a vertex shapes the segment that starts there. The test also keeps 0
            // away from the division in ArcOf. What it flattens is slight: an arc rises by half
            // the chord times the bulge, less than 0.005 on a chord of 100.
            if (std::abs(from->m_dBulge) < SmallestBulge)
                AddLineCatchPoints(from->m_ptPosition, to->m_ptPosition);
            else
                AddArcCatchPoints(ArcOf(from->m_ptPosition, to->m_ptPosition, from->m_dBulge));
        }
    }

    // The remainder leads the last corner back to the first. With all three mask bits set, four
    // edges give 8 end points, 4 middles and 8 thirds.
    void AddEdges(const FourCornerEntity& entity, const std::array<std::size_t, 4>& outline) {
        for (std::size_t i = 0; i < outline.size(); ++i)
            AddLineCatchPoints(entity.m_ptCorner[outline[i]], entity.m_ptCorner[outline[(i + 1) % outline.size()]]);
    }

    unsigned int m_mask;
    CArray<CFPoint>& m_points;
};

}  // namespace

// Visibility is tested first, so a hidden component doesn't get a model built for nothing. A
// result of 1 means that there was a model, not that a point was added.
int CGouJian::GetCatchPoint(unsigned int mask, CArray<CFPoint>& points) {
    DXF* const model = IsVisable() ? GetDXF() : nullptr;
    if (!model) return 0;
    CatchPointCollector collector(mask, points);
    for (ACAD_ENTITY& entity : PointerListView<ACAD_ENTITY>(model->m_EntityList)) collector.Add(entity);
    return 1;
}
