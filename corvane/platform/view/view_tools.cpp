// Zooming, panning and rotating the drawing view with the mouse.
#include <corvane/display/resource_ids.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/image_menu.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/platform/dialogs/view_angle_dialog.h>
#include <corvane/platform/tool/strokes.h>
#include <corvane/platform/view/dt_view.h>
#include <corvane/tables/resource_ids.h>

#include <algorithm>
#include <cmath>

using namespace Corvane;
using namespace Corvane::Platform;
using Corvane::ClientRectOf;

namespace {

constexpr int ViewToolsPopup = 1;

// A normal float is neither zero, subnormal, infinite nor NaN, so repeated zooming stops at the
// limits of float. ZoomAbout divides by the scale and relies on this check in its callers.
bool IsUsableScale(float scale) {
    return std::isnormal(scale) && scale > 0;
}

}  // namespace

void CDtView::ChooseShowTool(ShowTool tool) {
    // The band of a window zoom that has had one click.
    if (m_bShowPressed) Invalidate();
    m_nShowTool = tool;
    // Forgetting a half-finished gesture makes the next press a starting point for the new tool.
    m_bShowPressed = 0;
}

void CDtView::OnBtnshowRot() {
    ChooseShowTool(RotateTool);
    SuspendInput();
}

void CDtView::OnBtnshowExit() {
    ChooseShowTool(NoShowTool);
    Invalidate();
}

// Ends the input without a report. Its points stay until the next one starts.
void CDtView::SuspendInput() {
    const OverlayChange change(*this);
    m_bInputting = 0;
}

void CDtView::SetShowCursor() const {
    // The order must match the ShowTool values from WindowZoomTool to RotateTool, because the tool
    // minus WindowZoomTool is the index.
    constexpr UINT Cursors[] = {IDC_CURSOR_WINDOW_ZOOM, IDC_CURSOR_PAN, IDC_CURSOR_ZOOM, IDC_CURSOR_ROTATE};
    if (m_nShowTool >= WindowZoomTool && m_nShowTool <= RotateTool)
        ::SetCursor(AfxGetApp()->LoadCursor(Cursors[m_nShowTool - WindowZoomTool]));
}

// A window zoom takes two clicks: the first press sets the start, the second sets the opposite
// corner and zooms. Panning and drag zooming end in LButtonUp instead. A rotation leaves
// m_bShowPressed set, so while its dialog is shown each press starts a new drag regardless of the
// flag.
void CDtView::LButtonDown(UINT, CPoint point) {
    if (m_nShowTool == NoShowTool) return;
    SetShowCursor();
    if (!m_bShowPressed || (m_nShowTool == RotateTool && IsRotateDlgShown())) {
        m_ptShowStart = m_ptShowLast = point;
        m_bShowPressed = 1;
    } else if (m_nShowTool == WindowZoomTool) {
        m_ptShowEnd = point;
        ShowRect(m_Coor.DPtoFP(m_ptShowStart), m_Coor.DPtoFP(m_ptShowEnd));
        Invalidate();
        m_bShowPressed = 0;
    }
}

void CDtView::MouseMove(UINT, CPoint point) {
    SetShowCursor();
    if (!m_bShowPressed || m_nShowTool == NoShowTool || m_nShowTool == RotateTool) return;

    CClientDC dc(this);
    const ScopedPen pen(dc, PS_DOT, 1, RGB(0, 0, 255));
    const ScopedDCState state(dc);
    dc.SetROP2(R2_XORPEN);
    const auto stroke = m_nShowTool == WindowZoomTool ? StrokeBox : StrokeLine;
    // With R2_XORPEN a second identical stroke restores the pixels. The old band is therefore
    // stroked again to erase it before the new one is drawn, and m_ptShowLast must be exactly the
    // end point that was last drawn.
    stroke(dc, m_ptShowStart, m_ptShowLast);
    stroke(dc, m_ptShowStart, point);
    m_ptShowLast = point;
}

void CDtView::LButtonUp(UINT, CPoint point) {
    SetShowCursor();
    if (!m_bShowPressed) return;
    if (m_nShowTool == RotateTool) return FinishRotation(point - m_ptShowStart);
    // A window zoom stays pressed after the button is released, as it waits for its second click.
    if (m_nShowTool != PanTool && m_nShowTool != DragZoomTool) return;

    m_ptShowEnd = point;
    if (m_nShowTool == PanTool)
        ShowMove(m_Coor.DPtoFP(m_ptShowStart), m_Coor.DPtoFP(m_ptShowEnd));
    else
        FinishDragZoom();
    Invalidate();
    m_bShowPressed = 0;
}

// A drag over the whole height zooms tenfold: upwards in, downwards out.
void CDtView::FinishDragZoom() {
    constexpr float FullDrag = 0.9f;
    // World y grows upwards while device y grows downwards, so a positive rise is an upward drag.
    const float rise = m_Coor.DPtoFP(m_ptShowEnd).y - m_Coor.DPtoFP(m_ptShowStart).y;
    const float height = m_Coor.DPtoFP(ClientRectOf(*this)).Height();
    // Dragging up half the height gives 1 - 0.9 * 0.5 = 0.55, which enlarges the scale about 1.8
    // times. The cap of 1 keeps the factor from falling below 0.1, even when the drag ends far
    // outside the window.
    const float factor = 1 - FullDrag * std::min(std::abs(rise) / height, 1.f);
    if (rise > 0) FangDa(factor);
    if (rise < 0) ShuoXiao(factor);
}

void CDtView::FinishRotation(CSize drag) {
    constexpr int LeastDrag = 11;
    constexpr float DegreesAcross = 60;
    const CRect client = ClientRectOf(*this);
    // The check for an empty client area also protects the two divisions below.
    if (!IsRotateDlgShown() || client.IsRectEmpty()) return;
    if (std::abs(drag.cx) < LeastDrag && std::abs(drag.cy) < LeastDrag) return;
    // Crossing the whole client area turns by 60 degrees. In a client 800 pixels wide, a drag of
    // 400 to the right passes -30 as the first angle.
    m_pDlg3DTool->TurnBy(static_cast<float>(-drag.cx) * DegreesAcross / static_cast<float>(client.Width()),
                         static_cast<float>(drag.cy) * DegreesAcross / static_cast<float>(client.Height()));
}

// A factor below 1 enlarges: scale 2 with factor 0.5 becomes 4. The result is 1 when the view was
// zoomed and 0 when the new scale was refused, as with a factor of 0.
int CDtView::FangDa(float factor) {
    return ZoomCentre(m_Coor.m_fScale / factor);
}

int CDtView::ShuoXiao(float factor) {
    return ZoomCentre(m_Coor.m_fScale * factor);
}

bool CDtView::ZoomCentre(float scale) {
    // The test comes before SaveCoor, so a refused zoom saves no view. SaveCoor in turn must run
    // before ZoomAbout overwrites scale and origin.
    if (!IsUsableScale(scale)) return false;
    SaveCoor();
    ZoomAbout(ClientRectOf(*this).CenterPoint(), scale);
    return true;
}

void CDtView::ZoomAbout(CPoint anchor, float scale) {
    // The world point under the anchor is read with the old scale; the origin is then solved so
    // that this point stays under the same pixel. From origin (0, 0) and scale 2, anchor (100, 50)
    // shows (50, -25). At scale 4 the origin becomes (25, -12.5), which shows (50, -25) there
    // again.
    const CFPoint fixed = m_Coor.DPtoFP(anchor);
    m_Coor.m_fScale = scale;
    m_Coor.SetOrigin({fixed.x - static_cast<float>(anchor.x) / scale, fixed.y + static_cast<float>(anchor.y) / scale});
    Invalidate();
}

BOOL CDtView::OnMouseWheel(UINT nFlags, short zDelta, CPoint screenPoint) {
    constexpr float NotchUp = 1.2f, NotchDown = 0.8f;
    // The tools keep their start as a device point, which a zoom in the middle of a gesture would
    // shift to another place in the drawing.
    if (m_nShowTool != NoShowTool) return FALSE;
    CPoint anchor = screenPoint;
    ScreenToClient(&anchor);
    // Only the sign of zDelta counts. One step up and one down give 1.2 * 0.8 = 0.96 of the scale,
    // not the old one.
    const float scale = m_Coor.m_fScale * (zDelta > 0 ? NotchUp : NotchDown);
    if (IsUsableScale(scale)) ZoomAbout(anchor, scale);
    ::SetCursorPos(screenPoint.x, screenPoint.y);
    return CView::OnMouseWheel(nFlags, zDelta, screenPoint);
}

void CDtView::OnMButtonDown(UINT nFlags, CPoint point) {
    // The state is read before the base handler runs, since handling the click may change it.
    const bool showsCatchMenu = IsDrawingState();
    CDrawTool::OnMButtonDown(nFlags, point);
    // If the menu has taken the button's release, nothing would end a pan.
    m_bMiddlePan = !showsCatchMenu || ::GetKeyState(VK_MBUTTON) < 0;
    if (m_bMiddlePan) {
        // The tool is chosen first because LButtonDown reads it, and because this clears
        // m_bShowPressed, so that the press counts as a start.
        ChooseShowTool(PanTool);
        SuspendInput();
        LButtonDown(nFlags, point);
    }
    CView::OnMButtonDown(nFlags, point);
}

void CDtView::OnMButtonUp(UINT nFlags, CPoint point) {
    if (std::exchange(m_bMiddlePan, false)) {
        // LButtonUp needs PanTool still chosen to carry out the move, so the tool is dropped only
        // afterwards.
        LButtonUp(nFlags, point);
        ChooseShowTool(NoShowTool);
        SuspendInput();
    }
    CView::OnMButtonUp(nFlags, point);
}

void CDtView::InterruptInput(DRAWTYPE type) {
    ChooseShowTool(NoShowTool);
    // While a view operation is already running, the saved input is the one to return to. Saving
    // again would replace it with the points of the view operation.
    if (m_nMessage != WM_DTVIEW_SHOW) {
        std::ranges::copy(InputPoints(), m_ptSaveInput);
        m_nSaveInputNum = m_nInputNum;
        m_bSaveInputting = m_bInputting;
        m_bSaveCatchAll = m_bCatchAll;
        m_bSaveCatchOne = m_bCatchOne;
        m_SaveDrawType = m_DrawType;
        m_nSaveMessage = m_nMessage;
    }
    {
        const OverlayChange change(*this);
        m_bCatchAll = 0;
    }
    SwitchState(type, WM_DTVIEW_SHOW, InputProgress::Begun);
}

void CDtView::ResumeInput() {
    const OverlayChange change(*this);
    // The count is restored before the points, as the copy takes its length from InputPoints().
    m_nInputNum = m_nSaveInputNum;
    std::copy_n(m_ptSaveInput, InputPoints().size(), m_ptInput);
    m_bInputting = m_bSaveInputting;
    m_bCatchAll = m_bSaveCatchAll;
    m_bCatchOne = m_bSaveCatchOne;
    m_DrawType = m_SaveDrawType;
    m_nMessage = m_nSaveMessage;
    SwitchCursor();
}

LRESULT CDtView::OnWmShow(WPARAM code, LPARAM) {
    if (code == InputProgress::Cancelled) {
        ResumeInput();
    } else if (code == InputProgress::Complete) {
        // The kind of operation and its two points are read before ResumeInput, which overwrites
        // both m_DrawType and m_ptInput with the interrupted input.
        const bool pan = m_DrawType == DRAW_LINE;
        const CFPoint from = m_Coor.PointTouYing(m_ptInput[0]), to = m_Coor.PointTouYing(m_ptInput[1]);
        ResumeInput();
        if (pan)
            ShowMove(from, to);
        else
            ShowRect(from, to);
    }
    return 0;
}

void CDtView::OnUpdateShowPre(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanShowPre());
}

void CDtView::OnUpdateShowMove(CCmdUI* pCmdUI) {
    // The draw type alone is not enough, since an ordinary input can use DRAW_LINE too.
    pCmdUI->SetCheck(m_nMessage == WM_DTVIEW_SHOW && m_DrawType == DRAW_LINE);
}

void CDtView::OnUpdateShowRect(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nMessage == WM_DTVIEW_SHOW && m_DrawType == DRAW_RECT);
}

void CDtView::RButtonDown(UINT, CPoint point) {
    CNewMenu menus;
    if (m_bInputting || !menus.LoadMenu(IDR_POPUP_MENUS)) return;
    CMenu* popup = menus.GetSubMenu(ViewToolsPopup);
    if (!popup) return;

    if (!IsRotateDlgShown()) popup->DeleteMenu(ID_DXFWND_ROTATE, MF_BYCOMMAND);
    for (UINT viewerOnly :
         {ID_DXFWND_SAVE_DXF, ID_DXFWND_SAVE_PICTURE, ID_DXFWND_NEW_WINDOW, ID_DXFWND_LOCK_SCALE, ID_DXFWND_PRINT})
        popup->DeleteMenu(viewerOnly, MF_BYCOMMAND);
    // With the viewer's commands gone, the popup ends in their separator. This relies on the order
    // of the menu resource.
    const int separator = popup->GetMenuItemCount() - 1;
    popup->DeleteMenu(static_cast<UINT>(separator), MF_BYPOSITION);
    menus.LoadToolBar(IDR_MENU_IMAGES);

    ClientToScreen(&point);
    popup->TrackPopupMenu(0, point.x, point.y, this);
}

bool CDtView::IsRotateDlgShown() const {
    return m_pDlg3DTool && m_pDlg3DTool->IsWindowVisible();
}

void CDtView::ShowRotateDlg(int show) {
    // The dialog is created on the first showing and only hidden later. Hiding it before that does
    // nothing. It points at this view's m_Coor, so it must not use that pointer after the view is
    // gone.
    if (show && !m_pDlg3DTool) {
        m_pDlg3DTool = new CDlg3DTool;
        m_pDlg3DTool->m_pCoor = &m_Coor;
        m_pDlg3DTool->Create(this);
    }
    if (m_pDlg3DTool) m_pDlg3DTool->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CDtView::OnSize(UINT nType, int cx, int cy) {
    constexpr CSize DialogFromLowerLeft(80, -45);
    CView::OnSize(nType, cx, cy);
    // The viewport is updated before the early return, because it is needed whether or not the
    // dialog is shown.
    m_Coor.m_rcViewport = ClientRectOf(*this);
    if (!IsRotateDlgShown()) return;
    // In a client 600 pixels high this is (80, 555), before the conversion to screen coordinates.
    CPoint place = CPoint(0, m_Coor.m_rcViewport.bottom) + DialogFromLowerLeft;
    ClientToScreen(&place);
    m_pDlg3DTool->SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
