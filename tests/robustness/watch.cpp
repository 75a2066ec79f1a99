// Ends the process with a report when the watched thread crashes or hangs.
#include <corvane/framework/core/format.h>
#include <tests/robustness/watch.h>

#include <winternl.h>

#include <csignal>

namespace Corvane::Testing {
namespace {

// Ends a process that crashes, aborts or hangs, with a report of what happened and the call stack
// of the thread concerned. A second thread polls the watched one for hangs, while an exception
// handler and a signal handler catch the rest; all of them end in Fail. The system passes no
// object to those handlers, so they find theirs through g_watch, which is why only one can exist
// at a time.
constexpr DWORD PollMilliseconds = 100, LongestWaitMilliseconds = 180'000;
// Keeps the report of an endless recursion short.
constexpr int MostFrames = 24;

const Watch* g_watch = nullptr;

std::string ModuleAt(DWORD64 base) {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(reinterpret_cast<HMODULE>(base), path, std::size(path));
    const std::string_view name = path;
    // Without a backslash rfind gives npos, and adding 1 wraps to 0, so the whole name stays.
    return std::string(name.substr(name.rfind('\\') + 1));
}

/// A line for each call, with the module and the address that addr2line takes.
std::string CallStack(CONTEXT context) {
    std::string lines;
    for (int frame = 0; frame < MostFrames && context.Rip; ++frame) {
        DWORD64 base = 0, establisher = 0;
        void* handlerData = nullptr;
        RUNTIME_FUNCTION* const function = RtlLookupFunctionEntry(context.Rip, &base, nullptr);
        // A return address lies behind its call, and perhaps in the next line.
        lines += FormatNarrow("\n    %s 0x%I64x", ModuleAt(base).c_str(), context.Rip - (frame > 0));
        if (function) {
            // Turns the context into the caller's, which the next round reports. It is a copy, so
            // the thread's own registers stay as they were.
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &establisher,
                             nullptr);
        } else {
            // On x64 a function without an unwind entry is a leaf that hasn't moved the stack
            // pointer, so its return address lies on top.
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += sizeof context.Rip;
        }
    }
    return lines;
}

std::string CallStackOf(HANDLE thread) {
    CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    // The registers can be read reliably only while the thread stands still.
    SuspendThread(thread);
    GetThreadContext(thread, &context);
    ResumeThread(thread);  // It may hold the heap's lock.
    return CallStack(context);
}

const char* NameOfCrash(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION: return "access violation";
        case EXCEPTION_ILLEGAL_INSTRUCTION: return "undefined behaviour";
        case EXCEPTION_INT_DIVIDE_BY_ZERO:
        case EXCEPTION_INT_OVERFLOW: return "bad division";
        case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
        // Other codes, such as that of a C++ exception, go on to their usual handlers.
        default: return nullptr;
    }
}

}  // namespace

// Opens a real handle, because the pseudo handle of GetCurrentThread would mean the watcher when
// used there. The watcher is declared last, so it starts only once the members it reads are set.
Watch::Watch(double patience, std::function<void(const std::string&)> report)
    : m_patience(patience),
      m_report(std::move(report)),
      m_thread(OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId())),
      m_finished(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      // Ahead of all other handlers, because the system swallows a crash inside a window procedure.
      m_handler(AddVectoredExceptionHandler(TRUE, OnException)),
      m_watcher(&Watch::LookForHangs, this) {
    g_watch = this;
    std::signal(SIGABRT, OnAbort);
}

// The event ends the watcher's loop, and the join comes before the handles that the loop uses are
// closed.
Watch::~Watch() {
    SetEvent(m_finished);
    m_watcher.join();
    std::signal(SIGABRT, SIG_DFL);
    RemoveVectoredExceptionHandler(m_handler);
    CloseHandle(m_finished);
    CloseHandle(m_thread);
}

void Watch::Fail(const std::string& fault) const {
    m_report(fault);
    // TerminateProcess flushes no streams, so buffered output would be lost.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), 1);
    std::_Exit(1);
}

LONG CALLBACK Watch::OnException(EXCEPTION_POINTERS* exception) {
    // On another thread, since this one may have no stack left.
    if (const char* crash = NameOfCrash(exception->ExceptionRecord->ExceptionCode))
        std::thread([=] { g_watch->Fail(crash + CallStack(*exception->ContextRecord)); }).join();
    return EXCEPTION_CONTINUE_SEARCH;
}

void Watch::OnAbort(int) {
    CONTEXT context;
    RtlCaptureContext(&context);
    g_watch->Fail("abort" + CallStack(context));
}

void Watch::LookForHangs() const {
    unsigned work = m_work;
    double used = ProcessorSeconds(m_thread);
    DWORD waited = 0;
    // The wait also paces the polling, and the event ends it at once.
    while (WaitForSingleObject(m_finished, PollMilliseconds) == WAIT_TIMEOUT) {
        const double now = ProcessorSeconds(m_thread);
        waited += PollMilliseconds;
        // New work restarts both measures, so long runs of short pieces don't add up to a hang.
        if (work != m_work) {
            work = m_work;
            used = now;
            waited = 0;
        }
        // With a patience of 10, work that began at 3 seconds of processor time hangs once past
        // 13. A thread that only waits uses none, so the second limit catches it after 180
        // seconds.
        if (now - used > m_patience || waited > LongestWaitMilliseconds) Fail("hang" + CallStackOf(m_thread));
    }
}

double ProcessorSeconds(HANDLE thread) {
    FILETIME created{}, ended{}, kernel{}, user{};
    GetThreadTimes(thread, &created, &ended, &kernel, &user);
    // The two halves form a count of 100-nanosecond steps: a low half of 30,000,000 is 3 seconds.
    const auto seconds = [](FILETIME time) { return (time.dwHighDateTime * 0x1p32 + time.dwLowDateTime) * 1e-7; };
    return seconds(kernel) + seconds(user);
}

}  // namespace Corvane::Testing
