// A host program that shows a pile foundation, or its settlement, in an OpenGL window.
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/dialog.h>

#include "foundation.h"
#include "resource_ids.h"
#include "settlement.h"
#include "view.h"

namespace {

// Runs one modal dialog whose OpenGL child sends it WM_OPENGL_NOTIFY, and answers by drawing
// either the foundation or the settlement, as the check box says. OnInitDialog creates the child
// first, since the later steps use it. A draw notice can come for the screen or for picking, so
// this asks OpenGL for the current render mode.
bool IsPicking() {
    GLint mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    return mode == GL_SELECT;
}

class MainDialog : public CDialog {
public:
    MainDialog() : CDialog(IDD_MAIN) {}

private:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CreateOpenGlWnd(this, &m_view, IDC_VIEW, SW_SHOWNA);
        m_view.m_nViewMode = Corvane::ViewOrbit;
        m_view.m_Camera.PositionCamera(0, 0, 20, 0, -0.5f, 0, 0, 1, 0);
        m_view.m_fRotX = 24;
        m_view.m_fRotY = 335;
        m_view.m_fRotFactorX = m_view.m_fRotFactorY = 0.4f;
        m_view.EnableSelect();
        m_foundation.Prepare(m_view);

        // These addresses point into m_settlement. It is declared before m_view, so it is
        // destroyed after it.
        m_view.m_pDxf = m_settlement.drawing.get();
        m_view.m_pChang = &m_settlement.field;
        m_view.BuildListDxf();
        return TRUE;
    }

    void DrawScene() {
        if (IsDlgButtonChecked(IDC_SETTLEMENT))
            m_view.RenderDxf();
        else
            m_foundation.Draw(m_view, !IsPicking());
        // Selection mode writes no pixels, so a swap then would show a buffer without a new
        // picture.
        if (!IsPicking()) SwapBuffers(wglGetCurrentDC());
    }

    afx_msg LRESULT OnViewNotice(WPARAM notice, LPARAM) {
        if (notice == Corvane::GlDrawScene) DrawScene();
        if (notice == Corvane::GlClick) SetDlgItemText(IDC_STATUS, Foundation::Describe(m_view.m_nSelectedID));
        // Draw notices are left out, or each drawing would ask for the next while a button is
        // held.
        if (notice != Corvane::GlDrawScene && (m_view.m_bLDown || m_view.m_bMDown)) Redraw();
        return 0;
    }

    afx_msg LRESULT OnMoved(WPARAM, LPARAM) {
        m_view.Follow(GetDlgItem(IDC_VIEW));
        return Default();
    }

    afx_msg void Redraw() { m_view.Invalidate(FALSE); }

    Foundation m_foundation;
    Settlement m_settlement;
    View m_view;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainDialog, CDialog)
    ON_MESSAGE(WM_OPENGL_NOTIFY, &MainDialog::OnViewNotice)
    ON_MESSAGE(WM_MOVE, &MainDialog::OnMoved)
    ON_BN_CLICKED(IDC_SETTLEMENT, &MainDialog::Redraw)
END_MESSAGE_MAP()

class PilesApp : public CWinApp {
public:
    BOOL InitInstance() override {
        MainDialog().DoModal();
        // FALSE ends the program without a message loop, as the dialog has already run its own.
        return FALSE;
    }
};

}  // namespace

CORVANE_APPLICATION(PilesApp)
