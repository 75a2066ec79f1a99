// A slide's items, and the calls that add them.
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/geometry/shapes/point.h>

#include <array>
#include <cmath>
#include <memory>

using namespace Corvane;

namespace {

// Each call below that adds an item ends here; corners that a kind doesn't use stay zero. The
// unique_ptr owns the item until the array holds it, so that an exception from Add leaks nothing.
void AddItem(CQvSlide& slide, WORD kind, const std::array<float, 4>& x, const std::array<float, 4>& y) {
    auto item = std::make_unique<CSlideItem>();
    item->m_nKind = kind;
    std::ranges::copy(x, item->m_fX);
    std::ranges::copy(y, item->m_fY);
    slide.m_Items.Add(item.get());
    item.release();
}

/// (x, y) turned counter-clockwise about the origin, in radians.
CFPoint Turned(double x, double y, double angle) {
    return CFPoint(x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle));
}

float ToRadians(float degrees) {
    return degrees * PiF / 180;
}

}  // namespace

CSlideItem::~CSlideItem() = default;

void CQvSlide::Clear() {
    // The array holds bare pointers, so the items are deleted before it forgets them. It must end
    // up empty, because the destructor calls Clear again.
    for (CObject* item : m_Items) delete item;
    m_Items.RemoveAll();
}

// The two highest kinds are no colours.
void CQvSlide::SetColor(int color) {
    // A colour is an item of its own: 70000 is stored as 65533, and -1 as 0.
    AddItem(*this, static_cast<WORD>(std::clamp(color, 0, CSlideItem::Fill - 1)), {}, {});
}

void CQvSlide::Draw_Line(float x1, float y1, float x2, float y2) {
    AddItem(*this, CSlideItem::Vector, {x1, x2}, {y1, y2});
}

void CQvSlide::Draw_Lines(int count, const float* x, const float* y) {
    // A count below 2 adds nothing, nor does a null array.
    for (int i = 1; x && y && i < count; ++i) Draw_Line(x[i - 1], y[i - 1], x[i], y[i]);
}

void CQvSlide::Draw_Solid(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    AddItem(*this, CSlideItem::Fill, {x1, x2, x3, x4}, {y1, y2, y3, y4});
}

void CQvSlide::Draw_Pline(float x1, float y1, float x2, float y2, float startWidth, float endWidth) {
    const double direction = get_line_angle(x1, y1, x2, y2);
    // Half of each width, turned to the left of the direction. From (0, 0) to (10, 0) with widths
    // 2 and 4 the corners are (0, -1), (0, 1), (10, -2), (10, 2): the order of a SOLID, not round
    // the outline.
    const CFPoint start = Turned(0, startWidth / 2, direction), end = Turned(0, endWidth / 2, direction);
    Draw_Solid(x1 - start.x, y1 - start.y, x1 + start.x, y1 + start.y, x2 - end.x, y2 - end.y, x2 + end.x, y2 + end.y);
}

void CQvSlide::Draw_Pline(float x1, float y1, float x2, float y2, float width) {
    Draw_Pline(x1, y1, x2, y2, width, width);
}

void CQvSlide::Draw_Rect_C(float width, float height, float centreX, float centreY, float angle) {
    // The fifth corner repeats the first, so that Draw_Lines closes the outline.
    constexpr float Right[] = {-0.5f, 0.5f, 0.5f, -0.5f, -0.5f}, Up[] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f};
    float x[5], y[5];
    for (int i = 0; i < 5; ++i) {
        const CFPoint corner = Turned(Right[i] * width, Up[i] * height, ToRadians(angle));
        x[i] = centreX + corner.x;
        y[i] = centreY + corner.y;
    }
    Draw_Lines(5, x, y);
}

void CQvSlide::Draw_Rect_LB(float width, float height, float x, float y, float angle) {
    // A 4 by 2 rectangle at (0, 0), turned by 90 degrees, gets its centre at (-1, 2).
    const CFPoint toCentre = Turned(width / 2, height / 2, ToRadians(angle));
    Draw_Rect_C(width, height, x + toCentre.x, y + toCentre.y, angle);
}

void CQvSlide::MoveTo(float x, float y) {
    m_fPenX = x;
    m_fPenY = y;
}

void CQvSlide::MoveTo_Relative(float dx, float dy) {
    MoveTo(m_fPenX + dx, m_fPenY + dy);
}

void CQvSlide::LineTo(float x, float y) {
    // The line starts at the old pen position, so the pen moves last.
    Draw_Line(m_fPenX, m_fPenY, x, y);
    MoveTo(x, y);
}

void CQvSlide::LineTo_Relative(float dx, float dy) {
    LineTo(m_fPenX + dx, m_fPenY + dy);
}

void CQvSlide::PlineTo(float x, float y, float startWidth, float endWidth) {
    Draw_Pline(m_fPenX, m_fPenY, x, y, startWidth, endWidth);
    MoveTo(x, y);
}

void CQvSlide::PlineTo_Relative(float dx, float dy, float startWidth, float endWidth) {
    PlineTo(m_fPenX + dx, m_fPenY + dy, startWidth, endWidth);
}
