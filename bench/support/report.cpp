// Timing and the rows of a benchmark's report.
#include <bench/support/report.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace Corvane::Bench {

// Times pieces of work, prints rows under the header that the constructor writes, and gathers
// failures for the exit status. The seconds that Time returns go into Row or Figure. Row and
// Require can set m_failed, which nothing clears, so one failure decides Status. A tiny run
// forgives missed targets but not wrong results.
Report::Report(int count, char** arguments) : m_tiny(count > 1 && arguments[1] == std::string("--tiny")) {
    std::printf("%-60s %13s %13s %8s %7s\n", "work", "ours", "reference", "ratio", "target");
}

double Report::Time(const std::function<void()>& work, const std::function<void()>& prepare) const {
    using Clock = std::chrono::steady_clock;
    std::vector<double> seconds;
    for (int run = 0; run < Runs(); ++run) {
        // An empty std::function would throw when called, and the default is empty. The clock
        // starts after this, so preparation costs nothing.
        if (prepare) prepare();
        const Clock::time_point start = Clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::ranges::sort(seconds);
    // Five runs give index 2, the third fastest, so a single slow run hardly matters; a tiny run
    // gives index 0.
    return seconds[seconds.size() / 2];
}

void Report::Row(const std::string& work, double ours, double reference, double target, const char* unit) {
    const double ratio = ours / reference;
    // A ratio equal to the target passes. 0 / 0 is NaN, which compares false and counts as missed.
    const bool met = ratio <= target;
    const char* verdict = met ? "ok" : "MISSED";
    std::printf("%-60s %10.4f %-2s %10.4f %-2s %8.3f %7g  %s\n", work.c_str(), ours, unit, reference, unit, ratio,
                target, m_tiny ? "(tiny)" : verdict);
    std::fflush(stdout);
    m_failed |= !met && !m_tiny;
}

void Report::Figure(const std::string& work, double ours, double reference, const char* unit) {
    std::printf("%-60s %10.4f %-2s %10.4f %-2s %8.3f %7s  %s\n", work.c_str(), ours, unit, reference, unit,
                ours / reference, "-", m_tiny ? "(tiny)" : "kept");
    std::fflush(stdout);
}

void Report::Require(bool condition, const std::string& what) {
    if (condition) return;
    std::printf("WRONG: %s\n", what.c_str());
    m_failed = true;
}

}  // namespace Corvane::Bench
