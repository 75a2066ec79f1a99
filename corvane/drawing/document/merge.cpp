// Merging one drawing into another.
#include <corvane/drawing/document/contents.h>
#include <corvane/drawing/document/record_table.h>
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/geometry/angles.h>

#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

using namespace Corvane;

namespace {

/// Below this an offset, angle or scale factor counts as not given.
constexpr double Negligible = 1e-5;

/// Whether a dimension holds what its block is built from. The radius is taken from point 14, which other programs
/// and the 2000 form do not store.
bool CanBeRebuilt(const ACAD_DIMENSION& dimension) {
    return dimension.m_nDimType != DimensionRadius || dimension.m_ptSecond != DxfPoint{};
}

class Merger {
public:
    /// `place` applies the merge's transformation to an entity.
    Merger(DXF& target, DXF& source, std::function<void(ACAD_ENTITY&)> place)
        : m_target(target),
          m_source(source),
          m_place(std::move(place)),
          m_targetLookups(target),
          m_sourceLookups(source) {}

    bool Run() {
        if (!MergeTable(LinetypesOf, L"线型表超界，请增大线型表个数") ||
            !MergeTable(LayersOf, L"层表超界，请增大层表个数") ||
            !MergeTable(StylesOf, L"字型表超界，请增大字型表个数"))
            return false;
        MergeBlocks();
        if (!MergeTable(DimStylesOf, L"尺寸样式表超界，请增大尺寸样式表个数")) return false;
        MergeEntities();
        return true;
    }

private:
    template <class Record>
    bool MergeTable(RecordTable<Record> (*tableOf)(DXF&), const wchar_t* overflow) {
        const RecordTable<Record> table = tableOf(m_target);
        for (const Record& record : tableOf(m_source).InUse()) {
            if (table.Find(record.m_szName)) continue;
            if (!table.HasRoom() || !table.MakeRoom()) {
                tell_error(Report::Warning, overflow);
                return false;
            }
            (table.Append() = record).m_pDxf = &m_target;
        }
        return true;
    }

    void MergeBlocks() {
        for (void* item : m_source.m_BlockList) {
            const auto& block = *static_cast<ACAD_BLOCK*>(item);
            if (!IsDimensionBlockName(block.m_szName) && !FindExactBlock(m_target, block.m_szName))
                CopyBlock(block, block.m_szName);
        }
        CopyNestedDimensionBlocks();
    }

    void MergeEntities() {
        // The source may be the target, whose list grows meanwhile.
        POSITION next = m_source.m_EntityList.GetHeadPosition();
        for (int left = m_source.m_EntityList.GetCount(); left > 0; --left) {
            auto& original = *static_cast<ACAD_ENTITY*>(m_source.m_EntityList.GetNext(next));
            std::unique_ptr<ACAD_ENTITY> copy = CopyEntity(original);
            if (!copy) continue;
            copy->m_pDxf = &m_target;
            copy->m_nID = original.m_nID;
            m_place(*copy);
            if (copy->GetType() == ENTITY_DIMENSION)
                ProvideBlock(static_cast<ACAD_DIMENSION&>(*copy), static_cast<ACAD_DIMENSION&>(original));
            AppendTo(m_target.m_EntityList, std::move(copy));
        }
        CopyNestedDimensionBlocks();
    }

    /// Builds the block of a placed dimension anew, or else places a copy of the block that it had.
    void ProvideBlock(ACAD_DIMENSION& placed, const ACAD_DIMENSION& original) {
        NameNextDimensionBlock(m_target, placed.m_szBlockName);
        if (CanBeRebuilt(original) && m_target.Write_DimVirtualBlock(&placed)) return;
        const ACAD_BLOCK* block = m_source.FindBlock(original.m_szBlockName);
        if (!block) {
            if (!CanBeRebuilt(original)) m_target.Write_DimVirtualBlock(&placed);
            return;
        }
        ACAD_BLOCK& copy = CopyBlock(*block, placed.m_szBlockName);
        const double lessBase[] = {-copy.m_ptBase.x, -copy.m_ptBase.y, -copy.m_ptBase.z};
        copy.m_ptBase = {};
        for (void* item : copy.m_EntityList) {
            auto& entity = *static_cast<ACAD_ENTITY*>(item);
            entity.Transfer(nullptr, lessBase, nullptr);
            m_place(entity);
        }
    }

    ACAD_BLOCK& CopyBlock(const ACAD_BLOCK& block, const wchar_t* name) {
        auto copy = std::make_unique<ACAD_BLOCK>();
        *copy = block;
        CopyText(copy->m_szName, name);
        for (void* item : copy->m_EntityList) {
            ACAD_ENTITY& entity = Adopted(item, m_target);
            if (entity.GetType() == ENTITY_DIMENSION) m_nested.push_back(static_cast<ACAD_DIMENSION*>(&entity));
        }
        return AppendTo(m_target.m_BlockList, std::move(copy));
    }

    /// Gives each dimension inside a copied block a new number and, as it stands, the block that it had.
    void CopyNestedDimensionBlocks() {
        for (std::size_t i = 0; i < m_nested.size(); ++i) {
            auto& name = m_nested[i]->m_szBlockName;
            const ACAD_BLOCK* block = m_source.FindBlock(name);
            if (const auto copied = m_nestedCopies.find(block); copied != m_nestedCopies.end()) {
                CopyText(name, copied->second->m_szName);
                continue;
            }
            NameNextDimensionBlock(m_target, name);
            if (block) m_nestedCopies[block] = &CopyBlock(*block, name);
        }
        m_nested.clear();
    }

    DXF& m_target;
    DXF& m_source;
    std::function<void(ACAD_ENTITY&)> m_place;
    DXF::IndexedLookups m_targetLookups;
    DXF::IndexedLookups m_sourceLookups;
    std::vector<ACAD_DIMENSION*> m_nested;  ///< Dimensions in copied blocks that still name a block of the source.
    /// Each block is copied for them once, which also ends the chain of a block that contains itself.
    std::unordered_map<const ACAD_BLOCK*, const ACAD_BLOCK*> m_nestedCopies;
};

template <class Real>
int Merge(DXF& target, DXF* source, const Real* translation, const Real* rotation, const Real* scale) {
    if (!source) return 0;
    return Merger(target, *source, [=](ACAD_ENTITY& entity) { entity.Transfer(rotation, translation, scale); }).Run();
}

}  // namespace

int DXF::InsertDxf(DXF* source, double dx, double dy, double angle, double xScale, double yScale) {
    const double radians = Radians(angle);
    const double cosine = static_cast<float>(std::cos(radians)), sine = static_cast<float>(std::sin(radians));
    const double translation[] = {dx, dy, 0};
    const double rotation[] = {cosine, -sine, 0, sine, cosine, 0, 0, 0, 1};
    const double scale[] = {xScale, 0, 0, 0, yScale, 0, 0, 0, 1};
    const auto given = [](double value) { return std::abs(value) > Negligible; };
    return InsertDxf(source, given(dx) || given(dy) ? translation : nullptr, given(angle) ? rotation : nullptr,
                     given(xScale) || given(yScale) ? scale : nullptr);
}

int DXF::InsertDxf(DXF* source, const double* translation, const double* rotation, const double* scale) {
    return Merge(*this, source, translation, rotation, scale);
}

int DXF::InsertDxf(DXF* source, const float* translation, const float* rotation, const float* scale) {
    return Merge(*this, source, translation, rotation, scale);
}
