// The dialog bar.
#include <corvane/framework/frames/dialog_bar.h>
#include <corvane/framework/windows/internal.h>

namespace {

// The message map sees every message first. The system only needs a procedure to treat the window as a dialog.
INT_PTR CALLBACK IgnoreMessage(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
    const wchar_t* name = MAKEINTRESOURCE(nIDTemplate);
    if (m_hWnd || !pParentWnd) return FALSE;
    Corvane::InitCommonControlClasses();
    if (!SubclassWindow(::CreateDialog(AfxFindResourceHandle(name, RT_DIALOG), name, *pParentWnd, IgnoreMessage))) {
        return FALSE;
    }
    CRect window;
    GetWindowRect(&window);
    m_sizeDefault = window.Size();
    SetDlgCtrlID(static_cast<int>(nID));
    JoinOwner(*pParentWnd, nStyle);
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

void CDialogBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    UpdateDialogControls(pTarget, bDisableIfNoHandler);
}

BOOL CDialogBar::PreTranslateMessage(MSG* pMsg) {
    return pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && ::IsDialogMessage(m_hWnd, pMsg);
}

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    const HWND owner = Corvane::HandleOf(GetOwner());
    return ::SendMessage(owner, WM_COMMAND, wParam, lParam) != 0;
}
