// Text of several lines with indices and exponents.
#include <corvane/framework/gdi/scoped.h>
#include <corvane/tables/popups/marked_text.h>

#include <algorithm>

namespace {

constexpr wchar_t IndexMarker = L'`';
constexpr wchar_t ExponentMarker = L'^';
constexpr wchar_t RunEnd = L'~';
constexpr wchar_t LineEnd = L'\n';

/// Collects characters into segments of one font, and sets each segment when it ends.
class Typesetter {
public:
    // Keeps references to both fonts and leaves one of them selected, so they must outlive this
    // object and its last use of the context.
    Typesetter(CDC& dc, CFont& normalFont, CFont& smallFont, CPoint origin, bool draws)
        : m_dc(dc), m_normalFont(normalFont), m_smallFont(smallFont), m_left(origin.x), m_pen(origin), m_draws(draws) {
        m_dc.SelectObject(&m_normalFont);
        m_normalCharacter = FullCharacter();
        // The least width of the result: EndLine only ever raises it.
        m_size.cx = m_normalCharacter.cx;
    }

    CSize Set(const CString& text) {
        const int last = text.GetLength() - 1;
        for (int i = 0; i <= last; ++i) {
            const wchar_t character = text[i];
            if (character == IndexMarker || character == ExponentMarker) {
                // At index 0 the character is compared with itself, so a marker there is plain
                // text. In "a``b" the first backquote opens a run; the second matches the one
                // before it and is taken as text.
                TakeMarker(character, character == text[std::max(i - 1, 0)]);
            } else if (character == RunEnd && m_openRun) {
                CloseRun();
            } else if (character == LineEnd && i < last) {
                // The size passed gives an empty line its height. A line feed that is the last
                // character does not come here but joins the segment.
                EndLine(FullCharacter());
            } else {
                m_segment += character;
            }
        }
        EndLine(CSize(0, m_normalCharacter.cy));
        return m_size;
    }

private:
    /// The size of a Chinese character in the selected font.
    CSize FullCharacter() const { return m_dc.GetTextExtent(L"好"); }

    CSize SegmentSize() const {
        // Without text the height still counts, because PutSegment derives m_bottom from it and
        // CloseRun places an index by m_bottom.
        return m_segment.IsEmpty() ? CSize(0, FullCharacter().cy) : m_dc.GetTextExtent(m_segment);
    }

    void PutSegment(int top, CSize size) {
        CRect rect(CPoint(m_pen.x, top), size);
        if (m_draws && !m_segment.IsEmpty()) m_dc.DrawText(m_segment, rect, DT_NOCLIP | DT_NOPREFIX);
        m_segment.Empty();
        // The pen moves on even when nothing is drawn, so measuring and drawing give the same
        // size.
        m_pen.x = rect.right;
        m_bottom = rect.bottom;
    }

    void TakeMarker(wchar_t marker, bool standsForItself) {
        if (standsForItself) {
            m_segment += marker;
            // The first marker of a pair has already opened a run and selected the small font;
            // this undoes both.
            LeaveRun();
            return;
        }
        PutSegment(m_pen.y, SegmentSize());
        m_dc.SelectObject(&m_smallFont);
        m_openRun = marker;
    }

    void CloseRun() {
        const CSize size = SegmentSize();
        if (m_openRun == IndexMarker) {
            // With normal characters 16 high, an index 12 high and the line at 0, m_bottom is 16:
            // the index goes to 4 and the pen stays at 0.
            PutSegment(m_bottom - size.cy, size);
            m_pen.y = m_bottom - m_normalCharacter.cy;
        } else {
            PutSegment(m_pen.y, size);
        }
        LeaveRun();
    }

    void LeaveRun() {
        m_dc.SelectObject(&m_normalFont);
        m_openRun = 0;
    }

    /// `blank` is the room to take in place of a last segment when there is none.
    void EndLine(CSize blank) {
        const CSize size = m_segment.IsEmpty() ? blank : SegmentSize();
        PutSegment(m_pen.y, size);
        m_size.cx = std::max<LONG>(m_size.cx, m_pen.x - m_left);
        m_size.cy += size.cy;
        m_pen = CPoint(m_left, m_bottom);
        // Needed when an index run goes on over a line feed: CloseRun then finds the lower edge of
        // the new line, though no segment has been set there yet.
        m_bottom += m_normalCharacter.cy;
    }

    CDC& m_dc;
    CFont& m_normalFont;
    CFont& m_smallFont;
    const int m_left;
    CPoint m_pen;
    const bool m_draws;
    CSize m_normalCharacter;
    CString m_segment;
    wchar_t m_openRun = 0;  ///< The marker of the open run, or 0.
    int m_bottom = 0;       ///< Where an index has its lower edge: on that of the segment before it.
    CSize m_size;
};

}  // namespace

CSize Draw_Text_Ext(CDC* pDC, int x, int y, CString text, COLORREF color, LOGFONTW lf, int bDraw) {
    if (!pDC || text.IsEmpty()) return {};

    CFont normalFont, smallFont;
    normalFont.CreateFontIndirect(&lf);
    // A height of -16 becomes -12. The sign, which tells character height from cell height,
    // survives, and the 64-bit product cannot overflow.
    lf.lfHeight = static_cast<LONG>(lf.lfHeight * 3LL / 4);
    smallFont.CreateFontIndirect(&lf);

    // Declared after the fonts and so destroyed before them; a font should not be deleted while a
    // context holds it.
    const Corvane::ScopedDCState state(*pDC);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(color);
    return Typesetter(*pDC, normalFont, smallFont, {x, y}, bDraw != 0).Set(text);
}
