// The in-cell combo boxes.
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/editors/tab_combo.h>
#include <corvane/tables/pictures/bitmap_items.h>

using namespace Corvane::Tables;
using Corvane::IsShiftDown;
using Corvane::SendToParent;

// clang-format off
BEGIN_MESSAGE_MAP(CTabCombo, CComboBox)
    ON_WM_KILLFOCUS()
    ON_CONTROL_REFLECT(CBN_SELCHANGE, &CTabCombo::OnSelChange)
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &CTabCombo::OnCloseUp)
    ON_CONTROL_REFLECT(CBN_SELENDOK, &CTabCombo::OnSelEndOk)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()
// clang-format on

BOOL CTabCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The focus of an editable box lies in its edit field, so only this notification tells of its loss.
    if (m_bEditable && message == WM_COMMAND && wParam == MAKEWPARAM(0, CBN_KILLFOCUS)) {
        // The test compares the control id along with the notification code, which is why the box
        // must be created with id 0.
        SendToParent(m_hWnd, WM_TABLE_COMBOLOSTFOCUS);
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

void CTabCombo::OnKillFocus(CWnd* pNewWnd) {
    CComboBox::OnKillFocus(pNewWnd);
    // An editable box also gets this message when the focus merely passes to its own edit field,
    // so `OnChildNotify` reports for it instead.
    if (!m_bEditable) SendToParent(m_hWnd, WM_TABLE_COMBOLOSTFOCUS);
}

void CTabCombo::OnSelChange() {
    SendToParent(m_hWnd, WM_TABLE_COMBOSELCHANGE);
}

void CTabCombo::OnCloseUp() {
    // The parent decides: a nonzero answer hides the box.
    if (SendToParent(m_hWnd, WM_TABLE_COMBOCLOSEUP)) ShowWindow(SW_HIDE);
}

void CTabCombo::OnSelEndOk() {
    if (!m_bEditable) return;
    if (const int chosen = GetCurSel(); chosen != CB_ERR) {
        CString text;
        GetLBText(chosen, text);
        // Must come before the message, so that a parent that reads the box's text in response
        // finds the new choice.
        SetWindowText(text);
    }
    SendToParent(m_hWnd, WM_TABLE_COMBOLOSTFOCUS);
}

void CTabCombo::OnKeyDown(UINT nChar, UINT, UINT) {
    // Without Shift, Up and Down fall through to `Default`, which moves the selection.
    if ((nChar == VK_UP || nChar == VK_DOWN) && IsShiftDown()) {
        SendToParent(m_hWnd, nChar == VK_UP ? WM_TABLE_EDITUPKEY : WM_TABLE_EDITDOWNKEY);
    } else if (nChar == VK_LEFT || nChar == VK_RIGHT) {
        SendToParent(m_hWnd, nChar == VK_LEFT ? WM_TABLE_EDITSHIFTTAB : WM_TABLE_EDITRETURN);
    } else if (nChar == VK_PRIOR || nChar == VK_NEXT) {
        SendToParent(m_hWnd, WM_VSCROLL, nChar == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN);
    } else if (nChar == VK_ESCAPE) {
        // Here a zero answer means that the parent has dealt with the key, and the box does
        // nothing more.
        if (SendToParent(m_hWnd, WM_TABLE_EDITESCAPE)) Default();
    } else {
        Default();
    }
}

void CTabCombo::OnChar(UINT nChar, UINT, UINT) {
    // Tested before the plain Tab, which would otherwise catch Shift+Tab and move the wrong way.
    if (nChar == VK_TAB && IsShiftDown()) {
        SendToParent(m_hWnd, WM_TABLE_EDITSHIFTTAB);
    } else if (nChar == VK_TAB || nChar == VK_RETURN) {
        SendToParent(m_hWnd, WM_TABLE_EDITRETURN);
    } else {
        Default();
    }
}

UINT CTabCombo::OnGetDlgCode() {
    // Without this flag a dialog's keyboard handling would take Tab, Return, Escape and the arrows
    // before the handlers above see them.
    return CComboBox::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

void CTabCombo::OnLButtonDblClk(UINT, CPoint) {
    if (SendToParent(m_hWnd, WM_TABLE_COMBOLDBCLICK)) Default();
}

void CTabCombo::OnLButtonUp(UINT, CPoint point) {
    // The system closes the list with a release at (-1, -1).
    const bool endsChoice = m_bEditable && IsWindowVisible() && point.x == -1;
    // An ordinary release goes straight to `Default` and sends nothing. One that ends a choice
    // reaches it only if the parent answers nonzero.
    if (!endsChoice || SendToParent(m_hWnd, WM_TABLE_COMBOLOSTFOCUS)) Default();
}

void CTabBmpCombo::AddBitmapItem(unsigned long nBitmapID) {
    // `CB_ADDSTRING` returns the index of the new entry, which `SetItemData` needs. In an
    // owner-drawn box without `CBS_HASSTRINGS` its last argument is a plain value, not a pointer
    // to text.
    SetItemData(Send(CB_ADDSTRING, 0, nBitmapID), nBitmapID);
}

void CTabBmpCombo::DrawItem(DRAWITEMSTRUCT* item) {
    DrawBitmapItem(*item);
}

void CTabBmpCombo::MeasureItem(MEASUREITEMSTRUCT* item) {
    MeasureBitmapItem(*item);
}

int CTabBmpCombo::CompareItem(COMPAREITEMSTRUCT* items) {
    return CompareBitmapItems(*items);
}
