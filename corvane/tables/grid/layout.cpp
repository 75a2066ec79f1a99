// Where the cells are, and redrawing them after a change.
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/grid/table_wnd.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

using Corvane::ClientRectOf;
using Corvane::SaturatedInt;

namespace {

/// In double, so that no widths can overflow it.
double WidthOfFirst(const CUIntArray& widths, int count) {
    // Column n has its width at index n - 1. The count must not exceed the size of the array.
    return std::accumulate(widths.begin(), widths.begin() + count, 0.0);
}

}  // namespace

// Row 0 is the title, and rows and columns count from 1. With widths 50 and 80, a content left of
// 0 and an offset of -20, column 2 runs from 30 to 110. Column 0 has no width.
void CTableWnd::GetHangLieRect(int hang, int lie, RECT& rect) {
    lie = std::clamp(lie, 0, ColumnCount());
    const double origin = static_cast<double>(m_rcContent.left) + m_nXOffset;
    rect.left = SaturatedInt(origin + WidthOfFirst(m_LieWidth, std::max(lie - 1, 0)));
    rect.right = SaturatedInt(origin + WidthOfFirst(m_LieWidth, lie));
    // The title ignores the content's top, which moves with the rows, and so stays in place while
    // they scroll.
    if (hang == 0) {
        rect.top = 0;
        rect.bottom = m_nTitleHeight;
        return;
    }

    // ScrollIntoView adds these two pixels back, so the two places must change together.
    if (lie == ColumnCount()) rect.right -= 2;
    const double shift = IsLieShifted(lie) ? m_nHangHeight / 2 : 0;
    // With a title of 20 and rows of 25, row 3 runs from 70 to 95. Scrolled down by one row, the
    // content's top is -25 and the row runs from 45 to 70.
    const double bottom = shift + m_rcContent.top + m_nTitleHeight + static_cast<double>(hang) * m_nHangHeight;
    rect.top = SaturatedInt(bottom - m_nHangHeight);
    rect.bottom = SaturatedInt(bottom);
}

CRect CTableWnd::CellRect(int hang, int lie) {
    CRect rect;
    GetHangLieRect(hang, lie, rect);
    return rect;
}

int CTableWnd::GetNeedWidth() {
    return std::max(SaturatedInt(WidthOfFirst(m_LieWidth, ColumnCount())), m_nMinWidth);
}

int CTableWnd::GetNeedHeight() {
    return SaturatedInt(static_cast<double>(m_nHangHeight) * m_nHangNum + m_nTitleHeight);
}

// Leaves the title out, so that scrolling the rows does not carry it along.
void CTableWnd::GetCanScrollRect(RECT& rect) {
    GetClientRect(&rect);
    rect.top += m_nTitleHeight;
}

// Column 1 stands for the whole row. The row counts as visible once three pixels of it fit: with a
// client bottom of 200, a top of 197 passes and 198 does not.
int CTableWnd::VisibleHang(int hang) {
    if (hang <= m_nVScrollPos) return 0;
    const int top = CellRect(hang, 1).top;
    // Asking the window is slow, and most rows of a long table lie below any screen.
    if (top < m_nTitleHeight || top > SHRT_MAX) return 0;
    return top <= ClientRectOf(*this).bottom - 3;
}

// Columns are not filtered, so one scrolled out sideways is still redrawn and can still take the
// editor.
int CTableWnd::VisibleLie(int) {
    return 1;
}

int CTableWnd::IsLieShifted(int lie) {
    return std::ranges::count(m_LieShift, static_cast<UINT>(lie)) > 0;
}

// Boundaries 0, 50, 130 and 190 give the widths 50, 80 and 60. An order of 3, 1 in m_LieXu gives
// 60 and 50. An entry that names no column gets width 0 rather than being skipped, so that later
// widths keep their index.
void CTableWnd::TakeWidthsFromBoundaries() {
    const int columns = std::max(m_LiePos.GetUpperBound(), 0);
    const auto addWidthOf = [&](int column) {
        const bool exists = column >= 1 && column <= columns;
        m_LieWidth.Add(exists ? std::max(Corvane::WrappingDifference(m_LiePos[column], m_LiePos[column - 1]), 0) : 0);
    };
    m_LieWidth.RemoveAll();
    if (m_LieXu.IsEmpty()) {
        for (int column = 1; column <= columns; ++column) addWidthOf(column);
    } else {
        std::ranges::for_each(m_LieXu, addWidthOf);
    }
}

// Without a hit hang is -1 and lie keeps its value, so callers set lie beforehand. Row 0 is tried
// first, so the title wins over rows scrolled beneath it.
void CTableWnd::PointInWhichHangLie(CPoint point, int& hang, int& lie) {
    hang = -1;
    for (int column = 1; column <= ColumnCount(); ++column) {
        for (int row = 0; row <= m_nHangNum; ++row) {
            if (!PointInRECT(point, CellRect(row, column))) continue;
            hang = row;
            lie = column;
            return;
        }
    }
}

// All four edges are excluded, so a point on the line between two cells belongs to neither.
int CTableWnd::PointInRECT(CPoint point, const RECT& rect) {
    return rect.left < point.x && point.x < rect.right && rect.top < point.y && point.y < rect.bottom;
}

// Only the horizontal distance from the cell's centre counts. Four characters give (32 + 4) / 2 =
// 18 pixels to either side.
int CTableWnd::HitCheckString(int hang, int lie, CPoint point) {
    constexpr int CharacterWidth = 8;
    const long long halfWidth = (1LL * CharacterWidth * GetHangLieString(hang, lie).GetLength() + 4) / 2;
    return std::llabs(1LL * point.x - CellRect(hang, lie).CenterPoint().x) <= halfWidth;
}

// Draws at once instead of waiting for a paint message.
void CTableWnd::InvalidateCell(int hang, int lie) {
    if (!m_hWnd || !IsDataCell(hang, lie)) return;
    CClientDC dc(this);
    DrawACell(&dc, hang, lie, GetHangLieString(hang, lie));
}

// Limits the range to existing cells, so callers may pass row 0 or a row that is gone.
void CTableWnd::InvalidateCells(int firstHang, int lastHang, int firstLie, int lastLie) {
    for (int hang = std::max(firstHang, 1); hang <= std::min(lastHang, m_nHangNum); ++hang) {
        if (!VisibleHang(hang)) continue;
        for (int lie = std::max(firstLie, 1); lie <= std::min(lastLie, ColumnCount()); ++lie) {
            if (VisibleLie(lie)) InvalidateCell(hang, lie);
        }
    }
}

void CTableWnd::InvalidateHang(int hang) {
    InvalidateCells(hang, hang, 1, ColumnCount());
}

void CTableWnd::InvalidateLie(int lie) {
    InvalidateCells(1, m_nHangNum, lie, lie);
}

void CTableWnd::Invalidate_AllContentCell() {
    InvalidateCells(1, m_nHangNum, 1, ColumnCount());
}

void CTableWnd::RedrawCurrentRow(int previousHang) {
    InvalidateCells(previousHang, previousHang, 1, 1);
    InvalidateHang(m_nCurHang);
}

// `hang` is the new row's own number; one past the last row appends.
void CTableWnd::UpdateAfterAddHang(int hang) {
    if (hang < 1 || hang > m_nHangNum + 1) return;
    ++m_nHangNum;
    if (IsEditing() && m_nEditHang >= hang) {
        // With the editor in row 4 and a new row 2, the text belongs to row 5. The number has to
        // change before the editor closes.
        ++m_nEditHang;  // What was typed follows its row.
        CloseEditor();
    }
    const int previous = std::exchange(m_nCurHang, hang);
    AnnounceCurrentRow();
    RedrawCurrentRow(previous);
    DealVScrollBarChange();
    // Each row from the new one down now shows other content.
    InvalidateCells(hang, m_nHangNum, 1, ColumnCount());
}

void CTableWnd::UpdateAfterDeleteHang(int hang) {
    if (hang < 1 || hang > m_nHangNum) return;
    --m_nHangNum;
    if (m_nEditHang == hang) {
        // The row of the typed text is gone, so the text is dropped instead of handed over.
        DiscardEditor();
    } else if (IsEditing() && m_nEditHang > hang) {
        --m_nEditHang;
        CloseEditor();
    }
    // Deleting the last of five rows while it is current makes row 4 current; an emptied table
    // gives 0. std::clamp would not do, as its upper bound may not lie below the lower one.
    const int previous = std::exchange(m_nCurHang, std::min(std::max(m_nCurHang, 1), m_nHangNum));
    AnnounceCurrentRow();
    DealVScrollBarChange();
    RedrawCurrentRow(previous);
    InvalidateCells(hang, m_nHangNum, 1, ColumnCount());

    CRect vacated = ClientRectOf(*this);
    // Half a row higher, because column 1 may be shifted down while other columns end above it.
    vacated.top = std::max<LONG>(CellRect(m_nHangNum + 1, 1).top - m_nHangHeight / 2, 0);
    if (!vacated.IsRectEmpty()) InvalidateRect(vacated);
}

void CTableWnd::UpdateTable() {
    InitialAllData();
    // Follows the reload, which may have changed the number of rows.
    m_nCurHang = std::min(std::max(m_nCurHang, 1), m_nHangNum);
    AnnounceCurrentRow();
    DealVScrollBarChange();
    DealHScrollBarChange();
    Invalidate();
}
