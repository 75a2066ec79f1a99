// Float tables, separated lists and the small utilities.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/framework/controls/lists.h>
#include <corvane/geometry/structural/structural.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>
#include <tests/support/prompt.h>

using namespace QvJGFunEx;
using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

CFMatrix Table(int columns, const std::vector<float>& values) {
    // The number of rows follows from the number of values, which has to be a multiple of the
    // columns.
    CFMatrix table;
    table.Ini(values.size() / columns, columns, values.data());
    return table;
}

std::vector<float> Values(const CFMatrix& table) {
    std::vector<float> values;
    for (int i = 0; i < table.GetSize(); ++i) values.push_back(table(i / table.GetCol(), i % table.GetCol()));
    return values;
}

// Every call overwrites the same in.txt, so a stream is to be finished with before the next one is
// made.
Corvane::FileHandle Holding(const WorkFolder& folder, std::string_view bytes) {
    return Corvane::OpenFile(folder.Write(L"in.txt", bytes).c_str(), L"r");
}

}  // namespace

TEST(FloatTable, TextFormRoundTripsAndDamageIsRefused) {
    const WorkFolder folder;
    const std::string text = "2,2\r\n1.500000,2.000000\r\n3.000000,-4.000000\r\n";
    CFMatrix table = Table(2, {1.5f, 2, 3, -4});
    // The temporary handle lives to the end of this statement, so the file is closed and complete
    // before it is read back.
    EXPECT_EQ(table.SaveData(Corvane::OpenFile(folder.Path(L"out.txt").c_str(), L"w").get()), 1);
    EXPECT_EQ(folder.Read(L"out.txt"), text);
    EXPECT_EQ(table.SaveData(Holding(folder, "").get()), 0);
    {
        const auto stream = Holding(folder, "1,1\n7\n" + text);
        // Two tables follow each other in one stream: each load takes exactly its own lines, and
        // the second replaces the first.
        EXPECT_TRUE(table.LoadData(stream.get()) && table.LoadData(stream.get()));
        EXPECT_THAT(Values(table), ElementsAre(1.5f, 2, 3, -4));
    }
    for (const char* damaged :
         {"", "0,0\n", "x\n1\n", "2,2\n1,2\n3\n", "1,2\n1,x\n", "2,1\n1,2\n", "20000,20000\n1\n"}) {
        // Filled first, to show that a failed load empties the table and does not keep the old
        // values.
        table = Table(1, {1});
        EXPECT_EQ(table.LoadData(Holding(folder, damaged).get()), 0) << damaged;
        EXPECT_EQ(table.GetSize(), 0);
    }
}

TEST(FloatTable, InterpolatesUnderAHeadingAndHoldsAtTheEnds) {
    CFMatrix table = Table(2, {0, 0, 1, 10, 2, 20});
    CArray<float, float> out;
    for (const auto [key, value] : {std::array{1.5f, 15.0f}, {0, 10}, {9, 20}}) {
        // Rows count from 1 on, so the first is a heading: key 0 lies below the first real key and
        // gets its 10, not the heading's 0. Key 1.5 gives 10 + 0.5 * 10 = 15.
        EXPECT_EQ(table.GetLineInsertRowData(0, key, out, 1, 0), 1);
        EXPECT_THAT(std::vector(out.begin(), out.end()), ElementsAre(key, value));
    }
    EXPECT_EQ(table.GetTransposeMatrix(table), 1);
    // The table was turned in place, so keys now run along row 0. Here the heading takes part, and
    // 0.5 falls between 0 and 10; the final 1 leaves the key itself out of the result.
    EXPECT_EQ(table.GetLineInsertColData(0, 0.5f, out, 0, 1), 1);
    EXPECT_THAT(std::vector(out.begin(), out.end()), ElementsAre(5));
    EXPECT_EQ(table.GetRowData(0, out, 2, 1), 0);
    EXPECT_EQ(table.GetColData(0, out, 1, 0), 1);
}

TEST(FloatTable, SortsStablyAndMayBeItsOwnSource) {
    CFMatrix table = Table(2, {9e10f, 0, 1e10f, 1, 3e10f, 2, 1e10f, 3, 2e10f, 4});
    EXPECT_EQ(table.SortRowData(0, 0, 0), 1);
    // The second column numbers the rows, so after turning and swapping the first row shows the
    // sorted order: falling keys, with 1 before 3 for the equal 1e10. Ini then reads from the
    // table's own storage, which it must not release or overwrite before copying.
    EXPECT_TRUE(table.Transpose() && table.SwapRowData(0, 1) && table.Ini(1, 5, &table(0, 0)));
    EXPECT_THAT(Values(table), ElementsAre(0, 2, 4, 1, 3));
    EXPECT_EQ(table.SortColData(0, 1, 1), 1);
    EXPECT_THAT(Values(table * 2), ElementsAre(0, 2, 4, 6, 8));
    EXPECT_EQ(table(1, 0), FLT_MAX);
    EXPECT_THAT(PromptText(), testing::HasSubstr(L"取数据有误！"));
}

TEST(FloatTable, AssignmentLeavesItsSourceWholeAndResetsTheSpareElement) {
    CFMatrix source = Table(2, {1, 2}), target;
    // An index outside the table lands on a spare element instead of failing. The 7 put there must
    // not travel with the assignment.
    source(-1, 0) = 7;
    target = std::move(source);
    EXPECT_THAT(Values(source), ElementsAre(1, 2));
    EXPECT_THAT(Values(target), ElementsAre(1, 2));
    EXPECT_EQ(target(-1, 0), FLT_MAX);
}

TEST(Strings, ListsKeepEmptyItems) {
    CStringArray items;
    EXPECT_EQ(Str_GetSubStr(nullptr, items, L','), 0);
    // Empty items count, including the one after the last comma, so positions in the list stay
    // fixed.
    EXPECT_EQ(Str_GetSubStr(L"a,,b,", items, L','), 4);
    EXPECT_STREQ(items[2], L"b");
    EXPECT_STREQ(Str_FormatList(2, std::array{1.0f, -2.5f}.data(), L"%.1f", L';'), L"1.0;-2.5");

    CComboBox box;
    box.SubclassWindow(
        CreateWindowW(L"COMBOBOX", L"", CBS_DROPDOWNLIST, 0, 0, 90, 90, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(Str_SetComboStr(&box, L"a||b", L'|') && box.GetCount() == 3);
    EXPECT_TRUE(!Str_SetComboStr(&box, nullptr, L'|') && box.GetCount() == 0);
    box.DestroyWindow();

    int whole = 0;
    float single = 0;
    wchar_t word[4];
    // The star passes over an item without counting it. %x gives the decimal 12 and %lf fills a
    // float, unlike in the C library. The text is cut to three characters to leave room for the
    // terminator, and the last %d finds no item, so whole keeps its 12.
    EXPECT_EQ(Str_Scanf(L"12;skip; 3.5 ; abcdef", L"%x;*;%lf;%s;%d", L';', &whole, &single, word, &whole), 3);
    EXPECT_TRUE(whole == 12 && single == 3.5f);
    EXPECT_STREQ(word, L" ab");
}

TEST(Strings, ReadsChineseItemsPastAnyNumberOfComments) {
    std::string text;
    for (int i = 0; i < 50000; ++i) text += " //\n";
    const WorkFolder folder;
    // The byte 0x81 takes the bar after it as its second half, so that bar separates nothing. 0xD7
    // cannot pair with the line break, which still ends the item and leaves a question mark. The
    // count covers characters and the separator read: 3 + 1 = 4, then 2, then 1 at the end of the
    // file.
    const auto stream = Holding(folder, text + "\xD7\xAE\x81|1|\xD7\n7");
    for (const auto& [expected, count] : {std::pair{L"桩亅1", 4}, {L"?", 2}, {L"7", 1}, {L"", 0}}) {
        CString item;
        EXPECT_EQ(Str_ReadFromFile(stream.get(), item, L"|\n", 1, L"//"), count);
        EXPECT_STREQ(item, expected);
    }
}

TEST(Utilities, IndicesMessagesAndModules) {
    // The structured binding copies the values because index is changed in place. Mode 0 stops at
    // the bound passed, while modes 1 and 2 come back in at the opposite one.
    for (auto [index, a, b, mode, corrected] :
         {std::array{7, 0, 5, 0, 5}, {7, 0, 5, 1, 0}, {-1, 0, 5, 2, 5}, {-1, 5, 0, 0, 5}}) {
        EXPECT_EQ(CorrectIndex(index, a, b, mode, nullptr), 0);
        EXPECT_EQ(index, corrected);
    }
    DebugMsg(L"hidden");
    G_bOutDebugMsg = 1;
    DebugMsg(L"%d%%", 50);
    // The switch is global, so it is turned off again for whatever runs afterwards.
    G_bOutDebugMsg = 0;
    EXPECT_EQ(PromptText(), L"50%\r\n");

    CString folder, name;
    // The folder comes with its closing separator, which is why the name can simply be appended
    // below.
    EXPECT_EQ(GetModulePath(GetModuleHandleW(L"Corvane.dll"), folder, &name), 1);
    EXPECT_STREQ(name, L"Corvane.dll");
    EXPECT_TRUE(IsFileExisit(folder + name) && !IsFileExisit(folder + L"absent"));
}
