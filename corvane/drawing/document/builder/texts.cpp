// Texts of a construction drawing: upright, along segments and along arcs.
#include <corvane/drawing/document/builder/drafting.h>
#include <corvane/drawing/document/builder/shared_steps.h>

using namespace Corvane;

namespace {

// Turns a place on a segment or an arc into a start point and an angle, and leaves the drawing to
// Draw_Text. The segment methods go through DrawBeside, which takes `share` as a fraction of the
// segment's length and then shifts the point along and across it. Draw_Text alone applies the
// builder's conversion, text scale and rotation, so the other methods pass unconverted values.
void DrawBeside(CBase_SGT& builder, const CFPoint& from, const CFPoint& to, float share, CFPoint shift, float turn,
                float height, const wchar_t* text) {
    const Frame segment(from, to);
    const CFPoint at = segment.At(share * Length(from, to) + shift.x, shift.y);
    builder.Draw_Text(at.x, at.y, height, segment.Angle() + turn, text);
}

}  // namespace

float Corvane::TextWidth(CBase_SGT& builder, const wchar_t* text, float height) {
    return builder.GetTextWidth(text ? text : L"", height, WidthFactor, builder.m_strStyle);
}

ACAD_TEXT* CBase_SGT::Draw_Text(float x, float y, float height, float angle, const wchar_t* text) {
    CFPoint start(x, y);
    Convert_XY(start.x, start.y);
    height *= m_fTextScale;
    angle += m_fRotate;
    // A text that would read upside down starts from the opposite corner of its box and gets a
    // half turn, so it covers the same area. At (0, 0), 20 wide, 5 high and at 180 degrees, it
    // starts at (-20, -5) with 360. The width is taken after scaling for this reason.
    if (angle > 91 && angle <= 271) {
        start = Frame(start, Radians(angle)).At(TextWidth(*this, text, height), height);
        angle += 180;
    }
    return Write_Text(start.x, start.y, 0, height, angle, text, m_strStyle, m_strLayer, m_strColor, m_strLType);
}

void CBase_SGT::Draw_Text_Along_Line(float x1, float y1, float x2, float y2, int divisions, int position,
                                     const wchar_t* text, float height, float offset) {
    DrawBeside(*this, {x1, y1}, {x2, y2}, Share(position, divisions), {0, offset}, 0, height, text);
}

void CBase_SGT::Draw_Text_Vertical_Line(float x1, float y1, float x2, float y2, int divisions, int position,
                                        const wchar_t* text, float height, float offset) {
    DrawBeside(*this, {x1, y1}, {x2, y2}, Share(position, divisions), {0, offset}, 90, height, text);
}

void CBase_SGT::Draw_Text_Along_Line_Exact(float x1, float y1, float x2, float y2, float share, int align,
                                           const wchar_t* text, float height, float offset) {
    constexpr int Centred = 0, Ending = 1;
    // The part of the text that lies before the point. On a segment of 100 with share 0.5, a text
    // 20 wide starts at 40 when centred, at 30 when ending there and otherwise at 50.
    const float before = align == Centred ? 0.5f : align == Ending ? 1 : 0;
    DrawBeside(*this, {x1, y1}, {x2, y2}, share, {-before * TextWidth(*this, text, height), offset}, 0, height, text);
}

void CBase_SGT::Draw_Text_Along_Arc(float x, float y, float radius, float startAngle, float endAngle, int divisions,
                                    int position, const wchar_t* text, float height, float offset) {
    // The arc's angles are in radians, unlike the angle that Draw_Text takes.
    const Frame ray({x, y}, startAngle + Share(position, divisions) * (endAngle - startAngle));
    // A positive offset moves the text towards the centre. Half its width back along the tangent
    // centres it on the ray.
    const CFPoint at = ray.At(radius - offset, -TextWidth(*this, text, height) / 2);
    Draw_Text(at.x, at.y, height, ray.Angle() + 90, text);
}
