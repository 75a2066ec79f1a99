// Questions about windows, answered by value, so that they can stand in an expression.
#pragma once

#include <corvane/framework/windows/wnd.h>

namespace Corvane {

/// Empty for a window that is gone.
inline CRect ClientRectOf(const CWnd& window) {
    CRect rect;
    window.GetClientRect(&rect);
    return rect;
}

/// In screen coordinates.
inline CRect WindowRectOf(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

/// The window's text or title.
inline CString TextOf(const CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return text;
}

/// Whether the window itself is shown, whatever its parents are.
inline bool IsShown(const CWnd& window) {
    return (window.GetStyle() & WS_VISIBLE) != 0;
}

/// In screen coordinates.
inline CPoint CursorPosition() {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    return cursor;
}

/// Whether the pointer is within the window's outer rectangle, whatever covers it.
inline bool IsUnderCursor(const CWnd& window) {
    return WindowRectOf(window).PtInRect(CursorPosition());
}

/// Whether a Shift key is held at the time of the message being handled.
inline bool IsShiftDown() {
    return ::GetKeyState(VK_SHIFT) < 0;
}

/// The system's arrow, which is shared and never destroyed.
inline HCURSOR ArrowCursor() {
    return ::LoadCursorW(nullptr, IDC_ARROW);
}

/// Sends a message to the window's parent. False when that destroyed the window, and perhaps its object too.
inline bool SendToParent(HWND window, UINT message, WPARAM wParam = 0) {
    if (const HWND parent = ::GetParent(window)) ::SendMessageW(parent, message, wParam, 0);
    return ::IsWindow(window);
}

}  // namespace Corvane
