// Reading the lines, marks and tokens of data files.
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/foundation/text/data_lines.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/line_reader.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/foundation/text/text_stream.h>

#include <algorithm>

namespace {

constexpr std::size_t MaxTokenLength = 100;

/// The next line that is not to be skipped, with its line feed; empty when none is left.
template <class Predicate>
CString NextLineExcept(FILE* stream, Predicate isSkipped) {
    CString line;
    while (Corvane::ReadLine(stream, line) && isSkipped(line)) {
    }
    return line;
}

/// Leaves the stream at the mark's line, or where the search ended.
bool SeekMark(FILE* stream, const wchar_t* mark, long end) {
    const auto search = [&](auto tell, auto readLine, auto seek) {
        CString line;
        for (std::int64_t place; (place = tell()) < end && readLine(line);) {
            if (Corvane::FirstToken(line) != mark) continue;
            seek(place);
            return true;
        }
        return false;
    };
    if (Corvane::CarriesUtf16(stream))
        return search([&] { return _ftelli64(stream); }, [&](CString& line) { return Corvane::ReadLine(stream, line); },
                      [&](std::int64_t place) { _fseeki64(stream, place, SEEK_SET); });
    Corvane::LineReader reader(stream);
    return search([&] { return reader.Tell(); }, [&](CString& line) { return reader.Next(line); },
                  [&](std::int64_t place) { reader.Seek(place); });
}

bool EndsStreamToken(int byte) {
    return byte == ' ' || byte == ',' || byte == '\n';
}

}  // namespace

bool Corvane::IsCommentLine(const CString& line) {
    return line.View().starts_with(L"##") || line.View().starts_with(L"//");
}

bool Corvane::ReadDataLine(FILE* stream, CString& line) {
    const CString read = NextLineExcept(stream, Corvane::IsCommentLine);
    line = WithoutLineEnd(read);
    return !read.IsEmpty();
}

void fgets_skip_comment(wchar_t* buffer, int size, FILE* stream) {
    const CString line = NextLineExcept(stream, Corvane::IsCommentLine);
    Corvane::CopyText(buffer, std::max(size, 0), line == L"\n" ? L"" : line.View());
}

void fgets_skip_comment(wchar_t* buffer, int size, FILE* stream, const wchar_t* marker) {
    const auto isMarked = [prefix = CString(marker)](const CString& line) {
        return Corvane::FirstToken(line).View().starts_with(prefix.View());
    };
    Corvane::CopyText(buffer, std::max(size, 0), NextLineExcept(stream, isMarked).View());
}

int Find_BiaoShi(FILE* stream, const wchar_t* mark, long start, long end) {
    if (!stream) return 0;
    return SeekMark(stream, mark, end) || (std::fseek(stream, start, SEEK_SET) == 0 && SeekMark(stream, mark, end));
}

void read_one_unit(wchar_t* token, FILE* stream) {
    if (!token) return;
    std::size_t length = 0;
    int byte = stream ? std::getc(stream) : EOF;
    while (EndsStreamToken(byte)) byte = std::getc(stream);
    for (; byte != EOF && !EndsStreamToken(byte) && length < MaxTokenLength; byte = std::getc(stream))
        token[length++] = static_cast<wchar_t>(byte);
    token[length] = L'\0';
    if (byte != EOF) std::ungetc(byte, stream);
}

void read_one_unit_from_string(wchar_t* token, const wchar_t* text, int* position) {
    if (!token) return;
    token[0] = L'\0';
    const std::wstring_view whole = text ? text : L"";
    if (!position || *position < 0 || *position > std::ssize(whole)) return;

    const std::size_t first = std::min(whole.find_first_not_of(L" ,", *position), whole.size());
    const std::size_t separator = whole.find_first_of(L" ,", first);
    const std::size_t end =
        first + Corvane::CopyText(token, MaxTokenLength + 1, whole.substr(first, separator - first));
    *position = static_cast<int>(end == separator ? end + 1 : end);
}
