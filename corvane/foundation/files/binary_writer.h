// Writes the little-endian fields of a binary file.
#pragma once

#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/framework/core/string.h>

#include <type_traits>

namespace Corvane {

/// Remembers a failure, so a record is written whole and Ok is asked once. It holds no buffer of its own; what the
/// stream still buffers is checked by FlushFile, CloseFile or ReplacingFile::Commit.
class BinaryWriter {
public:
    /// Borrows a binary-mode stream; null fails.
    explicit BinaryWriter(FILE* stream) : m_stream(stream), m_ok(stream != nullptr) {}

    bool Ok() const { return m_ok; }
    FILE* Stream() const { return m_stream; }

    /// Numbers in order, each with the width of its type: `Write<std::int32_t>(count)`, `Write(x, y, z)`.
    template <class Number, class... More>
    requires std::is_arithmetic_v<Number>
    void Write(Number value, More... more) {
        WriteBytes(&value, sizeof value);
        (Write(more), ...);
    }
    void WriteBytes(const void* source, std::size_t size) {
        m_ok = m_ok && (size == 0 || WriteStreamBytes(m_stream, source, size));
    }
    /// An int32 count followed by that many UTF-16 code units.
    void WriteString(const CString& text) {
        Write<std::int32_t>(text.GetLength());
        WriteBytes(text.GetString(), text.View().size() * sizeof(wchar_t));
    }

private:
    FILE* m_stream;
    bool m_ok;
};

}  // namespace Corvane
