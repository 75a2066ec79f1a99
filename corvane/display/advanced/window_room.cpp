// A scrolling window that holds tables and drawings.
#include <corvane/display/advanced/window_room.h>
#include <corvane/display/viewer/child_windows.h>
#include <corvane/display/viewer/dxf_wnd.h>
#include <corvane/tables/grid/table_wnd.h>
#include <corvane/tables/messages.h>

#include <algorithm>
#include <memory>

using namespace Corvane::Display;

namespace {

// Shows a room whose content can be larger than its client area. Records gathered by AddTable
// become child windows in Create; Place gives each its rectangle and notes how far right and down
// the children reach, and SetScroll turns that reach into scroll ranges, so it has to run after
// the children are made. Scroll positions count units, not pixels, and Scroll converts them when
// it moves the content. Messages in the table range and drawing notifications bypass the normal
// handling and go to m_pOwner.
constexpr UINT FirstTableId = 1001, FirstDrawingId = 2001;
// Both ends belong to the range that WindowProc forwards; a table message outside it stays in the
// room.
constexpr UINT FirstTableMessage = 0x1601, LastTableMessage = WM_TABLE_EDITCHANGE;
// Serves both as the divisor for a unit and as the page jump, so a page never exceeds the client
// area: 205 pixels give a step of 20 and a page of 200.
constexpr int UnitsPerPage = 10;

struct ScrollAxis {
    int step;     ///< Pixels per unit.
    int maximum;  ///< The overflow, rounded up to whole units.
};

// Raising the client size to at least 10 keeps the step at 1 or more, so the division is valid
// even for an empty client area. With 205 visible pixels and content of 500, the step is 20 and
// the overflow of 295 becomes (295 + 19) / 20 = 15 units, enough to reach the last pixel. Content
// that fits gives 0.
ScrollAxis AxisFor(int clientSize, int contentSize) {
    const int visible = std::max(clientSize, UnitsPerPage), step = visible / UnitsPerPage;
    return {step, std::max(contentSize - visible + step - 1, 0) / step};
}

// The result may lie outside the range; Scroll clamps it. Codes without a case, such as
// SB_ENDSCROLL, keep the position.
int RequestedPosition(UINT code, int position, int thumb) {
    switch (code) {
        case SB_LINEUP: return position - 1;
        case SB_LINEDOWN: return position + 1;
        case SB_PAGEUP: return position - UnitsPerPage;
        case SB_PAGEDOWN: return position + UnitsPerPage;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: return thumb;
        default: return position;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CQvWndRoom, CWnd)
    ON_WM_PAINT()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CQvWndRoom::~CQvWndRoom() {
    Clear();
}

// Only makes a record; the window itself is created later, in Create. The unique_ptr owns the
// record until the array has taken it, so an exception in Add leaks nothing. Size and centring
// start at 0.
CQvWndRoomItem* CQvWndRoom::AddTable(CWnd* pWnd, int x, int y, int type) {
    auto item = std::make_unique<CQvWndRoomItem>(CQvWndRoomItem{pWnd, x, y, type});
    m_aItem.Add(item.get());
    return item.release();
}

void CQvWndRoom::Clear() {
    // The array stores void pointers, so the cast back is needed for a valid delete. Pointers that
    // AddTable returned are dangling afterwards.
    for (void* item : m_aItem) delete static_cast<CQvWndRoomItem*>(item);
    m_aItem.RemoveAll();
}

BOOL CQvWndRoom::Create(const RECT& rect, CWnd* pParent, UINT nID) {
    // Set before the window exists, because WindowProc may already need it for messages that
    // arrive while the children are being created.
    m_pOwner = pParent;
    // The window class has no background brush, so the background comes from Draw. CS_DBLCLKS
    // makes Windows send double clicks.
    if (!CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(CS_DBLCLKS), L"CQvWndRoom",
                  WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL, rect, pParent, nID))
        return FALSE;
    for (int i = 0; i < m_aItem.GetSize(); ++i)
        CreateChild(*static_cast<CQvWndRoomItem*>(m_aItem[i]), i, CRect(rect).Size());
    SetScroll();
    return TRUE;
}

int CreateQvWndRoom(CWnd* pParent, CQvWndRoom* pRoom, unsigned long nID, int nCmdShow) {
    return Corvane::CreateOverControl(pParent, pRoom, nID, nCmdShow);
}

// The type and the real class must agree; a null window or a mismatch creates nothing. A skipped
// item still uses up its index, so the ids of the others don't shift.
void CQvWndRoom::CreateChild(CQvWndRoomItem& item, int index, CSize room) {
    auto* const table = dynamic_cast<CTableWnd*>(item.m_pWnd);
    auto* const drawing = dynamic_cast<CDxfWnd*>(item.m_pWnd);
    if (item.m_nType == CQvWndRoomItem::Table && table) {
        table->InitialAllData();
        const CSize needed(table->GetNeedWidth(), table->GetNeedHeight());
        // Otherwise the table would shrink to its columns.
        if (item.m_nCx > needed.cx) table->m_bKeepWidth = 1;
        // Each axis takes the larger value: an item of 300 by 0 whose table needs 240 by 180
        // becomes 300 by 180.
        const CSize size(std::max<int>(item.m_nCx, needed.cx), std::max<int>(item.m_nCy, needed.cy));
        // Table ids stay below the drawing ids up to index 999; index 1000 would give 2001, the
        // first drawing id.
        table->Create(Place(item, size, room), this, FirstTableId + static_cast<UINT>(index));
        table->ShowWindow(SW_SHOW);
    } else if (item.m_nType == CQvWndRoomItem::Drawing && drawing) {
        drawing->Create(Place(item, {item.m_nCx, item.m_nCy}, room), this, FirstDrawingId + static_cast<UINT>(index));
        drawing->ShowWindow(SW_SHOW);
    }
}

/// The item's rectangle, which the scroll range will take in.
CRect CQvWndRoom::Place(CQvWndRoomItem& item, CSize size, CSize room) {
    // The worked-out position is written back to the item and replaces the one given to AddTable.
    if (item.m_bCenterX) item.m_nX = GetCenterPos(room.cx, size.cx);
    if (item.m_bCenterY) item.m_nY = GetCenterPos(room.cy, size.cy);
    const CRect place(CPoint(item.m_nX, item.m_nY), size);
    // The reach only grows, and starts at 0, so a child that lies wholly at negative coordinates
    // adds no range.
    m_nMaxRight = std::max<int>(m_nMaxRight, place.right);
    m_nMaxBottom = std::max<int>(m_nMaxBottom, place.bottom);
    return place;
}

// A width of 300 in 500 starts at 100. One of 301 in 200 would start at -50, where no scroll
// position could show its left edge, hence the floor of 0.
int CQvWndRoom::GetCenterPos(int available, int size) {
    return std::max((available - size) / 2, 0);
}

void CQvWndRoom::SetScroll() {
    const CRect client = ClientRectOf(*this);
    const auto setBar = [this](int bar, ScrollAxis axis, int& step, int& minimum, int& maximum, int& position) {
        step = axis.step;
        minimum = 0;
        maximum = axis.maximum;
        position = std::min(position, maximum);
        // The range goes first, since Windows checks a position against the range in force.
        SetScrollRange(bar, minimum, maximum);
        SetScrollPos(bar, position);
    };
    setBar(SB_HORZ, AxisFor(client.Width(), m_nMaxRight), m_nHStep, m_nHScrollMin, m_nHScrollMax, m_nHScrollPos);
    setBar(SB_VERT, AxisFor(client.Height(), m_nMaxBottom), m_nVStep, m_nVScrollMin, m_nVScrollMax, m_nVScrollPos);
}

/// Gives the bar's new position.
int CQvWndRoom::Scroll(int bar, UINT code, int thumb) {
    int minimum = 0, maximum = 0;
    GetScrollRange(bar, &minimum, &maximum);
    const int before = GetScrollPos(bar);
    const int after = std::clamp(RequestedPosition(code, before, thumb), minimum, maximum);
    // Ends here at either end of the range and for codes that ask for no movement, without any
    // repainting.
    if (after == before) return before;
    SetScrollPos(bar, after);
    // Content moves against the position: from 3 to 5 with a step of 20 shifts it by -40 pixels.
    // ScrollWindow takes the child windows along, so they need no moving of their own.
    ScrollWindow(bar == SB_HORZ ? (before - after) * m_nHStep : 0, bar == SB_VERT ? (before - after) * m_nVStep : 0);
    return after;
}

void CQvWndRoom::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    // The member must follow the bar, because SetScroll later sets the bar from the member.
    m_nHScrollPos = Scroll(SB_HORZ, nSBCode, static_cast<int>(nPos));
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CQvWndRoom::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    m_nVScrollPos = Scroll(SB_VERT, nSBCode, static_cast<int>(nPos));
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CQvWndRoom::OnPaint() {
    PaintBuffered(*this, [this](CDC* pDC) { Draw(pDC); });
}

void CQvWndRoom::Draw(CDC* pDC) {
    const CRect client = ClientRectOf(*this);
    pDC->FillSolidRect(&client, m_BackColor);
}

// SendMessage waits for the owner, so data that lParam points to is still there while the owner
// reads it. A table always gets 0 back, whatever the owner answers; a drawing gets the owner's
// answer, or 0 without an owner.
LRESULT CQvWndRoom::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool fromTable = message >= FirstTableMessage && message <= LastTableMessage;
    if (!fromTable && message != WM_DXFWND_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    const LRESULT answer = m_pOwner ? m_pOwner->SendMessage(message, wParam, lParam) : 0;
    return fromTable ? 0 : answer;
}
