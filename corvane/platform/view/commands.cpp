// The commands that come with the drawing view.
#include <corvane/platform/view/commands.h>

#include <corvane/framework/core/format.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/view/dt_view.h>
#include <corvane/tables/bound/input_form.h>

#include <cmath>
#include <vector>

using namespace Corvane;

namespace {

// Null when the user cancels. The choice is remembered by its position, for all views.
CGouJianLayer* AskForLayer(CObjectUndoContain& container) {
    static int chosen = 0;
    CPtrArray layers;
    container.GetLayerUsed(layers);
    // Without layers the form is not shown, and the caller gets the same null as after a cancel.
    if (layers.IsEmpty()) return nullptr;
    std::vector<CString> names;
    for (void* layer : layers) names.emplace_back(static_cast<CGouJianLayer*>(layer)->m_szLayerName);

    CEasyInput form(100, 100);
    form.AddInt(L"转换到图层", &chosen, layers.GetSize(), names.data());
    // The remembered position may come from a longer list: 4, kept from five layers, would index
    // past the end of three.
    if (!form.DoInput(L"请选择") || chosen < 0 || chosen >= layers.GetSize()) return nullptr;
    return static_cast<CGouJianLayer*>(layers[chosen]);
}

}  // namespace

CMeasureDist::CMeasureDist(CDtView* pView, int id) {
    m_pView = pView;
    m_pView->m_dwFilter = 0;
    // OnNormal counts on this state yielding two points.
    m_nDrawType = DRAW_LINE;
    m_nCmdID = id;
    m_bRepeatNormal = 1;
    m_strBegin = L"请指定要计算距离的两个点。";
}

void CMeasureDist::OnNormal() {
    // With any other number of points there is no report.
    if (m_pView->m_nInputNum != 2) return;
    // Converting first makes all the figures below metres. At one millimetre per world unit, (0,
    // 0, 0) and (3000, 4000, 0) become 3 and 4 m apart along the axes, and the distance reads
    // 5.000.
    const CFPoint from = m_pView->ToMetres(m_pView->m_ptInput[0]), to = m_pView->ToMetres(m_pView->m_ptInput[1]);
    // The differences keep their sign, from the first point to the second, so Δx is negative when
    // the second has the smaller x.
    const CFPoint way = to - from;

    CString report = L"结论：\n\n";
    report += Format(L"点1:   %8.3f %8.3f %8.3f\n", from.x, from.y, from.z);
    report += Format(L"点2:   %8.3f %8.3f %8.3f\n", to.x, to.y, to.z);
    report += Format(L"\n距离:  %10.3f (m)\n", std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z));
    report += Format(L"\nΔx =  %10.3f (m)\n", way.x);
    report += Format(L"Δy =  %10.3f (m)\n", way.y);
    report += Format(L"Δz =  %10.3f (m)\n", way.z);
    AfxMessageBox(report);
}

// Sets no m_nDrawType, unlike CMeasureDist, because OnBegin starts a selection itself instead of
// an input of points.
CChgLayer::CChgLayer(CDtView* pView, int id) {
    m_pView = pView;
    m_pView->m_dwFilter = CDtView::AllTypes;
    m_nCmdID = id;
    m_bRepeatOk = 1;
    m_strBegin = L"请选择要改变图层的图元,右键确认，按Esc键取消操作。";
}

void CChgLayer::OnBegin() {
    // While the tool is in any other state, neither the prompt nor the selection starts.
    if (m_pView->m_DrawType != DRAW_NONE) return;
    m_pView->SetPromptText(m_strBegin);
    BeginSelect(InputProgress::Confirmed);
}

void CChgLayer::OnOk() {
    CObjectUndoContain* container = m_pView->GetContain();
    if (!container || m_pView->GetSelection().IsEmpty()) return;

    if (CGouJianLayer* layer = AskForLayer(*container)) {
        for (CGouJian* component : m_pView->GetSelection()) {
            // A component holds its layer both as a name and as a pointer, so the two must change
            // together, and before ReGen so that it runs with the new layer in place.
            component->m_strLayer = layer->m_szLayerName;
            component->m_pGouJianLayer = layer;
            component->ReGen();
        }
        container->SetModifiedFlag(1);
    }
    // Also reached when the user cancels the form, so the next round starts with an empty
    // selection either way.
    m_pView->Clearm_pSelectedList();
}
