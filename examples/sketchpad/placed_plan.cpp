// The sketch as one component of a sheet.
#include "placed_plan.h"

#include <corvane/drawing/document/builder/builder.h>

#include <algorithm>

namespace {

// Shows a drawing as one component of a sheet. The constructor fits and centres it, and from then
// on the corner, scale and extent determine both the picture and the grips. The order here is that
// in which GetJiaDian adds the grips.
enum Grip { MoveGrip, ScaleGrip };
constexpr float SmallestScale = 1.0f / 5000;

}  // namespace

PlacedPlan::PlacedPlan(std::shared_ptr<DXF> drawing, const CFRect& area)
    : m_drawing(std::move(drawing)), m_extent(m_drawing->GetFRect()) {
    m_extent.Inflect(1, 1, 1, 1);  // A single line has no width to divide by.
    // The tighter direction decides: 10000 by 4000 in an area of 400 by 200 gives 0.04, not 0.05.
    m_scale = std::min(area.Width() / m_extent.Width(), area.Height() / m_extent.Height());
    m_corner = {(area.minX + area.maxX - m_extent.Width() * m_scale) / 2,
                (area.minY + area.maxY - m_extent.Height() * m_scale) / 2};
}

CFPoint PlacedPlan::FarCorner() const {
    return {m_corner.x + m_extent.Width() * m_scale, m_corner.y + m_extent.Height() * m_scale};
}

int PlacedPlan::DrawDXF(CDXF_3D* builder) {
    // The scaled minimum is taken off so that the extent's corner, not the drawing's origin, lands
    // on m_corner.
    return builder->InsertDxf(m_drawing.get(), m_corner.x - m_extent.minX * m_scale,
                              m_corner.y - m_extent.minY * m_scale, 0, m_scale, m_scale);
}

int PlacedPlan::GetJiaDian(CArray<CFPoint>& points) {
    points.Add(m_corner);
    points.Add(FarCorner());
    return 2;
}

int PlacedPlan::OnDragJiaDian(int index, CFPoint& delta, CString& hint) {
    if (index == MoveGrip) {
        m_corner = m_corner + delta;
    } else {
        // For an extent of 6000 by 4000, a drag of 60, 40 adds 0.01, and the grip follows exactly.
        // The lower limit also keeps the division below away from zero.
        m_scale = std::max(SmallestScale, m_scale + (delta.x + delta.y) / (m_extent.Width() + m_extent.Height()));
        hint.Format(L"1:%.0f", 1 / m_scale);
    }
    return 1;
}
