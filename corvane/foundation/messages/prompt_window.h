// The modeless window that collects the notes of `tell_error`.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/controls/rich_edit.h>
#include <corvane/framework/windows/dialog.h>

/// The prompt window "计算信息". Closing it only hides it.
class CORVANE_API CDlgPrompt : public CDialog {
public:
    /// Not yet a window: Create makes it.
    explicit CDlgPrompt(CWnd* pParent = nullptr);

    /// Creates the window, hidden.
    BOOL Create();

    /// Adds text at the end, in the present colour and height. A final line feed ends the line in any case.
    void Append(const wchar_t* text);
    /// Removes all text.
    void Clear();
    /// Down when positive.
    void Scroll(int lines);

    COLORREF m_textColour = RGB(0, 0, 0);
    int m_nTextHeight = 180;    ///< In twips.
    int m_bAutoNewline = TRUE;  ///< Nonzero: each text ends its line.

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    CRichEditCtrl m_richEdit;
};
