// Finding a cell by its place in a list that hosts may edit at any time.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

class CETCell;

namespace Corvane {

/// Gives the first cell of a list that has a place, as a search from the front would.
///
/// Edits of the list show in its write count. Edits of a cell's own place do not, so a hit is checked against the cell
/// and a miss against the whole list. In a long list one thing waits for the next pass or miss to be noticed: that a
/// cell was moved onto the place of a later one.
class CORVANE_API CellIndex {
public:
    /// Covers a walk over many places. The list is checked once at its start, and misses are then believed.
    class Pass {
    public:
        Pass(CellIndex& index, const CPtrArray& cells) : m_index(index) {
            m_index.CatchUp(cells);
            ++m_index.m_passes;
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() { --m_index.m_passes; }

    private:
        CellIndex& m_index;
    };

    /// `lie` is the column as added. Null when no cell has the place.
    CETCell* Find(const CPtrArray& cells, int hang, int lie);
    /// Appends a cell to the list without making the next search check all of it.
    void Append(CPtrArray& cells, CETCell* cell);
    /// Checks the whole list.
    void CatchUp(const CPtrArray& cells);

private:
    using Place = std::uint64_t;

    static Place PlaceOf(int hang, int lie);
    static Place PlaceOf(const void* cell);
    void Note(Place place);

    std::vector<Place> m_places;  ///< Of each entry of the list, when last seen.
    std::unordered_map<Place, int> m_firstAt;
    std::uint64_t m_writeCount = 0;
    int m_passes = 0;
};

}  // namespace Corvane
