// Timing and the rows of a benchmark's report.
//
//     int main(int count, char** arguments) {
//         Report report(count, arguments);
//         const int size = report.Size(100'000, 100);
//         report.Row("filling, 10 times the items", report.Time([&] { Fill(10 * size); }),
//                    report.Time([&] { Fill(size); }), 15);
//         return report.Status();
//     }
#pragma once

#include <functional>
#include <string>

namespace Corvane::Bench {

class Report {
public:
    /// With the argument "--tiny" everything runs once, at a size that only shows that the benchmark works.
    Report(int count, char** arguments);

    bool Tiny() const { return m_tiny; }
    int Size(int full, int tiny) const { return m_tiny ? tiny : full; }
    /// How often a measurement is repeated.
    int Runs() const { return m_tiny ? 1 : 5; }

    /// The median time of `work` in seconds. `prepare` runs before each run and is not timed.
    double Time(const std::function<void()>& work, const std::function<void()>& prepare = {}) const;

    /// Prints one measurement. The target is met when ours / reference is at most `target`.
    void Row(const std::string& work, double ours, double reference, double target, const char* unit = "s");

    /// Prints a measurement that is kept for the record, against a reference, with no target.
    void Figure(const std::string& work, double ours, double reference, const char* unit = "s");

    /// Fails the benchmark, at any size, when the measured work gave a wrong result.
    void Require(bool condition, const std::string& what);

    /// The program's exit status: 1 after a missed target or a wrong result.
    int Status() const { return m_failed ? 1 : 0; }

private:
    bool m_tiny = false;
    bool m_failed = false;
};

}  // namespace Corvane::Bench
