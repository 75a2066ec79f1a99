// Modal and modeless dialogs, data exchange and the file dialog.
#include <corvane/framework/controls/file_dialog.h>
#include <corvane/framework/windows/dialog.h>
#include <gmock/gmock.h>
#include <tests/framework/windows/resource_ids.h>
#include <tests/support/files.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>
#include <tests/support/modal_driver.h>

namespace Corvane::Testing {
namespace {

// Runs dialogs for real and checks what the user's input does to the members behind them. Form
// ties four members to its controls and records the keys that pass through its message filter. The
// modal driver is given a callback or an answer before each blocking call, because the code after
// that call does not run until the dialog or box has closed. Refused input must leave the dialog
// open and the members as they were.
class Form : public CDialog {
public:
    Form() : CDialog(IDD_FORM) {}

    BOOL PreTranslateMessage(MSG* message) override {
        if (message->message == WM_KEYDOWN) keys.push_back(message->wParam);
        return CDialog::PreTranslateMessage(message);
    }

    float length = 12345.67f;
    int count = 3;
    int checked = 1;
    int choice = 0;
    std::vector<WPARAM> keys;

protected:
    // The same sequence serves both directions. The numbers come before the check box and the
    // radio buttons, so a refused number ends the exchange before those members are touched.
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Text(exchange, IDC_LENGTH, length);
        DDX_Text(exchange, IDC_COUNT, count);
        DDX_Check(exchange, IDC_CHECK, checked);
        DDX_Radio(exchange, IDC_FIRST_CHOICE, choice);
    }
};

TEST(Dialog, ModalRunDisablesTheOwnerPreTranslatesKeysAndExchangesData) {
    HostWindow host;
    Form form;
    Modals().AnswerDialog([&](HWND dialog) {
        EXPECT_FALSE(host.IsWindowEnabled());
        // The nearest float is not exactly 12345.67, so the text has to be rounded to the digits a
        // float can hold.
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_LENGTH)), L"12345.67");
        CRect owner, own;
        host.GetWindowRect(&owner);
        form.GetWindowRect(&own);
        // Halving odd sizes may shift the centre by a pixel.
        EXPECT_NEAR(own.CenterPoint().x, owner.CenterPoint().x, 1);

        SetDlgItemTextW(dialog, IDC_LENGTH, L" +2.5e-1 ");
        CheckDlgButton(dialog, IDC_CHECK, BST_UNCHECKED);
        CheckRadioButton(dialog, IDC_FIRST_CHOICE, IDC_SECOND_CHOICE, IDC_SECOND_CHOICE);
        // The key is posted, not sent, so that it passes through the modal loop and its
        // PreTranslateMessage call before it closes the dialog.
        PostMessageW(GetDlgItem(dialog, IDC_LENGTH), WM_KEYDOWN, VK_RETURN, 0);
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_TRUE(host.IsWindowEnabled());
    EXPECT_EQ(form.m_hWnd, nullptr);
    EXPECT_THAT(form.keys, testing::ElementsAre(VK_RETURN));
    // The second button gives choice 1, as the index counts from the first. The count was not
    // edited and keeps 3.
    EXPECT_EQ(std::tie(form.length, form.count, form.checked, form.choice), std::tuple(0.25f, 3, 0, 1));
}

TEST(Dialog, StaysOpenWhileANumberIsRefused) {
    const struct {
        int control;
        const wchar_t* text;
        const wchar_t* complaint;  // the host's string table replaces one of the framework's texts
    } cases[] = {
        {IDC_LENGTH, L"", L"请输入一个数。"},        {IDC_LENGTH, L"1,5", L"请输入一个数。"},
        {IDC_LENGTH, L"nan", L"请输入一个数。"},     {IDC_LENGTH, L"1e39", L"请输入一个数。"},
        {IDC_COUNT, L"2.5", L"Whole numbers only."}, {IDC_COUNT, L"3000000000", L"Whole numbers only."},
    };
    for (const auto& [control, text, complaint] : cases) {
        Form form;
        ASSERT_TRUE(form.Create(IDD_FORM));
        form.ShowWindow(SW_SHOW);
        form.SetDlgItemText(control, text);
        form.CheckDlgButton(IDC_CHECK, BST_UNCHECKED);
        Modals().AnswerBox();
        // The message is sent, so the complaint has been shown and answered when the call returns.
        form.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(Modals().Last().text, complaint);
        EXPECT_TRUE(form.IsWindowVisible());
        // The box was cleared on screen, yet checked stays 1. With a refused count, length has
        // already been read back from its own text and must give the same float.
        EXPECT_EQ(std::tie(form.length, form.count, form.checked), std::tuple(12345.67f, 3, 1));
    }
}

TEST(Dialog, FailsWithoutATemplateAndLeavesAQuitForTheOuterLoop) {
    HostWindow host;
    EXPECT_EQ(CDialog(9999).DoModal(), -1);
    // The quit arrives inside the modal loop, which has to end with -1 and post it again.
    Modals().AnswerDialog([](HWND) { PostQuitMessage(5); });
    EXPECT_EQ(Form().DoModal(), -1);
    EXPECT_TRUE(host.IsWindowEnabled());
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
    // The loop above ends at WM_QUIT, whose wParam carries the exit code 5.
    EXPECT_EQ(message.wParam, 5u);
}

TEST(FileDialog, AddsTheDefaultExtension) {
    const WorkFolder folder;
    CFileDialog dialog(FALSE, L"bmp", nullptr, OFN_NOCHANGEDIR, L"位图 (*.bmp)|*.bmp||");
    // The typed name has no extension, so bmp comes from the dialog's default.
    Modals().AnswerFileDialog(folder.Path(L"平面"));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(dialog.GetPathName(), folder.Path(L"平面.bmp").c_str());
    EXPECT_STREQ(dialog.GetFileName(), L"平面.bmp");
    EXPECT_STREQ(dialog.GetFileExt(), L"bmp");
}

}  // namespace
}  // namespace Corvane::Testing
