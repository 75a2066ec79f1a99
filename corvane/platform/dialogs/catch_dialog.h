// The dialog that chooses what snapping catches.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/windows/dialog.h>

/// One check box for each kind of catch point.
class CORVANE_API CCatchDlg : public CDialog {
public:
    explicit CCatchDlg(CWnd* pParent = nullptr);

    int m_bNode = 0;
    int m_bThird = 0;
    int m_bMid = 0;
    int m_bGrid = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
