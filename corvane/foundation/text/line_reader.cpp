// Reads the lines of a text file in large blocks.
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/line_reader.h>

#include <algorithm>
#include <bit>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Corvane {
namespace {

// Reads start small, for a reader that lives for one record, and double up to the size that suits a whole file.
constexpr std::size_t FirstReadSize = 1024;
constexpr std::size_t LargestReadSize = 128 * 1024;

/// The first line feed in a range, or its end. Lines are short, so one comparison of sixteen bytes mostly finds it.
const char* FindLineFeed(const char* from, const char* end) {
#ifdef __SSE2__
    constexpr std::ptrdiff_t Width = sizeof(__m128i);
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    for (; end - from >= Width; from += Width) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeeds)));
        if (found != 0) return from + std::countr_zero(found);
    }
#endif
    return std::find(from, end, '\n');
}

}  // namespace

std::optional<std::string_view> LineReader::NextBytes() {
    if (!m_isReading) Start();
    const std::size_t length = MeasureLine(0);
    const std::optional<std::string_view> line = LineAt(0, length);
    m_next = std::min(m_next + length + 1, m_block.size());
    return line;
}

LineReader::LinePair LineReader::NextTwoBytes() {
    if (!m_isReading) Start();
    const std::size_t firstLength = MeasureLine(0);
    if (m_next == m_block.size()) return {};
    // Reading more drops only what lies before the first line, so that both stay in the block.
    const std::size_t secondStart = std::min(firstLength + 1, m_block.size() - m_next);
    const std::size_t secondLength = MeasureLine(secondStart);
    LinePair lines{LineAt(0, firstLength), LineAt(secondStart, secondLength)};
    m_next = std::min(m_next + secondStart + secondLength + 1, m_block.size());
    return lines;
}

bool LineReader::Next(CString& line) {
    const auto bytes = NextBytes();
    line = DecodeText(bytes.value_or(""));
    return bytes.has_value();
}

void LineReader::Seek(std::int64_t offset) {
    if (!m_isReading) Start();
    m_metEnd = false;
    if (offset < m_blockOffset || offset > m_blockOffset + std::ssize(m_block)) {
        m_block.clear();
        m_blockOffset = std::max<std::int64_t>(offset, 0);
        m_readSize = FirstReadSize;
    }
    m_next = offset < 0 ? 0 : static_cast<std::size_t>(offset - m_blockOffset);
}

FILE* LineReader::ReleaseStream() {
    if (m_isReading && m_stream) {
        _fseeki64(m_stream, Tell(), SEEK_SET);
        if (m_metEnd) std::ungetc(std::getc(m_stream), m_stream);  // So that feof tells the caller.
    }
    m_isReading = false;
    return m_stream;
}

void LineReader::Start() {
    m_block.clear();
    m_blockOffset = m_stream ? std::max<std::int64_t>(ExactPosition(m_stream), 0) : 0;
    m_next = 0;
    m_readSize = FirstReadSize;
    m_isReading = true;
    m_metEnd = false;
}

/// The length of the line that starts this many bytes after the next one to take, reading as much as that needs.
std::size_t LineReader::MeasureLine(std::size_t skipped) {
    std::size_t length = 0;
    for (;;) {
        const char* const blockEnd = m_block.data() + m_block.size();
        const char* const start = m_block.data() + m_next + skipped;
        const char* const end = FindLineFeed(start + length, blockEnd);
        length = end - start;
        if (end != blockEnd || !ReadMore()) return length;
    }
}

/// A line that MeasureLine measured, without its line end; nothing at the end of the file.
std::optional<std::string_view> LineReader::LineAt(std::size_t skipped, std::size_t length) const {
    if (m_next + skipped == m_block.size()) return std::nullopt;
    std::string_view line(m_block.data() + m_next + skipped, length);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

/// Drops the lines already taken and appends the file's next bytes; false when there are none.
bool LineReader::ReadMore() {
    if (!m_stream || m_metEnd) return false;
    m_blockOffset = Tell();
    m_block.erase(0, std::exchange(m_next, 0));

    const std::size_t kept = m_block.size();
    m_block.resize(kept + m_readSize);
    const std::size_t read = ReadUntranslated(m_stream, m_blockOffset + kept, m_block.data() + kept, m_readSize);
    m_block.resize(kept + read);
    m_readSize = std::min(2 * m_readSize, LargestReadSize);
    m_metEnd = read == 0;
    return !m_metEnd;
}

}  // namespace Corvane
