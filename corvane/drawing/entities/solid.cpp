// Drawing a SOLID.
#include <corvane/drawing/entities/solid.h>

#include <corvane/drawing/entities/opengl_stroke.h>
#include <corvane/drawing/entities/render/safe_dc.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/framework/gdi/objects.h>

namespace Corvane {

const FourCornerEntity::Kind& ACAD_SOLID::GetKind() const {
    // The order swaps the last two corners, because joining them as 0, 1, 2, 3 would make the edge
    // cross itself like a bow tie.
    static constexpr Kind kind{"SOLID", "AcDbTrace", {0, 1, 3, 2}};
    return kind;
}

void ACAD_SOLID::Draw(CDC* dc, CFCoor* coor, double dx, double dy) {
    const COLORREF colour = DrawingColour(dc, m_nColor);
    const std::array<POINT, 4> outline = DeviceOutline(*coor, dx, dy);
    CBrush brush = m_bSelected ? CBrush(HS_DIAGCROSS, colour) : CBrush(colour);
    G_SafeDC.FillPolygon(outline, brush);
    DrawGrips(*this, dc, outline);
}

void ACAD_SOLID::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    // Projection changes the corners, so it is done on a copy and the entity keeps its own. The
    // copy carries the selection too, so the hatch and the grips appear as in the plan.
    ACAD_SOLID projected(*this);
    projected.ProjectCorners(a, b);
    projected.Draw(dc, coor, 0, 0);
}

void ACAD_SOLID::Draw3D_Opengl() {
    UseThinGlLines();
    FourCornerEntity::Draw3D_Opengl();
}

}  // namespace Corvane
