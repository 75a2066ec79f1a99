// Finding a cell by its place in a list that hosts may edit at any time.
#include <corvane/tables/bound/cell_index.h>
#include <corvane/tables/cells/cell.h>

#include <bit>
#include <utility>

namespace Corvane {
namespace {

/// Up to this length, checking the whole list on every search costs too little to be spared.
constexpr int ShortList = 500;

}  // namespace

CellIndex::Place CellIndex::PlaceOf(const void* entry) {
    const auto* const cell = static_cast<const CETCell*>(entry);
    return cell ? Place{cell->m_nHang, cell->m_nLie} : Place{INT_MIN, INT_MIN};
}

// Rows are scattered, and the cells of one row lie side by side.
std::size_t CellIndex::BucketOf(Place place) const {
    constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    const std::uint64_t rowStart = static_cast<std::uint32_t>(place.hang) * GoldenRatio >> 32;
    return (rowStart + static_cast<std::uint32_t>(place.lie)) & (m_buckets.size() - 1);
}

int CellIndex::FirstAt(Place place) const {
    int entry = m_buckets.empty() ? None : m_buckets[BucketOf(place)];
    while (entry != None && m_places[entry] != place) entry = m_next[entry];
    return entry;
}

/// Puts an entry in front of its bucket, where it hides any other with the same place.
void CellIndex::Link(int entry) {
    m_next[entry] = std::exchange(m_buckets[BucketOf(m_places[entry])], entry);
}

void CellIndex::LinkAll() {
    m_next.resize(m_places.size());
    m_buckets.assign(std::bit_ceil(m_places.size() + 1), None);
    for (int entry = static_cast<int>(m_places.size()) - 1; entry >= 0; --entry) Link(entry);
}

void CellIndex::CatchUp(const CPtrArray& cells) {
    bool changed = std::ssize(m_places) != cells.GetSize();
    m_places.resize(cells.GetSize());
    for (int i = 0; i < cells.GetSize(); ++i) {
        const Place place = PlaceOf(cells[i]);
        changed |= std::exchange(m_places[i], place) != place;
    }
    if (changed) LinkAll();
    m_writeCount = cells.GetWriteCount();
    m_checkedInPass = true;
}

void CellIndex::MoveRows(const CPtrArray& cells, std::span<const int> newRows) {
    // Each cell has a cache line of its own, and those of a long table have to come from memory.
    constexpr std::size_t Lead = 48;
    const std::span<void* const> entries(cells.begin(), cells.end());
    m_places.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + Lead < entries.size()) __builtin_prefetch(entries[i + Lead]);
        auto* const cell = static_cast<CETCell*>(entries[i]);
        const bool moves = cell && cell->m_nHang >= 1 && cell->m_nHang <= std::ssize(newRows);
        if (moves) cell->m_nHang = newRows[cell->m_nHang - 1];
        m_places[i] = PlaceOf(cell);
    }
    LinkAll();
    m_writeCount = cells.GetWriteCount();
}

void CellIndex::Append(CPtrArray& cells, CETCell* cell) {
    if (cells.GetWriteCount() != m_writeCount) CatchUp(cells);
    const int entry = cells.Add(cell);
    m_writeCount = cells.GetWriteCount();
    m_places.push_back(PlaceOf(cell));
    m_next.push_back(None);
    if (m_places.size() > m_buckets.size()) {
        LinkAll();
    } else if (FirstAt(m_places[entry]) == None) {
        Link(entry);
    }
}

CETCell* CellIndex::Find(const CPtrArray& cells, int hang, int lie) {
    const Place place{hang, lie};
    const auto lookUp = [&] {
        const int entry = FirstAt(place);
        return entry == None ? nullptr : static_cast<CETCell*>(cells[entry]);
    };

    const bool checked = m_passes > 0 && m_checkedInPass;
    if (cells.GetWriteCount() == m_writeCount && (checked || cells.GetSize() > ShortList)) {
        CETCell* const cell = lookUp();
        if (cell ? PlaceOf(cell) == place : checked) return cell;
    }
    CatchUp(cells);
    return lookUp();
}

}  // namespace Corvane
