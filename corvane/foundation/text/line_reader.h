// Reads the lines of a text file in large blocks.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane {

/// Reads lines of any length, ended by LF or CR LF, from a file of bytes (see encoding.h), whether its stream is in
/// text or binary mode. It reads ahead; when it goes, the stream stands at the first line that was not taken.
/// Making one costs a few system calls: for a single line of a host's stream there is ReadLine (text_stream.h).
class CORVANE_API LineReader {
public:
    /// Borrows the stream of a file and starts where it stands; null reads as an empty file.
    explicit LineReader(FILE* stream) : m_stream(stream) {}
    ~LineReader() { ReleaseStream(); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    /// The next line's bytes without the line end, valid until the reader is used again; nothing at the end.
    std::optional<std::string_view> NextBytes();
    /// Two lines in a row, such as the code and value of a group.
    struct LinePair {
        std::optional<std::string_view> first;
        std::optional<std::string_view> second;
    };
    /// The next two lines, as two calls of NextBytes would give them, but both valid until the reader is used again.
    /// When there is no first line the second is not looked for.
    LinePair NextTwoBytes();
    /// The next line without its line end; false, with an empty line, at the end.
    bool Next(CString& line);

    /// The file offset of the next line. Costs nothing.
    std::int64_t Tell() {
        if (!m_isReading) Start();
        return m_blockOffset + static_cast<std::int64_t>(m_next);
    }
    /// Goes to a file offset. Costs nothing within the block last read.
    void Seek(std::int64_t offset);

    /// Puts the stream at the next line and hands it out. Reading later resumes wherever the stream then stands.
    FILE* ReleaseStream();

private:
    void Start();
    std::size_t MeasureLine(std::size_t skipped);
    std::optional<std::string_view> LineAt(std::size_t skipped, std::size_t length) const;
    bool ReadMore();

    FILE* m_stream;
    std::string m_block;
    std::int64_t m_blockOffset = 0;
    std::size_t m_next = 0;
    std::size_t m_readSize = 0;
    bool m_isReading = false;
    bool m_metEnd = false;
};

}  // namespace Corvane
