// The formatter, against the C run-time's own.
#include <corvane/framework/core/format.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <random>

namespace {

using Corvane::Format;

// Formats one value with the run-time and with Format, and demands the same text. The tests feed
// this helper a grid of formats and values and then seeded random numbers; results that are meant
// to differ from the run-time's, or that take mixed arguments, are compared with literal text. A
// mismatch is fatal, which lets a long loop stop at the first one.
template <class Value>
void ExpectAsRunTime(const wchar_t* format, Value value) {
    // The longest result, 1e300 with %.20f, takes 322 characters.
    wchar_t expected[512];
    _snwprintf(expected, std::size(expected), format, value);
    ASSERT_STREQ(Format(format, value), expected) << testing::PrintToString(format);
}

TEST(Format, PrintsWhatTheRunTimePrints) {
    for (const wchar_t* format :
         {L"%d", L"%5d|", L"%-5d|", L"%05d", L"%+d", L"%.3d", L"%12ld", L"%X", L"%2.2x", L"%#x", L"%o", L"%u%%"})
        for (const int value : {0, 7, -7, 255, INT_MAX, INT_MIN}) ExpectAsRunTime(format, value);
    for (const wchar_t* format :
         {L"%f", L"%.0f", L"%.2f", L"%9.3f", L"%-9.3f|", L"%09.3f", L"%+.1f", L"%.0e", L"%E", L"%g", L"%lg", L"%.20f"})
        for (const double value : {0.0, -0.0, 0.5, 2.5, -0.125, 0.285, 9.9999996, -1e-9, 123456789.125, 1e22, 1e300})
            ExpectAsRunTime(format, value);
    for (const wchar_t* format : {L"%s", L"%4s|", L"%-4s|", L"%.1s"}) ExpectAsRunTime(format, L"桩基");
}

TEST(Format, FastFixedDigitsAreTheRunTimes) {
    std::mt19937 random(1);
    // The exponent runs from -6 to 10. An assertion in the helper leaves just the helper, so the
    // loop has to ask for the failure itself.
    for (int i = 0; i < 20000 && !HasFatalFailure(); ++i) {
        const double value = std::uniform_real_distribution(-1.0, 1.0)(random) * std::pow(10, i % 17 - 6);
        for (const wchar_t* format : {L"%.10f", L"%.3f"}) {
            ExpectAsRunTime(format, value);
            ExpectAsRunTime(format, double{static_cast<float>(value)});
        }
    }
}

TEST(Format, TakesAnyTextAndSurvivesAWrongFormat) {
    CString text = L"桩";
    // The string is both target and argument, so the result must be complete before the old text
    // is replaced.
    text.Format(L"%s %s %s %*d %I64d %c", text, "ab", std::wstring(L"c"), 3, 1, 1LL << 40, L'长');
    EXPECT_STREQ(text, L"桩 ab c   1 1099511627776 长");
    // A number for %s prints nothing, 2.9 for %d prints 2, and %n and the lone % print nothing.
    EXPECT_STREQ(Format(L"%s|%d|%n|%s|%", 5, 2.9, &text), L"|2|||");
    EXPECT_EQ(Corvane::FormatNarrow("%s=%5.2f", L"a", 2), "a= 2.00");
}

TEST(Format, TheDecimalPointIgnoresTheLocale) {
    // The run-time would now write a decimal comma, so the expected text is spelled out here.
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
    EXPECT_STREQ(Format(L"%.1f %g", 0.25, 1.5), L"0.3 1.5");
}

}  // namespace
