// Reinforcement: bars, stirrups and ties, and their notation.
#include <corvane/drawing/document/builder/drafting.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/framework/core/format.h>

using namespace Corvane;

namespace {

// Draws reinforcement by setting the bar colour through a Drafter and passing m_fGangJinWidth as
// the pen width to the general calls for polylines, rectangles and rings. Only the tie works out a
// shape of its own. The notation functions are static and draw nothing: they format a text and
// copy it into the caller's buffer.
constexpr int Grades = 14, NotationSize = 100;

wchar_t GradeGlyph(int grade) {
    return 129 + grade;
}

bool IsGrade(int grade) {
    return grade >= 1 && grade <= Grades;
}

void Store(wchar_t* buffer, const CString& notation) {
    // The limit is a constant because a bare pointer doesn't carry its buffer's size. A null
    // buffer is skipped.
    if (buffer) CopyText(buffer, NotationSize, notation.View());
}

}  // namespace

void CBase_SGT::Draw_XianGangJin(float x1, float y1, float x2, float y2) {
    Drafter(*this, m_strGJColor).Stroke({x1, y1}, {x2, y2}, m_fGangJinWidth);
}

void CBase_SGT::Draw_XianGangJin(int count, float* x, float* y) {
    const Drafter coloured(*this, m_strGJColor);
    // A separate list, because Draw_Pline scales widths in place and would otherwise need the
    // member itself. A negative count must not reach the vector as a size.
    std::vector<float> widths(std::max(count, 0), m_fGangJinWidth);
    Draw_Pline(count, x, y, nullptr, 0, widths.data(), widths.data());
}

void CBase_SGT::Draw_XianGangJin_Out_2PraLine(float x1, float y1, float x2, float y2) {
    const Drafter coloured(*this, m_strGJColor);
    Draw_PLine_Out_2PraLine(x1, y1, x2, y2, m_fGangJinWidth);
}

void CBase_SGT::Draw_YuanDianGangJin(float x, float y, float dx, float dy) {
    const float radius = m_fGangJinDotSize / 2;
    // With a dot size of 4, x = 10 and dx = 1, the centre moves to 12 and the dot just touches 10
    // from the right.
    Draw_DoNutGangJin(x + dx * radius, y + dy * radius, 0, radius);
}

void CBase_SGT::Draw_DoNutGangJin(float x, float y, float innerRadius, float outerRadius) {
    const Drafter coloured(*this, m_strGJColor);
    Draw_DoNut(x, y, innerRadius, outerRadius);
}

void CBase_SGT::Draw_RectGangJin_C(float width, float height, float x, float y, float angle, float inset) {
    const Drafter coloured(*this, m_strGJColor);
    // The centre stays put while the sides move in. For a width of 10 and a bar of 0.5, inset 1
    // gives 9.5, so the bar's outer edges span the full 10.
    Draw_Rect_C(width - inset * m_fGangJinWidth, height - inset * m_fGangJinWidth, x, y, angle, m_fGangJinWidth);
}

void CBase_SGT::Draw_RectGangJin_LB(float width, float height, float x, float y, float angle) {
    const Drafter coloured(*this, m_strGJColor);
    Draw_Rect_LB(width, height, x, y, angle, m_fGangJinWidth);
}

void CBase_SGT::Draw_RectGangJin_C_CutL(float width, float height, float x, float y, float angle, float gapAt,
                                        float gap, float inset) {
    const Drafter coloured(*this, m_strGJColor);
    // gapAt is passed on unreduced and so counts from the bottom of the smaller rectangle.
    Draw_Rect_C_CutL(width - inset * m_fGangJinWidth, height - inset * m_fGangJinWidth, x, y, angle, m_fGangJinWidth,
                     gapAt, gap);
}

void CBase_SGT::Draw_RectGangJin_LB_CutL(float width, float height, float x, float y, float angle, float gapAt,
                                         float gap) {
    const Drafter coloured(*this, m_strGJColor);
    Draw_Rect_LB_CutL(width, height, x, y, angle, m_fGangJinWidth, gapAt, gap);
}

// The tie is the inner tangent of two circles round the bars, with a hook at each end.
void CBase_SGT::Draw_LaJieJin(float x1, float y1, float x2, float y2, int side) {
    const CFPoint first(x1, y1), second(x2, y2);
    // The bar's radius plus half the tie's width, so that the tie's edge, not its middle, touches
    // the bar.
    const double r = (m_fGangJinDotSize + m_fGangJinWidth) / 2, halfApart = Length(first, second) / 2;
    // Without this the root below would be zero or of a negative number. The negated test also
    // stops NaN.
    if (!(halfApart > r)) return;
    // Half the length between the tangent points: bars 10 apart with r = 3 give 4, and a tilt of
    // atan(3 / 4).
    const double half = std::sqrt(halfApart * halfApart - r * r), sense = side == 1 ? -1 : 1, hook = sense * 2 * r;
    const Frame tie({(x1 + x2) / 2, (y1 + y2) / 2}, get_line_angle(x1, y1, x2, y2) + sense * std::atan(r / half));
    const Drafter coloured(*this, m_strGJColor);
    DrawWidePolyline(*this,
                     {tie.At(r - half, hook), tie.At(-half - r, hook), tie.At(-half - r, 0), tie.At(half + r, 0),
                      tie.At(half + r, -hook), tie.At(half - r, -hook)},
                     m_fGangJinWidth);
}

void CBase_SGT::FormString_GJ_nqd(wchar_t* buffer, int count, int grade, int diameter) {
    if (IsGrade(grade)) Store(buffer, Format(L"%d%c%d", count, GradeGlyph(grade), diameter));
}

void CBase_SGT::FormString_GJ_qdas(wchar_t* buffer, int grade, int diameter, int spacing) {
    if (IsGrade(grade)) Store(buffer, Format(L"%c%d@%d", GradeGlyph(grade), diameter, spacing));
}

void CBase_SGT::FormString_GJX_nqd(wchar_t* buffer, int count, int kind) {
    // No grade check is needed, as the sign is fixed. Count 6 and kind 12 give "6-7", character
    // 130 and "4".
    const wchar_t* wire = kind == 9 ? L"3" : kind == 12 ? L"4" : kind == 15 ? L"5" : L"";
    Store(buffer, Format(L"%d-7%c%s", count, GradeGlyph(1), wire));
}
