// Finds the node or triangle that a field already has.
#include <corvane/geometry/plane/primitives.h>
#include <corvane/view3d/field/mesh_index.h>

#include <bit>
#include <cmath>
#include <span>
#include <utility>

namespace Corvane {
namespace {

// Looks up nodes by position and triangles by their corner numbers through hashed chains, and
// appends what is not there yet. Both FindOrAdd methods first compare the list's write count with
// the one they noted last, drop the index if it differs, and file the entries that are still
// missing. They then search, append if needed, and note the count again. A hash merely narrows the
// search; the test passed to Lowest decides.
constexpr float SameNode = 0.0001f;
constexpr double Reach = 1.1 * SameNode;  // Wider than any rounding of a distance.
// A cell is 1/128 wide, far more than twice Reach, so the surroundings of a point touch at most
// two columns and two rows.
constexpr double CellsPerUnit = 128;

std::uint32_t Mixed(std::uint64_t bits) {
    constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 32) * GoldenRatio;
    return (bits ^ bits >> 32) * GoldenRatio >> 32;
}

// Cells are centred on round numbers, so that the nodes of a regular mesh have only one to look in.
double CellOf(double coordinate) {
    // A coordinate of 0.25 gives cell 32, which extends 1/256 to either side of it. The sum cannot
    // be negative zero, so equal cells have equal bits for CellHash.
    return std::floor(coordinate * CellsPerUnit + 0.5);
}

std::uint32_t CellHash(double column, double row) {
    return Mixed(std::bit_cast<std::uint64_t>(column) + Mixed(std::bit_cast<std::uint64_t>(row)));
}

// A sum does not depend on order, so all rotations of a triangle share a hash. So do mirrored
// ones, which SameTurn tells apart.
std::uint32_t HashOf(const CChangTri& triangle) {
    return Mixed(triangle.m_nNode[0]) + Mixed(triangle.m_nNode[1]) + Mixed(triangle.m_nNode[2]);
}

// Nodes 1, 2, 3 match 2, 3, 1 but not 3, 2, 1.
bool SameTurn(const CChangTri& first, const CChangTri& second) {
    const auto& [a, b, c] = first.m_nNode;
    for (int k = 0; k < 3; ++k)
        if (second.m_nNode[k] == a && second.m_nNode[(k + 1) % 3] == b && second.m_nNode[(k + 2) % 3] == c) return true;
    return false;
}

}  // namespace

void HashedPositions::Link(int position) {
    // Puts the position at the head of its chain. The mask works only while the number of buckets
    // is a power of two; it starts at 1 and grows fourfold.
    m_entries[position].next = std::exchange(m_buckets[HashOf(position) & (m_buckets.size() - 1)], position);
}

void HashedPositions::Add(std::uint32_t hash) {
    m_entries.push_back({hash, -1});
    if (m_entries.size() <= m_buckets.size()) return Link(Count() - 1);
    // A new bucket count changes where each hash belongs, so all positions are linked again, the
    // new one included.
    m_buckets.assign(4 * m_buckets.size(), -1);
    for (int position = 0; position < Count(); ++position) Link(position);
}

int MeshIndex::FindOrAdd(CArray<CChangNode>& nodes, const CFPoint& point) {
    // Reads go through a const reference so that they do not count as write access.
    const CArray<CChangNode>& list = nodes;
    if (list.GetWriteCount() != m_nodeWrites) m_nodes = {};
    for (int at = m_nodes.Count(); at < list.GetSize(); ++at)
        m_nodes.Add(CellHash(CellOf(list[at].x), CellOf(list[at].y)));

    int found = list.GetSize();
    const auto isNear = [&](int at) { return get_dist(list[at].x, list[at].y, point.x, point.y) < SameNode; };
    const double columns[] = {CellOf(point.x - Reach), CellOf(point.x + Reach)};
    const double rows[] = {CellOf(point.y - Reach), CellOf(point.y + Reach)};
    // A point with an infinite or NaN coordinate matches nothing and is appended.
    if (std::isfinite(point.x) && std::isfinite(point.y))
        for (const double column : std::span(columns, columns[0] == columns[1] ? 1 : 2))
            for (const double row : std::span(rows, rows[0] == rows[1] ? 1 : 2))
                found = m_nodes.Lowest(CellHash(column, row), found, isNear);

    if (found == list.GetSize()) nodes.Add({.x = point.x, .y = point.y, .m_fValue = {point.z}});
    // Noted after the append, or the next call would take it for a foreign change and rebuild the
    // index.
    m_nodeWrites = list.GetWriteCount();
    return found;
}

CChangTri& MeshIndex::FindOrAdd(CArray<CChangTri>& triangles, const CChangTri& triangle) {
    const CArray<CChangTri>& list = triangles;
    // The caller may have changed the nodes of the triangle it was lent. Its filed hash would then
    // be out of date although the write count is the same.
    const auto lentOneChanged = [&] {
        return m_lentTriangle >= 0 && m_lentTriangle < m_triangles.Count() &&
               m_triangles.HashOf(m_lentTriangle) != HashOf(list[m_lentTriangle]);
    };
    if (list.GetWriteCount() != m_triangleWrites || lentOneChanged()) m_triangles = {};
    for (int at = m_triangles.Count(); at < list.GetSize(); ++at) m_triangles.Add(HashOf(list[at]));

    m_lentTriangle =
        m_triangles.Lowest(HashOf(triangle), list.GetSize(), [&](int at) { return SameTurn(list[at], triangle); });
    if (m_lentTriangle == list.GetSize()) triangles.Add(triangle);
    // Taken before the count is noted, since this access is a writing one.
    CChangTri& stored = triangles[m_lentTriangle];
    m_triangleWrites = list.GetWriteCount();
    return stored;
}

}  // namespace Corvane
