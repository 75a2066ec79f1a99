// Random steps over many layers, made on a container and on a plain model of what it must then hold: the list in its
// order, each component's layer, which records are destroyed, and what can be undone and redone.
#include <gtest/gtest.h>
#include <tests/platform/model/beam.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace Corvane::Testing;

namespace {

struct Container : CObjectUndoContain {
    void Back() { Undo(nullptr, nullptr); }
    void Forward() { Redo(nullptr, nullptr); }
};

bool IsLayer(const CGouJian* component) {
    return component->get_Gjlx() == CGouJianLayer::Type;
}

std::wstring NameOf(const CGouJianLayer* layer) {
    return layer->m_szLayerName;
}

/// The colour that a beam's model, built when needed, is drawn in.
int ModelColour(CGouJian& beam) {
    return static_cast<Corvane::ACAD_ENTITY*>(beam.GetDXF()->m_EntityList.GetHead())->m_nColor;
}

/// The container's rules, each written the plainest way: every question is answered by a look at the whole list.
class PlainContainer {
public:
    static constexpr std::size_t MostSteps = 49;

    struct Record {
        bool added;
        CGouJian* component;
        bool undone = false;
        bool KeepsOut() const { return added == undone; }
    };
    using Step = std::vector<Record>;

    bool Holds(const CGouJian* component) const { return std::ranges::count(list, component) != 0; }
    bool IsGone(const CGouJian* component) const { return destroyed.contains(component); }
    /// Known without a look at the component, which the container may have destroyed already.
    bool IsLayerRecord(const CGouJian* component) const { return layers.contains(component); }

    /// The first held layer of that name, in list order.
    CGouJianLayer* FindLayer(const std::wstring& name, const std::set<const CGouJian*>& besides = {}) const {
        for (CGouJian* const component : list) {
            if (IsLayerRecord(component) && !besides.contains(component) &&
                NameOf(static_cast<CGouJianLayer*>(component)) == name)
                return static_cast<CGouJianLayer*>(component);
        }
        return nullptr;
    }
    /// Whether a held component other than a layer lies on a layer of that name.
    bool IsLayerUsed(const std::wstring& name, const CGouJian* besides) const {
        return std::ranges::any_of(list, [&](const CGouJian* component) {
            const CGouJianLayer* const layer = layerOf.at(component);
            return component != besides && !IsLayerRecord(component) && layer && NameOf(layer) == name;
        });
    }
    bool IsPointedAt(const CGouJianLayer* layer) const {
        return std::ranges::any_of(
            list, [&](const CGouJian* component) { return component != layer && layerOf.at(component) == layer; });
    }

    /// `made` is the record that the container made, where one had to be made.
    CGouJianLayer* NewLayer(const std::wstring& name, CGouJianLayer* made) {
        if (CGouJianLayer* const found = FindLayer(name)) return found;
        const std::wstring fitted = name.substr(0, CGouJianLayer::NameSize - 1);
        if (CGouJianLayer* const found = FindLayer(fitted)) return found;
        EXPECT_TRUE(made && !layerOf.contains(made) && NameOf(made) == fitted) << "a new layer " << fitted;
        if (!made || layerOf.contains(made)) return nullptr;
        destroyed.erase(made);
        layers.insert(made);
        layerOf[made] = made;
        Add(made, nullptr);
        return made;
    }
    void Add(CGouJian* component, CGouJianLayer* made) {
        list.push_back(component);
        Save(true, component);
        if (IsLayerRecord(component)) return;
        CGouJianLayer* const layer = NewLayer(names.at(component), made);
        layerOf[component] = layer;
        if (layer) names[component] = NameOf(layer);
    }
    void DeleteById(CGouJian* component) {
        if (IsLayerRecord(component)) {
            if (!IsPointedAt(static_cast<CGouJianLayer*>(component))) Delete(component);
            return;
        }
        const std::wstring name = names.at(component);
        // Once the step has begun, which may have destroyed a record that others were left on.
        Delete(component);
        if (!IsLayerUsed(name, component)) {
            if (CGouJianLayer* const layer = FindLayer(name)) Delete(layer);
        }
    }
    void Delete(CGouJian* component) {
        Save(false, component);
        std::erase(list, component);
    }
    void DeleteLayer(const std::wstring& name) {
        CGouJianLayer* const layer = FindLayer(name);
        if (layer && !IsLayerUsed(name, nullptr)) Delete(layer);
    }

    void Start() { open = false; }
    /// Either closes the step, whatever there is to undo or redo.
    void Undo() {
        if (done.empty()) return;
        Step step = std::move(done.back());
        done.pop_back();
        std::vector<Record> walked;
        for (auto record = step.rbegin(); record != step.rend(); ++record) {
            record->undone = true;
            walked.push_back(*record);
        }
        Replay(Decisive(walked));
        undone.push_back(std::move(step));
        open = false;
    }
    void Redo() {
        if (undone.empty()) return;
        Step step = std::move(undone.back());
        undone.pop_back();
        for (Record& record : step) record.undone = false;
        Replay(Decisive(step));
        done.push_back(std::move(step));
        open = false;
    }
    void UndoInit() {
        DiscardUndone();
        while (!done.empty()) DropOldest();
        open = false;
    }

    std::vector<CGouJian*> list;
    std::map<const CGouJian*, CGouJianLayer*> layerOf;  ///< Of every component known, a layer its own.
    std::map<const CGouJian*, std::wstring> names;      ///< The layer names of the components that are not layers.
    std::deque<Step> done;                              ///< Oldest first.
    std::deque<Step> undone;                            ///< The one undone last at the back.
    std::set<const CGouJian*> layers;
    std::set<const CGouJian*> destroyed;  ///< Until a new object takes the address.
    std::function<void(const CGouJian*)> onDestroyed;
    bool open = false;

private:
    void Save(bool added, CGouJian* component) {
        ++recordsOf[component];
        if (!open) {
            DiscardUndone();
            while (done.size() + 1 > MostSteps) DropOldest();
            done.emplace_back();
            open = true;
        }
        done.back().push_back({added, component});
    }
    void DiscardUndone() {
        // The newest first, each step from its end.
        for (auto step = undone.begin(); step != undone.end(); ++step) {
            for (auto record = step->rbegin(); record != step->rend(); ++record) Forget(*record);
        }
        undone.clear();
    }
    void DropOldest() {
        const Step step = std::move(done.front());
        done.pop_front();
        for (const Record& record : step) Forget(record);
    }
    void Forget(const Record& record) {
        CGouJian* const component = record.component;
        if (--recordsOf[component] > 0 || Holds(component)) return;
        recordsOf.erase(component);
        if (!record.KeepsOut()) return;
        if (IsLayerRecord(component)) {
            for (auto& [user, layer] : layerOf) {
                if (layer == component) layer = nullptr;
            }
        }
        layerOf.erase(component);
        names.erase(component);
        layers.erase(component);
        destroyed.insert(component);
        onDestroyed(component);
    }
    /// The last record of each component in the walk, in the walk's order.
    static std::vector<Record> Decisive(const std::vector<Record>& walked) {
        std::vector<Record> decisive;
        for (std::size_t i = 0; i < walked.size(); ++i) {
            const auto later = std::find_if(walked.begin() + i + 1, walked.end(), [&](const Record& record) {
                return record.component == walked[i].component;
            });
            if (later == walked.end()) decisive.push_back(walked[i]);
        }
        return decisive;
    }
    /// A component that comes back joins a layer of its name that stays, or keeps or brings back its own, which the
    /// later ones of its name then join. A layer that leaves stays while a component lies on it.
    void Replay(const std::vector<Record>& records) {
        std::set<const CGouJian*> leaving;
        std::vector<CGouJian*> leavingInOrder, restored;
        for (const Record& record : records) {
            CGouJian* const component = record.component;
            if (!record.KeepsOut()) {
                if (!IsLayerRecord(component)) restored.push_back(component);
                if (!Holds(component)) list.push_back(component);
            } else if (IsLayerRecord(component)) {
                leaving.insert(component);
                leavingInOrder.push_back(component);
            } else {
                std::erase(list, component);
            }
        }
        for (CGouJian* const component : restored) {
            CGouJianLayer*& own = layerOf[component];
            if (own) names[component] = NameOf(own);
            if (own && Holds(own) && !leaving.contains(own)) continue;
            if (CGouJianLayer* const namesake = FindLayer(names[component], leaving)) {
                own = namesake;
            } else if (own && (Holds(own) || recordsOf.contains(own))) {
                // The first to keep or bring back a layer of the name takes the others along.
                if (!Holds(own)) list.push_back(own);
                leaving.erase(own);
            }
        }
        for (CGouJian* const layer : leavingInOrder) {
            if (!IsPointedAt(static_cast<CGouJianLayer*>(layer))) std::erase(list, layer);
        }
    }

    std::map<const CGouJian*, int> recordsOf;
};

/// Makes the same random calls on a container and on the plain model, and compares them after each.
class LayerSession {
public:
    /// `layers` names shared by many components, besides the few of every session.
    explicit LayerSession(unsigned seed, int layers = 0) : m_random(seed), m_nLayers(layers) {
        m_model.onDestroyed = [this](const CGouJian* component) {
            if (const auto live = m_live.find(component); live != m_live.end()) {
                m_watched[live->second].gone = true;
                m_live.erase(live);
            }
        };
    }
    ~LayerSession() {
        m_container.reset();
        m_model.UndoInit();
        for (const CGouJian* const held : m_model.list) m_model.onDestroyed(held);
        // What the host put in place of a component, and what it left to the history, it deletes itself.
        for (const Watched& watched : m_watched) {
            if (!watched.gone && watched.destructions == 0) delete watched.beam;
            EXPECT_EQ(watched.destructions, 1) << "destructions";
        }
    }

    void Call() {
        const int dice = Below(1000);
        if (dice < 180) {
            m_container->Start();
            m_model.Start();
        } else if (dice < 330) {
            Add(NewBeam(), Name());
        } else if (dice < 430) {
            if (CGouJian* const some = Some()) DeleteById(some);
        } else if (dice < 470) {
            if (CGouJian* const some = Some(true)) {
                m_container->DeleteGouJian(some);
                m_model.Delete(some);
            }
        } else if (dice < 500) {
            if (CGouJian* const layer = SomeLayer()) DeleteById(layer);
        } else if (dice < 515) {
            const std::wstring name = Name();
            m_container->DeleteLayer(name.c_str());
            m_model.DeleteLayer(name);
        } else if (dice < 600) {
            if (CGouJian* const some = Some()) PointAtLayer(*some);
        } else if (dice < 670) {
            if (CGouJian* const some = Some()) MoveThroughHistory(*some, Name());
        } else if (dice < 700) {
            MoveManyOntoOneNewLayer();
        } else if (dice < 730) {
            AddAgain();
        } else if (dice < 740) {
            RenameLayer();
        } else if (dice < 750) {
            RecolourLayer();
        } else if (dice < 760) {
            Empty();
        } else if (dice < 775) {
            if (CGouJian* const some = Some()) ReplaceInPlace(*some);
        } else if (dice < 780) {
            if (!m_model.list.empty()) {
                m_container->AddTail(m_container->RemoveHead());
                std::ranges::rotate(m_model.list, m_model.list.begin() + 1);
            }
        } else if (dice < 900) {
            for (int steps = Below(30) == 0 ? 60 : 1 + Below(3); steps > 0; --steps) {
                m_container->Back();
                m_model.Undo();
                Compare();
            }
        } else if (dice < 997) {
            for (int steps = Below(30) == 0 ? 60 : 1 + Below(3); steps > 0; --steps) {
                m_container->Forward();
                m_model.Redo();
                Compare();
            }
        } else {
            m_container->UndoInit();
            m_model.UndoInit();
        }
        Compare();
    }

private:
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }

    /// Mostly a few shared names, sometimes a new one, and now and then one too long for a record.
    std::wstring Name() {
        if (m_nLayers > 0 && Below(3)) return L"W" + std::to_wstring(Below(m_nLayers));
        const int dice = Below(20);
        if (dice < 12) return std::wstring(1, L"0ABCD"[dice % 5]);
        if (dice < 18) return L"N" + std::to_wstring(m_nNames++);
        return std::wstring(CGouJianLayer::NameSize + 5, L'L') + std::to_wstring(Below(2));
    }

    Beam* NewBeam() {
        auto* const beam = new Beam({0, 0}, {1, 1});
        beam->set_m_dwGouJianID(m_container->GetNextID(Beam::Type));
        Watch(beam);
        return beam;
    }
    void Watch(Beam* beam) {
        m_model.destroyed.erase(beam);
        m_live[beam] = m_watched.size();
        beam->destructions = &m_watched.emplace_back(beam).destructions;
    }

    void Add(CGouJian* component, const std::wstring& name) {
        component->m_strLayer = name.c_str();
        m_model.names[component] = name;
        m_container->AddGoujian(component);
        m_model.Add(component, component->m_pGouJianLayer);
    }

    /// Whether no other held component has its id, which a copy that a host put in its place may have.
    bool HasOwnId(const CGouJian* component) const {
        return std::ranges::count_if(m_model.list,
                                     [&](const CGouJian* held) { return held->GetID() == component->GetID(); }) == 1;
    }

    void DeleteById(CGouJian* component) {
        if (!HasOwnId(component)) return;
        m_container->DeleteGouJian(component->GetID());
        m_model.DeleteById(component);
    }

    /// A held component, not a layer unless asked for.
    CGouJian* Some(bool layersToo = false) {
        std::vector<CGouJian*> held;
        for (CGouJian* const component : m_model.list)
            if (layersToo || !IsLayer(component)) held.push_back(component);
        return held.empty() ? nullptr : held[Below(held.size())];
    }
    CGouJianLayer* SomeLayerAway() {
        std::vector<CGouJianLayer*> away;
        for (const auto& [component, layer] : m_model.layerOf) {
            if (m_model.IsLayerRecord(component) && !m_model.Holds(component)) away.push_back(layer);
        }
        return away.empty() ? nullptr : away[Below(away.size())];
    }
    CGouJian* SomeLayer() {
        std::vector<CGouJian*> layers;
        for (CGouJian* const component : m_model.list)
            if (IsLayer(component)) layers.push_back(component);
        return layers.empty() ? nullptr : layers[Below(layers.size())];
    }

    /// As the layer command does, and as a host may do without the name, or onto no layer, or onto one that only the
    /// history holds.
    void PointAtLayer(CGouJian& component) {
        const int dice = Below(20);
        // A host that moves a component draws it again.
        component.ReGen();
        if (dice == 0) {
            component.m_pGouJianLayer = nullptr;
            m_model.layerOf[&component] = nullptr;
            return;
        }
        if (dice == 1) {
            component.m_strLayer = Name().c_str();
            m_model.names[&component] = component.m_strLayer.View();
            return;
        }
        CGouJianLayer* layer = static_cast<CGouJianLayer*>(Below(2) ? SomeLayer() : nullptr);
        if (dice == 2) layer = SomeLayerAway();
        if (!layer) {
            const std::wstring name = Name();
            layer = m_container->NewLayer(name.c_str());
            EXPECT_EQ(m_model.NewLayer(name, layer), layer);
        }
        component.m_pGouJianLayer = layer;
        m_model.layerOf[&component] = layer;
        if (Below(4)) {
            component.m_strLayer = layer->m_szLayerName;
            m_model.names[&component] = NameOf(layer);
        }
    }

    /// Replaces the component by a copy on another layer, as a move or a grip drag does.
    void MoveThroughHistory(CGouJian& component, const std::wstring& name) {
        auto* const copy = static_cast<Beam*>(component.Clone());
        Watch(copy);
        if (Below(2)) copy->set_m_dwGouJianID(m_container->GetNextID(Beam::Type));
        if (Below(2)) {
            DeleteById(&component);
        } else {
            m_container->DeleteGouJian(&component);
            m_model.Delete(&component);
        }
        Add(copy, name);
    }

    /// One step that moves a run of components onto a new layer, and sometimes back onto an old one.
    void MoveManyOntoOneNewLayer() {
        m_container->Start();
        m_model.Start();
        const std::wstring name = Name();
        for (int count = 1 + Below(12); count > 0; --count) {
            if (CGouJian* const some = Some()) MoveThroughHistory(*some, Below(5) ? name : Name());
        }
    }

    /// What only the history holds may be added again.
    void AddAgain() {
        std::vector<Beam*> away;
        for (const Watched& watched : m_watched) {
            Beam* const beam = watched.beam;
            if (watched.gone || m_model.Holds(beam)) continue;
            const bool idTaken =
                std::ranges::any_of(m_model.list, [&](const CGouJian* held) { return held->GetID() == beam->GetID(); });
            if (!idTaken) away.push_back(beam);
        }
        if (away.empty()) return;
        Beam* const beam = away[Below(away.size())];
        m_container->AddGoujian(beam);
        m_model.Add(beam, beam->m_pGouJianLayer);
    }

    /// As the layer dialog does: a fresh name, which the components on the layer then take, or not yet.
    void RenameLayer() {
        auto* const layer = static_cast<CGouJianLayer*>(SomeLayer());
        if (!layer) return;
        const std::wstring name = L"R" + std::to_wstring(m_nNames++);
        std::ranges::copy(name, layer->m_szLayerName);
        layer->m_szLayerName[name.size()] = 0;
        const bool renamesComponents = Below(3);
        for (CGouJian* const component : m_model.list) {
            if (IsLayer(component) || component->m_pGouJianLayer != layer) continue;
            component->ReGen();
            if (!renamesComponents) continue;
            component->m_strLayer = name.c_str();
            m_model.names[component] = name;
        }
    }

    /// As the layer dialog does; what only the history holds keeps the models that it had.
    void RecolourLayer() {
        auto* const layer = static_cast<CGouJianLayer*>(SomeLayer());
        if (!layer) return;
        layer->m_nColor = 1 + Below(7);
        for (CGouJian* const component : m_model.list) {
            if (!IsLayer(component) && component->m_pGouJianLayer == layer) component->ReGen();
        }
    }

    /// As a host may do: puts a copy, on the same layer or another, in a component's place in the list. The component
    /// still has its records.
    void ReplaceInPlace(CGouJian& component) {
        auto* const copy = static_cast<Beam*>(component.Clone());
        Watch(copy);
        if (Below(2)) copy->set_m_dwGouJianID(m_container->GetNextID(Beam::Type));
        auto* const layer = static_cast<CGouJianLayer*>(Below(2) ? SomeLayer() : nullptr);
        copy->m_pGouJianLayer = layer ? layer : component.m_pGouJianLayer;
        copy->m_strLayer = layer ? layer->m_szLayerName : component.m_strLayer;
        m_container->SetAt(m_container->Find(&component), copy);
        component.ReGen();  // The host that takes it out of the list drops its drawing.
        *std::ranges::find(m_model.list, &component) = copy;
        m_model.layerOf[copy] = copy->m_pGouJianLayer;
        m_model.names[copy] = copy->m_strLayer.View();
    }

    /// Deletes every component by id in one step, from the head or from the tail, or in any order over many layers.
    void Empty() {
        m_container->Start();
        m_model.Start();
        std::vector<CGouJian*> held;
        for (CGouJian* const component : m_model.list)
            if (!IsLayer(component)) held.push_back(component);
        if (Below(2)) std::ranges::reverse(held);
        if (m_nLayers > 0 && Below(2)) std::ranges::shuffle(held, m_random);
        for (CGouJian* const component : held) DeleteById(component);
    }

    void Compare() {
        const std::vector<CGouJian*> list(m_container->begin(), m_container->end());
        ASSERT_EQ(list, m_model.list);
        for (CGouJian* const component : list) {
            ASSERT_EQ(component->m_pGouJianLayer, m_model.layerOf.at(component));
            if (IsLayer(component)) {
                ASSERT_EQ(m_container->FindLayer(NameOf(static_cast<CGouJianLayer*>(component)).c_str()),
                          m_model.FindLayer(NameOf(static_cast<CGouJianLayer*>(component))));
            } else {
                ASSERT_EQ(std::wstring(component->m_strLayer.View()), m_model.names.at(component));
                if (HasOwnId(component)) {
                    ASSERT_EQ(m_container->FindGouJian(component->GetID()), component);
                }
            }
        }
        ASSERT_EQ(m_container->CanUndo() != 0, !m_model.done.empty());
        ASSERT_EQ(m_container->CanRedo() != 0, !m_model.undone.empty());
        for (const Watched& watched : m_watched) ASSERT_EQ(watched.destructions, watched.gone ? 1 : 0);
    }

    struct Watched {
        Beam* beam;
        int destructions = 0;
        bool gone = false;  ///< As the model has it.
    };

    std::mt19937 m_random;
    std::deque<Watched> m_watched;
    std::map<const CGouJian*, std::size_t> m_live;  ///< Where each beam that the model holds alive is watched.
    std::unique_ptr<Container> m_container = std::make_unique<Container>();
    PlainContainer m_model;
    int m_nNames = 0;
    int m_nLayers;
};

}  // namespace

TEST(LayerHistory, UndoRedoAndDeletesByIdKeepTheLayersThatThePlainRulesKeep) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        LayerSession session(seed);
        for (int call = 0; call < 700; ++call) {
            ASSERT_NO_FATAL_FAILURE(session.Call()) << "seed " << seed << ", call " << call;
        }
    }
}

/// Crowded layers, whose users come and go many times, and many layers with a few users each.
TEST(LayerHistory, LongSessionsOnCrowdedAndOnManyLayersKeepTheLayersThatThePlainRulesKeep) {
    for (const int layers : {2, 40}) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            LayerSession session(seed, layers);
            for (int call = 0; call < 1500; ++call) {
                ASSERT_NO_FATAL_FAILURE(session.Call()) << layers << " layers, seed " << seed << ", call " << call;
            }
        }
    }
}

TEST(LayerHistory, AComponentThatAHostPutsInTheListInAnothersPlaceCountsAtOnce) {
    const struct {
        bool throughSetAt;
        bool sameId;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& [throughSetAt, sameId] : cases) {
        Container container;
        Beam* const replaced = AddBeam(container, L"A");
        Beam* const other = AddBeam(container, L"A");
        auto* const copy = static_cast<Beam*>(replaced->Clone());
        if (!sameId) copy->set_m_dwGouJianID(container.GetNextID(Beam::Type));
        copy->m_strLayer = L"B";
        copy->m_pGouJianLayer = container.NewLayer(L"B");
        if (throughSetAt) {
            container.SetAt(container.Find(replaced), copy);
        } else {
            container.GetAt(container.Find(replaced)) = copy;
        }
        // Nothing but the copy lies on A once the other goes.
        container.Start();
        container.DeleteGouJian(other->GetID());
        EXPECT_EQ(container.FindLayer(L"A"), nullptr) << throughSetAt << sameId;
        EXPECT_EQ(container.FindGouJian(copy->GetID()), copy) << throughSetAt << sameId;
        // The host took the one that it replaced, and the history has let go of it.
        container.UndoInit();
        delete replaced;
    }
}

TEST(LayerHistory, ComponentsThatComeBackTogetherShareOneLayerOfTheirName) {
    for (const bool layerLeavesToo : {false, true}) {
        Container container;
        Beam* const first = AddBeam(container, L"X");
        Beam* const second = AddBeam(container, L"X");
        // A host takes their layer away and leaves them on it, then puts one of them on a new layer of the name.
        container.Start();
        container.DeleteGouJian(first->m_pGouJianLayer);
        container.Start();
        second->m_pGouJianLayer = container.NewLayer(L"X");
        container.DeleteGouJian(first);
        container.DeleteGouJian(second);
        if (layerLeavesToo) container.DeleteGouJian(second->m_pGouJianLayer);
        container.Back();

        const auto isX = [](CGouJian* component) {
            const CGouJianLayer* const layer = Corvane::AsLayer(component);
            return layer && NameOf(layer) == L"X";
        };
        EXPECT_EQ(std::ranges::count_if(container, isX), 1) << layerLeavesToo;
        EXPECT_EQ(first->m_pGouJianLayer, second->m_pGouJianLayer) << layerLeavesToo;
        EXPECT_TRUE(container.Holds(first->m_pGouJianLayer)) << layerLeavesToo;
    }
}

TEST(LayerHistory, ADeleteByIdCountsNoUserOnARecordThatItsStepDropsFromTheHistory) {
    Container container;
    Beam* const deleted = AddBeam(container, L"C");
    Beam* const other = AddBeam(container, L"E");
    CGouJianLayer* const kept = deleted->m_pGouJianLayer;
    container.Start();
    // A record that only the redo side keeps, named as the layer of the one deleted, with a held component on it.
    CGouJianLayer* const undone = AddBeam(container, L"K")->m_pGouJianLayer;
    std::ranges::copy(std::wstring_view(L"C"), undone->m_szLayerName);
    undone->m_szLayerName[1] = 0;
    container.Back();
    ASSERT_FALSE(container.Holds(undone));
    other->m_pGouJianLayer = undone;

    container.Start();
    container.DeleteGouJian(deleted->GetID());
    EXPECT_EQ(other->m_pGouJianLayer, nullptr);
    EXPECT_FALSE(container.Holds(kept));
    EXPECT_EQ(container.IfLayerUsed(L"C"), 0);
    container.Back();
    EXPECT_TRUE(container.Holds(deleted));
    EXPECT_TRUE(container.Holds(kept));
}

TEST(LayerHistory, AModelShowsTheLayerThatAComponentIsGivenBack) {
    {
        // Cut, and pasted after its layer was recoloured.
        Container container;
        Beam* const beam = AddBeam(container, L"A");
        beam->m_pGouJianLayer->m_nColor = 3;
        EXPECT_EQ(ModelColour(*beam), 3);
        container.Start();
        container.DeleteGouJian(beam);
        container.FindLayer(L"A")->m_nColor = 5;
        container.Start();
        container.AddGoujian(beam);
        EXPECT_EQ(ModelColour(*beam), 5);
    }
    {
        // Left on a layer that only the history held, when the history forgets it.
        Container container;
        Beam* const beam = AddBeam(container, L"A");
        beam->m_pGouJianLayer->m_nColor = 4;
        container.Start();
        container.DeleteGouJian(beam->m_pGouJianLayer);
        EXPECT_EQ(ModelColour(*beam), 4);
        container.UndoInit();
        EXPECT_EQ(beam->m_pGouJianLayer, nullptr);
        EXPECT_EQ(ModelColour(*beam), 1);
    }
}
