// The bytes of a Windows metafile: its placeable header, and the check that its records can be trusted.
#pragma once

#include <corvane/framework/core/win32.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane {

inline constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
inline constexpr std::size_t PlaceableHeaderSize = 22;

struct PlaceableHeader {
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    std::uint16_t unitsPerInch = 0;

    /// The header at the start of a file; nothing when the key or the checksum is wrong.
    static std::optional<PlaceableHeader> Of(std::span<const BYTE> file);
    /// The header's eleven words.
    std::array<std::uint16_t, PlaceableHeaderSize / 2> Words() const;
};

/// The metafile without its printer escapes, or nothing when it is damaged. The system plays records without
/// checking them, so every count, object number and bitmap must be seen to fit first.
std::optional<std::vector<BYTE>> CheckedMetafile(std::span<const BYTE> bits);

/// The size of the first window extent that a checked metafile sets, in its logical units; nothing when it sets
/// none that is wider and higher than zero. Without a placeable header it is the one record that tells the
/// picture's shape.
std::optional<SIZE> WindowExtentOf(std::span<const BYTE> checked);

}  // namespace Corvane
