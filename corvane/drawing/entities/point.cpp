// Reading, writing, drawing and picking a POINT.
#include <corvane/drawing/entities/point.h>

#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/drawing/entities/opengl_stroke.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/render/safe_dc.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/geometry/shapes/shape.h>

namespace Corvane {
namespace {

constexpr double ExtentMargin = 10;
constexpr int PointColour = 7;

// Takes the point by value, so the entity that is being measured or drawn keeps its own position.
ACAD_POINT Projected(ACAD_POINT point, double a, double b) {
    point.m_ptPosition = Project(point.m_ptPosition, a, b);
    return point;
}

}  // namespace

void ACAD_POINT::Ini() {
    *this = ACAD_POINT();
}

// The reset comes before the record is opened, so a failed read leaves a default point rather than
// the previous contents. A group goes to the common reader only when the position has not taken
// it.
bool ACAD_POINT::ReadRecord(GroupReader& reader) {
    Ini();
    if (!reader.OpenRecord("POINT")) return false;
    while (const Group* group = reader.NextInRecord())
        if (!group->CopyTo(m_ptPosition, GroupCode::X)) ReadCommonGroup(reader, *group, HeaderGroups::Layer);
    return true;
}

void ACAD_POINT::WriteRecord(GroupWriter& writer, DxfForm form) {
    WriteHeader(writer, form, "POINT", HeaderGroups::Layer);
    WriteSubclass(writer, form, "AcDbPoint");
    writer.Point(GroupCode::X, m_ptPosition);
    WriteExtendedData(writer);
}

// Gives the point an extent with an area: a point at (100, 50) spans 90 to 110 by 40 to 60, in
// drawing units whatever the zoom.
CFRect ACAD_POINT::GetFRect() {
    return SquareAround(m_ptPosition, ExtentMargin);
}

CFRect ACAD_POINT::GetFRect3D(double a, double b) {
    return Projected(*this, a, b).GetFRect();
}

// The device position is worked out once and serves both the pixel and the grip, so the two
// coincide.
void ACAD_POINT::Draw(CDC* dc, CFCoor* coor, double dx, double dy) {
    const POINT position = ToDevice(*coor, m_ptPosition, dx, dy);
    G_SafeDC.SetPixel(position, DrawingColour(dc, PointColour));
    DrawGrips(*this, dc, {&position, 1});
}

void ACAD_POINT::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    Projected(*this, a, b).Draw(dc, coor, 0, 0);
}

// Tests the projected position itself, not the box with its margin that GetFRect gives.
int ACAD_POINT::HitTest(const CFRegion& region, int mode, double a, double b) {
    return ShapeHitTest(region, CFShape(InPlan(Project(m_ptPosition, a, b))), mode);
}

// Uses the stored position with its z and no projection. Size, colour and smoothing are set before
// the points are handed over, since OpenGL applies the state in force when it receives them.
void ACAD_POINT::Draw3D_Opengl() {
    glPointSize(2);
    UseGlColour(*this);
    glEnable(GL_POINT_SMOOTH);
    DrawGlPoints(GL_POINTS, {&m_ptPosition, 1});
}

// Both extreme points are the position itself, with z and without the margin of GetFRect.
CFPoint ACAD_POINT::Get_Max_Point() {
    return ToFloat(m_ptPosition);
}

CFPoint ACAD_POINT::Get_Min_Point() {
    return ToFloat(m_ptPosition);
}

int ACAD_POINT::Transform(const Transformation& transformation) {
    transformation.Apply(m_ptPosition);
    return 1;
}

}  // namespace Corvane
