// Placing the entities of blocks, through any nesting.
#include <corvane/drawing/entities/placed_entities.h>

#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/block.h>
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/drawing/entities/transformation.h>

#include <algorithm>
#include <vector>

namespace Corvane {
namespace {

constexpr std::size_t MostNesting = 32;
/// A few dozen blocks that each refer to the next several times multiply out beyond any patience. No real reference
/// comes near this many entities in its nested blocks.
constexpr int MostNestedEntities = 2'000'000;

/// The steps that take a block's entities to the reference: less the base point, scaled, then turned and moved.
/// Steps that change nothing are left out.
std::vector<Transformation> PlacementOf(const ACAD_INSERT& reference, const ACAD_BLOCK& block) {
    float translation[3];
    float rotation[9];
    float scale[9];
    reference.SetTransferCondition(translation, rotation, scale);
    const DxfPoint& base = block.m_ptBase;
    const float fromBase[] = {static_cast<float>(-base.x), static_cast<float>(-base.y), static_cast<float>(-base.z)};

    std::vector<Transformation> steps;
    if (base != DxfPoint{}) steps.emplace_back(nullptr, fromBase, nullptr);
    if (reference.m_dScaleX != 1 || reference.m_dScaleY != 1) steps.emplace_back(nullptr, nullptr, scale);
    if (reference.m_dRotation != 0 || reference.m_ptInsert != DxfPoint{})
        steps.emplace_back(reference.m_dRotation != 0 ? rotation : nullptr, translation, nullptr);
    return steps;
}

class BlockWalk {
public:
    BlockWalk(const ACAD_INSERT& outermost, const PlacedEntityVisitor& visit, bool mayVisitOriginals)
        : m_Outermost(outermost), m_Visit(visit), m_bMayVisitOriginals(mayVisitOriginals) {}

    /// Returns whether the walk goes on.
    bool Open(const ACAD_INSERT& reference) {
        const ACAD_BLOCK* block = m_Outermost.m_pDxf->FindBlock(reference.m_szBlockName);
        if (!block || m_Levels.size() >= MostNesting) return true;
        if (std::ranges::find(m_Levels, block, &Level::block) != m_Levels.end()) return true;

        m_Levels.push_back({block, PlacementOf(reference, *block)});
        const bool moves = !m_Levels.back().placement.empty();
        m_nMovingLevels += moves;
        for (ACAD_ENTITY& entity : block->Entities())
            if (!Step(entity)) return false;
        m_nMovingLevels -= moves;
        m_Levels.pop_back();
        return true;
    }

private:
    struct Level {
        const ACAD_BLOCK* block;
        std::vector<Transformation> placement;
    };

    bool Step(ACAD_ENTITY& entity) {
        if (m_Levels.size() > 1 && ++m_nNestedEntities > MostNestedEntities) return false;
        if (entity.GetType() == ENTITY_INSERT) return Open(static_cast<ACAD_INSERT&>(entity));
        if (entity.GetType() != ENTITY_DIMENSION) return VisitCopy(entity);
        ACAD_INSERT reference;
        static_cast<ACAD_DIMENSION&>(entity).SetVirtDimInsert(reference);
        return Open(reference);
    }

    bool VisitCopy(ACAD_ENTITY& entity) {
        // A copy would equal the entity itself, except that a host's own class is copied as the library's.
        if (m_bMayVisitOriginals && m_nMovingLevels == 0 && entity.m_pDxf == m_Outermost.m_pDxf &&
            entity.m_bSelected == m_Outermost.m_bSelected && !IsOfHostClass(entity))
            return m_Visit(entity);
        const std::unique_ptr<ACAD_ENTITY> placed = CopyEntity(entity);
        if (!placed) return true;
        placed->m_pDxf = m_Outermost.m_pDxf;
        placed->m_bSelected = m_Outermost.m_bSelected;
        for (auto level = m_Levels.rbegin(); level != m_Levels.rend(); ++level)
            for (const Transformation& step : level->placement) placed->Transform(step);
        return m_Visit(*placed);
    }

    const ACAD_INSERT& m_Outermost;
    const PlacedEntityVisitor& m_Visit;
    const bool m_bMayVisitOriginals;
    std::vector<Level> m_Levels;  ///< The open blocks, the outermost first.
    int m_nMovingLevels = 0;      ///< Of the open blocks, those whose placement moves their entities.
    int m_nNestedEntities = 0;
};

}  // namespace

void VisitPlacedEntities(const ACAD_INSERT& reference, const PlacedEntityVisitor& visit) {
    if (reference.m_pDxf) BlockWalk(reference, visit, false).Open(reference);
}

void VisitPlacedEntitiesInPlace(const ACAD_INSERT& reference, const PlacedEntityVisitor& visit) {
    if (reference.m_pDxf) BlockWalk(reference, visit, true).Open(reference);
}

}  // namespace Corvane
