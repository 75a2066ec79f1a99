// The bytes of a Windows metafile, which is a sequence of little-endian words.
#include <corvane/drawing/document/pictures/metafile_format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numeric>

namespace Corvane {
namespace {

using Word = std::uint16_t;
using Words = std::span<const Word>;

// Reads a metafile as 16-bit words and checks it before the system gets to interpret it.
// CheckedMetafile steps from record to record by their lengths, has IsSound compare each record's
// own counts with the words it really has, and copies what passes into a new metafile; one unsound
// record rejects the whole. Finished then closes the copy with an end record, padding and a new
// length. WindowExtentOf searches such a copy for the picture's shape, while PlaceableHeader
// recognises and builds the separate header that may stand in front.
constexpr std::size_t HeaderWords = 9, RecordHeadWords = 3;
constexpr std::size_t LengthField = 3, ObjectsField = 5;
constexpr Word EndRecord = 0;
/// More than any record has fixed parameters, so that a record that is too short reads zeros.
constexpr std::size_t PaddingWords = 64;

std::vector<Word> ToWords(std::span<const BYTE> bytes) {
    // An odd last byte is dropped: 7 bytes give 3 words. Copying also spares the caller any care
    // for alignment.
    std::vector<Word> words(bytes.size() / sizeof(Word));
    if (!words.empty()) std::memcpy(words.data(), bytes.data(), words.size() * sizeof(Word));
    return words;
}

std::uint32_t DoubleWord(Words words, std::size_t at) {
    return words[at] | static_cast<std::uint32_t>(words[at + 1]) << 16;
}

Word Checksum(Words header) {
    // The last word is left out because it holds the checksum itself, so the same function serves
    // to test a header and to fill one in. The header must not be empty.
    return std::accumulate(header.begin(), header.end() - 1, Word{0}, std::bit_xor<Word>());
}

/// The parameters of one record.
class Parameters {
public:
    explicit Parameters(Words words) : m_words(words) {}

    // Reading past the end gives 0, so a check may fetch a count first and test the size
    // afterwards.
    std::size_t operator[](std::size_t index) const { return index < m_words.size() ? m_words[index] : 0; }
    bool Hold(std::uint64_t words) const { return words <= m_words.size(); }

    bool HoldPolygons() const {
        const std::size_t count = (*this)[0];
        std::uint64_t points = 0;
        // Up to 65535 counts of up to 65535 points are added, hence the 64-bit sum. Polygons of 3
        // and 4 points need 1 + 2 + 14 = 17 words.
        for (std::size_t polygon = 1; polygon <= count; ++polygon) points += (*this)[polygon];
        return Hold(1 + count + 2 * points);
    }

    bool HoldPlacedText() const {
        // Four more words hold a rectangle, present only when an option calls for it. A text of 5
        // bytes with a rectangle needs 4 + 4 + 3 = 11 words.
        const std::size_t rectangle = (*this)[3] & (ETO_OPAQUE | ETO_CLIPPED) ? 4 : 0;
        return (*this)[2] <= SHRT_MAX && Hold(4 + rectangle + ((*this)[2] + 1) / 2);
    }

    bool HoldRegion() const {
        constexpr std::size_t BandsField = 5, FirstBand = 11;
        std::size_t at = FirstBand;
        // Each band takes its own count and 4 words more, so a band with a count of 2 moves the
        // place from 11 to 17. The place grows by at least 4 each time, and the loop stops once it
        // passes the end, however many bands are claimed.
        for (std::size_t band = 0; band < (*this)[BandsField] && Hold(at); ++band) at += (*this)[at] + 4;
        return Hold(at);
    }

    /// Whether a whole, uncompressed device-independent bitmap starts at a word.
    bool HoldDib(std::size_t at) const {
        BITMAPINFOHEADER header;
        if (!Hold(at + sizeof header / 2)) return false;
        // The words are aligned for 16 bits only, so the header is copied out rather than read in
        // place. The test above makes sure that all of it is there.
        std::memcpy(&header, &m_words[at], sizeof header);
        const bool masks = header.biCompression == BI_BITFIELDS;
        if (header.biSize < sizeof header || (header.biCompression != BI_RGB && !masks)) return false;
        // The height may be negative for rows stored from the top, and is widened first so that
        // even the lowest value has an absolute one. A negative width turns into a huge number
        // here and fails the next test.
        const std::uint64_t rows = std::abs(std::int64_t{header.biHeight}), columns = header.biWidth;
        if (columns > SHRT_MAX || rows > SHRT_MAX || header.biBitCount > 32 || header.biPlanes != 1) return false;
        const std::uint64_t fullPalette = header.biBitCount <= 8 ? 1u << header.biBitCount : 0;
        const std::uint64_t colours = (header.biClrUsed ? header.biClrUsed : fullPalette) + (masks ? 3 : 0);
        // Rows are padded to 32 bits. At 24 bits a pixel, 10 columns take 8 double words, so 5
        // rows take 80 words after a header of 20.
        return Hold(at + header.biSize / 2 + 2 * colours + (columns * header.biBitCount + 31) / 32 * 2 * rows);
    }

    /// Whether a device-dependent bitmap's five fields start at a word, and its bits `gap` words later.
    bool HoldBitmap(std::size_t at, std::size_t gap) const {
        // One word holds the planes in its low byte and the bits per pixel in its high byte. Rows
        // are padded to 16 bits, so 10 pixels of 1 bit fill one word.
        const std::uint64_t planes = (*this)[at + 4] & 0xFF, depth = (*this)[at + 4] >> 8;
        return Hold(at + gap + ((*this)[at + 1] * depth + 15) / 16 * planes * (*this)[at + 2]);
    }

    /// A transfer without a source has only its fixed parameters, whose number is the function's high byte.
    bool LackSource(Word function) const { return m_words.size() == HIBYTE(function); }

private:
    Words m_words;
};

// Tests the records whose size depends on their contents, or which name an object by its index. An
// index must lie below the number of objects that the file's header declares; functions not listed
// here pass.
bool IsSound(Word function, const Parameters& parameters, std::size_t objects) {
    switch (function) {
        case META_SELECTOBJECT:
        case META_DELETEOBJECT:
        case META_SELECTCLIPREGION:
        case META_INVERTREGION:
        case META_PAINTREGION: return parameters.Hold(1) && parameters[0] < objects;
        case META_SELECTPALETTE:
        case META_FILLREGION:
        case META_FRAMEREGION: return parameters.Hold(1) && std::max(parameters[0], parameters[1]) < objects;
        case META_POLYGON:
        case META_POLYLINE: return parameters.Hold(1 + 2 * parameters[0]);
        case META_POLYPOLYGON: return parameters.HoldPolygons();
        case META_TEXTOUT: return parameters[0] <= SHRT_MAX && parameters.Hold(3 + (parameters[0] + 1) / 2);
        case META_EXTTEXTOUT: return parameters.HoldPlacedText();
        case META_CREATEPALETTE:
        case META_ANIMATEPALETTE:
        // Each palette entry takes two words after the two leading ones, so 16 entries need 34.
        case META_SETPALENTRIES: return parameters.Hold(2 + 2 * parameters[1]);
        case META_CREATEREGION: return parameters.HoldRegion();
        case META_CREATEBRUSHINDIRECT: return parameters.Hold(4) && parameters[0] <= BS_HATCHED;
        case META_CREATEPATTERNBRUSH: return parameters.HoldBitmap(0, 18);
        case META_DIBCREATEPATTERNBRUSH: return parameters.HoldDib(2);
        case META_STRETCHDIB: return parameters.HoldDib(11);
        case META_SETDIBTODEV: return parameters.HoldDib(9);
        case META_DIBSTRETCHBLT: return parameters.LackSource(function) || parameters.HoldDib(10);
        case META_DIBBITBLT: return parameters.LackSource(function) || parameters.HoldDib(8);
        case META_STRETCHBLT: return parameters.LackSource(function) || parameters.HoldBitmap(10, 5);
        case META_BITBLT: return parameters.LackSource(function) || parameters.HoldBitmap(8, 5);
        default: return true;
    }
}

bool CreatesObject(Word function) {
    // The functions that create objects have the highest low bytes, from that of the palette
    // upwards, except this one, which has to be named.
    return LOBYTE(function) >= LOBYTE(META_CREATEPALETTE) || function == META_DIBCREATEPATTERNBRUSH;
}

std::vector<BYTE> Finished(std::vector<Word> words) {
    // The end record is 3 words long, with its length in two words, low one first. The new length
    // counts the padding too: a bare header of 9 words becomes 9 + 3 + 64 = 76.
    words.insert(words.end(), {RecordHeadWords, 0, EndRecord});
    words.resize(words.size() + PaddingWords);
    words[LengthField] = LOWORD(words.size());
    words[LengthField + 1] = HIWORD(words.size());
    const auto* bytes = reinterpret_cast<const BYTE*>(words.data());
    return {bytes, bytes + words.size() * sizeof(Word)};
}

}  // namespace

std::optional<PlaceableHeader> PlaceableHeader::Of(std::span<const BYTE> file) {
    if (file.size() < PlaceableHeaderSize) return {};
    const std::vector<Word> words = ToWords(file.first(PlaceableHeaderSize));
    // If either the key or the checksum does not match, the file is taken to have no placeable
    // header, and its first bytes are then checked as the metafile itself.
    if (DoubleWord(words, 0) != PlaceableKey || Checksum(words) != words.back()) return {};
    const auto edge = [&](int index) { return static_cast<std::int16_t>(words[index]); };
    return PlaceableHeader{edge(3), edge(4), edge(5), edge(6), words[7]};
}

std::array<std::uint16_t, PlaceableHeaderSize / 2> PlaceableHeader::Words() const {
    std::array<Word, PlaceableHeaderSize / 2> words = {
        LOWORD(PlaceableKey), HIWORD(PlaceableKey), 0, Word(left), Word(top), Word(right), Word(bottom), unitsPerInch};
    // The last word is still zero here and is not part of the sum.
    words.back() = Checksum(words);
    return words;
}

std::optional<std::vector<BYTE>> CheckedMetafile(std::span<const BYTE> bits) {
    const std::vector<Word> file = ToWords(bits);
    if (file.size() < HeaderWords || file[0] < 1 || file[0] > 2 || file[1] != HeaderWords) return {};
    std::vector<Word> checked(file.begin(), file.begin() + HeaderWords);
    Word created = 0;
    for (Words rest = Words(file).subspan(HeaderWords); rest.size() >= RecordHeadWords;) {
        const std::uint32_t length = DoubleWord(rest, 0);
        const Word function = rest[2];
        // Tested before the length, so an end record closes the picture whatever length it claims,
        // and anything behind it is dropped. A file that runs out without one is rejected.
        if (function == EndRecord) return Finished(std::move(checked));
        // A record shorter than its own head would not move the loop forward properly, and one
        // longer than the rest would be read past the end.
        if (length < RecordHeadWords || length > rest.size()) return {};
        const Words record = rest.first(length);
        if (!IsSound(function, Parameters(record.subspan(RecordHeadWords)), file[ObjectsField])) return {};
        // An object for which the header leaves no room would never be deleted.
        if (CreatesObject(function) && created < USHRT_MAX)
            checked[ObjectsField] = std::max(checked[ObjectsField], ++created);
        // Escape records are left out of the copy, which is one reason why its length is worked
        // out anew.
        if (function != META_ESCAPE) checked.insert(checked.end(), record.begin(), record.end());
        rest = rest.subspan(length);
    }
    return {};
}

std::optional<SIZE> WindowExtentOf(std::span<const BYTE> checked) {
    const std::vector<Word> file = ToWords(checked);
    for (std::size_t at = HeaderWords; at + RecordHeadWords <= file.size();) {
        const std::uint32_t length = DoubleWord(file, at);
        const Word function = file[at + 2];
        if (function == EndRecord || length < RecordHeadWords || length > file.size() - at) break;
        if (function == META_SETWINDOWEXT) {
            const Parameters parameters(Words(file).subspan(at + RecordHeadWords, length - RecordHeadWords));
            const auto extent = [&](std::size_t index) {
                // Negative extents mirror an axis, and only the size matters here.
                return std::abs(int{static_cast<std::int16_t>(parameters[index])});
            };
            // The height comes first.
            const SIZE size = {extent(1), extent(0)};
            // The first window extent decides: if a side is zero, no later record is tried.
            return size.cx > 0 && size.cy > 0 ? std::optional(size) : std::nullopt;
        }
        at += length;
    }
    return {};
}

}  // namespace Corvane
