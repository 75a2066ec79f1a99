// The window operations that take more than one call of the system.
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/data_exchange.h>
#include <corvane/framework/windows/internal.h>
#include <corvane/framework/windows/menu.h>
#include <corvane/framework/windows/wnd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int PointsInRect = 2;

CRect WorkAreaAround(HWND hWnd) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfo(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// Where a stretch of the given length begins when it is centred on `middle` and kept between the limits.
int CentredStart(int middle, int length, int lowest, int highest) {
    return std::max(lowest, std::min(middle - length / 2, highest - length));
}

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

}  // namespace

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return m_hWnd ? ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer) : 0;
}

void CWnd::GetWindowText(CString& rString) const {
    std::wstring text(static_cast<size_t>(GetWindowTextLength()) + 1, L'\0');
    GetWindowText(text.data(), static_cast<int>(text.size()));
    rString = text.c_str();
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const {
    return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL));
}

void CWnd::GetClientRect(RECT* lpRect) const {
    if (!::GetClientRect(m_hWnd, lpRect)) *lpRect = {};
}

void CWnd::GetWindowRect(RECT* lpRect) const {
    if (!::GetWindowRect(m_hWnd, lpRect)) *lpRect = {};
}

void CWnd::ClientToScreen(RECT* lpRect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(lpRect), PointsInRect);
}

void CWnd::ScreenToClient(RECT* lpRect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(lpRect), PointsInRect);
}

void CWnd::MoveWindow(const RECT* lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, Corvane::HandleOf(pWndInsertAfter), x, y, cx, cy, nFlags);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    const bool isChild = (GetStyle() & WS_CHILD) != 0;
    const CWnd* over = pAlternateOwner ? pAlternateOwner : isChild ? GetParent() : GetWindow(GW_OWNER);
    CRect limits = WorkAreaAround(over ? over->m_hWnd : m_hWnd);
    CRect target = limits;
    if (over && (isChild || (over->IsWindowVisible() && !over->IsIconic()))) over->GetWindowRect(&target);
    if (isChild) {
        GetParent()->GetClientRect(&limits);
        GetParent()->ScreenToClient(&target);
    }
    CRect own;
    GetWindowRect(&own);
    const CPoint middle = target.CenterPoint();
    SetWindowPos(nullptr, CentredStart(middle.x, own.Width(), limits.left, limits.right),
                 CentredStart(middle.y, own.Height(), limits.top, limits.bottom), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::InvalidateRect(const RECT* lpRect, BOOL bErase) {
    if (m_hWnd) ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::ValidateRect(const RECT* lpRect) {
    if (m_hWnd) ::ValidateRect(m_hWnd, lpRect);
}

void CWnd::UpdateWindow() {
    if (m_hWnd) ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(const RECT* lpRectUpdate, CRgn* prgnUpdate, UINT flags) {
    const auto region = static_cast<HRGN>(prgnUpdate ? prgnUpdate->m_hObject : nullptr);
    return m_hWnd != nullptr && ::RedrawWindow(m_hWnd, lpRectUpdate, region, flags);
}

BOOL CWnd::GetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, UINT nMask) const {
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, BOOL bRedraw) {
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return m_hWnd != nullptr;
}

CWnd* CWnd::GetDescendantWindow(int nID) const {
    std::vector<HWND> waiting{m_hWnd};
    for (size_t next = 0; next < waiting.size(); ++next) {
        for (const HWND child : ChildrenOf(waiting[next])) {
            if (::GetDlgCtrlID(child) == nID) return FromHandle(child);
            waiting.push_back(child);
        }
    }
    return nullptr;
}

CMenu* CWnd::GetMenu() const {
    return (GetStyle() & WS_CHILD) ? nullptr : CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.HasFailed();
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    for (const HWND child : ChildrenOf(m_hWnd)) {
        CCmdUI item;
        item.m_nID = static_cast<UINT>(::GetDlgCtrlID(child));
        item.m_pOther = FromHandle(child);
        const bool isPushButton = (item.m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_UNDEFPUSHBUTTON) != 0;
        item.DoUpdate(pTarget, bDisableIfNoHandler && isPushButton);
    }
}

int CWnd::MessageBox(const wchar_t* lpszText, const wchar_t* lpszCaption, UINT nType) {
    return ::MessageBox(m_hWnd, lpszText, lpszCaption ? lpszCaption : AfxGetApp()->m_pszAppName, nType);
}
