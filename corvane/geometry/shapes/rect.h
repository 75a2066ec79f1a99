// The axis-aligned world rectangle: extents, selection windows and visible areas.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/shapes/point.h>

#include <algorithm>

class CFShape;
class CRect;
class CSize;

/// A rectangle in world units. Constructors and Init order the corners; nothing else does.
class CORVANE_API CFRect {
public:
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    constexpr CFRect() = default;
    /// From two opposite corners in any order.
    constexpr CFRect(float x1, float y1, float x2, float y2)
        : minX(std::min(x1, x2)), minY(std::min(y1, y2)), maxX(std::max(x1, x2)), maxY(std::max(y1, y2)) {}
    constexpr CFRect(const CFPoint& p1, const CFPoint& p2) : CFRect(p1.x, p1.y, p2.x, p2.y) {}
    /// The box of the element drawn with a flat-ended pen of this width.
    CFRect(float width, const CFShape& shape);

    /// These set the rectangle from two opposite corners in any order.
    void Init(float x1, float y1, float x2, float y2) { *this = CFRect(x1, y1, x2, y2); }
    void Init(const CFPoint& p1, const CFPoint& p2) { *this = CFRect(p1, p2); }
    void SetFRect(float x1, float y1, float x2, float y2) { Init(x1, y1, x2, y2); }
    void SetFRect(const CFPoint& p1, const CFPoint& p2) { Init(p1, p2); }

    /// Negative when the rectangle has been shrunk past nothing.
    float Width() const { return maxX - minX; }
    float Height() const { return maxY - minY; }
    /// Never negative.
    float Area() const;
    /// The lower left corner.
    CFPoint Nearest() const { return {minX, minY}; }
    /// The upper right corner.
    CFPoint Furthest() const { return {maxX, maxY}; }

    /// 1 when the width or the height is below the tolerance.
    int IsFRectEmpty(float tolerance) const;
    /// 1 when all four bounds are nearer to 0 than the tolerance.
    int IsFRectNull(float tolerance) const;
    /// 1 when the point lies in or on the rectangle grown by the tolerance.
    int FpInFRect(float x, float y, float tolerance) const {
        return x - minX >= -tolerance && x - maxX <= tolerance && y - minY >= -tolerance && y - maxY <= tolerance;
    }
    int FpInFRect(const CFPoint& point, float tolerance) const { return FpInFRect(point.x, point.y, tolerance); }
    /// 1 when the other rectangle lies wholly in or on this one.
    int Contains(const CFRect& other) const { return FpInFRect(other.Nearest(), 0) && FpInFRect(other.Furthest(), 0); }
    /// 1 when the rectangles overlap or touch.
    int IntersectWith(const CFRect& other) const {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }

    /// The box of both. No rectangle counts as empty: a union with the default one reaches the origin.
    CFRect UnionFRect(const CFRect& other) const {
        CFRect both;
        both.minX = std::min(minX, other.minX);
        both.minY = std::min(minY, other.minY);
        both.maxX = std::max(maxX, other.maxX);
        both.maxY = std::max(maxY, other.maxY);
        return both;
    }
    CFRect operator|(const CFRect& other) const { return UnionFRect(other); }
    /// The common part, or (0, 0, 0, 0) when the rectangles do not even touch.
    CFRect IntersectFRect(const CFRect& other) const;
    CFRect operator&(const CFRect& other) const { return IntersectFRect(other); }

    /// These move the rectangle.
    CFRect& operator+=(const CFPoint& by);
    CFRect& operator-=(const CFPoint& by);
    /// Despite its name, GROWS the rectangle by cx to the left and right and by cy up and down.
    CFRect& OffSet(const CSize& margin);
    /// Grows each side outwards by its own amount.
    void Inflect(float left, float bottom, float right, float top);
    /// Becomes the box of its own corners turned counter-clockwise about `centre`.
    CFRect& Rotate(const CFPoint& centre, float angle);

    /// The same numbers cut to integers, with top = minY. CFCoor::FPtoDP maps to the device.
    operator CRect() const;
};
