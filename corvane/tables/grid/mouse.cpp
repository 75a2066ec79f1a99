// The mouse in a grid: cells, titles, buttons and column boundaries.
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/grid/table_wnd.h>

#include <cstdlib>
#include <optional>
#include <utility>

using Corvane::ArrowCursor;
using Corvane::ClientRectOf;

namespace {

constexpr int NoRow = -1;

struct ScrollRequest {
    UINT message;
    UINT code;
};

/// What a press on one of the window's own scroll bars asks for: a line or a page either way. None on the thumb, whose
/// drag only the system's own tracking can follow, and none off both bars.
std::optional<ScrollRequest> RequestOfBarAt(HWND window, POINT screen) {
    for (const auto& [object, message] :
         {std::pair(OBJID_VSCROLL, UINT{WM_VSCROLL}), std::pair(OBJID_HSCROLL, UINT{WM_HSCROLL})}) {
        SCROLLBARINFO bar{};
        bar.cbSize = sizeof bar;
        if (!::GetScrollBarInfo(window, object, &bar) || (bar.rgstate[0] & STATE_SYSTEM_INVISIBLE) ||
            !::PtInRect(&bar.rcScrollBar, screen))
            continue;
        const bool vertical = message == WM_VSCROLL;
        const CRect rect = bar.rcScrollBar;
        const int along = vertical ? screen.y - rect.top : screen.x - rect.left;
        const int length = vertical ? rect.Height() : rect.Width();
        if (along < bar.dxyLineButton) return ScrollRequest{message, SB_LINEUP};
        if (along >= length - bar.dxyLineButton) return ScrollRequest{message, SB_LINEDOWN};
        if (along < bar.xyThumbTop) return ScrollRequest{message, SB_PAGEUP};
        if (along >= bar.xyThumbBottom) return ScrollRequest{message, SB_PAGEDOWN};
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// A press reaches the window in client coordinates beyond its client area while the window holds the mouse capture,
// or from a host that passes presses on. There it lies on a scroll bar or the frame, never on a cell, though the last
// column and the row at the bottom may reach that far; on a bar it works the bar once, as a press of its own would.
bool CTableWnd::PressOffTheCells(CPoint point) {
    if (ClientRectOf(*this).PtInRect(point)) return false;
    ClientToScreen(&point);
    if (const std::optional<ScrollRequest> request = RequestOfBarAt(m_hWnd, point)) {
        SendMessage(request->message, request->code);
        if (::IsWindow(m_hWnd)) SendMessage(request->message, SB_ENDSCROLL);
    }
    return true;
}

void CTableWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    if (PressOffTheCells(point)) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    if (point.y <= m_nTitleHeight) {
        ClickTitle(point);
        return;
    }
    int hang = NoRow, lie = 0;
    PointInWhichHangLie(point, hang, lie);
    if (hang != NoRow) {
        if (HangsBelowTable(hang, lie)) return;
        if (lie == 1 || !m_bSelHangInFirstLie) SelectByClick(hang, nFlags);
        ClickCell(hang, lie, point);
    }
    Invalidate();
    CWnd::OnLButtonDown(nFlags, point);
}

void CTableWnd::ClickTitle(CPoint point) {
    if (m_bCanDragLie && point.y < m_nTitleHeight) BeginBoundaryDrag(point.x - m_nXOffset);
    int hang = NoRow, lie = 0;
    PointInWhichHangLie(point, hang, lie);
    if (hang == 0) DealTitleClicked(lie);
}

// Each step can rebuild the table, so each asks about the cell again.
void CTableWnd::ClickCell(int hang, int lie, CPoint point) {
    PlaceEditor(hang, lie);
    if (IsEditable(hang, lie) && !UseCombo(hang, lie) && IsPushButton(hang, lie)) {
        m_bBtnDown = 1;
        m_nBtnHang = hang;
        m_nBtnLie = lie;
        InvalidateCell(hang, lie);
    }
    if (IsEditable(hang, lie) && IsCheck(hang, lie)) {
        m_bCheckClicked = 1;
        SetCheck(hang, lie);
        InvalidateCell(hang, lie);
        if (IsDataCell(hang, lie)) Disp_Button(hang, lie);
    }
    // The click is reported for the editor's cell, so the editor must have come here.
    const bool editorIsHere = m_nEditHang == hang && m_nEditLie == lie && IsEditable(hang, lie);
    if (editorIsHere && m_bCellButton && IsButton(hang, lie) && InPlaceButtonRect(hang, lie).PtInRect(point)) {
        SendMessage(WM_TABLE_BUTTONCLICK);
    }
}

CRect CTableWnd::InPlaceButtonRect(int hang, int lie) {
    constexpr int ButtonWidth = 10;
    CRect rect = CellRect(hang, lie);
    rect.DeflateRect(rect.Width() - 2 - ButtonWidth, 2, 2, 1);
    return rect;
}

void CTableWnd::BeginBoundaryDrag(int x) {
    constexpr int Reach = 4;
    for (int boundary = 1; x > 0 && boundary < m_LiePos.GetSize(); ++boundary) {
        if (std::abs(m_LiePos[boundary] - x) >= Reach) continue;
        CloseEditor();
        m_bDragLie = 1;
        m_nDragLie = boundary;
        return;
    }
}

void CTableWnd::DragBoundary(int x) {
    constexpr int LeastWidth = 15;
    if (m_nDragLie < 1 || m_nDragLie >= m_LiePos.GetUpperBound()) return;
    if (x <= m_LiePos[m_nDragLie - 1] + LeastWidth || x >= m_LiePos[m_nDragLie + 1] - LeastWidth) {
        m_bDragLie = 0;
        return;
    }
    m_LiePos[m_nDragLie] = x;
    TakeWidthsFromBoundaries();
    Invalidate();
}

void CTableWnd::OnMouseMove(UINT nFlags, CPoint point) {
    const CRect client = ClientRectOf(*this);
    if (m_bDragLie && client.left < point.x && point.x < client.right) DragBoundary(point.x - m_nXOffset);

    m_bOnCellButton = 0;
    if (m_bCellButton && point.y > m_nTitleHeight && client.PtInRect(point)) {
        int hang = NoRow, lie = 0;
        PointInWhichHangLie(point, hang, lie);
        if (IsDataCell(hang, lie) && IsButton(hang, lie)) {
            const CRect button = InPlaceButtonRect(hang, lie);
            m_bOnCellButton = button.PtInRect(point);
            InvalidateRect(button, FALSE);
        }
    }
    ::SetCursor(m_bOnCellButton ? ::LoadCursorW(nullptr, IDC_HAND) : ArrowCursor());
    CWnd::OnMouseMove(nFlags, point);
}

void CTableWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    m_bDragLie = 0;
    if (std::exchange(m_bBtnDown, 0) && IsDataCell(m_nBtnHang, m_nBtnLie)) {
        InvalidateCell(m_nBtnHang, m_nBtnLie);
        const int id = GetButtonID(m_nBtnHang, m_nBtnLie);
        Notify(WM_TABLE_BUTTONCLICK, MAKEWPARAM(m_nBtnHang, m_nBtnLie), id);
        DealTableButtonClick(id);
    }
    CWnd::OnLButtonUp(nFlags, point);
}

LRESULT CTableWnd::OnTableButtonClick(WPARAM, LPARAM) {
    // First, so that a typed text does not overwrite what the host is about to choose.
    HandOver();
    const int hang = m_nEditHang, lie = m_nEditLie;
    if (!IsDataCell(hang, lie)) return 0;
    const int id = GetButtonID(hang, lie);
    Notify(WM_TABLE_BUTTONCLICK, MAKEWPARAM(lie, hang), id);
    MoveEdit(hang, lie);
    Invalidate();
    DealTableButtonClick(id);
    return 0;
}

void CTableWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    // The second press of a double click on a scroll bar works it again, and opens nothing.
    if (!PressOffTheCells(point)) OnEditLDBClick(0, 0);
    CWnd::OnLButtonDblClk(nFlags, point);
}

LRESULT CTableWnd::OnEditLDBClick(WPARAM, LPARAM) {
    Notify(WM_TABLE_DBLCLICK, m_nEditHang, m_nEditLie);
    return 0;
}

LRESULT CTableWnd::OnComboLDBClick(WPARAM wParam, LPARAM lParam) {
    return OnEditLDBClick(wParam, lParam);
}

void CTableWnd::OnRButtonDown(UINT nFlags, CPoint point) {
    // Beyond the client area the press lies on a scroll bar or the frame, though cells reach under the bars; there, as
    // on the titles, it neither opens an editor nor offers the rows' menu.
    if (point.y <= m_nTitleHeight || !ClientRectOf(*this).PtInRect(point)) return;
    int hang = NoRow, lie = 0;
    PointInWhichHangLie(point, hang, lie);
    if (hang != NoRow) {
        if (HangsBelowTable(hang, lie)) return;
        if (lie == 1) SelectByClick(hang, nFlags);
        PlaceEditor(hang, lie);
    }
    if (m_bRowMenu) ShowRowMenu();
    CWnd::OnRButtonDown(nFlags, point);
}
