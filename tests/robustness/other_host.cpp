// Another host on the same machine: this test program started again to carry out one order.
#include <tests/robustness/other_host.h>

#include <vector>

namespace Corvane::Testing {

std::optional<std::wstring> OrderFor(const wchar_t* variable) {
    // The first call counts the closing null and the second does not: "go" gives 3, then 2, and
    // the resize drops the null.
    const DWORD size = GetEnvironmentVariableW(variable, nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring order(size, L'\0');
    order.resize(GetEnvironmentVariableW(variable, order.data(), size));
    return order;
}

OtherHost::OtherHost(const wchar_t* variable, const std::wstring& order, const wchar_t* filter) {
    std::vector<wchar_t> program(MAX_PATH * 4);
    GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    std::wstring command = L"\"" + std::wstring(program.data()) + L"\" --gtest_filter=" + filter;
    // The new process can write to the handle only if it is inheritable and CreateProcessW is told
    // to pass handles on.
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    const HANDLE nothing = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nothing;
    // The new process gets a copy of this one's environment, so the order must be set before the
    // start. It is removed afterwards, or OrderFor would find it in this process too.
    SetEnvironmentVariableW(variable, order.c_str());
    // CreateProcessW may write into the command line, so it gets a buffer that can be changed.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &m_process))
        m_process = {};
    SetEnvironmentVariableW(variable, nullptr);
    CloseHandle(nothing);
}

OtherHost::~OtherHost() {
    if (!*this) return;
    Kill();
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

// A host that never started counts as ended, so loops that wait for it stop. With 0 milliseconds
// this only looks.
bool OtherHost::Ended(DWORD milliseconds) const {
    return !*this || WaitForSingleObject(m_process.hProcess, milliseconds) == WAIT_OBJECT_0;
}

void OtherHost::Kill() {
    if (Ended()) return;
    TerminateProcess(m_process.hProcess, 1);
    // TerminateProcess only asks for the end; after this wait the process is really gone.
    WaitForSingleObject(m_process.hProcess, INFINITE);
}

void OtherHost::Pause() {
    SuspendThread(m_process.hThread);
    // The system stops a thread some time after it is asked to; asking for its registers waits until it has.
    CONTEXT registers{};
    // GetThreadContext fills in only the parts named here.
    registers.ContextFlags = CONTEXT_CONTROL;
    GetThreadContext(m_process.hThread, &registers);
}

void OtherHost::Resume() {
    // Suspensions are counted, so each Pause needs its own Resume.
    ResumeThread(m_process.hThread);
}

}  // namespace Corvane::Testing
