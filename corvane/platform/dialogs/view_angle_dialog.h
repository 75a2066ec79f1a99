// The modeless strip that edits the two angles of a view.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/controls/tool_tip.h>
#include <corvane/framework/windows/dialog.h>
#include <corvane/tables/editors/tab_edit.h>

class CFCoor;

/// Two edits with spin buttons. An angle takes effect on Enter, on leaving its edit and on each spin.
class CORVANE_API CDlg3DTool : public CDialog {
public:
    explicit CDlg3DTool(CWnd* pParent = nullptr);
    ~CDlg3DTool() override;

    /// Creates the dialog, hidden, for the window that it will repaint. Set `m_pCoor` first.
    BOOL Create(CWnd* pView);
    /// Turns the view by these degrees, wrapping at 180 either way, and shows the new angles rounded.
    void TurnBy(float horizontal, float vertical);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CTabEdit m_editV;           ///< The edit of the vertical angle; Enter in either edit applies the angles.
    CTabEdit m_editH;           ///< The edit of the horizontal angle.
    float m_fHAngle = 0;        ///< The horizontal angle in degrees, from 0 to 360.
    float m_fVAngle = 0;        ///< The vertical angle in degrees, from -90 to 90.
    CFCoor* m_pCoor = nullptr;  ///< Borrowed.
    CWnd* m_pView = nullptr;    ///< Borrowed.
    CToolTipCtrl m_ToolTip;     ///< Names the angle of each edit.

protected:
    /// Brings the members into range (0 to 360, -90 to 90), shows them, and gives them to the view if they differ.
    void ApplyAngles();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnEditDone();
    afx_msg LRESULT OnEditReturn(WPARAM, LPARAM);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    void SetViewAngles(float horizontal, float vertical);

    bool m_bIgnoreEdits = false;
};
