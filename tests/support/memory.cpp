// How much memory the process has asked for.
#include <corvane/framework/core/win32.h>
#include <tests/support/memory.h>

#include <winternl.h>

namespace Corvane::Testing {

std::size_t PeakMemory() {
    VM_COUNTERS counters{};
    NtQueryInformationProcess(GetCurrentProcess(), ProcessVmCounters, &counters, sizeof counters, nullptr);
    return counters.PeakVirtualSize;
}

}  // namespace Corvane::Testing
