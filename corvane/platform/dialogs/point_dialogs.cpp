// The dialogs for typing a point: by its coordinates, or by its offset from the last one.
#include <corvane/platform/dialogs/point_dialogs.h>

#include <corvane/geometry/angles.h>
#include <corvane/platform/view/resource_ids.h>

#include <cmath>

// Moves typed coordinates between edits and float members for two dialogs, one for a point and one
// for an offset. In the offset dialog one pair of edits serves two forms, so m_nCoord tells what
// m_fA and m_fB mean, and OnOK turns a polar entry into increments before it closes.
CDtLocateDlg::CDtLocateDlg(CWnd* pParent) : CDialog(IDD_LOCATE, pParent) {}

void CDtLocateDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_POINT_X, m_fX);
    DDX_Text(pDX, IDC_POINT_Y, m_fY);
    DDX_Text(pDX, IDC_POINT_Z, m_fZ);
}

// clang-format off
BEGIN_MESSAGE_MAP(CDtOffsetDlg, CDialog)
    ON_BN_CLICKED(IDC_OFFSET_CARTESIAN, &CDtOffsetDlg::OnCartesian)
    ON_BN_CLICKED(IDC_OFFSET_POLAR, &CDtOffsetDlg::OnPolar)
END_MESSAGE_MAP()
// clang-format on

CDtOffsetDlg::CDtOffsetDlg(CWnd* pParent) : CDialog(IDD_OFFSET, pParent) {}

void CDtOffsetDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_POINT_X, m_fA);
    DDX_Text(pDX, IDC_POINT_Y, m_fB);
    DDX_Radio(pDX, IDC_OFFSET_CARTESIAN, m_nCoord);
    DDX_Text(pDX, IDC_POINT_Z, m_fZ);
}

void CDtOffsetDlg::OnCartesian() {
    ShowForm(Cartesian, L"X坐标(米):", m_fDX, L"Y坐标(米):", m_fDY);
}

void CDtOffsetDlg::OnPolar() {
    // atan2 takes the quadrant from both signs: increments 0 and 2 show radius 2 and angle 90.
    const float angle = static_cast<float>(Corvane::Degrees(std::atan2(double{m_fDY}, double{m_fDX})));
    ShowForm(Polar, L"矢径(米):", std::hypot(m_fDX, m_fDY), L"极角(度):", angle);
}

void CDtOffsetDlg::ShowForm(Form form, const wchar_t* labelA, float a, const wchar_t* labelB, float b) {
    // A click on the form already shown must not replace the typed values with the kept
    // increments.
    if (m_nCoord == form) return;
    SetDlgItemText(IDC_OFFSET_LABEL_A, labelA);
    SetDlgItemText(IDC_OFFSET_LABEL_B, labelB);
    m_nCoord = form;
    m_fA = a;
    m_fB = b;
    UpdateData(FALSE);
}

void CDtOffsetDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_nCoord == Polar) {
        // Radius and angle are taken out first, because the assignments below reuse their fields.
        const double radius = m_fA, angle = Corvane::Radians(m_fB);
        m_fA = m_fDX = static_cast<float>(radius * std::cos(angle));
        m_fB = m_fDY = static_cast<float>(radius * std::sin(angle));
    }
    EndDialog(IDOK);
}
