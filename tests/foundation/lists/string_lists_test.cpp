// Cutting texts into lists.
#include <corvane/foundation/text/string_lists.h>
#include <gtest/gtest.h>

namespace {

/// Each piece in brackets.
std::wstring Marked(const CStringArray& pieces) {
    CString text;
    for (const CString& piece : pieces) text += L"[" + piece + L"]";
    return text.GetString();
}

}  // namespace

TEST(StringLists, CommaListsKeepEmptyItemsButNoneAtTheEnd) {
    CStringArray items;
    EXPECT_EQ(StringListToStringArray(L"a,, b,", items), 3);
    EXPECT_EQ(StringListToStringArray(L"", items), 3);
    EXPECT_EQ(Marked(items), L"[a][][ b]");

    CArray<int, int> numbers;
    ASSERT_EQ(StringListToIntArray(L"4,x, -7", numbers), 3);
    EXPECT_TRUE(numbers[0] == 4 && numbers[1] == 0 && numbers[2] == -7);
}

TEST(StringLists, SeparatorsCutWithOrWithoutTheBlanksAfterThem) {
    const struct {
        const wchar_t *text, *separator, *trimmed, *whole;
    } cases[] = {
        {L" a, \tb,", L",", L"[ a][b][]", L"[ a][ \tb][]"},
        {L"1\r\n 2\r", L"\r\n", L"[1][2\r]", L"[1][ 2\r]"},
        {L" a", L"", L"[a]", L"[ a]"},
    };
    for (const auto& [text, separator, trimmed, whole] : cases) {
        CStringArray first, second;
        CompartString(text, first, separator);
        CompartString2(text, second, separator);
        EXPECT_EQ(Marked(first), trimmed);
        EXPECT_EQ(Marked(second), whole);
    }
}
