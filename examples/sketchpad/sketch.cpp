// The sketchpad's document and its view.
#include "sketch.h"

#include "drawing_commands.h"
#include "reshape_dialog.h"
#include "resource_ids.h"
#include "sheet_dialog.h"

#include <corvane/platform/view/commands.h>
#include <corvane/platform/view/resource_ids.h>

// Builds a starting bay of columns and beams in the document and lets the view draw, delete,
// measure and print its members. The document holds the members and the grid; the view's commands
// reach them through GetContain and GetBeiJin. Drawing and measuring go on as work objects given
// to DoWork, while reshaping and the sheet run in modal dialogs.
IMPLEMENT_DYNCREATE(Sketch, CDocument)
IMPLEMENT_DYNCREATE(SketchView, CDtView)

BOOL Sketch::OnNewDocument() {
    grid.m_strKuaX = L"6*4";
    grid.m_strKuaY = L"6 3 6";
    grid.m_strKuaZ = L"3.6";

    // The member is added as soon as it has its number, so the next GetNextID call can take it
    // into account.
    const auto add = [&](CGouJian* member) {
        member->set_m_dwGouJianID(members.GetNextID(member->get_Gjlx()));
        members.AddGoujian(member);
    };
    // Starting from the last corner closes the ring: the first beam runs from (0, 6000) to (0, 0)
    // and the fourth from (6000, 6000) back to (0, 6000).
    CFPoint previous(0, 6000);
    for (const CFPoint& corner : {CFPoint(0, 0), CFPoint(6000, 0), CFPoint(6000, 6000), CFPoint(0, 6000)}) {
        add(new Column(corner));
        add(new Beam(std::exchange(previous, corner), corner));
    }
    members.UndoInit();
    return CDocument::OnNewDocument();
}

// clang-format off
BEGIN_MESSAGE_MAP(SketchView, CDtView)
    ON_COMMAND_RANGE(ID_DRAW_POINT, ID_DRAW_POLYLINE, &SketchView::OnDrawCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_DRAW_POINT, ID_DRAW_POLYLINE, &SketchView::OnUpdateDrawCommand)
    ON_COMMAND(ID_DTVIEW_UNDO, &SketchView::OnUndo)
    ON_COMMAND(ID_DTVIEW_REDO, &SketchView::OnRedo)
    ON_UPDATE_COMMAND_UI(ID_DTVIEW_UNDO, &SketchView::OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_DTVIEW_REDO, &SketchView::OnUpdateRedo)
    ON_COMMAND(ID_DELETE, &SketchView::OnDelete)
    ON_COMMAND(ID_RESHAPE, &SketchView::OnReshape)
    ON_COMMAND(ID_MEASURE, &SketchView::OnMeasure)
    ON_COMMAND(ID_VIEW_ANGLES, &SketchView::OnViewAngles)
    ON_COMMAND(ID_SHEET, &SketchView::OnSheet)
END_MESSAGE_MAP()
// clang-format on

void SketchView::OnInitialUpdate() {
    CDtView::OnInitialUpdate();
    AutoSelect();
    // By then the window has its final size.
    PostMessage(WM_COMMAND, ID_SHOW_ALL);
}

int SketchView::GetMaxRect(CFPoint& low, CFPoint& high) {
    constexpr CFPoint Margin(2000, 2000);
    // The extent joins the grid and the members, then grows by the margin on all sides: 0 to 6000
    // becomes -2000 to 8000.
    const CFRect extent = GetBeiJin()->GetFrect(&m_Coor) | GetContain()->GetMaxRect(&m_Coor);
    low = extent.Nearest() - Margin;
    high = extent.Furthest() + Margin;
    return 1;
}

void SketchView::OnDraw(CDC* dc) {
    GetBeiJin()->Draw(dc, &m_Coor);
    // Members are painted after the grid, so they cover its lines.
    for (CGouJian* member : *GetContain()) member->Draw(dc, &m_Coor);
    CDtView::OnDraw(dc);
}

void SketchView::OnDrawCommand(UINT id) {
    // The subtraction yields the DRAWTYPE, so the command IDs have to keep the order of that
    // enumeration.
    DoWork(new DrawMembers(this, static_cast<DRAWTYPE>(id - ID_DRAW), static_cast<int>(id)));
}

void SketchView::OnDelete() {
    GetContain()->Start();
    for (CGouJian* member : GetSelection()) {
        // The member's area is invalidated while the member is still in the container.
        InvalObj(member);
        GetContain()->DeleteGouJian(member);
    }
}

void SketchView::OnReshape() {
    // The selection is emptied first, so it holds no member that the dialog may change.
    Clearm_pSelectedList();
    if (ReshapeDialog(GetSketch(), this).DoModal() == IDOK) Invalidate();
}

void SketchView::OnMeasure() {
    DoWork(new CMeasureDist(this, ID_MEASURE));
}

void SketchView::OnViewAngles() {
    m_anglesShown = !m_anglesShown;
    ShowRotateDlg(m_anglesShown);
}

void SketchView::OnSheet() {
    Clearm_pSelectedList();
    // The dialog lives for this statement alone, so a layout made on the sheet is gone once it
    // closes.
    SheetDialog(*GetContain(), this).DoModal();
}
