// Buttons, labels and scroll bars.
#pragma once

#include <corvane/framework/controls/control.h>

/// A push button, check box or radio button.
class CORVANE_FRAMEWORK_API CButton : public Corvane::Control {
    DECLARE_DYNAMIC(CButton)

public:
    BOOL Create(const wchar_t* lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetCheck(int nCheck) { Send(BM_SETCHECK, nCheck); }
};

/// A label or a placeholder.
class CORVANE_FRAMEWORK_API CStatic : public Corvane::Control {
    DECLARE_DYNAMIC(CStatic)

public:
    BOOL Create(const wchar_t* lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
};

/// A scroll bar that is a control of its own.
class CORVANE_FRAMEWORK_API CScrollBar : public Corvane::Control {
    DECLARE_DYNAMIC(CScrollBar)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetScrollPos() const { return CWnd::GetScrollPos(SB_CTL); }
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE) { return CWnd::SetScrollPos(SB_CTL, nPos, bRedraw); }
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE) {
        CWnd::SetScrollRange(SB_CTL, nMinPos, nMaxPos, bRedraw);
    }
};
