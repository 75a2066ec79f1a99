// The advanced viewer: its life and its messages.
#include <corvane/display/advanced/adv_dxf_wnd.h>
#include <corvane/display/viewer/child_windows.h>

using namespace Corvane::Display;

namespace {

constexpr UINT_PTR TableTimer = 111;
constexpr UINT TickMilliseconds = 1000;

}  // namespace

BEGIN_MESSAGE_MAP(CAdvDxfWnd, CDxfWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CAdvDxfWnd::CAdvDxfWnd() : m_strTipClass(AfxRegisterWndClass(CS_DBLCLKS | CS_SAVEBITS, ArrowCursor())) {}

CAdvDxfWnd::~CAdvDxfWnd() {
    Clear_Dirty();
    // Closing the table's editor would store into the host's variables, which may be gone by now.
    m_pInplaceTable = nullptr;
    ClearInplaceInput();
}

int CreateAdvDxfWnd(CWnd* pParent, CAdvDxfWnd* pWnd, unsigned long nID, int nCmdShow) {
    return CreateDxfWnd(pParent, pWnd, nID, nCmdShow);
}

int CAdvDxfWnd::OnCreate(CREATESTRUCT* cs) {
    if (CDxfWnd::OnCreate(cs) == -1) return -1;
    SetTimer(TableTimer, TickMilliseconds);
    return 0;
}

void CAdvDxfWnd::OnPaint() {
    // After a paint the band counts as erased, so none of it may be left outside the area painted.
    if (m_pRuber && !m_bRuberErased) Invalidate();
    CDxfWnd::OnPaint();
}

void CAdvDxfWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    HideInplaceInput();
    if (IsIdle()) {
        // A band starts here even when no mouse move came before the click.
        m_ptMouse = point;
        ClickToSelect(nFlags, point);
    }
    if (IsIdle() && m_nRuberMode != 0) StartOrCompleteBand();
    if (m_pRuber) ClickBand(point);
    CDxfWnd::OnLButtonDown(nFlags, point);
}

void CAdvDxfWnd::OnRButtonDown(UINT nFlags, CPoint point) {
    const auto picksByPolygon = [this] { return IsIdle() && m_nSelMode == SelPolygon; };
    if (m_nOneTimeSel >= 1 || m_pRuber) {
        // Without a band, `m_PolyRuber` still holds the polygon of an earlier pick.
        if (picksByPolygon() && m_pRuber) RectPolySel(nFlags, point, FALSE);
        if (!m_aSelList.IsEmpty())
            NotifyOwner(DXFW_SELECTION_CONFIRMED, m_nOneTimeSel);
        else if (!m_pRuber)
            CDxfWnd::OnRButtonDown(nFlags, point);
        if (picksByPolygon()) SetRuberLine(nullptr, 0);
    } else {
        CDxfWnd::OnRButtonDown(nFlags, point);
    }
    if (IsIdle() && m_nRuberMode != 0) EndOpenBand();
}

void CAdvDxfWnd::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_pRuber)
        DragBand(point);
    else if (IsIdle())
        FollowWithTable(nFlags, point);
    CDxfWnd::OnMouseMove(nFlags, point);
}

void CAdvDxfWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == TableTimer) CountTickOffTable();
    CDxfWnd::OnTimer(nIDEvent);
}
