// A bitmap to draw into, to ask about, and to look at.
#include <tests/support/canvas.h>
#include <tests/support/files.h>

#include <objidl.h>

#include <gdiplus.h>

namespace Corvane::Testing {
namespace {

// Keeps a drawing in a 32-bit bitmap whose pixels are read straight from memory. Counting and the
// search for ink compare pixels as COLORREF values, and saving lends the same memory to GDI+.
constexpr CLSID PngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

// A pixel holds red in bits 16 to 23, a COLORREF in the lowest byte: 0x00FF0000 becomes
// 0x000000FF. RGB cuts each argument to a byte.
COLORREF ColourOf(std::uint32_t pixel) {
    return RGB(pixel >> 16, pixel >> 8, pixel);
}

}  // namespace

Canvas::Canvas(int width, int height, COLORREF background) : DibDC(width, height), m_background(background) {
    Clear();
}

void Canvas::Clear() {
    FillSolidRect(0, 0, Width(), Height(), m_background);
}

int Canvas::Count(COLORREF colour) {
    return std::ranges::count(Pixels(), colour, ColourOf);
}

CRect Canvas::InkBox() {
    // Starts inside out, so that the first ink sets all sides: ink at (3, 5) alone gives (3, 5, 4,
    // 6).
    CRect box(Width(), Height(), 0, 0);
    const std::uint32_t* pixel = Pixels().data();
    for (LONG y = 0; y < Height(); ++y)
        for (LONG x = 0; x < Width(); ++x)
            if (ColourOf(*pixel++) != m_background)
                box = CRect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1);
    // Ink makes the bottom at least 1.
    return box.bottom ? box : CRect(0, 0, 0, 0);
}

std::wstring Canvas::Save(const std::wstring& name) {
    CreateDirectoryW(BuildPath(L"pictures").c_str(), nullptr);
    const std::wstring path = BuildPath(L"pictures\\" + name + L".png");
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    BYTE* bytes = reinterpret_cast<BYTE*>(Pixels().data());
    EXPECT_EQ(Gdiplus::Bitmap(Width(), Height(), 4 * Width(), PixelFormat32bppRGB, bytes)
                  .Save(path.c_str(), &PngEncoder, nullptr),
              Gdiplus::Ok);
    // The temporary Bitmap is already destroyed, as it must be before the shutdown.
    Gdiplus::GdiplusShutdown(token);
    return path;
}

}  // namespace Corvane::Testing
