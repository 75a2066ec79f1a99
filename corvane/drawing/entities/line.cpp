// Reading, writing, drawing and picking a LINE.
#include <corvane/drawing/entities/line.h>

#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/drawing/entities/opengl_stroke.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/render/options.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/geometry/shapes/shape.h>

#include <cstdlib>

namespace Corvane {
namespace {

// Keeps a segment in drawing coordinates and derives each view of it on demand. Projected gives a
// turned copy, which the 3D extent and the 3D drawing pass to their plan versions, so both follow
// the same path as the flat view. Picking projects the two ends itself, with the same angles.
constexpr int EndPointCode = 11;

ACAD_LINE Projected(ACAD_LINE line, double a, double b) {
    line.m_ptStart = Project(line.m_ptStart, a, b);
    line.m_ptEnd = Project(line.m_ptEnd, a, b);
    return line;
}

bool IsTooSmallToDraw(POINT from, POINT to) {
    // Both axes must be within the limit: with 2, a line from (10, 10) to (12, 11) is left out and
    // one to (13, 10) is drawn.
    const int limit = G_cCADPlatOption.m_nLodPixelSize;
    return G_cCADPlatOption.m_bLodLine && std::abs(from.x - to.x) <= limit && std::abs(from.y - to.y) <= limit;
}

}  // namespace

void ACAD_LINE::Ini() {
    *this = ACAD_LINE();
}

bool ACAD_LINE::ReadRecord(GroupReader& reader) {
    // A record that is no LINE leaves the line reset, with its end at (1, 1, 1).
    Ini();
    if (!reader.OpenRecord("LINE")) return false;
    // A file leaves out what is 0; the end point that a new line is given is not that.
    m_ptEnd = {};
    while (const Group* group = reader.NextInRecord()) {
        if (group->CopyTo(m_ptStart, GroupCode::X) || group->CopyTo(m_ptEnd, EndPointCode)) continue;
        switch (group->code) {
            case GroupCode::LinetypeScale: m_dLTScale = group->Real(); break;
            default: ReadCommonGroup(reader, *group);
        }
    }
    return true;
}

void ACAD_LINE::WriteRecord(GroupWriter& writer, DxfForm form) {
    WriteHeader(writer, form, "LINE");
    WriteSubclass(writer, form, "AcDbLine");
    writer.Point(GroupCode::X, m_ptStart);
    writer.Point(EndPointCode, m_ptEnd);
    writer.Real(GroupCode::LinetypeScale, m_dLTScale);
    WriteExtendedData(writer);
}

CFRect ACAD_LINE::GetFRect() {
    return {InPlan(m_ptStart), InPlan(m_ptEnd)};
}

CFRect ACAD_LINE::GetFRect3D(double a, double b) {
    return Projected(*this, a, b).GetFRect();
}

void ACAD_LINE::Draw(CDC* dc, CFCoor* coor, double dx, double dy) {
    const ACAD_LTYPE* linetype = LTypeToDraw(*this, m_szLType);
    if (!linetype) return;
    Stroke stroke(*this, *linetype, m_dLTScale, DrawingColour(dc, m_nColor), *coor);
    // A complex linetype takes the points in drawing coordinates and leaves here, before the size
    // test and the grips below.
    if (stroke.IsComplex()) return stroke.ComplexLine(dc, m_ptStart, m_ptEnd, dx, dy);

    const POINT ends[] = {ToDevice(*coor, m_ptStart, dx, dy), ToDevice(*coor, m_ptEnd, dx, dy)};
    // The size test holds back the line alone; the call for the grips follows in either case.
    if (!IsTooSmallToDraw(ends[0], ends[1])) stroke.Line(ends[0], ends[1]);
    DrawGrips(*this, dc, ends);
}

void ACAD_LINE::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    Projected(*this, a, b).Draw(dc, coor, 0, 0);
}

int ACAD_LINE::HitTest(const CFRegion& region, int mode, double a, double b) {
    return ShapeHitTest(region, CFShape(InPlan(Project(m_ptStart, a, b)), InPlan(Project(m_ptEnd, a, b))), mode);
}

void ACAD_LINE::Draw3D_Opengl() {
    const DxfPoint ends[] = {m_ptStart, m_ptEnd};
    // Has to come before DrawGlLines, as OpenGL accepts no change of line width between glBegin
    // and glEnd.
    UseThinGlLines();
    DrawGlLines(*this, GL_LINES, ends);
}

CFPoint ACAD_LINE::Get_Max_Point() {
    return UpperCorner(ToFloat(m_ptStart), ToFloat(m_ptEnd));
}

CFPoint ACAD_LINE::Get_Min_Point() {
    return LowerCorner(ToFloat(m_ptStart), ToFloat(m_ptEnd));
}

int ACAD_LINE::Transform(const Transformation& transformation) {
    transformation.Apply(m_ptStart);
    transformation.Apply(m_ptEnd);
    // The dashes grow with the line, so their number stays the same: scaling by 2 turns a linetype
    // scale of 1.5 into 3.
    m_dLTScale *= transformation.LengthScale();
    return 1;
}

}  // namespace Corvane
