// Dimensions of a construction drawing: those made of plain entities, and real DIMENSION entities.
#include <corvane/drawing/document/builder/drafting.h>
#include <corvane/drawing/document/entity_calls.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/encoding.h>

using namespace Corvane;

namespace {

// Draws dimensions in two ways. The plain ones lay out extension lines, ticks and text in a local
// frame whose u axis runs along the measured line; the others check their points and hand them to
// Write_Dimension as one entity. In both, a null text stands for the measured length, and the
// variants that take points or omit the text reduce to a few methods that do the work. A linear
// dimension that gets drawn leaves m_strDimColor as the builder's current colour, while the angle
// dimension at the end restores the environment.
constexpr float Shortest = 0.0001f, Diagonal = 0.7071068f;
constexpr int Rotated = 0, Aligned = 1;

// fmod keeps the sign of its argument, hence the correction: 450 gives 90, and -90 gives 270.
float WithinTurn(float degrees) {
    const float reduced = std::fmod(degrees, 360.0f);
    return reduced < 0 ? reduced + 360 : reduced;
}

/// The given text or, for null, the length; kept in the builder.
const wchar_t* DimensionText(CBase_SGT& builder, const wchar_t* text, float length, int decimals) {
    if (!text) CopyText(builder.m_szFormat, Format(L"%%.%df", std::clamp(decimals, 0, 20)));
    // The text goes through a temporary CString, so it may itself point at m_szText. The result
    // lasts until the next dimension text is written.
    CopyText(builder.m_szText, text ? CString(text) : Format(builder.m_szFormat, length));
    return builder.m_szText;
}

/// Points are in builder coordinates: the two that are measured, one on the dimension line, and the text's.
ACAD_DIMENSION* WriteDimension(CBase_SGT& builder, int type, std::array<CFPoint, 4> points, const wchar_t* text,
                               const wchar_t* styleName) {
    const auto& [from, to, onLine, textAt] = points;
    // Where the builder's transform puts them: a point that it takes beyond the float range is lost as one that no
    // number gave. Another program would refuse the file, and a box would stop a batch.
    std::array<CFPoint, 4> placed = points;
    for (CFPoint& point : placed) builder.Convert_XY(point.x, point.y);
    const auto isFinite = [](const CFPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    // The lengths are tested as well, because finite points can lie so far apart that their
    // distance overflows.
    if (!std::ranges::all_of(points, isFinite) || !std::ranges::all_of(placed, isFinite) ||
        !std::isfinite(Length(from, to)) || !std::isfinite(Length(placed[0], placed[1]))) {
        tell_error1(Report::Note, L"Dimension Point Error !");
        return nullptr;
    }
    ACAD_DIMSTYLE* style = builder.FindDimStyle(styleName);
    // This changes the shared style, so it also reaches other dimensions that name it; the last
    // scale set counts.
    if (style) style->DIMSCALE = builder.m_fTextScale;
    const float angle = WithinTurn(Frame(from, to).Angle() + builder.m_fRotate);
    // The length is taken before the transform: with m_fScale 0.5, a distance of 3000 is drawn
    // 1500 long and still reads 3000.
    text = DimensionText(builder, text, Length(from, to), style ? style->DIMDEC : builder.m_nDimDecimals);
    // Has to precede the call below, which passes m_strColor on.
    builder.SetCurColor(builder.m_strDimColor);
    const auto& [first, second, placedOnLine, placedText] = placed;
    return builder.Write_Dimension(styleName, placedOnLine.x, placedOnLine.y, 0, placedText.x, placedText.y, 0, 0, 0, 0,
                                   type, text, first.x, first.y, 0, second.x, second.y, 0, 0, 0, 0, 0, 0, 0, 0, angle,
                                   builder.m_fBiLiChi, 1, L"TC", builder.m_strLayer, builder.m_strColor,
                                   builder.m_strLType);
}

}  // namespace

void CBase_SGT::Cal_Text_Position(int above, float length, float textWidth, float& x, float& y) const {
    // m_nDimTextOut matters just when the text does not fit between the ends. Its flags are tested
    // in the order below, above, then left or right.
    const int place = length > textWidth ? 0 : m_nDimTextOut;
    // A tick reaches 0.5 * m_fDimTickLen * Diagonal along the line, so a factor of 0.6 starts the
    // text just past it.
    const float besideTick = 0.6f * m_fDimTickLen * Diagonal, line = m_fDimTextGap + m_fDimTextHeight;
    // x counts from the start of the dimension line and y from the line itself. With a gap of 50,
    // a text height of 250 and an overshoot of 250, y becomes 300 for TextAbove and -550 for
    // TextBelow.
    x = length / 2 - textWidth / 2;
    if (place & TextBelow) {
        y = -m_fDimExtOver - line;
    } else if (place & TextAbove) {
        y = line;
    } else if (place & (TextLeft | TextRight)) {
        x = place & TextLeft ? -textWidth - besideTick : length + besideTick;
        y = m_fDimTextGap;
    } else {
        y = above ? m_fDimTextGap : -line;
    }
}

void CBase_SGT::Draw_Dim_Polar(float x, float y, float length, const wchar_t* text, float angle, int above, int side) {
    // Written as a negation so that a NaN length is turned away too.
    if (!(std::abs(length) >= Shortest && std::isfinite(length))) return;
    if (!text) text = DimensionText(*this, nullptr, length, m_nDimDecimals);
    SetCurColor(m_strDimColor);
    angle = WithinTurn(angle);
    // The line lies m_fDimOffset to the right of the measuring direction, so exchanging the two
    // points moves it to the other side.
    const Frame line(Frame({x, y}, Radians(angle)).At(0, -m_fDimOffset), Radians(angle));

    const Drafter draft(*this);
    // v grows to the left, which for a positive offset is back towards the measured points. With
    // side set, the long part of an extension line runs that way; otherwise it runs the other way.
    for (const auto& [u, reach] : {std::pair(0.0f, m_fDimExtLen1), std::pair(length, m_fDimExtLen2)})
        draft.Line(line.At(u, side ? -m_fDimExtOver : -reach), line.At(u, side ? reach : m_fDimExtOver));
    draft.Line(line.At(0, 0), line.At(length, 0));
    // Half the stroke's extent along both axes: a tick length of 200 gives -70.7 to 70.7, a stroke
    // at 45 degrees.
    const float tick = 0.5f * m_fDimTickLen * Diagonal;
    for (const float u : {0.0f, length})
        draft.Stroke(line.At(u - tick, -tick), line.At(u + tick, tick), m_fDimTickWidth);
    float u = 0, v = 0;
    Cal_Text_Position(above, length, TextWidth(*this, text, m_fDimTextHeight), u, v);
    draft.Text(line.At(u, v), m_fDimTextHeight, angle, text);
}

void CBase_SGT::Draw_Dim_Polar(float x, float y, float length, float angle, int above, int side) {
    Draw_Dim_Polar(x, y, length, nullptr, angle, above, side);
}

void CBase_SGT::Draw_Dim_Points(float x1, float y1, float x2, float y2, const wchar_t* text, int above, int side) {
    const CFPoint from(x1, y1), to(x2, y2);
    Draw_Dim_Polar(x1, y1, Length(from, to), text, Frame(from, to).Angle(), above, side);
}

void CBase_SGT::Draw_Dim_Points(float x1, float y1, float x2, float y2, int above, int side) {
    Draw_Dim_Points(x1, y1, x2, y2, nullptr, above, side);
}

ACAD_DIMENSION* CBase_SGT::Draw_AlignedDim(float x1, float y1, float x2, float y2, float x3, float y3,
                                           const wchar_t* text, const wchar_t* style) {
    if (FindDimStyle(style))
        return WriteDimension(*this, Aligned, {{{x1, y1}, {x2, y2}, {x3, y3}, {x3, y3}}}, text, style);
    tell_error1(Report::Note, L"没有找到尺寸样式%s!", style);
    return nullptr;
}

void CBase_SGT::Draw_Dim_Points_deviz(float x1, float y1, float x2, float y2, const wchar_t* style, const wchar_t* text,
                                      int, int) {
    // The first point also serves as the point on the dimension line, which therefore runs through
    // the measured points.
    WriteDimension(*this, Rotated, {{{x1, y1}, {x2, y2}, {x1, y1}, {(x1 + x2) / 2, (y1 + y2) / 2}}}, text, style);
}

void CBase_SGT::Draw_Dim_Polar_deviz(float x, float y, float length, const wchar_t* style, const wchar_t* text,
                                     float angle, int, int) {
    const CFPoint end = Frame({x, y}, Radians(angle)).At(length, 0);
    Draw_Dim_Points_deviz(x, y, end.x, end.y, style, text, 0, 0);
}

void CBase_SGT::Draw_Dim_Points_deviz(int count, const float* x, const float* y, const wchar_t* style, int reverse, int,
                                      int) {
    if (!AllGiven(x, y)) return;
    for (int from = 0; from + 1 < count; ++from) {
        // Reversing swaps the ends within a pair but keeps the order of the pairs: three points
        // give 1-0, 2-1 instead of 0-1, 1-2.
        const int start = reverse ? from + 1 : from, end = reverse ? from : from + 1;
        Draw_Dim_Points_deviz(x[start], y[start], x[end], y[end], style, nullptr, 0, 0);
    }
}

int CBase_SGT::Add_DimBlock(const wchar_t* name, float width, float size, int flags, float x, float y, float z,
                            const wchar_t* layer, const wchar_t*, const wchar_t* linetype) {
    const auto placed = [&](float offset) {
        CFPoint point(x + offset, y + offset);
        Convert_XY(point.x, point.y);
        return DxfPoint{point.x, point.y, z};
    };
    auto tick = std::make_unique<ACAD_POLYLINE>();
    // In DXF, colour 0 means BYBLOCK, so the tick takes its colour from whatever inserts the
    // block. On failure nothing has been added yet and the tick is freed.
    if (!SetAttributes(*this, *tick, layer, CString(m_strDimColor) == L"BYLAYER" ? 0 : ColourFromText(m_strDimColor),
                       linetype))
        return 0;
    SetCurColor(m_strDimColor);
    tick->m_dStartWidth = tick->m_dEndWidth = width * m_fScale;
    for (const float sign : {-1, 1}) tick->AddVertex(placed(sign * size * Diagonal / 2));

    auto block = std::make_unique<ACAD_BLOCK>();
    CopyText(block->m_szName, name);
    block->m_nFlags = flags;
    block->m_ptBase = placed(0);
    AppendTo(block->m_EntityList, std::move(tick));
    AppendTo(m_BlockList, std::move(block));
    return 1;
}

void CBase_SGT::Draw_DimJiaoDu(float x, float y, float startAngle, float endAngle, const wchar_t* text, float radius) {
    constexpr float Overshoot = 3;
    if (std::abs(endAngle - startAngle) < 1) return;
    // Rays of no finite length would be written as lines to the origin, and their arc with a radius of 0.
    if (!std::isfinite(radius * m_fBiLiChi) || !std::isfinite(startAngle + endAngle)) return;
    const Drafter draft(*this, m_strDimColor);
    // Taken before UsePaperSizes drops the transform: the vertex follows origin, scale and
    // rotation, while the radius and the angles do not.
    const CFPoint vertex = draft.Placed(x, y);
    draft.UsePaperSizes();
    // Rays shorter than the overshoot leave no room for the arc.
    const float arcRadius = std::max(radius - Overshoot, 0.0f) * m_fBiLiChi;
    // At m_fBiLiChi 100, a radius of 15 gives rays of 1500 and an arc of 1200.
    if (arcRadius > 0) Draw_Arc(vertex.x, vertex.y, arcRadius, startAngle, endAngle);
    for (const float angle : {startAngle, endAngle})
        draft.Line(vertex, Frame(vertex, Radians(angle)).At(radius * m_fBiLiChi, 0));

    CFPoint textAt = Frame(vertex, Radians((startAngle + endAngle) / 2)).At(arcRadius, 0);
    // On the left of the vertex the text is moved back by an estimated width of one text height
    // per character, so that it does not run over the arc.
    if (const float direction = Frame(vertex, textAt).Angle(); direction > 135 && direction < 225)
        textAt.x -= CharacterCount(text) * m_fDimTextHeight;
    draft.Text(textAt, m_fDimTextHeight, 0, text);
}
