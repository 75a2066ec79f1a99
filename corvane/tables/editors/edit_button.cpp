// The small push button of a cell.
#include <corvane/tables/editors/edit_button.h>
#include <corvane/tables/messages.h>

// clang-format off
BEGIN_MESSAGE_MAP(CTabEditButton, CButton)
    ON_MESSAGE(WM_LBUTTONDOWN, &CTabEditButton::OnPress)
END_MESSAGE_MAP()
// clang-format on

LRESULT CTabEditButton::OnPress(WPARAM, LPARAM) {
    const HWND parent = ::GetParent(m_hWnd);
    const HWND receiver = m_pTargetWnd ? m_pTargetWnd->m_hWnd : m_bInEdit ? ::GetParent(parent) : parent;
    return ::SendMessageW(receiver, WM_TABLE_BUTTONCLICK, 0, 0);
}
