// Reads the little-endian fields of a binary file.
#pragma once

#include <corvane/export.h>
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/framework/core/string.h>

#include <type_traits>

namespace Corvane {

/// After the first failure every field reads as zero or empty, so a record is read whole and Ok is asked once.
/// It holds no buffer of its own: it costs nothing to make, and the stream always stands at the next field.
class CORVANE_API BinaryReader {
public:
    /// Borrows a binary-mode stream; null fails.
    explicit BinaryReader(FILE* stream) : m_stream(stream), m_ok(stream != nullptr) {}

    bool Ok() const { return m_ok; }
    /// Marks the input as damaged, for a field whose value makes no sense.
    void Fail() { m_ok = false; }
    FILE* Stream() const { return m_stream; }

    /// One number of exactly this type: `Read<std::int32_t>()`.
    template <class Number>
    requires std::is_arithmetic_v<Number> &&(!std::is_same_v<Number, bool>)Number Read() {
        Number value;
        ReadBytes(&value, sizeof value);
        return value;
    }
    /// Several numbers in order, each of its variable's type.
    template <class... Numbers>
    bool ReadInto(Numbers&... values) {
        ((values = Read<Numbers>()), ...);
        return m_ok;
    }
    /// On failure the target is zeroed.
    bool ReadBytes(void* target, std::size_t size) {
        if (size == 0) return m_ok;
        m_ok = m_ok && ReadStreamBytes(m_stream, target, size);
        if (!m_ok) std::memset(target, 0, size);
        return m_ok;
    }

    /// An int32 count of items that take at least `itemSize` bytes each. It fails, giving 0, when the count is negative
    /// or the rest of the file could not hold them.
    int ReadCount(std::size_t itemSize);
    /// An int32 count followed by that many UTF-16 code units.
    CString ReadString();
    /// Whether at least `size` bytes are left.
    bool Holds(std::uint64_t size) const;
    /// Passes over bytes; it fails when they are not there.
    bool Skip(std::uint64_t size);

private:
    FILE* m_stream;
    bool m_ok;
};

}  // namespace Corvane
