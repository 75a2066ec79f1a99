// The plain grid: its size, scrolling, selection and row menu.
#include <tests/support/modal_driver.h>
#include <tests/tables/sample_table.h>

using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

/// Three columns of 100 pixels, and the sample texts of the base class.
class PlainGrid : public CTableWnd {
public:
    // The row count is read from rows at every call, so a test changes rows and then calls
    // UpdateTable to resize the grid.
    void InitialAllData() override {
        m_nHangNum = rows;
        m_nTitleHeight = 20;
        m_LieWidth = {100, 100, 100};
    }
    void DealChangeData(int hang, int lie, CString) override { changes.emplace_back(hang, lie); }
    int DealMenuCmdAdd() override { return ++rows > 0; }
    int DealMenuCmdCopy(int) override { return 1; }

    int rows = 0;
    std::vector<Place> changes;
};

class Grid : public testing::Test {
protected:
    // May be called again on the same grid, which then gets a new window. The height of 200 holds
    // the title and exactly nine rows.
    void Show(int rows, int width = 500) {
        grid.rows = rows;
        grid.Create(CRect(0, 0, width, 200), &host, 1);
        grid.ShowWindow(SW_SHOW);
    }
    CSize OuterSize() const {
        CRect rect;
        grid.GetWindowRect(&rect);
        return rect.Size();
    }
    CSize ClientSize() const {
        CRect rect;
        grid.GetClientRect(&rect);
        return rect.Size();
    }
    std::vector<int> Selection() const { return {grid.m_arSelHang.begin(), grid.m_arSelHang.end()}; }

    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    HostWindow host;
    PlainGrid grid;
};

}  // namespace

TEST_F(Grid, TheWindowGrowsAroundTheTableForAScrollBar) {
    Show(9);
    EXPECT_EQ(OuterSize(), CSize(300, 200));
    EXPECT_EQ(ClientSize(), CSize(300, 200));
    EXPECT_EQ(Shown(grid, 3, 2) + Shown(grid, 0, 1), L"3BA");

    // With nine rows, a new row can be at most the tenth. 11 would leave a gap and is ignored.
    grid.UpdateAfterAddHang(11);
    EXPECT_EQ(grid.m_nHangNum, 9);
    grid.UpdateAfterAddHang(10);
    // The tenth row brings the scroll bar. The window grows by its width, so the three columns
    // keep their 300 pixels.
    EXPECT_EQ(OuterSize(), CSize(300 + barWidth, 200));
    EXPECT_EQ(ClientSize(), CSize(300, 200));
    EXPECT_EQ(grid.m_nVScrollMax, 1);

    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    grid.UpdateAfterDeleteHang(10);
    EXPECT_TRUE(grid.bHaveVScroll()) << "a scrolled bar stays";
    grid.SendMessage(WM_VSCROLL, SB_LINEUP);
    grid.rows = 0;
    grid.UpdateTable();
    EXPECT_EQ(OuterSize(), CSize(300, 200));
    EXPECT_EQ(ClientSize(), CSize(300, 200));
    EXPECT_EQ(host.Received(WM_TABLE_CURHANGCHANGED).back().wParam, 0u);
}

TEST_F(Grid, RowsScrollByLinePageThumbAndWheelAndTheEditorFollows) {
    Show(30);
    ClickCell(grid, 2, 3);
    // A page is the nine visible rows: 1 + 9 = 10. From 15 a page would reach 24 but stops at 30 -
    // 9 = 21, and one page back gives 12.
    const struct {
        WPARAM request;
        int position;
    } steps[] = {{SB_LINEUP, 0},    {SB_LINEDOWN, 1}, {SB_PAGEDOWN, 10}, {MAKEWPARAM(SB_THUMBTRACK, 15), 15},
                 {SB_PAGEDOWN, 21}, {SB_PAGEUP, 12}};
    for (const auto& [request, position] : steps) {
        grid.SendMessage(WM_VSCROLL, request);
        EXPECT_EQ(RectOf(grid, position + 1, 3), CRect(200, 20, 298, 40));
        // The editor keeps its place on the screen, not its row: opened on the second visible row,
        // it is on row 12 when the position is 10.
        EXPECT_EQ(EditorPlace(grid), Place(position + 2, 3));
    }

    ClickCell(grid, 21, 3);
    Press(VK_TAB);
    EXPECT_EQ(EditorPlace(grid), Place(13, 2)) << "Tab wraps within the visible rows";
    // Unlike Tab, Up may leave the visible rows; it scrolls by one to reach row 12.
    Press(VK_UP);
    EXPECT_EQ(grid.m_nVScrollPos, 11);
    EXPECT_EQ(EditorPlace(grid), Place(12, 2));

    // Two notches in one message still scroll by a single row.
    grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA));
    EXPECT_EQ(grid.m_nVScrollPos, 10);
    EXPECT_FALSE(grid.m_edit.IsWindowVisible());
    EXPECT_THAT(grid.changes, testing::IsEmpty());
}

TEST_F(Grid, ColumnsScrollToTheRightEdgeAndStartOverAfterAReset) {
    Show(3, 250);
    // A step is 7 pixels and 300 - 250 = 50 are hidden, so 8 steps are needed. A page is 5 steps,
    // hence -35. The second page stops at step 8, and its 56 pixels are cut to 50 so that the last
    // column ends at 250.
    EXPECT_EQ(grid.m_nHScrollMax, 8);
    const auto scrollToEnd = [&] {
        grid.SendMessage(WM_HSCROLL, SB_PAGERIGHT);
        EXPECT_EQ(RectOf(grid, 1, 1).left, -35);
        grid.SendMessage(WM_HSCROLL, SB_PAGERIGHT);
        EXPECT_EQ(RectOf(grid, 0, 3).right, 250);
    };
    scrollToEnd();
    grid.ResetSize(250, 200, 0);
    scrollToEnd();
    // A new window has to start unscrolled as well, or its first page would not end at -35.
    Show(3, 250);
    scrollToEnd();
}

TEST_F(Grid, ScrolledFullyRightTheLastColumnEndsAtTheRightEdgeWithEitherBarOrBoth) {
    for (const int rows : {3, 30}) {
        Show(rows, 250);
        EXPECT_EQ(grid.bHaveVScroll(), rows > 9);
        // Three pages ask for more steps than there are, so the position is at its limit with or
        // without the vertical bar.
        for (int page = 0; page < 3; ++page) grid.SendMessage(WM_HSCROLL, SB_PAGERIGHT);
        EXPECT_EQ(RectOf(grid, 0, 3).right, ClientSize().cx) << rows;
        grid.SendMessage(WM_HSCROLL, SB_LINELEFT);
        EXPECT_GT(RectOf(grid, 0, 3).right, ClientSize().cx) << rows;
    }
}

TEST_F(Grid, ClicksOnHeadersSelectRows) {
    Show(9);
    ClickCell(grid, 5, 1);
    ClickCell(grid, 6, 1, MK_CONTROL);
    ClickCell(grid, 7, 2);
    // Without multiple selection the Ctrl click is ignored, and a click in a data column selects
    // no row.
    EXPECT_THAT(Selection(), ElementsAre(5));

    grid.m_bMutiSelect = 1;
    ClickCell(grid, 2, 1, MK_SHIFT);
    EXPECT_THAT(Selection(), ElementsAre(2, 3, 4, 5));
    // With Ctrl held, the click takes row 3 out and leaves row 5 as the fixed end. That is why
    // Shift on row 7 then selects 5 to 7 and drops 2 and 4.
    ClickCell(grid, 3, 1, MK_CONTROL | MK_SHIFT);
    EXPECT_THAT(Selection(), ElementsAre(2, 4, 5));
    ClickCell(grid, 7, 1, MK_SHIFT);
    Click(grid, {50, 40});  // On a grid line.
    EXPECT_THAT(Selection(), ElementsAre(5, 6, 7));

    grid.rows = 5;
    grid.UpdateTable();
    EXPECT_FALSE(grid.IfMutiSelection(6));
    EXPECT_THAT(Selection(), ElementsAre(5));
}

TEST_F(Grid, TypedTextFollowsItsRowWhenTheHostAddsOrDeletesOne) {
    Show(5);
    TypeInto(grid, 3, 2, L"x");
    // The new row 1 pushes the open entry from row 3 to row 4, where it is reported. The second
    // entry loses its own row 3 and must not be reported for the row that moves up into its place.
    grid.UpdateAfterAddHang(1);
    TypeInto(grid, 3, 3, L"y");
    grid.UpdateAfterDeleteHang(3);
    host.SetFocus();
    EXPECT_THAT(grid.changes, ElementsAre(Place(4, 2)));
}

TEST_F(Grid, TheRowMenuNamesTheRowAndRunsTheCommand) {
    grid.m_bRowMenu = 1;
    Show(5);
    CString tip;
    grid.m_toolTip.GetText(tip, &grid);
    EXPECT_STREQ(tip, L"在表格中点鼠标右键->“增删(行)操作菜单”");

    const auto choose = [&](UINT command) {
        // The answer is queued before the right click, which opens the menu. The messages are then
        // pumped so that the chosen command runs before the caller checks its result.
        Modals().AnswerMenu(command);
        SendMouse(grid, WM_RBUTTONDOWN, RectOf(grid, 3, 2).CenterPoint());
        PumpMessages();
        std::vector<std::wstring> offered;
        for (const MenuEntry& entry : Modals().Last().entries) {
            // Disabled entries are left out. That is how the first menu lacks the two paste
            // commands, which are offered once the copy has succeeded.
            if (entry.id != 0 && !(entry.state & MFS_DISABLED)) offered.push_back(entry.text);
        }
        return offered;
    };
    EXPECT_THAT(choose(ID_TABLE_COPY),
                ElementsAre(L"新增第6行", L"删除第3行", L"插入一行到第3行前", L"拷贝第3行到剪贴板"));
    EXPECT_THAT(choose(ID_TABLE_ADD),
                testing::IsSupersetOf({L"剪贴板粘贴到第3行前", L"剪贴板粘贴到第3行前(从Excel拷贝)"}));
    EXPECT_EQ(grid.m_nHangNum, 6);
}

TEST_F(Grid, EscapeNeverClosesAPlainGridInADialog) {
    CDlgTabInput dialog;
    dialog.m_pTableWnd = &grid;
    dialog.m_nTabHeight = 100;
    grid.rows = 2;
    Modals().AnswerDialog([&](HWND window) {
        ClickCell(grid, 1, 2);
        Press(VK_ESCAPE);
        // Escape would normally cancel a dialog; here even the editor stays open.
        EXPECT_TRUE(grid.m_edit.IsWindowVisible());
        PressButton(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(ColumnDrag, ABoundaryStopsShortOfItsNeighbour) {
    HostWindow host;
    SampleTable table(1, 3);
    table.Show(host);
    SendMouse(table, WM_LBUTTONDOWN, {102, 10});
    // The boundary follows the mouse to 184, which leaves column 2 its last 16 pixels. 185 is
    // refused, and the later move back to 120 has no effect either.
    for (const int x : {150, 184, 185, 120}) SendMouse(table, WM_MOUSEMOVE, {x, 10});
    EXPECT_EQ(RectOf(table, 0, 2), CRect(184, 0, 200, 20));
}
