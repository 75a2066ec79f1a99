// The modal dialog around one table.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/windows/dialog.h>

class CTableWnd;

/// Creates a table inside itself, above an OK and a Cancel button, and sizes itself around it. Lengths are pixels.
class CORVANE_API CDlgTabInput : public CDialog {
public:
    explicit CDlgTabInput(CWnd* pParent = nullptr);
    ~CDlgTabInput() override;

    BOOL OnInitDialog() override;

    /// Both give a button's top left corner in a dialog of this outer size, and return 1.
    int GetOkPos(int cx, int cy, int* x, int* y);
    int GetCancelPos(int cx, int cy, int* x, int* y);

    /// Builds the template that serves where the dialog resource can't be found. Free it with `LocalFree`.
    static WORD* GetDlgInputTemplate();
    /// Rounds up to a multiple of four bytes.
    static WORD* lpwAlign(WORD* p);
    /// Stores ANSI text in a template as UTF-16 and returns the number of words, with the terminator.
    static int nCopyAnsiToWideChar(WORD* dest, const char* text);

    DLGTEMPLATE* m_pTemplate;  ///< Owned.
    /// The caption and the texts of the two buttons.
    CString m_strTitle = L"请输入";
    CString m_strOk = L"确认";
    CString m_strCancel = L"取消";
    int m_nTabTop = 20;   ///< Where the table stands, and its size.
    int m_nTabLeft = 15;  ///< Also the right margin.
    int m_nTabWidth = 200;
    int m_nTabHeight = 24;
    int m_bVScroll = 0;  ///< Leave room for a vertical scroll bar.
    int m_bShowOk = 1;   ///< Whether each button is shown. One alone stands in the middle.
    int m_bShowCancel = 1;
    CTableWnd* m_pTableWnd = nullptr;  ///< Borrowed.

protected:
    void OnOK() override;

private:
    CPoint ButtonPlace(int id, CSize dialog) const;
    void PlaceButton(int id, const CString& text, bool shown, CSize dialog);
};
