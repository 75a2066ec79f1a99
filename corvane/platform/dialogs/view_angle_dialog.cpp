// The modeless strip that edits the two angles of a view.
#include <corvane/platform/dialogs/view_angle_dialog.h>

#include <corvane/framework/core/format.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/platform/view/resource_ids.h>

#include <algorithm>
#include <cmath>

namespace {

// Keeps two angle edits and their spins in step with the angles of a view. The view's CFCoor holds
// them in radians, and m_fHAngle and m_fVAngle are the degrees for the edits. Typing and spinning
// go through ApplyAngles, which limits the range, while TurnBy starts from the radians and rounds
// only what it shows. Create fails unless m_pCoor is set.
constexpr float SpinDegrees = 10;

// With the float pi that the view's angles are made from, the plan is tilted by exactly 90.
float InDegrees(float radians) {
    return static_cast<float>(radians * 180.0 / Corvane::PiF);
}

bool Differs(float degrees, float radians) {
    constexpr double Tolerance = 0.00001;
    return std::abs(Corvane::Radians(degrees) - radians) > Tolerance;
}

// Adds or takes one turn at most and leaves both ends alone: in 0 to 360, 370 gives 10, -10 gives
// 350, and 360 stays.
float WrappedOnce(float degrees, float low, float high) {
    if (degrees < low) return degrees + 360;
    return degrees > high ? degrees - 360 : degrees;
}

// An angle such as -0.4 is formatted as "-0", which is shown as 0.
CString WholeDegrees(float degrees) {
    const CString text = Corvane::Format(L"%.0f", degrees);
    return text == L"-0" ? CString(L"0") : text;
}

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CDlg3DTool, CDialog)
    ON_EN_KILLFOCUS(IDC_ANGLE_H, &CDlg3DTool::OnEditDone)
    ON_EN_KILLFOCUS(IDC_ANGLE_V, &CDlg3DTool::OnEditDone)
    ON_MESSAGE(WM_TABLE_EDITRETURN, &CDlg3DTool::OnEditReturn)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()
// clang-format on

CDlg3DTool::CDlg3DTool(CWnd* pParent) : CDialog(IDD_VIEW_ANGLES, pParent) {}

CDlg3DTool::~CDlg3DTool() {
    // An edit that loses the focus by being destroyed must not reach the view, which may be half gone.
    m_bIgnoreEdits = true;
    // The window goes here, while the members that its handlers use still exist.
    CDialog::DestroyWindow();
}

BOOL CDlg3DTool::Create(CWnd* pView) {
    m_pView = pView;
    return m_pCoor && CDialog::Create(IDD_VIEW_ANGLES, pView);
}

void CDlg3DTool::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_ANGLE_V, m_editV);
    DDX_Control(pDX, IDC_ANGLE_H, m_editH);
    DDX_Text(pDX, IDC_ANGLE_H, m_fHAngle);
    DDX_Text(pDX, IDC_ANGLE_V, m_fVAngle);
}

BOOL CDlg3DTool::OnInitDialog() {
    m_fHAngle = InDegrees(m_pCoor->m_fAngle1);
    m_fVAngle = InDegrees(m_pCoor->m_fAngle2);
    CDialog::OnInitDialog();
    m_ToolTip.Create(this);
    m_ToolTip.Activate(TRUE);
    m_ToolTip.AddTool(&m_editH, L"水平方向视角(度)");
    m_ToolTip.AddTool(&m_editV, L"竖直方向视角(度)");
    return TRUE;
}

BOOL CDlg3DTool::PreTranslateMessage(MSG* pMsg) {
    m_ToolTip.RelayEvent(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

void CDlg3DTool::SetViewAngles(float horizontal, float vertical) {
    m_pCoor->m_fAngle1 = static_cast<float>(Corvane::Radians(horizontal));
    m_pCoor->m_fAngle2 = static_cast<float>(Corvane::Radians(vertical));
    if (m_pView) m_pView->Invalidate();
}

void CDlg3DTool::ApplyAngles() {
    m_fHAngle = WrappedOnce(m_fHAngle, 0, 360);
    m_fVAngle = std::clamp(m_fVAngle, -90.f, 90.f);
    // Shows the corrected values even if the view does not change: a vertical 100 becomes 90 in
    // the edit.
    UpdateData(FALSE);
    // Leaving an edit without a change comes here too, and then needs no repaint.
    if (Differs(m_fHAngle, m_pCoor->m_fAngle1) || Differs(m_fVAngle, m_pCoor->m_fAngle2))
        SetViewAngles(m_fHAngle, m_fVAngle);
}

void CDlg3DTool::TurnBy(float horizontal, float vertical) {
    // Starting from the view's angles keeps the rounding of the edits from adding up over many
    // small turns. 175 turned by 10 gives -175.
    const float newHorizontal = WrappedOnce(InDegrees(m_pCoor->m_fAngle1) + horizontal, -180, 180);
    const float newVertical = WrappedOnce(InDegrees(m_pCoor->m_fAngle2) + vertical, -180, 180);
    SetViewAngles(newHorizontal, newVertical);
    m_editH.SetWindowText(WholeDegrees(newHorizontal));
    m_editV.SetWindowText(WholeDegrees(newVertical));
    // Takes the rounded texts back into the members, so the next spin goes on from the numbers
    // shown.
    UpdateData(TRUE);
}

void CDlg3DTool::OnEditDone() {
    // The box that refuses a text takes the focus from the edit, which would bring us here again.
    if (std::exchange(m_bIgnoreEdits, true)) return;
    UpdateData(TRUE);
    ApplyAngles();
    m_bIgnoreEdits = false;
}

LRESULT CDlg3DTool::OnEditReturn(WPARAM, LPARAM) {
    OnEditDone();
    return 0;
}

void CDlg3DTool::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    // Both spins report to this handler, and the control's handle in lParam tells them apart.
    const int spin = ::GetDlgCtrlID(reinterpret_cast<HWND>(GetCurrentMessage()->lParam));
    if ((spin == IDC_SPIN_H || spin == IDC_SPIN_V) && (nSBCode == SB_LINEUP || nSBCode == SB_LINEDOWN)) {
        (spin == IDC_SPIN_H ? m_fHAngle : m_fVAngle) += nSBCode == SB_LINEUP ? SpinDegrees : -SpinDegrees;
        // Limits the sum: a horizontal 355 plus 10 becomes 5, while a vertical 85 plus 10 stops at
        // 90.
        ApplyAngles();
    }
    CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}
