// Reading, writing, drawing and picking a CIRCLE.
#include <corvane/drawing/entities/circle.h>

#include <corvane/drawing/entities/extrusion.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/render/options.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/dc.h>
#include <corvane/framework/gdi/objects.h>
#include <corvane/geometry/shapes/shape.h>

namespace Corvane {
namespace {

// Handles a circle as a centre in world coordinates and a radius. ReadRecord brings the centre
// from the plane of the record into world coordinates, and the other methods rely on that. The 3D
// box and the 3D drawing run the plan versions on a copy with a projected centre, and picking
// projects the centre in the same way, so the radius does not depend on the view.
constexpr int RadiusCode = 40;

// The circle is taken by value, so the entity in the drawing keeps its centre.
ACAD_CIRCLE Projected(ACAD_CIRCLE circle, double a, double b) {
    circle.m_ptCentre = Project(circle.m_ptCentre, a, b);
    return circle;
}

}  // namespace

void ACAD_CIRCLE::Ini() {
    *this = ACAD_CIRCLE();
}

bool ACAD_CIRCLE::ReadRecord(GroupReader& reader) {
    Ini();
    if (!reader.OpenRecord("CIRCLE")) return false;
    ObjectCoordinates plane;
    while (const Group* group = reader.NextInRecord()) {
        if (group->CopyTo(m_ptCentre, GroupCode::X) || plane.Read(*group)) continue;
        switch (group->code) {
            case RadiusCode: m_dRadius = group->Real(); break;
            case GroupCode::LinetypeScale: m_dLTScale = group->Real(); break;
            default: ReadCommonGroup(reader, *group);
        }
    }
    // Converted after the last group, since the groups of the plane may follow those of the
    // centre.
    m_ptCentre = plane.ToWorld(m_ptCentre);
    return true;
}

void ACAD_CIRCLE::WriteRecord(GroupWriter& writer, DxfForm form) {
    WriteHeader(writer, form, "CIRCLE");
    WriteSubclass(writer, form, "AcDbCircle");
    writer.Point(GroupCode::X, m_ptCentre);
    writer.Real(RadiusCode, m_dRadius);
    writer.Real(GroupCode::LinetypeScale, m_dLTScale);
    WriteExtendedData(writer);
}

CFRect ACAD_CIRCLE::GetFRect() {
    return SquareAround(m_ptCentre, m_dRadius);
}

CFRect ACAD_CIRCLE::GetFRect3D(double a, double b) {
    return Projected(*this, a, b).GetFRect();
}

void ACAD_CIRCLE::Draw(CDC* dc, CFCoor* coor, double dx, double dy) {
    const ACAD_LTYPE* linetype = LTypeToDraw(*this, m_szLType);
    // Without a linetype to draw with, the grips are left out as well.
    if (!linetype) return;
    const COLORREF colour = DrawingColour(dc, m_nColor);
    const DxfPoint centre{m_ptCentre.x + dx, m_ptCentre.y + dy, 0};
    const CRect bounds = coor->FPtoDP(SquareAround(centre, m_dRadius));
    // The two ends of the horizontal diameter serve both the stroke and the grips.
    const POINT diameter[] = {ToDevice(*coor, centre, m_dRadius, 0), ToDevice(*coor, centre, -m_dRadius, 0)};

    // The level follows from the radius in device units, so it changes with the zoom, and
    // SaturatedInt keeps a huge radius within int. With the option off, the circle is drawn in
    // full at any size.
    const Detail detail =
        G_cCADPlatOption.m_bLodCircle ? DetailAt(SaturatedInt(coor->FPtoDP(m_dRadius))) : Detail::Full;
    if (detail == Detail::Full) {
        // A level that is neither Full nor Box draws no outline and goes straight to the grips.
        Stroke(*this, *linetype, m_dLTScale, colour, *coor).Circle(bounds, diameter[0], diameter[1]);
    } else if (detail == Detail::Box) {
        CBrush brush(colour);
        dc->FrameRect(&bounds, &brush);
    }
    DrawGrips(*this, dc, diameter);
}

void ACAD_CIRCLE::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    Projected(*this, a, b).Draw(dc, coor, 0, 0);
}

int ACAD_CIRCLE::HitTest(const CFRegion& region, int mode, double a, double b) {
    const CFShape circle(InPlan(Project(m_ptCentre, a, b)), static_cast<float>(m_dRadius), 0, TwoPiF);
    return ShapeHitTest(region, circle, mode);
}

int ACAD_CIRCLE::Transform(const Transformation& transformation) {
    transformation.Apply(m_ptCentre);
    m_dRadius *= transformation.LengthScale();
    return 1;
}

}  // namespace Corvane
