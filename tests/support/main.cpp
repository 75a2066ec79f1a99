// The entry of every test program: each test starts from the same process state, and the heap is checked at the end.
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/startup/globals.h>
#include <gmock/gmock.h>
#include <tests/support/modal_driver.h>
#include <tests/support/prompt.h>

#include <clocale>
#include <csignal>
#include <cstdio>

namespace Corvane::Testing {
namespace {

class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        std::setlocale(LC_ALL, "C");
        G_strWorkPath.Empty();
        YD_ERROR_CODE = 0;
        Modals().BeginTest();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        G_bDispYDXX = 1;
        tell_error(Report::Echo, L"TRUE");
        if (FindPromptWindow()) tell_error(Report::DeleteWindow, L"");
        Modals().EndTest();
    }
};

class HeapCheck : public testing::Environment {
    void TearDown() override {
        HANDLE heaps[64];
        const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
        for (const HANDLE heap : std::span(heaps, count)) EXPECT_TRUE(HeapValidate(heap, 0, nullptr)) << "damaged heap";
    }
};

std::string Utf8(const wchar_t* text) {
    char bytes[4 * MAX_PATH] = "";
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    return bytes;
}

// Wine would report a crash with its address alone. This names the test that was running and the module that holds
// the address, which `./dev test` turns into a function and a line. The report is written by a thread of its own, since
// a crash may have used up the stack of the one that crashed.
struct Crash {
    DWORD code = 0;
    void* address = nullptr;
    const void* stack = nullptr;
};
Crash g_crash;
HANDLE g_crashed = nullptr;
HANDLE g_reported = nullptr;

const char* TestName(std::string& name) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    name = test ? std::string(test->test_suite_name()) + "." + test->name() : "no test";
    return name.c_str();
}

HMODULE ModuleAt(const void* address) {
    HMODULE module = nullptr;
    constexpr DWORD ByAddress = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    return GetModuleHandleExW(ByAddress, static_cast<LPCWSTR>(address), &module) ? module : nullptr;
}

/// A stack that overflows runs out in the probe that a function with a large frame calls first, which keeps no
/// record for unwinding. The function that overflowed is the one that called it: the first word near the top of the
/// stack that returns into a module just after a call.
void* OverflowingFunction(void* address, const void* stack) {
    DWORD64 base = 0;
    if (!stack || RtlLookupFunctionEntry(reinterpret_cast<DWORD64>(address), &base, nullptr)) return address;
    constexpr int SearchedWords = 8;
    constexpr unsigned char CallRelative = 0xE8;
    const auto* words = static_cast<void* const*>(stack);
    for (int i = 0; i < SearchedWords; ++i) {
        auto* returnAddress = static_cast<unsigned char*>(words[i]);
        if (ModuleAt(returnAddress) && ModuleAt(returnAddress - 5) && returnAddress[-5] == CallRelative)
            return returnAddress - 5;
    }
    return address;
}

void WriteCrashReport() {
    std::string name;
    void* const address = g_crash.code == EXCEPTION_STACK_OVERFLOW ? OverflowingFunction(g_crash.address, g_crash.stack)
                                                                   : g_crash.address;
    const HMODULE module = ModuleAt(address);
    wchar_t path[MAX_PATH] = L"?";
    if (module) GetModuleFileNameW(module, path, MAX_PATH);
    const auto offset = static_cast<unsigned long long>(static_cast<char*>(address) - reinterpret_cast<char*>(module));
    std::fprintf(stderr, "[ CRASHED  ] %s: exception %08lX at %p in %s+0x%llX\n", TestName(name), g_crash.code, address,
                 Utf8(path).c_str(), offset);
}

DWORD WINAPI ReportCrashes(void*) {
    WaitForSingleObject(g_crashed, INFINITE);
    WriteCrashReport();
    SetEvent(g_reported);
    return 0;
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception) {
    constexpr DWORD ReportWithin = 10000;  // ms
    g_crash = {exception->ExceptionRecord->ExceptionCode, exception->ExceptionRecord->ExceptionAddress,
               reinterpret_cast<const void*>(exception->ContextRecord->Rsp)};
    SetEvent(g_crashed);
    WaitForSingleObject(g_reported, ReportWithin);
    // Wine ends a process whose stack overflowed with the exit code 0, which would pass the test.
    TerminateProcess(GetCurrentProcess(), g_crash.code);
    return EXCEPTION_CONTINUE_SEARCH;
}

// abort() ends the process without an exception: from an assertion, a terminate or the run-time's own checks.
void ReportAbort(int) {
    std::string name;
    std::fprintf(stderr, "[ CRASHED  ] %s: abort() was called\n", TestName(name));
    constexpr UINT AbortExitCode = 3;
    TerminateProcess(GetCurrentProcess(), AbortExitCode);
}

void ReportCrashesFromAThreadOfTheirOwn() {
    std::signal(SIGABRT, ReportAbort);
    // What the filter itself needs when the stack has overflowed.
    ULONG reserve = 64 * 1024;
    SetThreadStackGuarantee(&reserve);
    g_crashed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    g_reported = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (HANDLE reporter = CreateThread(nullptr, 0, ReportCrashes, nullptr, 0, nullptr)) CloseHandle(reporter);
    SetUnhandledExceptionFilter(ReportCrash);
}

}  // namespace
}  // namespace Corvane::Testing

int main(int count, char** arguments) {
    // What a test printed must survive its crash.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    Corvane::Testing::ReportCrashesFromAThreadOfTheirOwn();
    testing::InitGoogleMock(&count, arguments);
    testing::UnitTest::GetInstance()->listeners().Append(new Corvane::Testing::Isolation);
    testing::AddGlobalTestEnvironment(new Corvane::Testing::HeapCheck);
    return RUN_ALL_TESTS();
}
