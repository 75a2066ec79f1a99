// The dialog that lays the sketch out on a sheet and prints it.
#include "sheet_dialog.h"

#include "placed_plan.h"
#include "sheet_ids.h"
#include "title_block.h"

#include <corvane/framework/windows/application.h>

// Places a copy of the sketch on a sheet, surrounds it with a title block and passes the page,
// field, undo and print commands on to the sheet window. The constructor places the sketch before
// the dialog has a window. OnInitDialog then creates the view and loads the title block by way of
// a file in the temporary folder.
BEGIN_MESSAGE_MAP(SheetDialog, CDialog)
    ON_COMMAND(IDC_SHEET_PAGE, &SheetDialog::OnPage)
    ON_COMMAND(IDC_SHEET_FIELDS, &SheetDialog::OnFields)
    ON_COMMAND(IDC_SHEET_UNDO, &SheetDialog::OnUndo)
    ON_COMMAND(IDC_SHEET_REDO, &SheetDialog::OnRedo)
    ON_COMMAND(IDC_SHEET_PRINT, &SheetDialog::OnPrint)
END_MESSAGE_MAP()

SheetDialog::SheetDialog(CObjectUndoContain& sketch, CWnd* parent) : CDialog(IDD_SHEET, parent) {
    m_sheet.New_MemDxf();
    m_window.m_pDxf = &m_sheet;
    m_window.m_nSelMode = CAdvDxfWnd::SelSingle;
    PlaceSketch(sketch);
}

void SheetDialog::PlaceSketch(CObjectUndoContain& sketch) {
    const auto drawing = std::make_shared<DXF>();
    drawing->New_MemDxf();
    sketch.FormDxf(drawing.get());
    // An empty sketch leaves the sheet without a plan.
    if (drawing->m_EntityList.IsEmpty()) return;

    constexpr CFRect AboveTitleBlock(35, 40, 185, 277);
    auto* const plan = new PlacedPlan(drawing, AboveTitleBlock);
    plan->set_m_dwGouJianID(m_window.GetNextID(PlacedPlan::Type));
    m_window.AddGouJian(plan);
    m_window.UndoInit();
}

BOOL SheetDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CreateGraphWnd(this, &m_window, IDC_SHEET_PLACE, SW_SHOW);
    wchar_t folder[MAX_PATH + 1] = {};
    ::GetTempPathW(MAX_PATH, folder);
    // GetTempPathW ends the folder with a backslash, so the name can follow directly.
    const CString path = CString(folder) + L"sketchpad_title_block.dxf";
    if (!WriteTitleBlock(path)) AfxMessageBox(L"无法写入图框文件。");
    // The file is deleted right after this call, so UpdateMB has to finish reading before it
    // returns.
    m_window.UpdateMB(path);
    ::DeleteFileW(path);
    return TRUE;
}

void SheetDialog::OnPrint() {
    // A selected component would be printed with its grips.
    m_window.ClearSelectedList();
    m_window.Print();
}
