// A document/view host that sketches columns and beams on an axis grid.
#include "resource_ids.h"
#include "sketch.h"

#include <corvane/framework/frames/doc_template.h>
#include <corvane/framework/frames/status_bar.h>
#include <corvane/framework/windows/application.h>
#include <corvane/platform/view/main_frame.h>

namespace {

// Starts a multiple-document program with one maximised sketch. InitInstance registers the
// template first, since OnFileNew makes the sketch from it, and loads the frame before that, so
// that the sketch has a parent. OnCreate adds the status bar and the docked tool bars while the
// frame is being created.
class MainFrame : public CBMDIFrmWnd {
    afx_msg int OnCreate(CREATESTRUCT* create) {
        constexpr UINT Panes[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
        constexpr int StepWidth = 70, PointWidth = 240;
        // The base class creates its part first. A result of -1 makes the creation fail, so
        // LoadFrame reports failure and the program ends.
        if (CBMDIFrmWnd::OnCreate(create) == -1 || !m_statusBar.Create(this)) return -1;
        // The panes must exist before their widths are set. Pane 0 keeps its defaults.
        m_statusBar.SetIndicators(Panes, std::size(Panes));
        m_statusBar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, StepWidth);
        m_statusBar.SetPaneInfo(2, ID_SEPARATOR, SBPS_NORMAL, PointWidth);

        // Docking is enabled before a bar is docked.
        EnableDocking(CBRS_ALIGN_ANY);
        if (CreatToolBar() == -1) return -1;
        DockControlBarRightOf(&m_wndLocateBar, &m_wndShowBar);
        return 0;
    }

    CStatusBar m_statusBar;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainFrame, CBMDIFrmWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class SketchpadApp : public CWinApp {
public:
    SketchpadApp() : CWinApp(L"结构草图") {}

    BOOL InitInstance() override {
        AddDocTemplate(new CMultiDocTemplate(IDR_SKETCHPAD, RUNTIME_CLASS(Sketch), RUNTIME_CLASS(CMDIChildWnd),
                                             RUNTIME_CLASS(SketchView)));
        auto* frame = new MainFrame;
        if (!frame->LoadFrame(IDR_SKETCHPAD)) return FALSE;
        m_pMainWnd = frame;
        frame->MoveWindow(40, 40, 1100, 760);
        frame->ShowWindow(m_nCmdShow);
        OnFileNew();
        // There is no active child if no sketch could be opened, hence the test.
        if (CMDIChildWnd* child = frame->MDIGetActive()) child->MDIMaximize();
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SketchpadApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, &SketchpadApp::OnFileNew)
END_MESSAGE_MAP()

}  // namespace

CORVANE_APPLICATION(SketchpadApp)
