// Another host on the same machine: this test program started again to carry out one order.
#pragma once

#include <corvane/framework/core/win32.h>

#include <optional>
#include <string>

namespace Corvane::Testing {

/// The order given in the environment variable `variable`, in a program started as another host; none in the test
/// that starts it.
std::optional<std::wstring> OrderFor(const wchar_t* variable);

/// This test program, started again to run the tests of `filter` with `order` in the environment variable `variable`.
/// Its output is dropped. It is killed where it still runs when the object goes.
class OtherHost {
public:
    OtherHost(const wchar_t* variable, const std::wstring& order, const wchar_t* filter);
    ~OtherHost();
    OtherHost(const OtherHost&) = delete;
    OtherHost& operator=(const OtherHost&) = delete;

    explicit operator bool() const { return m_process.hProcess != nullptr; }
    /// Whether it has ended within `milliseconds`.
    bool Ended(DWORD milliseconds = 0) const;
    void Kill();
    /// Stops its main thread and gives back once the thread stands.
    void Pause();
    void Resume();
    DWORD Id() const { return m_process.dwProcessId; }

private:
    PROCESS_INFORMATION m_process{};
};

}  // namespace Corvane::Testing
