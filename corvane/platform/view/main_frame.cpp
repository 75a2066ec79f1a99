// The main frame of a host that uses the drawing view.
#include <corvane/platform/view/main_frame.h>

#include <corvane/platform/view/resource_ids.h>

#include <utility>

namespace {

// Creates the frame's two toolbars and places them, one docked and one floating. CreatToolBar
// stops with -1 at the first bar that CreateBar cannot make; if that is the locate bar, the
// display bar is already docked. DockControlBarRightOf uses DockBarOf to find the edge at which
// the other bar lies.
UINT DockBarOf(DWORD barStyle) {
    if (barStyle & CBRS_ALIGN_TOP) return AFX_IDW_DOCKBAR_TOP;
    if (barStyle & CBRS_ALIGN_BOTTOM) return AFX_IDW_DOCKBAR_BOTTOM;
    if (barStyle & CBRS_ALIGN_LEFT) return AFX_IDW_DOCKBAR_LEFT;
    if (barStyle & CBRS_ALIGN_RIGHT) return AFX_IDW_DOCKBAR_RIGHT;
    return 0;
}

}  // namespace

IMPLEMENT_DYNCREATE(CBMDIFrmWnd, CMDIFrameWnd)

int CBMDIFrmWnd::CreatToolBar() {
    constexpr CSize LocateBarFromCorner(160, 70);
    if (!CreateBar(m_wndShowBar, IDR_SHOW_TOOLBAR, L"显示", CBRS_ALIGN_ANY)) return -1;
    // Must follow CreateBar, since the buttons exist only once the resource is loaded.
    HideUnwantedButtons();
    DockControlBar(&m_wndShowBar);

    if (!CreateBar(m_wndLocateBar, IDR_LOCATE_TOOLBAR, L"单点定位", CBRS_ALIGN_TOP)) return -1;
    const CPoint screenCorner(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    // On a 1920 by 1080 screen the bar floats at (1760, 1010).
    FloatControlBar(&m_wndLocateBar, screenCorner - LocateBarFromCorner, CBRS_ALIGN_TOP);
    return 1;
}

bool CBMDIFrmWnd::CreateBar(CToolBar& bar, UINT resource, const wchar_t* title, DWORD edges) {
    constexpr DWORD Style =
        WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!bar.CreateEx(this, TBSTYLE_FLAT, Style) || !bar.LoadToolBar(resource)) return false;
    bar.SetWindowText(title);
    bar.EnableDocking(edges);
    return true;
}

void CBMDIFrmWnd::HideUnwantedButtons() {
    const std::pair<int, UINT> buttons[] = {
        {m_bHideRestore, ID_DTVIEW_REDO},       {m_bHideCancel, ID_DTVIEW_UNDO},
        {m_bHideSelectOne, ID_SELECT_PICK},     {m_bHideSelectRect, ID_SELECT_RECT},
        {m_bHideSelectPoly, ID_SELECT_POLYGON}, {m_bHideLayerManage, ID_LAYER_MANAGE},
        {m_bHideLayerChange, ID_LAYER_CHANGE},
    };
    for (const auto& [hidden, command] : buttons)
        if (hidden) m_wndShowBar.HideButton(command);
}

void CBMDIFrmWnd::DockControlBarRightOf(CToolBar* pBar, CToolBar* pLeftOf) {
    // Brings the other bar's window rectangle up to date before it is read; a bar docked just
    // before may not be laid out yet.
    RecalcLayout(TRUE);
    CRect place;
    pLeftOf->GetWindowRect(&place);
    // The shifted rectangle still overlaps the other bar, so docking places pBar behind it in the
    // row.
    place.OffsetRect(1, 0);
    DockControlBar(pBar, DockBarOf(pLeftOf->GetBarStyle()), &place);
}
