// The tests' main window and their input.
#include <corvane/framework/windows/application.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>

namespace Corvane::Testing {

// Gives tests a top-level window that records what its children report, and input to send to them.
// WindowProc stores commands and private messages, and Received copies the matching ones out.
// Mouse messages and characters are sent, so they are handled on return; a key press goes through
// the queue.
HostWindow::HostWindow(int width, int height) {
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE;
    CRect frame(100, 100, 100 + width, 100 + height);
    AdjustWindowRect(&frame, style, FALSE);
    const wchar_t* windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE));
    CreateEx(0, windowClass, L"Host", style, frame, nullptr, 0);
    if (!AfxGetApp()->m_pMainWnd) AfxGetApp()->m_pMainWnd = this;
    SetForegroundWindow(m_hWnd);
    PumpMessages();
}

std::vector<Notification> HostWindow::Received(UINT message) const {
    std::vector<Notification> matching = m_received;
    std::erase_if(matching, [=](const Notification& received) { return received.message != message; });
    return matching;
}

LRESULT HostWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded before the base class handles it, so messages that this causes come later in the
    // list.
    if (message == WM_COMMAND || message >= WM_USER) m_received.push_back({message, wParam, lParam});
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT SendMouse(HWND window, UINT message, POINT point, WPARAM keys) {
    // Each coordinate keeps its low 16 bits: -1 travels as 0xFFFF, and GET_X_LPARAM reads it as -1
    // again.
    return SendMessageW(window, message, keys, MAKELPARAM(point.x, point.y));
}

void Click(HWND window, POINT point, WPARAM keys) {
    SendMouse(window, WM_LBUTTONDOWN, point, keys | MK_LBUTTON);
    // The flags of a release no longer include the button itself.
    SendMouse(window, WM_LBUTTONUP, point, keys);
}

void PressKey(HWND window, UINT virtualKey) {
    constexpr LPARAM once = 1;
    PostMessageW(window, WM_KEYDOWN, virtualKey, once);
    PumpMessages();
}

void TypeText(HWND window, std::wstring_view text) {
    for (const wchar_t character : text) SendMessageW(window, WM_CHAR, character, 1);
}

}  // namespace Corvane::Testing
