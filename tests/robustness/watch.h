// Ends the process with a report when the watched thread crashes or hangs.
#pragma once

#include <corvane/framework/core/win32.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace Corvane::Testing {

/// Watches the thread that made it. There is one at a time.
class Watch {
public:
    /// `report` is told what went wrong and where; the process then ends with status 1. A piece of work hangs when it
    /// has used `patience` seconds of processor time, which a busy machine doesn't stretch, or waits for minutes.
    Watch(double patience, std::function<void(const std::string&)> report);
    ~Watch();

    void BeginWork() { ++m_work; }
    [[noreturn]] void Fail(const std::string& fault) const;

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* exception);
    static void OnAbort(int signal);
    void LookForHangs() const;

    double m_patience;
    std::function<void(const std::string&)> m_report;
    std::atomic<unsigned> m_work = 0;
    HANDLE m_thread;
    HANDLE m_finished;
    void* m_handler;
    std::thread m_watcher;
};

/// The processor time that a thread has used.
double ProcessorSeconds(HANDLE thread);

}  // namespace Corvane::Testing
