// Drawing a 3DFACE.
#include <corvane/drawing/entities/face.h>

#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/drawing/entities/stroke.h>

namespace Corvane {

// Draws a face through its corners in the order of the record. The view from an angle goes through
// the same plan drawing, with projected corners and no offset.
const FourCornerEntity::Kind& ACAD_3DFACE::GetKind() const {
    static constexpr Kind kind{"3DFACE", "AcDbFace", {0, 1, 2, 3}};
    return kind;
}

void ACAD_3DFACE::Draw(CDC* dc, CFCoor* coor, double dx, double dy) {
    const std::array<POINT, 4> outline = DeviceOutline(*coor, dx, dy);
    const StrokePen pen(*dc, GetPenStyle(), DrawingColour(dc, m_nColor));
    G_SafeDC.Polygon(outline.data(), outline.size());
    DrawGrips(*this, dc, outline);
}

void ACAD_3DFACE::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    // The projection overwrites the corners, so a copy takes it.
    ACAD_3DFACE projected(*this);
    projected.ProjectCorners(a, b);
    projected.Draw(dc, coor, 0, 0);
}

}  // namespace Corvane
