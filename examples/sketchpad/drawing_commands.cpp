// The command that turns the tool's points into members.
#include "drawing_commands.h"

#include <corvane/geometry/shapes/shape.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/view/dt_view.h>

#include <cmath>

// Turns the points taken by the view into columns and beams in its container. The constructor sets
// the prompts, and OnNormal chooses a shape by the drawing type. Shapes are broken down into
// AddColumn and AddBeam, which drop a zero radius or length, and both end in Add, where a member
// gets its id and is handed over.
DrawMembers::DrawMembers(CDtView* view, DRAWTYPE type, int id) {
    m_pView = view;
    m_nDrawType = type;
    m_nCmdID = id;
    m_bRepeatNormal = 1;
    m_strBegin = L"请指定第一点。F4 输入坐标，F9 开关捕捉，Esc 结束。";
    // This relies on the order of DRAWTYPE: the types from DRAW_POLYGON up are finished with the
    // right button.
    m_strTemp = type >= DRAW_POLYGON ? L"请指定下一点，右键完成。" : L"请指定下一点。F5 输入增量。";
}

void DrawMembers::OnNormal() {
    const auto p = m_pView->InputPoints();
    // Start comes before the first member, so the four beams of a rectangle are undone together.
    m_pView->GetContain()->Start();
    switch (m_nDrawType) {
        case DRAW_POINT:
        case DRAW_POINT_SET:
            for (const CFPoint& centre : p) AddColumn(centre, Column::UsualRadius);
            break;
        case DRAW_CIRCLE: AddColumn(p[0], static_cast<float>(p[0].Distance(p[1]))); break;
        case DRAW_SHOOT: AddCantilever(p[0], p[1]); break;
        case DRAW_RECT: AddRectangle(p[0], p[1]); break;
        case DRAW_PIE: AddSector(p[0], p[1], p[2]); break;
        case DRAW_ARC: AddBeam(p[1], p[0], CFShape(p[0], p[1], p[2]).GetB()); break;
        // This is the closing side. For three points it joins the third to the first, and the loop
        // below adds the other two.
        case DRAW_POLYGON: AddBeam(p.back(), p.front()); [[fallthrough]];
        default:
            for (std::size_t i = 1; i < p.size(); ++i) AddBeam(p[i - 1], p[i]);
    }
}

void DrawMembers::Add(std::unique_ptr<CGouJian> member) {
    CObjectUndoContain& container = *m_pView->GetContain();
    member->set_m_dwGouJianID(container.GetNextID(member->get_Gjlx()));
    // The bare pointer is kept because member is empty after release, and the view still needs the
    // object for repainting.
    CGouJian* added = member.release();
    container.AddGoujian(added);
    m_pView->InvalObj(added);
}

void DrawMembers::AddColumn(const CFPoint& centre, float radius) {
    if (radius > 0) Add(std::make_unique<Column>(centre, radius));
}

void DrawMembers::AddBeam(const CFPoint& from, const CFPoint& to, float sweep) {
    if (from.Distance(to) > 0) Add(std::make_unique<Beam>(from, to, sweep));
}

// It is one step long.
void DrawMembers::AddCantilever(const CFPoint& root, const CFPoint& towards) {
    const double distance = root.Distance(towards);
    // With a step of 500 and a distance of 2000 the factor is 0.25. The test also keeps zero out
    // of the division.
    if (distance > 0) AddBeam(root, CFPoint(towards).Stretch(root, m_pView->m_fStep / distance));
}

void DrawMembers::AddRectangle(const CFPoint& corner, const CFPoint& opposite) {
    for (const CFPoint& other : {CFPoint(corner.x, opposite.y, corner.z), CFPoint(opposite.x, corner.y, corner.z)}) {
        AddBeam(corner, other);
        AddBeam(other, opposite);
    }
}

void DrawMembers::AddSector(const CFPoint& centre, const CFPoint& start, const CFPoint& towards) {
    const CFPoint a = start - centre, b = towards - centre;
    // The cross and dot products give a signed angle. A point at 270 degrees from the start comes
    // out as -90, and the full turn added below makes it 270 again, so the sector runs
    // counter-clockwise.
    float sweep = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    if (sweep < 0) sweep += Corvane::TwoPiF;
    // Turning the start point keeps its radius, however far the third point lies from the centre.
    const CFPoint end = CFPoint(start).Rotate(centre, sweep);
    AddBeam(centre, start);
    AddBeam(start, end, sweep);
    AddBeam(end, centre);
}
