// The sectioned data file's reader before the offset checks, kept as the benchmark's reference.
#include <bench/datafile/earlier_reader.h>
#include <corvane/foundation/text/data_lines.h>
#include <corvane/foundation/text/line_reader.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/foundation/text/text_stream.h>

#include <string_view>

namespace Corvane::Bench {
namespace {

// Reads a sectioned text file by way of an index at its end. The constructor opens the file and
// ReadIndex goes from a trailer of fixed size to the index, which fills m_index with the offsets
// of each section. ReadSection then walks one section and replaces m_items, where Item looks keys
// up, so a pointer from Item holds only until the next ReadSection. ForEachLine does the walking
// for index and sections alike.
constexpr std::wstring_view Separator = L" = ";
constexpr std::wstring_view TrailerKey = L"IndexPosition =";
constexpr long TrailerSize = 30;
constexpr int ShortestLine = 4;

// Consumes the line at `start` without a visit, so the offset has to point at a heading and not at
// the first entry. A line that begins before `end` is read whole.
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

}  // namespace

EarlierReader::EarlierReader(const wchar_t* path) : m_stream(_wfopen(path, L"rt")) {
    if (m_stream) ReadIndex();
}

EarlierReader::~EarlierReader() {
    if (m_stream) std::fclose(m_stream);
}

void EarlierReader::ReadIndex() {
    if (std::fseek(m_stream, -TrailerSize, SEEK_END) != 0) return;
    const long indexEnd = std::ftell(m_stream);
    CString trailer;
    if (!ReadLine(m_stream, trailer) || !trailer.View().starts_with(TrailerKey)) return;
    ForEachLine(m_stream, ParseInt(trailer.View().substr(TrailerKey.size())), indexEnd, [&](std::wstring_view line) {
        // The last separator splits the line, so a name may contain one: "a = b = 10,200" gives
        // the name "a = b" and the range 10 to 200.
        const std::size_t split = line.rfind(Separator);
        if (split == line.npos) return;
        // Zeroed, so that a range that doesn't parse stays 0,0 and its section yields no items.
        Range range{};
        YDVsscanf::vsscanf(CString(line.substr(split + Separator.size())), L"%d,%d", &range.start, &range.end);
        m_index.try_emplace(line.substr(0, split), range);
    });
    std::rewind(m_stream);
}

bool EarlierReader::ReadSection(const CString& name) {
    m_items.clear();
    const auto section = m_index.find(name);
    if (section == m_index.end()) return false;
    ForEachLine(m_stream, section->second.start, section->second.end, [&](std::wstring_view line) {
        const std::size_t split = line.find(Separator);
        if (split == line.npos) return;
        CString value = line.substr(split + Separator.size());
        value.Replace(L"%%", L"%");
        // Of duplicate keys the first wins. The newline becomes part of the stored value, and
        // callers that compare values have to expect it.
        m_items.try_emplace(line.substr(0, split), value + L'\n');
    });
    return true;
}

const CString* EarlierReader::Item(const CString& key) const {
    const auto item = m_items.find(key);
    return item == m_items.end() ? nullptr : &item->second;
}

}  // namespace Corvane::Bench
