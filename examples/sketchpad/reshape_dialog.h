// The dialog in which copies of a sketch's members are reshaped by their grips.
#pragma once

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
    CGraphWnd m_drawing;
};
