// The dialog for the step of the arrow keys, and the ladder of customary steps.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/windows/dialog.h>

/// Asks for a step in metres. It stays open until the text starts with a positive number.
class CORVANE_API CDtStepDlg : public CDialog {
public:
    explicit CDtStepDlg(CWnd* pParent = nullptr);

    /// The rung above the largest one that the step reaches. A step off either end of the ladder stays.
    static float NextLarger(float metres);
    /// The rung below that one, so 0.3 gives 0.1. A step above the ladder gives its top.
    static float NextSmaller(float metres);

    CString m_strStep;  ///< The text of the combo box.
    float m_fStep = 0;  ///< In metres: set it before the dialog runs, and read it after OK.

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
