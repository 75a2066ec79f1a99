// Tool tips.
#pragma once

#include <corvane/framework/controls/control.h>

#include <commctrl.h>

/// The tool tips of one window, whose `PreTranslateMessage` passes messages to `RelayEvent`. A tool with the
/// identifier 0 is a whole window; any other is a rectangle of its client area.
class CORVANE_FRAMEWORK_API CToolTipCtrl : public Corvane::Control {
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    /// Makes the tool tips of a window. Zero on failure.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

    /// Switches the tips on or off.
    void Activate(BOOL bActivate) { Send(TTM_ACTIVATE, bActivate); }
    /// Adds a window, or a rectangle of it, with its text. Zero on failure.
    BOOL AddTool(CWnd* pWnd, const wchar_t* lpszText, const RECT* lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    /// The text of a tool; empty when there is none.
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    /// Does nothing before `Create`.
    void RelayEvent(MSG* lpMsg) { Send(TTM_RELAYEVENT, 0, lpMsg); }
};
