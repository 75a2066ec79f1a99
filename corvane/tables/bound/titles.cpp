// Drawing the title row of a cell-bound table.
#include <corvane/foundation/text/string_lists.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/tables/bound/easy_table_wnd.h>
#include <corvane/tables/pictures/painting.h>
#include <corvane/tables/pictures/picture.h>
#include <corvane/tables/popups/marked_text.h>

#include <algorithm>
#include <cstdlib>

using namespace Corvane::Tables;

void CEasyTableWnd::DrawTitle(CDC* pDC) {
    if (m_bTextTitle) {
        DrawTextTitle(pDC);
    } else if (!m_LieXu.IsEmpty()) {
        DrawBmpTitle_New(pDC, m_nTitleBmpID);
    } else {
        DrawBmpTitle(pDC, m_nTitleBmpID);
    }
}

void CEasyTableWnd::DrawTextTitle(CDC* pDC) {
    const int columns = m_LieXu.IsEmpty() ? AddedColumnCount() : m_LieXu.GetSize();
    for (int lie = 1; lie <= columns; ++lie) DrawTextTitle(pDC, lie, GetHangLieString(0, lie));
}

void CEasyTableWnd::DrawTextTitle(CDC* pDC, int lie, CString text) {
    constexpr COLORREF DarkFace = RGB(210, 208, 200);
    const CRect title = CellRect(0, lie);
    if (title.Height() <= 0) return;

    const Corvane::ScopedDCState state(*pDC);
    FillHeaderGradient(*pDC, title, DarkFace, LightFace);
    // Only its own two boundaries: those of columns that scroll under a frozen title must not cross it.
    if (lie > 1) DrawLines(*pDC, Grey, {title.TopLeft(), {title.left, title.bottom}});
    DrawLines(*pDC, Grey, {{title.right, title.top}, title.BottomRight()});

    CStringArray lines;
    const int count = CompartString2(text, lines, L"\n");
    const int fontHeight = std::abs(m_logFont.lfHeight);
    const int pitch = std::min(title.Height() / count, fontHeight);
    int top = fontHeight < title.Height() / count ? (title.Height() - pitch * count) / 2 : 0;
    for (const CString& line : lines) {
        DrawTextTitle(pDC, lie, CRect(title.left, top, title.right, top + pitch), line);
        top += pitch;
    }
}

void CEasyTableWnd::DrawTextTitle(CDC* pDC, int, CRect rect, CString line) {
    const int x = rect.CenterPoint().x;
    const int y = rect.CenterPoint().y - std::abs(m_logFont.lfHeight) / 2 + 1;
    CFont font;
    font.CreateFontIndirect(&m_logFont);
    const Corvane::ScopedDCState state(*pDC);
    pDC->SetTextAlign(TA_TOP | (m_bTitleEscape ? TA_LEFT : TA_CENTER));
    if (m_bTitleEscape) {
        const int width = Draw_Text_Ext(pDC, x, y, line, Black, m_logFont, 0).cx;
        Draw_Text_Ext(pDC, x - width / 2, y, line, Black, m_logFont, 1);
    } else {
        pDC->SelectObject(&font);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(Black);
        pDC->TextOut(x, y, line);
    }
}

void CEasyTableWnd::DrawBmpTitle_New(CDC* pDC, UINT id) {
    Picture picture(id);
    int left = m_nXOffset;
    for (const int column : m_LieXu) {
        if (column < 1 || column > AddedColumnCount()) continue;
        const int source = m_LiePos[column - 1];
        const int right = left + m_LiePos[column] - source;
        const int scrolledOff = std::max(-left, 0);
        picture.CopyTo(*pDC, CRect(left + scrolledOff, 0, right, m_rcContent.Height()), {source + scrolledOff, 0});
        left = right;
    }
}
