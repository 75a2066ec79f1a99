// How the drawing view asks for steps, points and offsets, which the user gives in metres.
#include <corvane/platform/dialogs/point_dialogs.h>
#include <corvane/platform/dialogs/step_dialog.h>
#include <corvane/platform/view/dt_view.h>

// Passes the view's steps, points and offsets through dialogs that work in metres, converting on
// the way in and back on OK. SetLocate and SetOffset return 0 and leave their argument alone when
// the user cancels, whereas SetStep returns 1 in every case. The OnUpdate handlers enable or tick
// the matching commands from the view's input state.
int CDtView::SetStep(float& step, int mode) {
    if (mode == LargerStep) {
        step = FromMetres(CDtStepDlg::NextLarger(ToMetres(step)));
    } else if (mode == SmallerStep) {
        step = FromMetres(CDtStepDlg::NextSmaller(ToMetres(step)));
    } else if (mode == AskForStep) {
        CDtStepDlg dialog(this);
        dialog.m_fStep = ToMetres(step);
        if (dialog.DoModal() == IDOK) step = FromMetres(dialog.m_fStep);
    }
    return 1;
}

int CDtView::SetLocate(CFPoint& point) {
    CDtLocateDlg dialog(this);
    dialog.m_fX = ToMetres(point.x);
    dialog.m_fY = ToMetres(point.y);
    dialog.m_fZ = ToMetres(point.z);
    if (dialog.DoModal() != IDOK) return 0;
    point = FromMetres(CFPoint(dialog.m_fX, dialog.m_fY, dialog.m_fZ));
    return 1;
}

int CDtView::SetOffset(CFPoint& offset) {
    // An offset needs an earlier point to count from; OnUpdateDDXiangDui disables its command
    // under the same condition.
    if (m_nInputNum < 1) return 0;
    CDtOffsetDlg dialog(this);
    dialog.m_fA = ToMetres(offset.x);
    dialog.m_fB = ToMetres(offset.y);
    dialog.m_fZ = ToMetres(offset.z);
    if (dialog.DoModal() != IDOK) return 0;
    offset = FromMetres(CFPoint(dialog.m_fA, dialog.m_fB, dialog.m_fZ));
    return 1;
}

void CDtView::OnUpdateDDJueDui(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsDrawingState() && !m_bCatchOne);
}

void CDtView::OnUpdateDDXiangDui(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsDrawingState() && !m_bCatchOne && m_nInputNum > 0);
}

// Stays enabled while m_bCatchOne is set, unlike the two handlers above.
void CDtView::OnUpdateDDBuChang(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsDrawingState());
}

void CDtView::OnUpdateDDZhuangTai(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bCatchAll != 0);
}
