// Integer sizes, points and rectangles, interchangeable with the Windows structures. Sums wrap round, because a
// coordinate far outside the device may have been limited to the range of int.
#pragma once

#include <corvane/framework/core/numbers.h>
#include <corvane/framework/core/win32.h>

#include <utility>

/// A width and a height.
class CSize : public SIZE {
public:
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}
    // Explicit, while CPoint takes a SIZE implicitly: with both implicit, points and sizes would
    // convert both ways and mixed sums could become ambiguous.
    constexpr explicit CSize(POINT point) : SIZE{point.x, point.y} {}

    friend constexpr bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
    // The base of nearly all arithmetic here, as points and rectangles work through it. A width of
    // 2147483647 plus 1 gives -2147483648.
    constexpr CSize operator+(SIZE size) const {
        return {Corvane::WrappingSum(cx, size.cx), Corvane::WrappingSum(cy, size.cy)};
    }
    constexpr CSize operator-(SIZE size) const {
        return {Corvane::WrappingDifference(cx, size.cx), Corvane::WrappingDifference(cy, size.cy)};
    }
    // Subtracting from zero keeps the wrapping, so the lowest int negates to itself instead of
    // overflowing.
    constexpr CSize operator-() const { return CSize() - *this; }
    constexpr CSize& operator+=(SIZE size) { return *this = *this + size; }
    constexpr CSize& operator-=(SIZE size) { return *this = *this - size; }
};

/// A point in device or logical units.
class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int initialX, int initialY) : POINT{initialX, initialY} {}
    constexpr CPoint(POINT point) : POINT(point) {}
    constexpr CPoint(SIZE size) : POINT{size.cx, size.cy} {}
    /// The point that a mouse message packs into its parameter.
    constexpr explicit CPoint(LPARAM packed) : POINT{static_cast<short>(packed), static_cast<short>(packed >> 16)} {}

    constexpr void SetPoint(int newX, int newY) { *this = {newX, newY}; }
    constexpr void Offset(int dx, int dy) { *this += CSize(dx, dy); }
    constexpr void Offset(CPoint offset) { *this += offset; }

    friend constexpr bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
    // The sum is a CSize, which the implicit constructor from SIZE turns back into a point.
    constexpr CPoint operator+(SIZE size) const { return CSize(*this) + size; }
    constexpr CPoint operator-(SIZE size) const { return CSize(*this) - size; }
    // The conversion to CSize selects the overload above; without it this operator would call
    // itself.
    constexpr CPoint operator+(POINT point) const { return *this + CSize(point); }
    // Two points differ by a distance, so the result is a CSize. CRect::Size relies on this.
    constexpr CSize operator-(POINT point) const { return CSize(*this) - CSize(point); }
    constexpr CPoint operator-() const { return -CSize(*this); }
    constexpr CPoint& operator+=(CPoint offset) { return *this = *this + offset; }
    constexpr CPoint& operator-=(CPoint offset) { return *this = *this - offset; }
};

/// A rectangle that includes its left and top edges and excludes its right and bottom edges.
class CRect : public RECT {
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    // `rect` is dereferenced at once, so it must not be null.
    constexpr CRect(const RECT* rect) : RECT(*rect) {}
    constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
    // The size is added to the corner: (10, 20) with a size of 30 by 40 gives a right edge of 40
    // and a bottom edge of 60.
    constexpr CRect(POINT topLeft, SIZE size) : CRect(topLeft, CPoint(topLeft) + size) {}

    // Lets a rectangle be passed directly to Windows functions that take a RECT pointer, here one
    // they may write through.
    constexpr operator RECT*() { return this; }
    constexpr operator const RECT*() const { return this; }

    // Negative when the edges are swapped: left 50 and right 20 give -30. Call NormalizeRect first
    // where that matters.
    constexpr int Width() const { return Size().cx; }
    constexpr int Height() const { return Size().cy; }
    constexpr CSize Size() const { return BottomRight() - TopLeft(); }
    /// The corners are copies: assign to the edges to move one.
    constexpr const CPoint TopLeft() const { return CPoint(left, top); }
    constexpr const CPoint BottomRight() const { return CPoint(right, bottom); }
    constexpr CPoint CenterPoint() const { return CPoint(Middle(left, right), Middle(top, bottom)); }

    // True as soon as one dimension is zero or negative, so (0, 0, 10, 0) is empty although it is
    // not null.
    constexpr BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr BOOL IsRectNull() const { return *this == CRect(); }
    // With swapped edges no point can pass both tests of an axis, so such a rectangle contains
    // nothing until it is normalized.
    constexpr BOOL PtInRect(POINT point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr void SetRect(int l, int t, int r, int b) { *this = {l, t, r, b}; }
    constexpr void SetRect(POINT topLeft, POINT bottomRight) { *this = {topLeft, bottomRight}; }
    /// Swaps edges so that neither width nor height is negative.
    constexpr void NormalizeRect() {
        // Each axis is handled by itself: (50, 10, 20, 40) becomes (20, 10, 50, 40), with top and
        // bottom left as they were.
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }

    // Each amount moves its own edge outwards, and a negative one moves it inwards. (10, 10, 20,
    // 20) inflated by 1, 2, 3, 4 becomes (9, 8, 23, 24).
    constexpr void InflateRect(int l, int t, int r, int b) {
        SetRect(TopLeft() - CSize(l, t), BottomRight() + CSize(r, b));
    }
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    constexpr void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    // Edges may pass each other, as nothing stops at zero: left 0 and right 4 deflated by 3 on
    // both sides become 3 and 1, which IsRectEmpty reports as empty.
    constexpr void DeflateRect(int l, int t, int r, int b) {
        SetRect(TopLeft() + CSize(l, t), BottomRight() - CSize(r, b));
    }
    constexpr void DeflateRect(int dx, int dy) { DeflateRect(dx, dy, dx, dy); }
    constexpr void DeflateRect(SIZE size) { DeflateRect(size.cx, size.cy); }
    // Both corners move by the same amount, so the size stays the same even if a coordinate wraps
    // round.
    constexpr void OffsetRect(CPoint offset) { SetRect(TopLeft() + offset, BottomRight() + offset); }
    constexpr void OffsetRect(int dx, int dy) { OffsetRect(CPoint(dx, dy)); }

    /// Both return whether the result has an area.
    BOOL IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
    // The leading colons reach the Windows function instead of this member. An empty source adds
    // nothing to the union.
    BOOL UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }

    // Compares edges, not areas, so two empty rectangles with different edges are unequal.
    friend constexpr bool operator==(const CRect& a, const CRect& b) {
        return a.TopLeft() == b.TopLeft() && a.BottomRight() == b.BottomRight();
    }
    constexpr CRect operator+(CPoint offset) const { return {TopLeft() + offset, BottomRight() + offset}; }
    constexpr CRect operator-(CPoint offset) const { return *this + -offset; }
    constexpr void operator+=(CPoint offset) { OffsetRect(offset); }
    constexpr void operator-=(CPoint offset) { OffsetRect(-offset); }
    // This rectangle is both a source and the destination. It becomes all zeros when the two do
    // not overlap.
    void operator&=(const RECT& other) { IntersectRect(this, &other); }
    void operator|=(const RECT& other) { UnionRect(this, &other); }

private:
    // The wider type keeps the sum of two large edges from overflowing. Halving cuts towards zero:
    // 0 and 5 give 2, -5 and 0 give -2.
    static constexpr int Middle(long long a, long long b) { return static_cast<int>((a + b) / 2); }
};
