// A raster picture in memory, and all that the component does with one.
#pragma once

#include <companions/common/system.h>

#include <optional>
#include <vector>

namespace Corvane::Companion {

/// Rows run from the top. `rgbReserved` is the opacity, and the colours are not multiplied by it.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<RGBQUAD> pixels;

    /// The most pixels that a picture may have, in 512 MB.
    static constexpr long long MostPixels = 1 << 27;

    /// A picture of that size, unless it is empty or absurdly large.
    static std::optional<Picture> Sized(long long width, long long height) {
        if (width < 1 || height < 1 || width > MostPixels / height) return {};
        return Picture{static_cast<int>(width), static_cast<int>(height), std::vector<RGBQUAD>(width * height)};
    }

    RECT Bounds() const { return {0, 0, width, height}; }
    RGBQUAD* Row(int y) { return &pixels[static_cast<size_t>(y) * width]; }
    const RGBQUAD* Row(int y) const { return &pixels[static_cast<size_t>(y) * width]; }
};

/// Where a picture is drawn, in the logical units of a context.
struct Placement {
    double x, y, width, height;
};

// colours.cpp
void ShiftHsl(Picture& picture, double hue, double saturation, double lightness);
void ShiftBrightness(Picture& picture, double brightness, double contrast);
void ReplaceColour(Picture& picture, COLORREF from, COLORREF to, const RECT& area);
/// The part within the area; nothing when they don't meet.
std::optional<Picture> Cropped(const Picture& picture, const RECT& area);
/// How the picture looks on white paper at that opacity.
Picture OnPaper(Picture picture, BYTE opacity = 255);

// device.cpp
bool Paint(HDC dc, const Picture& picture, const Placement& place, BYTE opacity = 255);
std::optional<Picture> Capture(HDC dc, const RECT& area);
std::optional<Picture> FromBitmap(HBITMAP bitmap);
/// The bytes of a Windows metafile that shows the picture; empty on failure.
std::vector<BYTE> ToMetafile(const Picture& picture);
bool CopyToClipboard(const Picture& picture);
std::optional<Picture> FromClipboard();

// claims.cpp
/// Whether the bytes are a raster picture file that can hold what its headers announce: the values of its fields, and
/// its pixels at the tightest packing that a sound file has.
bool HoldsItsPixels(std::span<const BYTE> file);

// files.cpp
std::optional<Picture> Load(const std::wstring& path);
bool Save(const Picture& picture, const std::wstring& path);

}  // namespace Corvane::Companion
