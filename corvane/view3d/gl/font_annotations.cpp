// The dimensions and leaders of CGLFont.
#include <corvane/view3d/gl/font.h>

#include <corvane/geometry/angles.h>
#include <corvane/view3d/gl/dimension_lines.h>
#include <corvane/view3d/gl/primitives.h>

#include <cmath>

using namespace Corvane;

namespace {

// Draws dimension chains and leaders from coordinates that the caller gives in the scene's own
// units. The forms that take points in space all end in one loop, which hands each pair of
// neighbours to the shared dimension drawing, with a printer that calls back into the font for the
// label. The leader sends its own lines and then prints its text above the shelf. Whatever the
// lighting was before, a call that draws leaves it on.
constexpr float ShortestDimension = 0.001f;
/// The gap between a leader's shelf and its text, as a share of a character's advance.
constexpr float ShelfGap = 0.2f;

// The result refers to the font and does not copy it, so it must not outlive the font.
LabelPrinter PrinterOf(CGLFont& font) {
    return [&font](const CString& label) { font.PrintString(label); };
}

}  // namespace

bool CGLFont::PrintDimension(int count, const float* xs, const float* ys, const float* zs) {
    glColor3fv(m_fDimColor);
    // Starting at 1 means that fewer than two points draw nothing, as does a null array; lighting
    // is still turned on and the result is still true.
    for (int i = 1; xs && ys && zs && i < count; ++i) {
        const CVector3 from(xs[i - 1], ys[i - 1], zs[i - 1]), to(xs[i], ys[i], zs[i]);
        if (from.Dist(to) > ShortestDimension) DrawAlignedDimension(from, to, m_fDimColor, PrinterOf(*this));
    }
    glEnable(GL_LIGHTING);
    return true;
}

bool CGLFont::PrintDimension(float x1, float y1, float z1, float x2, float y2, float z2) {
    const float xs[] = {x1, x2}, ys[] = {y1, y2}, zs[] = {z1, z2};
    return PrintDimension(2, xs, ys, zs);
}

bool CGLFont::PrintDimension_XY(float x1, float y1, float x2, float y2, float z) {
    const CVector3 from(x1, y1, z), to(x2, y2, z), way = to - from;
    const float length = way.Magnitude();
    // Written as a negation so that a length that is not a number is refused too. No OpenGL state
    // has changed yet.
    if (!(length > ShortestDimension)) return false;
    // The arctangent stays between -90 and 90 degrees, so swapping the ends does not turn the
    // label upside down: a way of (-3, -3) gives 45, just as (3, 3) does.
    const double angle = std::abs(way.x) <= ShortestDimension ? HalfPi : std::atan(way.y / way.x);

    DrawDimensionLines(from, to, DimensionGreen);
    PrintDimensionLabel(length, from + way / 2, static_cast<float>(Degrees(angle)), PrinterOf(*this));
    glEnable(GL_LIGHTING);
    return true;
}

bool CGLFont::PrintDimension_XZ(float, float, float, float, float) {
    return true;
}

bool CGLFont::PrintDimension_YZ(float, float, float, float, float) {
    return true;
}

bool CGLFont::PrintLeader(const wchar_t* text, float x, float y, float z, float length, int left, int up) {
    m_dXScale = m_dYScale = LabelScale;
    float advance = 0;
    const float width = Get_Text_Width(text, advance);
    // The slanted line runs at 45 degrees, so x and y each take length / √2: a length of 10 gives
    // about 7.07 each way.
    const auto reach = static_cast<float>(length / std::numbers::sqrt2);
    const CVector3 elbow(left ? x - reach : x + reach, up ? y + reach : y - reach, z);
    const CVector3 shelfEnd(left ? elbow.x - width : elbow.x + width, elbow.y, z);

    glDisable(GL_LIGHTING);
    glColor3fv(m_fDimColor);
    glBegin(GL_LINES);
    // GL_LINES takes its points in pairs, so the elbow is sent twice, to end the slant and to
    // begin the shelf.
    for (const CVector3 point : {CVector3(x, y, z), elbow, elbow, shelfEnd}) SendVertex(point);
    glEnd();

    const ScopedMatrix matrix;
    // The text begins at the shelf's left end, which is the far end when the leader points left.
    glTranslatef(left ? shelfEnd.x : elbow.x, elbow.y + ShelfGap * advance, z);
    PrintString(m_strText);
    glEnable(GL_LIGHTING);
    return true;
}
