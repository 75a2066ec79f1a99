// The fields of a binary drawing file, written or read by the same calls.
#pragma once

#include <corvane/drawing/entities/groups/group.h>
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/binary_writer.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <span>

namespace Corvane {

/// Stores the variables that it is handed, or fills them. After the first failure all fields read as zero.
class FieldStream {
public:
    enum class Direction { Save, Load, LoadLegacy };

    FieldStream(FILE* stream, Direction direction) : m_reader(stream), m_writer(stream), m_direction(direction) {}

    bool IsLoading() const { return m_direction != Direction::Save; }
    bool Ok() const { return m_reader.Ok() && m_writer.Ok(); }
    /// Marks the file as unusable.
    void Fail() { m_reader.Fail(); }
    /// When loading, whether that many bytes are left.
    bool Holds(std::uint64_t size) const { return m_reader.Holds(size); }

    /// Integers with the width of their type, reals, points and texts, in order.
    template <class... Values>
    void operator()(Values&... values) {
        (Field(values), ...);
    }

    void Bytes(void* data, std::size_t size) {
        if (IsLoading())
            m_reader.ReadBytes(data, size);
        else
            m_writer.WriteBytes(data, size);
    }

    /// A count, and then that many records, each of which `record(index)` stores or loads. Nothing is reserved for a
    /// count that was loaded, so a false one costs no more than the file holds.
    template <class Record>
    void Counted(int& count, Record record) {
        Field(count);
        if (count < 0) Fail();
        for (int i = 0; i < count && Ok(); ++i) record(i);
    }

private:
    template <std::integral Integer>
    void Field(Integer& value) {
        Bytes(&value, sizeof value);
    }

    void Field(double& value) {
        if (!IsLoading()) return m_writer.Write(value);
        value = m_direction == Direction::LoadLegacy ? m_reader.Read<float>() : m_reader.Read<double>();
        if (!std::isfinite(value)) value = 0;
    }

    void Field(DxfPoint& point) { (*this)(point.x, point.y, point.z); }

    /// A text that is too long for its field is cut.
    void Field(std::span<wchar_t> text) {
        const int room = static_cast<int>(text.size()) - 1;
        int length = IsLoading() ? 0 : static_cast<int>(wcsnlen(text.data(), room));
        Field(length);
        const int kept = std::clamp(length, 0, room);
        Bytes(text.data(), kept * sizeof(wchar_t));
        text[kept] = L'\0';
        if (length > kept) m_reader.Skip(static_cast<std::uint64_t>(length - kept) * sizeof(wchar_t));
    }

    BinaryReader m_reader;
    BinaryWriter m_writer;
    Direction m_direction;
};

}  // namespace Corvane
