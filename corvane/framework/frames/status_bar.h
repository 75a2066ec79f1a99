// The line of text panes at the bottom of a frame.
#pragma once

#include <corvane/framework/frames/control_bar.h>

#include <commctrl.h>

#include <vector>

inline constexpr UINT SBPS_NORMAL = 0;
inline constexpr UINT SBPS_NOBORDERS = SBT_NOBORDERS;
inline constexpr UINT SBPS_STRETCH = 0x08000000;  ///< The pane takes the width that the others leave.

/// A status bar. Pane 0 shows the frame's messages. A pane that does not exist reads as empty and takes no text.
class CORVANE_FRAMEWORK_API CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)

public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    /// Makes one pane for each identifier, showing its string resource and as wide as that. A first ID_SEPARATOR
    /// gives a pane that stretches.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    /// Gives a pane its identifier, SBPS_ style and width in pixels.
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    /// With `bUpdate` the text shows at once.
    BOOL SetPaneText(int nIndex, const wchar_t* lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CCmdTarget*, BOOL) override {}

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT id;
        UINT style;
        int width;
    };

    bool HasPane(int nIndex) const { return nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()); }
    void PlacePanes();

    std::vector<Pane> m_panes;
};
