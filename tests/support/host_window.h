// A host's main window for tests, and input for the windows inside it.
#pragma once

#include <corvane/framework/windows/wnd.h>

#include <string_view>
#include <vector>

namespace Corvane::Testing {

struct Notification {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    bool operator==(const Notification&) const = default;
};

/// A visible, active top-level window. The first one is the application's main window.
class HostWindow : public CWnd {
public:
    /// The size is that of the client area.
    explicit HostWindow(int width = 800, int height = 600);

    /// The commands and private messages (from WM_USER on) with this number that have arrived, oldest first.
    std::vector<Notification> Received(UINT message) const;
    void Forget() { m_received.clear(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<Notification> m_received;
};

/// Sends one mouse message for a point of the client area. `keys` holds the MK_... flags.
LRESULT SendMouse(HWND window, UINT message, POINT point, WPARAM keys = 0);
/// Sends a press and a release of the left button.
void Click(HWND window, POINT point, WPARAM keys = 0);
/// Posts a key press and pumps, so that it is pre-translated and gives its character as a real one does.
void PressKey(HWND window, UINT virtualKey);
/// Sends the characters one by one.
void TypeText(HWND window, std::wstring_view text);

}  // namespace Corvane::Testing
