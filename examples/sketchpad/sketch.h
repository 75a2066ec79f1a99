// The sketchpad's document and its view.
#pragma once

#include <corvane/framework/frames/document.h>
#include <corvane/platform/model/axis_grid.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/view/dt_view.h>

/// Members on an axis grid. A new sketch starts with one framed bay.
class Sketch : public CDocument {
    DECLARE_DYNCREATE(Sketch)

public:
    BOOL OnNewDocument() override;

    // The document owns the members and their undo history; the view works on them through the
    // pointer from GetContain.
    CObjectUndoContain members;
    CBeiJing grid;
};

// Keeps no members of its own: both accessors return addresses inside the document, so they are
// valid only while the document is attached.
class SketchView : public CDtView {
    DECLARE_DYNCREATE(SketchView)

public:
    CObjectUndoContain* GetContain() override { return &GetSketch().members; }
    CBeiJing* GetBeiJin() override { return &GetSketch().grid; }
    int GetMaxRect(CFPoint& low, CFPoint& high) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

private:
    // The cast is unchecked and relies on this view being paired with a Sketch.
    Sketch& GetSketch() const { return *static_cast<Sketch*>(GetDocument()); }

    afx_msg void OnDrawCommand(UINT id);
    // The tick compares the running command with the item's ID, which is why OnDrawCommand also
    // hands its ID to DrawMembers.
    afx_msg void OnUpdateDrawCommand(CCmdUI* item) { item->SetCheck(m_nCurCommand == static_cast<int>(item->m_nID)); }
    afx_msg void OnUndo() { GetContain()->Undo(this, &m_Coor); }
    afx_msg void OnRedo() { GetContain()->Redo(this, &m_Coor); }
    afx_msg void OnUpdateUndo(CCmdUI* item) { item->Enable(GetContain()->CanUndo()); }
    afx_msg void OnUpdateRedo(CCmdUI* item) { item->Enable(GetContain()->CanRedo()); }
    afx_msg void OnDelete();
    afx_msg void OnReshape();
    afx_msg void OnMeasure();
    afx_msg void OnViewAngles();
    afx_msg void OnSheet();
    DECLARE_MESSAGE_MAP()

    bool m_anglesShown = false;
};
