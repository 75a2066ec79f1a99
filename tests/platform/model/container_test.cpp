// The component container: ids, layers, extent and the undo history.
#include <corvane/geometry/shapes/coor.h>
#include <gmock/gmock.h>
#include <tests/platform/model/beam.h>
#include <tests/support/geometry_matchers.h>
#include <tests/support/modal_driver.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>

using namespace Corvane::Testing;
using testing::Each;
using testing::ElementsAre;

namespace {

// Drives the component container through undo, redo, ids, layers and export, and compares it with
// simpler accounts of what it must hold. RandomSession makes each random call on a Container and
// on Snapshots, then compares the two, while each beam counts its destructions outside the
// session. The other tests take single rules with small numbers. Throughout, a step begins with
// the first change after Start, Undo or Redo, and later changes join it until the next of those.
struct Container : CObjectUndoContain {
    using CObjectUndoContain::SetNextXuHaoToMap;
    using CObjectUndoContain::SetTotalSteps;

    void Back() { Undo(nullptr, nullptr); }
    void Forward() { Redo(nullptr, nullptr); }
    int UndoAll() {
        int steps = 0;
        // Terminates because a step undone leaves the undo side, so the count is the number of
        // steps the history still had.
        for (; CanUndo(); ++steps) Back();
        return steps;
    }
    std::vector<std::wstring> LayerNames() {
        CPtrArray layers;
        GetLayerUsed(layers);
        std::vector<std::wstring> names;
        for (void* const layer : layers) names.push_back(static_cast<CGouJianLayer*>(layer)->m_szLayerName);
        return names;
    }
};

/// Undo as a plain stack of snapshots.
struct Snapshots {
    using State = std::set<DWORD>;
    // The fiftieth step makes 50 saved states, and Change then drops the oldest.
    static constexpr std::size_t Depth = 49;

    // Saves the state only when no step is open: Start, add, add pushes one snapshot, so one undo
    // removes both beams. The caller edits the returned state in place.
    State& Change() {
        if (!std::exchange(open, true)) past.push_back(now);
        if (past.size() > Depth) past.pop_front();
        future.clear();
        return now;
    }
    void Move(std::deque<State>& from, std::deque<State>& to) {
        // With nothing to move to, the open step stays open, so a change after a vain redo still
        // joins it.
        if (from.empty()) return;
        // The present state goes to the other side before it is overwritten, which is what lets a
        // later move in the other direction restore it.
        to.push_back(std::exchange(now, from.back()));
        from.pop_back();
        open = false;
    }

    State now;
    std::deque<State> past;
    std::deque<State> future;
    bool open = false;
};

/// Makes the same random calls on a container and on snapshots.
class RandomSession {
public:
    // The counters are held by reference because beams write to them when the session's container
    // is destroyed, so they must outlive the session.
    RandomSession(unsigned seed, std::deque<int>& destructions) : m_random(seed), m_destructions(destructions) {}

    void Call() {
        const int dice = Below(100);
        if (dice < 30) {
            m_container.Start();
            m_model.open = false;
        } else if (dice < 60) {
            Add();
        } else if (dice < 90) {
            TouchSurvivor();
        } else {
            // Of the ten values left, 90 to 95 undo and 96 to 99 redo.
            const bool back = dice < 96;
            // One journey in fifty takes 60 steps, more than the 49 kept, so it also runs on past
            // the end of the history.
            for (int steps = Below(50) == 0 ? 60 : 1 + Below(3); steps > 0; --steps) Travel(back);
        }
        Compare();
    }

private:
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }

    void Add() {
        const wchar_t* const layers[] = {L"0", L"梁", L"柱"};
        Beam* const beam = AddBeam(m_container, layers[Below(3)]);
        // A deque keeps references to its elements valid while it grows at the back, so the beam's
        // pointer stays good as further counters are added.
        beam->destructions = &m_destructions.emplace_back();
        m_beams.push_back(beam);
        m_model.Change().insert(beam->GetID());
    }

    /// Removes a recent beam or, when only the history has it, adds it again.
    void TouchSurvivor() {
        if (m_beams.empty()) return;
        // Picks among the last 12: with 20 beams the index lies between 8 and 19.
        const std::size_t index = m_beams.size() - 1 - Below(std::min<std::size_t>(m_beams.size(), 12));
        // The counter must be read before the beam is touched, for a beam that was destroyed
        // leaves a dangling pointer in m_beams.
        if (m_destructions[index] != 0) return;
        Beam* const beam = m_beams[index];
        const DWORD id = beam->GetID();
        // Change runs in both cases and opens the step; erase then tells whether the beam was
        // held, and so whether the container must delete it or take it back.
        if (m_model.Change().erase(id) != 0) {
            // Both overloads are tried, as they may differ in what happens to the layer but not in
            // which beams are held.
            Below(2) ? m_container.DeleteGouJian(beam) : m_container.DeleteGouJian(id);
        } else {
            // The step is already open through the Change above, so the state is edited directly.
            m_model.now.insert(id);
            m_container.AddGoujian(beam);
        }
    }

    void Travel(bool back) {
        back ? m_container.Back() : m_container.Forward();
        back ? m_model.Move(m_model.past, m_model.future) : m_model.Move(m_model.future, m_model.past);
        Compare();
    }

    void Compare() {
        Snapshots::State held;
        for (CGouJian* const component : m_container) {
            // Looking up the id must lead to the very object in the list, not to another with the
            // same id.
            ASSERT_EQ(m_container.FindGouJian(component->GetID()), component);
            ASSERT_TRUE(m_container.Holds(component->m_pGouJianLayer));
            if (!Corvane::AsLayer(component)) {
                // The insertion fails on an id seen before, so this also proves that ids are
                // unique.
                ASSERT_TRUE(held.insert(component->GetID()).second);
            }
        }
        ASSERT_EQ(held, m_model.now);
        const std::vector<std::wstring> names = m_container.LayerNames();
        // A set drops repeated names, so equal sizes mean that no name is listed twice.
        ASSERT_EQ(std::set(names.begin(), names.end()).size(), names.size());
        ASSERT_EQ(m_container.CanUndo(), !m_model.past.empty());
        ASSERT_EQ(m_container.CanRedo(), !m_model.future.empty());
    }

    std::mt19937 m_random;
    std::deque<int>& m_destructions;
    std::vector<Beam*> m_beams;
    Container m_container;
    Snapshots m_model;
};

}  // namespace

TEST(Container, UndoesLikeAStackOfSnapshotsAndDestroysEverythingOnce) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::deque<int> destructions;
        {
            RandomSession session(seed, destructions);
            for (int call = 0; call < 900; ++call) ASSERT_NO_FATAL_FAILURE(session.Call()) << seed << ", " << call;
        }
        // Checked after the inner block has destroyed the session and its container: 0 would be a
        // leak, 2 a double deletion.
        EXPECT_THAT(destructions, Each(1)) << seed;
    }
}

TEST(Container, IdsStayAboveAllThatWereAdded) {
    Container container;
    // The type fills the top byte and a running number the lower 24 bits: type 7 and number 1 give
    // 0x07000001.
    EXPECT_EQ(container.GetNextID(Beam::Type), 0x07000001u);
    // The larger id comes first, so the later 3 must not pull the counter back from 0x0A.
    for (const DWORD id : {0x0700000A, 0x07000003}) {
        auto* const loaded = new Beam({0, 0}, {1, 1});
        loaded->set_m_dwGouJianID(id);
        container.AddGoujian(loaded);
    }
    EXPECT_EQ(container.GetNextID(Beam::Type), 0x0700000Bu);

    // 16777213 is 0xFFFFFD, so the next number is 0xFFFFFE. The call after that raises a message
    // box, answered in advance, and numbering starts again at 1.
    container.SetNextXuHaoToMap(9, 16'777'213);
    EXPECT_EQ(container.GetNextID(9), 0x09FFFFFEu);
    Modals().AnswerBox();
    EXPECT_EQ(container.GetNextID(9), 0x09000001u);
}

TEST(Container, ALoweredStepLimitBitesButSparesTheNewStep) {
    // A limit of n leaves n - 1 steps, but at least one: 5 gives 4, while 1 and 0 both give 1.
    for (const auto& [limit, steps] : {std::pair{50, 49}, {5, 4}, {2, 1}, {1, 1}, {0, 1}}) {
        Container container;
        for (int step = 0; step < 60; ++step) {
            // Lowered just before the last step, when the history is already longer than the small
            // limits, so that one step has to trim many.
            if (step == 59) container.SetTotalSteps(limit);
            container.Start();
            AddBeam(container);
        }
        EXPECT_EQ(container.UndoAll(), steps) << limit;
    }
}

TEST(Container, LayersComeAndGoWithTheirComponents) {
    Container container;
    Beam* const first = AddBeam(container, L"A");
    AddBeam(container, L"0");
    Beam* const third = AddBeam(container, L"B");
    EXPECT_THAT(container.LayerNames(), ElementsAre(L"0", L"A", L"B"));
    // Refused, because a beam still lies on A. Asked for by id, as on the next line, the layer
    // stays for the same reason.
    EXPECT_EQ(container.DeleteLayer(L"A"), 0);
    container.DeleteGouJian(first->m_pGouJianLayer->GetID());

    container.Start();
    first->set_m_byteStatus(CGouJian::StatusSelected);
    container.DeleteGouJian(first->GetID());
    // Deleted by pointer, a component leaves its layer behind, so B stays although nothing lies on
    // it; the delete by id above took A along.
    container.DeleteGouJian(third);
    EXPECT_THAT(container.LayerNames(), ElementsAre(L"0", L"B"));
    container.Back();
    // What comes back is appended, so A now follows B. The step is walked backwards, third, A,
    // first, which makes the first beam the tail.
    EXPECT_THAT(container.LayerNames(), ElementsAre(L"0", L"B", L"A"));
    EXPECT_EQ(container.GetTail(), first);
    // The beam was selected when it was deleted, yet it returns unselected.
    EXPECT_EQ(first->m_byteStatus, CGouJian::StatusNormal);

    const std::wstring tooLong(40, L'x');
    // The name is cut to fit the layer record, and asking again with the full name must find that
    // record rather than make a second one.
    EXPECT_EQ(AddBeam(container, tooLong.c_str())->m_pGouJianLayer, container.NewLayer(tooLong.c_str()));
}

/// The components of a container that are not layers.
std::vector<CGouJian*> HeldComponents(CObjectUndoContain& container) {
    std::vector<CGouJian*> held;
    for (CGouJian* const component : container)
        if (!Corvane::AsLayer(component)) held.push_back(component);
    return held;
}

/// Whether a held component other than `besides` lies on a layer record of that name, found by looking at them all.
bool LiesOnLayerBesides(CObjectUndoContain& container, const CString& name, const CGouJian* besides) {
    return std::ranges::any_of(HeldComponents(container), [&](const CGouJian* component) {
        return component != besides && component->m_pGouJianLayer && name == component->m_pGouJianLayer->m_szLayerName;
    });
}

TEST(Container, ALayerGoesByIdExactlyWhenNothingElseLiesOnIt) {
    const wchar_t* const names[] = {L"A", L"B", L"C", L"0"};
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        const auto below = [&](std::size_t limit) { return static_cast<std::size_t>(random() % limit); };
        Container container;
        for (int call = 0; call < 300; ++call) {
            const std::vector<CGouJian*> held = HeldComponents(container);
            const std::size_t dice = below(20);
            CGouJian* const some = held.empty() ? nullptr : held[below(held.size())];
            if (dice < 7 || !some) {
                AddBeam(container, names[below(4)]);
            } else if (dice < 10) {
                // A host moves it to another layer without telling the container, as the layer command does.
                CGouJianLayer* const layer = container.NewLayer(names[below(4)]);
                // Pointer and name are set by hand, so neither the history nor the container hears
                // of the move.
                some->m_pGouJianLayer = layer;
                some->m_strLayer = layer->m_szLayerName;
            } else if (dice < 12) {
                // Or moves it through the history, with a copy on the other layer.
                CGouJian* const copy = some->Clone();
                copy->m_strLayer = names[below(4)];
                container.DeleteGouJian(some);
                container.AddGoujian(copy);
            } else if (dice < 18) {
                const CString name = some->m_strLayer;
                CGouJianLayer* const named = container.FindLayer(name);
                // Worked out before the delete, from the same list that the container has to
                // decide on.
                const bool stays = LiesOnLayerBesides(container, name, some);
                container.DeleteGouJian(some->GetID());
                if (named) {
                    ASSERT_EQ(container.Holds(named), stays) << seed << " " << call;
                }
            } else {
                container.Start();
                // Two calls in three undo, the third redoes.
                below(3) ? container.Back() : container.Forward();
                for (CGouJian* const component : container) ASSERT_TRUE(container.Holds(component->m_pGouJianLayer));
            }
        }
    }
}

TEST(Container, ALayerGivenStaysWhateverIsAdded) {
    Container container, other;
    // The same record obtained in three ways: as made, as found by name and as the tail of the
    // list. All three pointers must survive 300 further layers.
    CGouJianLayer* const given[] = {container.NewLayer(L"X"), container.FindLayer(L"X"),
                                    Corvane::AsLayer(container.GetTail())};
    for (int i = 0; i < 300; ++i) AddBeam(container, (L"L" + std::to_wstring(i)).c_str());
    for (CGouJianLayer* const layer : given) {
        ASSERT_NE(layer, nullptr);
        layer->m_nColor = 5;
    }
    EXPECT_EQ(container.FindLayer(L"X")->m_nColor, 5);
    // The other container has its own record of that name, so the colour set above does not show
    // in it.
    EXPECT_EQ(other.NewLayer(L"X")->m_nColor, 0);
}

TEST(Container, ALayerWithACutNameStillGoesWithItsLastComponent) {
    CObjectUndoContain container;
    const Beam* const beam = AddBeam(container, CString(L'x', 40));
    container.DeleteGouJian(beam->GetID());
    // An empty list shows that the layer went too, although the beam was given a longer name than
    // the record can hold.
    EXPECT_TRUE(container.IsEmpty());
}

TEST(Container, NoComponentIsLeftOnADestroyedLayer) {
    Container container;
    Beam* const beam = AddBeam(container);
    container.Start();
    CGouJianLayer* const moved = beam->m_pGouJianLayer = container.NewLayer(L"moved");
    // Undoes the making of the layer, but the beam still lies on it, so it stays in the list. The
    // beam added next drops the redo side, which must not destroy it either.
    container.Back();
    AddBeam(container);
    EXPECT_EQ(container.FindLayer(L"moved"), moved);

    // A delete by pointer takes the layer out even with a beam on it. Clearing the history then
    // destroys the record, and the beam's pointer must become null rather than dangle.
    container.DeleteGouJian(moved);
    container.UndoInit();
    EXPECT_EQ(beam->m_pGouJianLayer, nullptr);
}

TEST(Container, FollowsAHostThatReordersTheList) {
    Container container;
    Beam* const first = AddBeam(container);
    Beam* const second = AddBeam(container);
    // The list goes from first, layer, second to layer, second, first without the container being
    // told, so a remembered position would now be wrong.
    container.AddTail(container.RemoveHead());
    container.DeleteGouJian(first);
    EXPECT_EQ(container.GetCount(), 2);
    EXPECT_EQ(container.GetTail(), second);
}

TEST(Container, ExtentAndExportCoverComponentsOnly) {
    Container container;
    CFCoor plan;
    container.NewLayer(L"A");
    // With nothing but a layer held, the extent falls back to the unit square.
    EXPECT_THAT(container.GetMaxRect(&plan), RectNear(CFRect(0, 0, 1, 1)));
    AddBeam(container, L"A", {100, 200}, {150, 220});
    AddBeam(container, L"A", {120, 190}, {130, 260});
    // With status 2 the beam counts neither for the extent nor for the export, so the far corner
    // at 999 does not show in the results below.
    AddBeam(container, L"A", {900, 900}, {999, 999})->set_m_byteStatus(2);
    EXPECT_THAT(container.GetMaxRect(&plan), RectNear(CFRect(100, 190, 150, 260), 1e-3));

    DXF drawing;
    drawing.New_MemDxf();
    EXPECT_EQ(container.FormDxf(&drawing), 1);
    EXPECT_EQ(drawing.m_EntityList.GetCount(), 2);
}
