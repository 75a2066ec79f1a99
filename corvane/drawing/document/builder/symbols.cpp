// The small symbols of a construction drawing. Plain numbers are millimetres of paper.
#include <corvane/drawing/document/builder/drafting.h>
#include <corvane/drawing/document/builder/shared_steps.h>
#include <corvane/drawing/entities/text_helpers.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/numbers.h>

using namespace Corvane;

// Draws cut lines, level marks, titles, arrows and similar marks from plain lines, circles and
// texts. Where a method calls Placed, it does so before UsePaperSizes or DropTransform, so the
// caller's points are converted first and the symbol is then laid out around the results. A Frame
// from the first point to the second counts along and across the line, which lets a symbol follow
// its direction. The short overloads pass the builder's stored sizes to the long ones, and the
// arrow methods for lines and arcs end in DrawArrow.
void CBase_SGT::Draw_Cut_Sym(float x1, float y1, float x2, float y2, float overshoot, float height, float width) {
    const Drafter draft(*this);
    const CFPoint from = draft.Placed(x1, y1), to = draft.Placed(x2, y2);
    draft.UsePaperSizes();
    const Frame line(from, to);
    const float length = Length(from, to), middle = length / 2;
    // The break is a zigzag about the middle, twice `width` long in all. With length 100,
    // overshoot 3, height 6 and width 4 the points are (-3, 0), (46, 0), (48, 3), (52, -3), (54,
    // 0) and (103, 0).
    draft.Lines({line.At(-overshoot, 0), line.At(middle - width, 0), line.At(middle - width / 2, height / 2),
                 line.At(middle + width / 2, -height / 2), line.At(middle + width, 0), line.At(length + overshoot, 0)});
}

void CBase_SGT::Draw_Cut_Sym(float x1, float y1, float x2, float y2) {
    Draw_Cut_Sym(x1, y1, x2, y2, m_fCutSymExt, m_fCutSymHeight, m_fCutSymWidth);
}

void CBase_SGT::Draw_PouXian(float x1, float y1, float x2, float y2, const wchar_t* text, float length, float width,
                             float textHeight, int along, int above) {
    const Drafter draft(*this);
    const CFPoint from = draft.Placed(x1, y1), to = draft.Placed(x2, y2);
    draft.DropTransform();
    const Frame line(from, to);
    // Below the line the text has to drop by its own height as well: with width 0.5 and height 5
    // it starts at -5.5 when it runs along the line, and at -4 when it is turned by 90 degrees.
    const float textLevel = above ? width : -width - (along ? 1 : 0.7f) * textHeight;
    for (const float u : {0.0f, Length(from, to)}) {
        draft.Stroke(line.At(u - length / 2, 0), line.At(u + length / 2, 0), width);
        draft.Text(line.At(u, textLevel), textHeight, line.Angle() + (along ? 0 : 90), text);
    }
}

void CBase_SGT::Draw_PouXian(float x1, float y1, float x2, float y2, const wchar_t* text, int along, int above) {
    Draw_PouXian(x1, y1, x2, y2, text, m_fPouXianLen, m_fPouXianWidth, m_fPouXianTextHeight, along, above);
}

void CBase_SGT::Draw_ZhouFu(float x1, float y1, float x2, float y2, const wchar_t* text) {
    const Drafter draft(*this, m_strDimColor);
    const CFPoint from = draft.Placed(x1, y1), to = draft.Placed(x2, y2);
    draft.UsePaperSizes();
    const float radius = 4 * m_fBiLiChi;
    // One radius past the end puts the rim exactly on `to`: a line of 20 with a radius of 4 has
    // its centre at 24, and line and circle meet at 20.
    const CFPoint centre = Frame(from, to).At(Length(from, to) + radius, 0);
    draft.Line(from, to);
    draft.Circle(centre, radius);
    draft.Text(centre - CFPoint(TextWidth(*this, text, m_fDimTextHeight) / 2, m_fDimTextHeight / 2), m_fDimTextHeight,
               0, text);
}

void CBase_SGT::Draw_TuMianXian(float x1, float y1, float x2, float y2, float spacing, int pen) {
    constexpr int ThinPen = 2, MostTicks = 100'000;
    const CFPoint from(x1, y1), to(x2, y2);
    const Drafter draft(*this);
    // A pen outside 0 to 2 falls back to 2, which also keeps the index within the widths used
    // here.
    draft.Stroke(from, to, m_fBiKuan[pen >= 0 && pen <= ThinPen ? pen : ThinPen]);
    // The lower bounds keep the division below away from zero and the number of ticks near 100,000
    // at most. A spacing of 1 on a line of 1,000,000 becomes 10.
    spacing = std::max({0.0001f, spacing, Length(from, to) / MostTicks});
    const Frame line(from, to);
    // Each tick climbs at 45 degrees from one spacing off the line to the line itself. A length of
    // 10 with spacing 3 gives three ticks, the last ending at 9.
    for (int k = 0, ticks = SaturatedInt(Length(from, to) / spacing); k < ticks; ++k)
        draft.Line(line.At(k * spacing, -spacing), line.At((k + 1) * spacing, 0));
}

void CBase_SGT::Draw_BiaoGao(float x, float y, float level, int leftward) {
    constexpr wchar_t PlusMinus = 128;
    // A level that a calculation failed to find is marked nowhere, rather than with the run-time's text for it.
    if (!std::isfinite(level)) return;
    // A level that rounds to nothing gets the sign in front of 0.000, so -0.00005 does not come
    // out as "-0.000". A level of 3.6 gives "3.600".
    const CString label = std::abs(level) < 0.0001f ? Format(L"%c%.3f", PlusMinus, 0.0) : Format(L"%.3f", level);
    // The length of the top line is estimated from the character count, not measured. With a size
    // of 3 and m_fZiGao[0] of 3, "3.600" reaches 3 + 5 * 3 * 0.85 = 15.75.
    const float size = 3 * m_fBiLiChi, top = y + size, reach = size + label.GetLength() * m_fZiGao[0] * 0.85f;
    const float sense = leftward ? -1 : 1;
    const Drafter draft(*this, m_strDimColor);
    draft.Line({x, y}, {x - size, top});
    draft.Line({x, y}, {x + size, top});
    // It starts at the corner of the triangle away from the text and so closes the triangle too.
    // `sense` mirrors it for a leftward mark, whose text then begins at the far end.
    draft.Line({x - sense * size, top}, {x + sense * reach, top});
    draft.Text({leftward ? x - reach : x, top + m_fDimTextGap}, m_fDimTextHeight, 0, label);
}

void CBase_SGT::Draw_TuMing(float x, float y, const wchar_t* text, int thickLine, int thinLine) {
    const Drafter draft(*this);
    constexpr float Indent = 0.05f;
    // TextWidth measures in the builder's current style, so the style is chosen before the title
    // is measured.
    SetCurStyle(ChineseStyle);
    // Half the height is room enough for a Latin character, but not for a Chinese one.
    const float needed = TextWidth(*this, text, m_fTuMingTextHeight) / (1 - 2 * Indent);
    // If CharacterCount gives 4 at height 5, the line is 10 long. Chinese text measured at 18
    // needs 18 / 0.9 = 20, which leaves an indent of 1 at both ends.
    const float width =
        std::max(CharacterCount(text) * m_fTuMingTextHeight / 2, HasHzChar(text ? text : L"") ? needed : 0);
    const float thinLevel = -1.2f * m_fBiLiChi;
    const Frame line(draft.Placed(x, y) - CFPoint(width / 2, 0), 0.0);
    draft.UsePaperSizes();
    if (thickLine) draft.Stroke(line.At(0, 0), line.At(width, 0), m_fTuMingLineWidth);
    if (thinLine) draft.Line(line.At(0, thinLevel), line.At(width, thinLevel));
    draft.Text(line.At(Indent * width, m_fDimTextGap + m_fTuMingLineWidth / 2), m_fTuMingTextHeight, 0, text);
}

void CBase_SGT::DrawArrow(float x, float y, float angle) {
    for (const float side : {m_fArrowHalfWidth, -m_fArrowHalfWidth}) {
        // `angle` is in degrees and points towards the tip; the barbs lie behind it. A tip at (10,
        // 0) with angle 0, length 3 and half width 0.5 has barbs at (7, 0.5) and (7, -0.5).
        const CFPoint barb = Frame({x, y}, Radians(angle)).At(-m_fArrowLen, side);
        Draw_Line(x, y, barb.x, barb.y);
    }
}

void CBase_SGT::DrawLineArrow(float x1, float y1, float x2, float y2) {
    Draw_Line(x1, y1, x2, y2);
    DrawArrow(x2, y2, Degrees(get_line_angle(x1, y1, x2, y2)));
}

void CBase_SGT::DrawArcArrow(float x, float y, float radius, float startAngle, float endAngle, int atStart) {
    constexpr float FromRadius = 80;  // A little less than the tangent, so that the head follows the curve.
    Draw_Arc(x, y, radius, startAngle, endAngle);
    const CFPoint tip = Frame({x, y}, Radians(atStart ? startAngle : endAngle)).At(radius, 0);
    // The head points out of the arc at the chosen end. For an arc from 0 to 90 degrees it is
    // drawn at 170 at the end, where the tangent is 180, and at -80 at the start, where it is -90.
    DrawArrow(tip.x, tip.y, atStart ? startAngle - FromRadius : endAngle + FromRadius);
}
