// The check that a BMP file can be handed to the system.
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/bitmap_check.h>
#include <corvane/foundation/files/file_handle.h>

#include <io.h>

#include <algorithm>
#include <cstdint>

namespace Corvane {
namespace {

// Reads the headers of a BMP file, works out how many bytes its colour table and pixels need, and
// compares that with the file's real length. The fields are gathered into one layout and tested
// for plausible values first, because the size arithmetic relies on the limits which that test
// sets.
constexpr WORD Signature = 0x4D42;  // "BM"
constexpr std::uint64_t FileHeaderSize = 14, MostPackedPixels = 1 << 24;

struct Layout {
    DWORD headerSize = 0;
    std::int64_t width = 0, height = 0;
    WORD planes = 0, depth = 0;
    DWORD compression = BI_RGB, packedSize = 0, colours = 0;

    bool IsOldForm() const { return headerSize == sizeof(BITMAPCOREHEADER); }
    bool IsPacked() const { return (compression == BI_RLE8 && depth == 8) || (compression == BI_RLE4 && depth == 4); }

    bool MakesSense() const {
        constexpr WORD Depths[] = {1, 4, 8, 16, 24, 32};
        const bool plain = compression == BI_RGB || (compression == BI_BITFIELDS && depth % 16 == 0);
        // A negative height, which marks rows stored top down, passes for unpacked pixels only.
        // The listed depths also bound the shift and the products in the size methods.
        return (IsOldForm() || (headerSize >= sizeof(BITMAPINFOHEADER) && headerSize <= sizeof(BITMAPV5HEADER))) &&
               width > 0 && height != 0 && planes == 1 && std::ranges::count(Depths, depth) && colours <= 256 &&
               (plain || (IsPacked() && height > 0 && static_cast<std::uint64_t>(width * height) <= MostPackedPixels));
    }

    std::uint64_t HeadersSize() const {
        // Up to depth 8, a count of 0 means a full table: depth 8 with a 40-byte header gives 14 +
        // 40 + 256 * 4 = 1078 bytes.
        const DWORD entries = colours || depth > 8 ? colours : 1 << depth;
        const int masks = compression == BI_BITFIELDS && headerSize == sizeof(BITMAPINFOHEADER) ? 3 * sizeof(DWORD) : 0;
        return FileHeaderSize + headerSize + masks + entries * (IsOldForm() ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD));
    }

    std::uint64_t PixelsSize() const {
        // Unpacked rows are padded to 4 bytes: 5 pixels of 24 bits take (120 + 31) / 32 * 4 = 16.
        return IsPacked() ? packedSize : static_cast<std::uint64_t>(width * depth + 31) / 32 * 4 * std::abs(height);
    }
};

Layout ReadLayout(BinaryReader& in) {
    Layout layout;
    in.ReadInto(layout.headerSize);
    layout.width = layout.IsOldForm() ? in.Read<WORD>() : in.Read<LONG>();
    layout.height = layout.IsOldForm() ? in.Read<WORD>() : in.Read<LONG>();
    in.ReadInto(layout.planes, layout.depth);
    std::uint64_t resolutions = 0;
    // Both 4-byte resolutions are read as one value, just to reach the colour count behind them.
    if (!layout.IsOldForm()) in.ReadInto(layout.compression, layout.packedSize, resolutions, layout.colours);
    return layout;
}

}  // namespace

bool IsSoundBitmapFile(const wchar_t* path) {
    const FileHandle file = OpenFile(path, L"rb");
    BinaryReader in(file.get());
    WORD signature = 0;
    DWORD statedSize = 0, reserved = 0, pixelsAt = 0;
    in.ReadInto(signature, statedSize, reserved, pixelsAt);
    const Layout layout = ReadLayout(in);
    if (!in.Ok() || signature != Signature || !layout.MakesSense()) return false;
    const std::uint64_t size = _filelengthi64(_fileno(file.get()));
    const std::uint64_t start = pixelsAt ? pixelsAt : layout.HeadersSize();
    // The subtraction is unsigned and would wrap if start lay beyond the end, so that is tested
    // first.
    return layout.HeadersSize() <= start && start <= size && layout.PixelsSize() <= size - start;
}

}  // namespace Corvane
