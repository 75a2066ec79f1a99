// Editing in a shown table: what the user enters reaches that cell's variable, once, and no other.
#include <corvane/framework/windows/window_queries.h>
#include <tests/support/modal_driver.h>
#include <tests/tables/resource_ids.h>
#include <tests/tables/sample_table.h>

#include <numeric>

using namespace Corvane::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Drives a shown table with keys, clicks and scroll messages, and checks the variables behind the
// cells together with the places that the table reports in changes. An editor holds typed text
// until it is left, so tests end with host.SetFocus() to make the last entry arrive. Checking
// changes as well catches a value that is stored twice or reported without an entry. Tests that
// move or remove rows rebind cells to other variables while an editor is open, where text could
// reach the wrong one.
class Editing : public testing::Test {
protected:
    Editing() { table.AddInts(2, values); }

    /// Opens the focused drop-down list, moves down and confirms.
    static void ChooseNextEntry() {
        const HWND combo = GetFocus();
        SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
        PressKey(combo, VK_DOWN);
        SendMessageW(combo, WM_KEYDOWN, VK_RETURN, 1);
    }

    const CString entries[3] = {L"a", L"b", L"c"};
    std::vector<int> values = {30, 20, 10};
    HostWindow host;
    SampleTable table{3, 4};
};

/// Rows that the row menu deletes and inserts, which moves the others between variables.
class RowList : public SampleTable {
public:
    // The base starts with no rows because it is constructed before values exists; rebuild adds
    // the rows once there is something to bind them to.
    RowList() : SampleTable(0, 2), values(30) {
        // Cells hold pointers into the vector. The spare capacity keeps an insertion from
        // reallocating, so old pointers stay valid but refer to the number of a neighbouring row.
        values.reserve(100);
        // Filled backwards, the rows run from 30 down to 1, so an ascending sort moves them all.
        std::iota(values.rbegin(), values.rend(), 1);
        rebuild = [this] {
            ClearEasyTable();
            LayOut(static_cast<int>(values.size()), 2);
            AddInts(2, values);
        };
    }
    int DealMenuCmdIns(int hang) override {
        // Rows count from 1, so the new element takes the index hang - 1. Its 0 occurs nowhere
        // else, which lets the test remove it again.
        values.insert(values.begin() + hang - 1, 0);
        return 1;
    }

    std::vector<int> values;
};

}  // namespace

TEST(TypedText, ReachesItsOwnVariableWhateverComesNext) {
    const std::pair<const char*, std::function<void(RowList&)>> actions[] = {
        {"scroll down", [](RowList& table) { table.SendMessage(WM_VSCROLL, SB_LINEDOWN); }},
        {"page down", [](RowList&) { Press(VK_NEXT); }},
        {"scroll right", [](RowList& table) { table.SendMessage(WM_HSCROLL, SB_LINERIGHT); }},
        {"wheel", [](RowList& table) { table.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA)); }},
        {"another cell", [](RowList& table) { ClickCell(table, 4, 2); }},
        {"a header", [](RowList& table) { ClickCell(table, 4, 1); }},
        {"insert a row", [](RowList& table) { table.SendMessage(WM_COMMAND, ID_TABLE_INSERT); }},
        {"sort by title",
         [](RowList& table) {
             table.m_bTitleSort = 1;
             ClickCell(table, 0, 2);
         }},
        {"the host sorts",
         [](RowList& table) {
             table.m_bTitleSort = 1;
             table.m_nSortLie = 2;
             table.UpdateTable();
         }},
    };
    HostWindow host;
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        RowList table;
        std::vector<int> expected = table.values;
        expected[1] = 777;
        // 180 pixels are less than the two columns need, which gives the sideways scroll something
        // to do.
        table.Show(host, 180, 200);
        TypeInto(table, 2, 2, L"777");
        action(table);
        // Some actions leave the editor open; this stores the text in that case. The count of one
        // change below shows that it is not stored again after the others.
        host.SetFocus();
        std::erase(table.values, 0);
        EXPECT_EQ(table.values, expected);
        EXPECT_EQ(table.changes.size(), 1u);
    }
}

TEST_F(Editing, AHostThatTakesTheFocusOrChangesTheValueLosesNothing) {
    table.FindCell(1, 2)->SetLimit(1, 10);
    table.afterChange = [] { MessageBoxW(GetActiveWindow(), L"Changed", L"", MB_OK); };
    table.Show(host);
    TypeInto(table, 1, 2, L"25");
    Modals().AnswerBox();
    Press(VK_DOWN);
    EXPECT_THAT(table.changes, ElementsAre(Place(1, 2)));
    EXPECT_EQ(GetFocus(), table.m_edit.m_hWnd);

    // The editor is now open on row 2 and still shows the old 20. Leaving it untouched must not
    // write that 20 over the host's 99.
    values[1] = 99;
    host.SetFocus();
    EXPECT_THAT(values, ElementsAre(10, 99, 10));
}

TEST_F(Editing, TypedTextStaysWithItsVariableWhenRowsAreRemoved) {
    // Binds the rows anew from values[first] on: with first = 1, row 1 gets values[1], which row 2
    // had before.
    const auto keepFrom = [&](int first) {
        table.ClearEasyTable();
        table.LayOut(3 - first, 4);
        for (int i = first; i < 3; ++i) table.AddInt(i - first + 1, 2, &values[i]);
    };
    table.Show(host);
    TypeInto(table, 2, 2, L"7");
    keepFrom(1);
    table.UpdateTable();
    host.SetFocus();
    EXPECT_THAT(values, ElementsAre(30, 7, 10)) << "its row moved up";

    TypeInto(table, 1, 2, L"8");
    // Now the rows change during UpdateTable itself. Row 1 was bound to values[1] and gets
    // values[2], so the 8 has no cell left and must be dropped, not written to the new variable.
    table.rebuild = [&] { keepFrom(2); };
    table.UpdateTable();
    host.SetFocus();
    EXPECT_THAT(values, ElementsAre(30, 7, 10)) << "its row is gone";
}

TEST_F(Editing, KeysWalkTheEditableCells) {
    std::vector<int> third = {1, 2, 3};
    table.AddInts(3, third);
    table.FindCell(2, 2)->SetState(ETCS_NONE);
    table.SetLieState(4, ETCS_GRAY);
    table.Show(host);
    ClickCell(table, 1, 2);
    // Column 4 and the cell (2, 2) are locked, so Down goes from row 1 to row 3. Home and End move
    // the caret inside the text: after Home, Left leaves for the previous editable cell, but after
    // End it stays. Tab wraps from (3, 3) to (1, 2), and Left wraps back.
    const struct {
        UINT key;
        Place place;
    } steps[] = {
        {VK_DOWN, {3, 2}}, {VK_RIGHT, {3, 3}}, {VK_UP, {2, 3}},   {VK_HOME, {2, 3}},   {VK_LEFT, {1, 3}},
        {VK_END, {1, 3}},  {VK_LEFT, {1, 3}},  {VK_TAB, {2, 3}},  {VK_RETURN, {3, 2}}, {VK_TAB, {3, 3}},
        {VK_TAB, {1, 2}},  {VK_HOME, {1, 2}},  {VK_LEFT, {3, 3}},
    };
    for (const auto& [key, place] : steps) {
        Press(key);
        ASSERT_EQ(EditorPlace(table), place) << key;
    }
    EXPECT_THAT(table.changes, IsEmpty());

    table.SetTableState(ETCS_GRAY);
    Press(VK_TAB);
    EXPECT_EQ(EditorPlace(table), Place(3, 3)) << "the search ends when nothing can be edited";
}

TEST(Editor, OpensOnlyOnACellThatIsWhollyInView) {
    HostWindow host;
    SampleTable table(30, 4);
    std::vector<int> columns[3] = {std::vector<int>(30), std::vector<int>(30), std::vector<int>(30)};
    for (int lie = 2; auto& values : columns) table.AddInts(lie++, values);
    // Eight rows fit under the title, and 4 pixels of the ninth show. Of the third column, half shows.
    table.Show(host, 250, 184);
    ClickCell(table, 8, 2);
    // The 7 goes into the cell that is open before Tab, and place is where Tab leads. So the four
    // entries land in (8, 2), (8, 3), (8, 4) and (9, 2), which makes the sum 28.
    for (const Place& place : {Place(8, 3), Place(8, 4), Place(9, 2), Place(9, 3)}) {
        TypeText(GetFocus(), L"7");
        Press(VK_TAB);
        ASSERT_EQ(EditorPlace(table), place);
        const CRect cell = RectOf(table, place.first, place.second), client = Corvane::ClientRectOf(table);
        EXPECT_TRUE(cell.top >= table.m_nTitleHeight && cell.bottom <= client.bottom) << place.first;
        EXPECT_TRUE(cell.left >= 0 && cell.right <= client.right) << place.second;
    }
    EXPECT_EQ(columns[0][7] + columns[1][7] + columns[2][7] + columns[0][8], 4 * 7);
}

TEST_F(Editing, TabPassesACellThatTheEntryHasJustLocked) {
    int dependent = 5;
    table.AddInt(1, 3, &dependent);
    // Entering 0 turns the next cell gray. Tab therefore has to store the entry before it looks
    // for an editable cell, or it would stop at (1, 3).
    table.FindCell(1, 2)->AddReact(ETCR_CELLSTATE, 1, 3, L"V,==,0,?,G,:,E");
    table.Show(host);
    TypeInto(table, 1, 2, L"0");
    Press(VK_TAB);
    EXPECT_EQ(EditorPlace(table), Place(1, 4));
}

TEST_F(Editing, EnterBreaksTheLineInAMultiLineCell) {
    CString note;
    table.AddCString(1, 3, &note)->m_bMutiLine = 1;
    table.Show(host);
    TypeInto(table, 1, 3, L"a\rb\t");
    EXPECT_STREQ(note, L"a\r\nb");
}

TEST_F(Editing, OnlyAClickTogglesACheckCell) {
    // 5 is neither 0 nor 1, so passing through with Tab would show if it rewrote the value. The
    // click then treats it as checked and makes it 0.
    int checked = 5;
    table.AddCheck(1, 3, &checked);
    table.Show(host);
    ClickCell(table, 1, 2);
    Press(VK_TAB);
    Press(VK_TAB);
    EXPECT_EQ(EditorPlace(table), Place(1, 4));
    EXPECT_THAT(table.changes, IsEmpty());

    ClickCell(table, 1, 3);
    host.SetFocus();
    EXPECT_EQ(checked, 0);
    EXPECT_THAT(table.changes, ElementsAre(Place(1, 3)));
}

TEST_F(Editing, ASharedListKeepsEachCellsChoiceApart) {
    const CString stored[] = {L"1", L"2", L"3"};
    // 99 matches no stored value. Opening that list and leaving it without a choice must keep the
    // 99 instead of putting a list entry in its place.
    std::vector<int> chosen = {1, 99, 3};
    for (int hang = 1; hang <= 3; ++hang) table.AddInt(hang, 3, &chosen[hang - 1], 3, entries, nullptr, stored);
    table.Show(host);

    TypeInto(table, 1, 2, L"7\t");
    ChooseNextEntry();
    EXPECT_FALSE(table.GetComboPtr(1, 3)->IsWindowVisible());
    ClickCell(table, 2, 3);
    ClickCell(table, 3, 3);
    Press(VK_UP);
    ClickCell(table, 1, 3);
    host.SetFocus();
    EXPECT_THAT(chosen, ElementsAre(2, 99, 2));
    EXPECT_THAT(table.changes, ElementsAre(Place(1, 2), Place(1, 3), Place(3, 3)));
}

TEST_F(Editing, AnEditableListTakesTypedAndChosenTexts) {
    // Long enough to show any shortening when the list opens on it and is left unchanged.
    const CString longText(L'x', 300);
    CString typed = L"a", picked = L"a", untouched = longText;
    for (int hang = 1; CString* const text : {&typed, &picked, &untouched})
        table.AddCString(hang++, 3, text, 3, entries, 1);
    table.Show(host);
    TypeInto(table, 1, 3, L"own");
    ClickCell(table, 2, 3);
    ChooseNextEntry();
    ClickCell(table, 3, 3);
    host.SetFocus();
    EXPECT_STREQ(typed, L"own");
    EXPECT_STREQ(picked, L"b");
    EXPECT_STREQ(untouched, longText);
    EXPECT_THAT(table.changes, ElementsAre(Place(1, 3), Place(2, 3)));
}

TEST_F(Editing, ABitmapListStoresTheIndex) {
    const int pictures[] = {IDB_RED, IDB_BLUE};
    int picture = 0;
    table.AddInt(1, 3, &picture, 2, nullptr, pictures);
    table.Show(host);
    EXPECT_EQ(table.GetComboHeight(1, 3), 3 * 20);
    ClickCell(table, 1, 3);
    ChooseNextEntry();
    EXPECT_EQ(picture, 1);
}

TEST_F(Editing, ButtonsReportTheirCell) {
    table.FindCell(1, 2)->SetButton(1, 7);
    table.FindCell(3, 2)->SetButton(1, -8);
    table.AddText(2, 3, L"locked")->SetButton(1, 9);
    table.m_bCellButton = 1;
    table.Show(host);
    const auto clickInPlaceButton = [&](int hang, int lie) {
        Click(table, RectOf(table, hang, lie).BottomRight() - CSize(6, 10));
    };

    TypeInto(table, 1, 2, L"4");
    Click(*table.m_edit.m_pButton, {2, 2});
    EXPECT_EQ(values[0], 4);
    EXPECT_EQ(GetFocus(), table.m_edit.m_hWnd);
    // This button belongs to a fixed text, and the click on it sends no notification: 9 is missing
    // from the expected list.
    clickInPlaceButton(2, 3);
    ClickCell(table, 3, 2);
    clickInPlaceButton(1, 2);
    // The two kinds pack the place in opposite ways. The arrow of row 1, column 2 sends 0x10002,
    // with the row in the high word; the whole-cell button of row 3, column 2 sends 0x20003, with
    // the row in the low word.
    const Notification arrow{WM_TABLE_BUTTONCLICK, 0x10002, 7}, wholeCell{WM_TABLE_BUTTONCLICK, 0x20003, -8};
    EXPECT_THAT(host.Received(WM_TABLE_BUTTONCLICK), ElementsAre(arrow, wholeCell, arrow));
}

TEST_F(Editing, TheKeypadTypesWithoutTakingTheFocus) {
    table.m_edit.m_bInputNum = 1;
    table.Show(host);
    ClickCell(table, 3, 2);
    CTabEditInputNum& keypad = *table.m_edit.m_pInputNum;
    // Keys are 20 by 12 pixels, four to a line and counted from 0: key 5 is the second of the
    // second line, centred at (30, 18).
    const auto centreOf = [](int key) { return CPoint(key % 4 * 20 + 10, key / 4 * 12 + 6); };
    // The text starts as 10. Key 11 removes the last character but leaves a 0 in place of an empty
    // text, and the next digit replaces that 0. Key 13 switches the sign, 7 clears the text and 3
    // appends two zeros.
    const struct {
        int key;
        const wchar_t* text;
    } steps[] = {{2, L"103"}, {11, L"10"}, {13, L"-10"}, {13, L"10"}, {11, L"1"}, {11, L"0"},
                 {5, L"5"},   {14, L"5."}, {7, L""},     {4, L"4"},   {3, L"400"}};
    for (const auto& [key, text] : steps) {
        Click(keypad, centreOf(key));
        ASSERT_EQ(WindowText(table.m_edit), text) << key;
    }
    EXPECT_GE(host.Received(WM_TABLE_EDITCHANGE).size(), std::size(steps));
    // Pressing one key and releasing on another types nothing, so 400 is still stored below.
    SendMouse(keypad, WM_LBUTTONDOWN, centreOf(0));
    SendMouse(keypad, WM_LBUTTONUP, centreOf(1));
    EXPECT_EQ(GetActiveWindow(), host.m_hWnd);

    host.SetFocus();
    EXPECT_THAT(values, ElementsAre(30, 20, 400));
    EXPECT_FALSE(keypad.IsWindowVisible());
}
