// The extents of a drawing, and the quadtree that is laid over them.
#include <corvane/drawing/document/contents.h>
#include <corvane/drawing/document/visible_cells.h>
#include <corvane/drawing/entities/render/options.h>
#include <corvane/geometry/shapes/coor.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace Corvane;

namespace {

// Measures a drawing and finds the parts of it that a view needs. GetFRect and GetFRect3D unite
// the boxes of the entities, while Get_Max_Point and Get_Min_Point look only at lines, polylines
// and 3D faces of a document in memory. CreateQuadTree spreads the entities over a tree as large
// as GetFRect's result, and VisibleCells searches that tree. The tree must therefore have been
// created before VisibleCells is called.
constexpr float BeyondAnyDrawing = 1e10f;

/// An entity that has no extent answers 0, 0, 0, 0, which must not draw the union to the origin.
bool IsExtent(const CFRect& box) {
    return box.minX != 0 || box.minY != 0 || box.maxX != 0 || box.maxY != 0;
}

template <class Measure>
CFRect UnitedExtents(DXF& document, Measure measure) {
    const DXF::IndexedLookups lookups(document);
    std::optional<CFRect> united;
    for (void* item : document.m_EntityList) {
        const CFRect box = measure(Adopted(item, document));
        // The first box is taken as it is, so the union starts from a real extent: boxes from 10
        // to 20 and from 30 to 40 give 10 to 40. With no box at all the result is a default
        // CFRect.
        if (IsExtent(box)) united = united ? *united | box : box;
    }
    return united.value_or(CFRect());
}

/// Folds one corner of each line, polyline and 3D face into `start`, keeping the coordinates that `isBetter` prefers.
template <class Compare>
CFPoint ExtremePoint(DXF& document, CFPoint (ACAD_ENTITY::*cornerOf)(), float start, Compare isBetter) {
    if (!document.m_bMemDxf) return {0, 0, 0};
    // Each axis is compared by itself, so corners (1, 9, 0) and (5, 2, 0) have the maximum (5, 9,
    // 0), which need not be a point of the drawing. If no entity counts, `start` comes back: -1e10
    // as the maximum and 1e10 as the minimum.
    CFPoint extreme(start, start, start);
    for (void* item : document.m_EntityList) {
        ACAD_ENTITY& entity = Adopted(item, document);
        const ACAD_Entity_Type type = entity.GetType();
        if (type != ENTITY_LINE && type != ENTITY_POLYLINE && type != ENTITY_3DFACE) continue;
        const CFPoint corner = (entity.*cornerOf)();
        for (const auto axis : {&CFPoint::x, &CFPoint::y, &CFPoint::z})
            if (isBetter(corner.*axis, extreme.*axis)) extreme.*axis = corner.*axis;
    }
    return extreme;
}

}  // namespace

CFRect DXF::GetFRect() {
    return UnitedExtents(*this, [](ACAD_ENTITY& entity) { return entity.GetFRect(); });
}

CFRect DXF::GetFRect3D(double a, double b) {
    return UnitedExtents(*this, [=](ACAD_ENTITY& entity) { return entity.GetFRect3D(a, b); });
}

CFPoint DXF::Get_Max_Point() {
    return ExtremePoint(*this, &ACAD_ENTITY::Get_Max_Point, -BeyondAnyDrawing, std::greater());
}

CFPoint DXF::Get_Min_Point() {
    return ExtremePoint(*this, &ACAD_ENTITY::Get_Min_Point, BeyondAnyDrawing, std::less());
}

void DXF::CreateQuadTree() {
    // The member is null while the new tree is built, so a failure on the way leaves no pointer to
    // the deleted one.
    delete std::exchange(m_pQuadTree, nullptr);
    const IndexedLookups lookups(*this);
    const CFRect extent = GetFRect();
    auto tree = std::make_unique<CQvQuadTree>();
    tree->Create(extent.minX, extent.minY, extent.maxX, extent.maxY, G_cCADPlatOption.m_nQuadTreeDepth,
                 G_cCADPlatOption.m_fQuadTreeInflate);
    for (void* item : m_EntityList) {
        const CFRect box = Adopted(item, *this).GetFRect();
        // An entity without an extent may fall outside the tree, and must not get lost.
        if (!tree->Insert(item, box.minX, box.minY, box.maxX, box.maxY)) tree->GetRootNode()->AddData(item);
    }
    tree->m_nItemCount = m_EntityList.GetCount();
    m_pQuadTree = tree.release();
}

std::vector<const CQvQuadNode*> Corvane::VisibleCells(const DXF& document, const CRect& area) {
    const CFRect view = document.m_pCoor->DPtoFP(area);
    // The margin is set in device units and converted to the drawing's. The conversion can give a
    // negative length, which would shrink the area instead of widening it.
    const auto margin = static_cast<float>(std::abs(document.m_pCoor->DPtoFP(G_cCADPlatOption.m_nQuadSearchMargin)));
    CPtrArray found;
    document.m_pQuadTree->Search(view.minX - margin, view.minY - margin, view.maxX + margin, view.maxY + margin, found);
    std::vector<const CQvQuadNode*> cells;
    cells.reserve(found.GetSize());
    // The cells belong to the tree, so the next CreateQuadTree makes these pointers invalid.
    for (void* cell : found) cells.push_back(static_cast<CQvQuadNode*>(cell));
    return cells;
}
