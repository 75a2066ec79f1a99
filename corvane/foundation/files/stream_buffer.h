// The only code that looks inside a FILE. The run-time's own getc and putc macros use these fields the same way.
#pragma once

#include <corvane/export.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace Corvane {

/// What the stream has read ahead and not yet handed out.
inline std::string_view BufferedInput(FILE* stream) {
    if (!(stream->_flag & _IOREAD) || stream->_cnt <= 0) return {};
    return {stream->_ptr, static_cast<std::size_t>(stream->_cnt)};
}

/// `fread`, without a call where the buffer holds the bytes. False when they are not all there.
inline bool ReadStreamBytes(FILE* stream, void* target, std::size_t size) {
    if (size >= BufferedInput(stream).size()) return std::fread(target, 1, size, stream) == size;
    std::memcpy(target, stream->_ptr, size);
    stream->_ptr += size;
    stream->_cnt -= static_cast<int>(size);
    return true;
}

/// `fwrite`, without a call where the buffer has room. False when the bytes were not all taken.
inline bool WriteStreamBytes(FILE* stream, const void* source, std::size_t size) {
    const bool fits = (stream->_flag & _IOWRT) && stream->_cnt > 0 && size < static_cast<std::size_t>(stream->_cnt);
    if (!fits) return std::fwrite(source, 1, size, stream) == size;
    std::memcpy(stream->_ptr, source, size);
    stream->_ptr += size;
    stream->_cnt -= static_cast<int>(size);
    return true;
}

/// Whether the run-time's wide functions pass UTF-16 through this stream: it is binary, or was opened with "ccs=".
/// False for a null stream.
CORVANE_API bool CarriesUtf16(FILE* stream);

/// The file offset of the stream's next byte, or -1 for a pipe or device. Unlike `ftell` it is right for a text stream
/// whose file has bare line feeds. -1 for a null stream.
CORVANE_API std::int64_t ExactPosition(FILE* stream);

/// Reads the file's own bytes at an offset, past the stream's buffer and line-end translation, and returns their
/// number. The stream has to be positioned with `fseek` before it is used again. 0 for a null stream or target.
CORVANE_API std::size_t ReadUntranslated(FILE* stream, std::int64_t offset, char* target, std::size_t size);

}  // namespace Corvane
