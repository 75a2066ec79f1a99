// The selected rows of a grid.
#include <corvane/tables/grid/table_wnd.h>

#include <algorithm>
#include <utility>

// Leaves `m_nSelAnchor` alone, so a later range still starts from the old anchor.
void CTableWnd::ClearSelHang() {
    m_arSelHang.RemoveAll();
}

int CTableWnd::IfMutiSelection(int hang) {
    // Entries are unsigned, so 0 and rows past the end are the only bad ones. With 5 rows, the
    // list 3, 7, 5 shrinks to 3, 5 in the same order.
    const auto gone = std::ranges::remove_if(m_arSelHang, [&](int row) { return row == 0 || row > m_nHangNum; });
    m_arSelHang.SetSize(gone.begin() - m_arSelHang.begin());
    return std::ranges::count(m_arSelHang, hang) > 0;
}

void CTableWnd::AddToSelection(int hang) {
    // A row that does not fit an entry would stand for another one.
    if (!std::in_range<WORD>(hang)) return;
    m_arSelHang.Add(static_cast<WORD>(hang));
    InvalidateHang(hang);
}

void CTableWnd::EmptySelection() {
    // The list is emptied before the first redraw, because `InvalidateHang` draws at once and must
    // find the rows unselected.
    for (const int hang : std::exchange(m_arSelHang, {})) InvalidateHang(hang);
}

void CTableWnd::TangleSelectHang(int hang) {
    if (!m_bMutiSelect) return;
    if (const WORD* const entry = std::ranges::find(m_arSelHang, hang); entry != m_arSelHang.end()) {
        m_arSelHang.RemoveAt(entry - m_arSelHang.begin());
        InvalidateHang(hang);
    } else {
        AddToSelection(hang);
        m_nSelAnchor = hang;
    }
}

void CTableWnd::RangeSelectHang(int hang) {
    if (!m_bMutiSelect) return;
    EmptySelection();
    // An anchor that is unset or past the last row gives way to this row, so the range is one row.
    // Otherwise it stays: from anchor 5, row 2 selects 2 to 5, and row 8 then selects 5 to 8.
    if (m_nSelAnchor < 1 || m_nSelAnchor > m_nHangNum) m_nSelAnchor = hang;
    const int last = std::min<int>(std::max(m_nSelAnchor, hang), USHRT_MAX);
    for (int row = std::max(std::min(m_nSelAnchor, hang), 0); row <= last; ++row) AddToSelection(row);
}

void CTableWnd::DirectSelectHang(int hang) {
    EmptySelection();
    AddToSelection(hang);
    m_nSelAnchor = hang;
}

void CTableWnd::SelectByClick(int hang, UINT keys) {
    // Ctrl wins when both keys are down. Without `m_bMutiSelect` a click with either key changes
    // nothing.
    if (keys & MK_CONTROL) {
        TangleSelectHang(hang);
    } else if (keys & MK_SHIFT) {
        RangeSelectHang(hang);
    } else {
        DirectSelectHang(hang);
    }
}
