// The advanced viewer: picking and the selection.
#include <corvane/display/advanced/adv_dxf_wnd.h>
#include <corvane/drawing/document/contents.h>
#include <corvane/geometry/shapes/region.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

using namespace Corvane;

namespace {

// The second argument of `HitTest`. A click tests for touching; `PickArea` takes either, depending
// on the direction in which the area was drawn.
enum HitMode { Touching = 0, WhollyInside = 1 };

/// Beyond so many entities one rectangle is invalidated: the system's cost grows with the square of their number.
constexpr std::size_t MostSeparateAreas = 64;

INT_PTR AddressOf(const ACAD_ENTITY* entity) {
    return reinterpret_cast<INT_PTR>(entity);
}

/// The entities of a drawing, which may be null, that pass a test.
template <class Predicate>
std::vector<ACAD_ENTITY*> EntitiesWhere(DXF* drawing, Predicate passes) {
    std::vector<ACAD_ENTITY*> entities;
    if (!drawing) return entities;
    const DXF::IndexedLookups lookups(*drawing);
    // The test runs once for each entity, in list order. `PickArea` counts on that to stop at the
    // first hit.
    for (void* item : drawing->m_EntityList)
        if (ACAD_ENTITY& entity = Adopted(item, *drawing); passes(entity)) entities.push_back(&entity);
    return entities;
}

// Sums the cross products of a fan of triangles from the first point, which gives twice the signed
// area. For (0,0), (1,0), (1,1), (0,1) the terms are 1 and 1, so the sum is 2 and the polygon is
// counter-clockwise. Fewer than three points, or no area, give false.
bool IsPolygonCcw(const CArray<CFPoint>& points) {
    double doubleArea = 0;
    for (int i = 2; i < points.GetSize(); ++i) {
        // Taking the offsets from the first point keeps the products small for a polygon far from
        // the origin, where precision would be lost.
        const CFPoint a = points[i - 1] - points[0], b = points[i] - points[0];
        doubleArea += double{a.x} * b.y - double{a.y} * b.x;
    }
    return doubleArea > 0;
}

/// Many additions to a selection list and removals from it, in time that grows with their number and not its square.
class ListChanges {
public:
    /// Each value is given at most once.
    void Set(INT_PTR value, bool listed) {
        if (listed)
            m_added.push_back(value);
        else
            m_removed.insert(value);
    }

    // Removals come first, and each drops one occurrence; the rest keep their order, and new
    // values follow in the order given. From 4, 7, 9, removing 7 and adding 9 and 2 gives 4, 9, 2.
    // The removals are used up on the way, so one object serves for one list.
    void ApplyTo(CArray<INT_PTR>& list) {
        const auto kept = std::ranges::remove_if(list, [&](INT_PTR value) { return m_removed.erase(value) != 0; });
        list.SetSize(kept.begin() - list.begin());
        const std::unordered_set<INT_PTR> present(list.begin(), list.end());
        for (const INT_PTR value : m_added)
            if (!present.contains(value)) list.Add(value);
    }

private:
    std::vector<INT_PTR> m_added;
    std::unordered_set<INT_PTR> m_removed;
};

}  // namespace

void CAdvDxfWnd::ClickToSelect(UINT nFlags, CPoint point) {
    const bool byWindow = m_nSelMode == SelRect || m_nSelMode == SelSingleOrRect;
    if (byWindow && m_pRuber) {
        // Ending the band does not touch the corners in `m_RectRuber`, which `RectPolySel` reads
        // next. It comes first so that a band started by the owner in answer to the selection
        // stays active.
        SetRuberLine(nullptr, 0);
        RectPolySel(nFlags, point, TRUE);
    } else if (m_nSelMode == SelSingle || m_nSelMode == SelSingleOrRect) {
        // In `SelSingleOrRect` this is the first click: it picks an entity or, if there is none to
        // select, `SingleSel` starts the window.
        SingleSel(nFlags, point);
    } else if (m_nSelMode == SelRect) {
        BeginStockRuber(DXFW_RUBER_RECT);
    } else if (m_nSelMode == SelPolygon && !m_pRuber) {
        BeginStockRuber(DXFW_RUBER_POLY);
    }
}

ACAD_ENTITY* CAdvDxfWnd::EntityAt(CPoint point, const std::function<bool(const ACAD_ENTITY&)>& isWanted) {
    if (!m_pDxf) return nullptr;
    constexpr int Reach = 3;
    // The box reaches 3 pixels to each side: a click at (100, 50) tests from 97 to 103 across and
    // from 47 to 53 down.
    const CFRect box = m_Coor.DPtoFP(CRect(point.x - Reach, point.y - Reach, point.x + Reach, point.y + Reach));
    const DXF::IndexedLookups lookups(*m_pDxf);
    // Where several entities lie under the point, the first in the drawing's list wins.
    for (void* item : m_pDxf->m_EntityList) {
        ACAD_ENTITY& entity = Adopted(item, *m_pDxf);
        if (isWanted(entity) && IsInSelLayer(&entity) && entity.HitTest(box, Touching, ViewAngle1(), ViewAngle2()) == 1)
            return &entity;
    }
    return nullptr;
}

void CAdvDxfWnd::SingleSel(UINT nFlags, CPoint point) {
    if (!m_pDxf) return;
    ACAD_ENTITY* const entity = EntityAt(point, [](const ACAD_ENTITY&) { return true; });
    // Entities with a negative ID cannot be selected; the owner only receives their ID.
    if (entity && entity->m_nID >= 0) {
        // Clearing also resets the flag of the entity under the mouse, so the toggle that follows
        // selects it. A click on the one selected entity thus keeps it selected.
        if (m_bSingleSel) ClearSelList();
        TangleSel(entity);
        NotifyOwner(DXFW_SELECTION_CHANGED, static_cast<LPARAM>(nFlags));
        return;
    }
    if (entity) NotifyOwner(DXFW_NOT_SELECTED, entity->m_nID);
    if (m_nSelMode == SelSingleOrRect) BeginStockRuber(DXFW_RUBER_RECT);
    if (m_nSelMode == SelSingle) NotifyOwner(DXFW_NOT_SELECTED, -1);
}

template <class Area>
void CAdvDxfWnd::PickArea(const Area& area, bool wholly, UINT nFlags) {
    std::vector<int> refusedIds;
    bool done = false;
    const std::vector<ACAD_ENTITY*> hits = EntitiesWhere(m_pDxf, [&](ACAD_ENTITY& entity) {
        if (done || !IsInSelLayer(&entity)) return false;
        if (!entity.HitTest(area, wholly ? WhollyInside : Touching, ViewAngle1(), ViewAngle2())) return false;
        // A refused entity does not set `done`, so the search goes on to the next one even when a
        // single entity is wanted.
        if (entity.m_nID < 0) {
            refusedIds.push_back(entity.m_nID);
            return false;
        }
        done = m_bSingleSel;
        return true;
    });
    // An area that hits nothing leaves the old selection alone. Otherwise clearing comes before
    // toggling, so the hit ends up selected even if it was selected before.
    if (m_bSingleSel && !hits.empty()) ClearSelList();
    ToggleAll(hits);

    // The owner hears of it only now, since it may answer by changing the drawing.
    for (const int id : refusedIds) NotifyOwner(DXFW_NOT_SELECTED, id);
    if (!hits.empty()) NotifyOwner(DXFW_SELECTION_CHANGED, static_cast<LPARAM>(nFlags));
}

void CAdvDxfWnd::RectPolySel(UINT nFlags, CPoint /*point*/, int bRect) {
    const CRectRuber& window = m_RectRuber;
    const CArray<CFPoint>& polygon = m_PolyRuber.m_aPoint;
    // A window from x 10 to 30 takes what lies inside, one from 30 to 10 what it touches, and so
    // does one without width. A polygon of fewer than three points picks nothing.
    if (bRect)
        PickArea(CFRect(window.m_fX1, window.m_fY1, window.m_fX2, window.m_fY2), window.m_fX2 > window.m_fX1, nFlags);
    else if (polygon.GetSize() >= 3)
        PickArea(CFRegion(polygon.GetData(), polygon.GetSize()), IsPolygonCcw(polygon), nFlags);
}

void CAdvDxfWnd::TangleSel(ACAD_ENTITY* pEntity) {
    if (!pEntity) return;
    // The entity's own flag decides for its whole ID. If one entity of ID 7 is selected and
    // another is not, toggling the second selects both.
    if (m_bSelByID)
        SetSelected(pEntity->m_nID, !pEntity->m_bSelected);
    else
        SetSelected(pEntity, !pEntity->m_bSelected);
}

/// `TangleSel` for each entity in turn, but only once for an ID.
void CAdvDxfWnd::ToggleAll(std::span<ACAD_ENTITY* const> entities) {
    if (entities.empty()) return;
    ListChanges changes;
    if (m_bSelByID) {
        // The first entity of an ID settles its new state, and later ones are ignored. Toggling
        // for each would let two entities of one ID in the same area cancel each other out.
        std::unordered_map<int, bool> newStates;
        for (const ACAD_ENTITY* entity : entities)
            if (newStates.try_emplace(entity->m_nID, !entity->m_bSelected).second)
                changes.Set(entity->m_nID, !entity->m_bSelected);
        // Widens the change from the entities picked to all that share their IDs, including those
        // outside the area.
        const auto changed =
            EntitiesWhere(m_pDxf, [&](ACAD_ENTITY& entity) { return newStates.contains(entity.m_nID); });
        for (ACAD_ENTITY* entity : changed) entity->m_bSelected = newStates[entity->m_nID];
        RedrawAll(changed);
    } else {
        for (ACAD_ENTITY* entity : entities) {
            entity->m_bSelected = !entity->m_bSelected;
            changes.Set(AddressOf(entity), entity->m_bSelected);
        }
        RedrawAll(entities);
    }
    changes.ApplyTo(m_aSelList);
}

int CAdvDxfWnd::SetSelected(ACAD_ENTITY* pEntity, bool selected) {
    if (!pEntity) return 0;
    pEntity->m_bSelected = selected;
    RedrawEnt(pEntity);
    if (!m_bSelByID) selected ? SelListAdd(AddressOf(pEntity)) : SelListDel(AddressOf(pEntity));
    return 1;
}

int CAdvDxfWnd::SetSelected(int id, bool selected) {
    const auto entities = EntitiesWhere(m_pDxf, [id](const ACAD_ENTITY& entity) { return entity.m_nID == id; });
    // An ID that no entity has is not listed, and the result is still 1.
    if (entities.empty()) return 1;
    ListChanges changes;
    for (ACAD_ENTITY* entity : entities) {
        entity->m_bSelected = selected;
        if (!m_bSelByID) changes.Set(AddressOf(entity), selected);
    }
    if (!m_bSelByID) changes.ApplyTo(m_aSelList);
    // The ID itself is listed or removed in either mode; while `m_bSelByID` is 0, this comes after
    // the addresses of its entities.
    selected ? SelListAdd(id) : SelListDel(id);
    RedrawAll(entities);
    return 1;
}

int CAdvDxfWnd::AddSelEnt(ACAD_ENTITY* pEntity) {
    return SetSelected(pEntity, true);
}

int CAdvDxfWnd::DelSelEnt(ACAD_ENTITY* pEntity) {
    return SetSelected(pEntity, false);
}

int CAdvDxfWnd::AddSelEnt(int id) {
    return SetSelected(id, true);
}

int CAdvDxfWnd::DelSelEnt(int id) {
    return SetSelected(id, false);
}

// Keeps values unique in the list, which is why `SelListDel` needs to remove only one.
void CAdvDxfWnd::SelListAdd(INT_PTR value) {
    if (!IfEntSelected(value)) m_aSelList.Add(value);
}

void CAdvDxfWnd::SelListDel(INT_PTR value) {
    const auto place = std::ranges::find(m_aSelList, value);
    if (place != m_aSelList.end()) m_aSelList.RemoveAt(place - m_aSelList.begin());
}

int CAdvDxfWnd::IfEntSelected(INT_PTR value) const {
    return std::ranges::find(m_aSelList, value) != m_aSelList.end();
}

int CAdvDxfWnd::ClearSelList() {
    m_aSelList.RemoveAll();
    // Goes by the flags in the drawing and not by the list, because an entity selected on its own
    // while `m_bSelByID` is set has no entry. Listed addresses are never turned back into pointers
    // here.
    const auto selected = EntitiesWhere(m_pDxf, [](const ACAD_ENTITY& entity) { return entity.m_bSelected != 0; });
    for (ACAD_ENTITY* entity : selected) entity->m_bSelected = 0;
    RedrawAll(selected);
    return 1;
}

void CAdvDxfWnd::BeginOneTimeMutipleSelect(int code) {
    ClearSelList();
    m_nOneTimeSel = code;
}

void CAdvDxfWnd::AddOneSelLayer(CString name) {
    // The name is a copy, so the caller's string keeps its case. `IsInSelLayer` raises the
    // entity's layer name in the same way before it compares.
    name.MakeUpper();
    if (std::ranges::find(m_aSelLayer, name) == m_aSelLayer.end()) m_aSelLayer.Add(name);
}

int CAdvDxfWnd::IsInSelLayer(ACAD_ENTITY* pEntity) const {
    // Without a limit even a null entity passes; with one, null is refused.
    if (m_aSelLayer.IsEmpty()) return 1;
    if (!pEntity) return 0;
    CString layer = pEntity->m_szLayer;
    layer.MakeUpper();
    return std::ranges::find(m_aSelLayer, layer) != m_aSelLayer.end();
}

int CAdvDxfWnd::RedrawEnt(ACAD_ENTITY* pEntity) {
    if (!pEntity) return 0;
    InvalidateExtent(ExtentInView(*pEntity));
    return 1;
}

void CAdvDxfWnd::RedrawAll(std::span<ACAD_ENTITY* const> entities) {
    // Up to 64 entities are invalidated one by one; from 65 on, a single rectangle covers them
    // all.
    if (entities.size() <= MostSeparateAreas) {
        for (ACAD_ENTITY* entity : entities) RedrawEnt(entity);
        return;
    }
    const DXF::IndexedLookups lookups(*m_pDxf);
    // Starts from a real extent, since an empty rectangle at the origin would stretch the area to
    // there. The list cannot be empty at this point, being longer than the limit.
    CFRect all = ExtentInView(*entities.front());
    for (ACAD_ENTITY* entity : entities) all = all | ExtentInView(*entity);
    InvalidateExtent(all);
}
