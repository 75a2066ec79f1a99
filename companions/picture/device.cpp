// Pictures to and from device contexts, bitmaps, metafiles and the clipboard.
#include <companions/picture/picture.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Corvane::Companion {
namespace {

/// Beyond this many units a pixel, pixels are drawn one by one, each cut to what is visible.
constexpr double LargePixel = 64;

BITMAPINFO TopDownFormat(int width, int height) {
    BITMAPINFO format{};
    // The negative height puts the top row first, and 32-bit rows need no padding, so the bits can
    // be copied to and from a picture's pixels in one piece.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return format;
}

/// The plainest form of a bitmap, which printers, metafile readers and other programs all take: a header, then
/// 24-bit rows from the bottom.
std::vector<BYTE> PackedDib(const Picture& picture) {
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4
    // gives 16.
    const size_t stride = (3 * picture.width + 3) / 4 * 4;
    const DWORD size = stride * picture.height;
    const BITMAPINFOHEADER header = {sizeof header, picture.width, picture.height, 1, 24, BI_RGB, size, 0, 0, 0, 0};
    std::vector<BYTE> dib(sizeof header + size);
    std::memcpy(dib.data(), &header, sizeof header);
    for (int y = 0; y < picture.height; ++y) {
        BYTE* row = &dib[sizeof header + stride * (picture.height - 1 - y)];
        // The first three bytes of an RGBQUAD are blue, green and red, the order a 24-bit row
        // wants. Opacity is dropped, so callers with translucent pixels lay the picture on paper
        // first.
        for (int x = 0; x < picture.width; ++x) std::memcpy(row + 3 * x, picture.Row(y) + x, 3);
    }
    return dib;
}

bool Stretch(HDC dc, const Picture& picture, const RECT& to) {
    const std::vector<BYTE> dib = PackedDib(picture);
    // A 24-bit bitmap has no colour table, so its pixels begin right after the header.
    return StretchDIBits(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, 0, 0, picture.width,
                         picture.height, &dib[sizeof(BITMAPINFOHEADER)], reinterpret_cast<const BITMAPINFO*>(&dib[0]),
                         DIB_RGB_COLORS, SRCCOPY) > 0;
}

bool Blend(HDC dc, const Picture& picture, const RECT& to, BYTE opacity) {
    const BITMAPINFO format = TopDownFormat(picture.width, picture.height);
    void* bits = nullptr;
    const Owned<HBITMAP> bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Declared after the bitmap and so destroyed before it: a bitmap can't be deleted while a
    // device context has it selected.
    const Owned<HDC> source(CreateCompatibleDC(nullptr));
    if (!bitmap || !source) return false;
    std::ranges::transform(picture.pixels, static_cast<RGBQUAD*>(bits), [](RGBQUAD pixel) {
        for (BYTE* channel : {&pixel.rgbRed, &pixel.rgbGreen, &pixel.rgbBlue})
            *channel = *channel * pixel.rgbReserved / 255;
        return pixel;
    });
    SelectObject(source.get(), bitmap.get());
    return AlphaBlend(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, source.get(), 0, 0, picture.width,
                      picture.height, {AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA});
}

bool PaintWhole(HDC dc, const Picture& picture, const RECT& to, BYTE opacity) {
    // A part that rounds to no width or height counts as painted, so that it doesn't stop the
    // rest.
    if (IsRectEmpty(&to)) return true;
    const auto solid = [](const RGBQUAD& pixel) { return pixel.rgbReserved == 255; };
    if (opacity == 255 && std::ranges::all_of(picture.pixels, solid)) return Stretch(dc, picture, to);
    const bool canBlend = GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY;
    // Where the device isn't a raster display, or blending fails, the picture is mixed with white
    // instead and drawn solid.
    return (canBlend && Blend(dc, picture, to, opacity)) || Stretch(dc, OnPaper(picture, opacity), to);
}

/// One direction of a placement: which pixels are visible, and where their edges fall.
class Axis {
public:
    // The start and length are in device context units, and a step is the units per pixel. With
    // start -100, length 400, 100 pixels and a clip from 0 to 50, the step is 4, first is 25 and
    // last is 38, which is one past the end.
    Axis(double start, double length, int pixels, LONG clipLow, LONG clipHigh)
        : m_start(start), m_step(length / pixels), m_low(clipLow), m_high(clipHigh) {
        first = static_cast<int>(std::clamp<double>(std::floor((m_low - start) / m_step), 0, pixels));
        last = static_cast<int>(std::clamp<double>(std::ceil((m_high - start) / m_step), 0, pixels));
        // Small pixels go out in a single run; large ones go singly, because Edge may cut them. At
        // least 1 keeps the loops in Paint moving.
        run = m_step > LargePixel ? 1 : std::max(last - first, 1);
    }

    // The cut keeps the number within reach of a LONG at a huge zoom. It doesn't distort a run:
    // with steps up to LargePixel, the outer edges lie less than one step beyond the clip, and a
    // larger pixel is drawn alone in one colour. Neighbours compute their common edge from the
    // same pixel number, so no gap or overlap arises.
    LONG Edge(int pixel) const {
        return std::lround(std::clamp(m_start + pixel * m_step, m_low - LargePixel, m_high + LargePixel));
    }

    int first = 0;
    int last = 0;
    int run = 1;  ///< How many pixels are drawn at once.

private:
    double m_start, m_step, m_low, m_high;
};

RECT VisibleArea(HDC dc) {
    // Metafiles keep this whole 16-bit range, as their clip box isn't asked for.
    RECT area = {SHRT_MIN, SHRT_MIN, SHRT_MAX, SHRT_MAX};
    const DWORD kind = GetObjectType(dc);
    if (kind != OBJ_METADC && kind != OBJ_ENHMETADC) GetClipBox(dc, &area);
    // Sorted, because a mapping mode with a reversed axis can give the edges the other way round,
    // while Axis needs low before high.
    return {std::min(area.left, area.right), std::min(area.top, area.bottom), std::max(area.left, area.right),
            std::max(area.top, area.bottom)};
}

struct Clipboard {
    Clipboard() = default;
    // A copy would close the clipboard a second time.
    Clipboard(const Clipboard&) = delete;
    ~Clipboard() {
        if (open) CloseClipboard();
    }
    // A window is passed because, after opening without one, EmptyClipboard leaves no owner and
    // SetClipboardData fails.
    const bool open = OpenClipboard(GetDesktopWindow());
};

}  // namespace

// Only the visible pixels go to the system, so that the cost doesn't grow with the zoom.
bool Paint(HDC dc, const Picture& picture, const Placement& place, BYTE opacity) {
    // Refuses zero, infinity and NaN, so that Axis never divides by a step made from them.
    if (!dc || !std::isnormal(place.width) || !std::isnormal(place.height)) return false;
    if (place.width < 0 || place.height < 0) return false;
    const RECT visible = VisibleArea(dc);
    const Axis across(place.x, place.width, picture.width, visible.left, visible.right);
    const Axis down(place.y, place.height, picture.height, visible.top, visible.bottom);
    for (int y = down.first; y < down.last; y += down.run)
        for (int x = across.first; x < across.last; x += across.run) {
            const RECT from = {x, y, x + across.run, y + down.run};
            const RECT to = {across.Edge(x), down.Edge(y), across.Edge(from.right), down.Edge(from.bottom)};
            // The runs stay within the picture, so each crop has exactly the size of its source
            // rectangle. After a failure, parts already drawn remain.
            if (!PaintWhole(dc, Cropped(picture, from).value(), to, opacity)) return false;
        }
    return true;
}

std::optional<Picture> FromBitmap(HBITMAP bitmap) {
    BITMAP size{};
    // A null handle has no object type and is refused here, which covers a clipboard without a
    // bitmap.
    if (GetObjectType(bitmap) != OBJ_BITMAP || !GetObjectW(bitmap, sizeof size, &size)) return {};
    std::optional<Picture> picture = Picture::Sized(size.bmWidth, size.bmHeight);
    BITMAPINFO format = TopDownFormat(size.bmWidth, size.bmHeight);
    const Owned<HDC> dc(CreateCompatibleDC(nullptr));
    if (!picture || !GetDIBits(dc.get(), bitmap, 0, size.bmHeight, picture->Row(0), &format, DIB_RGB_COLORS)) return {};
    // The fourth byte from GetDIBits carries no dependable opacity, so every pixel is made solid.
    for (RGBQUAD& pixel : picture->pixels) pixel.rgbReserved = 255;
    return picture;
}

std::optional<Picture> Capture(HDC dc, const RECT& area) {
    // Subtracts in 64 bits, so that far-apart edges can't overflow. Only the size of this picture
    // is used; the pixels come from FromBitmap.
    const std::optional<Picture> size = Picture::Sized(1LL * area.right - area.left, 1LL * area.bottom - area.top);
    if (!size) return {};
    const BITMAPINFO format = TopDownFormat(size->width, size->height);
    void* bits = nullptr;
    const Owned<HBITMAP> bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    Owned<HDC> copy(CreateCompatibleDC(nullptr));
    if (!bitmap || !SelectObject(copy.get(), bitmap.get())) return {};
    if (!BitBlt(copy.get(), 0, 0, size->width, size->height, dc, area.left, area.top, SRCCOPY)) return {};
    // GetDIBits needs a bitmap that isn't selected into a device context, so the context goes
    // first.
    copy.reset();
    return FromBitmap(bitmap.get());
}

std::vector<BYTE> ToMetafile(const Picture& picture) {
    // The records of a Windows metafile hold 16-bit coordinates. A larger picture gives no bytes,
    // as does a failed drawing.
    if (picture.width > SHRT_MAX || picture.height > SHRT_MAX) return {};
    const Picture opaque = OnPaper(picture);
    const HDC dc = CreateMetaFileW(nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    // One unit per pixel; a program that plays the metafile scales this extent to its own size.
    SetWindowExtEx(dc, picture.width, picture.height, nullptr);
    SetStretchBltMode(dc, COLORONCOLOR);
    const bool drawn = Stretch(dc, opaque, picture.Bounds());
    // Closed whether or not the drawing succeeded, so that the handle is released either way.
    const Owned<HMETAFILE> metafile(CloseMetaFile(dc));
    // The first call asks for the size, and the second fills the buffer.
    std::vector<BYTE> bytes(drawn ? GetMetaFileBitsEx(metafile.get(), 0, nullptr) : 0);
    if (!bytes.empty()) bytes.resize(GetMetaFileBitsEx(metafile.get(), bytes.size(), bytes.data()));
    return bytes;
}

bool CopyToClipboard(const Picture& picture) {
    // The bitmap is ready before the clipboard opens, so other programs are locked out only
    // briefly.
    const std::vector<BYTE> dib = PackedDib(OnPaper(picture));
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, dib.size());
    if (!memory) return false;
    std::memcpy(GlobalLock(memory), dib.data(), dib.size());
    GlobalUnlock(memory);
    const Clipboard clipboard;
    // On success the system owns the memory, and it must not be freed here; on every other path it
    // is still ours.
    if (clipboard.open && EmptyClipboard() && SetClipboardData(CF_DIB, memory)) return true;
    GlobalFree(memory);
    return false;
}

std::optional<Picture> FromClipboard() {
    const Clipboard clipboard;
    // The handle belongs to the clipboard, so the pixels are copied while it is still open.
    return clipboard.open ? FromBitmap(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) : std::nullopt;
}

}  // namespace Corvane::Companion
