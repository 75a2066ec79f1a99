// Dialog data exchange: the calls of a `DoDataExchange` that tie controls to members.
#pragma once

#include <corvane/framework/core/string.h>
#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

class CWnd;

/// One run of `CWnd::UpdateData`. After a refusal the remaining calls leave their members alone.
class CORVANE_FRAMEWORK_API CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}

    /// The control with this identifier; null when the dialog has none or the exchange has failed.
    HWND PrepareCtrl(int nIDC);
    /// Refuses the control prepared last and gives it the focus.
    void Fail();
    bool HasFailed() const { return m_bFailed; }

    CWnd* const m_pDlgWnd;
    const BOOL m_bSaveAndValidate;  ///< Nonzero: from the controls to the members.

private:
    HWND m_hWndLastControl = nullptr;
    bool m_bFailed = false;
};

/// A control's text. The number forms refuse, with a message, a text that is not one number of their type.
CORVANE_FRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
CORVANE_FRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
CORVANE_FRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
CORVANE_FRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

/// The state of a check box.
CORVANE_FRAMEWORK_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);

/// The checked button, counted from 0, of the group that begins with `nIDC`; -1 for none.
CORVANE_FRAMEWORK_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

/// The text of a combo box.
CORVANE_FRAMEWORK_API void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);

/// Lets `rControl` take over the control, the first time.
CORVANE_FRAMEWORK_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
