// The progress bar.
#pragma once

#include <corvane/framework/controls/control.h>

#include <commctrl.h>

/// A progress bar. The setters that return a value return the previous one.
class CORVANE_FRAMEWORK_API CProgressCtrl : public Corvane::Control {
    DECLARE_DYNAMIC(CProgressCtrl)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(int nLower, int nUpper) { Send(PBM_SETRANGE32, nLower, nUpper); }
    int GetPos() const { return Send(PBM_GETPOS); }
    int SetPos(int nPos) { return Send(PBM_SETPOS, nPos); }
};
