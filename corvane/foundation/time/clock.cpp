// The time of day, and the stopwatch.
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/time/clock.h>

#include <ctime>

namespace {

using Clock = std::chrono::system_clock;

constexpr int ReportingMode = 1;
constexpr int TimingNote = 6;

std::tm LocalTime(Clock::time_point moment) {
    const std::time_t seconds = Clock::to_time_t(moment);
    const std::tm* local = std::localtime(&seconds);
    return local ? *local : std::tm{};
}

}  // namespace

CString GetTimeString() {
    const std::tm now = LocalTime(Clock::now());
    return Corvane::Format(L"%02d-%02d-%02d %02d:%02d:%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                           now.tm_hour, now.tm_min, now.tm_sec);
}

CSpeedBench::~CSpeedBench() = default;

int CSpeedBench::full_time_show(const wchar_t* label) {
    m_stamp = std::chrono::floor<Stamp::duration>(Clock::now());
    const std::tm local = LocalTime(m_stamp);
    const auto milliseconds = m_stamp - std::chrono::floor<std::chrono::seconds>(m_stamp);
    return ShowMessage(Corvane::Format(L"%s %d时%d分%d.%.3d秒\t", CString(label), local.tm_hour, local.tm_min,
                                       local.tm_sec, milliseconds.count()));
}

double CSpeedBench::Run(const wchar_t* label) {
    const Stamp previous = m_stamp;
    full_time_show(label);
    const std::chrono::duration<double> elapsed = m_stamp - (previous == Stamp() ? m_stamp : previous);
    ShowMessage(Corvane::Format(L" 用时　%7.3f秒\n", elapsed.count()));
    return 1.0;
}

int CSpeedBench::ShowMessage(const wchar_t* line) {
    if (m_nMode == ReportingMode) tell_error(TimingNote, line);
    return 1;
}
