// Writes and reads a sectioned data file.
#include <corvane/calculation/module/sectioned_file.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/foundation/text/data_lines.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/line_reader.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/foundation/text/text_stream.h>

#include <io.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

using namespace Corvane;

namespace {

constexpr std::wstring_view Separator = L" = ";
constexpr std::string_view TrailerKey = "IndexPosition";
constexpr std::wstring_view IndexHeading = L"[Index]", HeaderStart = L"[ ", HeaderEnd = L" ]";
constexpr std::int64_t TrailerSearchSize = 4096;  // Bytes at the end, which may hold blank lines after the trailer.
constexpr int ShortestLine = 4;                   // Without its line end.
constexpr int LongestEscapedValue = 999;
constexpr int DroppedLineFeeds = 3;
int g_hostSetting = 1;

CString WithoutFinalLineFeeds(const CString& value) {
    std::wstring_view text = value.View();
    for (int dropped = 0; dropped < DroppedLineFeeds && text.ends_with(L'\n'); ++dropped) text.remove_suffix(1);
    return text;
}

/// Hands over the lines between two offsets that can be items. The first line is a heading.
template <class Visitor>
void ForEachLine(FILE* stream, long start, long end, Visitor visit) {
    if (start < 0) return;
    LineReader reader(stream);
    reader.Seek(start);
    CString line;
    reader.Next(line);
    while (reader.Tell() < end && reader.Next(line))
        if (line.GetLength() >= ShortestLine && !IsCommentLine(line)) visit(line.View());
}

/// A line without the blanks, tabs, carriage returns and NULs that an editor may leave at its end.
std::wstring_view Trimmed(std::wstring_view line) {
    while (!line.empty() && (line.back() == L' ' || line.back() == L'\t' || line.back() == L'\r' || line.back() == 0))
        line.remove_suffix(1);
    return line;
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

bool IsLineAt(FILE* stream, long offset, std::wstring_view expected) {
    if (offset < 0) return false;
    LineReader reader(stream);
    reader.Seek(offset);
    CString line;
    return reader.Next(line) && Trimmed(line.View()) == expected;
}

struct Trailer {
    long indexPosition;
    long offset;  ///< Of the trailer's line.
};

/// The last line among the file's last bytes that begins with "IndexPosition", however its line ends, padding and
/// what follows it were changed.
std::optional<Trailer> FindTrailer(FILE* stream) {
    const std::int64_t size = _filelengthi64(_fileno(stream));
    const std::int64_t from = std::max<std::int64_t>(0, size - TrailerSearchSize);
    std::string tail(static_cast<std::size_t>(std::max<std::int64_t>(0, size - from)), '\0');
    tail.resize(ReadUntranslated(stream, from, tail.data(), tail.size()));
    std::fseek(stream, 0, SEEK_SET);
    for (std::size_t key = tail.rfind(TrailerKey); key != tail.npos;
         key = key ? tail.rfind(TrailerKey, key - 1) : tail.npos) {
        if (key == 0 ? from != 0 : tail[key - 1] != '\n') continue;
        std::string_view rest = std::string_view(tail).substr(key + TrailerKey.size());
        const auto skipBlanks = [&] {
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        };
        skipBlanks();
        if (!rest.starts_with('=')) return std::nullopt;
        rest.remove_prefix(1);
        skipBlanks();
        long position = -1;
        if (std::from_chars(rest.data(), rest.data() + rest.size(), position).ec != std::errc{}) return std::nullopt;
        const long offset = static_cast<long>(from + static_cast<std::int64_t>(key));
        if (position < 0 || position >= offset) return std::nullopt;
        return Trailer{position, offset};
    }
    return std::nullopt;
}

}  // namespace

CDataBaseFile::~CDataBaseFile() {
    Close_File();
}

int CDataBaseFile::Open_File(const wchar_t* name, IO_MODE mode) {
    Close_File();
    Clear_Map();
    m_nIOMode = mode;
    if (mode != IO_WRITE) {
        m_fp = open_file_no_comment(name, L"rt");
    } else if (m_output.emplace(WorkFilePath(name), L"wt")) {
        m_fp = m_output->Stream();
    } else {
        m_output.reset();
        TellCannotOpen(name);
    }
    if (IsOpenFor(IO_READ)) {
        ReadIndex();
        std::rewind(m_fp);
    }
    return m_fp != nullptr;
}

int CDataBaseFile::Close_File() {
    m_bInSegment = 0;
    const bool indexWritten = IsOpenFor(IO_WRITE) && Write_Index();
    if (m_fp) --YD_OpenFileNum;
    if (!m_output) {
        const FileHandle wasRead(std::exchange(m_fp, nullptr));
        return m_nIOMode != IO_WRITE;
    }
    m_fp = nullptr;  // The new file's own stream, which the commit closes.
    const bool saved = indexWritten && m_output->Commit();
    m_output.reset();
    return saved;
}

void CDataBaseFile::Clear_Map() {
    m_mapIndex.clear();
    m_mapItem.clear();
    m_indexPosition = -1;
    m_scanned.reset();
}

void CDataBaseFile::Write_FileVersion(const wchar_t* text) {
    WriteLine(text);
}

long CDataBaseFile::WritePosition() {
    // Run-times disagree on whether the position counts the carriage returns that buffered text will get.
    std::fflush(m_fp);
    return std::ftell(m_fp);
}

bool CDataBaseFile::WriteLine(const CString& line) {
    return IsOpenFor(IO_WRITE) && WriteText(m_fp, line + L'\n') && !std::ferror(m_fp);
}

void CDataBaseFile::BeginSection(const CString& name) {
    m_bInSegment = 0;
    CopyText(m_szSegName, name);
    if (!IsOpenFor(IO_WRITE)) return;
    const long position = WritePosition();
    if (!m_mapIndex.try_emplace(name, Range{position, position}).second) return;
    WriteLine(Format(L"[ %s ]", name));
    m_mapItem.clear();
    m_bInSegment = 1;
}

int CDataBaseFile::Write_Segment() {
    if (!m_bInSegment || !IsOpenFor(IO_WRITE) || !m_mapIndex.contains(m_szSegName)) return 0;
    for (const auto& [key, value] : m_mapItem) WriteLine(Format(L"%s = %s", key, value));
    End_Segment();
    return !std::ferror(m_fp);
}

bool CDataBaseFile::WriteItem(const CString& key, const CString& value) {
    return m_bInSegment && WriteLine(Format(L"%s = %s", key, WithoutFinalLineFeeds(value)));
}

int CDataBaseFile::Write_Item1(const wchar_t* key, const wchar_t* value) {
    CString escaped = value;
    escaped.Replace(L"%", L"%%");
    return WriteItem(key, escaped.Left(LongestEscapedValue));
}

void CDataBaseFile::End_Segment() {
    const auto section = m_mapIndex.find(m_szSegName);
    if (m_bInSegment && IsOpenFor(IO_WRITE) && section != m_mapIndex.end()) section->second.end = WritePosition();
}

bool CDataBaseFile::Write_Index() {
    const long position = WritePosition();
    WriteLine(L"[Index]");
    for (const auto& [name, range] : m_mapIndex) WriteLine(Format(L"%s = %ld %ld", name, range.start, range.end));
    return WriteLine(Format(L"IndexPosition = %12ld", position));
}

int CDataBaseFile::Check_FileVersion(const wchar_t* text) {
    CString line;
    return text && IsOpenFor(IO_READ) && ReadLine(m_fp, line) && line.Find(text) >= 0;
}

void CDataBaseFile::ReadIndex() {
    const std::optional<Trailer> trailer = FindTrailer(m_fp);
    if (!trailer || !IsLineAt(m_fp, trailer->indexPosition, IndexHeading)) return;
    m_indexPosition = trailer->indexPosition;
    ForEachLine(m_fp, trailer->indexPosition, trailer->offset, [&](std::wstring_view line) {
        const std::size_t split = line.rfind(Separator);
        if (split == line.npos) return;
        Range range{};
        YDVsscanf::vsscanf(CString(line.substr(split + Separator.size())), L"%d,%d", &range.start, &range.end);
        m_mapIndex.try_emplace(line.substr(0, split), range);
    });
}

bool CDataBaseFile::ReadSection(const CString& name) {
    if (!IsOpenFor(IO_READ)) return false;
    CopyText(m_szSegName, name);
    m_mapItem.clear();
    const std::optional<Range> section = SectionRange(name);
    if (!section) return false;

    ForEachLine(m_fp, section->start, section->end, [&](std::wstring_view line) {
        const std::size_t split = line.find(Separator);
        if (split == line.npos) return;
        CString value = line.substr(split + Separator.size());
        value.Replace(L"%%", L"%");
        m_mapItem.try_emplace(line.substr(0, split), value + L'\n');
    });
    return true;
}

std::optional<CDataBaseFile::Range> CDataBaseFile::SectionRange(const CString& name) {
    if (const auto indexed = m_mapIndex.find(name); indexed != m_mapIndex.end() && IsSoundRange(name, indexed->second))
        return indexed->second;
    const auto& scanned = ScannedSections();
    const auto found = scanned.find(name);
    if (found == scanned.end()) return std::nullopt;
    return found->second;
}

/// An indexed section's range holds when its start is its header, and the next section's header, or the index,
/// also lies where the index says, so that nothing between them has grown or shrunk.
bool CDataBaseFile::IsSoundRange(const CString& name, Range range) {
    if (range.start < 0 || range.end < range.start || range.end > m_indexPosition) return false;
    if (!IsLineAt(m_fp, range.start, HeaderLine(name).View())) return false;
    long next = m_indexPosition;
    const CString* nextName = nullptr;
    for (const auto& [other, otherRange] : m_mapIndex)
        if (otherRange.start > range.start && otherRange.start < next) {
            next = otherRange.start;
            nextName = &other;
        }
    return range.end <= next && IsLineAt(m_fp, next, nextName ? HeaderLine(*nextName).View() : IndexHeading);
}

/// Each section runs from its header to the next header, the index or the end of the file.
const std::map<CString, CDataBaseFile::Range>& CDataBaseFile::ScannedSections() {
    if (m_scanned) return *m_scanned;
    m_scanned.emplace();
    LineReader reader(m_fp);
    reader.Seek(0);
    std::optional<CString> open;
    long openStart = 0;
    const auto close = [&](std::int64_t end) {
        if (open) m_scanned->try_emplace(*open, Range{openStart, static_cast<long>(end)});
        open.reset();
    };
    CString line;
    for (std::int64_t offset = reader.Tell(); reader.Next(line); offset = reader.Tell()) {
        const std::wstring_view text = Trimmed(line.View());
        if (text == IndexHeading) {
            close(offset);
        } else if (const auto name = HeaderName(text)) {
            close(offset);
            open = CString(*name);
            openStart = static_cast<long>(offset);
        }
    }
    close(reader.Tell());
    return *m_scanned;
}

int CDataBaseFile::Get_Item(const wchar_t* key, wchar_t* value) const {
    const auto item = m_mapItem.find(key);
    const bool found = item != m_mapItem.end();
    CopyText(value, TextCapacity, found ? item->second.View() : L"");
    return found;
}

wchar_t* CDataBaseFile::Get_Item(const wchar_t* key) {
    return Get_Item(key, m_szItem) ? m_szItem : nullptr;
}

void Set_WRDN_P_V100(int value) {
    g_hostSetting = value;
}
