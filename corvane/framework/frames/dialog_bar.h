// A bar of controls that is laid out as a dialog.
#pragma once

#include <corvane/framework/frames/control_bar.h>

/// A bar made from a dialog resource with the style WS_CHILD. Its controls' commands go to its owner.
class CORVANE_FRAMEWORK_API CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)

public:
    /// `nStyle` holds CBRS_ styles. Zero when the resource is missing.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);

    CSize CalcFixedLayout(BOOL, BOOL) override { return m_sizeDefault; }
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CSize m_sizeDefault;
};
