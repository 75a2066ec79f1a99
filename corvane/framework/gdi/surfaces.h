// Off-screen drawing surfaces that free their bitmaps: a buffer against flicker, and pixels that can be read.
#pragma once

#include <corvane/framework/gdi/dc.h>
#include <corvane/framework/gdi/objects.h>

#include <cstdint>
#include <span>

namespace Corvane {

/// The format of a device-independent bitmap of that size and depth whose rows run from the top, with no colour table.
CORVANE_FRAMEWORK_API BITMAPINFO TopDownBitmapFormat(int width, int height, int bitsPerPixel = 32);

/// A memory context with a bitmap of its own, for painting without flicker. Its pixels start undefined.
class CORVANE_FRAMEWORK_API MemoryDC : public CDC {
public:
    /// Stands in for `area` of `target`, in the same coordinates.
    MemoryDC(CDC& target, const RECT& area);
    ~MemoryDC() override;

    /// False when the bitmap could not be made.
    bool IsValid() const { return m_hDC && m_bitmap.m_hObject; }
    CBitmap& Bitmap() { return m_bitmap; }
    /// Copies the picture to its area of `target`.
    BOOL CopyTo(CDC& target) const;

private:
    CRect m_area;
    CBitmap m_bitmap;
};

/// A memory context on a 32-bit device-independent bitmap whose pixels can be read and written. It starts black.
class CORVANE_FRAMEWORK_API DibDC : public CDC {
public:
    DibDC(int width, int height);
    ~DibDC() override;

    /// False when the bitmap could not be made; the size is then 0 by 0.
    bool IsValid() const { return m_pPixels != nullptr; }
    int Width() const { return m_size.cx; }
    int Height() const { return m_size.cy; }
    CBitmap& Bitmap() { return m_bitmap; }
    /// The pixels as 0xAARRGGBB, row by row from the top, with all pending drawing done.
    std::span<std::uint32_t> Pixels();

private:
    SIZE m_size{};
    CBitmap m_bitmap;
    std::uint32_t* m_pPixels = nullptr;
};

}  // namespace Corvane
