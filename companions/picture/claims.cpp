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
constexpr std::uint64_t kMostDeflateGrowth = 1032;
/// Packing that is tighter than this, such as runs or fax codes for blank rows, is taken as damage.
constexpr std::uint64_t kMostPixelsPerByte = 1 << 14;
/// Runs and skips pack any number of pixels into a few bytes, so a packed bitmap is held to this, as in the library.
constexpr std::uint64_t kMostPackedBitmapPixels = 1 << 24;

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
    return claim.width > 0 && claim.height > 0 && claim.width <= Picture::kMostPixels &&
           claim.height <= Picture::kMostPixels;
}

std::optional<Claim> BitmapClaim(const Fields& file) {
    constexpr std::size_t kFileHeader = 14;
    constexpr std::uint64_t kCoreHeader = 12;
    constexpr std::uint64_t kPlainForms[] = {BI_RGB, BI_BITFIELDS, 6};  // The last is BI_ALPHABITFIELDS.
    const std::uint64_t headerSize = file.Long(kFileHeader);
    const bool core = headerSize == kCoreHeader;
    const std::int64_t width = core ? file.Word(18) : file.SignedLong(18);
    const std::int64_t height = core ? file.Word(20) : file.SignedLong(22);
    const std::uint64_t depth = file.Word(core ? 24 : 28), form = core ? BI_RGB : file.Long(30);
    if (width <= 0 || height == 0) return {};
    Claim claim{static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(std::abs(height))};
    if (!FitsAPicture(claim)) return {};
    if (!std::ranges::count(kPlainForms, form)) {
        if (claim.width * claim.height > kMostPackedBitmapPixels) return {};
        return claim;
    }
    // The last row may lack its padding.
    const std::uint64_t stride = Ceiling(claim.width * depth, 32) * 4;
    const std::uint64_t pixelsAt = std::max<std::uint64_t>(file.Long(10), kFileHeader + headerSize);
    if (pixelsAt > file.Size()) return {};
    claim.leastBytes = pixelsAt + stride * (claim.height - 1) + Ceiling(claim.width * depth, 8);
    return claim;
}

std::optional<Claim> PngClaim(const Fields& file) {
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20, kDepthAt = 24, kColourTypeAt = 25;
    const auto channels = [](std::uint64_t type) -> std::uint64_t {
        switch (type) {
            case 2: return 3;  // Red, green and blue.
            case 4: return 2;  // Grey and opacity.
            case 6: return 4;  // Colours and opacity.
            default: return 1;
        }
    };
    Claim claim{file.Long(kWidthAt), file.Long(kHeightAt)};
    if (!FitsAPicture(claim)) return {};
    const std::uint64_t bits = file.Unsigned(kDepthAt, 1) * channels(file.Unsigned(kColourTypeAt, 1));
    const std::uint64_t rowBytes = Ceiling(claim.width * bits, 8);
    claim.leastBytes = Ceiling(rowBytes * claim.height, kMostDeflateGrowth);
    return claim;
}

/// The larger of the screen and the first image; a file without an image is refused.
std::optional<Claim> GifClaim(const Fields& file) {
    constexpr std::size_t kScreenAt = 6, kFlagsAt = 10, kBlocksAt = 13;
    constexpr BYTE kExtension = 0x21, kImage = 0x2C, kTableFlag = 0x80, kTableSizeBits = 7;
    const auto table = [](std::uint64_t flags) {
        return flags & kTableFlag ? 3u << ((flags & kTableSizeBits) + 1) : 0;
    };
    Claim claim{file.Word(kScreenAt), file.Word(kScreenAt + 2)};
    std::size_t at = kBlocksAt + table(file.Unsigned(kFlagsAt, 1));
    while (at < file.Size() && file.Unsigned(at, 1) == kExtension) {
        at += 2;
        for (std::uint64_t length; at < file.Size() && (length = file.Unsigned(at, 1)) != 0;) at += 1 + length;
        ++at;
    }
    if (at >= file.Size() || file.Unsigned(at, 1) != kImage) return {};
    claim.width = std::max(claim.width, file.Word(at + 1) + file.Word(at + 5));
    claim.height = std::max(claim.height, file.Word(at + 3) + file.Word(at + 7));
    return claim;
}

/// The size in the first frame header; a file that reaches its pixels without one is refused.
std::optional<Claim> JpegClaim(const Fields& file) {
    constexpr std::uint64_t kMarker = 0xFF, kStartOfScan = 0xDA, kFirstFrame = 0xC0, kLastFrame = 0xCF;
    constexpr std::uint64_t kNotFrames[] = {0xC4, 0xC8, 0xCC};  // Tables and extensions.
    constexpr std::uint64_t kTemporary = 0x01, kFirstRestart = 0xD0, kStartOfImage = 0xD8;
    for (std::size_t at = 2; at + 4 <= file.Size();) {
        const std::uint64_t marker = file.Unsigned(at + 1, 1);
        // Stray bytes before a marker, and fill bytes, are passed over as decoders do.
        if (file.Unsigned(at, 1) != kMarker || marker == kMarker) {
            ++at;
            continue;
        }
        if (marker <= kTemporary || (marker >= kFirstRestart && marker <= kStartOfImage)) {
            at += 2;  // A marker without a segment.
            continue;
        }
        const std::uint64_t length = file.Word(at + 2);
        if (marker == kStartOfScan || length < 2) return {};
        if (marker >= kFirstFrame && marker <= kLastFrame && !std::ranges::count(kNotFrames, marker))
            return Claim{file.Word(at + 7), file.Word(at + 5)};
        at += 2 + length;
    }
    return {};
}

/// The types of a TIFF field's values.
enum TiffType : std::uint64_t {
    kByte = 1,
    kText,
    kShort,
    kLong,
    kRational,
    kSignedByte,
    kUndefined,
    kSignedShort,
    kSignedLong,
    kSignedRational,
    kFloat,
    kDouble,
    kDirectory,
    kLong8 = 16,
    kSignedLong8,
    kDirectory8
};

/// The bytes that one value of a type takes; a type not known is passed over by decoders.
std::uint64_t TiffValueSize(std::uint64_t type) {
    switch (type) {
        case kShort:
        case kSignedShort: return 2;
        case kLong:
        case kSignedLong:
        case kFloat:
        case kDirectory: return 4;
        case kRational:
        case kSignedRational:
        case kDouble:
        case kLong8:
        case kSignedLong8:
        case kDirectory8: return 8;
        default: return 1;
    }
}

/// The first image's size; a field whose values lie beyond the file is refused, since decoders set room aside for
/// them first.
std::optional<Claim> TiffClaim(std::span<const BYTE> bytes) {
    constexpr std::uint64_t kWidthTag = 256, kHeightTag = 257, kCompressionTag = 259;
    constexpr std::uint64_t kUncompressed = 1, kEntrySize = 12, kInlineValues = 4;
    const Fields file(bytes, bytes[0] == 'M');
    const std::uint64_t directory = file.Long(4), entries = file.Word(directory);
    Claim claim;
    std::uint64_t compression = kUncompressed;
    for (std::uint64_t entry = 0; entry < entries; ++entry) {
        const std::uint64_t at = directory + 2 + entry * kEntrySize;
        if (at + kEntrySize > file.Size()) return {};
        const std::uint64_t type = file.Word(at + 2), values = file.Long(at + 4) * TiffValueSize(type);
        if (values > kInlineValues && file.Long(at + 8) + values > file.Size()) return {};
        const std::uint64_t value = type == kShort ? file.Word(at + 8) : type == kLong ? file.Long(at + 8) : 0;
        switch (file.Word(at)) {
            case kWidthTag: claim.width = value; break;
            case kHeightTag: claim.height = value; break;
            case kCompressionTag: compression = value; break;
            default: break;
        }
    }
    // Each pixel takes a bit at least.
    if (compression == kUncompressed) claim.leastBytes = Ceiling(claim.width * claim.height, 8);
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
    return pixels <= Picture::kMostPixels && pixels <= file.size() * kMostPixelsPerByte &&
           claim->leastBytes <= file.size();
}

}  // namespace Corvane::Companion
