// A bitmap to draw into, to ask about, and to look at.
#pragma once

#include <corvane/framework/gdi/surfaces.h>

#include <string>

namespace Corvane::Testing {

inline constexpr COLORREF Black = RGB(0, 0, 0), White = RGB(255, 255, 255);
inline constexpr COLORREF Red = RGB(255, 0, 0), Green = RGB(0, 255, 0), Blue = RGB(0, 0, 255);

/// A device context filled with a colour, which is also its background colour.
class Canvas : public DibDC {
public:
    Canvas(int width, int height, COLORREF background = White);

    CRect Bounds() const { return {0, 0, Width(), Height()}; }
    /// Fills it with the background colour again.
    void Clear();
    COLORREF At(int x, int y) const { return GetPixel(x, y); }
    int Count(COLORREF colour);
    /// The number of pixels that are not background.
    int InkCount() { return Width() * Height() - Count(m_background); }
    /// The smallest rectangle around them, right and bottom exclusive; empty when there is none.
    CRect InkBox();

    /// Saves it as NAME.png in the build folder's `pictures`, and gives the path.
    std::wstring Save(const std::wstring& name);

private:
    COLORREF m_background;
};

}  // namespace Corvane::Testing
