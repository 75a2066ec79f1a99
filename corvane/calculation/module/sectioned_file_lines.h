// The lines of a sectioned data file, read in blocks by their byte offsets, and the values that its item lines hold.
#pragma once

#include <corvane/export.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane {

/// A value as an item line holds it: a line break inside it as "%0A" or "%0D", so that what follows it stays in the
/// value, and a "%" that would start such a pair doubled. A value without line breaks is kept as it is, and final line
/// breaks stay as they are, which only add blank lines.
std::wstring StoredValue(std::wstring_view value);
/// The value that an item line holds: "%%" as "%", "%0A" and "%0D" as the line breaks that they stand for.
std::wstring ReadValue(std::wstring_view stored);

/// A line's bytes, without its line end, and where it lies in the file.
struct DataFileLine {
    std::string_view bytes;  ///< Valid until the reader is used again.
    std::int64_t start = 0;
    std::int64_t next = 0;  ///< Where the line after it starts.
    bool ended = false;     ///< Whether a line end follows it, and not the limit or the file's end.
};

/// Reads the bytes of a file by their offsets, past its stream's buffer and leaving the stream where it stands, and
/// hands out its lines, whichever of CR, LF or CR LF ends them. It keeps what it read last, so that the sections of a
/// file read in its order cost a few large reads, and reads less at a time when it is sent back and forth.
class CORVANE_API DataFileLines {
public:
    /// Starts on another stream, or none, and forgets what was read.
    void Attach(FILE* stream);
    /// The file's length in bytes when it was attached.
    std::int64_t Size() const { return m_size; }

    /// The line that starts at an offset, cut at the offset `limit` if it goes on past it. Nothing at or past the
    /// limit or the file's end.
    std::optional<DataFileLine> LineAt(std::int64_t offset, std::int64_t limit);
    /// Whether a line starts at an offset after the end of another. True at the file's start, false between CR and LF.
    bool FollowsLineEnd(std::int64_t offset);

private:
    std::int64_t BlockEnd() const { return m_blockOffset + static_cast<std::int64_t>(m_block.size()); }
    bool Holds(std::int64_t offset, std::int64_t end) const { return offset >= m_blockOffset && end <= BlockEnd(); }
    /// Reads so that the bytes from `offset` to `end`, or to the file's end, are held.
    void Load(std::int64_t offset, std::int64_t end);

    FILE* m_stream = nullptr;
    std::int64_t m_size = 0;
    std::string m_block;
    std::int64_t m_blockOffset = 0;
    std::size_t m_readSize = 0;
};

}  // namespace Corvane
