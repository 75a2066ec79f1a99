// How much memory the process has asked for.
#pragma once

#include <cstddef>

namespace Corvane::Testing {

/// The most address space that the process has ever held, in bytes. It counts blocks that were never touched.
std::size_t PeakMemory();

/// The bytes of all blocks in use in the process's heaps, as the heaps themselves count them.
std::size_t HeapInUse();

}  // namespace Corvane::Testing
