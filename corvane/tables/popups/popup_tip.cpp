// The hint popup of the tables and the drawing windows.
#include <corvane/foundation/text/string_lists.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/gdi/surfaces.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/messages.h>
#include <corvane/tables/pictures/painting.h>
#include <corvane/tables/pictures/picture.h>
#include <corvane/tables/popups/blend.h>
#include <corvane/tables/popups/marked_text.h>
#include <corvane/tables/popups/popup_tip.h>

#include <algorithm>
#include <utility>

using namespace Corvane::Tables;
using Corvane::ClientRectOf;
using Corvane::IsUnderCursor;

namespace {

constexpr int LeastDelay = 5;
// Shared by all popups and read at each tick outside, so a new delay also holds for those already
// shown.
int g_delay = 7;

constexpr UINT_PTR SecondTimer = 1;
constexpr int OpacityPercentage = 90;

/// The size of a line of plain text, with one spare digit.
CSize RoomFor(CDC& dc, const CString& line) {
    return dc.GetTextExtent(line + L"1");
}

}  // namespace

int GetPopupTipDelay() {
    return g_delay;
}

void SetPopupTipDelay(int ticks) {
    g_delay = std::max(ticks, LeastDelay);
}

// clang-format off
BEGIN_MESSAGE_MAP(CPopupTip, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()
// clang-format on

CPopupTip::CPopupTip(const CString& className) : m_pFont(new CFont), m_strClassName(className) {
    SetupFont();
}

CPopupTip::~CPopupTip() {
    // Cleared only while it still points here, so that another popup put there since is left
    // alone. The address of the caller's pointer is kept, so that variable must stay in place
    // until the popup goes or is closed.
    if (m_ppHolder && *m_ppHolder == this) *m_ppHolder = nullptr;
    delete m_pListWnd;
    delete m_pFont;
}

CPopupTip& CPopupTip::Replace(CPopupTip*& holder, const CString& className) {
    Close(holder);
    holder = new CPopupTip(className);
    // Lets the destructor clear the caller's pointer when the popup goes without `Close`, for
    // instance with its owner.
    holder->m_ppHolder = &holder;
    return *holder;
}

void CPopupTip::Close(CPopupTip*& holder) {
    // The pointer is cleared before the window closes, so code that runs during the closing no
    // longer finds the dying popup through it.
    CPopupTip* const tip = std::exchange(holder, nullptr);
    if (!tip) return;
    tip->m_ppHolder = nullptr;
    if (tip->m_hWnd) {
        // The end of the window leads to PostNcDestroy, which deletes the object, so `tip` must
        // not be used after this call.
        tip->SendMessage(WM_CLOSE);
    } else {
        delete tip;
    }
}

void CPopupTip::PostNcDestroy() {
    // A window whose creation fails may also end here. The flag is still false then, so PopItUp
    // can return 0 from a live object that the caller still owns.
    if (m_bPoppedUp) delete this;
}

void CPopupTip::SetDisplay(const CString& text) {
    // MeasureBitmapAndText counts only lines that end in a line feed; this gives the last line its
    // own.
    m_strDisplay = text + L'\n';
}

void CPopupTip::SetSelect(const CString& choices) {
    m_strSelect = choices;
}

void CPopupTip::SetFont(CFont* font) {
    // Setting the present font again must not delete it.
    if (font != m_pFont) delete std::exchange(m_pFont, font);
}

void CPopupTip::SetupFont() {
    CreateSongFontOrDelete(m_pFont);
}

LOGFONTW CPopupTip::FontDescription() const {
    LOGFONTW description = SongFont();
    // Without a font, the description from SongFont stands, so the text can still be measured and
    // drawn.
    if (m_pFont) m_pFont->GetLogFont(&description);
    return description;
}

int CPopupTip::bMouseInWindow() {
    return IsUnderCursor(*this);
}

int CPopupTip::bMouseInListWindow() {
    return m_pListWnd && m_pListWnd->bMouseInWindow();
}

int CPopupTip::PopItUp(POINT pt, UINT style) {
    constexpr int RoomBesideList = 10;
    if (style > Framed3D) style = Plain;

    CWindowDC screen(nullptr);
    // Draw3DFrame takes 4 pixels from each side, hence 8 for that style.
    const CSize body = MeasureBitmapAndText(screen, style == Framed3D ? 8 : 2);
    const bool hasList = !m_strSelect.IsEmpty();
    const int width = body.cx + (hasList ? RoomBesideList : 0);
    const int height = body.cy + (hasList ? MeasureListHeight(screen, width) : 0);

    const CPoint corner = PlaceOnScreen(pt, {body.cx, height});
    if (!CreateEx(0, m_strClassName, nullptr, WS_POPUP, corner.x, corner.y, width, height, m_hOwnerWnd, nullptr)) {
        return 0;
    }
    // Set after creation, since only a popup with a window may delete itself. The style has to
    // follow before ShowWindow, because painting reads it.
    m_bPoppedUp = true;
    m_nTipStyle = static_cast<int>(style);
    ShowWindow(SW_SHOWNOACTIVATE);
    if (hasList) CreateList({2, body.cy, width - 1, height - 2});
    SetTimer(SecondTimer, 1000);
    return 1;
}

CSize CPopupTip::MeasureBitmapAndText(CDC& dc, int margin) const {
    const Corvane::ScopedSelection font(dc, m_pFont);
    const CSize bitmap = m_nBitmapID ? Picture(m_nBitmapID).Size() + CSize(6, 6) : CSize();

    // Only lines that end in a line feed count, and of those not an empty last one.
    CStringArray lines;
    CompartString2(m_strDisplay, lines, L"\n");
    lines.RemoveAt(lines.GetUpperBound());
    if (!lines.IsEmpty() && lines[lines.GetUpperBound()].IsEmpty()) lines.RemoveAt(lines.GetUpperBound());
    CSize text(0, 2);
    for (const CString& line : lines) {
        const CSize room = RoomFor(dc, line);
        // Each line adds 2 pixels less than its height. Two lines of 16 give 2 + 14 + 14 = 30, and
        // the quarter added at the end makes 37 before the margin.
        text = CSize(std::max(text.cx, room.cx), text.cy + room.cy - 2);
    }
    // Draw_Text_Ext breaks a line only at a line feed that is not the last character. The added
    // digit keeps the closing line feed from being measured as part of the last line's text.
    const CSize markedUp = Draw_Text_Ext(&dc, 3, 3, m_strDisplay + L"1", Black, FontDescription(), 0);
    // Plain text counts the markers and takes indices at full size, so the marked-up width can be
    // smaller: 100 against 80 gives 88, unless the bitmap is wider.
    LONG width = std::max(bitmap.cx, std::min(text.cx, markedUp.cx + 8));

    CStringArray choices;
    StringListToStringArray(m_strSelect, choices);
    for (const CString& choice : choices) width = std::max(width, RoomFor(dc, choice).cx);
    return {width + margin, bitmap.cy + text.cy + text.cy / 4 + margin};
}

int CPopupTip::MeasureListHeight(CDC& dc, int width) const {
    constexpr int MostLines = 6, LineHeight = 12;
    CListWnd list;
    list.SetListData(m_strSelect);
    // A count of 3 gives 38 pixels; from 6 on the height stays at 74.
    return LineHeight * std::min(list.HangCount(width, &dc), MostLines) + 2;
}

CPoint CPopupTip::PlaceOnScreen(CPoint wanted, CSize size) const {
    constexpr int ScreenMargin = 6;
    const LONG mostX = ::GetSystemMetrics(SM_CXFULLSCREEN) - ScreenMargin - size.cx;
    const LONG mostY = ::GetSystemMetrics(SM_CYFULLSCREEN) - ScreenMargin - size.cy;
    // With a screen width of 1920 and a popup 200 wide, mostX is 1714: a wanted x of 1800 becomes
    // 1714, and 900 stays.
    return {std::min(wanted.x, mostX), m_bShowAbove ? (wanted - size).y : std::min(wanted.y, mostY)};
}

// Runs only after the popup has its window, which becomes the parent of the list.
void CPopupTip::CreateList(const CRect& rect) {
    m_pListWnd = new CListWnd;
    m_pListWnd->SetListData(m_strSelect);
    m_pListWnd->m_pTargetEdit = m_pTargetEdit;
    m_pListWnd->Create(rect, this, 1);
    m_pListWnd->ShowWindow(SW_SHOW);
}

void CPopupTip::OnPaint() {
    CPaintDC dc(this);
    const CRect client = ClientRectOf(*this);
    Corvane::MemoryDC memory(dc, client);
    // CPaintDC has validated the window by now, so giving up here does not bring WM_PAINT straight
    // back.
    if (!memory.IsValid()) return;
    // What lies beyond rounded corners stays as it is.
    memory.BitBlt(0, 0, client.Width(), client.Height(), &dc, 0, 0, SRCCOPY);
    DrawPanel(memory);
    BlendBitBlt(&dc, 0, 0, client.Width(), client.Height(), &memory, 0, 0, OpacityPercentage);
}

void CPopupTip::DrawPanel(CDC& dc) {
    CRect rect = ClientRectOf(*this);
    const Corvane::ScopedBrush brush(dc, HintYellow);
    switch (m_nTipStyle) {
        case Framed3D: Draw3DFrame(&dc, rect); break;
        case Rounded: ::RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, 5, 10); break;
        default: dc.Rectangle(rect);
    }

    // A 3D frame has shrunk the rectangle by 4, so the text starts at 7 instead of 3. A picture 40
    // high moves it down by another 45.
    int textTop = rect.top + 3;
    if (m_nBitmapID) {
        Picture picture(m_nBitmapID);
        picture.CopyTo(dc, CRect(CPoint(4, 3), picture.Size()));
        textTop += picture.Size().cy + 5;
    }
    Draw_Text_Ext(&dc, 5, textTop, m_strDisplay, Black, FontDescription(), 1);
}

void CPopupTip::Draw3DFrame(CDC* pDC, CRect& rect) {
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT), shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const auto drawRing = [&](COLORREF topLeft, COLORREF bottomRight, int topOverhang) {
        const CPoint bottomLeft(rect.left, rect.bottom);
        DrawLines(*pDC, topLeft, {bottomLeft, rect.TopLeft(), {rect.right + topOverhang, rect.top}});
        DrawLines(*pDC, bottomRight, {{rect.right, rect.top + 1}, rect.BottomRight(), bottomLeft});
    };

    rect.DeflateRect(1, 1);
    const Corvane::ScopedSelection pen(*pDC, BLACK_PEN), brush(*pDC, LTGRAY_BRUSH);
    pDC->Rectangle(rect);
    drawRing(Black, Black, 1);
    rect.DeflateRect(1, 1);
    drawRing(highlight, shadow, 1);
    rect.DeflateRect(1, 1);
    drawRing(face, face, 1);
    rect.DeflateRect(1, 1);
    // Highlight and shadow change places against the outer ring, so the rim looks raised outside
    // and sunken inside.
    drawRing(shadow, highlight, 0);
}

BOOL CPopupTip::OnEraseBkgnd(CDC*) {
    // Reports the erasing as done without painting, so that OnPaint finds the former content to
    // copy and blend with.
    return TRUE;
}

int CPopupTip::OnMouseActivate(CWnd*, UINT, UINT) {
    // A click still reaches the popup, but the window in use stays active.
    return MA_NOACTIVATE;
}

// With a delay of 7, six ticks outside only count and the seventh sends the message. Sending does
// not reset the count, so a popup that stays sends again at each tick until the cursor comes back
// over it or its list.
void CPopupTip::OnTimer(UINT_PTR nIDEvent) {
    if (bMouseInWindow() || bMouseInListWindow()) {
        m_nTickCount = 0;
    } else if (++m_nTickCount < g_delay) {
        CWnd::OnTimer(nIDEvent);
    } else if (m_hOwnerWnd) {
        // The owner usually closes the popup, which deletes this object.
        ::SendMessageW(m_hOwnerWnd, WM_TABLE_CLEARHINT, 0, 0);
    }
}
