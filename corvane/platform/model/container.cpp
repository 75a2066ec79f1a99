// Holding components: ids, adding and removing, and what is asked of all of them together.
#include <corvane/display/components/component.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/framework/windows/wnd.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/platform/model/container.h>

#include <algorithm>

namespace {

constexpr unsigned long LastSequence = CGouJian::SequenceMask - 1;
/// The status of a component that does not count in the extent.
constexpr unsigned char StatusIgnored = 2;

}  // namespace

void Corvane::InvalidateComponent(CWnd& window, CFCoor& view, CGouJian& component) {
    constexpr int Margin = 3;  // Room for the box of a grip.
    CRect area = view.FPtoDP(component.GetFrect(&view));
    area.NormalizeRect();
    area.InflateRect(Margin, Margin);
    if (window.m_hWnd) window.InvalidateRect(&area, TRUE);
}

CObjectUndoContain::CObjectUndoContain() = default;

CObjectUndoContain::~CObjectUndoContain() {
    UndoInit();
    for (CGouJian* const component : *this) delete component;
}

DWORD CObjectUndoContain::GetNextID(unsigned char type) {
    unsigned long number = ++m_sequences[type];
    if (number > LastSequence) {
        tell_error(Corvane::Report::Warning, L"错误：同类构件累计数目已超过了设计极限，软件不能继续运行!");
        number -= LastSequence;
    }
    return DWORD{type} << CGouJian::TypeShift | (number & CGouJian::SequenceMask);
}

unsigned long CObjectUndoContain::GetNextXuHaoFromMap(unsigned char type) {
    return m_sequences[type];
}

void CObjectUndoContain::SetNextXuHaoToMap(unsigned char type, unsigned long number) {
    unsigned long& highest = m_sequences[type];
    highest = std::max(highest, number);
}

int CObjectUndoContain::AddGoujian(CGouJian* component) {
    if (!component || Holds(component)) return 1;
    // One that left through the container may come back to a layer that looks otherwise, or to another record.
    std::optional<std::pair<Departure, LayerLook>> departed;
    if (const auto away = m_departures.find(component); away != m_departures.end()) {
        if (const std::optional<LayerLook> look = LookThen(away->second)) departed.emplace(away->second, *look);
    }
    SetNextXuHaoToMap(component->get_Gjlx(), component->GetID() & CGouJian::SequenceMask);
    AddGouJianDirect(component);
    SaveObjects(CUndoObject::Added, component);
    CGouJianLayer* const itself = Corvane::AsLayer(component);
    component->m_pGouJianLayer = itself ? itself : NewLayer(component->m_strLayer);
    // A long name is cut in the record, and the record is later looked up by the component's.
    if (!itself) component->m_strLayer = component->m_pGouJianLayer->m_szLayerName;
    FileOnLayer(*m_tracking.find(component));
    if (departed && !ModelsStillShow(*component, departed->first, departed->second)) component->ReGen();
    return 1;
}

int CObjectUndoContain::DeleteGouJian(unsigned long id) {
    CGouJian* const component = FindGouJian(id);
    if (!component) return 1;
    if (const CGouJianLayer* const layer = Corvane::AsLayer(component)) {
        return IsPointedAt(layer) ? 1 : DeleteGouJian(component);
    }
    // Asked once the delete is recorded: a step that begins drops what could be redone, and with it a record that
    // only that kept, which other components may have been left on.
    DeleteGouJian(component);
    return IsLayerUsedBesides(*component) ? 1 : DeleteGouJian(FindLayer(component->m_strLayer));
}

int CObjectUndoContain::DeleteGouJian(CGouJian* component) {
    if (!Holds(component)) return 1;
    SaveObjects(CUndoObject::Removed, component);
    return DeleteGouJianDirect(component);
}

CGouJian* CObjectUndoContain::FindGouJian(unsigned long id) {
    CatchUpWithList();
    if (const auto filed = m_byId.find(id); filed != m_byId.end()) {
        if (CGouJian* const component = filed->second; Holds(component)) return component;
    }
    // A host may have put a component into the place of another in the list, which the indexes learn only when they
    // find the other gone.
    for (CGouJian* const component : *this) {
        if (component->GetID() != id) continue;
        FileAll();
        return component;
    }
    return nullptr;
}

bool CObjectUndoContain::Holds(const CGouJian* component) {
    return PositionOf(component) != nullptr;
}

int CObjectUndoContain::AddGouJianDirect(CGouJian* component) {
    if (!component || Holds(component)) return 1;
    m_bModified = 1;
    File(AddTail(component));
    return 1;
}

int CObjectUndoContain::DeleteGouJianDirect(CGouJian* component) {
    const POSITION position = PositionOf(component);
    if (!position) return 1;
    m_bModified = 1;
    List::RemoveAt(position);
    --m_nFiled;

    if (CGouJianLayer* const layer = Corvane::AsLayer(component)) std::erase(m_layers, layer);
    component->set_m_byteStatus(CGouJian::StatusNormal);

    const auto entry = m_tracking.find(component);
    Tracking& tracking = entry->second;
    const Place last = m_held.back();
    m_held[tracking.heldSlot] = last;
    last.filed->second.heldSlot = tracking.heldSlot;
    m_held.pop_back();
    Users* const filedOn = tracking.onLayer;
    UnfileFromLayer(tracking);
    // A clone that was added before its source left has taken the id over.
    if (const auto filed = m_byId.find(tracking.id); filed != m_byId.end() && filed->second == component) {
        m_byId.erase(filed);
    }
    tracking.position = nullptr;
    if (tracking.records == 0) {
        m_tracking.erase(entry);
    } else {
        // After the status, for a host whose change of status drops the models.
        m_departures[component] = NoteDeparture(*component, filedOn);
    }
    return 1;
}

int CObjectUndoContain::DeleteGouJianDirect(unsigned long id) {
    return DeleteGouJianDirect(FindGouJian(id));
}

/// Enters the component at a position of the list in the indexes.
void CObjectUndoContain::File(POSITION position) {
    CGouJian* const component = GetAt(position);
    Filed& filed = *m_tracking.try_emplace(component).first;
    Tracking& tracking = filed.second;
    tracking.position = position;
    tracking.id = component->GetID();
    tracking.heldSlot = static_cast<std::uint32_t>(m_held.size());
    m_held.push_back({position, &filed});
    if (!m_departures.empty()) m_departures.erase(component);
    m_byId[tracking.id] = component;
    if (CGouJianLayer* const layer = Corvane::AsLayer(component)) m_layers.push_back(layer);
    FileOnLayer(filed);
    ++m_nFiled;
}

void CObjectUndoContain::FileAll() {
    std::erase_if(m_tracking, [](const auto& entry) { return entry.second.records == 0; });
    std::erase_if(m_departures, [this](const auto& entry) { return !m_tracking.contains(entry.first); });
    for (auto& entry : m_tracking) {
        entry.second.position = nullptr;
        entry.second.onLayer = nullptr;
    }
    m_byId.clear();
    m_layers.clear();
    m_held.clear();
    m_users.clear();
    m_nFiled = 0;
    m_bListEdited = false;
    for (POSITION position = GetHeadPosition(); position; GetNext(position)) File(position);
}

/// The list is public, so a host may have changed it behind the indexes.
/// Whether it filed them all again.
bool CObjectUndoContain::CatchUpWithList() {
    if (!m_bListEdited && m_nFiled == GetCount()) return false;
    FileAll();
    return true;
}

/// Null for a component that is not held.
POSITION CObjectUndoContain::PositionOf(const CGouJian* component) {
    const auto filedAt = [&] {
        const auto entry = m_tracking.find(component);
        return entry == m_tracking.end() ? nullptr : entry->second.position;
    };
    CatchUpWithList();
    const POSITION position = filedAt();
    if (!position || GetAt(position) == component) return position;
    FileAll();
    return filedAt();
}

std::optional<CFRect> CObjectUndoContain::Extent(CFCoor* pCoor) {
    std::optional<CFRect> extent;
    for (CGouJian* const component : *this) {
        if (component->m_byteStatus == StatusIgnored || Corvane::AsLayer(component)) continue;
        const CFRect own = component->GetFrect(pCoor);
        extent = extent.value_or(own) | own;
    }
    return extent;
}

CFRect CObjectUndoContain::GetMaxRect(CFCoor* pCoor) {
    return Extent(pCoor).value_or(CFRect(0, 0, 1, 1));
}

int CObjectUndoContain::FormDxf(DXF* pDxf) {
    if (!pDxf) return 0;
    int complete = 1;
    for (CGouJian* const component : *this) {
        DXF* const model = component->GetDXF();
        if (model && !pDxf->InsertDxf(model)) complete = 0;
    }
    return complete;
}
