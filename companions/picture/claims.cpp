// The size that a picture file claims, read before any decoder trusts it: decoders set aside the whole picture first.
#include <companions/picture/picture.h>

#include <algorithm>
#include <cstdint>

namespace Corvane::Companion {
namespace {

/// What a header says about the pixels.
struct Claim {
    std::uint64_t width = 0, height = 0;
    /// The fewest bytes in which the pixels can be stored; 0 when they may be packed without a known limit.
    std::uint64_t leastBytes = 0;
};

/// The most that deflate expands: a match of 258 bytes in two bits.
constexpr std::uint64_t MostDeflateGrowth = 1032;
/// Packing that is tighter than this, such as runs or fax codes for blank rows, is taken as damage.
constexpr std::uint64_t MostPixelsPerByte = 1 << 14;
/// Runs and skips pack any number of pixels into a few bytes, so a packed bitmap is held to this, as in the library.
constexpr std::uint64_t MostPackedBitmapPixels = 1 << 24;

/// Reads little- or big-endian fields; a field beyond the end reads 0.
class Fields {
public:
    Fields(std::span<const BYTE> bytes, bool bigEndian = false) : m_bytes(bytes), m_bigEndian(bigEndian) {}

    std::uint64_t Unsigned(std::size_t at, int size) const {
        if (at > m_bytes.size() || m_bytes.size() - at < static_cast<std::size_t>(size)) return 0;
        std::uint64_t value = 0;
        for (int index = 0; index < size; ++index)
            value |= std::uint64_t{m_bytes[at + (m_bigEndian ? size - 1 - index : index)]} << (8 * index);
        return value;
    }
    std::uint64_t Word(std::size_t at) const { return Unsigned(at, 2); }
    std::uint64_t Long(std::size_t at) const { return Unsigned(at, 4); }
    std::int64_t SignedLong(std::size_t at) const { return static_cast<std::int32_t>(Long(at)); }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::span<const BYTE> m_bytes;
    bool m_bigEndian;
};

std::uint64_t Ceiling(std::uint64_t dividend, std::uint64_t divisor) {
    return (dividend + divisor - 1) / divisor;
}

/// Whether no side is longer than a whole picture may be, so that sizes in bytes can't overflow.
bool FitsAPicture(const Claim& claim) {
    return claim.width > 0 && claim.height > 0 && claim.width <= Picture::MostPixels &&
           claim.height <= Picture::MostPixels;
}

std::optional<Claim> BitmapClaim(const Fields& file) {
    constexpr std::size_t FileHeader = 14;
    constexpr std::uint64_t CoreHeader = 12;
    constexpr std::uint64_t PlainForms[] = {BI_RGB, BI_BITFIELDS, 6};  // The last is BI_ALPHABITFIELDS.
    const std::uint64_t headerSize = file.Long(FileHeader);
    const bool core = headerSize == CoreHeader;
    const std::int64_t width = core ? file.Word(18) : file.SignedLong(18);
    const std::int64_t height = core ? file.Word(20) : file.SignedLong(22);
    const std::uint64_t depth = file.Word(core ? 24 : 28), form = core ? BI_RGB : file.Long(30);
    if (width <= 0 || height == 0) return {};
    Claim claim{static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(std::abs(height))};
    if (!FitsAPicture(claim)) return {};
    if (!std::ranges::count(PlainForms, form)) {
        if (claim.width * claim.height > MostPackedBitmapPixels) return {};
        return claim;
    }
    // The last row may lack its padding.
    const std::uint64_t stride = Ceiling(claim.width * depth, 32) * 4;
    const std::uint64_t pixelsAt = std::max<std::uint64_t>(file.Long(10), FileHeader + headerSize);
    if (pixelsAt > file.Size()) return {};
    claim.leastBytes = pixelsAt + stride * (claim.height - 1) + Ceiling(claim.width * depth, 8);
    return claim;
}

std::optional<Claim> PngClaim(const Fields& file) {
    constexpr std::size_t WidthAt = 16, HeightAt = 20, DepthAt = 24, ColourTypeAt = 25;
    const auto channels = [](std::uint64_t type) -> std::uint64_t {
        switch (type) {
            case 2: return 3;  // Red, green and blue.
            case 4: return 2;  // Grey and opacity.
            case 6: return 4;  // Colours and opacity.
            default: return 1;
        }
    };
    Claim claim{file.Long(WidthAt), file.Long(HeightAt)};
    if (!FitsAPicture(claim)) return {};
    const std::uint64_t bits = file.Unsigned(DepthAt, 1) * channels(file.Unsigned(ColourTypeAt, 1));
    const std::uint64_t rowBytes = Ceiling(claim.width * bits, 8);
    claim.leastBytes = Ceiling(rowBytes * claim.height, MostDeflateGrowth);
    return claim;
}

/// The larger of the screen and the first image; a file without an image is refused.
std::optional<Claim> GifClaim(const Fields& file) {
    constexpr std::size_t ScreenAt = 6, FlagsAt = 10, BlocksAt = 13;
    constexpr BYTE Extension = 0x21, Image = 0x2C, TableFlag = 0x80, TableSizeBits = 7;
    const auto table = [](std::uint64_t flags) { return flags & TableFlag ? 3u << ((flags & TableSizeBits) + 1) : 0; };
    Claim claim{file.Word(ScreenAt), file.Word(ScreenAt + 2)};
    std::size_t at = BlocksAt + table(file.Unsigned(FlagsAt, 1));
    while (at < file.Size() && file.Unsigned(at, 1) == Extension) {
        at += 2;
        for (std::uint64_t length; at < file.Size() && (length = file.Unsigned(at, 1)) != 0;) at += 1 + length;
        ++at;
    }
    if (at >= file.Size() || file.Unsigned(at, 1) != Image) return {};
    claim.width = std::max(claim.width, file.Word(at + 1) + file.Word(at + 5));
    claim.height = std::max(claim.height, file.Word(at + 3) + file.Word(at + 7));
    return claim;
}

/// The size in the first frame header; a file that reaches its pixels without one is refused.
std::optional<Claim> JpegClaim(const Fields& file) {
    constexpr std::uint64_t Marker = 0xFF, StartOfScan = 0xDA, FirstFrame = 0xC0, LastFrame = 0xCF;
    constexpr std::uint64_t NotFrames[] = {0xC4, 0xC8, 0xCC};  // Tables and extensions.
    constexpr std::uint64_t Temporary = 0x01, FirstRestart = 0xD0, StartOfImage = 0xD8;
    for (std::size_t at = 2; at + 4 <= file.Size();) {
        const std::uint64_t marker = file.Unsigned(at + 1, 1);
        // Stray bytes before a marker, and fill bytes, are passed over as decoders do.
        if (file.Unsigned(at, 1) != Marker || marker == Marker) {
            ++at;
            continue;
        }
        if (marker <= Temporary || (marker >= FirstRestart && marker <= StartOfImage)) {
            at += 2;  // A marker without a segment.
            continue;
        }
        const std::uint64_t length = file.Word(at + 2);
        if (marker == StartOfScan || length < 2) return {};
        if (marker >= FirstFrame && marker <= LastFrame && !std::ranges::count(NotFrames, marker))
            return Claim{file.Word(at + 7), file.Word(at + 5)};
        at += 2 + length;
    }
    return {};
}

/// The types of a TIFF field's values.
enum TiffType : std::uint64_t {
    Byte = 1,
    Text,
    Short,
    Long,
    Rational,
    SignedByte,
    Undefined,
    SignedShort,
    SignedLong,
    SignedRational,
    Float,
    Double,
    Directory,
    Long8 = 16,
    SignedLong8,
    Directory8
};

/// The bytes that one value of a type takes; a type not known is passed over by decoders.
std::uint64_t TiffValueSize(std::uint64_t type) {
    switch (type) {
        case Short:
        case SignedShort: return 2;
        case Long:
        case SignedLong:
        case Float:
        case Directory: return 4;
        case Rational:
        case SignedRational:
        case Double:
        case Long8:
        case SignedLong8:
        case Directory8: return 8;
        default: return 1;
    }
}

/// The first image's size; a field whose values lie beyond the file is refused, since decoders set room aside for
/// them first.
std::optional<Claim> TiffClaim(std::span<const BYTE> bytes) {
    constexpr std::uint64_t WidthTag = 256, HeightTag = 257, CompressionTag = 259;
    constexpr std::uint64_t Uncompressed = 1, EntrySize = 12, InlineValues = 4;
    const Fields file(bytes, bytes[0] == 'M');
    const std::uint64_t directory = file.Long(4), entries = file.Word(directory);
    Claim claim;
    std::uint64_t compression = Uncompressed;
    for (std::uint64_t entry = 0; entry < entries; ++entry) {
        const std::uint64_t at = directory + 2 + entry * EntrySize;
        if (at + EntrySize > file.Size()) return {};
        const std::uint64_t type = file.Word(at + 2), values = file.Long(at + 4) * TiffValueSize(type);
        if (values > InlineValues && file.Long(at + 8) + values > file.Size()) return {};
        const std::uint64_t value = type == Short ? file.Word(at + 8) : type == Long ? file.Long(at + 8) : 0;
        switch (file.Word(at)) {
            case WidthTag: claim.width = value; break;
            case HeightTag: claim.height = value; break;
            case CompressionTag: compression = value; break;
            default: break;
        }
    }
    // Each pixel takes a bit at least.
    if (compression == Uncompressed) claim.leastBytes = Ceiling(claim.width * claim.height, 8);
    return claim;
}

std::optional<Claim> ClaimOf(std::span<const BYTE> bytes) {
    const std::string_view start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const Fields little(bytes), big(bytes, true);
    if (start.starts_with("BM")) return BitmapClaim(little);
    if (start.starts_with("\x89PNG")) return PngClaim(big);
    if (start.starts_with("GIF8")) return GifClaim(little);
    if (start.starts_with("\xFF\xD8")) return JpegClaim(big);
    if (start.starts_with("II") || start.starts_with("MM")) return TiffClaim(bytes);
    return {};
}

}  // namespace

bool HoldsItsPixels(std::span<const BYTE> file) {
    const std::optional<Claim> claim = ClaimOf(file);
    if (!claim || !FitsAPicture(*claim)) return false;
    const std::uint64_t pixels = claim->width * claim->height;
    return pixels <= Picture::MostPixels && pixels <= file.size() * MostPixelsPerByte &&
           claim->leastBytes <= file.size();
}

}  // namespace Corvane::Companion
