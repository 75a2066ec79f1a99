// Fitting, zooming and panning the input tool's view, and the history of earlier views.
#include <corvane/platform/tool/draw_tool.h>

#include <algorithm>
#include <cmath>

namespace {

// Changes m_Coor, the mapping between world and client area, and keeps a bounded stack of earlier
// mappings. Zooming, panning and fitting call SaveCoor before they touch m_Coor and RedrawView
// afterwards, so a new operation must keep that order for ShowPre to work. ShowAll and
// BringIntoView work through ShowRect.
constexpr float ZoomStep = 1.1f;

}  // namespace

void CDrawTool::RedrawView() {
    PrepareDraw(nullptr, nullptr);
    // InvalidateRect with a null handle would repaint all windows, not just this one, so a missing
    // owner must be skipped.
    if (m_hOwnerWnd) ::InvalidateRect(m_hOwnerWnd, nullptr, TRUE);
}

void CDrawTool::SaveCoor() {
    // Entries below m_nHistoryNum are valid, the newest last. A full history loses its oldest
    // entry, and the new one takes the last slot.
    if (m_nHistoryNum >= MostViews) {
        std::shift_left(std::begin(m_CoorHistory), std::end(m_CoorHistory), 1);
        m_nHistoryNum = MostViews - 1;
    }
    m_CoorHistory[m_nHistoryNum++] = m_Coor;
}

void CDrawTool::ShowPre() {
    if (!CanShowPre()) return;
    // The view being left is not saved, so there is no way forward again.
    m_Coor = m_CoorHistory[--m_nHistoryNum];
    RedrawView();
}

void CDrawTool::ShowZoomOut() {
    // The scale is in pixels per world unit, so a larger one enlarges the picture: from 1 to 1.1,
    // a width of 110 pixels shows 100 units instead of 110.
    ZoomAboutCentre(m_Coor.m_fScale * ZoomStep);
}

void CDrawTool::ShowZoomIn() {
    ZoomAboutCentre(m_Coor.m_fScale / ZoomStep);
}

void CDrawTool::ZoomAboutCentre(float scale) {
    // Zero, subnormal, infinite and NaN scales are refused before SaveCoor, so neither the view
    // nor the history changes.
    if (!std::isnormal(scale)) return;
    const CRect client = OwnerClientRect();
    // These sizes must be taken at the old scale, before it is replaced below.
    const double oldWidth = m_Coor.DPtoFP(client.Width()), oldHeight = m_Coor.DPtoFP(client.Height());
    SaveCoor();
    m_Coor.m_fScale = scale;
    CFPoint& origin = m_Coor.m_ptOrigin;
    // The origin is the top left corner and world y points up, hence the opposite signs. Going
    // from scale 1 to 2 in a client 200 pixels wide, the visible width falls from 200 to 100 and
    // the origin moves right by 50.
    origin.x = static_cast<float>(origin.x + (oldWidth - m_Coor.DPtoFP(client.Width())) / 2);
    origin.y = static_cast<float>(origin.y - (oldHeight - m_Coor.DPtoFP(client.Height())) / 2);
    RedrawView();
}

void CDrawTool::ShowMove(const CFPoint& a, const CFPoint& b) {
    SaveCoor();
    // What was shown at a now appears where b was.
    m_Coor.SetOrigin(m_Coor.m_ptOrigin + (a - b));
    RedrawView();
}

void CDrawTool::ShowRect(const CFPoint& a, const CFPoint& b) {
    constexpr float LeastWorldSize = 1e-7f;
    constexpr int LeastClientSize = 2;
    if (a.x == b.x || a.y == b.y) return;
    SaveCoor();

    const CFRect area(a, b);
    const CRect client = OwnerClientRect();
    if (area.IsFRectEmpty(LeastWorldSize) || std::min(client.Width(), client.Height()) < LeastClientSize) return;
    const float width = static_cast<float>(client.Width()), height = static_cast<float>(client.Height());
    // The smaller ratio lets the whole area fit: an area of 10 by 10 in a client of 200 by 100
    // gives min(20, 10) = 10.
    const float scale = std::min(width / area.Width(), height / area.Height());
    if (!std::isnormal(scale)) return;

    m_Coor.m_fScale = scale;
    // Centres the area in the client. In that example, with the area running from 0 to 10 both
    // ways, the origin becomes (5 - 10, 5 + 5) = (-5, 10).
    m_Coor.SetOrigin(
        {(area.minX + area.maxX) / 2 - width / scale / 2, (area.minY + area.maxY) / 2 + height / scale / 2});
    RedrawView();
}

void CDrawTool::ShowAll() {
    if (CFPoint low, high; GetMaxRect(low, high)) ShowRect(low, high);
}

// Widens the visible area to just past the point.
void CDrawTool::BringIntoView(const CFPoint& point) {
    constexpr int MarginPixels = 2;
    const float margin = static_cast<float>(m_Coor.DPtoFP(MarginPixels));
    const CFPoint shown = m_Coor.PointTouYing(point);
    CFRect area = m_Coor.DPtoFP(OwnerClientRect());
    // A point exactly on an edge counts as outside. Sides that it does not reach keep their place,
    // so the old view stays visible within the new one.
    if (shown.x <= area.minX) area.minX = shown.x - margin;
    if (shown.y <= area.minY) area.minY = shown.y - margin;
    if (shown.x >= area.maxX) area.maxX = shown.x + margin;
    if (shown.y >= area.maxY) area.maxY = shown.y + margin;
    ShowRect(area.Nearest(), area.Furthest());
}
