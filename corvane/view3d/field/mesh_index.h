// Finds the node or triangle that a field already has, without scanning its lists.
#pragma once

#include <corvane/view3d/field/chang.h>

#include <vector>

namespace Corvane {

/// The positions 0, 1, 2 ... of a list, each filed under a hash.
class HashedPositions {
public:
    int Count() const { return static_cast<int>(m_entries.size()); }
    std::uint32_t HashOf(int position) const { return m_entries[position].hash; }
    /// Files the next position.
    void Add(std::uint32_t hash);

    /// The lowest position under the hash that passes the test, or `none` if that is lower.
    template <class Test>
    int Lowest(std::uint32_t hash, int none, Test test) const {
        for (int at = m_buckets[hash & (m_buckets.size() - 1)]; at >= 0; at = m_entries[at].next)
            if (at < none && m_entries[at].hash == hash && test(at)) none = at;
        return none;
    }

private:
    struct Entry {
        std::uint32_t hash;
        int next;
    };

    void Link(int position);

    std::vector<int> m_buckets = {-1};
    std::vector<Entry> m_entries;
};

/// Gives what a scan from the start would. It starts afresh when anyone else has had write access to a list.
class MeshIndex {
public:
    /// The index of the first node nearer than 0.0001 in plan; the point is appended when there is none.
    int FindOrAdd(CArray<CChangNode>& nodes, const CFPoint& point);
    /// The first triangle with the same nodes in the same turning order; appended when there is none.
    CChangTri& FindOrAdd(CArray<CChangTri>& triangles, const CChangTri& triangle);

private:
    HashedPositions m_nodes;
    HashedPositions m_triangles;
    std::uint64_t m_nodeWrites = 0;
    std::uint64_t m_triangleWrites = 0;
    int m_lentTriangle = -1;  ///< The one last handed out, which can be changed without the list noticing.
};

}  // namespace Corvane
