// The windows that a grid shows over a cell: the hint, the cell button and a subclass's pick window.
#include <corvane/tables/grid/table_wnd.h>
#include <corvane/tables/popups/popup_tip.h>

#include <utility>

void CTableWnd::Disp_Hint(int hang, int lie) {
    constexpr int GapAbove = 10, GapBelow = 20;
    if (!m_bTableTip || !m_hWnd) return;
    CPopupTip::Close(m_pPopupTip);
    const CString text = GetHangLieTiShi(hang, lie);
    const CString choices = GetHangLieSelectList(hang, lie);
    const UINT bitmap = GetHangLieTiShi_Bmp(hang, lie);
    if (text.IsEmpty() && choices.IsEmpty() && bitmap == 0) return;

    // A choice goes through the edit, so it would end up in another cell if the edit stood there.
    const bool editIsHere = m_hActiveEditor == m_edit.m_hWnd && m_nEditHang == hang && m_nEditLie == lie;
    const bool takesChoice = editIsHere && CanEdit(hang, lie);
    CRect cell = CellRect(hang, lie);
    ClientToScreen(&cell);
    const CPoint place = CPoint(cell.left, m_bTipAbove ? cell.top - GapAbove : cell.bottom + GapBelow);
    const CPoint shift = TiShiShift(hang, lie);

    CPopupTip& tip = CPopupTip::Replace(m_pPopupTip, m_strTipClass);
    tip.m_hOwnerWnd = m_hWnd;
    tip.m_pTargetEdit = takesChoice ? &m_edit : nullptr;
    tip.m_nBitmapID = bitmap;
    tip.m_bShowAbove = m_bTipAbove != 0;
    tip.SetDisplay(text);
    tip.SetSelect(choices);
    tip.PopItUp(place + shift, CPopupTip::Rounded);
}

void CTableWnd::Disp_Hint(CPoint ptScreen, CString text) {
    CPopupTip::Close(m_pPopupTip);
    if (text.IsEmpty()) return;
    CPopupTip& tip = CPopupTip::Replace(m_pPopupTip, m_strTipClass);
    tip.m_hOwnerWnd = m_hWnd;
    tip.SetDisplay(text);
    tip.PopItUp(ptScreen, CPopupTip::Rounded);
}

void CTableWnd::Disp_Button(int hang, int lie) {
    constexpr int ButtonWidth = 10;
    delete std::exchange(m_pCellButton, nullptr);
    if (!m_hWnd || !IsButton(hang, lie)) return;

    CRect rect = CellRect(hang, lie);
    rect.DeflateRect(rect.Width() - ButtonWidth, 1, 0, 1);
    m_pCellButton = new CTabEditButton;
    m_pCellButton->Create(L">", WS_CHILD | WS_VISIBLE, rect, this, 1);
}

void CTableWnd::ClearDirty(int bKeepIfMouseIn) {
    const bool choosing = bKeepIfMouseIn && m_pPopupTip && m_pPopupTip->bMouseInListWindow();
    if (!choosing) CPopupTip::Close(m_pPopupTip);
    delete std::exchange(m_pPickWnd, nullptr);
    delete std::exchange(m_pCellButton, nullptr);
}

LRESULT CTableWnd::OnTableClearHint(WPARAM, LPARAM) {
    ClearDirty(0);
    return 0;
}

LRESULT CTableWnd::OnEditGetEscape(WPARAM, LPARAM) {
    ClearDirty(0);
    Notify(WM_TABLE_EDITESCAPE);
    return 0;
}
