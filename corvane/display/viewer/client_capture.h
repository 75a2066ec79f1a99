// Capturing what a window shows, and saving it as a BMP file.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/gdi/dc.h>

/// One image, as a packed device-independent bitmap in the colour depth of its source. A failed capture leaves none.
class CORVANE_API CClientCapture {
public:
    CClientCapture() = default;
    CClientCapture(const CClientCapture&) = delete;
    CClientCapture& operator=(const CClientCapture&) = delete;
    ~CClientCapture() { Release(); }

    /// Drops the image; the palette stays.
    void Release();
    /// These capture an area of the rectangle's SIZE that starts at the context's origin.
    void Capture(CDC* pDC, CRect rect);
    void Capture(HDC hDC, CRect rect);
    /// Converts a bitmap that is not selected into any context. 0 on failure.
    int Capture(CDC* pDC, CBitmap& bitmap);

    /// Writes a BMP file. 0 without an image or on failure.
    int WriteDIB(const CString& path) const;
    /// Paints part of the image, measured from its top left corner, stretched to the destination. The palette may be
    /// null. The number of rows drawn; 0 without an image.
    int Paint(HDC hDC, CPalette* pPalette, const RECT* pDestination, const RECT* pSource) const;
    /// `Paint` with the capture's own palette.
    void OnDraw(HDC hDC, CRect destination, CRect source) { Paint(hDC, &m_Palette, &destination, &source); }

    /// In pixels; 0 without an image.
    int GetDIBWidth() const { return m_pBMI ? m_pBMI->bmiHeader.biWidth : 0; }
    int GetDIBHeight() const { return m_pBMI ? m_pBMI->bmiHeader.biHeight : 0; }
    /// 1 without an image.
    int IsPaintNULL() const { return m_hDIB == nullptr; }

    HGLOBAL m_hDIB = nullptr;      ///< Fixed global memory, so the handle is the address. Owned.
    BITMAPINFO* m_pBMI = nullptr;  ///< The start of that block.
    BYTE* m_pBits = nullptr;       ///< Its rows, from the bottom up.
    CPalette m_Palette;            ///< The system's, where the source device has one.

private:
    void CopySystemPalette(HDC hDC);
    bool WriteWindowToDIB(HDC hDC, CSize size);
    bool DDBToDIB(HBITMAP bitmap, HDC hDC);
};
