// Drawing a document in plan, in an axonometric view and in OpenGL.
#include <corvane/drawing/document/contents.h>
#include <corvane/drawing/document/visible_cells.h>
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/drawing/entities/placed_entities.h>
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/drawing/entities/render/options.h>
#include <corvane/geometry/shapes/coor.h>

#include <algorithm>
#include <cstdlib>

using namespace Corvane;

int g_bDXFPrintColor = 0;

namespace {

/// Has the processor fetch what drawing reads of an entity: its start, its linetype name, and the geometry that follows
/// the common fields. A large drawing does not fit the caches, and these lie too far apart to come together.
void FetchAhead(const void* item) {
    constexpr std::size_t CacheLine = 64;
    const auto* entity = static_cast<const ACAD_ENTITY*>(item);
    const auto* geometry = reinterpret_cast<const char*>(entity + 1);
    __builtin_prefetch(entity);
    __builtin_prefetch(entity->m_szLayer);
    __builtin_prefetch(entity->m_szLType);
    __builtin_prefetch(geometry);
    __builtin_prefetch(geometry + CacheLine);
}

/// One drawing of the plan. Labels are held back, so that they come to lie on top.
class PlanPainter {
public:
    PlanPainter(DXF& document, CDC& dc)
        : m_document(document), m_dc(dc), m_coor(*document.m_pCoor), m_lookups(document), m_pass(&dc) {}

    void Paint(const CRect& area) {
        if (area.IsRectNull())
            PaintList([](ACAD_ENTITY&) { return true; });
        else if (m_document.m_pQuadTree)
            for (const CQvQuadNode* cell : VisibleCells(m_document, area)) PaintCell(*cell);
        else
            PaintList([view = m_coor.DPtoFP(area)](ACAD_ENTITY& entity) { return ExtentMeets(entity, view); });
        for (ACAD_ENTITY* label : m_labels) Draw(*label);
    }

private:
    static bool IsSwitchedOff(ACAD_ENTITY& entity) {
        const ACAD_LAYER* layer = LayerToDraw(entity, entity.m_szLayer);
        return layer && layer->m_nColor < 0;
    }

    void Draw(ACAD_ENTITY& entity) {
        // A host's own class may select pens as it likes, and may count on the one that the context came with.
        const bool ours = !IsOfHostClass(entity);
        m_pass.SetSolePenUser(ours);
        if (!ours) m_pass.RestorePen();
        entity.Draw(&m_dc, &m_coor, 0, 0);
    }

    void PaintEntity(ACAD_ENTITY& entity) {
        if (entity.GetType() == ENTITY_TEXT && static_cast<ACAD_TEXT&>(entity).m_bDrawLast)
            m_labels.push_back(&entity);
        else
            Draw(entity);
    }

    template <class Predicate>
    void PaintList(Predicate isInView) {
        const CPtrList& list = m_document.m_EntityList;
        for (POSITION next = list.GetHeadPosition(); next;) {
            ACAD_ENTITY& entity = Adopted(list.GetNext(next), m_document);
            if (next) FetchAhead(list.GetAt(next));
            if (!IsSwitchedOff(entity) && isInView(entity)) PaintEntity(entity);
        }
    }

    void PaintCell(const CQvQuadNode& cell) {
        if (G_cCADPlatOption.m_bLodNode && PaintAsSmallCell(cell.m_box)) return;
        for (void* item : cell.m_arrData) {
            ACAD_ENTITY& entity = Adopted(item, m_document);
            if (!IsSwitchedOff(entity)) PaintEntity(entity);
        }
    }

    /// Stands a box, or nothing at all, in for a cell that is small on the device. False when it is not.
    bool PaintAsSmallCell(const CQvQuadBox& box) {
        const CRect outline = m_coor.FPtoDP(CFRect(static_cast<float>(box.m_dMinX), static_cast<float>(box.m_dMinY),
                                                   static_cast<float>(box.m_dMaxX), static_cast<float>(box.m_dMaxY)));
        const int size = std::max(std::abs(outline.Width()), std::abs(outline.Height()));
        if (size <= G_cCADPlatOption.m_nLodNodePixelSize) return true;
        if (size > G_cCADPlatOption.m_nLodNodeBoxSize) return false;
        m_pass.RestorePen();
        m_dc.Rectangle(outline.left, outline.top, outline.right, outline.bottom);
        return true;
    }

    DXF& m_document;
    CDC& m_dc;
    CFCoor& m_coor;
    DXF::IndexedLookups m_lookups;
    DrawingPass m_pass;
    std::vector<ACAD_ENTITY*> m_labels;
};

}  // namespace

void DXF::Draw(CDC* dc, CFCoor* coor, CRect area) {
    m_pCoor = coor;
    Draw(dc, area);
}

void DXF::Draw(CDC* dc, CRect area) {
    if (!m_bMemDxf || !dc || !m_pCoor) return;
    dc->SetBkMode(TRANSPARENT);
    PlanPainter(*this, *dc).Paint(area);
}

void DXF::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    m_pCoor = coor;
    if (!m_bMemDxf || !dc || !coor) return;
    dc->SetBkMode(TRANSPARENT);
    const IndexedLookups lookups(*this);
    const DrawingPass pass(dc);
    for (void* item : m_EntityList) Adopted(item, *this).Draw3D(dc, coor, a, b);
}

void DXF::Draw3D_Opengl(CDC* dc) {
    if (!m_bMemDxf) return;
    for (void* item : m_EntityList) {
        ACAD_ENTITY& entity = Adopted(item, *this);
        entity.Draw3D_Opengl();
        if (dc && entity.GetType() == ENTITY_TEXT) static_cast<ACAD_TEXT&>(entity).Draw3D_Opengl(dc);
    }
}

int SetDXFPrintColor(int inColour) {
    g_bDXFPrintColor = inColour;
    return 1;
}

int GetDXFPrintColor(int /*unused*/) {
    return g_bDXFPrintColor;
}
