// The dialog in which copies of a sketch's members are reshaped by their grips.
#pragma once

#include <corvane/drawing/document/dxf.h>
#include <corvane/framework/windows/dialog.h>
#include <corvane/platform/windows/graph_wnd.h>

class Sketch;

/// OK puts the result into the sketch as one undo step.
class ReshapeDialog : public CDialog {
public:
    ReshapeDialog(Sketch& sketch, CWnd* parent);

private:
    BOOL OnInitDialog() override;
    void OnOK() override;

    Sketch& m_sketch;
    DXF m_blank;  ///< A window fits its view only while it has a drawing.
    CGraphWnd m_drawing;
};
