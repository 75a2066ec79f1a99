// The drawing viewer: the mouse, the view tools and the notifications.
#include <corvane/display/resource_ids.h>
#include <corvane/display/viewer/child_windows.h>
#include <corvane/display/viewer/dxf_wnd.h>
#include <corvane/foundation/startup/resource_switch.h>
#include <corvane/framework/gdi/scoped.h>

#include <algorithm>
#include <cmath>

using namespace Corvane;
using namespace Corvane::Display;

namespace {

constexpr double WheelZoomStep = 0.2;
/// The zoom factor of a drag over the whole height of the window.
constexpr float FullDragFactor = 0.1f;
/// The turn of a drag across the whole window, in degrees.
constexpr float FullDragTurn = 60;
/// A drag of at most so many pixels is a click, and turns nothing.
constexpr int RotationThreshold = 10;

float WithinHalfTurn(float degrees) {
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

void SetLibraryCursor(int id) {
    ::SetCursor(::LoadCursorW(LibraryModule(), MAKEINTRESOURCEW(id)));
}

}  // namespace

LRESULT CDxfWnd::NotifyOwner(DXFW_NOTIFY code, LPARAM lParam) const {
    return m_pOwner ? m_pOwner->SendMessage(WM_DXFWND_NOTIFY, code, lParam) : 0;
}

LRESULT CDxfWnd::ReportMouse(DXFW_NOTIFY code, UINT nFlags, CPoint point) {
    m_nFlags = nFlags;
    m_ptMouse = point;
    return NotifyOwner(code, static_cast<LPARAM>(nFlags));
}

void CDxfWnd::ChooseTool(MouseOp tool) {
    m_nMouseOp = tool;
    m_bDragging = 0;
}

void CDxfWnd::OnBtnshowExit() {
    ChooseTool(OpNone);
    Invalidate();
    ::SetCursor(ArrowCursor());
}

void CDxfWnd::SetToolCursor() const {
    switch (m_nMouseOp) {
        case OpWindowZoom: return SetLibraryCursor(IDC_CURSOR_WINDOW_ZOOM);
        case OpPan: return SetLibraryCursor(IDC_CURSOR_PAN);
        case OpZoom: return SetLibraryCursor(IDC_CURSOR_ZOOM);
        case OpRotate: return SetLibraryCursor(IDC_CURSOR_ROTATE);
    }
}

void CDxfWnd::LButtonDown(UINT nFlags, CPoint point) {
    ProcessLButtonDown(nFlags, point);
    if (m_nMouseOp == OpNone) ReportMouse(DXFW_LBUTTONDOWN, nFlags, point);
    // The owner may just have chosen a tool.
    if (m_nMouseOp == OpNone) return;

    SetToolCursor();
    if (m_nMouseOp == OpRotate && m_b3D) m_ptMouse = point;
    if (!m_bDragging) {
        m_ptAnchor = m_ptPrev = point;
        m_bDragging = 1;
    } else if (m_nMouseOp == OpWindowZoom) {
        FinishDrag(point);
    }
}

void CDxfWnd::MouseMove(UINT nFlags, CPoint point) {
    if (m_nMouseOp == OpNone && ReportMouse(DXFW_MOUSEMOVE, nFlags, point) != DXFW_CURSOR_SET)
        ::SetCursor(ArrowCursor());
    SetToolCursor();
    if (m_bDragging && m_nMouseOp >= OpWindowZoom && m_nMouseOp <= OpZoom) StretchToolShape(point);
}

void CDxfWnd::StretchToolShape(CPoint point) {
    CClientDC dc(this);
    const ScopedPen pen(dc, PS_DOT, 1, RGB(0, 0, 255));
    const int previousMode = dc.SetROP2(R2_XORPEN);
    // Drawing the last shape again erases it.
    for (const CPoint end : {m_ptPrev, point}) {
        const POINT box[] = {m_ptAnchor, {m_ptAnchor.x, end.y}, end, {end.x, m_ptAnchor.y}, m_ptAnchor};
        const POINT line[] = {m_ptAnchor, end};
        if (m_nMouseOp == OpWindowZoom)
            dc.Polyline(box, std::size(box));
        else
            dc.Polyline(line, std::size(line));
    }
    dc.SetROP2(previousMode);
    m_ptPrev = point;
}

void CDxfWnd::LButtonUp(UINT nFlags, CPoint point) {
    ProcessLButtonUp(nFlags, point);
    if (m_nMouseOp == OpNone) ReportMouse(DXFW_LBUTTONUP, nFlags, point);
    SetToolCursor();
    if (m_nMouseOp == OpRotate && m_b3D) FinishRotation(point);
    if (m_bDragging && (m_nMouseOp == OpZoom || m_nMouseOp == OpPan)) FinishDrag(point);
}

void CDxfWnd::FinishRotation(CPoint point) {
    const CSize drag = point - m_ptMouse, client = ClientRectOf(*this).Size();
    if (std::max(std::abs(drag.cx), std::abs(drag.cy)) <= RotationThreshold || client.cx == 0 || client.cy == 0) return;
    m_fAngle1 = WithinHalfTurn(m_fAngle1 - static_cast<float>(drag.cx) * FullDragTurn / static_cast<float>(client.cx));
    m_fAngle2 = WithinHalfTurn(m_fAngle2 + static_cast<float>(drag.cy) * FullDragTurn / static_cast<float>(client.cy));
    All();
}

void CDxfWnd::FinishDrag(CPoint point) {
    m_ptSecond = point;
    const CFPoint from = m_Coor.DPtoFP(m_ptAnchor), to = m_Coor.DPtoFP(point);
    const int height = ClientRectOf(*this).Height();
    if (m_nMouseOp == OpWindowZoom)
        ShowRect(from, to);
    else if (m_nMouseOp == OpPan)
        ShowMove(from, to);
    else if (height > 0)
        ZoomByDrag(static_cast<float>(m_ptAnchor.y - point.y) / static_cast<float>(height));
    m_bDragging = 0;
    Invalidate();
}

/// `rise` is the upward drag as a part of the window's height.
void CDxfWnd::ZoomByDrag(float rise) {
    const float factor = std::max(1 - (1 - FullDragFactor) * std::abs(rise), FullDragFactor);
    if (rise > 0) FangDa(factor);
    if (rise < 0) ShuoXiao(factor);
}

void CDxfWnd::RButtonDown(UINT nFlags, CPoint point) {
    if (m_nMouseOp == OpNone) ReportMouse(DXFW_RBUTTONDOWN, nFlags, point);
    if (m_bRightMenu) ShowViewMenu(point);
}

void CDxfWnd::LButtonDblClk(UINT nFlags, CPoint point) {
    if (nFlags & MK_CONTROL) {
        if (LoadDxf() == 1) DispAll();
        // A failed read may have emptied the source too.
        Invalidate();
    } else if (nFlags & MK_SHIFT) {
        OnBtnshowCanall();
    } else if (m_nMouseOp == OpNone) {
        ReportMouse(DXFW_LBUTTONDBLCLK, nFlags, point);
    }
}

void CDxfWnd::MouseWheel(UINT nFlags, short zDelta, CPoint screenPoint) {
    const CRect window = WindowRectOf(*this);
    if (m_nMouseOp != OpNone || !window.PtInRect(screenPoint)) return;
    const bool forward = zDelta > 0;
    // The view maps the client area, which the border and the client edge hold in from the window rectangle.
    CPoint client = screenPoint;
    ScreenToClient(&client);
    if (!(nFlags & MK_CONTROL)) {
        ZoomAbout(client, m_Coor.GetScale() * (forward ? 1 + WheelZoomStep : 1 - WheelZoomStep));
        // For the owner; a pointer that is already there may not report a move.
        ::SetCursorPos(screenPoint.x, screenPoint.y);
    } else if (nFlags & MK_SHIFT) {
        forward ? Right() : Left();
    } else {
        forward ? Up() : Down();
    }
    // The new picture covers the readout, and the pointer that it follows need not move again.
    if (m_bDispCoordinate) {
        UpdateWindow();
        Draw_Coordinate(client);
    }
}

void CDxfWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    LButtonDown(nFlags, point);
    Default();
}

void CDxfWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    LButtonUp(nFlags, point);
    Default();
}

void CDxfWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    LButtonDblClk(nFlags, point);
    Default();
}

void CDxfWnd::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bDispCoordinate) Draw_Coordinate(point);
    MouseMove(nFlags, point);
    ProcessMouseMove(nFlags, point);
    Default();
}

void CDxfWnd::OnRButtonDown(UINT nFlags, CPoint point) {
    RButtonDown(nFlags, point);
    Default();
}

void CDxfWnd::OnMButtonDown(UINT nFlags, CPoint point) {
    ChooseTool(OpPan);
    LButtonDown(nFlags, point);
    Default();
}

void CDxfWnd::OnMButtonUp(UINT nFlags, CPoint point) {
    LButtonUp(nFlags, point);
    ChooseTool(OpNone);
    Default();
}

BOOL CDxfWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint screenPoint) {
    MouseWheel(nFlags, zDelta, screenPoint);
    return CWnd::OnMouseWheel(nFlags, zDelta, screenPoint);
}

void CDxfWnd::OnCaptureChanged(CWnd* /*pWnd*/) {
    ::SetCursor(ArrowCursor());
    Default();
}
