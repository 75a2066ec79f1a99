// The dialog that chooses what snapping catches.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/windows/dialog.h>

/// One check box for each kind of catch point.
class CORVANE_API CCatchDlg : public CDialog {
public:
    explicit CCatchDlg(CWnd* pParent = nullptr);

    int m_bNode = 0;   ///< End points and points of components.
    int m_bThird = 0;  ///< The points at a third and two thirds of their lines.
    int m_bMid = 0;    ///< The midpoints of their lines.
    int m_bGrid = 0;   ///< The nodes of the axis grid.

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
