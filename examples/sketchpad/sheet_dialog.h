// The dialog that lays the sketch out on a sheet and prints it.
#pragma once

#include <corvane/drawing/document/dxf.h>
#include <corvane/framework/windows/dialog.h>
#include <corvane/platform/windows/print_dxf_wnd.h>

/// Shows a copy of the sketch inside a title block.
class SheetDialog : public CDialog {
public:
    SheetDialog(CObjectUndoContain& sketch, CWnd* parent);

protected:
    BOOL OnInitDialog() override;

    void OnPage() { m_window.SetUpPage(); }
    void OnFields() { m_window.TestKeyWord(); }
    void OnUndo() { m_window.Undo(); }
    void OnRedo() { m_window.Redo(); }
    void OnPrint();

    DECLARE_MESSAGE_MAP()

private:
    void PlaceSketch(CObjectUndoContain& sketch);

    DXF m_sheet;
    CPrintDxfWnd m_window;
};
