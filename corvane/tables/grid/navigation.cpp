// Moving the editor from cell to cell with the keyboard.
#include <corvane/tables/grid/table_wnd.h>

namespace {

/// `value` brought back into 1..count after a step beyond either end.
int Wrapped(int value, int count) {
    return value > count ? 1 : value < 1 ? count : value;
}

}  // namespace

/// Steps along a column, or in reading order, to the next cell that can be edited; after a full turn, stays.
void CTableWnd::FindEditableCell(int& hang, int& lie, int rowStep, int columnStep) {
    if (ColumnCount() == 0) return;
    const long long fullTurn = 1LL * m_nHangNum * (columnStep != 0 ? ColumnCount() : 1);
    int row = hang, column = lie;
    for (long long i = 0; i < fullTurn; ++i) {
        const int next = column + columnStep;
        column = Wrapped(next, ColumnCount());
        row = Wrapped(row + rowStep + (column != next ? columnStep : 0), m_nHangNum);
        if (VisibleHang(row) && VisibleLie(column) && CanEdit(row, column)) {
            hang = row;
            lie = column;
            return;
        }
    }
}

void CTableWnd::GetNextEditPos(int hang, int lie, int& outHang, int& outLie) {
    FindEditableCell(outHang = hang, outLie = lie, 0, 1);
}

void CTableWnd::GetLastEditPos(int hang, int lie, int& outHang, int& outLie) {
    FindEditableCell(outHang = hang, outLie = lie, 0, -1);
}

void CTableWnd::GetUpEditPos(int hang, int lie, int& outHang, int& outLie) {
    FindEditableCell(outHang = hang, outLie = lie, -1, 0);
}

void CTableWnd::GetDownEditPos(int hang, int lie, int& outHang, int& outLie) {
    FindEditableCell(outHang = hang, outLie = lie, 1, 0);
}

void CTableWnd::StepEditor(Step step) {
    const auto stepOnce = [&] {
        int hang = 0, lie = 0;
        (this->*step)(m_nEditHang, m_nEditLie, hang, lie);
        if (IsDataCell(hang, lie)) PlaceEditor(hang, lie);
        return IsEditable(hang, lie);
    };
    // The value handed over may lock the very cell that the editor was going to.
    if (!stepOnce()) stepOnce();
}

LRESULT CTableWnd::OnEditGetReturn(WPARAM, LPARAM) {
    StepEditor(&CTableWnd::GetNextEditPos);
    return 0;
}

LRESULT CTableWnd::OnEditGetShiftTab(WPARAM, LPARAM) {
    StepEditor(&CTableWnd::GetLastEditPos);
    return 0;
}

LRESULT CTableWnd::OnEditGetUpKey(WPARAM, LPARAM) {
    if (m_nEditHang == m_nVScrollPos + 1) {
        SendMessage(WM_VSCROLL, SB_LINEUP);
    } else {
        StepEditor(&CTableWnd::GetUpEditPos);
    }
    return 0;
}

LRESULT CTableWnd::OnEditGetDownKey(WPARAM, LPARAM) {
    if (m_nEditHang - m_nVScrollPos == GetVPageSize()) {
        SendMessage(WM_VSCROLL, SB_LINEDOWN);
    } else {
        StepEditor(&CTableWnd::GetDownEditPos);
    }
    return 0;
}
