// Tables in the modal input dialog.
#include <tests/support/modal_driver.h>
#include <tests/tables/sample_table.h>

using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

// Runs tables inside the modal input dialog and checks sizes, stored values and what is left on
// the table afterwards. DoInput and DoModal block until the dialog closes, so a test first queues
// a callback with Modals().AnswerDialog; it runs while the dialog is open, types and clicks there,
// and closes it. Values and recorded changes are checked again after the call returns. Sizes are
// compared in screen coordinates, because table, buttons and dialog are separate windows.
CRect ScreenRectOf(HWND window) {
    CRect rect;
    GetWindowRect(window, &rect);
    return rect;
}

}  // namespace

TEST(InputDialog, TabStoresTheClampedValueOnceAndOkStoresTheOpenEditor) {
    HostWindow host;
    std::vector<int> values = {5, 6};
    SampleTable table(2, 2);
    table.AddInts(2, values);
    table.FindCell(1, 2)->SetLimit(1, 10);
    Modals().AnswerDialog([&](HWND dialog) {
        EXPECT_EQ(GetActiveWindow(), dialog);
        TypeInto(table, 1, 2, L"25");
        Press(VK_TAB);
        EXPECT_EQ(values[0], 10);
        EXPECT_THAT(table.changes, ElementsAre(Place(1, 2)));

        // Tab has moved the focus to the editor of row 2. Escape neither discards the 77 nor
        // closes the dialog, and the click on OK stores it although the editor was still open.
        TypeText(GetFocus(), L"77");
        Press(VK_ESCAPE);
        Click(GetDlgItem(dialog, IDOK), {5, 5});
    });
    EXPECT_EQ(table.DoInput(L"参数"), 1);
    EXPECT_EQ(Modals().Last().title, L"参数");
    EXPECT_THAT(values, ElementsAre(10, 77));
    EXPECT_THAT(table.changes, ElementsAre(Place(1, 2), Place(2, 2)));
}

TEST(InputDialog, ATableStartsAfreshInEachDialog) {
    const CString entries[] = {L"a", L"b"};
    CString text;
    std::vector<int> values(12);
    HostWindow host;
    SampleTable table(12, 3);
    table.m_nTitleHeight = 30;
    table.AddInts(2, values);
    table.FindCell(1, 2)->SetTiShi(L"A hint, which goes with the dialog");
    table.AddCString(1, 3, &text, 2, entries, 1);

    for (const wchar_t* const typed : {L"first", L"second"}) {
        Modals().AnswerDialog([&](HWND dialog) {
            const int bar = GetSystemMetrics(SM_CXVSCROLL);
            // The table is 30 for the title, five rows of 20 and 4 more, 134 in all; the dialog
            // adds 90. Twelve rows do not fit into five, so the scroll bar widens both.
            EXPECT_EQ(ScreenRectOf(dialog).Size(), CSize(335 + bar, 224));
            EXPECT_EQ(ScreenRectOf(table).Size(), CSize(300 + bar, 134));
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDCANCEL)));
            // In the second round this shows that the wheel turn of the first dialog is forgotten:
            // row 1 is directly below the title again.
            EXPECT_EQ(RectOf(table, 1, 1).top, 30);
            TypeInto(table, 1, 3, typed);
            table.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
            table.Disp_Hint(1, 2);
            PressButton(dialog, IDCANCEL);
        });
        EXPECT_EQ(table.DoInput(L"", 0, 1, 5), 0);
        EXPECT_STREQ(text, typed) << "Cancel undoes nothing";
        EXPECT_EQ(table.m_pPopupTip, nullptr);
        EXPECT_EQ(table.m_pNotifyWnd, nullptr);
    }
}

TEST(InputDialog, ATableWiderThanItsPlaceLeavesTheButtonsClear) {
    HostWindow host;
    std::vector<int> values(3);
    SampleTable table(3, 4);
    table.AddInts(2, values);
    CDlgTabInput dialog;
    dialog.m_pTableWnd = &table;
    // Room for the title, three rows and 4 pixels, but none for a horizontal scroll bar. The bar
    // makes the table taller, and the buttons and the dialog must move down with it.
    dialog.m_nTabHeight = 20 + 3 * table.m_nHangHeight + 4;
    Modals().AnswerDialog([&](HWND shown) {
        ASSERT_TRUE(table.bHaveHScroll());
        for (const int button : {IDOK, IDCANCEL})
            EXPECT_LE(ScreenRectOf(table).bottom, ScreenRectOf(GetDlgItem(shown, button)).top) << button;
        EXPECT_EQ(ScreenRectOf(shown).Height(), ScreenRectOf(table).Height() + dialog.m_nTabTop + 70);
        PressButton(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(InputDialog, TheTemplateInMemoryMakesTheSameButtons) {
    HostWindow host;
    const CDlgTabInput source;
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(source.m_pTemplate, &host));
    EXPECT_EQ(WindowText(dialog), L"测试对话框");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDOK)) + WindowText(GetDlgItem(dialog, IDCANCEL)), L"确定取消");
}

TEST(InputDialog, AMissingTableIsReported) {
    // Two answers are needed, in this order: the message box comes first, and the dialog still
    // opens after it.
    Modals().AnswerBox();
    Modals().AnswerDialog(IDCANCEL);
    EXPECT_EQ(CDlgTabInput().DoModal(), IDCANCEL);
    EXPECT_EQ(Modals().Seen().front().text, L"请指定对应的表格!");
}
