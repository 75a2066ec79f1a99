// The drawing view's life, its message map, and what it passes on to the tool.
#include <corvane/platform/view/dt_view.h>

#include <corvane/display/resource_ids.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/frames/status_bar.h>
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/platform/dialogs/layer_dialog.h>
#include <corvane/platform/dialogs/view_angle_dialog.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/view/commands.h>
#include <corvane/platform/view/resource_ids.h>

namespace {

// Routes window messages and menu commands to the input tool, the view tools and the base view,
// and shows the tool's state in the main frame's status bar. Moves and keys go to CDrawTool first
// and to CView last, while a left press goes either to CDrawTool or to the active view tool.
// Prompt, step and cursor point all pass through ShowInStatusBar, with these values as pane
// indexes. The cursor shape is decided by WantsCrossHair alone, both when the state changes and
// when the system asks.
enum StatusPane { PromptPane = 0, StepPane, LocatePane };

// Looks the bar up anew on each call, so no pointer to it can go stale when the frame rebuilds its
// bars. Without a frame or a bar the text is simply dropped.
void ShowInStatusBar(StatusPane pane, const wchar_t* text) {
    const CWnd* frame = AfxGetMainWnd();
    if (!frame) return;
    // The cast gives null both when no window has this id and when the one found is of another
    // class.
    if (auto* bar = dynamic_cast<CStatusBar*>(frame->GetDescendantWindow(AFX_IDW_STATUS_BAR)))
        bar->SetPaneText(pane, text);
}

}  // namespace

// Lets the framework create the view from its runtime class, which is why the protected
// constructor takes no arguments.
IMPLEMENT_DYNCREATE(CDtView, CView)

// clang-format off
BEGIN_MESSAGE_MAP(CDtView, CView)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SIZE()

    ON_COMMAND(ID_SHOW_LARGER, &CDtView::OnShowZoomOut)
    ON_COMMAND(ID_SHOW_SMALLER, &CDtView::OnShowZoomIn)
    ON_COMMAND(ID_SHOW_ALL, &CDtView::OnShowAll)
    ON_COMMAND(ID_SHOW_MOVE, &CDtView::OnShowMove)
    ON_COMMAND(ID_SHOW_RECT, &CDtView::OnShowRect)
    ON_COMMAND(ID_SHOW_AGAIN, &CDtView::OnShowAgain)
    ON_COMMAND(ID_SHOW_PREVIOUS, &CDtView::OnShowPre)
    ON_UPDATE_COMMAND_UI(ID_SHOW_PREVIOUS, &CDtView::OnUpdateShowPre)
    ON_UPDATE_COMMAND_UI(ID_SHOW_MOVE, &CDtView::OnUpdateShowMove)
    ON_UPDATE_COMMAND_UI(ID_SHOW_RECT, &CDtView::OnUpdateShowRect)
    ON_MESSAGE(WM_DTVIEW_SHOW, &CDtView::OnWmShow)

    ON_COMMAND(ID_DXFWND_ALL, &CDtView::OnBtnshowAll)
    ON_COMMAND(ID_DXFWND_CANCEL, &CDtView::OnBtnshowExit)
    ON_COMMAND(ID_DXFWND_PAN, &CDtView::OnBtnshowPan)
    ON_COMMAND(ID_DXFWND_PREVIOUS, &CDtView::OnBtnshowPre)
    ON_COMMAND(ID_DXFWND_WINDOW_ZOOM, &CDtView::OnBtnshowWin)
    ON_COMMAND(ID_DXFWND_ZOOM, &CDtView::OnBtnshowZoom)
    ON_COMMAND(ID_DXFWND_ROTATE, &CDtView::OnBtnshowRot)

    ON_COMMAND(ID_LAYER_MANAGE, &CDtView::OnLayerManage)
    ON_COMMAND(ID_LAYER_CHANGE, &CDtView::OnLayerChange)
    ON_UPDATE_COMMAND_UI(ID_LAYER_CHANGE, &CDtView::OnUpdateLayerChange)
    ON_MESSAGE(WM_DTVIEW_WORK, &CDtView::OnWmDtviewWork)

    ON_COMMAND(ID_LOCATE_ABSOLUTE, &CDtView::OnDDJueDui)
    ON_COMMAND(ID_LOCATE_RELATIVE, &CDtView::OnDDXiangDui)
    ON_COMMAND(ID_LOCATE_STEP, &CDtView::OnDDBuChang)
    ON_COMMAND(ID_LOCATE_SNAP_KINDS, &CDtView::OnDDDuiXiang)
    ON_COMMAND(ID_LOCATE_SNAP, &CDtView::OnDDZhuangTai)
    ON_UPDATE_COMMAND_UI(ID_LOCATE_ABSOLUTE, &CDtView::OnUpdateDDJueDui)
    ON_UPDATE_COMMAND_UI(ID_LOCATE_RELATIVE, &CDtView::OnUpdateDDXiangDui)
    ON_UPDATE_COMMAND_UI(ID_LOCATE_STEP, &CDtView::OnUpdateDDBuChang)
    ON_UPDATE_COMMAND_UI(ID_LOCATE_SNAP_KINDS, &CDtView::OnUpdateDDDuiXiang)
    ON_UPDATE_COMMAND_UI(ID_LOCATE_SNAP, &CDtView::OnUpdateDDZhuangTai)

    ON_COMMAND(ID_SELECT_PICK, &CDtView::OnEditSselect)
    ON_COMMAND(ID_SELECT_RECT, &CDtView::OnEditWselect)
    ON_COMMAND(ID_SELECT_POLYGON, &CDtView::OnEditMselect)
    ON_UPDATE_COMMAND_UI(ID_SELECT_PICK, &CDtView::OnUpdateEditSselect)
    ON_UPDATE_COMMAND_UI(ID_SELECT_RECT, &CDtView::OnUpdateEditWselect)
    ON_UPDATE_COMMAND_UI(ID_SELECT_POLYGON, &CDtView::OnUpdateEditMselect)
    ON_MESSAGE(WM_DTVIEW_SELECT, &CDtView::On_EDIT_SSELECT)
    ON_MESSAGE(WM_DTVIEW_SELECTRECT, &CDtView::On_EDIT_WSELECT)
    ON_MESSAGE(WM_DTVIEW_SELECTPOLY, &CDtView::On_EDIT_MSELECT)

    ON_COMMAND_EX(ID_CATCH_NODE, &CDtView::OnCatchOne)
    ON_COMMAND_EX(ID_CATCH_MID, &CDtView::OnCatchOne)
    ON_COMMAND_EX(ID_CATCH_THIRD, &CDtView::OnCatchOne)
    ON_COMMAND_EX(ID_CATCH_GRID, &CDtView::OnCatchOne)
END_MESSAGE_MAP()
// clang-format on

CDtView::CDtView() : m_pSelectedList(new ComponentList) {}

CDtView::~CDtView() {
    // The exchange clears the member before the delete starts, so code that runs during the
    // destruction finds null instead of a dangling pointer.
    delete std::exchange(m_pDlg3DTool, nullptr);
    // The command goes first: its destructor may still use the view.
    delete std::exchange(m_pWork, nullptr);
    // Follows the command, whose destructor may still read the selection. Only the list is freed:
    // its elements are plain pointers, and the components live on.
    delete m_pSelectedList;
}

void CDtView::OnInitialUpdate() {
    ShowStep();
    ShowLocate();
    ShowOffset();
    // From here on RedrawView, which skips a null handle, repaints this window.
    m_hOwnerWnd = m_hWnd;
}

void CDtView::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
    if (lHint == UpdateEverything) {
        Invalidate();
    } else if (lHint == UpdateComponent) {
        // Merely undoes the sender's own reinterpret_cast. A pointer turned into a CObject* in
        // another way might carry a different address. A null is stopped in InvalObj.
        InvalObj(reinterpret_cast<CGouJian*>(pHint));
    } else if (lHint == UpdateComponents && pHint) {
        // The list itself is checked for null above, and null entries are skipped by InvalObj.
        for (CGouJian* component : *static_cast<ComponentList*>(pHint)) InvalObj(component);
    }
}

void CDtView::InvalObj(CGouJian* component) {
    if (component) Corvane::InvalidateComponent(*this, m_Coor, *component);
}

void CDtView::SetPromptText(CString text) {
    ShowInStatusBar(PromptPane, text);
}

void CDtView::ShowStep() const {
    // The step is kept in world units but shown in metres: at one millimetre per unit, 500 reads
    // 0.500.
    ShowInStatusBar(StepPane, Corvane::Format(L"%.3f", ToMetres(m_fStep)));
}

void CDtView::ShowLocate() const {
    const CFPoint at = ToMetres(CursorPoint());
    ShowInStatusBar(LocatePane, Corvane::Format(L"[%.3f , %.3f , %.3f]", at.x, at.y, at.z));
}

// Sets the shape at once, without waiting for the next mouse message. OnSetCursor must come to the
// same answer, or the next WM_SETCURSOR would undo the choice made here.
void CDtView::SwitchCursor() {
    ::SetCursor(WantsCrossHair() ? AfxGetApp()->LoadCursor(IDC_CURSOR_CROSSHAIR) : Corvane::ArrowCursor());
}

BOOL CDtView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (!WantsCrossHair()) return CView::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(AfxGetApp()->LoadCursor(IDC_CURSOR_CROSSHAIR));
    // TRUE marks the message as handled, which keeps default processing from putting another
    // cursor in place of the cross-hair.
    return TRUE;
}

void CDtView::OnLButtonDown(UINT nFlags, CPoint point) {
    // A view tool takes the press whole: it enters no point and picks nothing, so the input in progress goes on
    // afterwards as it was.
    if (m_nShowTool == NoShowTool)
        CDrawTool::OnLButtonDown(nFlags, point);
    else
        LButtonDown(nFlags, point);
    // The base view gets the press in both cases, with the arguments unchanged.
    CView::OnLButtonDown(nFlags, point);
}

void CDtView::OnLButtonUp(UINT nFlags, CPoint point) {
    // This is the view tools' handler. CDrawTool is not told of releases from here, as it works on
    // presses, moves and keys.
    LButtonUp(nFlags, point);
    CView::OnLButtonUp(nFlags, point);
}

void CDtView::OnRButtonDown(UINT nFlags, CPoint point) {
    CDrawTool::OnRButtonDown(nFlags, point);
    CView::OnRButtonDown(nFlags, point);
}

void CDtView::OnMouseMove(UINT nFlags, CPoint point) {
    // Unlike a press, a move goes to both sides. The input tool can thus follow the pointer even
    // while a view tool is active, and it does so before the view tool acts.
    CDrawTool::OnMouseMove(nFlags, point);
    MouseMove(nFlags, point);
    CView::OnMouseMove(nFlags, point);
}

void CDtView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The OnDD menu commands arrive here too, because they post WM_KEYDOWN with the code of their
    // key. Giving a key another meaning in CDrawTool::OnKeyDown or OnDrawingKey therefore changes
    // the matching menu command as well.
    CDrawTool::OnKeyDown(nChar, nRepCnt, nFlags);
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDtView::OnSetFocus(CWnd* pOldWnd) {
    CView::OnSetFocus(pOldWnd);
    m_bFocus = 1;
}

void CDtView::OnKillFocus(CWnd* pNewWnd) {
    CView::OnKillFocus(pNewWnd);
    m_bFocus = 0;
}

void CDtView::OnLayerManage() {
    CDlgLayer dialog;
    dialog.m_pContain = GetContain();
    dialog.m_pView = this;
    // Without a container there are no layers to manage, and the dialog is not opened. It is modal
    // and lives on the stack, so the two pointers it borrows are needed only during this call.
    if (dialog.m_pContain) dialog.DoModal();
}

void CDtView::OnLayerChange() {
    // DoWork takes ownership, so the command must not be deleted here. Its constructor runs before
    // DoWork is entered, which means that the view's filter already admits every type while the
    // previous command is being replaced.
    DoWork(new CChgLayer(this, ID_LAYER_CHANGE));
}

void CDtView::OnUpdateLayerChange(CCmdUI* pCmdUI) {
    // This is the id that OnLayerChange gives its command, so the two must stay the same for the
    // menu item to be checked while that command runs.
    pCmdUI->SetCheck(m_nCurCommand == ID_LAYER_CHANGE);
}
