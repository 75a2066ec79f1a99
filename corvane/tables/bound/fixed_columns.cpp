// A cell-bound table with frozen first columns.
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/bound/fixed_columns.h>
#include <corvane/tables/pictures/painting.h>

#include <algorithm>

using namespace Corvane::Tables;

// Paints the scrolled table first and the frozen columns over it. GetHangLieRect takes the
// horizontal offset back out for columns up to m_nFixedLie, so they keep their place; a column
// number past the last counts as the last. DrawTable repaints them through DrawFrozenColumn only
// while the table is scrolled sideways, and draws the border at the end, over everything.
void CEasyTableWnd_FixedLie::GetHangLieRect(int hang, int lie, RECT& rect) {
    CEasyTableWnd::GetHangLieRect(hang, lie, rect);
    if (std::min(lie, ColumnCount()) <= m_nFixedLie) ::OffsetRect(&rect, -m_nXOffset, 0);
}

void CEasyTableWnd_FixedLie::DrawTable(CDC* pDC) {
    const auto pass = BeginCellPass();
    DrawGrib(pDC);
    DrawContent(pDC);
    // On paper the faces of the cells cover the thin grid lines.
    if (pDC->IsPrinting()) DrawGrib(pDC);
    DrawTitle(pDC);
    // The title row is already drawn, so a frozen column can cover the part of it that scrolled
    // underneath.
    const int frozen = m_nHScrollPos > 0 ? std::min(m_nFixedLie, ColumnCount()) : 0;
    for (int lie = 1; lie <= frozen; ++lie) DrawFrozenColumn(*pDC, lie, lie == frozen);

    CRect edges = ClientRectOf(*this);
    edges.DeflateRect(0, 0, 1, 1);
    FillAroundRoundedCorners(*pDC, edges, 5, 5, ::GetSysColor(COLOR_3DLIGHT));
    DrawSunkenEdges(*pDC, edges, DarkGrey, White);
}

void CEasyTableWnd_FixedLie::DrawFrozenColumn(CDC& dc, int lie, bool last) {
    const CRect client = ClientRectOf(*this);
    const CRect column(CellRect(1, lie).left, client.top, CellRect(1, lie).right, client.bottom);
    const Corvane::ScopedPen pen(dc, PS_SOLID, 1, Grey);
    // Spans the full client height, since below the last row no cell would cover what scrolled
    // there.
    dc.Rectangle(column);
    if (m_LieShift.IsEmpty()) DrawRowLines(dc, column.left, column.right, m_nTitleHeight);
    for (int hang = 1; hang <= m_nHangNum; ++hang) {
        if (!VisibleHang(hang)) continue;
        dc.Rectangle(CellRect(hang, lie));
        DrawACell(&dc, hang, lie, GetHangLieString(hang, lie));
    }

    if (last) DrawLines(dc, Grey, {{column.right, column.top}, column.BottomRight()}, 2);
    if (m_bTextTitle) DrawTextTitle(&dc, lie, GetHangLieString(0, lie));
}
