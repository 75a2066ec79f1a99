// Drawing and measuring BMP files.
#include <corvane/foundation/files/bitmap_check.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/windows/window_dc.h>
#include <corvane/tables/pictures/bitmap_file.h>
#include <corvane/tables/pictures/picture.h>

#include <algorithm>
#include <array>

namespace {

constexpr int PaletteBits = 8;
constexpr WORD PaletteSize = 1 << PaletteBits;

HBITMAP LoadDib(const wchar_t* file) {
    constexpr UINT Flags = LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_DEFAULTSIZE;
    if (!Corvane::IsSoundBitmapFile(file)) return nullptr;
    return static_cast<HBITMAP>(::LoadImageW(nullptr, file, IMAGE_BITMAP, 0, 0, Flags));
}

HPALETTE PaletteOfColourTable(HBITMAP bitmap) {
    std::array<RGBQUAD, PaletteSize> colours{};
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    const Corvane::ScopedSelection selection(memory, CBitmap::FromHandle(bitmap));
    ::GetDIBColorTable(memory, 0, PaletteSize, colours.data());

    // A LOGPALETTE with room for all its entries.
    struct {
        WORD version = 0x300;
        WORD count = PaletteSize;
        std::array<PALETTEENTRY, PaletteSize> entries{};
    } palette;
    std::ranges::transform(colours, palette.entries.begin(), [](const RGBQUAD& colour) {
        return PALETTEENTRY{colour.rgbRed, colour.rgbGreen, colour.rgbBlue, 0};
    });
    return ::CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette));
}

}  // namespace

int LoadBmpFile(const wchar_t* file, HBITMAP* bitmap, HPALETTE* palette) {
    *palette = nullptr;
    *bitmap = LoadDib(file);
    if (!*bitmap) return 0;

    BITMAP description{};
    ::GetObjectW(*bitmap, sizeof description, &description);
    const bool hasColourTable = description.bmPlanes * description.bmBitsPixel <= PaletteBits;
    *palette = hasColourTable ? PaletteOfColourTable(*bitmap) : ::CreateHalftonePalette(CClientDC(nullptr));
    return 1;
}

void DrawBMP(const wchar_t* file, CDC* pDC, CRect rect) {
    HBITMAP bitmapHandle = nullptr;
    HPALETTE paletteHandle = nullptr;
    if (!pDC || !LoadBmpFile(file, &bitmapHandle, &paletteHandle)) return;
    Corvane::Tables::Picture picture(bitmapHandle);
    CPalette palette;
    palette.Attach(paletteHandle);

    CPalette* const previous = pDC->SelectPalette(&palette, FALSE);
    pDC->RealizePalette();
    picture.CopyIntoCell(*pDC, rect);
    pDC->SelectPalette(previous, FALSE);
}

void GetBMPWH(const wchar_t* file, int& width, int& height) {
    const CSize size = Corvane::Tables::Picture(LoadDib(file)).Size();
    width = size.cx;
    height = size.cy;
}
