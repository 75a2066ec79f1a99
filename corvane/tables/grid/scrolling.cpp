// The scroll bars: when they are shown, and what their messages do.
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/grid/table_wnd.h>

#include <algorithm>

using Corvane::ClientRectOf;
using Corvane::WindowRectOf;

namespace {

/// How many steps of `step` pixels bring the span from `first` to `last` within `least` to `most`, the first edge
/// before the last where the span is the longer one. Negative steps go back.
int StepsIntoView(int first, int last, int least, int most, int step) {
    const auto stepsFor = [&](int pixels) { return (pixels + step - 1) / step; };
    if (first < least) return -stepsFor(least - first);
    if (last > most) return std::min(stepsFor(last - most), (first - least) / step);
    return 0;
}

}  // namespace

/// The members and operations that belong to one of the two bars.
struct CTableWnd::ScrollAxis {
    int bar;
    int& shown;
    int& least;
    int& most;
    int& position;
    int (CTableWnd::*isEnough)();
    void (CTableWnd::*makeRoom)();
    void (CTableWnd::*giveRoomBack)();

    void SetBarOf(CWnd& window) const {
        window.SetScrollRange(bar, least, most, FALSE);
        window.SetScrollPos(bar, position);
    }
};

CTableWnd::ScrollAxis CTableWnd::Axis(int bar) {
    // clang-format off
    if (bar == SB_VERT) {
        return {bar, m_bHaveVScroll, m_nVScrollMin, m_nVScrollMax, m_nVScrollPos,
                &CTableWnd::ChuiZhiEnough, &CTableWnd::_MoveForAddVScroll, &CTableWnd::_MoveForNoVScroll};
    }
    return {bar, m_bHaveHScroll, m_nHScrollMin, m_nHScrollMax, m_nHScrollPos,
            &CTableWnd::ShuiPingEnough, &CTableWnd::_MoveForAddHScroll, &CTableWnd::_MoveForNoHScroll};
    // clang-format on
}

// clang-format off
int CTableWnd::EnableHScroll() { return m_bEnableHScroll; }
int CTableWnd::bHaveHScroll() { return m_bHaveHScroll; }
int CTableWnd::bHaveVScroll() { return m_bHaveVScroll; }
int CTableWnd::GetHUnitPoint() { return 7; }
int CTableWnd::GetHPageSize() { return 5; }
int CTableWnd::GetSysVScrollWidth() { return ::GetSystemMetrics(SM_CXVSCROLL); }
int CTableWnd::GetSysHScrollHeight() { return ::GetSystemMetrics(SM_CYHSCROLL); }

void CTableWnd::_MoveForAddVScroll() { FitWindow(true, m_bHaveHScroll); }
void CTableWnd::_MoveForNoVScroll() { FitWindow(false, m_bHaveHScroll); }
void CTableWnd::_MoveForAddHScroll() { FitWindow(m_bHaveVScroll, true); }
void CTableWnd::_MoveForNoHScroll() { FitWindow(m_bHaveVScroll, false); }
// clang-format on

void CTableWnd::FitWindow(bool withVerticalBar, bool withHorizontalBar) {
    _MoveWindowEX(m_nTableWidth + (withVerticalBar ? GetSysVScrollWidth() : 0),
                  m_nTableHeight + (withHorizontalBar ? GetSysHScrollHeight() : 0));
}

void CTableWnd::_MoveWindowEX(int cx, int cy) {
    SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CTableWnd::GetVPageSize() {
    return (m_rcContent.Height() - m_nTitleHeight) / std::max(m_nHangHeight, 1);
}

int CTableWnd::ShuiPingEnough() {
    // The window grows for a vertical bar, so only a bar that it shows already takes width from the columns.
    const int room = WindowRectOf(*this).Width() - (m_bHaveVScroll ? GetSysVScrollWidth() : 0);
    const int lacking = Corvane::SaturatedInt(1.0 * GetNeedWidth() - room);
    if (lacking <= 0) return 1;

    const int unit = std::max(GetHUnitPoint(), 1);
    m_nHOverflow = -lacking;
    m_nHRemainder = lacking % unit;
    m_nHScrollMin = 0;
    m_nHScrollMax = lacking / unit + (m_nHRemainder != 0);
    return 0;
}

int CTableWnd::ChuiZhiEnough() {
    const int room = WindowRectOf(*this).Height() - m_nTitleHeight - (m_bHaveHScroll ? GetSysHScrollHeight() : 0);
    m_nVScrollMax = m_nHangNum - room / std::max(m_nHangHeight, 1);
    return m_nVScrollMax <= m_nVScrollMin;
}

void CTableWnd::ShowBar(const ScrollAxis& axis) {
    (this->*axis.makeRoom)();
    axis.SetBarOf(*this);
    axis.shown = 1;
}

void CTableWnd::UpdateBar(const ScrollAxis& axis) {
    if (!m_hWnd) return;
    const bool enough = (this->*axis.isEnough)();
    if (!axis.shown) {
        if (enough) return;
        axis.position = 0;
        ShowBar(axis);
    } else if (enough && axis.position == 0) {
        (this->*axis.giveRoomBack)();
        SetScrollRange(axis.bar, 0, 0);
        axis.shown = 0;
    } else {
        axis.most = std::max(axis.most, axis.position);
        axis.SetBarOf(*this);
    }
}

void CTableWnd::DealVScrollBarChange() {
    UpdateBar(Axis(SB_VERT));
}

void CTableWnd::DealHScrollBarChange() {
    UpdateBar(Axis(SB_HORZ));
}

void CTableWnd::InitialScrollBar() {
    if (!m_hWnd) return;
    // The horizontal bar first: the vertical one counts its height.
    for (const int bar : {SB_HORZ, SB_VERT}) {
        const ScrollAxis axis = Axis(bar);
        if (!axis.shown && !(this->*axis.isEnough)()) ShowBar(axis);
        if (!axis.shown) SetScrollRange(bar, 0, 0);
    }
    GetClientRect(&m_rcContent);
}

void CTableWnd::Unscroll() {
    m_bHaveHScroll = m_bHaveVScroll = 0;
    m_nHScrollPos = m_nVScrollPos = m_nXOffset = 0;
}

void CTableWnd::ResetSize(int cx, int cy, int bSubtractBars) {
    if (m_nXOffset != 0 || m_nVScrollPos != 0) {
        CloseEditor();
        Invalidate();
    }
    Unscroll();
    m_nTableWidth = cx;
    m_nTableHeight = cy;
    if (bSubtractBars) {
        if (!ShuiPingEnough()) m_nTableHeight -= GetSysHScrollHeight();
        if (!ChuiZhiEnough()) m_nTableWidth -= GetSysVScrollWidth();
    }
    InitialScrollBar();
}

int CTableWnd::PositionAfter(int bar, UINT code, UINT thumb) {
    SCROLLINFO info{};
    GetScrollInfo(bar, &info);
    const int page = bar == SB_VERT ? GetVPageSize() : GetHPageSize();
    int position = info.nPos;
    switch (code) {
        case SB_LINEUP: --position; break;
        case SB_LINEDOWN: ++position; break;
        case SB_PAGEUP: position -= page; break;
        case SB_PAGEDOWN: position += page; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The message has only 16 bits for the position.
            position = info.nMax > USHRT_MAX ? info.nTrackPos : static_cast<int>(thumb);
            break;
    }
    return std::max(info.nMin, std::min(position, info.nMax));
}

/// Carries a scroll request out on the bar, and returns by how much it moved.
int CTableWnd::MoveBar(int bar, UINT code, UINT thumb) {
    if (PositionAfter(bar, code, thumb) == GetScrollPos(bar)) return 0;
    // The hand-over may rebuild the table, so the range is read again after it.
    CloseEditor();
    const int previous = GetScrollPos(bar);
    const int position = PositionAfter(bar, code, thumb);
    SetScrollPos(bar, position);
    Axis(bar).position = position;
    return position - previous;
}

/// Moves the bar to a position, within its range, and returns by how much it moved.
int CTableWnd::MoveBarTo(int bar, int position) {
    int least = 0, most = 0;
    GetScrollRange(bar, &least, &most);
    if (std::clamp(position, least, most) == GetScrollPos(bar)) return 0;
    CloseEditor();
    GetScrollRange(bar, &least, &most);
    const int previous = GetScrollPos(bar);
    SetScrollPos(bar, std::clamp(position, least, most));
    Axis(bar).position = GetScrollPos(bar);
    return Axis(bar).position - previous;
}

int CTableWnd::ScrollRows(UINT code, UINT thumb) {
    const int rows = MoveBar(SB_VERT, code, thumb);
    m_rcContent.OffsetRect(0, Corvane::SaturatedInt(-1.0 * rows * m_nHangHeight));
    return rows;
}

/// Follows the horizontal bar, which has moved by so many units; the last position shows the last column whole.
void CTableWnd::OffsetColumns(int units) {
    int least = 0, most = 0;
    GetScrollRange(SB_HORZ, &least, &most);
    const int previous = m_nXOffset;
    if (m_nHScrollPos == most) {
        m_nXOffset = m_nHOverflow;
    } else {
        m_nXOffset = m_nHScrollPos == least ? 0 : std::min(previous - units * GetHUnitPoint(), 0);
    }
    ScrollWindow(m_nXOffset - previous, 0);
}

void CTableWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (const int units = MoveBar(SB_HORZ, nSBCode, nPos)) OffsetColumns(units);
    Invalidate(m_bIfInvalidate);
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CTableWnd::ScrollIntoView(int hang, int lie) {
    const CRect client = ClientRectOf(*this);
    CRect cell = CellRect(hang, lie);
    const int height = std::max(m_nHangHeight, 1);
    if (const int rows = StepsIntoView(cell.top, cell.bottom, m_nTitleHeight, client.bottom, height)) {
        if (const int moved = MoveBarTo(SB_VERT, m_nVScrollPos + rows)) {
            m_rcContent.OffsetRect(0, Corvane::SaturatedInt(-1.0 * moved * m_nHangHeight));
            CRect area;
            GetCanScrollRect(area);
            InvalidateRect(area);
        }
    }
    // The last column is two pixels short of its boundary.
    cell = CellRect(hang, lie);
    if (lie >= ColumnCount()) cell.right += 2;
    const int unit = std::max(GetHUnitPoint(), 1);
    if (const int units = StepsIntoView(cell.left, cell.right, client.left, client.right, unit)) {
        if (const int moved = MoveBarTo(SB_HORZ, m_nHScrollPos + units)) {
            OffsetColumns(moved);
            Invalidate();
        }
    }
}

void CTableWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (const int rows = ScrollRows(nSBCode, nPos)) {
        CRect area;
        GetCanScrollRect(area);
        if (m_bIfInvalidate) ScrollWindow(0, Corvane::SaturatedInt(-1.0 * rows * m_nHangHeight), area, area);
        InvalidateRect(area, m_bIfInvalidate);

        const int hang = m_nEditHang + rows;
        if (m_bEditFollowScroll && IsDataCell(hang, m_nEditLie) && VisibleHang(hang)) PlaceEditor(hang, m_nEditLie);
    }
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

BOOL CTableWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint point) {
    if (ScrollRows(zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0)) {
        CRect area;
        GetCanScrollRect(area);
        InvalidateRect(area);
    }
    return CWnd::OnMouseWheel(nFlags, zDelta, point);
}
