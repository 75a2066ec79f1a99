// The legends of a field: colour bars with labels, and boxes for value ranges.
#include <corvane/foundation/startup/globals.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/view3d/field/raster.h>

using namespace Corvane;

namespace {

// In screen pixels.
constexpr int BarLength = 256, BarWidth = 32, FlatBarHeight = 22;
constexpr int LabelColumn = 40, LabelRise = 5, LabelGap = 11, BoxGap = 10;
// Where Draw_TuLi puts the legend when the field's own anchor is unset or out of view.
constexpr POINT LoneLegendCorner = {10, 40};

using BarColours = std::array<COLORREF, BarLength>;

// Colours depend on the place along the bar alone, not on any value, so the same bar serves every
// range.
BarColours PlainBar(const CChang& field) {
    BarColours colours;
    for (int cell = 0; cell < BarLength; ++cell)
        colours[cell] = field.m_bAciColor ? ClassColour(cell, BarLength) : HueColour(HueStep(cell, BarLength));
    return colours;
}

BarColours RampBar(const CChang& field, float min, float max) {
    // The limits may be stored in either order; minmax sorts them. The value is scaled before it
    // is compared.
    const auto onRamp = [&](float value) {
        const auto [low, high] = std::minmax(field.m_fRangeMin, field.m_fRangeMax);
        return low <= value * field.m_fRangeValueScale && value * field.m_fRangeValueScale <= high;
    };
    // With both ends on the ramp and a palette loaded, the bar spreads the palette entries between
    // the two indexes evenly. Otherwise each cell looks up the colour of its own value.
    const bool even = onRamp(min) && onRamp(max) && !g_cChangColorIndex.IsEmpty();
    int first = 0, last = 0;
    field.GetRangeIndex(min, max, first, last);
    BarColours colours;
    // From index 10 to 74, cell 128 takes entry 10 + 64 * 128 / 256 = 42. The division by the full
    // length leaves cell 255 at 73, one short of the last.
    for (int cell = 0; cell < BarLength; ++cell)
        colours[cell] = even ? g_cChangColorIndex[first + (last - first) * cell / BarLength]
                             : field.GetIndexColorByRange(min + (max - min) * cell / BarLength);
    return colours;
}

LOGFONTW LegendFont(int height) {
    LOGFONTW font{};
    font.lfHeight = height;
    // The width follows the height in a fixed ratio of about 0.59.
    font.lfWidth = SaturatedInt(height * 0.76 * 27 / 35);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = GB2312_CHARSET;
    font.lfQuality = PROOF_QUALITY;
    wcscpy(font.lfFaceName, L"宋体");
    return font;
}

/// Paints one legend. Positions are screen pixels from its top-left corner.
class Legend {
public:
    // The device state is captured in the initialiser list, before the body changes font, colour
    // and alignment. Clamping the divisions to 0 or more keeps the divisor m_divisions + 1 in
    // VerticalBar positive, and the upper bound limits how many ticks are drawn.
    Legend(const CChang& field, CDC& dc, float printFactor, ValueRange range, CPoint corner)
        : m_field(field),
          m_dc(dc),
          m_range(range),
          m_corner(corner),
          m_factor(dc.IsPrinting() ? printFactor : 1),
          m_textHeight(SaturatedInt(field.m_nTuLiTextSize * printFactor * 1.5)),
          m_divisions(std::clamp(field.m_nTuLiDivisions, 0, BarLength)),
          m_state(dc) {
        const LOGFONTW font = LegendFont(m_textHeight);
        m_font.CreateFontIndirect(&font);
        dc.SelectObject(&m_font);
        dc.SelectStockObject(field.m_nTuLiStockObject);
        dc.SetTextColor(field.m_crTuLiText);
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.SetBkMode(OPAQUE);
    }

    void VerticalBar(const BarColours& colours, const wchar_t* format) {
        for (int row = 0; row < BarLength; ++row) Fill(0, row, BarWidth, row + 1, colours[row]);
        Frame(0, 0, BarWidth, BarLength);
        // A constant range would repeat one number at each tick, so the bar stays without labels.
        if (std::abs(m_range.max - m_range.min) < 1e-7f) return;
        // Here the divisions are the ticks between the two ends: 3 of them make 4 intervals, with
        // ticks at rows 0, 64, 128, 192 and 256. The minimum is at the top.
        for (int k = 0; k <= m_divisions + 1; ++k) {
            const int y = k * BarLength / (m_divisions + 1);
            const double value = BarValue(static_cast<double>(k) / (m_divisions + 1)) * m_field.m_fRangeValueScale;
            Write(At(LabelColumn, y - LabelRise), Format(format, value));
            Lines({At(0, y), At(BarWidth, y)});
        }
    }

    void HorizontalBar(const BarColours& colours) {
        for (int column = 0; column < BarLength; ++column) Fill(column, 0, column + 1, FlatBarHeight, colours[column]);
        Frame(0, 0, BarLength, FlatBarHeight);
        // Here the divisions are the intervals themselves: 4 of them give 5 ticks. With none there
        // are no labels, and the division below is never reached.
        for (int k = 0; m_divisions > 0 && k <= m_divisions; ++k) {
            const double share = static_cast<double>(k) / m_divisions, x = share * BarLength;
            WriteCentred(x, FlatBarHeight + LabelGap, BarValue(share));
            Lines({At(x, 0), At(x, FlatBarHeight)});
        }
    }

    void VerticalBoxes() {
        const double size = m_field.m_nTuLiBoxSize;
        ForEachShownRange([&](int k, const CModeRange& range, COLORREF colour) {
            const double top = k * (size + BoxGap);
            // Half the text height comes off after At because it is in device pixels already and
            // must not be scaled again.
            Write(At(LabelColumn, top + size / 2) - CSize(0, m_textHeight / 2),
                  Format(L"%.1f～%.1f", range.m_fMin, range.m_fMax));
            Fill(0, top, BarWidth, top + size, colour);
            Frame(0, top, BarWidth, top + size);
        });
    }

    void HorizontalBoxes() {
        const double size = m_field.m_nTuLiBoxSize;
        ForEachShownRange([&](int k, const CModeRange& range, COLORREF colour) {
            const double left = k * BarWidth, right = left + BarWidth;
            // The boxes touch, so each upper limit stands on the border to the next box. Only the
            // range at place 0 writes its lower limit too.
            if (k == 0) WriteCentred(left, size + LabelGap, range.m_fMin);
            WriteCentred(right, size + LabelGap, range.m_fMax);
            Fill(left, 0, right, size, colour);
            Frame(left, 0, right, size);
        });
    }

private:
    /// A range that is left out keeps its place free.
    template <class Paint>
    void ForEachShownRange(Paint paint) const {
        // A limit that would shut out the whole range is replaced: for values from 0 to 10, a low
        // limit of 50 becomes 0 and a high limit of -5 becomes 10.
        const float low = m_field.m_fTuLiLow > m_range.max ? m_range.min : m_field.m_fTuLiLow;
        const float high = m_field.m_fTuLiHigh < m_range.min ? m_range.max : m_field.m_fTuLiHigh;
        const auto shown = [&](float value) { return low <= value && value <= high; };
        for (int k = 0; k < m_field.m_arrayModeRange.GetSize(); ++k) {
            const CModeRange& range = m_field.m_arrayModeRange[k];
            const COLORREF colour = RangeColour(m_field.GetModeColor((range.m_fMin + range.m_fMax) / 2));
            // Both ends have to lie within the limits, so a range that is cut by one is left out
            // whole. Its colour is that of its middle value.
            if (shown(range.m_fMin) && shown(range.m_fMax) && colour != Uncoloured) paint(k, range, colour);
        }
    }

    // Negation changes the numbers, not the colours: for a range from 2 to 6, share 0.25 gives 3,
    // or -3 when negated.
    double BarValue(double share) const {
        const double value = std::lerp(double{m_range.min}, double{m_range.max}, share);
        return m_field.m_bTuLiNegate ? -value : value;
    }

    // The corner is scaled together with the offset: corner 10, offset 40 and factor 2 give 100.
    // Callers must therefore pass a corner that is not yet scaled.
    CPoint At(double x, double y) const {
        return CPoint(SaturatedInt((m_corner.x + x) * m_factor), SaturatedInt((m_corner.y + y) * m_factor));
    }

    void Fill(double left, double top, double right, double bottom, COLORREF colour) {
        // FillRect leaves out the right and bottom edges, and neighbouring cells compute their
        // common edge alike, so they meet without gap or overlap at any factor.
        const CRect box(At(left, top), At(right, bottom));
        CBrush brush(colour);
        m_dc.FillRect(&box, &brush);
    }

    void Lines(std::initializer_list<POINT> points) { m_dc.Polyline(points.begin(), points.size()); }

    void Frame(double left, double top, double right, double bottom) {
        // Polyline does not close a figure, so the first corner comes again at the end.
        Lines({At(left, top), At(right, top), At(right, bottom), At(left, bottom), At(left, top)});
    }

    void Write(CPoint at, const CString& text) { m_dc.TextOut(at.x, at.y, text); }

    /// Centres a label on x, its top at y. Only on a printer is x made whole before the half width comes off.
    void WriteCentred(double x, double y, double value) {
        constexpr double CharacterWidth = 0.67;
        const CString text = Format(L"%.1f", value);
        const CPoint top = At(x, y);
        const double centre = m_dc.IsPrinting() ? top.x : m_corner.x + x;
        // The width is estimated from the character count, not measured: 4 characters at height 18
        // take 0.67 * 18 * 4 = 48.24, so the text starts 24.12 left of the centre.
        Write({SaturatedInt(centre - CharacterWidth * m_textHeight * text.GetLength() / 2), top.y}, text);
    }

    // Held by reference, like the device, so a Legend must not outlive either.
    const CChang& m_field;
    CDC& m_dc;
    ValueRange m_range;
    CPoint m_corner;
    double m_factor;
    // In device pixels, unlike the positions handed to At.
    int m_textHeight;
    int m_divisions;
    CFont m_font;
    // Declared after the font on purpose: members are destroyed in reverse order, so the saved
    // state is dealt with while the font still exists.
    ScopedDCState m_state;
};

}  // namespace

// Empties the list in any case, then fills it for the plain vertical bar alone: 32 copies of each
// of the 256 row colours, 8192 entries in row order.
void CChang::RecordLegendColours() {
    m_arrayTuLiColor.RemoveAll();
    if (m_bModeRange || !m_bTuLiVertical) return;
    for (const COLORREF colour : PlainBar(*this))
        m_arrayTuLiColor.InsertAt(m_arrayTuLiColor.GetSize(), colour, BarWidth);
}

void CChang::DrawTuLi(CDC* pDC, float printFactor, float min, float max, int x0, int y0) {
    if (!pDC) return;
    RecordLegendColours();
    Legend legend(*this, *pDC, printFactor, {min, max}, {x0, y0});
    if (m_bModeRange)
        m_bTuLiVertical ? legend.VerticalBoxes() : legend.HorizontalBoxes();
    else
        m_bTuLiVertical ? legend.VerticalBar(PlainBar(*this), L"%.3f") : legend.HorizontalBar(PlainBar(*this));
}

// The legend is a temporary and lives until the bar is painted. This bar is vertical whatever
// m_bTuLiVertical says.
void CChang::DrawTuLiUsingRange(CDC* pDC, float printFactor, float min, float max, int x0, int y0) const {
    if (pDC) Legend(*this, *pDC, printFactor, {min, max}, {x0, y0}).VerticalBar(RampBar(*this, min, max), L"%.2f");
}

void CChang::DrawLegend(CDC& dc, const CRect& area, const CFCoor& view, float min, float max, CPoint corner) {
    constexpr float Unset = 0.0001f;
    const PaintArea size(dc, area);
    const CPoint anchor = view.FPtoDP(m_ptTuLi);
    const bool inView = anchor.x > 0 && anchor.x < size.width && anchor.y > 0 && anchor.y < size.height;
    // Both coordinates have to differ from zero, so an anchor on an axis counts as unset. If the
    // anchor is unset or outside the area, the caller's corner stays.
    if (std::abs(m_ptTuLi.x) > Unset && std::abs(m_ptTuLi.y) > Unset && inView)
        corner = CPoint(SaturatedInt(anchor.x / size.printFactor), SaturatedInt(anchor.y / size.printFactor));
    if (m_bColorByRange && !m_bModeRange)
        DrawTuLiUsingRange(&dc, size.printFactor, min, max, corner.x, corner.y);
    else
        DrawTuLi(&dc, size.printFactor, min, max, corner.x, corner.y);
}

int CChang::Draw_TuLi(CDC* pDC, CRect* pArea, CFCoor* pCoor) {
    if (m_arrayNode.IsEmpty() || !pDC || !pArea || !pCoor) return 0;
    const auto [min, max] = RangeOf(*this, ValueInUse());
    DrawLegend(*pDC, *pArea, *pCoor, min, max, LoneLegendCorner);
    return 1;
}
