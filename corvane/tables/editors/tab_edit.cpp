// The in-cell edit.
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/editors/tab_edit.h>

#include <utility>

using Corvane::ArrowCursor;
using Corvane::ClientRectOf;
using Corvane::IsShiftDown;
using Corvane::SendToParent;
using Corvane::WindowRectOf;

// clang-format off
BEGIN_MESSAGE_MAP(CTabEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SHOWWINDOW()
    ON_CONTROL_REFLECT(EN_CHANGE, &CTabEdit::OnChange)
END_MESSAGE_MAP()
// clang-format on

CTabEdit::~CTabEdit() {
    ClearBtn();
    ClearInputNum();
}

int CTabEdit::CreateButton() {
    constexpr int ButtonWidth = 15;
    ClearBtn();
    if (!m_bButton) return 1;

    CRect rect = ClientRectOf(*this);
    rect.left = rect.right - ButtonWidth;
    m_pButton = new CTabEditButton;
    m_pButton->m_bInEdit = 1;
    m_pButton->Create(L">", WS_CHILD | WS_VISIBLE, rect, this, 1);
    return 1;
}

void CTabEdit::ClearBtn() {
    delete std::exchange(m_pButton, nullptr);
}

int CTabEdit::CreateInputNum() {
    constexpr CSize KeypadSize(80, 50);
    if (!m_bInputNum) {
        ClearInputNum();
        return 1;
    }
    if (!m_pInputNum) m_pInputNum = new CTabEditInputNum(this);
    // The keypad's window goes with the dialog, while this edit may be created again in the next one.
    if (!m_pInputNum->m_hWnd) {
        m_pInputNum->CreateEx(WS_EX_WINDOWEDGE | WS_EX_NOACTIVATE, AfxRegisterWndClass(0, ArrowCursor()), nullptr,
                              WS_POPUP, CRect(CPoint(), KeypadSize), this, 0);
    }
    const CRect edit = WindowRectOf(*this);
    m_pInputNum->SetWindowPos(&wndTop, edit.right - KeypadSize.cx, edit.top - KeypadSize.cy, KeypadSize.cx,
                              KeypadSize.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    return 1;
}

void CTabEdit::ClearInputNum() {
    delete std::exchange(m_pInputNum, nullptr);
}

void CTabEdit::OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    if (pNewWnd) SendToParent(m_hWnd, WM_TABLE_EDITLOSTFOCUS);
}

UINT CTabEdit::OnGetDlgCode() {
    return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

void CTabEdit::OnChar(UINT nChar, UINT, UINT) {
    if (nChar == VK_TAB) {
        SendToParent(m_hWnd, IsShiftDown() ? WM_TABLE_EDITSHIFTTAB : WM_TABLE_EDITRETURN);
    } else if (nChar == VK_RETURN && !m_bMutiLine) {
        SendToParent(m_hWnd, WM_TABLE_EDITRETURN);
    } else {
        if (SendToParent(m_hWnd, WM_TABLE_EDITESCAPE)) Default();
    }
}

void CTabEdit::OnKeyDown(UINT nChar, UINT, UINT) {
    if (nChar == VK_ESCAPE) {
        // Never passed on: inside a dialog, an edit of the multi-line style answers Esc by closing its parent.
        if (!m_bMutiLine) SendToParent(m_hWnd, WM_TABLE_EDITESCAPE);
    } else if (m_bMutiLine) {
        Default();
    } else {
        OnSingleLineKey(nChar);
    }
}

void CTabEdit::OnSingleLineKey(UINT key) {
    int selectionStart = 0, selectionEnd = 0;
    GetSel(selectionStart, selectionEnd);

    if (key == VK_UP) {
        SendToParent(m_hWnd, WM_TABLE_EDITUPKEY);
    } else if (key == VK_DOWN) {
        if (!SendToParent(m_hWnd, WM_TABLE_EDITDOWNKEY)) return;
        Default();
        SetSel(0, -1);
    } else if (key == VK_LEFT && selectionEnd == 0) {
        SendToParent(m_hWnd, WM_TABLE_EDITSHIFTTAB);
    } else if (key == VK_RIGHT && selectionEnd == GetWindowTextLength()) {
        if (SendToParent(m_hWnd, WM_TABLE_EDITRETURN)) Default();
    } else if (key == VK_PRIOR || key == VK_NEXT) {
        if (SendToParent(m_hWnd, WM_VSCROLL, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN)) Default();
    } else {
        Default();
    }
}

void CTabEdit::OnLButtonDblClk(UINT, CPoint) {
    if (SendToParent(m_hWnd, WM_TABLE_EDITLDBCLICK)) Default();
}

void CTabEdit::OnShowWindow(BOOL bShow, UINT nStatus) {
    CEdit::OnShowWindow(bShow, nStatus);
    // A keypad left behind would type into an edit that stands on no cell.
    if (!bShow && m_pInputNum) m_pInputNum->ShowWindow(SW_HIDE);
}

void CTabEdit::OnChange() {
    SendToParent(::GetParent(m_hWnd), WM_TABLE_EDITCHANGE);
}
