// The dialog for the step of the arrow keys, and the ladder of customary steps.
#include <corvane/platform/dialogs/step_dialog.h>

#include <corvane/foundation/text/parse.h>
#include <corvane/framework/core/format.h>
#include <corvane/platform/view/resource_ids.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Lets the user type or pick a step, and moves a step up or down a fixed ladder. The ladder must
// run from largest to smallest, since the search and the neighbour lookups depend on that order.
constexpr std::array Ladder{10.f, 5.f, 2.f, 1.f, 0.5f, 0.2f, 0.1f, 0.05f, 0.02f, 0.01f, 0.005f, 0.002f, 0.001f};
// A step comes back from world units with a rounding error.
constexpr float RelativeAllowance = 1e-5f;

// Finds the largest rung that the step reaches, or the end if there is none. With the allowance
// 0.499999 still reaches 0.5.
auto RungReachedBy(float metres) {
    return std::ranges::find_if(Ladder, [=](float rung) { return metres >= rung * (1 - RelativeAllowance); });
}

CString StepText(float metres) {
    return Corvane::Format(L"%.3f", metres);
}

}  // namespace

CDtStepDlg::CDtStepDlg(CWnd* pParent) : CDialog(IDD_STEP, pParent) {}

float CDtStepDlg::NextLarger(float metres) {
    const auto rung = RungReachedBy(metres);
    return rung == Ladder.begin() || rung == Ladder.end() ? metres : rung[-1];
}

float CDtStepDlg::NextSmaller(float metres) {
    // Without this, 30 would reach the rung 10 and go on to 5.
    if (metres > Ladder.front() * (1 + RelativeAllowance)) return Ladder.front();
    const auto rung = RungReachedBy(metres);
    // The last rung has none below it, so 0.001 stays.
    return Ladder.end() - rung > 1 ? rung[1] : metres;
}

void CDtStepDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_CBString(pDX, IDC_STEP, m_strStep);
}

BOOL CDtStepDlg::OnInitDialog() {
    m_strStep = StepText(m_fStep);
    CDialog::OnInitDialog();
    for (float rung : Ladder)
        ::SendDlgItemMessage(m_hWnd, IDC_STEP, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(StepText(rung).GetString()));
    return TRUE;
}

void CDtStepDlg::OnOK() {
    UpdateData(TRUE);
    m_fStep = static_cast<float>(Corvane::ParseReal(m_strStep.View()));
    // Zero, negative, infinite and NaN values keep the dialog open.
    if (m_fStep > 0 && std::isfinite(m_fStep)) EndDialog(IDOK);
}
