// Fields, numbers and number lists from text.
#include <corvane/foundation/text/parse.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/foundation/text/string_lists.h>
#include <gtest/gtest.h>
#include <tests/support/modal_driver.h>

#include <cmath>

namespace {

// Checks how delimited text becomes typed fields, single numbers and lists of integers. The
// scanner's integer targets start at -1, which tells a field read as 0 from one left alone. The
// stepwise reader keeps its place between calls, so sscanf_next_begin has to come before a new
// text.
TEST(Scanner, SplitsAtCommasBlanksAndTabs) {
    const struct {
        const wchar_t* input;
        const wchar_t* format;
        int count, first, second;
    } cases[] = {
        {L"1,2", L"%d,%d", 2, 1, 2},       {L" 1\t 2", L"%d,%ld", 2, 1, 2}, {L"7\n8", L"%d,%d", 1, 7, 0},
        {L"3 ,4", L"%d,%d", 2, 3, 0},      {L",", L"%d,%d", 1, 0, 0},       {nullptr, L"%d,%d", 0, 0, 0},
        {L"1,2,3", L"%d,%*,,%d", 2, 1, 3}, {L"1,2", L"%d\n,%d", 1, 1, -1},  {L"1,2", L"%d%d", 1, 1, -1},
    };
    // The line break in 7\n8 ends the text: one field counts, yet b is set to 0. In 3 ,4 the blank
    // and the comma each end a field, so b gets the empty one between them.
    for (const auto& [input, format, count, first, second] : cases) {
        int a = -1, b = -1;
        const int stored = YDVsscanf::vsscanf(input, format, &a, &b);
        EXPECT_EQ(std::tuple(stored, a, b), std::tuple(count, first, second)) << testing::PrintToString(input);
    }
}

TEST(Scanner, TheLastLetterDecidesAndNoTargetIsOverrun) {
    wchar_t name[4];
    float single = 0;
    double precise = 0;
    long long wide = 1LL << 32;
    // The array takes con and a terminator, and %lf writes a float because f comes last. %I64d
    // likewise writes 32 bits: the preset high half survives, giving 2^32 + 5 instead of 5.
    EXPECT_EQ(YDVsscanf::vsscanf(CString(L"concrete,0.1,0.1,5"), L"%*s,%lf,%lg,%I64d", name, &single, &precise, &wide),
              4);
    EXPECT_STREQ(name, L"con");
    EXPECT_EQ(std::tuple(single, precise, wide), std::tuple(0.1f, 0.1, (1LL << 32) + 5));
}

TEST(Scanner, ReadsOneFieldACall) {
    wchar_t token[8];
    sscanf_next_begin();
    for (const wchar_t* expected : {L"5", L"6", L"\n", L"\n"}) {
        EXPECT_EQ(sscanf_next(L"5,6", L"%s", token), expected[0] != L'\n');
        EXPECT_STREQ(token, expected);
    }
    // A first field without a letter is read without a token, provided that a later field has a letter.
    sscanf_next_begin();
    EXPECT_EQ(sscanf_next(L"5", L"x,%d", token), 1);
    EXPECT_EQ(sscanf_next(L"5", L"x,y", token), 0);
    // The 5 is still unread, so neither call above consumed it.
    EXPECT_EQ(sscanf_next(L"5", L"%s", token), 1);
    EXPECT_STREQ(token, L"5");
}

TEST(Parse, TakesTheLongestNumber) {
    // In 2e no digits follow the exponent letter, so the number ends at 2.
    const std::pair<const wchar_t*, double> cases[] = {
        {L" +1.5e2米", 150},    {L"-.5", -0.5}, {L"2e", 2}, {L"nan", 0}, {L"--1", 0}, {L"", 0},
        {L"-1e999", -HUGE_VAL}, {L"1e-999", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Corvane::ParseReal(text), value) << testing::PrintToString(text);
    EXPECT_EQ(Corvane::ParseInt(" -12.9"), -12);
    EXPECT_EQ(Corvane::ParseInt("99999999999999999999"), INT_MAX);
}

TEST(NumberList, ExpandsRanges) {
    Corvane::Testing::Modals().AnswerBox();
    // A descending range comes out ascending. Blanks make the lone ~ a field of its own, read as
    // 0.
    const std::pair<const wchar_t*, std::vector<int>> cases[] = {{L"1,3~5,8", {1, 3, 4, 5, 8}},
                                                                 {L"5~3", {3, 4, 5}},
                                                                 {L"7 ~ 9", {7, 0, 9}},
                                                                 {L"1~2000000000,2147483647", {INT_MAX}}};
    for (const auto& [text, expected] : cases) {
        CArray<int, int> numbers;
        FenXi_String1(text, &numbers);
        EXPECT_EQ(std::vector(numbers.begin(), numbers.end()), expected);
    }
    EXPECT_EQ(Corvane::Testing::Modals().Last().text, L"范围 1~2000000000 太大, 未展开 !");
}

}  // namespace
