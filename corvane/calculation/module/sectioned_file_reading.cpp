// Reads a sectioned data file: its index, and its sections by the index or, where the index fails, by their headers.
#include <corvane/calculation/module/sectioned_file.h>
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/data_lines.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/scanner.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

using namespace Corvane;

namespace {

constexpr std::wstring_view Separator = L" = ";
constexpr std::string_view TrailerKey = "IndexPosition";
constexpr std::wstring_view WideTrailerKey = L"IndexPosition";
constexpr std::wstring_view IndexHeading = L"[Index]", HeaderStart = L"[ ", HeaderEnd = L" ]";
constexpr std::int64_t TrailerSearchSize = 4096;  // Bytes at the end, which may hold blank lines after the trailer.
constexpr int ShortestLine = 4;                   // Without its line end.
constexpr wchar_t DamagedFile[] = L"数据文件已损坏，只能读出其中完好的段: %s";

/// A line without the blanks, tabs, carriage returns and NULs that an editor may leave at its end.
std::wstring_view Trimmed(std::wstring_view line) {
    while (!line.empty() && (line.back() == L' ' || line.back() == L'\t' || line.back() == L'\r' || line.back() == 0))
        line.remove_suffix(1);
    return line;
}

std::wstring_view SkipBlanks(std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t')) text.remove_prefix(1);
    return text;
}

CString HeaderLine(const CString& name) {
    return Format(L"[ %s ]", name);
}

/// The name in a section's header line.
std::optional<std::wstring_view> HeaderName(std::wstring_view line) {
    if (line.size() < HeaderStart.size() + HeaderEnd.size() || !line.starts_with(HeaderStart) ||
        !line.ends_with(HeaderEnd))
        return std::nullopt;
    return line.substr(HeaderStart.size(), line.size() - HeaderStart.size() - HeaderEnd.size());
}

/// A header, or what is left of one after damage, but no item.
bool LooksLikeHeader(std::wstring_view line) {
    return (line.starts_with(L'[') || line.ends_with(L']')) && line.find(Separator) == line.npos;
}

/// The trailer, whatever its padding.
bool LooksLikeTrailer(std::wstring_view line) {
    return line.starts_with(WideTrailerKey) && SkipBlanks(line.substr(WideTrailerKey.size())).starts_with(L'=');
}

/// Whether a line ends the section that it follows, when the sections are found by their headers.
bool EndsSection(std::wstring_view line) {
    return LooksLikeHeader(line) || LooksLikeTrailer(line);
}

/// Whether a line has the shape of an index line: a name, " = " and two whole numbers.
bool IsIndexEntry(std::wstring_view line) {
    const std::size_t split = line.rfind(Separator);
    if (split == 0 || split == line.npos) return false;
    std::wstring_view numbers = line.substr(split + Separator.size());
    for (int number = 0; number < 2; ++number) {
        numbers = SkipBlanks(numbers);
        if (numbers.starts_with(L'-')) numbers.remove_prefix(1);
        const std::size_t digits = std::min(numbers.find_first_not_of(L"0123456789"), numbers.size());
        if (digits == 0) return false;
        numbers.remove_prefix(digits);
    }
    return SkipBlanks(numbers).empty();
}

CString Decoded(const DataFileLine& line) {
    return CString(DecodeText(line.bytes));
}

struct Trailer {
    long indexPosition;
    long offset;  ///< Of the trailer's line.
    bool ended;   ///< Whether its line end is there.
};

/// The last line among the file's last bytes that begins with "IndexPosition", however its line ends, padding and
/// what follows it were changed.
std::optional<Trailer> FindTrailer(FILE* stream, std::int64_t size) {
    const std::int64_t from = std::max<std::int64_t>(0, size - TrailerSearchSize);
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    tail.resize(ReadUntranslated(stream, from, tail.data(), tail.size()));
    for (std::size_t key = tail.rfind(TrailerKey); key != tail.npos;
         key = key ? tail.rfind(TrailerKey, key - 1) : tail.npos) {
        if (key == 0 ? from != 0 : tail[key - 1] != '\n' && tail[key - 1] != '\r') continue;
        std::string_view rest = std::string_view(tail).substr(key + TrailerKey.size());
        const auto skipBlanks = [&] {
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        };
        skipBlanks();
        if (!rest.starts_with('=')) return std::nullopt;
        rest.remove_prefix(1);
        skipBlanks();
        long position = -1;
        const auto [digitsEnd, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), position);
        if (failure != std::errc{}) return std::nullopt;
        const long offset = static_cast<long>(from + static_cast<std::int64_t>(key));
        if (position < 0 || position >= offset) return std::nullopt;
        rest.remove_prefix(static_cast<std::size_t>(digitsEnd - rest.data()));
        skipBlanks();
        return Trailer{position, offset, rest.starts_with('\r') || rest.starts_with('\n')};
    }
    return std::nullopt;
}

}  // namespace

/// The index, where the trailer leads to it: to the line "[Index]", to what damage left of it, or to the first index
/// line where the heading is lost. Else the sections have to be found by their headers, and so does the index.
void CDataBaseFile::ReadIndex(const wchar_t* name) {
    m_lines.Attach(m_fp);
    const std::int64_t size = m_lines.Size();
    m_sectionsEnd = static_cast<long>(std::min<std::int64_t>(size, LONG_MAX));
    const std::optional<Trailer> trailer = FindTrailer(m_fp, size);
    bool leadsToHeading = false;
    std::optional<std::int64_t> firstEntry;
    if (trailer && m_lines.FollowsLineEnd(trailer->indexPosition))
        if (const auto line = m_lines.LineAt(trailer->indexPosition, trailer->offset)) {
            const CString text = Decoded(*line);
            const std::wstring_view trimmed = Trimmed(text.View());
            leadsToHeading = trimmed == IndexHeading;
            // A trailer without its line end may have lost digits, and only counts where it leads to the heading.
            if (leadsToHeading || (trailer->ended && LooksLikeHeader(trimmed) && !HeaderName(trimmed)))
                firstEntry = line->next;
            else if (trailer->ended && IsIndexEntry(trimmed))
                firstEntry = line->start;
        }
    if (firstEntry) {
        m_sectionsEnd = trailer->indexPosition;
        ReadIndexLines(*firstEntry, trailer->offset);
    } else if (const std::optional<long> heading = ScannedSections().indexHeading) {
        m_sectionsEnd = *heading;
        if (const auto line = m_lines.LineAt(*heading, size))
            ReadIndexLines(line->next, trailer && trailer->offset > *heading ? trailer->offset : size);
    }

    const bool hasTrailer = trailer && (trailer->ended || leadsToHeading);
    const bool pointsPastEnd = std::ranges::any_of(
        m_mapIndex, [&](const auto& entry) { return entry.second.start > size || entry.second.end > size; });
    if (!hasTrailer || pointsPastEnd) tell_error1(Report::Warning, DamagedFile, name);
}

/// The index lines from the offset `first` up to the offset `end` or a line that is none.
void CDataBaseFile::ReadIndexLines(std::int64_t first, std::int64_t end) {
    for (auto line = m_lines.LineAt(first, end); line && line->ended; line = m_lines.LineAt(line->next, end)) {
        const CString text = Decoded(*line);
        if (EndsSection(Trimmed(text.View()))) break;
        if (text.GetLength() < ShortestLine || IsCommentLine(text)) continue;
        const std::wstring_view entry = text.View();
        const std::size_t split = entry.rfind(Separator);
        if (split == entry.npos) continue;
        Range range{};
        YDVsscanf::vsscanf(CString(entry.substr(split + Separator.size())), L"%d,%d", &range.start, &range.end);
        if (m_mapIndex.try_emplace(entry.substr(0, split), range).second) m_sectionStarts.push_back(range.start);
    }
    std::ranges::sort(m_sectionStarts);
}

int CDataBaseFile::Check_FileVersion(const wchar_t* text) {
    if (!text || !IsOpenFor(IO_READ)) return 0;
    const std::optional<DataFileLine> line = m_lines.LineAt(ExactPosition(m_fp), m_lines.Size());
    if (!line) return 0;
    _fseeki64(m_fp, line->next, SEEK_SET);
    return Decoded(*line).Find(text) >= 0;
}

bool CDataBaseFile::ReadSection(const CString& name) {
    if (!IsOpenFor(IO_READ)) return false;
    CopyText(m_szSegName, name);
    m_mapItem.clear();
    const std::optional<Range> section = SectionRange(name);
    if (!section) return false;
    ReadItems(*section);
    return true;
}

std::optional<CDataBaseFile::Range> CDataBaseFile::SectionRange(const CString& name) {
    if (const auto indexed = m_mapIndex.find(name); indexed != m_mapIndex.end() && IsSoundRange(name, indexed->second))
        return indexed->second;
    const auto& scanned = ScannedSections().sections;
    const auto found = scanned.find(name);
    if (found == scanned.end()) return std::nullopt;
    return found->second;
}

/// An indexed section holds where its header stands at its start, and it ends at a line's end, before the index and
/// before the next section that the index gives. What follows it then does not matter.
bool CDataBaseFile::IsSoundRange(const CString& name, Range range) {
    if (range.start < 0 || range.end < range.start || range.end > m_sectionsEnd) return false;
    const auto next = std::ranges::upper_bound(m_sectionStarts, range.start);
    if (next != m_sectionStarts.end() && range.end > *next) return false;
    if (range.end > range.start && !m_lines.FollowsLineEnd(range.end)) return false;
    const std::optional<DataFileLine> header = m_lines.LineAt(range.start, m_sectionsEnd);
    return header && header->ended && Trimmed(Decoded(*header).View()) == HeaderLine(name).View();
}

/// The items after a section's header and before its end. A line that the file's end cuts off is not one.
void CDataBaseFile::ReadItems(Range section) {
    const std::optional<DataFileLine> header = m_lines.LineAt(section.start, m_lines.Size());
    std::int64_t offset = header ? header->next : section.start;
    while (offset < section.end) {
        const std::optional<DataFileLine> line = m_lines.LineAt(offset, section.end);
        if (!line || !line->ended) break;
        offset = line->next;
        const CString text = Decoded(*line);
        if (text.GetLength() < ShortestLine || IsCommentLine(text)) continue;
        const std::wstring_view item = text.View();
        const std::size_t split = item.find(Separator);
        if (split == item.npos) continue;
        CString value = item.substr(split + Separator.size());
        value.Replace(L"%%", L"%");
        m_mapItem.try_emplace(item.substr(0, split), value + L'\n');
    }
    _fseeki64(m_fp, std::max(offset, static_cast<std::int64_t>(section.end)), SEEK_SET);
}

/// Each section runs from its header to the next line that looks like a header or the trailer, to the index, or to
/// the last line that the file's end leaves whole.
const CDataBaseFile::Scan& CDataBaseFile::ScannedSections() {
    if (m_scanned) return *m_scanned;
    Scan& scan = m_scanned.emplace();
    CString open;
    long openStart = -1;  // Without an open section.
    const auto close = [&](std::int64_t end) {
        if (openStart >= 0) scan.sections.try_emplace(open, Range{openStart, static_cast<long>(end)});
        openStart = -1;
    };
    std::int64_t offset = 0;
    for (auto line = m_lines.LineAt(0, m_lines.Size()); line && line->ended;
         line = m_lines.LineAt(offset, m_lines.Size())) {
        const CString decoded = Decoded(*line);
        const std::wstring_view text = Trimmed(decoded.View());
        if (line->start == m_sectionsEnd) close(line->start);
        if (EndsSection(text)) {
            close(line->start);
            if (text == IndexHeading) scan.indexHeading = static_cast<long>(line->start);
            if (const auto name = HeaderName(text)) {
                open = *name;
                openStart = static_cast<long>(line->start);
            }
        }
        offset = line->next;
    }
    close(offset);
    return scan;
}
