// Finding a cell by its place in a list that hosts may edit at any time.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>

#include <cstdint>
#include <span>
#include <vector>

class CETCell;

namespace Corvane {

/// Gives the first cell of a list that has a place, as a search from the front would.
///
/// Edits of the list show in its write count. Edits of a cell's own place do not, so a hit is checked against the cell
/// and a miss against the whole list. In a long list one thing waits for the next such check to be noticed: that a
/// cell was moved onto the place of a later one.
class CORVANE_API CellIndex {
public:
    /// Covers a walk over many places, in which the list is checked for the first miss only.
    class Pass {
    public:
        explicit Pass(CellIndex& index) : m_index(index) {
            ++m_index.m_passes;
            m_index.m_checkedInPass = false;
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
    /// Moves the cells of each row r from 1 on to the row `newRows[r - 1]`.
    void MoveRows(const CPtrArray& cells, std::span<const int> newRows);
    /// Checks the whole list.
    void CatchUp(const CPtrArray& cells);

private:
    struct Place {
        int hang;
        int lie;
        bool operator==(const Place&) const = default;
    };
    static constexpr int None = -1;

    static Place PlaceOf(const void* cell);
    std::size_t BucketOf(Place place) const;
    int FirstAt(Place place) const;
    void Link(int entry);
    void LinkAll();

    // A hash table in flat arrays, so that building it again after a sort allocates nothing.
    std::vector<Place> m_places;  ///< Of each entry of the list, when last seen.
    std::vector<int> m_next;      ///< For each entry, the next one of its bucket.
    std::vector<int> m_buckets;   ///< The first entry of each; their number is a power of two.
    std::uint64_t m_writeCount = 0;
    int m_passes = 0;
    bool m_checkedInPass = false;
};

}  // namespace Corvane
