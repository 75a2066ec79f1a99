// The dialogs for steps, offsets and view angles.
#include <corvane/platform/dialogs/view_angle_dialog.h>
#include <tests/platform/view/drawing_fixture.h>

namespace Corvane::Testing {
namespace {

using InputDialogs = DrawingView;

TEST_F(InputDialogs, TheStepClimbsTheLadderInAnyUnit) {
    // A value between two rungs, such as 0.3, moves to a rung on either side. At the top 10 stays
    // when enlarged, and 25, already above it, stays too but drops to 10. At the bottom 0.001
    // stays when reduced, and 1e-4, below the ladder, does not move at all.
    const struct {
        float metres, larger, smaller;
    } cases[] = {{1, 2, 0.5f},          {0.3f, 0.5f, 0.1f},       {10, 10, 5},          {25, 25, 10},
                 {0.02f, 0.05f, 0.01f}, {0.001f, 0.002f, 0.001f}, {1e-4f, 1e-4f, 1e-4f}};
    for (const int unit : {1, 3, 1000}) {
        view.m_nUnit = unit;
        for (const auto& [metres, larger, smaller] : cases) {
            // Steps are kept in drawing units, of which each is worth `unit` millimetres: 1 m is
            // 1000 at a unit of 1, about 333.33 at 3, and 1 at 1000. The results are multiplied
            // back before they are compared, so one table serves all three.
            float up = metres * 1000 / static_cast<float>(unit), down = up;
            view.SetStep(up, CDrawTool::LargerStep);
            view.SetStep(down, CDrawTool::SmallerStep);
            EXPECT_FLOAT_EQ(up * static_cast<float>(unit), larger * 1000);
            EXPECT_FLOAT_EQ(down * static_cast<float>(unit), smaller * 1000);
        }
    }
}

TEST_F(InputDialogs, TheStepDialogWaitsForAPositiveNumber) {
    Enter(DRAW_LINE);
    Modals().AnswerDialog([](HWND dialog) {
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_STEP)), L"1.000");
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_STEP, CB_GETCOUNT, 0, 0), 13);
        // Each pass first checks that the text before it left the dialog open. The first three are
        // refused as no number, negative and too large for a float. The last is accepted in spite
        // of its trailing letter and becomes 0.25 m, or 250 units.
        for (const wchar_t* text : {L"abc", L"-2", L"1e99", L"0.25m"}) {
            EXPECT_TRUE(IsWindowVisible(dialog)) << text;
            SetDlgItemText(dialog, IDC_STEP, text);
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        }
    });
    Command(ID_LOCATE_STEP);
    EXPECT_EQ(view.m_fStep, 250);
    EXPECT_STREQ(statusBar.GetPaneText(1), L"0.250");
}

TEST_F(InputDialogs, APolarOffsetComesBackCartesian) {
    Enter(DRAW_LINE);
    ClickAt({{0, 0}});
    Modals().AnswerDialog([](HWND dialog) {
        SetDlgItemText(dialog, IDC_POINT_X, L"7");
        // Changing to polar input relabels the fields and discards the 7, which would have had
        // another meaning there.
        SendDlgItemMessage(dialog, IDC_OFFSET_POLAR, BM_CLICK, 0, 0);
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_OFFSET_LABEL_A)), L"矢径(米):");
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_POINT_X)), L"0");
        SetDlgItemText(dialog, IDC_POINT_X, L"4");
        SetDlgItemText(dialog, IDC_POINT_Y, L"150");
        PressButton(dialog, IDOK);
    });
    CFPoint offset;
    EXPECT_EQ(view.SetOffset(offset), 1);
    // A radius of 4 m at 150 degrees gives x = 4000 cos 150° = -2000√3 and y = 4000 sin 150° =
    // 2000.
    EXPECT_THAT(offset, IsAt(-2000 * std::sqrt(3.f), 2000, 0));
}

TEST_F(InputDialogs, ViewAnglesAreWrappedClampedAndSpun) {
    view.ShowRotateDlg(1);
    CDlg3DTool& dialog = *view.m_pDlg3DTool;
    EXPECT_EQ(WindowText(dialog.m_editV), L"90");

    dialog.m_editH.SetWindowText(L"370");
    dialog.m_editV.SetWindowText(L"-100");
    // Enter in one edit applies both: 370 wraps to 10, and -100 is clamped to -90. The spin button
    // then raises the second angle by 10 to -80.
    TypeText(dialog.m_editH, L"\r");
    dialog.SendMessage(WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_SPIN_V)));
    EXPECT_NEAR(Degrees(view.m_Coor.m_fAngle1), 10, 1e-4);
    EXPECT_NEAR(Degrees(view.m_Coor.m_fAngle2), -80, 1e-4);

    dialog.m_editH.SetFocus();
    dialog.m_editH.SetWindowText(L"x");
    // The text is not a number, so Enter brings up a message box, whose answer must be waiting.
    // Escape is then typed into the edit, which shows the last good angle again, and the dialog
    // stays open.
    Modals().AnswerBox();
    TypeText(dialog.m_editH, L"\r");
    PressKey(dialog.m_editH, VK_ESCAPE);
    EXPECT_EQ(WindowText(dialog.m_editH), L"10");
    EXPECT_TRUE(dialog.IsWindowVisible());
}

}  // namespace
}  // namespace Corvane::Testing
