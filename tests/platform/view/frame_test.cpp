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

constexpr CPoint OnHandle(3, 8);

// Presses on a bar's handle and lets go at a point of the screen.
void Drag(CToolBar& bar, CPoint to, CPoint grab = OnHandle) {
    SendMouse(bar, WM_LBUTTONDOWN, grab, MK_LBUTTON);
    bar.ScreenToClient(&to);
    SendMouse(bar, WM_LBUTTONUP, to);
    PumpMessages();
}

CPoint OnScreen(const CWnd& window, CPoint point) {
    window.ClientToScreen(&point);
    return point;
}

// A platform frame whose two bars share the top row.
class PlatformBars : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 950, 650)));
        m_hFrame = m_frame->m_hWnd;
        m_frame->EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_EQ(m_frame->CreatToolBar(), 1);
        m_frame->DockControlBarRightOf(&locate, &show);
    }
    void TearDown() override {
        if (::IsWindow(m_hFrame)) ::DestroyWindow(m_hFrame);
    }
    CRect Client() const { return WindowRectOf(*m_frame->GetDlgItem(AFX_IDW_PANE_FIRST)); }

    CBMDIFrmWnd* m_frame = static_cast<CBMDIFrmWnd*>(RUNTIME_CLASS(CBMDIFrmWnd)->CreateObject());
    HWND m_hFrame = nullptr;
    CToolBar& show = m_frame->m_wndShowBar;
    CToolBar& locate = m_frame->m_wndLocateBar;
};

TEST_F(PlatformBars, AreDraggedByTheirHandlesToTheEdgesTheyMayDockAt) {
    const CPoint middle = Client().CenterPoint();

    Drag(show, middle);
    ASSERT_TRUE(show.IsFloating());
    EXPECT_EQ(OnScreen(show, OnHandle), middle);
    EXPECT_EQ(Client().top, WindowRectOf(locate).bottom);
    // A double click on its title docks it again.
    show.GetParent()->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(middle.x + 20, middle.y + 5));
    EXPECT_FALSE(show.IsFloating());
    Drag(show, middle);

    Drag(show, {Client().left + 5, middle.y});
    EXPECT_FALSE(show.IsFloating());
    EXPECT_GT(WindowRectOf(show).Height(), WindowRectOf(show).Width());
    EXPECT_EQ(Client().left, WindowRectOf(show).right);

    // The locate bar may lie only along the top.
    Drag(locate, {Client().right - 5, middle.y});
    EXPECT_TRUE(locate.IsFloating());
    Drag(locate, {middle.x, Client().top + 5});
    EXPECT_FALSE(locate.IsFloating());
    EXPECT_EQ(Client().top, WindowRectOf(locate).bottom);
}

TEST_F(PlatformBars, StayWhereThePointerHoldsThem) {
    const CPoint middle = Client().CenterPoint();
    const CPoint low(OnHandle.x, WindowRectOf(show).Height() - 3);
    // Out of its row, and from one floating place to another.
    for (const CPoint to : {middle, middle + CSize(-120, 40)}) {
        Drag(show, to, low);
        ASSERT_TRUE(show.IsFloating());
        EXPECT_EQ(OnScreen(show, low), to);
    }

    // Held low, with the pointer just under the row of the locate bar, it lies mostly in that row and joins it.
    Drag(show, {middle.x, Client().top + 5}, low);
    ASSERT_FALSE(show.IsFloating());
    EXPECT_EQ(WindowRectOf(show).TopLeft(), CPoint(WindowRectOf(locate).right, WindowRectOf(locate).top));

    // Grabbed far down its handle at the left edge, it floats lying, still under the pointer.
    Drag(show, {Client().left + 5, middle.y});
    ASSERT_GT(WindowRectOf(show).Height(), 200);
    Drag(show, middle, {OnHandle.x, 200});
    ASSERT_TRUE(show.IsFloating());
    EXPECT_LT(WindowRectOf(show).Height(), WindowRectOf(show).Width());
    EXPECT_TRUE(WindowRectOf(show).PtInRect(middle));
    EXPECT_EQ(OnScreen(show, OnHandle).x, middle.x);
}

}  // namespace
}  // namespace Corvane::Testing
