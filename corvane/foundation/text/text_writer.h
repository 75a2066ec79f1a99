// Writes a text file in large blocks.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/format.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace Corvane {

/// Writes a file of bytes (see encoding.h). A text-mode stream turns each "\n" into CR LF, a binary one leaves it.
/// It remembers a failure, so a file is written whole and Flush is asked once. It costs nothing to make.
class CORVANE_API TextWriter {
public:
    /// Borrows the stream; writing to null fails.
    explicit TextWriter(FILE* stream) : m_stream(stream), m_ok(stream != nullptr) {}
    ~TextWriter() { Flush(); }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    /// Bytes as they stand.
    void Bytes(std::string_view bytes) {
        m_block += bytes;
        FlushWhenFull();
    }
    /// Any text, encoded.
    void Text(std::wstring_view text);
    /// Any text and a line end.
    void Line(const CString& text);
    /// As "%*d".
    void Integer(long long value, int width = 0);
    /// As "%.*f".
    void Fixed(double value, int decimals);
    /// Formatted text (see format.h).
    template <class... Args>
    void Print(const wchar_t* format, const Args&... args) {
        m_formatted.clear();
        AppendFormatted(m_formatted, format, {FormatArgument(args)...});
        Text(m_formatted);
    }

    /// Hands everything so far to the stream, which others may then write to. False when any write has failed; what
    /// the stream still buffers is checked by FlushFile, CloseFile or ReplacingFile::Commit.
    bool Flush();
    /// Notes a failure from elsewhere.
    void Fail() { m_ok = false; }
    /// Flushes and hands out the stream.
    FILE* ReleaseStream();

private:
    static constexpr std::size_t BlockSize = 64 * 1024;

    void FlushWhenFull() {
        if (m_block.size() >= BlockSize) Flush();
    }

    FILE* m_stream;
    std::string m_block;
    std::wstring m_formatted;
    bool m_ok;
};

}  // namespace Corvane
