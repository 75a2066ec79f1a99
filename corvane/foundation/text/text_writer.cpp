// Writes a text file in large blocks.
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/text_writer.h>

#include <charconv>

namespace Corvane {

void TextWriter::Text(std::wstring_view text) {
    AppendEncodedText(m_block, text);
    FlushWhenFull();
}

void TextWriter::Line(const CString& text) {
    Text(text.View());
    Bytes("\n");
}

void TextWriter::Integer(long long value, int width) {
    char digits[24];
    const std::string_view text(digits, std::to_chars(digits, std::end(digits), value).ptr);
    if (width > std::ssize(text)) m_block.append(width - text.size(), ' ');
    Bytes(text);
}

void TextWriter::Fixed(double value, int decimals) {
    AppendFixed(m_block, value, decimals);
    FlushWhenFull();
}

bool TextWriter::Flush() {
    m_ok = m_ok && std::fwrite(m_block.data(), 1, m_block.size(), m_stream) == m_block.size() && !std::ferror(m_stream);
    m_block.clear();
    return m_ok;
}

FILE* TextWriter::ReleaseStream() {
    Flush();
    return m_stream;
}

}  // namespace Corvane
