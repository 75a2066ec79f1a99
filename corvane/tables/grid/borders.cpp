// The three borders of a grid.
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/grid/table_wnd.h>
#include <corvane/tables/pictures/painting.h>

using namespace Corvane::Tables;
using Corvane::ClientRectOf;

namespace {

enum BorderStyle { Rounded = 1, Sunken = 2, Shadowed = 3 };

/// The client rectangle with its right and bottom edges pulled in.
CRect EdgesOf(const CWnd& window, int inset) {
    CRect edges = ClientRectOf(window);
    edges.DeflateRect(0, 0, inset, inset);
    return edges;
}

}  // namespace

void CTableWnd::DrawBorder(CDC* pDC) {
    switch (m_nBorderStyle) {
        case Rounded: DrawBorder1(pDC); break;
        case Sunken: DrawBorder2(pDC); break;
        case Shadowed: DrawBorder3(pDC); break;
    }
}

void CTableWnd::DrawBorder1(CDC* pDC) {
    const CRect edges = EdgesOf(*this, 1);
    FillAroundRoundedCorners(*pDC, edges, 10, 15, m_crBorderFill);
    DrawSunkenEdges(*pDC, edges, m_crBorderDark, m_crBorderLight);
}

void CTableWnd::DrawBorder2(CDC* pDC) {
    CRect edges = EdgesOf(*this, 1);
    DrawSunkenEdges(*pDC, edges, m_crBorderDark, m_crBorderLight);
    edges.DeflateRect(1, 1);
    const CPoint topRight(edges.right, edges.top), bottomLeft(edges.left, edges.bottom);
    DrawLines(*pDC, Grey, {topRight, edges.BottomRight(), bottomLeft});
    DrawLines(*pDC, Black, {bottomLeft, edges.TopLeft(), topRight});
}

void CTableWnd::DrawBorder3(CDC* pDC) {
    constexpr int ShadowWidth = 3;
    CRect r = EdgesOf(*this, ShadowWidth + 1);
    DrawSunkenEdges(*pDC, r, m_crBorderDark, m_crBorderLight);

    r.InflateRect(-1, -1, 2, 2);
    DrawLines(*pDC, Black, {{r.right, r.top + 4}, {r.right, r.bottom + 2}}, ShadowWidth);
    DrawLines(*pDC, Black, {{r.right + 2, r.bottom}, {r.left + 4, r.bottom}}, ShadowWidth);
    // A wide pen has round ends; these lines square them off.
    for (const int across : {-1, 0, 1}) {
        DrawLines(*pDC, m_crBorderFill, {{r.left - 1, r.bottom + across}, {r.left + 4, r.bottom + across}});
        DrawLines(*pDC, m_crBorderFill, {{r.right + across, r.top - 1}, {r.right + across, r.top + 4}});
    }
}
