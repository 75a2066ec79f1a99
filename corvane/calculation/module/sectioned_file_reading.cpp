// Reads a sectioned data file: its index, and its sections by their text, which the index helps to find.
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
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

using namespace Corvane;

namespace {

constexpr std::wstring_view Separator = L" = ";
constexpr std::string_view TrailerKey = "IndexPosition";
constexpr std::wstring_view WideTrailerKey = L"IndexPosition";
constexpr std::wstring_view IndexHeading = L"[Index]", HeaderStart = L"[ ", HeaderEnd = L" ]";
constexpr std::int64_t TrailerSearchSize = 4096;  // Bytes at the end, which may hold blank lines after the trailer.
constexpr int ShortestLine = 4;                   // Without its line end.
constexpr wchar_t DamagedFile[] = L"数据文件已损坏，只能读出其中完好的段: %s";
constexpr wchar_t TextAndIndexDisagree[] = L"数据文件的索引与内容不符，段“%s”按其内容读出: %s";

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

/// Whether a line is read as an item: a key, " = " and a value, and no comment.
bool IsItemLine(const CString& line) {
    return line.GetLength() >= ShortestLine && !IsCommentLine(line) &&
           line.View().find(Separator) != std::wstring_view::npos;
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
    m_readName = name;
    m_told = false;
    m_indexDamaged = false;
    m_lines.Attach(m_fp);
    const std::int64_t size = m_lines.Size();
    m_sectionsEnd = static_cast<long>(std::min<std::int64_t>(size, LONG_MAX));
    const std::optional<Trailer> trailer = FindTrailer(m_fp, size);
    bool leadsToHeading = false, damagedHeading = false;
    std::optional<std::int64_t> firstEntry;
    if (trailer && m_lines.FollowsLineEnd(trailer->indexPosition))
        if (const auto line = m_lines.LineAt(trailer->indexPosition, trailer->offset)) {
            const CString text = Decoded(*line);
            const std::wstring_view trimmed = Trimmed(text.View());
            leadsToHeading = trimmed == IndexHeading;
            damagedHeading = !leadsToHeading && LooksLikeHeader(trimmed) && !HeaderName(trimmed);
            // A trailer without its line end may have lost digits, and only counts where it leads to the heading.
            if (leadsToHeading || (trailer->ended && damagedHeading))
                firstEntry = line->next;
            else if (trailer->ended && IsIndexEntry(trimmed))
                firstEntry = line->start;
        }
    // A heading where the trailer points but a section's header after it stands among the sections, as a line that
    // damage or a value broken over lines left there; the index is then the last heading's.
    if (firstEntry && !ReadIndexLines(*firstEntry, trailer->offset) && ScannedSections().indexHeading &&
        *ScannedSections().indexHeading > trailer->indexPosition) {
        m_mapIndex.clear();
        m_order.clear();
        firstEntry.reset();
    }
    if (firstEntry) {
        m_sectionsEnd = trailer->indexPosition;
    } else if (const std::optional<long> heading = FoundIndexHeading(trailer ? trailer->offset : size)) {
        m_sectionsEnd = *heading;
        if (const auto line = m_lines.LineAt(*heading, size))
            ReadIndexLines(line->next, trailer && trailer->offset > *heading ? trailer->offset : size);
    }

    const bool hasTrailer = trailer && (trailer->ended || leadsToHeading);
    const bool pointsPastEnd = std::ranges::any_of(
        m_mapIndex, [&](const auto& entry) { return entry.second.start > size || entry.second.end > size; });
    m_indexDamaged = m_indexDamaged || !hasTrailer || pointsPastEnd || damagedHeading;
    if (!hasTrailer || pointsPastEnd) TellDamaged();
    if ((firstEntry && damagedHeading) || (hasTrailer && !firstEntry)) TellDisagreement(IndexHeading.data());
    m_indexPosition = hasTrailer ? trailer->indexPosition : m_sectionsEnd;
}

/// The last "[Index]" line; else the first of the index lines that end at the trailer; else the last line before
/// `before` that looks like a damaged header and is followed by an index line.
std::optional<long> CDataBaseFile::FoundIndexHeading(std::int64_t before) {
    const Scan& scan = ScannedSections();
    if (scan.indexHeading) return scan.indexHeading;
    if (scan.entriesBeforeTrailer && *scan.entriesBeforeTrailer < before) return scan.entriesBeforeTrailer;
    for (auto mark = scan.marks.rbegin(); mark != scan.marks.rend(); ++mark) {
        if (mark->start >= before || mark->name) continue;
        const auto heading = m_lines.LineAt(mark->start, before);
        const auto entry = heading ? m_lines.LineAt(heading->next, before) : std::nullopt;
        if (entry && entry->ended && IsIndexEntry(Trimmed(Decoded(*entry).View()))) return mark->start;
        break;
    }
    return std::nullopt;
}

/// The index lines from the offset `first` up to the offset `end` or a line that is none. False where a section's
/// header ends them.
bool CDataBaseFile::ReadIndexLines(std::int64_t first, std::int64_t end) {
    bool endedBySection = false;
    for (auto line = m_lines.LineAt(first, end); line && line->ended; line = m_lines.LineAt(line->next, end)) {
        const CString text = Decoded(*line);
        const std::wstring_view trimmed = Trimmed(text.View());
        endedBySection = HeaderName(trimmed).has_value();
        if (EndsSection(trimmed)) break;
        if (text.GetLength() < ShortestLine || IsCommentLine(text)) continue;
        const std::wstring_view entry = text.View();
        const std::size_t split = entry.rfind(Separator);
        if (split == entry.npos || !IsIndexEntry(Trimmed(entry))) {
            m_indexDamaged = true;
            TellDisagreement(IndexHeading.data());
            if (split == entry.npos) continue;
        }
        Range range{};
        YDVsscanf::vsscanf(CString(entry.substr(split + Separator.size())), L"%d,%d", &range.start, &range.end);
        if (m_mapIndex.try_emplace(entry.substr(0, split), range).second)
            m_order.emplace_back(range.start, entry.substr(0, split));
    }
    std::ranges::sort(m_order);
    return !endedBySection;
}

int CDataBaseFile::Check_FileVersion(const wchar_t* text) {
    if (!text || !IsOpenFor(IO_READ)) return 0;
    const std::optional<DataFileLine> line = m_lines.LineAt(ExactPosition(m_fp), m_lines.Size());
    if (!line) return 0;
    _fseeki64(m_fp, line->next, SEEK_SET);
    return Decoded(*line).Find(text) >= 0;
}

void CDataBaseFile::TellDamaged() {
    if (!std::exchange(m_told, true)) tell_error1(Report::Warning, DamagedFile, m_readName);
}

void CDataBaseFile::TellDisagreement(const CString& section) {
    if (!std::exchange(m_told, true)) tell_error1(Report::Warning, TextAndIndexDisagree, section, m_readName);
}

/// A section holds the items of the lines from its header to the next line that looks like a header. The index says
/// where to look for the header, and where the section ends when the file is as it was written.
bool CDataBaseFile::ReadSection(const CString& name) {
    if (!IsOpenFor(IO_READ)) return false;
    CopyText(m_szSegName, name);
    m_mapItem.clear();
    const auto entry = m_mapIndex.find(name);
    const Range* const indexed = entry != m_mapIndex.end() ? &entry->second : nullptr;
    std::optional<long> header = HeaderAtIndex(name, indexed);
    std::optional<TextEnd> text;
    if (header) text = TextEndAfter(*header);
    // A header where the index puts it may be a copy, as a value that an earlier writer broke over lines left.
    if (!header || !IndexedEnd(*header, *indexed, *text)) {
        const std::optional<long> found = FindHeader(name, indexed);
        if (!found) {
            if (indexed) TellDisagreement(name);
            return false;
        }
        if (found != header) text = TextEndAfter(*found);
        header = found;
    }
    const long end = SectionEnd(name, *header, indexed, *text);
    ReadItems(name, text->lines, end);
    _fseeki64(m_fp, std::max(end, text->headerEnd), SEEK_SET);
    return true;
}

std::optional<long> CDataBaseFile::HeaderAtIndex(const CString& name, const Range* indexed) {
    if (!indexed || indexed->start < 0 || indexed->start >= m_sectionsEnd) return std::nullopt;
    const auto line = m_lines.LineAt(indexed->start, m_sectionsEnd);
    if (!line || !line->ended || Trimmed(Decoded(*line).View()) != HeaderLine(name).View()) return std::nullopt;
    return indexed->start;
}

/// The header of that name that best fits among the sections that the index puts before and after it, then the one
/// whose text is as long as the index has it, and then the nearest to where the index puts it.
std::optional<long> CDataBaseFile::FindHeader(const CString& name, const Range* indexed) {
    const Scan& scan = ScannedSections();
    const auto found = scan.headers.find(name);
    std::vector<long> headers;
    if (found != scan.headers.end())
        std::ranges::copy_if(found->second, std::back_inserter(headers), [&](long at) { return at < m_sectionsEnd; });
    if (headers.empty()) return std::nullopt;
    TellDisagreement(name);
    if (!indexed || headers.size() == 1) return headers.front();

    const Mark next = NextInIndex(indexed->start);
    const std::optional<CString> previous = PreviousInIndex(indexed->start);
    // Other copies of this header are passed over.
    const auto isOther = [&](const Mark& mark) { return mark.isIndexHeading || (mark.name && *mark.name != name); };
    const auto fit = [&](long header) {
        const auto at = std::ranges::lower_bound(scan.marks, header, {}, &Mark::start);
        const auto after = std::find_if(std::next(at), scan.marks.end(), isOther);
        const bool nextFits = after != scan.marks.end() ? IsMarkFor(*after, next) : next.start >= m_sectionsEnd;
        const auto before = std::find_if(std::make_reverse_iterator(at), scan.marks.rend(), isOther);
        const bool previousFits = before == scan.marks.rend() ? !previous : previous && before->name == previous;
        const long textEnd = std::next(at) != scan.marks.end() ? std::next(at)->start : m_sectionsEnd;
        const std::int64_t lengthMissed =
            std::abs((std::int64_t{textEnd} - header) - (std::int64_t{next.start} - indexed->start));
        const std::int64_t distance = std::abs(std::int64_t{header} - indexed->start);
        return std::tuple(nextFits + previousFits, -lengthMissed, -distance);
    };
    return *std::ranges::max_element(headers, {}, fit);
}

/// Where the index ends a section whose header stands at `header`: where the section and the lines after it up to the
/// next header are as long as the index has them, as when the file is as written or when they were only moved by an
/// edit before them. None where the text and the index disagree.
std::optional<long> CDataBaseFile::IndexedEnd(long header, const Range& range, const TextEnd& text) {
    const Mark next = NextInIndex(range.start);
    const std::int64_t length = std::int64_t{range.end} - range.start;
    const std::int64_t end = header + length;
    const bool inPlace = header == range.start
                             ? text.nextHeader.start == next.start
                             : IsMarkFor(text.nextHeader, next) && std::int64_t{text.nextHeader.start} - header ==
                                                                       std::int64_t{next.start} - range.start;
    if (!inPlace || length < 0 || end > text.firstMark || (length > 0 && !m_lines.FollowsLineEnd(end)))
        return std::nullopt;
    return static_cast<long>(end);
}

/// Where the section ends: where the index says, when the file around it is as the index has it; else at the next
/// line that looks like a header, unless the next section's header was lost, when the section keeps the length that
/// the index gives it.
long CDataBaseFile::SectionEnd(const CString& name, long header, const Range* indexed, const TextEnd& text) {
    if (!indexed) return text.firstMark;
    const Range range = *indexed;
    if (const std::optional<long> end = IndexedEnd(header, range, text)) {
        // Lines after the end that read as items are free lines, or the index lost some of the section's own.
        if (text.lastItemEnd > *end) TellDisagreement(name);
        return *end;
    }

    TellDisagreement(name);
    // Where the section that the index puts next stands elsewhere, the sections were moved; where it is lost with its
    // header, the section keeps the length that the index gives it, if it can.
    const Mark next = NextInIndex(range.start);
    // A header that the index does not know was added by hand, unless the index lost some of its lines.
    const bool nextIsKnown =
        text.nextHeader.name ? !m_indexDamaged || m_mapIndex.contains(*text.nextHeader.name) : true;
    if (!next.name || IsMarkFor(text.nextHeader, next) ||
        (nextIsKnown && ScannedSections().headers.contains(*next.name)))
        return text.firstMark;
    // A lost header leaves the header after it nearer, never further: lines added in between, as where a section was
    // taken out by hand and one added to this one, belong to the text; unless a line still begins where the lost
    // header began, as where damage after it lengthened what the lost section left.
    const std::int64_t lostHeader = header + (std::int64_t{next.start} - range.start);
    const bool lostInPlace = lostHeader <= text.firstMark && m_lines.FollowsLineEnd(lostHeader);
    if (const std::optional<long> after = IndexedStart(text.nextHeader);
        !lostInPlace && after && std::int64_t{text.nextHeader.start} - header > std::int64_t{*after} - range.start)
        return text.firstMark;
    const std::int64_t length = std::int64_t{range.end} - range.start;
    const std::int64_t kept = header + length;
    const bool keepsLength =
        length >= 0 && kept <= text.firstMark && (length == 0 || (kept > header && m_lines.FollowsLineEnd(kept)));
    return keepsLength ? static_cast<long>(kept) : text.firstMark;
}

std::optional<long> CDataBaseFile::IndexedStart(const Mark& mark) const {
    if (!mark.name) return mark.isIndexHeading ? std::optional(m_indexPosition) : std::nullopt;
    const auto entry = m_mapIndex.find(*mark.name);
    return entry != m_mapIndex.end() ? std::optional(entry->second.start) : std::nullopt;
}

CDataBaseFile::TextEnd CDataBaseFile::TextEndAfter(long header) {
    TextEnd end{header, header, header, {header, std::nullopt, true}, {}};
    std::optional<long> firstMark;
    std::int64_t offset = header;
    bool isHeader = true;
    for (auto line = m_lines.LineAt(offset, m_sectionsEnd); line && line->ended;
         line = m_lines.LineAt(offset, m_sectionsEnd)) {
        CString decoded = Decoded(*line);
        const std::wstring_view text = Trimmed(decoded.View());
        offset = line->next;
        if (std::exchange(isHeader, false)) {
            end.headerEnd = static_cast<long>(offset);
            continue;
        }
        if (EndsSection(text)) {
            const long start = static_cast<long>(line->start);
            if (!firstMark) firstMark = start;
            const auto name = HeaderName(text);
            if (text == IndexHeading || name) {
                end.firstMark = *firstMark;
                end.nextHeader = {start, name ? std::optional<CString>(*name) : std::nullopt, !name};
                return end;
            }
        }
        if (firstMark) continue;
        if (IsItemLine(decoded)) end.lastItemEnd = static_cast<long>(offset);
        end.lines.emplace_back(static_cast<long>(offset), std::move(decoded));
    }
    // The index, or the last line that the file's end leaves whole.
    const long last = offset >= m_sectionsEnd ? m_sectionsEnd : static_cast<long>(offset);
    end.firstMark = firstMark.value_or(last);
    end.nextHeader = {last, std::nullopt, true};
    return end;
}

CDataBaseFile::Mark CDataBaseFile::NextInIndex(long start) const {
    const auto next = std::ranges::upper_bound(m_order, start, {}, &std::pair<long, CString>::first);
    if (next == m_order.end()) return {m_indexPosition, std::nullopt, true};
    return {next->first, next->second};
}

std::optional<CString> CDataBaseFile::PreviousInIndex(long start) const {
    const auto at = std::ranges::lower_bound(m_order, start, {}, &std::pair<long, CString>::first);
    if (at == m_order.begin()) return std::nullopt;
    return std::prev(at)->second;
}

/// Whether a mark of the text is the one that the index expects, wherever it now stands.
bool CDataBaseFile::IsMarkFor(const Mark& mark, const Mark& expected) const {
    return expected.name ? mark.name && *mark.name == *expected.name : mark.isIndexHeading;
}

/// The items after a section's header and before its end. A line that the file's end cuts off is not one; any other
/// line that is no item, comment or blank is reported.
void CDataBaseFile::ReadItems(const CString& name, const std::vector<SectionLine>& lines, long end) {
    for (const auto& [next, text] : lines) {
        if (next > end) break;
        if (text.GetLength() < ShortestLine || IsCommentLine(text)) continue;
        const std::wstring_view item = text.View();
        const std::size_t split = item.find(Separator);
        if (split == item.npos) {
            TellDisagreement(name);  // A line that can't be read, which may have been an item.
            continue;
        }
        m_mapItem.try_emplace(item.substr(0, split), CString(ReadValue(item.substr(split + Separator.size()))) + L'\n');
    }
}

/// Every line that looks like a header or the trailer, up to the index or the last line that the file's end leaves
/// whole.
const CDataBaseFile::Scan& CDataBaseFile::ScannedSections() {
    if (m_scanned) return *m_scanned;
    Scan& scan = m_scanned.emplace();
    std::int64_t offset = 0;
    std::optional<long> entries;  // The first of the index lines just before.
    for (auto line = m_lines.LineAt(0, m_lines.Size()); line && line->ended;
         line = m_lines.LineAt(offset, m_lines.Size())) {
        const CString decoded = Decoded(*line);
        const std::wstring_view text = Trimmed(decoded.View());
        const long start = static_cast<long>(line->start);
        if (LooksLikeTrailer(text)) scan.entriesBeforeTrailer = entries;
        entries = IsIndexEntry(text) ? std::optional(entries.value_or(start)) : std::nullopt;
        if (EndsSection(text)) {
            if (text == IndexHeading) scan.indexHeading = start;
            const auto name = HeaderName(text);
            scan.marks.push_back({start, name ? std::optional<CString>(*name) : std::nullopt, text == IndexHeading});
            if (name) scan.headers[CString(*name)].push_back(start);
        }
        offset = line->next;
    }
    return scan;
}
