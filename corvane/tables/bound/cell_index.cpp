// Finding a cell by its place in a list that hosts may edit at any time.
#include <corvane/tables/bound/cell_index.h>
#include <corvane/tables/cells/cell.h>

#include <algorithm>

namespace Corvane {
namespace {

/// Up to this length, checking the whole list on every search costs too little to be spared.
constexpr int ShortList = 500;

}  // namespace

CellIndex::Place CellIndex::PlaceOf(int hang, int lie) {
    return Place{static_cast<std::uint32_t>(lie)} << 32 | static_cast<std::uint32_t>(hang);
}

CellIndex::Place CellIndex::PlaceOf(const void* entry) {
    const auto* const cell = static_cast<const CETCell*>(entry);
    return cell ? PlaceOf(cell->m_nHang, cell->m_nLie) : PlaceOf(INT_MIN, INT_MIN);
}

void CellIndex::Note(Place place) {
    m_firstAt.try_emplace(place, static_cast<int>(m_places.size()));
    m_places.push_back(place);
}

void CellIndex::CatchUp(const CPtrArray& cells) {
    const auto placeOf = [](const void* cell) { return PlaceOf(cell); };
    if (std::ranges::mismatch(m_places, cells, {}, {}, placeOf).in1 != m_places.end()) {
        m_places.clear();
        m_firstAt.clear();
    }
    for (int i = static_cast<int>(m_places.size()); i < cells.GetSize(); ++i) Note(PlaceOf(cells[i]));
    m_writeCount = cells.GetWriteCount();
}

void CellIndex::Append(CPtrArray& cells, CETCell* cell) {
    if (cells.GetWriteCount() != m_writeCount) CatchUp(cells);
    cells.Add(cell);
    Note(PlaceOf(cell));
    m_writeCount = cells.GetWriteCount();
}

CETCell* CellIndex::Find(const CPtrArray& cells, int hang, int lie) {
    const Place place = PlaceOf(hang, lie);
    const auto lookUp = [&] {
        const auto found = m_firstAt.find(place);
        return found == m_firstAt.end() ? nullptr : static_cast<CETCell*>(cells[found->second]);
    };

    const bool inPass = m_passes > 0;
    if (cells.GetWriteCount() == m_writeCount && (inPass || cells.GetSize() > ShortList)) {
        CETCell* const cell = lookUp();
        if (cell ? PlaceOf(cell) == place : inPass) return cell;
    }
    CatchUp(cells);
    return lookUp();
}

}  // namespace Corvane
