// The layer records of a container.
#include <corvane/display/components/component.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/platform/model/container.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

/// Whether a name field holds exactly this text. The field is read no further than its size, and inline: a search over
/// many layers asks this of each.
bool FieldIs(const wchar_t (&field)[CGouJianLayer::NameSize], std::wstring_view text) {
    if (text.size() >= CGouJianLayer::NameSize) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (field[i] != text[i] || field[i] == 0) return false;
    }
    return field[text.size()] == 0;
}

using LookText = std::array<wchar_t, CGouJianLayer::NameSize>;

/// A name field as far as its first terminator, and nothing after it.
LookText LookTextOf(const wchar_t (&field)[CGouJianLayer::NameSize]) {
    LookText text{};
    std::copy(field, std::ranges::find(field, L'\0'), text.begin());
    return text;
}

bool FieldShows(const wchar_t (&field)[CGouJianLayer::NameSize], const LookText& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (field[i] != text[i]) return false;
        if (field[i] == 0) return true;
    }
    return true;
}

bool HasName(const CGouJianLayer* layer, std::wstring_view name) {
    return layer && FieldIs(layer->m_szLayerName, name);
}

/// Tests components for lying on a layer of a name. Neighbours mostly share their layer, so a miss is remembered. A
/// search over many layers asks this of every component, so most layers are told apart by the first four characters
/// of their name field, read as one word, which leaves little for the processor to guess.
class LiesOn {
public:
    explicit LiesOn(std::wstring_view name) : m_name(name) {
        constexpr std::size_t HeadSize = sizeof(m_head) / sizeof(wchar_t);
        std::array<wchar_t, HeadSize> head{};
        std::copy_n(name.begin(), std::min(name.size(), HeadSize), head.begin());
        std::memcpy(&m_head, head.data(), sizeof(m_head));
        // The terminator counts; what a field holds after it does not.
        const std::size_t compared = std::min(name.size() + 1, HeadSize);
        m_headMask = compared == HeadSize ? ~std::uint64_t{0} : (std::uint64_t{1} << (16 * compared)) - 1;
    }

    bool operator()(CGouJian* component) {
        const CGouJianLayer* const layer = component->m_pGouJianLayer;
        if (layer == m_other) return false;
        if (layer && MayBeNamed(*layer) && HasName(layer, m_name)) return !Corvane::AsLayer(component);
        m_other = layer;
        return false;
    }

private:
    bool MayBeNamed(const CGouJianLayer& layer) const {
        static_assert(sizeof(layer.m_szLayerName) >= sizeof(m_head));
        std::uint64_t head = 0;
        std::memcpy(&head, layer.m_szLayerName, sizeof(head));
        return (head & m_headMask) == m_head;
    }

    std::wstring_view m_name;
    std::uint64_t m_head = 0;
    std::uint64_t m_headMask = 0;
    const CGouJianLayer* m_other = nullptr;
};

std::uint64_t SerialOf(const CDXF_3D* model) {
    return model ? model->ComponentSerial() : 0;
}

}  // namespace

CGouJianLayer* Corvane::AsLayer(CGouJian* component) {
    return component && component->get_Gjlx() == CGouJianLayer::Type ? dynamic_cast<CGouJianLayer*>(component)
                                                                     : nullptr;
}

CGouJianLayer* CObjectUndoContain::FindLayer(const wchar_t* name) {
    if (!name) return nullptr;
    CatchUpWithList();
    const std::wstring_view wanted = name;
    const auto found =
        std::ranges::find_if(m_layers, [&](const CGouJianLayer* layer) { return HasName(layer, wanted); });
    return found == m_layers.end() ? nullptr : *found;
}

CGouJianLayer* CObjectUndoContain::NewLayer(const wchar_t* name) {
    if (CGouJianLayer* const layer = FindLayer(name)) return layer;
    const CString fitted = CString(name).Left(CGouJianLayer::NameSize - 1);
    if (CGouJianLayer* const layer = FindLayer(fitted)) return layer;

    auto* const layer = new CGouJianLayer;
    layer->set_m_dwGouJianID(GetNextID(CGouJianLayer::Type));
    *std::ranges::copy(fitted.View(), layer->m_szLayerName).out = 0;
    AddGoujian(layer);
    return layer;
}

int CObjectUndoContain::DeleteLayer(const wchar_t* name) {
    CGouJianLayer* const layer = FindLayer(name);
    return layer && !IfLayerUsed(name) ? DeleteGouJian(layer) : 0;
}

int CObjectUndoContain::IfLayerUsed(const wchar_t* name) {
    return name && std::ranges::any_of(*this, LiesOn(name));
}

int CObjectUndoContain::GetLayerUsed(CPtrArray& layers) {
    CatchUpWithList();
    for (CGouJianLayer* const layer : m_layers) layers.InsertAt(HasName(layer, L"0") ? 0 : layers.GetSize(), layer);
    return 1;
}

/// Whether a held component other than this one lies on a layer of its layer name. One that the container saw on the
/// same record answers at once; otherwise the list is searched, since a host may have pointed others at the layer.
bool CObjectUndoContain::IsLayerUsedBesides(CGouJian& leaving) {
    const CGouJianLayer* const layer = leaving.m_pGouJianLayer;
    if (layer && HasName(layer, leaving.m_strLayer.View())) {
        const auto tracked = m_tracking.find(&leaving);
        if (HasKnownUser(layer, &leaving, tracked == m_tracking.end() ? nullptr : tracked->second.onLayer)) return true;
    }
    return IsLayerUsedByAny(leaving.m_strLayer.View(), &leaving);
}

/// Whether a held component other than `besides` that the container filed on the layer record still points at it.
/// Those that a host has pointed elsewhere are filed where they now are on the way, so each is looked at once.
/// `filedOn` may spare the look-up of the record's entry.
bool CObjectUndoContain::HasKnownUser(const CGouJianLayer* layer, const CGouJian* besides, Users* filedOn) {
    if (CatchUpWithList() || !filedOn || filedOn->layer != layer) {
        const auto found = m_users.find(layer);
        if (found == m_users.end()) return false;
        filedOn = &found->second;
    }
    Users& users = *filedOn;
    enum class Seen { InUse, Elsewhere, ListChanged };
    const auto look = [&](Filed* user) {
        if (!user || user->first == besides) return Seen::Elsewhere;
        // A host may have put another component in its place, which is then filed nowhere yet.
        if (GetAt(user->second.position) != user->first) return Seen::ListChanged;
        if (user->first->m_pGouJianLayer == layer) {
            users.witness = user;
            return Seen::InUse;
        }
        FileOnLayer(*user);
        return Seen::Elsewhere;
    };
    Seen seen = look(users.witness);
    for (std::size_t slot = users.filed.size(); seen == Seen::Elsewhere && slot-- > 0;) {
        if (slot < users.filed.size()) seen = look(users.filed[slot]);
    }
    if (seen != Seen::ListChanged) return seen == Seen::InUse;
    FileAll();
    return HasKnownUser(layer, besides);
}

/// The entry of a record, made when missing.
CObjectUndoContain::Users& CObjectUndoContain::UsersOf(const CGouJianLayer* layer) {
    Users& users = m_users[layer];
    users.layer = layer;
    return users;
}

/// Files a held component under the layer record that it points at now.
void CObjectUndoContain::FileOnLayer(Filed& filed) {
    CGouJian* const component = const_cast<CGouJian*>(filed.first);
    Tracking& tracking = filed.second;
    const CGouJianLayer* const layer = Corvane::AsLayer(component) ? nullptr : component->m_pGouJianLayer;
    if ((tracking.onLayer ? tracking.onLayer->layer : nullptr) == layer) return;
    UnfileFromLayer(tracking);
    if (!layer) return;
    Users& users = UsersOf(layer);
    constexpr std::size_t HolesLeftOpen = 4;
    if (users.filed.size() > 2 * users.count + HolesLeftOpen) CloseUpHoles(users);
    tracking.onLayer = &users;
    tracking.slot = static_cast<std::uint32_t>(users.filed.size());
    users.filed.push_back(&filed);
    ++users.count;
}

/// An emptied entry stays until its record is destroyed.
void CObjectUndoContain::UnfileFromLayer(Tracking& tracking) {
    Users* const users = std::exchange(tracking.onLayer, nullptr);
    if (!users) return;
    if (users->witness && &users->witness->second == &tracking) users->witness = nullptr;
    users->filed[tracking.slot] = nullptr;
    if (--users->count == 0) users->filed.clear();
    while (!users->filed.empty() && !users->filed.back()) users->filed.pop_back();
}

void CObjectUndoContain::CloseUpHoles(Users& users) {
    std::erase(users.filed, nullptr);
    for (std::size_t slot = 0; slot < users.filed.size(); ++slot)
        users.filed[slot]->second.slot = static_cast<std::uint32_t>(slot);
}

/// Whether a held component other than `besides` lies on a layer of the name, by a look at every one.
bool CObjectUndoContain::IsLayerUsedByAny(std::wstring_view name, const CGouJian* besides) {
    const POSITION skipped = PositionOf(besides);
    LiesOn liesOn(name);
    return std::ranges::any_of(
        m_held, [&](const Place& place) { return place.position != skipped && liesOn(GetAt(place.position)); });
}

/// Whether a held component lies on this very record, whatever the names say.
bool CObjectUndoContain::IsPointedAt(const CGouJianLayer* layer) const {
    return std::ranges::any_of(
        *this, [&](const CGouJian* component) { return component != layer && component->m_pGouJianLayer == layer; });
}

/// Removes those of the layers that no held component lies on any more, with one look at the list for all those that
/// no known user keeps, however many they are.
void CObjectUndoContain::DropUnusedLayers(const std::vector<CGouJianLayer*>& leaving) {
    LayerSet unused;
    for (CGouJianLayer* const layer : leaving) {
        if (!HasKnownUser(layer, layer)) unused.insert(layer);
    }
    if (unused.empty()) return;
    for (const CGouJian* const component : *this) {
        if (component != component->m_pGouJianLayer) unused.erase(component->m_pGouJianLayer);
    }
    for (CGouJianLayer* const layer : leaving) {
        if (unused.contains(layer)) DeleteGouJianDirect(layer);
    }
}

/// While a component was away, its layer may have been renamed, recoloured, or replaced by another record of its name.
void CObjectUndoContain::RejoinLayer(CGouJian& component, const LayerSet& leaving, LayersByName& staying) {
    const auto stays = [&](const CGouJianLayer* layer) { return Holds(layer) && !leaving.contains(layer); };
    CGouJianLayer*& own = component.m_pGouJianLayer;
    if (own) component.m_strLayer = own->m_szLayerName;
    if (!stays(own)) {
        if (!staying) {
            staying.emplace();
            for (CGouJianLayer* const layer : m_layers) {
                if (stays(layer)) staying->try_emplace(layer->m_szLayerName, layer);
            }
        }
        if (const auto namesake = staying->find(component.m_strLayer.View()); namesake != staying->end()) {
            own = namesake->second;
        } else if (own && m_tracking.contains(own)) {
            // The first to keep a leaving layer, or to bring its layer back, takes the later ones of that name along,
            // so that no two held layers come to share a name.
            AddGouJianDirect(own);
            staying->try_emplace(own->m_szLayerName, own);
        }
    }
    FileOnLayer(*m_tracking.find(&component));
}

CObjectUndoContain::LayerLook CObjectUndoContain::LookOf(const CGouJianLayer* layer) {
    if (!layer) return {};
    static_assert(LayerLook::TextSize == CGouJianLayer::NameSize);
    return {true, layer->m_nColor, LookTextOf(layer->m_szLayerName), LookTextOf(layer->m_szLineType)};
}

/// `filedOn` is where the component was filed, which spares the look-up of its layer's entry.
CObjectUndoContain::Departure CObjectUndoContain::NoteDeparture(const CGouJian& component, Users* filedOn) {
    const CGouJianLayer* const layer = component.m_pGouJianLayer;
    Users& users = filedOn && filedOn->layer == layer ? *filedOn : UsersOf(layer);
    return {NoteLook(users), SerialOf(component.m_pDxfNormal), SerialOf(component.m_pDxfSelected)};
}

/// The look of a layer as a component leaves it, in `m_looks`.
int CObjectUndoContain::NoteLook(Users& users) {
    int& newest = users.newestLook;
    if (newest != NoLook && ShowsLook(users.layer, m_looks[newest])) return newest;
    newest = static_cast<int>(m_looks.size());
    m_looks.push_back(LookOf(users.layer));
    return newest;
}

bool CObjectUndoContain::ShowsLook(const CGouJianLayer* layer, const LayerLook& look) {
    if (!layer) return !look.onLayer;
    return look.onLayer && layer->m_nColor == look.colour && FieldShows(layer->m_szLayerName, look.name) &&
           FieldShows(layer->m_szLineType, look.lineType);
}

bool CObjectUndoContain::ModelsStillShow(const CGouJian& component, const Departure& departure) const {
    const std::optional<LayerLook> look = LookThen(departure);
    return look && ModelsStillShow(component, departure, *look);
}

bool CObjectUndoContain::ModelsStillShow(const CGouJian& component, const Departure& departure, const LayerLook& look) {
    return SerialOf(component.m_pDxfNormal) == departure.normal &&
           SerialOf(component.m_pDxfSelected) == departure.selected && ShowsLook(component.m_pGouJianLayer, look);
}

/// The look of the layer that a component left; none for one that did not leave through the container.
std::optional<CObjectUndoContain::LayerLook> CObjectUndoContain::LookThen(const Departure& departure) const {
    if (departure.look == NoLook || static_cast<std::size_t>(departure.look) >= m_looks.size()) return std::nullopt;
    return m_looks[departure.look];
}

/// Leaves no component, held or in the history, pointing at a record that is about to be destroyed.
void CObjectUndoContain::DetachFrom(const CGouJianLayer* layer) {
    const auto detach = [&](CGouJian* component) {
        if (component->m_pGouJianLayer == layer) component->m_pGouJianLayer = nullptr;
    };
    // One that is held is drawn again at once, since its model shows the layer; one that is away is compared with
    // the look that it left on when it comes back.
    for (CGouJian* const component : *this) {
        if (component->m_pGouJianLayer != layer) continue;
        detach(component);
        component->ReGen();
    }
    // Held components that a host had pointed elsewhere may still be filed under it.
    if (const auto filed = m_users.find(layer); filed != m_users.end()) {
        for (Filed* const user : filed->second.filed) {
            if (user) user->second.onLayer = nullptr;
        }
        m_users.erase(filed);
    }
    // Every component that a record names, since one that a host has taken out of the list may come back.
    for (const CUndoObject& record : m_records) detach(record.m_pGouJian);
}
