// The sketchpad's two kinds of component.
#include "members.h"

#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/geometry/shapes/shape.h>
#include <corvane/platform/view/dt_view.h>

#include <cmath>

namespace {

// Draws columns and beams and reshapes them by their grips. Both kinds settle the colour through
// ChooseColour before they add geometry. The index given to OnDragJiaDian follows the order in
// which GetJiaDian adds the grips, so the two must change together. Each drag alters the stored
// geometry and ends with ReGen.
constexpr int Red = 1, Blue = 5, Magenta = 6;

// A member has its own colour on layer "0" and the layer's on any other, unless it is selected.
void ChooseColour(CGouJian& member, CDXF_3D& dxf, int own) {
    // Each step may replace the colour set before it, so the selection comes last and wins.
    dxf.SetCurColor(own);
    member.UseLayerColor(&dxf);
    if (member.get_m_byteStatus() == CGouJian::StatusSelected) dxf.SetCurColor(Magenta);
}

}  // namespace

Column::Column(const CFPoint& centre, float radius) : m_centre(centre), m_radius(radius) {
    set_Gjlx(CDtView::NodeType);
}

int Column::DrawDXF(CDXF_3D* dxf) {
    ChooseColour(*this, *dxf, Red);
    dxf->Draw_Circle(m_centre.x, m_centre.y, m_centre.z, m_radius);
    dxf->Draw_Point(m_centre.x, m_centre.y, m_centre.z);
    return 1;
}

int Column::GetJiaDian(CArray<CFPoint>& grips) {
    grips.Add(m_centre);
    // The rim grip lies straight to the right of the centre, which is why a drag reads delta.x
    // alone.
    grips.Add(m_centre + CFPoint(m_radius, 0));
    return 1;
}

int Column::OnDragJiaDian(int index, CFPoint& delta, CString& hint) {
    if (index == 0) {
        m_centre += delta;
    } else {
        // A radius of 300 dragged by -400 stops at 1 instead of turning negative.
        m_radius = std::max(m_radius + delta.x, 1.f);
        hint.Format(L"半径 %.0f", m_radius);
    }
    return ReGen();
}

Beam::Beam(const CFPoint& from, const CFPoint& to, float sweep) : m_ends{from, to}, m_sweep(sweep) {
    set_Gjlx(CDtView::MemberType);
}

int Beam::DrawDXF(CDXF_3D* dxf) {
    ChooseColour(*this, *dxf, Blue);
    const auto& [from, to] = m_ends;
    // The shape takes half the sweep with its sign turned: a quarter turn goes in as minus an
    // eighth. Zero gives a straight line.
    const CFShape axis(from, to, -m_sweep / 2);
    if (axis.IsArc()) {
        // The smaller angle goes first, whichever way the arc runs. The braces make minmax return
        // values, not references to temporaries.
        const auto [start, end] = std::minmax({axis.GetStartAngle(), axis.GetEndAngle()});
        dxf->Draw_Arc(axis.x, axis.y, from.z, axis.GetRadius(), Corvane::Degrees(start), Corvane::Degrees(end));
    } else {
        dxf->Draw_Line(from.x, from.y, from.z, to.x, to.y, to.z);
    }
    return 1;
}

int Beam::GetJiaDian(CArray<CFPoint>& grips) {
    for (const CFPoint& end : m_ends) grips.Add(end);
    return 1;
}

int Beam::OnDragJiaDian(int index, CFPoint& delta, CString& hint) {
    // The sweep stays as it is, so a curved beam keeps its angle and changes its radius.
    m_ends[index] += delta;
    hint.Format(L"跨度 %.0f", m_ends[0].Distance(m_ends[1]));
    return ReGen();
}
