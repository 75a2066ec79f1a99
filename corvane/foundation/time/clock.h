// The time of day, and a stopwatch that reports to the prompt window.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

#include <chrono>

/// The local date and time, as in "2024-03-09 08:09:00".
CORVANE_API CString GetTimeString();

/// A wall-clock stopwatch with milliseconds. Every operation takes a new stamp.
class CORVANE_API CSpeedBench {
public:
    /// Mode 1 writes to the prompt window; every other mode is silent.
    explicit CSpeedBench(int mode = 1) : m_nMode(mode) {}
    CSpeedBench(const CSpeedBench&) = default;
    CSpeedBench& operator=(const CSpeedBench&) = default;
    virtual ~CSpeedBench();

    /// All three write the label with the time of day, and return 1.
    int Start(const wchar_t* label) { return full_time_show(label); }
    int End(const wchar_t* label) { return full_time_show(label); }
    int full_time_show(const wchar_t* label);
    /// Also writes the time since the stamp before, 0 where there is none. Returns 1.0, not that time.
    double Run(const wchar_t* label);

protected:
    /// Writes a line as the mode says, and returns 1.
    int ShowMessage(const wchar_t* line);

private:
    using Stamp = std::chrono::sys_time<std::chrono::milliseconds>;

    Stamp m_stamp{};
    int m_nMode;
};
