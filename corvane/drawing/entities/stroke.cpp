// Dashes, pen style and grips of entities.
#include <corvane/drawing/entities/stroke.h>

#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/render/complex_linetype.h>
#include <corvane/drawing/entities/render/grip.h>
#include <corvane/drawing/entities/render/options.h>
#include <corvane/drawing/entities/render/safe_dc.h>
#include <corvane/framework/core/numbers.h>

#include <algorithm>

namespace Corvane {
namespace {

// An entity without a document has no drawing-wide scale, and 1.0 leaves its dashes as they are.
double DocumentLinetypeScale(const DXF* owner) {
    return owner ? owner->m_dLTScale : 1.0;
}

}  // namespace

bool IsContinuous(const ACAD_LTYPE& linetype) {
    return SameName(linetype.m_szName, L"CONTINUOUS");
}

DashPattern::DashPattern(const ACAD_LTYPE& linetype, CFCoor& coor, double scale, const DXF* owner) {
    // Returning here leaves the pattern empty, so Line and Arc pass on a dash count of zero.
    if (linetype.m_nDashCount <= 0 || IsContinuous(linetype)) return;
    m_Lengths.resize(std::min(linetype.m_nDashCount, ACAD_LTYPE::MaxDashes));
    // A dash of 0.5 at an entity scale of 2 and a document scale of 10 is 10 world units before it
    // becomes pixels. Saturation keeps the result within an int at extreme zooms.
    for (int i = 0; i < Count(); ++i)
        m_Lengths[i] = SaturatedInt(coor.FPtoDP(linetype.m_dDashes[i] * scale * DocumentLinetypeScale(owner)));
}

Stroke::Stroke(const ACAD_ENTITY& entity, const ACAD_LTYPE& linetype, double linetypeScale, COLORREF colour,
               CFCoor& coor)
    : m_Entity(entity),
      m_Coor(coor),
      m_dLinetypeScale(linetypeScale),
      m_nColour(colour),
      m_Dashes(linetype, coor, linetypeScale, entity.m_pDxf) {
    // The style belongs to the shared G_SafeDC, so it affects whatever is drawn there during this
    // object's life. The destructor sets PS_SOLID rather than the earlier style, so the lifetimes
    // of two strokes must not overlap.
    G_SafeDC.m_nPenStyle = entity.GetPenStyle();
}

Stroke::~Stroke() {
    G_SafeDC.m_nPenStyle = PS_SOLID;
}

void Stroke::Line(POINT from, POINT to, int startWidth, int endWidth) {
    G_SafeDC.PolyLine(from, to, m_nColour, m_Dashes.Count(), m_Dashes.Lengths(), startWidth, endWidth);
}

void Stroke::Arc(const RECT& bounds, POINT from, POINT to, int startWidth, int endWidth) {
    G_SafeDC.PolyArc(&bounds, from, to, m_nColour, m_Dashes.Count(), m_Dashes.Lengths(), startWidth, endWidth);
}

void Stroke::Circle(const RECT& bounds, POINT first, POINT opposite) {
    // The second arc starts where the first ends and returns to its start, so the two together
    // close the circle.
    Arc(bounds, first, opposite);
    Arc(bounds, opposite, first);
}

bool Stroke::IsComplex() const {
    // Most entities take their layer's linetype, and that is much quicker to rule out.
    return !SameName(m_Entity.m_szLType, LinetypeByLayer) && IsComplexLineType(m_Entity.m_szLType);
}

// Takes world points, whereas Line takes pixels; the conversion is left to DrawOffset, which needs
// the linetype loaded first.
void Stroke::ComplexLine(CDC* dc, const DxfPoint& from, const DxfPoint& to, double dx, double dy) {
    const CFPoint start = ToFloat(from);
    const CFPoint end = ToFloat(to);
    ComplexLineType line(start.x, start.y, end.x, end.y, static_cast<float>(m_dLinetypeScale),
                         static_cast<float>(DocumentLinetypeScale(m_Entity.m_pDxf)), m_nColour);
    line.Load(G_strLTypeFile, m_Entity.m_szLType);
    line.DrawOffset(dc, &m_Coor, static_cast<float>(dx), static_cast<float>(dy));
    G_SafeDC.m_nPenStyle = m_Entity.GetPenStyle();  // DrawOffset has reset it.
}

Detail DetailAt(double pixels) {
    // Both limits are inclusive and the smaller detail is tested first: with limits of 2 and 6, a
    // size of 2 gives Dot, 6 gives Box and 6.5 gives Full.
    if (pixels <= G_cCADPlatOption.m_nLodPixelSize) return Detail::Dot;
    return pixels <= G_cCADPlatOption.m_nLodBoxSize ? Detail::Box : Detail::Full;
}

void DrawGrips(const ACAD_ENTITY& entity, CDC* dc, std::span<const POINT> points) {
    if (!entity.m_bSelected) return;
    for (const POINT& point : points) DrawJiaDianBox(dc, point.x, point.y);
}

}  // namespace Corvane
