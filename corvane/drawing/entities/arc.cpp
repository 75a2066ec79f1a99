// Reading, writing, drawing and picking an ARC.
#include <corvane/drawing/entities/arc.h>

#include <corvane/drawing/entities/extrusion.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/drawing/entities/opengl_stroke.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/geometry/shapes/shape.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Corvane {
namespace {

// Keeps an arc as a centre, a radius and two angles in degrees, and reads, writes, draws, picks
// and transforms it. Bounds and picking both go through ShapeOf, while drawing takes its points
// from PointAt. The calls with view angles project a copy and then work on it as on a flat arc.
constexpr int RadiusCode = 40;
constexpr int StartAngleCode = 50;
constexpr int EndAngleCode = 51;
/// Degrees between the points of an arc in OpenGL.
constexpr int GlStep = 10;

// The arc comes by value, so the caller's stays as it was. Only the centre is projected; radius
// and angles are kept, so the arc still looks circular from any view.
ACAD_ARC Projected(ACAD_ARC arc, double a, double b) {
    arc.m_ptCentre = Project(arc.m_ptCentre, a, b);
    return arc;
}

/// In degrees, from 0 to a full turn.
double SweepOf(const ACAD_ARC& arc) {
    // An arc from 350 to 10 degrees sweeps 20, not -340.
    return ArcSweep(arc.m_dStartAngle, arc.m_dEndAngle);
}

// Angles beyond a full turn are fine, as sine and cosine repeat: 370 gives the point at 10.
DxfPoint PointAt(const ACAD_ARC& arc, double degrees) {
    const float alongX = static_cast<float>(std::cos(Radians(degrees)) * arc.m_dRadius);
    const float alongY = static_cast<float>(std::sin(Radians(degrees)) * arc.m_dRadius);
    return {arc.m_ptCentre.x + alongX, arc.m_ptCentre.y + alongY, arc.m_ptCentre.z};
}

CFShape ShapeOf(const ACAD_ARC& arc) {
    const float start = static_cast<float>(Radians(arc.m_dStartAngle));
    const float sweep = static_cast<float>(Radians(SweepOf(arc)));
    // A shape without sweep would be a straight segment along the radius.
    if (sweep == 0) return CFShape(InPlan(PointAt(arc, arc.m_dStartAngle)));
    return {InPlan(arc.m_ptCentre), static_cast<float>(arc.m_dRadius), start, sweep};
}

}  // namespace

void ACAD_ARC::Ini() {
    *this = ACAD_ARC();
}

bool ACAD_ARC::ReadRecord(GroupReader& reader) {
    // Comes before the record is opened, so the arc is reset even when the call returns false.
    Ini();
    if (!reader.OpenRecord("ARC")) return false;
    // A file leaves out an end angle of 360 degrees, which is not that of a new arc.
    m_dEndAngle = FullTurn;
    ObjectCoordinates plane;
    while (const Group* group = reader.NextInRecord()) {
        // A group that belongs to the centre or the extrusion is used up here and does not reach
        // the switch.
        if (group->CopyTo(m_ptCentre, GroupCode::X) || plane.Read(*group)) continue;
        switch (group->code) {
            case RadiusCode: m_dRadius = group->Real(); break;
            case StartAngleCode: m_dStartAngle = group->Real(); break;
            case EndAngleCode: m_dEndAngle = group->Real(); break;
            case GroupCode::LinetypeScale: m_dLTScale = group->Real(); break;
            default: ReadCommonGroup(reader, *group);
        }
    }
    // Waits for the end of the record, because the extrusion may follow the centre and the angles
    // that depend on it.
    m_ptCentre = plane.ToWorld(m_ptCentre);
    plane.MapArc(m_dStartAngle, m_dEndAngle);
    return true;
}

void ACAD_ARC::WriteRecord(GroupWriter& writer, DxfForm form) {
    WriteHeader(writer, form, "ARC");
    WriteSubclass(writer, form, "AcDbCircle");
    writer.Point(GroupCode::X, m_ptCentre);
    writer.Real(RadiusCode, m_dRadius);
    // The angles belong to the arc's own subclass, so they must come after this marker, and the
    // centre and radius before it.
    WriteSubclass(writer, form, "AcDbArc");
    writer.Real(StartAngleCode, m_dStartAngle);
    writer.Real(EndAngleCode, m_dEndAngle);
    writer.Real(GroupCode::LinetypeScale, m_dLTScale);
    // Extended data close a DXF record, so nothing may be written after them.
    WriteExtendedData(writer);
}

CFRect ACAD_ARC::GetFRect() {
    return BoundsOf(ShapeOf(*this));
}

CFRect ACAD_ARC::GetFRect3D(double a, double b) {
    return Projected(*this, a, b).GetFRect();
}

void ACAD_ARC::Draw(CDC* dc, CFCoor* coor, double dx, double dy) {
    const ACAD_LTYPE* linetype = LTypeToDraw(*this, m_szLType);
    if (!linetype) return;
    Stroke stroke(*this, *linetype, m_dLTScale, DrawingColour(dc, m_nColor), *coor);
    // The offset goes into the bounds and into the end points alike; otherwise the ends would not
    // lie on the drawn circle.
    const CRect bounds = coor->FPtoDP(SquareAround({m_ptCentre.x + dx, m_ptCentre.y + dy, 0}, m_dRadius));
    const auto deviceAt = [&](double degrees) { return ToDevice(*coor, PointAt(*this, degrees), dx, dy); };
    const POINT ends[] = {deviceAt(m_dStartAngle), deviceAt(m_dEndAngle)};

    // Ends on the same pixel can mean a full turn or a tiny arc, and the sweep decides: 0 to 360
    // becomes a circle, while 10 to 10.01 stays an arc.
    const bool endsMeet = ends[0].x == ends[1].x && ends[0].y == ends[1].y;
    if (endsMeet && SweepOf(*this) > HalfTurn)
        stroke.Circle(bounds, ends[0], deviceAt(m_dStartAngle + HalfTurn));
    else
        stroke.Arc(bounds, ends[0], ends[1]);
    DrawGrips(*this, dc, ends);
}

void ACAD_ARC::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    Projected(*this, a, b).Draw(dc, coor, 0, 0);
}

int ACAD_ARC::HitTest(const CFRegion& region, int mode, double a, double b) {
    // Tests the projected arc, so that picking matches what Draw3D shows for the same angles.
    return ShapeHitTest(region, ShapeOf(Projected(*this, a, b)), mode);
}

void ACAD_ARC::Draw3D_Opengl() {
    const double sweep = SweepOf(*this);
    std::vector<DxfPoint> points;
    for (int turned = 0; turned <= sweep; turned += GlStep) points.push_back(PointAt(*this, m_dStartAngle + turned));
    // Puts the last point exactly on the end angle: a sweep of 25 gives points at 0, 10, 20 and
    // 25. A sweep of 20 repeats its last point, which adds a segment of no length.
    points.push_back(PointAt(*this, m_dStartAngle + sweep));
    UseThinGlLines();
    DrawGlLines(*this, GL_LINE_STRIP, points);
}

int ACAD_ARC::Transform(const Transformation& transformation) {
    transformation.Apply(m_ptCentre);
    transformation.MapArc(m_dStartAngle, m_dEndAngle);
    // A single factor scales the radius, so the result is always a circular arc.
    m_dRadius *= transformation.LengthScale();
    return 1;
}

}  // namespace Corvane
