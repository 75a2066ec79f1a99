// The dialog in which copies of a sketch's members are reshaped by their grips.
#include "reshape_dialog.h"

#include "resource_ids.h"
#include "sketch.h"

namespace {

// A clone keeps the id, but not the layer.
CGouJian* UnselectedCopy(const CGouJian& component) {
    CGouJian* copy = component.Clone();
    copy->m_strLayer = component.m_strLayer;
    copy->set_m_byteStatus(CGouJian::StatusNormal);
    return copy;
}

}  // namespace

ReshapeDialog::ReshapeDialog(Sketch& sketch, CWnd* parent) : CDialog(IDD_RESHAPE, parent), m_sketch(sketch) {}

BOOL ReshapeDialog::OnInitDialog() {
    // The layers go first, or the members would make plain ones of the same names.
    for (const bool layers : {true, false})
        for (CGouJian* component : m_sketch.members)
            if ((Corvane::AsLayer(component) != nullptr) == layers) m_drawing.AddGouJian(UnselectedCopy(*component));
    m_drawing.UndoInit();
    m_blank.New_MemDxf();
    m_drawing.m_pDxf = &m_blank;
    m_drawing.m_BeiJing = m_sketch.grid;
    m_drawing.m_nCatchMask = CGraphWnd::CatchGridNodes;
    CreateGraphWnd(this, &m_drawing, IDC_DRAWING, SW_SHOW);
    m_drawing.All();
    return CDialog::OnInitDialog();
}

void ReshapeDialog::OnOK() {
    if (m_drawing.CanUndo()) {
        CObjectUndoContain& members = m_sketch.members;
        members.Start();
        for (CGouJian* component : *m_drawing.GetContain()) {
            if (Corvane::AsLayer(component)) continue;
            members.DeleteGouJian(members.FindGouJian(component->GetID()));
            members.AddGoujian(UnselectedCopy(*component));
        }
    }
    CDialog::OnOK();
}
