// The store of a drawing's components and layers, with its undo history.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/list.h>
#include <corvane/framework/core/map.h>
#include <corvane/geometry/shapes/rect.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CFCoor;
class CGouJian;
class CGouJianLayer;
class CWnd;
class DXF;

/// One recorded change of a container.
class CUndoObject {
public:
    /// The kind of operation (caozuo leixing).
    enum CZLX { Added = 0, Removed = 1 };

    /// Whether this record is the reason why its component is outside the container.
    bool KeepsOut() const { return (m_eOperation == Added) == (m_bUndone != 0); }

    int m_nStep = 0;
    CZLX m_eOperation = Added;
    CGouJian* m_pGouJian = nullptr;
    int m_bUndone = 0;
};

/// Owns components (goujian) and their layer records, and lists them in the order in which they were added.
///
/// Every addition and removal is recorded. Call `Start` before each operation of the user: all changes until the next
/// `Start` are undone together. A removed component gets status 0, and lives on until the history forgets it.
class CORVANE_API CObjectUndoContain : public CList<CGouJian*, CGouJian*> {
public:
    CObjectUndoContain();
    ~CObjectUndoContain() override;

    /// A new id: the type in the top byte, and a sequence number above all that were issued or added for that type.
    DWORD GetNextID(unsigned char type);
    /// Takes the component over and puts it on the layer that it names, which is made when missing. A component that
    /// is already held is left alone. Returns 1.
    int AddGoujian(CGouJian* component);
    /// Removes a component, and its layer when nothing else lies on it. An unknown id, or that of a layer in use,
    /// changes nothing. Returns 1.
    int DeleteGouJian(unsigned long id);
    /// Removes a held component and leaves its layer. Returns 1.
    int DeleteGouJian(CGouJian* component);
    /// The held component with this id, or null.
    CGouJian* FindGouJian(unsigned long id);
    /// Whether the component is in the list. It is not looked at, so it may have been destroyed.
    bool Holds(const CGouJian* component);

    /// Closes the current step.
    void Start();
    /// These take one step back or forward, and invalidate what it touches when a window and its view are given.
    /// A restored component goes to the tail, and keeps its models unless its layer's name, colour or linetype changed
    /// while it was away. A layer that is still in use after the step stays.
    void Undo(CWnd* pWnd, CFCoor* pCoor);
    void Redo(CWnd* pWnd, CFCoor* pCoor);
    int CanUndo() const { return m_nInEffect > 0; }
    int CanRedo() const { return m_nInEffect < m_records.size(); }
    /// Forgets the history and restores the step limit. The held components and the modified flag stay.
    void UndoInit();

    /// Every addition and removal sets the flag, undoing and redoing included.
    int IfModified() const { return m_bModified; }
    void SetModifiedFlag(int modified) { m_bModified = modified; }
    /// A number for the host's own use; 1 at first.
    unsigned char GetContainNo() const { return m_nContainNo; }
    void SetContainNo(unsigned char number) { m_nContainNo = number; }

    /// The first layer of exactly this name, or null.
    CGouJianLayer* FindLayer(const wchar_t* name);
    /// The layer of this name, cut to 29 characters; a missing one is made and recorded. The container owns it.
    CGouJianLayer* NewLayer(const wchar_t* name);
    /// 0 when the layer is missing or in use.
    int DeleteLayer(const wchar_t* name);
    /// Whether some component points at a layer of this name.
    int IfLayerUsed(const wchar_t* name);
    /// Appends ALL layer records, used or not; the layer "0" goes to the front. Returns 1.
    int GetLayerUsed(CPtrArray& layers);

    /// The extent of the components in a view; none when there are only layers, or components of status 2.
    std::optional<CFRect> Extent(CFCoor* pCoor);
    /// The same, with (0, 0, 1, 1) for none.
    CFRect GetMaxRect(CFCoor* pCoor);
    /// Merges the drawing of every component into a document. 0 when one of them did not fit its tables.
    int FormDxf(DXF* pDxf);

    /// The list's own removals and replacement, for a host that reorders it. They record nothing and destroy nothing.
    void RemoveAt(POSITION position) { EditedList().RemoveAt(position); }
    void SetAt(POSITION position, CGouJian* component) { EditedList().SetAt(position, component); }
    CGouJian* RemoveHead() { return EditedList().RemoveHead(); }
    CGouJian* RemoveTail() { return EditedList().RemoveTail(); }
    void RemoveAll() { EditedList().RemoveAll(); }

protected:
    /// These change the list without recording. They set the modified flag and return 1.
    int AddGouJianDirect(CGouJian* component);
    int DeleteGouJianDirect(CGouJian* component);
    int DeleteGouJianDirect(unsigned long id);
    /// Records a change: after an addition, or before a removal.
    void SaveObjects(CUndoObject::CZLX operation, CGouJian* component);

    /// The highest sequence number (xuhao) of a type so far; 0 for none.
    unsigned long GetNextXuHaoFromMap(unsigned char type);
    /// Raises it, and never lowers it.
    void SetNextXuHaoToMap(unsigned char type, unsigned long number);
    /// The history holds one step less than this limit, but always the newest.
    int GetTotalSteps() const { return m_nStepLimit; }
    void SetTotalSteps(int limit) { m_nStepLimit = limit; }

private:
    using List = CList<CGouJian*, CGouJian*>;
    static constexpr int DefaultStepLimit = 50;

    static constexpr int NoLook = -1;

    /// What a drawing may take from a layer record: its name, colour and linetype. The texts are kept as the record
    /// keeps them, in fields of its size, so that telling whether a record still shows a look reads no other memory.
    struct LayerLook {
        static constexpr std::size_t TextSize = 30;
        bool onLayer = false;
        int colour = 0;
        std::array<wchar_t, TextSize> name{};
        std::array<wchar_t, TextSize> lineType{};
        bool operator==(const LayerLook&) const = default;
    };

    /// A component's models as it left, and the look of its layer then. While both are the same on its return, the
    /// models still show it as they did.
    struct Departure {
        int look = NoLook;         ///< In `m_looks`; none for a component that did not leave through the container.
        std::uint64_t normal = 0;  ///< The serial numbers of the models; 0 for none.
        std::uint64_t selected = 0;
    };

    struct Users;
    /// What is known of a component that is held or named by a record.
    struct Tracking {
        POSITION position = nullptr;  ///< Null while it is not held.
        DWORD id = 0;                 ///< What it is filed under.
        int records = 0;
        Users* onLayer = nullptr;    ///< The entry of `m_users` that it is filed in; null for none.
        std::uint32_t slot = 0;      ///< Its place there.
        std::uint32_t heldSlot = 0;  ///< Its place in `m_held` while it is held.
    };
    /// An entry of `m_tracking`, which stays where it is while the entry lives.
    using Filed = std::pair<const CGouJian* const, Tracking>;

    /// The held components that the container last saw on one layer record, and the record's newest look. A user that
    /// goes leaves a hole, so that the others keep their places and nobody else is touched; holes are closed up when a
    /// user comes and finds them many.
    struct Users {
        const CGouJianLayer* layer = nullptr;
        std::vector<Filed*> filed;  ///< Null for a hole; the last is none.
        std::uint32_t count = 0;    ///< Those that are not holes.
        /// The user that last showed the layer in use, or null. It is asked first, since it has most likely not
        /// moved, and is still in the cache.
        Filed* witness = nullptr;
        int newestLook = NoLook;  ///< In `m_looks`; shared until the record's look changes.
    };

    /// A place in the list, and the entry of `m_tracking` of the component that the container put there.
    struct Place {
        POSITION position = nullptr;
        Filed* filed = nullptr;
    };

    /// Gives neighbours in memory neighbouring buckets, so that a run over many components stays in the cache.
    struct AddressHash {
        std::size_t operator()(const CGouJian* component) const noexcept {
            constexpr std::size_t LeastComponentSize = 64;
            return reinterpret_cast<std::size_t>(component) / LeastComponentSize;
        }
    };

    using LayerSet = std::unordered_set<const CGouJianLayer*>;
    /// The first of the layers that stay through a step for each name, made when a component first asks, and those that
    /// returning components keep or bring back.
    using LayersByName = std::optional<std::unordered_map<std::wstring_view, CGouJianLayer*>>;

    // container.cpp
    List& EditedList() {
        m_bListEdited = true;
        return *this;
    }
    void File(POSITION position);
    void FileAll();
    bool CatchUpWithList();
    POSITION PositionOf(const CGouJian* component);

    // layers.cpp
    bool IsLayerUsedByAny(std::wstring_view name, const CGouJian* besides);
    bool IsLayerUsedBesides(CGouJian& leaving);
    bool IsPointedAt(const CGouJianLayer* layer) const;
    bool HasKnownUser(const CGouJianLayer* layer, const CGouJian* besides, Users* filedOn = nullptr);
    Users& UsersOf(const CGouJianLayer* layer);
    void FileOnLayer(Filed& filed);
    void UnfileFromLayer(Tracking& tracking);
    static void CloseUpHoles(Users& users);
    void DropUnusedLayers(const std::vector<CGouJianLayer*>& leaving);
    void RejoinLayer(CGouJian& component, const LayerSet& leaving, LayersByName& staying);
    void DetachFrom(const CGouJianLayer* layer);
    static LayerLook LookOf(const CGouJianLayer* layer);
    Departure NoteDeparture(const CGouJian& component, Users* filedOn);
    int NoteLook(Users& users);
    static bool ShowsLook(const CGouJianLayer* layer, const LayerLook& look);
    bool ModelsStillShow(const CGouJian& component, const Departure& departure) const;
    static bool ModelsStillShow(const CGouJian& component, const Departure& departure, const LayerLook& look);
    std::optional<LayerLook> LookThen(const Departure& departure) const;

    // history.cpp
    void BeginStep();
    void DiscardUndone();
    void DropOldestStep();
    void ForgetLooksWhenNothingIsAway();
    void Forget(CUndoObject record);
    void Replay(const std::vector<CUndoObject>& records, CWnd* pWnd, CFCoor* pCoor);
    static std::vector<CUndoObject> Decisive(const std::vector<CUndoObject>& walked);

    unsigned char m_nContainNo = 1;
    int m_bModified = 0;
    CMap<unsigned char, unsigned char, unsigned long, unsigned long> m_sequences;

    std::pmr::unsynchronized_pool_resource m_indexMemory;
    std::pmr::unordered_map<DWORD, CGouJian*> m_byId{&m_indexMemory};
    std::pmr::unordered_map<const CGouJian*, Tracking, AddressHash> m_tracking{&m_indexMemory};
    /// Of the components that records keep away; apart from the tracking, which every held component has.
    std::pmr::unordered_map<const CGouJian*, Departure, AddressHash> m_departures{&m_indexMemory};
    std::vector<CGouJianLayer*> m_layers;  ///< The held layer records in list order.
    /// Where each held component is in the list, in no order, for a search that must look at them all: the loads of a
    /// run along an array overlap, and those of one along the list wait for each other. A search reads what the list
    /// holds at these places, whatever a host has put there.
    std::vector<Place> m_held;
    /// The held components on each layer record as the container last saw their layer pointers. A host may point a
    /// component at another layer without telling, so a user found here is checked, and a layer without one is
    /// searched for among all that are held. An entry stays where it is until its record is destroyed or the list is
    /// filed again.
    std::unordered_map<const CGouJianLayer*, Users> m_users;
    /// The looks that layers had when components left them.
    std::vector<LayerLook> m_looks;
    int m_nFiled = 0;  ///< The length of the list as the indexes above know it.
    bool m_bListEdited = false;

    std::deque<CUndoObject> m_records;  ///< Oldest first: those in effect, then the undone ones.
    std::size_t m_nInEffect = 0;
    int m_nStepLimit = DefaultStepLimit;
    int m_nStep = 0;
    int m_nStepsInEffect = 0;
    bool m_bStepOpen = false;
};

namespace Corvane {

/// The component as a layer record; null for any other.
CORVANE_API CGouJianLayer* AsLayer(CGouJian* component);
/// Invalidates the area that a component covers in a window, grips included.
CORVANE_API void InvalidateComponent(CWnd& window, CFCoor& view, CGouJian& component);

}  // namespace Corvane
