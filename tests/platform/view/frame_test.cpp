// The main frame's two toolbars.
#include <corvane/framework/windows/window_queries.h>
#include <corvane/platform/view/main_frame.h>
#include <corvane/platform/view/resource_ids.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>

#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

using Corvane::WindowRectOf;

std::vector<UINT> ShownCommands(const CToolBar& bar) {
    std::vector<UINT> commands;
    for (int i = 0; i < bar.GetCount(); ++i) {
        CRect place;
        bar.GetItemRect(i, &place);
        if (bar.GetItemID(i) != ID_SEPARATOR && !place.IsRectEmpty()) commands.push_back(bar.GetItemID(i));
    }
    return commands;
}

TEST(PlatformFrame, HidesUnwantedButtonsAndFloatsTheLocateBarUntilItIsDocked) {
    auto* frame = static_cast<CBMDIFrmWnd*>(RUNTIME_CLASS(CBMDIFrmWnd)->CreateObject());
    ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 950, 650)));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->m_bHideRestore = frame->m_bHideSelectRect = frame->m_bHideLayerManage = 1;
    ASSERT_EQ(frame->CreatToolBar(), 1);
    CToolBar &show = frame->m_wndShowBar, &locate = frame->m_wndLocateBar;

    EXPECT_THAT(ShownCommands(show),
                testing::ElementsAre(32778, 32779, 32780, 32781, 32782, 32783, 32784, 32755, 32785, 32787, 32795));
    EXPECT_THAT(ShownCommands(locate), testing::ElementsAre(32773, 32774, 32775, 32776, 32777));
    for (const CToolBar* bar : {&show, &locate})
        for (const UINT command : ShownCommands(*bar)) EXPECT_GT(AfxLoadString(command).Find(L'\n'), 0) << command;
    EXPECT_TRUE(locate.IsFloating());
    EXPECT_EQ(WindowRectOf(*locate.GetParent()).TopLeft(),
              CPoint(GetSystemMetrics(SM_CXSCREEN) - 160, GetSystemMetrics(SM_CYSCREEN) - 70));

    frame->DockControlBarRightOf(&locate, &show);
    PumpMessages();
    EXPECT_EQ(WindowRectOf(locate).top, WindowRectOf(show).top);
    EXPECT_GE(WindowRectOf(locate).left, WindowRectOf(show).right);
    frame->DestroyWindow();
}

// Presses on the bar's handle and lets go at a point of the screen.
void Drag(CToolBar& bar, CPoint to) {
    constexpr CPoint OnHandle(3, 8);
    SendMouse(bar, WM_LBUTTONDOWN, OnHandle, MK_LBUTTON);
    bar.ScreenToClient(&to);
    SendMouse(bar, WM_LBUTTONUP, to);
    PumpMessages();
}

TEST(PlatformFrame, BarsAreDraggedByTheirHandlesToTheEdgesTheyMayDockAt) {
    auto* frame = static_cast<CBMDIFrmWnd*>(RUNTIME_CLASS(CBMDIFrmWnd)->CreateObject());
    ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 950, 650)));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_EQ(frame->CreatToolBar(), 1);
    CToolBar &show = frame->m_wndShowBar, &locate = frame->m_wndLocateBar;
    frame->DockControlBarRightOf(&locate, &show);
    const auto client = [&] { return WindowRectOf(*frame->GetDlgItem(AFX_IDW_PANE_FIRST)); };
    const CPoint middle = client().CenterPoint();

    Drag(show, middle);
    ASSERT_TRUE(show.IsFloating());
    EXPECT_EQ(WindowRectOf(*show.GetParent()).TopLeft(), middle);
    EXPECT_EQ(client().top, WindowRectOf(locate).bottom);
    // A double click on its title docks it again.
    show.GetParent()->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(middle.x + 20, middle.y + 5));
    EXPECT_FALSE(show.IsFloating());
    Drag(show, middle);

    Drag(show, {client().left + 5, middle.y});
    EXPECT_FALSE(show.IsFloating());
    EXPECT_GT(WindowRectOf(show).Height(), WindowRectOf(show).Width());
    EXPECT_EQ(client().left, WindowRectOf(show).right);

    // The locate bar may lie only along the top.
    Drag(locate, {client().right - 5, middle.y});
    EXPECT_TRUE(locate.IsFloating());
    Drag(locate, {middle.x, client().top + 5});
    EXPECT_FALSE(locate.IsFloating());
    EXPECT_EQ(client().top, WindowRectOf(locate).bottom);
    frame->DestroyWindow();
}

}  // namespace
}  // namespace Corvane::Testing
