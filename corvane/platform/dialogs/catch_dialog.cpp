// The dialog that chooses what snapping catches.
#include <corvane/platform/dialogs/catch_dialog.h>

#include <corvane/platform/view/resource_ids.h>

// Links each check box to its member through DDX_Check, which fills the boxes on opening and reads
// them back on OK.
CCatchDlg::CCatchDlg(CWnd* pParent) : CDialog(IDD_CATCH, pParent) {}

void CCatchDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_CATCH_NODE, m_bNode);
    DDX_Check(pDX, IDC_CATCH_THIRD, m_bThird);
    DDX_Check(pDX, IDC_CATCH_MID, m_bMid);
    DDX_Check(pDX, IDC_CATCH_GRID, m_bGrid);
}
