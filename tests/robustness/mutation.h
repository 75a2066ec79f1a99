// Damaged versions of sound files. The same number always gives the same damage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Testing {

/// Says where a file has its counts: in decimal numbers or in little-endian fields.
enum class Form { Text, Binary };

/// Sound files of one kind, as bytes.
using Seeds = std::vector<std::string>;

/// One of the seeds with one to four pieces of damage: cut, flipped, repeated, moved, or a number made extreme.
std::string Mutated(const Seeds& seeds, Form form, std::uint32_t number);

}  // namespace Corvane::Testing
