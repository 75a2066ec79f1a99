// The cell-bound table without a window: building, states, rules, sorting and text export.
#include <tests/support/files.h>
#include <tests/tables/sample_table.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <tuple>

using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

/// Keeps what every text cell shows, as a host's override would.
template <class Table>
class TextWatcher : public Table {
public:
    using Table::AddText;
    // The text is formatted here for the record, while the base class still receives the original
    // format and arguments. The using declaration keeps the other AddText overloads visible, which
    // this override would hide.
    CETCell* AddText(int hang, int lie, const wchar_t* format, Corvane::FormatArguments arguments) override {
        std::wstring text;
        Corvane::AppendFormatted(text, format, arguments);
        texts.emplace_back(hang, lie, text);
        return Table::AddText(hang, lie, format, arguments);
    }

    std::vector<std::tuple<int, int, std::wstring>> texts;
};

template <class Entry>
std::vector<Entry> ListOf(const CArray<Entry>& array) {
    return {array.begin(), array.end()};
}

/// Sorts many tied values both ways, and compares with a stable sort. Column 3 tells where each row came from.
template <class Number, class Add>
void ExpectStableSort(Add add) {
    constexpr int Rows = 300;
    for (const int upwards : {1, 0}) {
        // The default seed gives the same values in every run.
        std::minstd_rand random;
        std::vector<Number> values(Rows);
        std::vector<int> origins(Rows);
        std::iota(origins.begin(), origins.end(), 0);
        SampleTable table(Rows, 3);
        for (int i = 0; i < Rows; ++i) {
            // The values run from -15 to 14.75 in quarter steps, which float and double hold
            // exactly. That makes at most 120 different values for 300 rows, so ties are certain;
            // the integer types drop the fraction and have only 30.
            values[i] = static_cast<Number>(static_cast<int>(random() % 120) / 4.0 - 15);
            add(table, i + 1, &values[i]);
        }
        table.AddInts(3, origins);
        table.m_bSortUp = upwards;
        table.InitialAllData();
        table.SortCell(2);

        std::vector<int> expected = origins;
        std::ranges::stable_sort(expected, {}, [&](int i) { return values[i]; });
        // Downwards is the exact reverse of the upward order, ties included: values 5, 5, 7 from
        // rows 0, 1, 2 come out as 2, 1, 0.
        if (!upwards) std::ranges::reverse(expected);
        for (int i = 0; i < Rows; ++i) {
            // Comparing addresses instead of values tells tied rows apart. Both vectors must
            // therefore keep their storage while the table exists.
            ASSERT_EQ(table.FindCell(i + 1, 2)->m_pData, &values[expected[i]]) << i;
            ASSERT_EQ(table.FindCell(i + 1, 3)->m_pData, &origins[expected[i]]) << i;
        }
    }
}

}  // namespace

TEST(BoundTable, WidthsFollowTheListTheOverridesAndTheStretch) {
    int columns[] = {0, 60, 80, -1};
    CEasyTableWnd table;
    // Turns the widths 60 and 80 into the boundaries 0, 60 and 140, in the same array; -1 ends the
    // list.
    table.LieWid2LiePos(columns);
    table.m_bKeepWidth = 1;
    table.IniEasyTable(3, 0, columns);
    EXPECT_THAT(ListOf(table.m_LiePos), ElementsAre(0, 60, 140)) << "no width to stretch to yet";
    // Twice the natural width of 140, so each boundary doubles.
    table.m_nTableWidth = 280;
    table.IniEasyTable(3, 0, columns);
    EXPECT_THAT(ListOf(table.m_LiePos), ElementsAre(0, 120, 280));

    const int order[] = {2, 1, -1};
    table.m_bKeepWidth = 0;
    // With stretching off, this width replaces the 80 of column 2.
    table.SetLieWidth(2, 100);
    table.IniEasyTable(3, 0, columns);
    // Column 2 now comes first. The cell added below as column 2 is therefore found in column 1,
    // and the widths read 100, 60.
    table.ReSetLieXu(order);
    CETCell* const cell = table.AddText(1, 2, L"%d%%", 5);
    table.InitialAllData();
    EXPECT_THAT(ListOf(table.m_LieWidth), ElementsAre(100, 60));
    EXPECT_EQ(table.FindCell(1, 1), cell);
    EXPECT_EQ(Shown(table, 1, 1), L"5%");
    EXPECT_EQ(table.OldLie(3), -1);
    EXPECT_EQ(table.m_nTitleHeight, 1);
}

TEST(BoundTable, EqualListsAreSharedAndOutliveTheCells) {
    SampleTable table(3, 2);
    // The same choices in two forms: one comma-separated string, passed with count 0, and an array
    // of two entries.
    const CString list = L"low,high", entries[] = {L"low", L"high"};
    int value = 0;
    const CETControl* const first = table.AddInt(1, 2, &value, 0, &list)->m_pControl;
    // The same entries with a different last argument must not share the first control.
    EXPECT_NE(table.AddInt(2, 2, &value, 2, entries, nullptr, nullptr, 1)->m_pControl, first);
    table.ClearEasyTable();
    // The cells that used the control are gone, yet the same list, now given as an array, finds it
    // again.
    EXPECT_EQ(table.AddInt(3, 2, &value, 2, entries)->m_pControl, first);
}

TEST(BoundTable, TheFirstAddedCellIsFoundWhateverTheHostEdits) {
    // Lookup must behave alike in a short and a long table.
    for (const int rows : {10, 2000}) {
        std::vector<int> values(rows);
        SampleTable table(rows, 3);
        table.AddInts(2, values);
        CETCell *const third = table.FindCell(3, 2), *const fourth = table.FindCell(4, 2);
        // A second cell at the same row and column; the one added earlier is still found.
        CETCell* const twin = table.AddText(3, 2, L"twin");
        EXPECT_EQ(table.FindCell(3, 2), third);

        // The twin was added last, so the swap puts it at the front of the array, and array order
        // decides which of two cells is found.
        std::swap(table.m_arCell[0], table.m_arCell[table.m_arCell.GetUpperBound()]);
        EXPECT_EQ(table.FindCell(3, 2), twin);
        table.m_arCell.RemoveAt(0);
        // Once taken out of the array, the cell is the test's to delete.
        delete twin;
        EXPECT_EQ(table.FindCell(3, 2), third);

        // Hosts may write a cell's row and column directly, and the next lookup must follow. After
        // the swap the third cell is in row 4, so moving the fourth to column 3 leaves nothing at
        // row 3, column 2.
        std::swap(third->m_nHang, fourth->m_nHang);
        EXPECT_EQ(table.FindCell(3, 2), fourth);
        fourth->m_nLie = 3;
        EXPECT_EQ(table.FindCell(3, 3), fourth);
        EXPECT_EQ(table.FindCell(3, 2), nullptr);
    }
}

TEST(BoundTable, RowColumnAndCellStatesCombine) {
    constexpr int Unset = -1;
    const struct {
        int row, column;
        ETCELL_STATE own, whole;
        const wchar_t* shown;
        int editable;
    } cases[] = {
        {Unset, Unset, ETCS_EDIT, ETCS_EDIT, L"4", 1},         {Unset, Unset, ETCS_GRAY, ETCS_EDIT, L"4", 0},
        {Unset, Unset, ETCS_NONE, ETCS_EDIT, L"---", 0},       {ETCS_GRAY, ETCS_EDIT, ETCS_EDIT, ETCS_EDIT, L"4", 0},
        {ETCS_EDIT, ETCS_GRAY, ETCS_EDIT, ETCS_EDIT, L"4", 0}, {ETCS_NONE, ETCS_GRAY, ETCS_EDIT, ETCS_EDIT, L"---", 0},
        {Unset, Unset, ETCS_EDIT, ETCS_GRAY, L"4", 0},         {Unset, Unset, ETCS_EDIT, ETCS_NONE, L"---", 0},
    };
    for (int i = 0; const auto& [row, column, own, whole, shown, editable] : cases) {
        SCOPED_TRACE(i++);
        int value = 4;
        SampleTable table(1, 3);
        table.AddInt(1, 2, &value)->SetState(own);
        table.AddText(1, 3, L"fixed");
        table.SetHangState(1, ETCELL_STATE{row});
        table.SetLieState(2, ETCELL_STATE{column});
        table.SetTableState(whole);
        table.InitialAllData();
        EXPECT_EQ(Shown(table, 1, 2), shown);
        EXPECT_EQ(table.CanEdit(1, 2), editable);
        // Fixed text stays visible even where the row or the whole table is NONE.
        EXPECT_EQ(Shown(table, 1, 3), L"fixed");
    }
}

TEST(BoundTable, StateRulesFollowEditsAndTheHostsOwnChanges) {
    std::vector<int> second = {1, 0, 0}, third = {0, 0, 0};
    SampleTable table(3, 3);
    table.AddInts(2, second);
    table.AddInts(3, third);
    table.InitialAllData();
    CETCell* const trigger = table.FindCell(1, 2);
    // While the value is above 0, column 3 can be edited; otherwise it is gray. The next rule does
    // the same for row 3, with dashes instead. The rule text is passed once as an integer and once
    // as a string, and both forms must work.
    trigger->AddReact(ETCR_LIESTATE, 3, 0, reinterpret_cast<INT_PTR>(L"V,>,0,?,E,:,G"));
    trigger->AddReact(ETCR_HANGSTATE, 3, 0, L"V,>,0,?,E,:,N");

    table.DealChangeData(1, 2, L"0");
    EXPECT_FALSE(table.CanEdit(2, 3));
    EXPECT_TRUE(table.CanEdit(2, 2));
    EXPECT_EQ(Shown(table, 3, 2), L"---");

    second[0] = 1;
    // The host changed the variable without DealChangeData, so no edit ran the rules. Showing the
    // cell must do it; the returned text is not needed.
    Shown(table, 1, 2);
    EXPECT_TRUE(table.CanEdit(2, 3) && table.CanEdit(3, 2));
}

TEST(BoundTable, ARebuildStopsTheRulesEvenAtTheSameAddresses) {
    constexpr UINT Rebuild = WM_APP, Later = WM_APP + 1;
    struct Listener : CWnd {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message >= WM_APP) heard.push_back(message);
            // Rebuilds the table from inside the message, while the rules of the edit are still
            // being worked through.
            if (message == WM_APP) table->UpdateTable();
            return CWnd::WindowProc(message, wParam, lParam);
        }
        CTableWnd* table = nullptr;
        std::vector<UINT> heard;
    };
    for (const ETCELL_REACT kind : {ETCR_SENDMESSAGE, ETCR_UPDATETABLE}) {
        int value = 0;
        SampleTable table(1, 2);
        table.rebuild = [&] {
            // This discards the cell whose rules are running. Its replacement may get the same
            // address, so comparing pointers would not reveal the rebuild.
            table.ClearEasyTable();
            table.LayOut(1, 2);
            table.AddReact(ETCR_SENDMESSAGE, Later);
            CETCell* const cell = table.AddInt(1, 2, &value);
            cell->AddReact(kind, Rebuild);
            cell->AddReact(ETCR_SENDMESSAGE, Later);
        };
        Listener listener;
        listener.CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr, 0);
        listener.table = &table;
        table.m_pNotifyWnd = &listener;
        table.InitialAllData();
        // The table's rule sends Later, then the cell's first rule rebuilds, through the listener
        // or directly. The cell's second rule must not run any more, or Later would be heard
        // twice.
        table.DealChangeData(1, 2, L"5");
        EXPECT_EQ(value, 5);
        EXPECT_EQ(std::ranges::count(listener.heard, Later), 1) << "only the table's rule, which comes first";
    }
}

TEST(BoundTable, AnEditIsCopiedToTheEditableCellsOfTheSelection) {
    std::vector<int> values = {1, 2, 3, 4, 5};
    int entered = 0;
    SampleTable table(6, 2);
    table.AddInts(2, values);
    table.FindCell(2, 2)->SetModFlag(&entered);
    table.FindCell(3, 2)->SetState(ETCS_GRAY);
    table.FindCell(4, 2)->SetState(ETCS_NONE);
    table.m_bSameLieValue = table.m_bMutiSelect = 1;
    // Row 5 is not selected, and row 6 is selected but has no cell in column 2, since there are
    // only five values.
    table.m_arSelHang = {1, 2, 3, 4, 6};
    table.InitialAllData();
    table.DealChangeData(1, 2, L"9");
    // Only row 2 takes the copy: rows 3 and 4 are selected but gray and hidden. Its flag is set as
    // if the user had typed there.
    EXPECT_THAT(values, ElementsAre(9, 9, 3, 4, 5));
    EXPECT_EQ(entered, 1);
}

TEST(Sorting, EachNumericKindSortsStablyByValue) {
    ExpectStableSort<int>([](SampleTable& table, int hang, int* value) { table.AddInt(hang, 2, value); });
    ExpectStableSort<short>([](SampleTable& table, int hang, short* value) { table.AddShort(hang, 2, value); });
    ExpectStableSort<float>(
        [](SampleTable& table, int hang, float* value) { table.AddFloat(hang, 2, value, L"%.2f"); });
    ExpectStableSort<double>([](SampleTable& t, int hang, double* value) { t.AddDouble(hang, 2, value, L"%.2f"); });
}

TEST(Sorting, ALongTableWithAMissingCellSortsAndRunsItsRules) {
    constexpr int Rows = 2500, Gap = 1000;
    std::vector<int> values(Rows);
    SampleTable table(Rows, 3);
    for (int hang = 1; hang <= Rows; ++hang) {
        table.AddInt(hang, 3, &values[hang - 1]);
        if (hang == Gap) continue;
        // 7 and 2500 have no common factor, so no value repeats. Row 1 gets 1501 * 7 % 2500 = 507.
        // Only the gap row would yield 0, so the others hold exactly 1 to 2499.
        values[hang - 1] = (hang - Gap + Rows) * 7 % Rows;
        table.AddInt(hang, 2, &values[hang - 1]);
        table.FindCell(hang, 2)->AddReact(ETCR_CELLSTATE, hang, 3, L"V,>,0,?,GRAY");
    }
    table.InitialAllData();
    table.SortCell(2);
    // The row with the missing cell sorts to the top, so row 2 holds 1, row 3 holds 2, and so on.
    // Each value is positive, so its rule must have grayed the cell beside it.
    for (int hang = 2; hang <= Rows; ++hang) {
        const CETCell& cell = *table.FindCell(hang, 3);
        ASSERT_EQ(*static_cast<int*>(cell.m_pData), hang - 1);
        ASSERT_EQ(cell.m_eState, ETCS_GRAY);
    }
}

TEST(Sorting, TextsAndMixedColumnsSortToo) {
    SampleTable table(4, 3);
    int ten = 10, nine = 9;
    double half = 9.5;
    for (int hang = 1; const wchar_t* const text : {L"b", L"10", L"B", L"9"}) table.AddText(hang++, 2, text);
    table.AddInt(1, 3, &ten);
    table.AddDouble(2, 3, &half, L"%.1f");
    // Row 3 gets no cell in column 3, which later shows as an empty text.
    table.AddInt(4, 3, &nine);
    table.m_bTitleSort = 1;
    // With title sorting on, InitialAllData itself sorts by this column; no SortCell call is
    // needed.
    table.m_nSortLie = 2;
    table.InitialAllData();
    const auto column = [&](int lie) {
        return std::vector{Shown(table, 1, lie), Shown(table, 2, lie), Shown(table, 3, lie), Shown(table, 4, lie)};
    };
    // Texts compare character by character and by case: "10" precedes "9", and "B" precedes "b".
    EXPECT_THAT(column(2), ElementsAre(L"10", L"9", L"B", L"b"));
    table.DealTitleClicked(3);
    // Integers and doubles compare as numbers, so 10 comes last, and the missing cell comes first.
    EXPECT_THAT(column(3), ElementsAre(L"", L"9", L"9.5", L"10"));
}

TEST(TextExport, ColumnsShareTheSpanAndTitlesTakeSeveralLines) {
    const int boundaries[] = {0, 100, 400, -1};
    const CString titles[] = {L"深度\n(m)", L"Soil"};
    CEasyTableWnd table;
    table.IniEasyTable(2, 0, boundaries, titles);
    table.AddText(1, 1, L"1.5");
    table.AddText(1, 2, L"clay");
    table.AddText(2, 1, L"too long");
    table.InitialAllData();

    // Without a file the text goes to m_strOutPut. The indent of 2 leaves 16 of the 18 characters,
    // shared 100 to 300 as 4 and 12. "too long" is not cut but pushes the rest of its line to the
    // right.
    EXPECT_EQ(table.OutPutTable(nullptr, 2, 18, 1), 1);
    EXPECT_STREQ(table.m_strOutPut,
                 L"  深度  Soil        \n"
                 L"  (m)             \n"
                 L"  1.5 clay        \n"
                 L"  too long            \n");

    const WorkFolder folder;
    FILE* const written = _wfopen(folder.Path(L"table.txt").c_str(), L"w");
    EXPECT_EQ(table.OutPutTitle(written, 0, 7), 1);
    std::fclose(written);
    // The stream is in text mode, so each newline is stored as "\r\n".
    EXPECT_EQ(folder.Read(L"table.txt"), "\xC9\xEE\xB6\xC8Soil  \r\n(m)      \r\n");
    FILE* const readOnly = _wfopen(folder.Path(L"table.txt").c_str(), L"r");
    // Writing to a stream opened for reading fails, and the result must say so.
    EXPECT_EQ(table.OutPutTable(readOnly, 0, 7, 0), 0);
    std::fclose(readOnly);
}

TEST(TextExport, LinesAreCutAtTheirEnds) {
    CEasyTableWnd table;
    CStringArray lines;
    // A newline at the end adds no further line, but an empty line in the middle counts, so
    // "a\n\nb\n" has three.
    for (const auto& [text, count] : {std::pair{L"", 0}, {L"\n", 1}, {L"a\nb", 2}, {L"a\n\nb\n", 3}}) {
        EXPECT_EQ(table.FormLineArray(text, lines), count) << text;
    }
    CString line;
    int position = 0;
    // A lone "\r" stays in the line; "\r\n" ends it and is dropped. The position moves past the
    // break, so the second call starts at "cd" and ends at 7, the text's length.
    EXPECT_STREQ(GetNextLine(position, L"a\rb\r\ncd", line), L"a\rb");
    EXPECT_STREQ(GetNextLine(position, L"a\rb\r\ncd", line), L"cd");
    EXPECT_EQ(position, 7);
}

TEST(TextCells, AllGoThroughTheOverridableAddText) {
    using Text = std::tuple<int, int, std::wstring>;
    TextWatcher<CEasyTableWnd> table;
    const int boundaries[] = {0, 60, 140, -1};
    const CString titles[] = {L"Pile", L"Depth (m)"};
    table.IniEasyTable(2, 0, boundaries, titles);
    table.AddText(1, 2, L"%d%%", 5);
    // Titles arrive as cells of row 0, before any cell the host adds.
    EXPECT_THAT(table.texts, ElementsAre(Text(0, 1, L"Pile"), Text(0, 2, L"Depth (m)"), Text(1, 2, L"5%")));
    EXPECT_STREQ(table.GetHangLieString(0, 2), L"Depth (m)");

    TextWatcher<CEasyInput> form;
    int depth = 0;
    form.AddText(L"Span", L"%d m", 6);
    form.AddInt(L"Depth", &depth);
    // The number itself is not a text cell, so AddInt contributes only its label.
    EXPECT_THAT(form.texts, ElementsAre(Text(1, 1, L"Span"), Text(1, 2, L"6 m"), Text(2, 1, L"Depth")));
}

TEST(InputForm, EachAddAppendsALabelledRow) {
    CEasyInput form;
    int checked = 1;
    // The label is taken literally, so its percent sign survives, while the second text is a
    // format.
    form.AddText(L"50%", L"%d m", 6);
    EXPECT_EQ(form.AddCheck(L"On", &checked)->m_nHang, 2);
    form.InitialAllData();
    form.OutPutTable(nullptr, 0, 7, 0);
    EXPECT_STREQ(form.m_strOutPut, L"50% 6 m \nOn  √   \n");
}
