// The entry of every test program: each test starts from the same process state, and the heap is checked at the end.
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/startup/globals.h>
#include <gmock/gmock.h>
#include <tests/support/modal_driver.h>
#include <tests/support/prompt.h>

#include <clocale>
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
};
Crash g_crash;
HANDLE g_crashed = nullptr;
HANDLE g_reported = nullptr;

void WriteCrashReport() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "no test";
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH] = L"?";
    constexpr DWORD ByAddress = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (GetModuleHandleExW(ByAddress, static_cast<LPCWSTR>(g_crash.address), &module))
        GetModuleFileNameW(module, path, MAX_PATH);
    const auto offset =
        static_cast<unsigned long long>(static_cast<char*>(g_crash.address) - reinterpret_cast<char*>(module));
    std::fprintf(stderr, "[ CRASHED  ] %s: exception %08lX at %p in %s+0x%llX\n", name.c_str(), g_crash.code,
                 g_crash.address, Utf8(path).c_str(), offset);
}

DWORD WINAPI ReportCrashes(void*) {
    WaitForSingleObject(g_crashed, INFINITE);
    WriteCrashReport();
    SetEvent(g_reported);
    return 0;
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception) {
    constexpr DWORD ReportWithin = 10000;  // ms
    g_crash = {exception->ExceptionRecord->ExceptionCode, exception->ExceptionRecord->ExceptionAddress};
    SetEvent(g_crashed);
    WaitForSingleObject(g_reported, ReportWithin);
    // Wine ends a process whose stack overflowed with the exit code 0, which would pass the test.
    TerminateProcess(GetCurrentProcess(), g_crash.code);
    return EXCEPTION_CONTINUE_SEARCH;
}

void ReportCrashesFromAThreadOfTheirOwn() {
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
