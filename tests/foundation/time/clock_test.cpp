// The time of day and the stopwatch.
#include <corvane/foundation/time/clock.h>
#include <gmock/gmock.h>
#include <tests/support/outside.h>
#include <tests/support/prompt.h>

namespace Corvane::Testing {
namespace {

using testing::MatchesRegex;

// Checks the layout of the formatted time, and that a stopwatch writes to the prompt in its
// default mode but not in modes 0 and 2.
TEST(Clock, TheTimeHasFixedFields) {
    EXPECT_THAT(ToUtf8(GetTimeString().GetString()), MatchesRegex(R"(2\d\d\d-\d\d-\d\d \d\d:\d\d:\d\d)"));
}

TEST(Clock, OnlyTheReportingStopwatchWritesItsLines) {
    for (const int silentMode : {0, 2}) CSpeedBench(silentMode).Run(L"silent");
    CSpeedBench().Run(L"50%d");
    // The whole prompt must match, so a line from the silent runs would fail here.
    EXPECT_THAT(ToUtf8(PromptText()), MatchesRegex("50%d \\d+时\\d+分\\d+\\.\\d\\d\\d秒\t\r\n 用时　  0\\.000秒\r\n"));
}

}  // namespace
}  // namespace Corvane::Testing
