// Testing a whole drawing against a pick region.
#include <corvane/drawing/document/contents.h>
#include <corvane/drawing/document/visible_cells.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/render/options.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/geometry/shapes/region.h>

#include <algorithm>

using namespace Corvane;

namespace {

// Tests a document's entities against a region in one of two senses: mode 1 asks whether all of
// them pass, any other mode whether at least one does. The second sense looks only into the
// quadtree cells of the viewport when the tree, the coordinate system and the option are all
// there.
constexpr int AllInside = 1;

}  // namespace

int DXF::HitTest(const CFRegion& region, int mode, double a, double b) {
    const IndexedLookups lookups(*this);
    const auto isHit = [&](void* item) { return Adopted(item, *this).HitTest(region, mode, a, b) != 0; };
    if (mode == AllInside) {
        // An empty drawing gives 1 here, but 0 in the other modes.
        return std::ranges::all_of(
            m_EntityList, [&](void* item) { return isHit(item) || IsHatchWithoutOutline(Adopted(item, *this)); });
    }
    if (!m_pQuadTree || !m_pCoor || !G_cCADPlatOption.m_bHitTestQuadTree)
        return std::ranges::any_of(m_EntityList, isHit);
    return std::ranges::any_of(VisibleCells(*this, m_pCoor->m_rcViewport),
                               [&](const CQvQuadNode* cell) { return std::ranges::any_of(cell->m_arrData, isHit); });
}

int DXF::HitTest(const CFRect& rect, int mode, double a, double b) {
    return HitTest(CFRegion(rect), mode, a, b);
}
