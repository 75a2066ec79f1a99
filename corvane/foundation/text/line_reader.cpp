// Reads the lines of a text file in large blocks.
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/line_reader.h>

#include <algorithm>
#include <utility>

namespace Corvane {
namespace {

// Reads start small, for a reader that lives for one record, and double up to the size that suits a whole file.
constexpr std::size_t kFirstReadSize = 1024;
constexpr std::size_t kLargestReadSize = 128 * 1024;

}  // namespace

std::optional<std::string_view> LineReader::NextBytes() {
    if (!m_isReading) Start();
    std::size_t length = 0;
    for (;;) {
        const char* const blockEnd = m_block.data() + m_block.size();
        const char* const start = m_block.data() + m_next;
        const char* const end = std::find(start + length, blockEnd, '\n');
        length = end - start;
        if (end != blockEnd || !ReadMore()) break;
    }
    if (m_next == m_block.size()) return std::nullopt;

    std::string_view line(m_block.data() + m_next, length);
    m_next = std::min(m_next + length + 1, m_block.size());
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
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
        m_readSize = kFirstReadSize;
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
    m_readSize = kFirstReadSize;
    m_isReading = true;
    m_metEnd = false;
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
    m_readSize = std::min(2 * m_readSize, kLargestReadSize);
    m_metEnd = read == 0;
    return !m_metEnd;
}

}  // namespace Corvane
