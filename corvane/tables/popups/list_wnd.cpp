// The list of choices under the text of a hint.
#include <corvane/foundation/text/string_lists.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/messages.h>
#include <corvane/tables/pictures/painting.h>
#include <corvane/tables/popups/list_wnd.h>

#include <algorithm>
#include <utility>

using namespace Corvane::Tables;
using Corvane::ClientRectOf;
using Corvane::CursorPosition;
using Corvane::IsUnderCursor;
using Corvane::SendToParent;

namespace {

// Each arrow's index is also the number of its timer.
constexpr int BackArrow = 0;
constexpr int ForwardArrow = 1;
constexpr int FirstChoice = 2;

constexpr UINT TickMilliseconds = 5;
constexpr int TicksToFirstStep = 11;
constexpr int TicksBetweenSteps = 2;

CListWndItem ItemOf(const CString& text) {
    CListWndItem item;
    item.m_strText = text;
    return item;
}

}  // namespace

void CListWndItem::CalcSize(CDC* pDC, CFont* pFont) {
    const Corvane::ScopedSelection font(*pDC, pFont);
    const CSize size = pDC->GetTextExtent(m_strText);
    m_nTextWidth = size.cx;
    m_nTextHeight = size.cy;
}

void CListWndItem::SetPos(int x, int y) {
    m_rect = CRect(CPoint(x, y), CSize(m_nTextWidth, m_nTextHeight));
}

void CListWndItem::Draw(CDC* pDC, CFont* pFont) {
    const Corvane::ScopedDCState state(*pDC);
    pDC->SelectObject(pFont);
    pDC->SetTextColor(m_bHot ? Red : Blue);
    pDC->SetBkColor(HintYellow);
    pDC->SetBkMode(OPAQUE);
    pDC->DrawText(m_strText, m_rect, DT_LEFT | DT_TOP | DT_NOPREFIX);
}

// clang-format off
BEGIN_MESSAGE_MAP(CListWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()
// clang-format on

CListWnd::CListWnd() : m_pFont(new CFont) {
    SetupFont();
}

CListWnd::~CListWnd() {
    delete m_pFont;
}

void CListWnd::SetupFont() {
    CreateSongFontOrDelete(m_pFont);
}

int CListWnd::SetListData(CString text) {
    m_arItems = {ItemOf(L"←"), ItemOf(L"→ ")};
    CStringArray choices;
    StringListToStringArray(text, choices);
    for (const CString& choice : choices) m_arItems.Add(ItemOf(choice));
    return m_arItems.GetSize();
}

BOOL CListWnd::Create(const RECT& rect, CWnd* parent, UINT id) {
    m_pParentWnd = parent;
    if (!CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), L"CListWnd", WS_CHILD, rect, parent, id)) return FALSE;
    SetTimer(BackArrow, TickMilliseconds);
    SetTimer(ForwardArrow, TickMilliseconds);
    return TRUE;
}

bool CListWnd::IsItemShown(int index) const {
    return index < FirstChoice || index - FirstChoice >= m_nScrollTop;
}

int CListWnd::HangCount(int width, CDC* pDC) {
    constexpr int Margin = 1, Gap = 5;
    CPoint place(Margin, Margin);
    int lines = 1;
    for (int i = 0; i < m_arItems.GetSize(); ++i) {
        if (!IsItemShown(i)) continue;
        CListWndItem& item = m_arItems[i];
        item.CalcSize(pDC, m_pFont);
        if (width - place.x < item.m_nTextWidth) {
            place = CPoint(Margin, place.y + item.m_nTextHeight);
            ++lines;
        }
        item.SetPos(place.x, place.y);
        place.x += item.m_nTextWidth + Gap;
    }
    return lines;
}

void CListWnd::Draw(CDC* pDC) {
    const CRect client = ClientRectOf(*this);
    const Corvane::ScopedDCState state(*pDC);
    pDC->SetBkColor(m_crBk);
    pDC->IntersectClipRect(client);
    if (std::exchange(m_bRedraw, 0)) pDC->FillSolidRect(0, 0, client.Width() - 1, client.Height(), HintYellow);

    HangCount(client.Width(), pDC);
    for (int i = 0; i < m_arItems.GetSize(); ++i) {
        if (IsItemShown(i)) m_arItems[i].Draw(pDC, m_pFont);
    }
}

int CListWnd::BeginTimer(int) {
    m_nBackTicks = m_nForwardTicks = 0;
    return 1;
}

int CListWnd::bMouseInWindow() {
    return IsUnderCursor(*this);
}

void CListWnd::OnPaint() {
    CPaintDC dc(this);
    Draw(&dc);
}

void CListWnd::OnMouseMove(UINT nFlags, CPoint point) {
    for (CListWndItem& item : m_arItems) {
        if (std::exchange(item.m_bHot, 0)) Invalidate();
    }
    for (int i = 0; i < m_arItems.GetSize(); ++i) {
        if (!IsItemShown(i) || !m_arItems[i].m_rect.PtInRect(point)) continue;
        if (i < FirstChoice) BeginTimer(i);
        m_arItems[i].m_bHot = 1;
        Invalidate();
        break;
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CListWnd::OnTimer(UINT_PTR nIDEvent) {
    CPoint cursor = CursorPosition();
    ScreenToClient(&cursor);
    if (nIDEvent == BackArrow || nIDEvent == ForwardArrow) CountTickOnArrow(static_cast<int>(nIDEvent), cursor);
    if (!ClientRectOf(*this).PtInRect(cursor)) {
        for (CListWndItem& item : m_arItems) item.m_bHot = 0;
    }
    CWnd::OnTimer(nIDEvent);
}

void CListWnd::CountTickOnArrow(int arrow, CPoint cursor) {
    int& ticks = arrow == BackArrow ? m_nBackTicks : m_nForwardTicks;
    if (arrow < m_arItems.GetSize() && m_arItems[arrow].m_rect.PtInRect(cursor)) ++ticks;
    if (ticks < TicksToFirstStep) return;

    ticks = TicksToFirstStep - TicksBetweenSteps;
    const int lastChoice = std::max(m_arItems.GetUpperBound() - FirstChoice, 0);
    m_nScrollTop = std::clamp(m_nScrollTop + (arrow == BackArrow ? -1 : 1), 0, lastChoice);
    m_bRedraw = 1;
    Invalidate();
}

void CListWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!m_pTargetEdit) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    const HWND edit = m_pTargetEdit->m_hWnd;
    for (int i = FirstChoice; i < m_arItems.GetSize(); ++i) {
        if (!m_arItems[i].m_bHot) continue;
        ::ShowWindow(edit, SW_SHOW);
        ::SetWindowTextW(edit, m_arItems[i].m_strText);
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        ::SendMessageW(edit, EM_SCROLLCARET, 0, 0);
        break;
    }
    // The first message closes the hint, and this object goes with it.
    if (SendToParent(edit, WM_TABLE_EDITESCAPE)) SendToParent(edit, WM_TABLE_EDITLOSTFOCUS);
}
