// The undo history of a container.
//
// Several records may name one component. It is destroyed with the last of them, if that one keeps it out of the list.
// Records are therefore forgotten from the two ends of the history inwards: the last to go is then the one nearest to
// the present, which is the one that knows where the component is.
#include <corvane/display/components/component.h>
#include <corvane/platform/model/container.h>

#include <algorithm>
#include <unordered_set>
#include <utility>

void CObjectUndoContain::Start() {
    m_bStepOpen = false;
}

void CObjectUndoContain::UndoInit() {
    DiscardUndone();
    while (!m_records.empty()) DropOldestStep();
    ForgetLooksWhenNothingIsAway();
    m_nStepLimit = DefaultStepLimit;
    m_nStep = 0;
    m_bStepOpen = false;
}

void CObjectUndoContain::SaveObjects(CUndoObject::CZLX operation, CGouJian* component) {
    // Counted first, so that the records which now go can't take the component with them.
    ++m_tracking[component].records;
    if (!m_bStepOpen) BeginStep();
    m_records.push_back({m_nStep, operation, component});
    ++m_nInEffect;
}

void CObjectUndoContain::BeginStep() {
    DiscardUndone();
    ++m_nStepsInEffect;
    while (m_nStepsInEffect >= m_nStepLimit && !m_records.empty()) DropOldestStep();
    ForgetLooksWhenNothingIsAway();
    m_nStep = m_records.empty() ? 1 : m_records.back().m_nStep + 1;
    m_bStepOpen = true;
}

/// Only a component that a record keeps away has a departure to compare with.
void CObjectUndoContain::ForgetLooksWhenNothingIsAway() {
    if (!m_records.empty()) return;
    m_looks.clear();
    for (auto& [layer, users] : m_users) users.newestLook = NoLook;
}

void CObjectUndoContain::DiscardUndone() {
    while (CanRedo()) {
        const CUndoObject record = m_records.back();
        m_records.pop_back();
        Forget(record);
    }
}

void CObjectUndoContain::DropOldestStep() {
    const int step = m_records.front().m_nStep;
    while (!m_records.empty() && m_records.front().m_nStep == step) {
        const CUndoObject record = m_records.front();
        m_records.pop_front();
        --m_nInEffect;
        Forget(record);
    }
    --m_nStepsInEffect;
}

void CObjectUndoContain::Forget(CUndoObject record) {
    CGouJian* const component = record.m_pGouJian;
    if (--m_tracking[component].records > 0 || Holds(component)) return;
    m_tracking.erase(component);
    m_departures.erase(component);
    if (!record.KeepsOut()) return;
    if (const CGouJianLayer* const layer = Corvane::AsLayer(component)) DetachFrom(layer);
    delete component;
}

void CObjectUndoContain::Undo(CWnd* pWnd, CFCoor* pCoor) {
    if (!CanUndo()) return;
    std::vector<CUndoObject> walked;
    for (const int step = m_records[m_nInEffect - 1].m_nStep;
         CanUndo() && m_records[m_nInEffect - 1].m_nStep == step;) {
        CUndoObject& record = m_records[--m_nInEffect];
        record.m_bUndone = 1;
        walked.push_back(record);
    }
    --m_nStepsInEffect;
    Replay(Decisive(walked), pWnd, pCoor);
}

void CObjectUndoContain::Redo(CWnd* pWnd, CFCoor* pCoor) {
    if (!CanRedo()) return;
    std::vector<CUndoObject> walked;
    for (const int step = m_records[m_nInEffect].m_nStep; CanRedo() && m_records[m_nInEffect].m_nStep == step;) {
        CUndoObject& record = m_records[m_nInEffect++];
        record.m_bUndone = 0;
        walked.push_back(record);
    }
    ++m_nStepsInEffect;
    Replay(Decisive(walked), pWnd, pCoor);
}

/// Of the records of a step as they were walked, the last for each component, which decides where it ends. They stay
/// in the order of the walk.
std::vector<CUndoObject> CObjectUndoContain::Decisive(const std::vector<CUndoObject>& walked) {
    std::vector<CUndoObject> decisive;
    std::unordered_set<const CGouJian*> met(walked.size());
    for (auto record = walked.rbegin(); record != walked.rend(); ++record) {
        if (met.insert(record->m_pGouJian).second) decisive.push_back(*record);
    }
    std::ranges::reverse(decisive);
    return decisive;
}

/// Brings the list into line with the decisive records of one step, in the order given.
void CObjectUndoContain::Replay(const std::vector<CUndoObject>& records, CWnd* pWnd, CFCoor* pCoor) {
    m_bStepOpen = false;
    const auto invalidate = [&](CGouJian* component) {
        if (pWnd && pCoor) Corvane::InvalidateComponent(*pWnd, *pCoor, *component);
    };
    // Moving a component to a layer is not recorded, so only the finished step shows which layers can go.
    std::vector<CGouJianLayer*> leavingLayers;
    std::vector<std::pair<CGouJian*, Departure>> restored;
    for (const CUndoObject& record : records) {
        CGouJian* const component = record.m_pGouJian;
        CGouJianLayer* const layer = Corvane::AsLayer(component);
        if (!record.KeepsOut()) {
            const auto departed = m_departures.find(component);
            if (!layer)
                restored.emplace_back(component, departed == m_departures.end() ? Departure() : departed->second);
            AddGouJianDirect(component);
        } else if (layer) {
            leavingLayers.push_back(layer);
        } else {
            invalidate(component);
            DeleteGouJianDirect(component);
        }
    }
    // A model is dropped only where the layer that it was drawn with has changed, so that a large step stays cheap.
    const LayerSet leaving(leavingLayers.begin(), leavingLayers.end());
    LayersByName staying;
    for (const auto& [component, departure] : restored) {
        if (!Holds(component)) continue;
        RejoinLayer(*component, leaving, staying);
        if (!ModelsStillShow(*component, departure)) component->ReGen();
        invalidate(component);
    }
    DropUnusedLayers(leavingLayers);
}
