// A row of picture buttons.
#pragma once

#include <corvane/framework/frames/control_bar.h>

#include <commctrl.h>

#include <memory>

namespace Corvane {
class ToolbarResource;
}

/// A toolbar. The string resource of a button's command, "prompt\ntip", gives its status text and its tool tip.
class CORVANE_FRAMEWORK_API CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)

public:
    CToolBar();
    ~CToolBar() override;

    /// `dwCtrlStyle` holds TBSTYLE_ values. The borders are room around the buttons.
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    /// Takes the buttons from a TOOLBAR resource and its bitmap. Zero when either is missing.
    BOOL LoadToolBar(UINT nIDResource);

    /// The number of buttons and separators.
    int GetCount() const { return Send(TB_BUTTONCOUNT); }
    /// The command at a position; 0 for a separator.
    UINT GetItemID(int nIndex) const;
    /// Empty for a hidden button.
    void GetItemRect(int nIndex, RECT* lpRect) const;
    BOOL HideButton(UINT nID, BOOL bHide = TRUE) { return Send(TB_HIDEBUTTON, nID, bHide); }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) override;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnGetInfoTip(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnHotItemChange(NMHDR* pHeader, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    bool HasGripper() const;

    std::unique_ptr<Corvane::ToolbarResource> m_pButtons;
    CRect m_rcBorders;
    bool m_bDragging = false;
    CPoint m_ptGrab;  ///< Where the handle was pressed, in client coordinates.
};
