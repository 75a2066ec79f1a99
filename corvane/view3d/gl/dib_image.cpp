// Reading bitmap files for textures.
#include <corvane/view3d/gl/dib_image.h>

#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/file_handle.h>

#include <climits>
#include <cstdint>

namespace {

// Loads a bitmap file into a DIB section that the image owns. LoadBmp checks the headers and seeks
// to the pixels; ReadRows then makes sure that the file holds them, has Create make the bitmap and
// fills it row by row. Whatever the order in the file, row 0 in memory is the bottom one. Create
// and LoadBmp both start with Release, so a failure never leaves the former image.
constexpr WORD BitmapMark = 'B' | 'M' << 8;

// Rounds up to a multiple of 4: 5 pixels of 3 bytes take 15 bytes and give 16. The 64 bits keep a
// huge width from overflowing.
std::int64_t StrideOf(int width, int bytesPerPixel) {
    return (static_cast<std::int64_t>(width) * bytesPerPixel + 3) / 4 * 4;
}

/// Reads the pixels at which `reader` stands. A negative height means that the file starts with the top row.
bool ReadRows(Corvane::BinaryReader& reader, const BITMAPINFOHEADER& header, CDibImage& image) {
    // LONG_MIN has no positive counterpart, so std::abs couldn't turn it round.
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biHeight == LONG_MIN) return false;
    const int height = std::abs(header.biHeight), bytesPerPixel = header.biBitCount / CHAR_BIT;
    const std::uint64_t stride = StrideOf(header.biWidth, bytesPerPixel);
    const std::uint64_t rowSize = static_cast<std::uint64_t>(header.biWidth) * bytesPerPixel;
    // The last row may lack its padding.
    if (!reader.Holds(stride * (height - 1) + rowSize)) return false;
    // Memory is only asked for once the file is known to hold the pixels, so a short file with
    // huge measures in its header costs nothing.
    if (!image.Create(header.biWidth, height, bytesPerPixel)) return false;

    for (int row = 0; row < height; ++row) {
        // Skipping before a row rather than after it means that the last row's padding is never
        // asked for.
        if (row > 0) reader.Skip(stride - rowSize);
        reader.ReadBytes(image.RowPointer(header.biHeight > 0 ? row : height - 1 - row),
                         static_cast<std::size_t>(rowSize));
    }
    return reader.Ok();
}

}  // namespace

bool CDibImage::Create(int width, int height, int bytesPerPixel) {
    Release();
    if (width <= 0 || height <= 0 || (bytesPerPixel != 3 && bytesPerPixel != 4)) return false;
    const std::int64_t stride = StrideOf(width, bytesPerPixel);
    // Keeps the whole size within an int, on which the product in RowPointer relies.
    if (stride > INT_MAX / height) return false;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height puts the bottom row first in memory.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bytesPerPixel * CHAR_BIT);
    void* bits = nullptr;
    m_hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!m_hBitmap) return false;

    m_nWidth = width;
    m_nHeight = height;
    m_nBytesPerPixel = bytesPerPixel;
    m_nStride = static_cast<int>(stride);
    m_pBits = static_cast<BYTE*>(bits);
    return true;
}

bool CDibImage::LoadBmp(const char* path) {
    Release();
    const Corvane::FileHandle file(path ? std::fopen(path, "rb") : nullptr);
    Corvane::BinaryReader reader(file.get());
    BITMAPFILEHEADER fileHeader;
    BITMAPINFOHEADER header;
    reader.ReadBytes(&fileHeader, sizeof fileHeader);
    reader.ReadBytes(&header, sizeof header);
    if (!reader.Ok() || fileHeader.bfType != BitmapMark) return false;
    if (header.biBitCount != 24 && header.biBitCount != 32) return false;

    if (_fseeki64(file.get(), fileHeader.bfOffBits, SEEK_SET) == 0 && ReadRows(reader, header, *this)) return true;
    // ReadRows may have failed after Create, which leaves a partly filled image to drop.
    Release();
    return false;
}

// Without an image the height is 0, so every row gives null.
BYTE* CDibImage::RowPointer(int row) const {
    return row >= 0 && row < m_nHeight ? m_pBits + m_nStride * row : nullptr;
}

void CDibImage::Release() {
    if (m_hBitmap) DeleteObject(m_hBitmap);
    m_nWidth = m_nHeight = m_nBytesPerPixel = m_nStride = 0;
    m_hBitmap = nullptr;
    m_pBits = nullptr;
}
