// Draws a segment in a linetype that carries text.
#include <corvane/drawing/entities/render/complex_linetype.h>

#include <corvane/drawing/entities/render/dash_walk.h>
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/drawing/entities/render/visible_area.h>
#include <corvane/drawing/entities/text.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/geometry/shapes/coor.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace Corvane {
namespace {

// Draws one straight segment with its dashes, dots and texts. Draw refuses to start without a
// coordinate system, a context or a visible length, then hands over to a short-lived
// SegmentPainter. Paint limits the work to the visible stretch and lets WalkDashes call back for
// each pattern element there. Positions stay world distances along the segment until DevicePoint
// converts them. The context and pen style come from the shared G_SafeDC, and m_pCoor must be set
// before Draw.
constexpr int SmallestText = 6;

/// Draws one segment. Positions are world distances from its start.
class SegmentPainter {
public:
    // Dereferences m_pCoor and divides by the length, so the caller must have ruled out null and
    // zero, as Draw does. The clamp keeps the span within m_fDash whatever m_nDashNum holds.
    SegmentPainter(const ComplexLineType& linetype, CDC& dc, const CFPoint& start, const CFPoint& end)
        : m_linetype(linetype),
          m_dc(dc),
          m_coor(*linetype.m_pCoor),
          m_start(start),
          m_dScale(double(linetype.m_fLTScale) * linetype.m_fDocLTScale),
          m_dLength(std::hypot(double(end.x) - start.x, double(end.y) - start.y)),
          m_dCos((double(end.x) - start.x) / m_dLength),
          m_dSin((double(end.y) - start.y) / m_dLength),
          m_elements(linetype.m_fDash, std::clamp(linetype.m_nDashNum, 0, ComplexLineType::MostElements)) {}

    void Paint() const {
        const ClipBox area = VisibleWorldArea(m_dc, m_coor);
        // A text placed outside the area can still reach into it, so the walk covers the wider
        // stretch, while dashes are cut to the narrower one.
        const Stretch visible = PartIn(area), withTexts = PartIn(area.Grown(TextReach()));
        if (withTexts.IsEmpty()) return;
        const StrokePen pen(m_dc, G_SafeDC.m_nPenStyle, m_linetype.m_nColor);
        // A text takes no length, so it does not shift the elements after it.
        const auto lengthOf = [this](int k) { return IsText(k) ? 0 : std::abs(m_elements[k] * m_dScale); };
        const auto paintElement = [&](int k, Stretch part) {
            // Texts must be tested first, because TextPlace is a negative number and would
            // otherwise pass for a gap. Gaps match no branch and draw nothing.
            if (IsText(k))
                PaintText(k, part.from);
            else if (m_elements[k] == 0)
                m_dc.SetPixel(DevicePoint(part.from), m_linetype.m_nColor);
            else if (m_elements[k] * m_dScale > 0)
                PaintLine({std::max(part.from, visible.from), std::min(part.to, visible.to)});
        };
        const double shortestPeriod = G_SafeDC.FinestDetail() * m_coor.DPtoFP(1);
        // WalkDashes returns false before visiting anything, so the solid line never covers a
        // pattern that is partly drawn. An empty pattern has period 0 and ends here too.
        if (_wcsicmp(m_linetype.m_szName, L"CONTINUOUS") == 0 ||
            !WalkDashes(static_cast<int>(m_elements.size()), lengthOf, shortestPeriod, withTexts, paintElement))
            PaintLine(visible);
    }

private:
    bool IsText(int k) const { return m_elements[k] == ComplexLineType::TextPlace; }

    Stretch PartIn(const ClipBox& box) const {
        // The direction has length 1, so the values of t are distances along the segment.
        const Stretch part = box.CutLine(m_start.x, m_start.y, m_dCos, m_dSin);
        return {std::max(part.from, 0.0), std::min(part.to, m_dLength)};
    }

    CPoint DevicePoint(double along, double left = 0) const {
        // The vector (-sin, cos) points to the left: for a segment along +x, that is +y.
        return m_coor.FP2toDP(CFPoint(static_cast<float>(m_start.x + along * m_dCos - left * m_dSin),
                                      static_cast<float>(m_start.y + along * m_dSin + left * m_dCos)));
    }

    void PaintLine(Stretch part) const {
        if (part.IsEmpty()) return;
        m_dc.MoveTo(DevicePoint(part.from));
        m_dc.LineTo(DevicePoint(part.to));
    }

    int PixelHeight(const TextIns& element) const {
        return SaturatedInt(m_coor.FPtoDP(double(element.S) * G_RatioText));
    }

    double WorldHeight(const TextIns& element) const {
        // Must agree with the height that PaintText draws: a text below SmallestText is enlarged
        // to that many pixels, so its world height is theirs.
        return PixelHeight(element) < SmallestText ? m_coor.DPtoFP(SmallestText) : double(element.S) * G_RatioText;
    }

    /// How far from its place on the line a text can still be seen.
    double TextReach() const {
        double reach = 0;
        for (const TextIns& element : m_linetype.m_arrTextIns) {
            if (PixelHeight(element) > TallestSystemText) continue;
            const double offset = (std::abs(element.X) + std::abs(element.Y)) * std::abs(m_dScale);
            // A generous bound of two heights per character, plus one character more: three
            // letters of height 2 without an offset reach 2 * 2 * 4 = 16.
            reach = std::max(reach, offset + 2 * WorldHeight(element) * (std::wcslen(element.text) + 1));
        }
        return reach;
    }

    void PaintText(int k, double at) const {
        constexpr double GlyphWidthPerHeight = 0.7 * 27 / 37;
        // The places before k tell which text belongs here. In dash, text, gap, text, element 3
        // has one place before it and takes text 1.
        const auto index = std::ranges::count(m_elements.first(k), ComplexLineType::TextPlace);
        if (index >= m_linetype.m_arrTextIns.GetSize()) return;
        const TextIns& element = m_linetype.m_arrTextIns[index];
        const int height = std::max(PixelHeight(element), SmallestText);
        if (height > TallestSystemText) return;

        const double direction = Degrees(std::atan2(m_dSin, m_dCos));
        // CreateFont takes tenths of a degree. A direction of -90 becomes 270, so with R = 15 the
        // result is 2850.
        const int tenthsOfDegree = SaturatedInt((element.R + direction + (direction < 0 ? 360 : 0)) * 10);
        // Declared before the saved state, so that it is destroyed after the context has let go of
        // it.
        CFont font;
        font.CreateFont(height, SaturatedInt(height * GlyphWidthPerHeight), tenthsOfDegree, tenthsOfDegree, FW_NORMAL,
                        FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                        DEFAULT_PITCH, L"宋体");
        const ScopedDCState state(m_dc);
        m_dc.SelectObject(&font);
        m_dc.SetTextColor(m_linetype.m_nColor);
        m_dc.SetTextAlign(TA_LEFT | TA_TOP);
        // The alignment makes this the upper left corner, so it is raised by one text height to
        // stand the text on the line when Y is 0.
        const CPoint corner = DevicePoint(at - element.X * m_dScale, WorldHeight(element) + element.Y * m_dScale);
        m_dc.TextOut(corner.x, corner.y, element.text);
    }

    const ComplexLineType& m_linetype;
    CDC& m_dc;
    const CFCoor& m_coor;
    CFPoint m_start;
    double m_dScale;
    // Must stay declared before m_dCos and m_dSin, whose initialisers divide by it.
    double m_dLength;
    double m_dCos;
    double m_dSin;
    std::span<const float> m_elements;
};

}  // namespace

ComplexLineType::ComplexLineType(float x1, float y1, float x2, float y2, float ltScale, float docLtScale,
                                 COLORREF colour)
    : m_fX1(x1), m_fY1(y1), m_fX2(x2), m_fY2(y2), m_fLTScale(ltScale), m_fDocLTScale(docLtScale), m_nColor(colour) {}

int ComplexLineType::Draw(float x1, float y1, float x2, float y2) {
    constexpr double ShortestSegment = 1e-5;
    const double length = std::hypot(double(x2) - x1, double(y2) - y1);
    // The negated comparison also turns away a NaN length.
    if (!m_pCoor || !G_SafeDC.m_pDC || !(m_pCoor->FPtoDP(length) >= ShortestSegment)) return 0;
    SegmentPainter(*this, *G_SafeDC.m_pDC, {x1, y1}, {x2, y2}).Paint();
    return 1;
}

void ComplexLineType::DrawOffset(CDC* /*pDC*/, CFCoor* coor, float dx, float dy) {
    m_pCoor = coor;
    Draw(m_fX1 + dx, m_fY1 + dy, m_fX2 + dx, m_fY2 + dy);
    // Happens even when Draw returned 0, and must follow it, because Paint reads the style for its
    // pen.
    G_SafeDC.m_nPenStyle = PS_SOLID;
}

}  // namespace Corvane
