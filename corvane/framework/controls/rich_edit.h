// The rich-edit control.
#pragma once

#include <corvane/framework/controls/edit.h>

#include <richedit.h>

/// A Unicode rich-edit control. Positions count a paragraph break as one character.
class CORVANE_FRAMEWORK_API CRichEditCtrl : public Corvane::TextControl {
    DECLARE_DYNAMIC(CRichEditCtrl)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    /// (0, -1) selects everything; (-1, -1) puts the caret at the end.
    void SetSel(long nStartChar, long nEndChar);
    void GetSel(long& nStartChar, long& nEndChar) const;
    CString GetSelText() const;
    /// The number of character positions.
    long GetTextLength() const;
    void LimitText(long nChars) { Send(EM_EXLIMITTEXT, 0, nChars); }

    /// The position of the match, or -1. A forward search needs FR_DOWN.
    long FindText(DWORD dwFlags, FINDTEXTEXW* pFindText) const { return Send(EM_FINDTEXTEXW, dwFlags, pFindText); }

    /// These fill in the structure's size themselves. The getters return the mask of uniform attributes.
    DWORD GetSelectionCharFormat(CHARFORMATW& cf) const;
    BOOL SetDefaultCharFormat(CHARFORMATW& cf);
    BOOL SetSelectionCharFormat(CHARFORMATW& cf);

    /// Returns the number of characters read; a failure is left in `es.dwError`.
    long StreamIn(int nFormat, EDITSTREAM& es) { return Send(EM_STREAMIN, nFormat, &es); }
};
