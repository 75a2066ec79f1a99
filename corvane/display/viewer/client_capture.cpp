// Capturing what a window shows, and saving it as a BMP file.
#include <corvane/display/viewer/client_capture.h>
#include <corvane/foundation/files/binary_writer.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/framework/gdi/scoped.h>

#include <cstdint>

using namespace Corvane;

namespace {

/// Keeps a palette selected. A null one selects nothing.
class ScopedPalette {
public:
    ScopedPalette(HDC dc, HPALETTE palette, BOOL background)
        : m_dc(dc),
          m_previous(palette ? ::SelectPalette(dc, palette, background) : nullptr),
          m_background(background) {}
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;
    // Selecting the earlier palette back also frees the held one, which must not be deleted while
    // selected.
    ~ScopedPalette() {
        if (m_previous) ::SelectPalette(m_dc, m_previous, m_background);
    }

private:
    HDC m_dc;
    HPALETTE m_previous;
    BOOL m_background;
};

/// The size of the header and the colour table.
DWORD InfoSize(const BITMAPINFOHEADER& header) {
    // With 8 bits there are 256 colours, so 40 + 256 * 4 = 1064 bytes; above 8 bits there is no
    // table, and the size is 40.
    const DWORD colours = header.biBitCount <= 8 ? 1u << header.biBitCount : 0;
    return static_cast<DWORD>(sizeof header + colours * sizeof(RGBQUAD));
}

/// The size of the rows, each padded to 4 bytes.
std::uint64_t RowsSize(const BITMAPINFOHEADER& header) {
    // Ten pixels of 24 bits are 240 bits, which round up to 8 units of 32 bits, or 32 bytes a row.
    // The sum runs in 64 bits, so that DDBToDIB can detect an image that is too large.
    return (std::uint64_t{header.biBitCount} * static_cast<DWORD>(header.biWidth) + 31) / 32 * 4 *
           static_cast<DWORD>(header.biHeight);
}

}  // namespace

// The header and the rows lie in one block, so a single free drops both, and all three pointers
// are cleared together. Calling it again does nothing.
void CClientCapture::Release() {
    if (m_hDIB) ::GlobalFree(m_hDIB);
    m_hDIB = nullptr;
    m_pBMI = nullptr;
    m_pBits = nullptr;
}

void CClientCapture::Capture(CDC* pDC, CRect rect) {
    Capture(pDC ? pDC->m_hDC : nullptr, rect);
}

void CClientCapture::Capture(HDC hDC, CRect rect) {
    Release();
    // The earlier image is already gone, so a null context or an empty rectangle leaves none.
    if (hDC && !rect.IsRectEmpty()) WriteWindowToDIB(hDC, rect.Size());
}

int CClientCapture::Capture(CDC* pDC, CBitmap& bitmap) {
    Release();
    return pDC && DDBToDIB(bitmap, pDC->m_hDC);
}

// Copies the window's pixels into a compatible bitmap first, and then converts that.
bool CClientCapture::WriteWindowToDIB(HDC hDC, CSize size) {
    CBitmap bitmap;
    CDC memory;
    if (!bitmap.Attach(::CreateCompatibleBitmap(hDC, size.cx, size.cy)) || !memory.Attach(::CreateCompatibleDC(hDC)))
        return false;
    {
        // The inner block ends the selection before DDBToDIB runs, because GetDIBits needs a
        // bitmap that is not selected into a context.
        const ScopedSelection selection(memory, bitmap);
        if (!::BitBlt(memory, 0, 0, size.cx, size.cy, hDC, 0, 0, SRCCOPY)) return false;
    }
    return DDBToDIB(bitmap, hDC);
}

void CClientCapture::CopySystemPalette(HDC hDC) {
    constexpr UINT EntriesCopied = 255;
    // Has the layout of a LOGPALETTE, which declares only one entry itself, with room for the
    // rest.
    struct {
        WORD version = 0x300;
        WORD count = 0;
        PALETTEENTRY entries[EntriesCopied] = {};
    } palette;
    palette.count = static_cast<WORD>(::GetSystemPaletteEntries(hDC, 0, EntriesCopied, palette.entries));
    // The old palette has to go before the member can take a new one.
    m_Palette.DeleteObject();
    m_Palette.CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette));
}

// Expects m_hDIB to be null: each Capture calls Release first, or the earlier block would leak.
bool CClientCapture::DDBToDIB(HBITMAP bitmap, HDC hDC) {
    BITMAP format{};
    if (!::GetObjectW(bitmap, sizeof format, &format)) return false;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = format.bmWidth;
    header.biHeight = format.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(format.bmPlanes * format.bmBitsPixel);
    header.biCompression = BI_RGB;
    if (RowsSize(header) > INT_MAX) return false;
    header.biSizeImage = static_cast<DWORD>(RowsSize(header));

    // One block holds header, colour table and rows in the order of a BMP file, so WriteDIB can
    // write it in one piece. GPTR gives fixed, zeroed memory, which allows the casts of the handle
    // below.
    m_hDIB = ::GlobalAlloc(GPTR, InfoSize(header) + header.biSizeImage);
    if (!m_hDIB) return false;
    m_pBMI = static_cast<BITMAPINFO*>(m_hDIB);
    m_pBMI->bmiHeader = header;
    m_pBits = static_cast<BYTE*>(m_hDIB) + InfoSize(header);

    // Only a device with a palette refreshes m_Palette. Elsewhere it stays as it was, and the
    // stock palette serves if it is empty.
    if (::GetDeviceCaps(hDC, RASTERCAPS) & RC_PALETTE) CopySystemPalette(hDC);
    const auto stockPalette = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
    const ScopedPalette palette(hDC, m_Palette.m_hObject ? HPALETTE(m_Palette) : stockPalette, FALSE);
    ::RealizePalette(hDC);
    // The positive height in the header asks for rows from the bottom up. If no row is copied the
    // block is dropped, so the result below is false.
    if (!::GetDIBits(hDC, bitmap, 0, static_cast<UINT>(header.biHeight), m_pBits, m_pBMI, DIB_RGB_COLORS)) Release();
    return m_hDIB != nullptr;
}

int CClientCapture::Paint(HDC hDC, CPalette* pPalette, const RECT* pDestination, const RECT* pSource) const {
    if (!m_hDIB || !pDestination || !pSource) return 0;
    const CRect to(*pDestination), from(*pSource);
    // GDI counts the rows of such an image from the bottom. With a height of 100, a source from 10
    // to 30 starts at 100 - 30 = 70.
    const int fromBottom = GetDIBHeight() - from.bottom;
    // Selected as a background palette, so that painting does not claim the system's colours for
    // this window.
    const ScopedPalette palette(hDC, pPalette ? HPALETTE(*pPalette) : nullptr, TRUE);
    ::SetStretchBltMode(hDC, COLORONCOLOR);
    // Equal sizes need no scaling, so the pixels are copied straight across.
    if (to.Size() == from.Size()) {
        return ::SetDIBitsToDevice(hDC, to.left, to.top, static_cast<DWORD>(to.Width()),
                                   static_cast<DWORD>(to.Height()), from.left, fromBottom, 0,
                                   static_cast<UINT>(GetDIBHeight()), m_pBits, m_pBMI, DIB_RGB_COLORS);
    }
    return ::StretchDIBits(hDC, to.left, to.top, to.Width(), to.Height(), from.left, fromBottom, from.Width(),
                           from.Height(), m_pBits, m_pBMI, DIB_RGB_COLORS, SRCCOPY);
}

int CClientCapture::WriteDIB(const CString& path) const {
    if (!m_hDIB) return 0;
    // The file header is written field by field: 2 bytes of signature, then three fields of 4,
    // which makes 14. A plain struct would be padded to 16.
    constexpr std::uint32_t FileHeaderSize = 14, Reserved = 0;
    const std::uint32_t infoSize = InfoSize(m_pBMI->bmiHeader);
    const std::uint32_t blockSize = infoSize + static_cast<std::uint32_t>(RowsSize(m_pBMI->bmiHeader));
    ReplacingFile file(path, L"wb");
    BinaryWriter writer(file.Stream());
    // For 10 by 2 pixels of 24 bits the block is 40 + 64 = 104 bytes, so the file size is 118 and
    // the rows start at 54.
    writer.Write('B', 'M', FileHeaderSize + blockSize, Reserved, FileHeaderSize + infoSize);
    writer.WriteBytes(m_pBMI, blockSize);
    // Commit is reached only if the writes succeeded.
    return writer.Ok() ? file.Commit() : file.Fail();
}
