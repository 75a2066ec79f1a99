// The lines of a sectioned data file, read in blocks by their byte offsets, and the values that its item lines hold.
#include <corvane/calculation/module/sectioned_file_lines.h>
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/framework/core/win32.h>

#include <io.h>

#include <algorithm>
#include <utility>

namespace Corvane {
namespace {

// A read that follows the last one doubles, up to the size that suits a whole file; one elsewhere starts small again.
constexpr std::size_t FirstReadSize = 4 * 1024;
constexpr std::size_t LargestReadSize = 256 * 1024;
constexpr std::int64_t ShortLine = 256;

bool IsLineEnd(char byte) {
    return byte == '\n' || byte == '\r';
}

bool IsLineBreak(wchar_t character) {
    return character == L'\n' || character == L'\r';
}

constexpr std::wstring_view LineFeed = L"%0A", CarriageReturn = L"%0D";

/// The line break that a stored value holds at its start, if any.
std::optional<wchar_t> StoredLineBreak(std::wstring_view stored) {
    if (stored.starts_with(LineFeed)) return L'\n';
    if (stored.starts_with(CarriageReturn)) return L'\r';
    return std::nullopt;
}

}  // namespace

std::wstring StoredValue(std::wstring_view value) {
    const std::size_t end = value.find_last_not_of(L"\r\n") + 1;
    std::wstring stored;
    stored.reserve(value.size());
    for (std::size_t at = 0; at < end; ++at) {
        const wchar_t character = value[at];
        if (IsLineBreak(character)) {
            stored += character == L'\n' ? LineFeed : CarriageReturn;
            continue;
        }
        stored += character;
        if (character != L'%') continue;
        // "%%" reads as "%" and is kept; a lone "%" is doubled where it would read as part of a line break.
        if (at + 1 < end && value[at + 1] == L'%')
            stored += value[++at];
        else if ((at + 1 < end && IsLineBreak(value[at + 1])) || StoredLineBreak(value.substr(at)))
            stored += L'%';
    }
    stored += value.substr(end);
    return stored;
}

std::wstring ReadValue(std::wstring_view stored) {
    std::wstring value;
    value.reserve(stored.size());
    for (std::size_t at = 0; at < stored.size(); ++at) {
        if (stored[at] != L'%') {
            value += stored[at];
        } else if (stored.substr(at).starts_with(L"%%")) {
            value += L'%';
            ++at;
        } else if (const std::optional<wchar_t> lineBreak = StoredLineBreak(stored.substr(at))) {
            value += *lineBreak;
            at += LineFeed.size() - 1;
        } else {
            value += L'%';
        }
    }
    return value;
}

void DataFileLines::Attach(FILE* stream) {
    m_stream = stream;
    m_size = stream ? std::max<std::int64_t>(_filelengthi64(_fileno(stream)), 0) : 0;
    m_block.clear();
    m_blockOffset = 0;
    m_readSize = FirstReadSize;
}

void DataFileLines::Load(std::int64_t offset, std::int64_t end) {
    end = std::min(end, m_size);
    if (!m_stream || Holds(offset, end)) return;
    const bool onward = offset >= m_blockOffset && offset <= BlockEnd();
    m_readSize = onward ? std::min(2 * m_readSize, LargestReadSize) : FirstReadSize;
    const std::int64_t wanted =
        std::min(std::max(end - offset, static_cast<std::int64_t>(m_readSize)), m_size - offset);
    m_block.resize(static_cast<std::size_t>(std::max<std::int64_t>(wanted, 0)));
    // Reading at an offset moves the file's pointer, which the stream's own reads rely on; so it is put back.
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(m_stream)));
    LARGE_INTEGER pointer{};
    const bool pointerKnown = SetFilePointerEx(file, {}, &pointer, FILE_CURRENT);
    m_block.resize(ReadUntranslated(m_stream, offset, m_block.data(), m_block.size()));
    if (pointerKnown) SetFilePointerEx(file, pointer, nullptr, FILE_BEGIN);
    m_blockOffset = offset;
}

std::optional<DataFileLine> DataFileLines::LineAt(std::int64_t offset, std::int64_t limit) {
    limit = std::min(limit, m_size);
    if (offset < 0 || offset >= limit) return std::nullopt;
    std::int64_t wanted = std::min<std::int64_t>(limit, offset + ShortLine), held = offset;
    for (;;) {
        Load(offset, wanted);
        const std::int64_t wasHeld = std::exchange(held, std::min(limit, BlockEnd()));
        if (held <= wasHeld) return std::nullopt;  // The file shrank after it was attached.
        const char* const first = m_block.data() + (offset - m_blockOffset);
        const char* const last = m_block.data() + (held - m_blockOffset);
        const char* const end = std::find_if(first, last, IsLineEnd);
        // Until the block holds the line's end, and the byte after a carriage return, it grows.
        if (held < limit && (end == last || (*end == '\r' && end + 1 == last))) {
            wanted = std::min(limit, offset + 2 * (held - offset));
            continue;
        }
        const std::size_t lineEnd = end == last ? 0 : end + 1 < last && end[0] == '\r' && end[1] == '\n' ? 2 : 1;
        const std::int64_t length = end - first;
        return DataFileLine{{first, static_cast<std::size_t>(length)},
                            offset,
                            offset + length + static_cast<std::int64_t>(lineEnd),
                            end != last};
    }
}

bool DataFileLines::FollowsLineEnd(std::int64_t offset) {
    if (offset <= 0) return true;
    if (offset > m_size) return false;
    Load(offset - 1, offset + 1);
    if (!Holds(offset - 1, offset)) return false;
    const auto byte = [&](std::int64_t at) { return m_block[static_cast<std::size_t>(at - m_blockOffset)]; };
    // Between the two bytes of a CR LF is no line's start.
    return IsLineEnd(byte(offset - 1)) &&
           !(byte(offset - 1) == '\r' && Holds(offset, offset + 1) && byte(offset) == '\n');
}

}  // namespace Corvane
