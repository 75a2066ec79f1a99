// What the drawing windows tell their owner.
#pragma once

#include <corvane/framework/core/win32.h>

/// Sent, never posted. wParam is a `DXFW_NOTIFY` code; lParam holds the MK_ key flags unless the code says otherwise.
inline constexpr UINT WM_DXFWND_NOTIFY = 0x1680;

enum DXFW_NOTIFY : UINT {
    // From every viewer while no view tool is chosen. Its `GetCursorPos` gives the world point.
    DXFW_LBUTTONDOWN = 1,
    DXFW_RBUTTONDOWN = 2,  ///< Before the menu opens.
    DXFW_MOUSEMOVE = 3,    ///< May be answered with `DXFW_CURSOR_SET`.
    DXFW_LBUTTONUP = 4,
    DXFW_LBUTTONDBLCLK = 5,

    // From `CAdvDxfWnd`.
    DXFW_SELECTION_CHANGED = 101,
    DXFW_SELECTION_CONFIRMED = 102,  ///< By the right button. lParam is `m_nOneTimeSel`.
    DXFW_NOT_SELECTED = 103,         ///< lParam is the negative ID of the entity hit, or -1 after a miss.
    DXFW_RUBER_DONE = 201,           ///< lParam is `m_nRuberMode`.
};

/// The owner's answer to `DXFW_MOUSEMOVE` when it has set the cursor itself.
inline constexpr LRESULT DXFW_CURSOR_SET = -1106;
