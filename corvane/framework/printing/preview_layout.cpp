// How the preview's sheets are scaled, placed, scrolled and painted.
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/gdi/surfaces.h>
#include <corvane/framework/printing/preview_view.h>

#include <algorithm>

namespace {

// Lays out and paints the preview's sheets. PaperSizeOnScreen turns the printer's paper size and
// the zoom state into pixels, GetPaperRect places a sheet by centring or by the scroll position,
// and OnDraw plays each page's metafile into its printable part through an off-screen buffer.
// Zooming and scrolling only change the zoom state and scroll positions, then invalidate the
// window. The scroll range must be set before a position, because the system clamps positions to
// it.
constexpr int Gap = 12;  // around the sheets
constexpr int ShadowWidth = 3;
constexpr int ScrollLine = 40;
constexpr double LeastMagnification = 2;  // of the largest zoom over the whole page

int Scaled(int value, int numerator, int denominator) {
    // MulDiv has a 64-bit intermediate product and rounds. A printer that reports no paper size
    // gives 0 here instead of MulDiv's -1.
    return denominator > 0 ? ::MulDiv(value, numerator, denominator) : 0;
}

// Converts the printer's margins from device units to screen pixels. With a physical width of
// 5100, an offset of 150 and 4800 printable units, a sheet 510 pixels wide gets a left margin of
// 15 and a printable width of 480.
CRect PrintableArea(const CDC& printer, const CRect& paper) {
    const int width = printer.GetDeviceCaps(PHYSICALWIDTH);
    const int height = printer.GetDeviceCaps(PHYSICALHEIGHT);
    const CPoint offset(Scaled(printer.GetDeviceCaps(PHYSICALOFFSETX), paper.Width(), width),
                        Scaled(printer.GetDeviceCaps(PHYSICALOFFSETY), paper.Height(), height));
    return {paper.TopLeft() + offset, CSize(Scaled(printer.GetDeviceCaps(HORZRES), paper.Width(), width),
                                            Scaled(printer.GetDeviceCaps(VERTRES), paper.Height(), height))};
}

double Inches(const CDC& printer, int length, int resolution) {
    // Both values are at least 1, so the result is positive and can be divided by: 5100 units at
    // 600 per inch give 8.5.
    return std::max(printer.GetDeviceCaps(length), 1) / std::max<double>(printer.GetDeviceCaps(resolution), 1);
}

// Wine records only the first half of the steps of a text that has a vertical step for each glyph.
bool LacksSteps(const EMREXTTEXTOUTW& record) {
    const EMRTEXT& text = record.emrtext;
    // ETO_PDY calls for two INTs per glyph. Ten glyphs need 80 bytes of steps, and a record that
    // ends 40 bytes after offDx has only half of them.
    return (text.fOptions & ETO_PDY) && (text.fOptions & ETO_GLYPH_INDEX) &&
           record.emr.nSize == text.offDx + text.nChars * sizeof(INT);
}

// A copy of such a record in which the glyphs advance by their widths at the printer's resolution.
std::vector<BYTE> WithGlyphWidths(HDC dc, const ENHMETARECORD& record) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    std::vector<BYTE> copy(bytes, bytes + record.nSize);
    EMRTEXT& text = reinterpret_cast<EMREXTTEXTOUTW*>(copy.data())->emrtext;
    // Without this flag one step per glyph is read, which is just what the record has room for.
    text.fOptions &= ~DWORD{ETO_PDY};
    // The playback context scales the picture to the sheet. A fresh context has no such mapping,
    // so the same font yields widths in the units of the recording.
    CDC unscaled;
    unscaled.CreateCompatibleDC(nullptr);
    ::SelectObject(unscaled, ::GetCurrentObject(dc, OBJ_FONT));
    ::GetCharWidthI(unscaled, 0, text.nChars, reinterpret_cast<WORD*>(copy.data() + text.offString),
                    reinterpret_cast<INT*>(copy.data() + text.offDx));
    return copy;
}

int CALLBACK PlayRecord(HDC dc, HANDLETABLE* handles, const ENHMETARECORD* record, int handleCount, LPARAM) {
    // Declared outside the branch because record may point into it until the record has been
    // played.
    std::vector<BYTE> mended;
    if (record->iType == EMR_EXTTEXTOUTW && LacksSteps(*reinterpret_cast<const EMREXTTEXTOUTW*>(record))) {
        mended = WithGlyphWidths(dc, *record);
        record = reinterpret_cast<const ENHMETARECORD*>(mended.data());
    }
    ::PlayEnhMetaFileRecord(dc, handles, record, static_cast<UINT>(handleCount));
    // Zero would end the enumeration and cut off the rest of the page.
    return TRUE;
}

}  // namespace

// It depends on the window's outline, not on its client area, so that scroll bars that come and go don't change it.
CSize CPreviewView::PaperSizeOnScreen() const {
    CRect window;
    GetWindowRect(&window);
    const double width = Inches(m_dcPrinter, PHYSICALWIDTH, LOGPIXELSX);
    const double height = Inches(m_dcPrinter, PHYSICALHEIGHT, LOGPIXELSY);
    const double slotWidth = static_cast<double>(window.Width() - 2 * Gap) / SlotCount() - Gap;
    // Pixels per inch at which the whole sheet fits, at least 1 for tiny windows. One sheet of 8.5
    // by 11 inches in a window of 1000 by 806 is bound by its height: 770 / 11 = 70.
    const double whole = std::max(std::min(slotWidth / width, (window.Height() - 3 * Gap) / height), 1.0);
    const double largest = std::max<double>(LeastMagnification * whole, CClientDC(this).GetDeviceCaps(LOGPIXELSX));
    // Interpolates evenly between the zoom states. With whole at 70 and a screen of 96 pixels per
    // inch, largest is 140 and the states give 70, 105 and 140.
    const double pixelsPerInch = whole + (largest - whole) * m_nZoomState / static_cast<double>(ZOOM_IN);
    return {Corvane::SaturatedInt(width * pixelsPerInch), Corvane::SaturatedInt(height * pixelsPerInch)};
}

CRect CPreviewView::GetPaperRect(UINT nSlot) const {
    CRect client;
    GetClientRect(&client);
    const CSize paper = PaperSizeOnScreen();
    const int pitch = paper.cx + Gap;
    const auto start = [&](int bar, int room, int needed) {
        // Centres what fits with a gap on both sides, otherwise follows the scroll bar. Two sheets
        // 400 wide need 812, so in a client width of 1000 they start at 94 and 506.
        return room >= needed + 2 * Gap ? (room - needed) / 2 : Gap - GetScrollPos(bar);
    };
    return {CPoint(start(SB_HORZ, client.Width(), pitch * static_cast<int>(SlotCount()) - Gap) +
                       pitch * static_cast<int>(nSlot),
                   start(SB_VERT, client.Height(), paper.cy)),
            paper};
}

void CPreviewView::OnDraw(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    Corvane::MemoryDC dc(*pDC, client);
    if (!dc.IsValid()) return;
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_APPWORKSPACE));
    for (UINT slot = 0; slot < m_pages.size(); ++slot) {
        const CRect paper = GetPaperRect(slot);
        const CRect shadow = paper + CPoint(ShadowWidth, ShadowWidth);
        const CRect printable = PrintableArea(m_dcPrinter, paper);
        dc.FillSolidRect(&shadow, RGB(0, 0, 0));
        dc.FillSolidRect(&paper, RGB(255, 255, 255));
        // Ends with each pass. Otherwise the first sheet's clipping would still apply to the
        // second and hide it.
        const Corvane::ScopedDCState state(dc);
        dc.IntersectClipRect(&printable);
        // A page that could not be recorded is null and stays a blank sheet.
        if (m_pages[slot]) ::EnumEnhMetaFile(dc, m_pages[slot].get(), PlayRecord, nullptr, &printable);
    }
    dc.CopyTo(*pDC);
}

void CPreviewView::SetZoomState(UINT nNewState, CPoint point) {
    // The slot and its rectangle have to be read before the zoom state changes, since both depend
    // on it.
    const UINT slotsBefore = SlotCount();
    const UINT slot = m_pages.size() > 1 && point.x >= GetPaperRect(1).left ? 1 : 0;
    const CRect before = GetPaperRect(slot);
    m_nZoomState = nNewState;
    // Zooming in from two pages leaves one slot, which goes to the page under the point. Zooming
    // back out records the second page again.
    if (SlotCount() != slotsBefore) SetCurrentPage(m_nCurrentPage + slot);
    UpdateScrollBars();

    CRect client;
    // Read after UpdateScrollBars, because bars that appear or vanish change the client area.
    GetClientRect(&client);
    const CSize paper = PaperSizeOnScreen();
    if (m_nZoomState != ZOOM_OUT) {
        // A point 300 into a sheet 400 wide lies at 600 once the sheet is 800 wide. In a client
        // width of 600 the position becomes 12 + 600 - 300 = 312, which puts the point in the
        // middle.
        SetScrollPos(SB_HORZ, Gap + Scaled(point.x - before.left, paper.cx, before.Width()) - client.Width() / 2);
        SetScrollPos(SB_VERT, Gap + Scaled(point.y - before.top, paper.cy, before.Height()) - client.Height() / 2);
    }
    m_wndToolBar.OnUpdateCmdUI(this, FALSE);
    Invalidate();
}

void CPreviewView::OnSize(UINT, int, int) {
    UpdateScrollBars();
}

void CPreviewView::UpdateScrollBars() {
    const CSize paper = m_nZoomState == ZOOM_OUT ? CSize(0, 0) : PaperSizeOnScreen();
    for (const int bar : {SB_VERT, SB_HORZ}) {
        CRect client;
        // Read anew for each bar, since showing or hiding the vertical one changes the width left
        // for the horizontal one.
        GetClientRect(&client);
        SCROLLINFO range{};
        range.fMask = SIF_RANGE | SIF_PAGE;
        // The maximum is inclusive, hence the -1. When zoomed out it is 23 and the page below is
        // at least 24, so nothing can scroll and the bar disappears.
        range.nMax = (bar == SB_HORZ ? paper.cx : paper.cy) + 2 * Gap - 1;
        range.nPage = static_cast<UINT>(std::max(bar == SB_HORZ ? client.Width() : client.Height(), 2 * Gap));
        SetScrollInfo(bar, &range);
    }
}

void CPreviewView::Scroll(int bar, UINT request) {
    SCROLLINFO state{};
    if (!GetScrollInfo(bar, &state)) return;
    // The horizontal requests have the same values as the vertical ones, so these cases serve both
    // bars.
    switch (request) {
        case SB_LINEUP: state.nPos -= ScrollLine; break;
        case SB_LINEDOWN: state.nPos += ScrollLine; break;
        case SB_PAGEUP: state.nPos -= static_cast<int>(state.nPage); break;
        case SB_PAGEDOWN: state.nPos += static_cast<int>(state.nPage); break;
        case SB_THUMBTRACK: state.nPos = state.nTrackPos; break;
        default: return;
    }
    SetScrollPos(bar, state.nPos);
    Invalidate();
}
