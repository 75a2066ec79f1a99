// Placing the entities of blocks, through any nesting.
#include <corvane/drawing/entities/placed_entities.h>

#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/block.h>
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/drawing/entities/transformation.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace Corvane {
namespace {

constexpr std::size_t MostNesting = 32;
/// A few dozen blocks that each refer to the next several times multiply out beyond any patience. No real reference
/// comes near this many entities in its nested blocks.
constexpr int MostNestedEntities = 2'000'000;

/// The steps that take a block's entities to the reference: less the base point, scaled, then turned and moved.
/// Steps that change nothing are left out.
void PlaceInto(std::vector<Transformation>& steps, const ACAD_INSERT& reference, const ACAD_BLOCK& block) {
    float translation[3];
    float rotation[9];
    float scale[9];
    reference.SetTransferCondition(translation, rotation, scale);
    const DxfPoint& base = block.m_ptBase;
    const float fromBase[] = {static_cast<float>(-base.x), static_cast<float>(-base.y), static_cast<float>(-base.z)};

    steps.clear();
    if (base != DxfPoint{}) steps.emplace_back(nullptr, fromBase, nullptr);
    if (reference.m_dScaleX != 1 || reference.m_dScaleY != 1) steps.emplace_back(nullptr, nullptr, scale);
    if (reference.m_dRotation != 0 || reference.m_ptInsert != DxfPoint{})
        steps.emplace_back(reference.m_dRotation != 0 ? rotation : nullptr, translation, nullptr);
}

/// An open block and the steps that place its entities.
struct Level {
    const ACAD_BLOCK* block = nullptr;
    std::vector<Transformation> placement;
};

/// Levels that walks keep between them, so that once one walk has gone as deep the next allocates nothing. One walk
/// at a time has them; a walk inside another, or on another thread, meanwhile has levels of its own.
std::vector<Level> g_keptLevels;
std::atomic<bool> g_keptLevelsInUse{false};

class BlockWalk {
public:
    BlockWalk(const ACAD_INSERT& outermost, const PlacedEntityVisitor& visit, bool mayVisitOriginals)
        : m_Outermost(outermost),
          m_Visit(visit),
          m_bMayVisitOriginals(mayVisitOriginals),
          m_bKeptLevels(!g_keptLevelsInUse.exchange(true, std::memory_order_acquire)),
          m_Levels(m_bKeptLevels ? g_keptLevels : m_OwnLevels) {}
    BlockWalk(const BlockWalk&) = delete;
    BlockWalk& operator=(const BlockWalk&) = delete;
    ~BlockWalk() {
        if (m_bKeptLevels) g_keptLevelsInUse.store(false, std::memory_order_release);
    }

    /// Returns whether the walk goes on.
    bool Open(const ACAD_INSERT& reference) {
        const ACAD_BLOCK* block = m_Outermost.m_pDxf->FindBlock(reference.m_szBlockName);
        if (!block || m_nDepth >= MostNesting) return true;
        const auto open = m_Levels.begin(), innermost = open + static_cast<std::ptrdiff_t>(m_nDepth);
        if (std::any_of(open, innermost, [&](const Level& level) { return level.block == block; })) return true;

        // Opening the blocks inside may move the levels, so this one is found by its place.
        const std::size_t depth = m_nDepth++;
        if (m_Levels.size() <= depth) m_Levels.emplace_back();
        m_Levels[depth].block = block;
        PlaceInto(m_Levels[depth].placement, reference, *block);
        const bool moves = !m_Levels[depth].placement.empty();
        m_nMovingLevels += moves;
        for (ACAD_ENTITY& entity : block->Entities())
            if (!Step(entity)) return false;
        m_nMovingLevels -= moves;
        --m_nDepth;
        return true;
    }

private:
    bool Step(ACAD_ENTITY& entity) {
        if (m_nDepth > 1 && ++m_nNestedEntities > MostNestedEntities) return false;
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
        for (std::size_t level = m_nDepth; level-- > 0;)
            for (const Transformation& step : m_Levels[level].placement) placed->Transform(step);
        return m_Visit(*placed);
    }

    const ACAD_INSERT& m_Outermost;
    const PlacedEntityVisitor& m_Visit;
    const bool m_bMayVisitOriginals;
    const bool m_bKeptLevels;
    std::vector<Level> m_OwnLevels;
    std::vector<Level>& m_Levels;  ///< The first `m_nDepth` are the open blocks, the outermost first.
    std::size_t m_nDepth = 0;
    int m_nMovingLevels = 0;  ///< Of the open blocks, those whose placement moves their entities.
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
