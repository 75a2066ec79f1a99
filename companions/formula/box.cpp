// Typeset pieces of a formula, and how they are put together.
#include <companions/formula/box.h>

#include <algorithm>

namespace Corvane::Companion {
namespace {

// Shares of the font size.
constexpr double LatinAscent = 0.72, ChineseAscent = 0.88, Descent = 0.23;
constexpr double Axis = 0.26;  // The height of a minus sign, and so of a fraction's bar.
constexpr double Rule = 0.045, Gap = 0.12;

// Sizes the box by its points. As y points downwards, a point at -100 with a thickness of 17 gives
// an ascent of 117. Width and descent take the bare points, so callers that want space at the side
// set the width afterwards.
Box Stroked(std::vector<POINT> points, int size) {
    Box box;
    const int thickness = Em(size, Rule);
    for (const POINT& point : points) {
        box.width = std::max<int>(box.width, point.x);
        box.ascent = std::max<int>(box.ascent, thickness - point.y);
        box.descent = std::max<int>(box.descent, point.y);
    }
    box.strokes.push_back({std::move(points), thickness});
    return box;
}

std::vector<POINT> Parenthesis(int tips, int belly, int top, int bottom) {
    constexpr int Steps = 16;
    std::vector<POINT> points;
    for (int step = 0; step <= Steps; ++step) {
        const double away = 2.0 * step / Steps - 1;
        // A parabola: the square is 1 at both ends, which puts them at tips, and 0 halfway, at
        // belly. Swapping the two mirrors the curve. Multiplying before dividing makes the last
        // step land exactly on bottom.
        points.push_back({belly + Em(tips - belly, away * away), top + (bottom - top) * step / Steps});
    }
    return points;
}

}  // namespace

void Box::Place(const Box& other, int x, int y) {
    const auto moved = [&](POINT point) { return POINT{point.x + x, point.y + y}; };
    for (const Glyphs& run : other.glyphs) glyphs.push_back({moved(run.at), run.text, run.font});
    for (Stroke stroke : other.strokes) {
        std::ranges::transform(stroke.points, stroke.points.begin(), moved);
        strokes.push_back(std::move(stroke));
    }
    width = std::max(width, x + other.width);
    // A blank box, such as a space, widens this one but must not change its height.
    if (other.IsBlank()) return;
    // Moving a box down by y lowers its top: an ascent of 200 placed at y = -150 reaches 350.
    ascent = std::max(ascent, other.ascent - y);
    descent = std::max(descent, other.descent + y);
}

Box Text(const std::wstring& text, int size, bool italic) {
    Box box;
    for (auto start = text.begin(); start != text.end();) {
        const Font font = {FaceOf(*start), italic, size};
        // The first character matches its own face, so a run is never empty and the loop advances.
        // Mixed text thus becomes several runs, each measured and drawn in one face.
        const auto end = std::find_if(start, text.end(), [&](wchar_t next) { return FaceOf(next) != font.face; });
        const std::wstring run(start, end);
        const int ascent = Em(size, font.face == Face::Chinese ? ChineseAscent : LatinAscent);
        box.Append({TextWidth(run, font), ascent, Em(size, Descent), {{{0, 0}, run, font}}, {}});
        start = end;
    }
    return box;
}

Box Minus(int size) {
    const int level = -Em(size, Axis);
    Box box = Stroked({{Em(size, 0.05), level}, {Em(size, 0.5), level}}, size);
    box.width = Em(size, 0.55);
    // The stroke alone would reach little above the axis. With the ascent of Latin text, fences
    // and bars around a minus sit as they do around a digit.
    box.ascent = Em(size, LatinAscent);
    return box;
}

Box Fraction(const Box& numerator, const Box& denominator, int size) {
    const int gap = Em(size, Gap), bar = -Em(size, Axis);
    // With a gap of 46 and parts 200 and 300 wide, the width is 438: the bar runs from 23 to 415
    // and the parts start at 119 and 69.
    const int width = std::max(numerator.width, denominator.width) + 3 * gap;
    Box box = Stroked({{gap / 2, bar}, {width - gap / 2, bar}}, size);
    box.Place(numerator, (width - numerator.width) / 2, bar - gap / 2 - numerator.descent);
    box.Place(denominator, (width - denominator.width) / 2, bar + gap + denominator.ascent);
    box.width = width;
    return box;
}

Box Root(const Box& radicand, const Box& degree, int size) {
    const int gap = Em(size, Gap), top = -radicand.ascent - gap, bottom = radicand.descent;
    const int hook = bottom - (bottom - top) * 2 / 5;
    // The degree may lie over the first two gaps of the sign, and only what exceeds them pushes
    // the sign right: with a gap of 46, a degree 120 wide gives left = 28, and one up to 92 wide
    // gives 0.
    const int left = std::max(degree.width - 2 * gap, 0), inside = left + 5 * gap;
    Box box = Stroked({{left, hook + gap / 2},
                       {left + gap, hook},
                       {left + 5 * gap / 2, bottom},
                       {inside, top},
                       {inside + radicand.width + gap, top}},
                      size);
    box.Place(degree, 0, hook - gap / 2 - degree.descent);
    box.Place(radicand, inside + gap / 2, 0);
    return box;
}

Box WithScripts(Box base, const Box& index, const Box& exponent, int size) {
    // Kept before the first Place widens base; otherwise the exponent would stand after the index
    // instead of above it.
    const int x = base.width;
    // The exponent rises with a tall base, and its lower edge stays at or above the axis.
    const int rise = std::max({Em(size, 0.4), base.ascent - Em(size, 0.35), exponent.descent + Em(size, Axis)});
    int drop = std::max({Em(size, 0.18), base.descent - Em(size, 0.1), index.ascent - Em(size, 0.4)});
    // Keeps the top of the index below the bottom of the exponent: an index ascent of 200, an
    // exponent descent of 60 and a rise of 155 need a drop of at least 105.
    if (!exponent.IsBlank()) drop = std::max(drop, index.ascent + exponent.descent - rise);
    base.Place(index, x, drop);
    // An italic letter leans into the place of its exponent.
    base.Place(exponent, exponent.IsBlank() ? x : x + Em(size, 0.07), -rise);
    base.width += Em(size, 0.04);
    return base;
}

Box Fence(wchar_t fence, const Box& content, int size) {
    const int top = -content.ascent, bottom = content.descent;
    const int left = Em(size, 0.1), right = Em(size, 0.32), middle = (left + right) / 2;
    Box box;
    switch (fence) {
        case L'(': box = Stroked(Parenthesis(right, left, top, bottom), size); break;
        case L')': box = Stroked(Parenthesis(left, right, top, bottom), size); break;
        case L'[': box = Stroked({{right, top}, {left, top}, {left, bottom}, {right, bottom}}, size); break;
        case L']': box = Stroked({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, size); break;
        case L'|': box = Stroked({{middle, top}, {middle, bottom}}, size); break;
        default: return box;
    }
    // The strokes end at right at the latest, so this leaves the same space after the fence as
    // before it.
    box.width = left + right;
    return box;
}

}  // namespace Corvane::Companion
