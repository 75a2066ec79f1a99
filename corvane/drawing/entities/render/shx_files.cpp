// Loads compiled shape fonts.
#include <corvane/drawing/entities/render/shx.h>

#include <corvane/foundation/files/whole_file.h>

#include <algorithm>
#include <new>
#include <optional>

namespace {

using Bytes = std::vector<BYTE>;

/// Where an index says that a shape lies. Shape 0 describes the font.
struct IndexEntry {
    unsigned number;
    // Counted from the start of the file, for both kinds of font.
    size_t offset;
    size_t length;

    // The length is compared with what remains after the offset, because adding the two could
    // overflow. The first test has to come first, or the subtraction would wrap.
    bool FitsIn(const Bytes& file) const { return offset <= file.size() && length <= file.size() - offset; }
};

/// The description ends with the heights above and below the baseline, a mode and a zero.
constexpr size_t DescriptionTail = 4;

/// Empty when the file can't be read.
Bytes ReadFont(const wchar_t* folder, const wchar_t* name) {
    // The two parts are joined as they are, so the folder must end with its separator.
    return Corvane::ReadWholeFile(CString(folder) + name).value_or(Bytes());
}

/// A little-endian 16-bit number; 0 beyond the end.
unsigned Word(const Bytes& file, size_t offset) {
    return offset + 2 <= file.size() ? MAKEWORD(file[offset], file[offset + 1]) : 0;
}

// Does no bounds check: callers read inside a description that FitsIn has accepted and that has at
// least DescriptionTail bytes.
int SignedByte(const Bytes& file, size_t offset) {
    return static_cast<signed char>(file[offset]);
}

/// The shapes of a normal font follow its index in order. Empty when they don't fit the file.
std::vector<IndexEntry> ReadTxtIndex(const Bytes& file) {
    constexpr size_t CountAt = 28, IndexAt = 30, EntrySize = 4;
    // An unreadable file is empty here, its count reads as 0 and the index comes out empty.
    const size_t indexEnd = IndexAt + Word(file, CountAt) * EntrySize;
    std::vector<IndexEntry> index;
    for (size_t at = IndexAt, offset = indexEnd; at < indexEnd; at += EntrySize) {
        // An entry holds a number and a length; the offset is the sum of the lengths before it.
        // With 3 entries the index ends at 30 + 12 = 42, and lengths 10 and 20 put the shapes at
        // 42, 52 and 72.
        index.push_back({Word(file, at), offset, Word(file, at + 2)});
        if (!index.back().FitsIn(file)) return {};
        offset += index.back().length;
    }
    return index;
}

struct HzIndex {
    std::optional<IndexEntry> description;
    std::vector<IndexEntry> shapes;
    size_t end = 0;
};

/// A big font's index gives each offset and has unused entries. It has no description when anything doesn't fit.
HzIndex ReadHzIndex(const Bytes& file) {
    constexpr size_t CountAt = 27, IndexAt = 35, EntrySize = 8;
    HzIndex index;
    index.end = IndexAt + Word(file, CountAt) * EntrySize;
    if (index.end > file.size()) return {};
    for (size_t at = IndexAt; at < index.end; at += EntrySize) {
        // The offset is 32 bits with the low word first: words 0x1234 and 0x0001 make 0x11234.
        const IndexEntry entry{Word(file, at), Word(file, at + 4) | Word(file, at + 6) << 16, Word(file, at + 2)};
        // Unused entries are passed over before the range check, so their offsets can't reject the
        // font.
        if (entry.length == 0) continue;
        if (!entry.FitsIn(file)) return {};
        if (entry.number != 0)
            index.shapes.push_back(entry);
        else if (!index.description)
            index.description = entry;
    }
    return index;
}

}  // namespace

int CShx::SetTxtFont(const wchar_t* folder, const wchar_t* name) try {
    constexpr int DefaultHeight = 6;
    if (m_bTxtLoaded) return 0;
    const Bytes file = ReadFont(folder, name);
    const std::vector<IndexEntry> index = ReadTxtIndex(file);
    // The heights are read from the last bytes of shape 0, so it must come first and be long
    // enough.
    if (index.empty() || index[0].number != 0 || index[0].length < DescriptionTail) return 0;

    // Offsets are rebased to the first byte after the description. If that lies at 42 with length
    // 20, a shape at file offset 72 is stored as 10.
    const size_t dataStart = index[0].offset + index[0].length;
    m_pTxtData.assign(file.begin() + dataStart, file.end());
    m_pTxtIndex.assign(SingleByteCodes, NoShape);
    for (const IndexEntry& entry : std::span(index).subspan(1))
        if (entry.number < SingleByteCodes) m_pTxtIndex[entry.number] = static_cast<int>(entry.offset - dataStart);
    // A missing "?" is -1 here and becomes 0, the first shape. This must precede the replacement
    // below, which removes the last -1 from the table.
    m_nTxtDefault = std::max(m_pTxtIndex[L'?'], 0);
    std::ranges::replace(m_pTxtIndex, NoShape, m_nTxtDefault);

    const int above = SignedByte(file, dataStart - DescriptionTail);
    // Text sizes are divided by this height, so 0 is replaced.
    m_fTxtHeight = static_cast<float>(above != 0 ? above : DefaultHeight);
    // The flag is set last: if memory runs out earlier, the font still counts as not loaded and
    // can be loaded again.
    return m_bTxtLoaded = 1;
} catch (const std::bad_alloc&) {
    return 0;
}

int CShx::SetHzFont(const wchar_t* folder, const wchar_t* name) try {
    constexpr int DefaultHeight = 16;
    if (m_bHzLoaded) return 0;
    const Bytes file = ReadFont(folder, name);
    const auto [description, shapes, indexEnd] = ReadHzIndex(file);
    if (!description || description->length < DescriptionTail) return 0;

    const size_t descriptionEnd = description->offset + description->length;
    // A description right behind the index is left out of the shape data. With the index ending at
    // 100, a description at 100 of length 20 moves the start to 120, while one at 500 leaves it at
    // 100.
    const size_t dataStart = description->offset == indexEnd ? descriptionEnd : indexEnd;
    m_pHzHead.assign(file.begin(), file.begin() + dataStart);
    m_pHzData.assign(file.begin() + dataStart, file.end());
    std::array<int, HzBytes> emptyRow;
    emptyRow.fill(NoShape);
    m_ppHzIndex.assign(HzBytes, emptyRow);
    m_pHzSingleIndex.assign(SingleByteCodes, NoShape);
    for (const IndexEntry& entry : shapes) {
        const unsigned first = HIBYTE(entry.number) - FirstHzByte, second = LOBYTE(entry.number) - FirstHzByte;
        // Subshapes keep their file offset, since HzSubshape chooses between head and data itself.
        // Character codes are rebased to m_pHzData: number 0xB0A1 gives first 15 and second 0.
        // Numbers that fit neither table are dropped.
        if (entry.number < SingleByteCodes)
            m_pHzSingleIndex[entry.number] = static_cast<int>(entry.offset);
        else if (first < HzBytes && second < HzBytes && entry.offset >= dataStart)
            m_ppHzIndex[second][first] = static_cast<int>(entry.offset - dataStart);
    }

    const size_t aboveAt = descriptionEnd - DescriptionTail;
    const int height = SignedByte(file, aboveAt) + SignedByte(file, aboveAt + 1);
    m_fHzHeight = static_cast<float>(height != 0 ? height : DefaultHeight);
    return m_bHzLoaded = 1;
} catch (const std::bad_alloc&) {
    return 0;
}
