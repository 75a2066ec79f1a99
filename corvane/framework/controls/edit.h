// The edit control.
#pragma once

#include <corvane/framework/controls/control.h>

namespace Corvane {

/// The operations that the plain and the rich edit control have in common.
class CORVANE_FRAMEWORK_API TextControl : public Control {
public:
    void ReplaceSel(const wchar_t* lpszNewText, BOOL bCanUndo = FALSE) { Send(EM_REPLACESEL, bCanUndo, lpszNewText); }
    /// Deletes the selection.
    void Clear() { Send(WM_CLEAR); }
    int GetLineCount() const { return Send(EM_GETLINECOUNT); }
    void LineScroll(int nLines, int nChars = 0) { Send(EM_LINESCROLL, nChars, nLines); }
    BOOL GetModify() const { return Send(EM_GETMODIFY); }
    void SetModify(BOOL bModified = TRUE) { Send(EM_SETMODIFY, bModified); }
};

}  // namespace Corvane

/// A plain edit control.
class CORVANE_FRAMEWORK_API CEdit : public Corvane::TextControl {
    DECLARE_DYNAMIC(CEdit)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    /// (0, -1) selects everything; a start of -1 removes the selection.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    /// 0 allows as much as the control can hold.
    void LimitText(int nChars = 0) { Send(EM_LIMITTEXT, nChars); }
};
