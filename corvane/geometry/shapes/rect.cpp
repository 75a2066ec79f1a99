// Measures, combinations and changes of world rectangles.
#include <corvane/geometry/shapes/rect.h>

#include <corvane/framework/core/numbers.h>
#include <corvane/framework/core/rect.h>

#include <cmath>

// Measures, combines and changes rectangles through their four bounds. Moving and growing both go
// through Inflect, which never reorders the bounds, so sides can turn negative and the measures
// here take magnitudes.
float CFRect::Area() const {
    return static_cast<float>(std::abs(static_cast<double>(Width()) * Height()));
}

int CFRect::IsFRectEmpty(float tolerance) const {
    return std::abs(Width()) < tolerance || std::abs(Height()) < tolerance;
}

int CFRect::IsFRectNull(float tolerance) const {
    return Nearest().Similar({}, tolerance) && Furthest().Similar({}, tolerance);
}

CFRect CFRect::IntersectFRect(const CFRect& other) const {
    // This test must come first, because the constructor sorts its corners: spans 0..1 and 3..4
    // would otherwise yield 1..3, the gap between them.
    if (!IntersectWith(other)) return {};
    return {std::max(minX, other.minX), std::max(minY, other.minY), std::min(maxX, other.maxX),
            std::min(maxY, other.maxY)};
}

CFRect& CFRect::operator+=(const CFPoint& by) {
    // Inflect pushes sides outwards, so the lower bounds need the opposite sign: by.x = 3 takes
    // 0..10 to 3..13.
    Inflect(-by.x, -by.y, by.x, by.y);
    return *this;
}

CFRect& CFRect::operator-=(const CFPoint& by) {
    return *this += CFPoint() - by;
}

CFRect& CFRect::OffSet(const CSize& margin) {
    const auto dx = static_cast<float>(margin.cx), dy = static_cast<float>(margin.cy);
    Inflect(dx, dy, dx, dy);
    return *this;
}

void CFRect::Inflect(float left, float bottom, float right, float top) {
    minX -= left;
    minY -= bottom;
    maxX += right;
    maxY += top;
}

CFRect& CFRect::Rotate(const CFPoint& centre, float angle) {
    const auto turned = [&](float x, float y) { return CFPoint(x, y).Rotate(centre, angle); };
    // Both diagonals are needed: a square turned by 45 degrees has one upright and one level, and
    // neither alone spans the box.
    return *this = CFRect(turned(minX, minY), turned(maxX, maxY)) | CFRect(turned(maxX, minY), turned(minX, maxY));
}

CFRect::operator CRect() const {
    using Corvane::SaturatedInt;
    return {SaturatedInt(minX), SaturatedInt(minY), SaturatedInt(maxX), SaturatedInt(maxY)};
}
