// Off-screen drawing surfaces that free their bitmaps: a buffer against flicker, and pixels that can be read.
#include <corvane/framework/gdi/surfaces.h>

#include <algorithm>

namespace Corvane {

MemoryDC::MemoryDC(CDC& target, const RECT& area) : m_area(area) {
    if (!CreateCompatibleDC(&target) ||
        !m_bitmap.CreateCompatibleBitmap(&target, std::max(m_area.Width(), 1), std::max(m_area.Height(), 1)))
        return;
    ::SelectObject(m_hDC, m_bitmap.m_hObject);
    SetWindowOrg(m_area.left, m_area.top);
}

// The context goes before its bitmap, which can't be deleted while it is selected.
MemoryDC::~MemoryDC() {
    DeleteDC();
}

BOOL MemoryDC::CopyTo(CDC& target) const {
    return IsValid() && target.BitBlt(m_area.left, m_area.top, m_area.Width(), m_area.Height(), this, m_area.left,
                                      m_area.top, SRCCOPY);
}

BITMAPINFO TopDownBitmapFormat(int width, int height, int bitsPerPixel) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
    return format;
}

DibDC::DibDC(int width, int height) {
    if (width <= 0 || height <= 0 || !CreateCompatibleDC(nullptr)) return;
    BITMAPINFO format = TopDownBitmapFormat(width, height);
    void* pixels = nullptr;
    if (!m_bitmap.Attach(CreateDIBSection(m_hDC, &format, DIB_RGB_COLORS, &pixels, nullptr, 0))) return;
    ::SelectObject(m_hDC, m_bitmap.m_hObject);
    m_pPixels = static_cast<std::uint32_t*>(pixels);
    m_size = {width, height};
}

DibDC::~DibDC() {
    DeleteDC();
}

std::span<std::uint32_t> DibDC::Pixels() {
    GdiFlush();
    return {m_pPixels, static_cast<size_t>(m_size.cx) * m_size.cy};
}

}  // namespace Corvane
