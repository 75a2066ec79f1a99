// tell_error and the outputs into a host's controls.
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/messages/resource_ids.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/framework/controls/progress.h>
#include <corvane/framework/controls/rich_edit.h>
#include <gmock/gmock.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>
#include <tests/support/modal_driver.h>
#include <tests/support/prompt.h>

namespace Corvane::Testing {
namespace {

CRichEditCtrl& PromptEdit() {
    return dynamic_cast<CRichEditCtrl&>(*CWnd::FromHandle(GetDlgItem(FindPromptWindow(), IDC_PROMPT_TEXT)));
}

std::pair<LONG, COLORREF> HeightAndColourAt(long position) {
    CHARFORMATW format{};
    PromptEdit().SetSel(position, position + 1);
    PromptEdit().GetSelectionCharFormat(format);
    return {format.yHeight, format.crTextColor};
}

TEST(TellError, TheCodeChoosesBetweenWindowAndBox) {
    const struct {
        int code;
        bool visible;
        UINT icon;
    } cases[] = {
        {0, true, 0},
        {101, false, MB_ICONINFORMATION},
        {100, true, 0},
        {200, false, MB_ICONINFORMATION},
        {201, false, MB_ICONWARNING},
        {300, false, MB_ICONWARNING},
        {301, false, MB_ICONERROR},
        {400, false, MB_ICONERROR},
        {1000, true, 0},
        {401, false, 0},
        {-1, true, 0},
        {999, false, 0},
    };
    for (const auto& [code, visible, icon] : cases) {
        SCOPED_TRACE(code);
        YD_ERROR_CODE = 0;
        tell_error(Report::Clear, L"");
        if (icon) Modals().AnswerBox();
        tell_error1(code, L"%s %d", CString(L"桩长"), 12);
        EXPECT_EQ(IsYdxxVisible() != 0, visible);
        EXPECT_EQ(icon ? Modals().Last().text + L"\r\n" : PromptText(), L"桩长 12\r\n");
        EXPECT_TRUE(!icon || (Modals().Last().icon == icon && PromptText().empty()));
        EXPECT_EQ(YD_ERROR_CODE, icon == MB_ICONERROR ? code : 0);
    }
}

TEST(TellError, SilencedReportsLeaveNoTrace) {
    G_bDispYDXX = 0;
    tell_error(Report::Error, L"dropped");
    tell_error(Report::Echo, L"FALSE");
    G_bDispYDXX = 1;
    tell_error(Report::Note, L"one");
    tell_error(Report::Echo, L"true");
    tell_error(Report::Error, L"dropped");
    tell_error(Report::Echo, L"TRUE");
    tell_error(Report::Note, L"two");
    EXPECT_EQ(PromptText(), L"one\r\ntwo\r\n");
    EXPECT_EQ(YD_ERROR_CODE, 0);
}

TEST(TellError, LaterTextTakesTheNewFormatAndLeavesTheUsersSelectionAlone) {
    tell_error(Report::AutoNewline, L"no");
    tell_error(Report::Note, L"a");
    PromptEdit().SetSel(0, -1);
    tell_error(Report::TextHeight, L"400");
    tell_error(Report::TextColour, L"255");
    tell_error(Report::Note, L"b\n");
    tell_error(Report::Note, L"");
    tell_error(Report::Note, nullptr);
    EXPECT_EQ(PromptText(), L"ab\r\n");
    tell_error(Report::Note, L"d\r\n");
    EXPECT_EQ(PromptText(), L"ab\r\nd\r\n");
    EXPECT_EQ(HeightAndColourAt(0), std::pair(180L, RGB(0, 0, 0)));
    EXPECT_EQ(HeightAndColourAt(1), std::pair(400L, RGB(255, 0, 0)));

    tell_error(Report::DeleteWindow, L"");
    EXPECT_EQ(FindPromptWindow(), nullptr);
    tell_error(Report::Note, L"c");
    EXPECT_EQ(PromptText(), L"c\r\n");
    EXPECT_EQ(HeightAndColourAt(0), std::pair(180L, RGB(0, 0, 0)));
}

TEST(TellError, TheWindowSurvivesClosingAndIsReplacedWhenDestroyed) {
    const std::wstring note(40'000, L'x');
    tell_error(Report::Note, note.c_str());
    EXPECT_EQ(WindowText(FindPromptWindow()), L"计算信息");
    SendMessageW(FindPromptWindow(), WM_CLOSE, 0, 0);
    PumpMessages();
    EXPECT_FALSE(IsYdxxVisible());
    tell_error(Report::ShowTitled, L"沉降");
    EXPECT_TRUE(IsYdxxVisible());
    EXPECT_EQ(WindowText(FindPromptWindow()), L"沉降");
    EXPECT_TRUE(PromptText() == note + L"\r\n");
    tell_error(Report::Hide, L"TRUE");
    EXPECT_FALSE(IsYdxxVisible());

    DestroyWindow(FindPromptWindow());
    tell_error(Report::Hide, L"true");
    EXPECT_TRUE(IsYdxxVisible());
    EXPECT_EQ(PromptText(), L"");
}

TEST(TellError, DispatchesPendingMessagesButLeavesAQuit) {
    HostWindow host;
    host.PostMessage(WM_APP);
    PostQuitMessage(3);
    tell_error(Report::HiddenNote, L"note");
    EXPECT_EQ(host.Received(WM_APP).size(), 1u);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
    EXPECT_EQ(message.wParam, 3u);
}

TEST(HostOutputs, GoToTheHostsControlsWhileTheyHaveWindows) {
    HostWindow host;
    CProgressCtrl progress;
    CEdit info;
    g_pYdProgress = &progress;
    g_pYdInfo = &info;
    Show_YdInfo(L"lost");
    progress.Create(0, CRect(0, 0, 100, 20), &host, 1);
    info.Create(ES_MULTILINE, CRect(0, 30, 100, 90), &host, 2);
    for (const auto& [given, shown] : {std::pair(0, 1), {250, 100}}) {
        Show_YdProgress(given);
        EXPECT_EQ(progress.GetPos(), shown);
    }
    Show_YdInfo(L"一");
    Show_YdInfo(L"二");
    EXPECT_EQ(WindowText(info), L"一\r\n二");
    g_pYdProgress = nullptr;
    g_pYdInfo = nullptr;
}

}  // namespace
}  // namespace Corvane::Testing
