// A small file as its bytes.
#pragma once

#include <corvane/export.h>

#include <optional>
#include <vector>

namespace Corvane {

/// Nothing when the file can't be read or doesn't fit into memory.
CORVANE_API std::optional<std::vector<unsigned char>> ReadWholeFile(const wchar_t* path);

}  // namespace Corvane
