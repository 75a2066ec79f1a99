// The mesher's lists of points and edges, each with the index that spares it a scan.
#include <corvane/geometry/mesh/mesher.h>

#include <corvane/geometry/mesh/planar.h>

using Corvane::KernelTolerance;

namespace {

// The edge 7-3 at position 4 has the key (3, 7, 4). Both directions share a key, and the position
// keeps repeated edges apart.
std::tuple<long, long, size_t> KeyOf(const CGeoCDT::sEdge& edge, size_t position) {
    return {std::min(edge.first, edge.second), std::max(edge.first, edge.second), position};
}

// The first entry within `reach` of x, tolerance included, whose index passes the test.
template <class Test>
std::optional<int> FindNear(const std::multimap<double, int>& byX, double x, double reach, Test test) {
    // The map narrows the search by x alone and the test decides. The extra margin keeps rounding
    // at the ends of the range from hiding a point that the test would accept.
    reach += 2 * KernelTolerance;
    for (auto entry = byX.lower_bound(x - reach); entry != byX.end() && entry->first <= x + reach; ++entry)
        if (test(entry->second)) return entry->second;
    return std::nullopt;
}

}  // namespace

int CGeoCDT::VertexList::Add(const sVertex& point) {
    // Among several points equal to the new one, the one with the lowest x is returned. The list
    // does not grow then, which is how RecoverBoundary notices that it makes no progress.
    if (const auto equal = FindNear(m_byX, point.m_dX, 0, [&](int index) { return m_points[index] == point; }))
        return *equal;
    const int index = static_cast<int>(m_points.size());
    m_points.push_back(point);
    m_byX.emplace(point.m_dX, index);
    return index;
}

bool CGeoCDT::VertexList::Crowds(const sEdge& edge) const {
    const sVertex centre = Corvane::Planar::Midpoint(m_points[edge.first], m_points[edge.second]);
    const double radius = centre.Distance(m_points[edge.first]);
    const auto crowds = [&](int index) {
        // The ends lie on the circle and would pass the test, so they are left out.
        return index != edge.first && index != edge.second &&
               sVertex::IsPtInCircle(m_points[index].m_dX, m_points[index].m_dY, centre.m_dX, centre.m_dY, radius);
    };
    return FindNear(m_byX, centre.m_dX, radius, crowds).has_value();
}

void CGeoCDT::EdgeList::Add(const sEdge& edge) {
    m_edges.emplace_back(edge);
    m_byEnds.insert(KeyOf(edge, m_edges.size() - 1));
}

std::optional<size_t> CGeoCDT::EdgeList::Find(const sEdge& ends) const {
    // Position 0 sorts before any other entry with these ends, so the search lands on their lowest
    // position or, if there is none, on some later key. The comparison below tells the two apart.
    const auto entry = m_byEnds.lower_bound(KeyOf(ends, 0));
    if (entry == m_byEnds.end()) return std::nullopt;
    const size_t position = std::get<size_t>(*entry);
    return *entry == KeyOf(ends, position) ? std::optional(position) : std::nullopt;
}

void CGeoCDT::EdgeList::Cut(size_t position, long middle) {
    // A copy, because the stored edge is overwritten before its second end is used. Cutting 2-5 at
    // point 9 leaves 2-9 at the old position and puts 9-5 at the end.
    const sEdge whole = *m_edges[position];
    const sEdge firstHalf{whole.first, middle};
    m_byEnds.erase(KeyOf(whole, position));
    m_byEnds.insert(KeyOf(firstHalf, position));
    m_edges[position] = firstHalf;
    Add({middle, whole.second});
}

void CGeoCDT::EdgeList::Remove(const sEdge& ends) {
    while (const auto position = Find(ends)) {
        m_byEnds.erase(KeyOf(ends, *position));
        // The slot is emptied rather than erased, since erasing would shift the positions held in
        // the keys of later edges.
        m_edges[*position].reset();
    }
}
