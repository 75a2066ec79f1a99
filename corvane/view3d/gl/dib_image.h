// A bitmap file in memory, laid out as OpenGL takes a texture.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/win32.h>

/// A device-independent bitmap that it owns: rows from the bottom, pixels as blue, green, red and perhaps alpha.
class CORVANE_API CDibImage {
public:
    /// No image.
    CDibImage() { GdiFlush(); }
    CDibImage(const CDibImage&) = delete;
    CDibImage& operator=(const CDibImage&) = delete;
    ~CDibImage() { Release(); }

    /// Replaces the image by a black one with 3 or 4 bytes a pixel. False, leaving none, when that can't be made.
    bool Create(int width, int height, int bytesPerPixel);
    /// Reads a 24- or 32-bit .bmp file, whose path is in the ANSI code page. False, leaving no image, for any other.
    bool LoadBmp(const char* path);
    /// Null when there is no such row.
    BYTE* RowPointer(int row) const;
    void Release();

    int m_nWidth = 0;  ///< In pixels, as is the height.
    int m_nHeight = 0;
    int m_nBytesPerPixel = 0;     ///< 3 or 4.
    int m_nStride = 0;            ///< The bytes from one row to the next: a multiple of 4.
    HBITMAP m_hBitmap = nullptr;  ///< Owned.
    BYTE* m_pBits = nullptr;      ///< The first byte of the bottom row; the bitmap's.
};
