// Modal and modeless dialogs, from a resource or from a template in memory.
#pragma once

#include <corvane/framework/windows/data_exchange.h>
#include <corvane/framework/windows/wnd.h>

/// A dialog. One that has both a resource and a template in memory uses the resource where the chain holds it.
class CORVANE_FRAMEWORK_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    /// Names the template of `DoModal`, which must stay alive until then.
    BOOL InitModalIndirect(const DLGTEMPLATE* lpDialogTemplate, CWnd* pParentWnd = nullptr);
    /// Runs the dialog with its owner disabled. The result of `EndDialog`; -1 when it could not be created.
    virtual INT_PTR DoModal();

    /// Both create a modeless dialog. A null parent stands for the main window.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const DLGTEMPLATE* lpDialogTemplate, CWnd* pParentWnd = nullptr);

    /// Ends a modal dialog with this result; hides a modeless one.
    void EndDialog(int nResult);
    /// Whether the dialog was last opened by `DoModal`.
    bool IsModal() const { return m_bModal; }

    /// Fills the controls. Nonzero gives the focus to the first of them.
    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    /// Reads the controls and, unless one is refused, ends the dialog with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    BOOL CreateFromTemplate(const DLGTEMPLATE* pTemplate, HWND hWndOwner);
    void RunModalLoop();

    UINT m_nIDTemplate = 0;
    const DLGTEMPLATE* m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;
    bool m_bModal = false;
    bool m_bEnded = false;
    int m_nModalResult = -1;
};
