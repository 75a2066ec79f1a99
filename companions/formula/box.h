// Typeset pieces of a formula, and how they are put together.
#pragma once

#include <companions/formula/fonts.h>

#include <vector>

namespace Corvane::Companion {

struct Glyphs {
    POINT at;  ///< The left end of the baseline.
    std::wstring text;
    Font font;
};

struct Stroke {
    std::vector<POINT> points;
    int thickness;
};

/// Lengths are in 0.01 mm from the left end of the baseline, with y downwards.
struct Box {
    int width = 0;
    int ascent = 0;
    int descent = 0;
    std::vector<Glyphs> glyphs;
    std::vector<Stroke> strokes;

    /// Adds another box with its origin at (x, y), and grows to hold it.
    void Place(const Box& other, int x, int y);
    void Append(const Box& other) { Place(other, width, 0); }
    bool IsBlank() const { return glyphs.empty() && strokes.empty(); }
};

/// A share of the font size.
inline int Em(int size, double share) {
    return static_cast<int>(size * share);
}

Box Text(const std::wstring& text, int size, bool italic = false);
/// Drawn as a line: a hyphen is too short, and printers' own fonts may lack the dash.
Box Minus(int size);
Box Fraction(const Box& numerator, const Box& denominator, int size);
Box Root(const Box& radicand, const Box& degree, int size);
Box WithScripts(Box base, const Box& index, const Box& exponent, int size);
/// One of ( ) [ ] |, as tall as the content; any other character is blank.
Box Fence(wchar_t fence, const Box& content, int size);

}  // namespace Corvane::Companion
