// A host's drawing view for tests, with a status bar, a container and a grid.
#pragma once

#include <corvane/framework/frames/status_bar.h>
#include <corvane/platform/model/axis_grid.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/view/dt_view.h>
#include <corvane/platform/view/resource_ids.h>
#include <tests/support/geometry_matchers.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>
#include <tests/support/modal_driver.h>

#include <gmock/gmock.h>

#include <cstdint>

namespace Corvane::Testing {

/// A message that the view has no handler for, so that a test can read the tool's reports.
inline constexpr UINT WM_PROGRESS = WM_APP + 1;

class HostView : public CDtView {
public:
    ~HostView() override;
    CObjectUndoContain* GetContain() override { return hasContainer ? &container : nullptr; }
    CBeiJing* GetBeiJin() override { return &grid; }

    bool hasContainer = true;
    CObjectUndoContain container;
    CBeiJing grid;
    std::vector<WPARAM> progress;

protected:
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    /// Swallows the moves of the real pointer.
    BOOL PreTranslateMessage(MSG* message) override { return message->message == WM_MOUSEMOVE; }
};

/// Holds a key or a mouse button down for this thread.
class HeldKey {
public:
    explicit HeldKey(int key) : m_key(key) { Set(0x80); }
    ~HeldKey() { Set(0); }

private:
    void Set(BYTE state) const;
    int m_key;
};

/// The view is 800 by 600 pixels, and shows x from -1000 to 7000 and y from -1000 to 5000.
class DrawingView : public testing::Test {
protected:
    DrawingView();

    CGouJian* AddSegment(CFPoint from, CFPoint to, unsigned char type = CDtView::MemberType);
    void Enter(DRAWTYPE state);

    // Input at world points. Each pumps the messages that follow from it.
    void Mouse(UINT message, CFPoint at);
    void MoveTo(CFPoint at) { Mouse(WM_MOUSEMOVE, at); }
    void ClickAt(std::initializer_list<CFPoint> points);
    void RightClick() { Mouse(WM_RBUTTONDOWN, {}); }
    void Press(UINT key) { PressKey(view, key); }
    void Command(UINT id);
    /// Fills in the next dialog's controls and accepts it.
    static void AnswerWith(std::vector<std::pair<int, const wchar_t*>> texts);

    std::vector<CFPoint> Entered() const { return {view.InputPoints().begin(), view.InputPoints().end()}; }
    std::vector<CGouJian*> Selected() const { return {view.GetSelection().begin(), view.GetSelection().end()}; }
    CPoint PointerInView() const;
    /// Whether the screen is what a fresh paint makes of it.
    bool ScreenIsClean();

    HostWindow host{800, 640};
    CStatusBar statusBar;
    HostView view;
};

/// A point within a hundredth of a world unit, z included.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return arg.Similar(CFPoint(x, y, z), 0.01f) != 0;
}

}  // namespace Corvane::Testing
