// How much memory the process has asked for.
#include <corvane/framework/core/win32.h>
#include <tests/support/memory.h>

#include <winternl.h>

#include <algorithm>
#include <iterator>

namespace Corvane::Testing {

// Reads the peak address space from the system's process counters, and finds the heap use by
// walking every block.
std::size_t PeakMemory() {
    VM_COUNTERS counters{};
    NtQueryInformationProcess(GetCurrentProcess(), ProcessVmCounters, &counters, sizeof counters, nullptr);
    return counters.PeakVirtualSize;
}

std::size_t HeapInUse() {
    HANDLE heaps[256];
    const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
    std::size_t bytes = 0;
    for (DWORD index = 0; index < count; ++index) {
        // The lock keeps other threads from changing the heap during the walk. A heap that can't
        // be locked adds nothing.
        if (!HeapLock(heaps[index])) continue;
        // A zeroed entry makes HeapWalk start at the beginning.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[index], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        HeapUnlock(heaps[index]);
    }
    return bytes;
}

}  // namespace Corvane::Testing
