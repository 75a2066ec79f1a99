// Traces contour lines: marks the edges that a level crosses, then walks from one to the next.
#include <corvane/view3d/field/mesh_access.h>

#include <bit>
#include <cstdint>
#include <limits>

using namespace Corvane;

namespace {

constexpr float OnLevel = 1e-7f;
// Values that reach this size are traced with the tolerance above in their own units.
constexpr float OrdinarySize = 1e-3f;

/// Two sides are opposite when they sum to 0. A node without a number for its value is opposite to none.
enum Side : signed char { Below = -1, On = 0, Above = 1, Undefined = 2 };

struct Edge {
    int triangle = -1;
    int edge = 0;
};

CDengGaoDian EdgePoint(int triangle, int edge) {
    return {.m_nIndex = triangle, .m_nEdge = edge};
}

CDengGaoDian NodePoint(int node) {
    return {.m_bOnNode = 1, .m_nIndex = node};
}

int CheckedEdge(int edge) {
    if (edge < 0 || edge > 2) AfxThrowInvalidArgException();
    return edge;
}

/// The indices of the nodes at which an edge starts and ends.
std::pair<int, int> EndsOf(const CChang& field, int triangle, int edge) {
    const CornerIndices corners = CornersOf(field, field.m_arrayTri[triangle]);
    return {corners[CheckedEdge(edge)], corners[(edge + 1) % 3]};
}

bool FirstEdgeToVisit(const CChang& field, int triangle, CDengGaoDian& point) {
    const auto& flags = field.m_arrayTri[triangle].m_byFlag;
    const int edge = std::ranges::find(flags, ToVisit) - flags;
    if (edge < 3) point = EdgePoint(triangle, edge);
    return edge < 3;
}

/// How near to the level a node lies on it. A field of smaller values, such as strains or settlements in metres, gets
/// a tolerance as small beside its values as that of a field of unit size, so that its contours keep their shape in
/// any units; and never 0, so that a node exactly on the level still counts as on it.
float OnLevelTolerance(const CChang& field, int index) {
    const ValueRange range = RangeOf(field, index);
    const float size = std::max(std::abs(range.min), std::abs(range.max));
    if (!(size < OrdinarySize)) return OnLevel;
    return std::max(OnLevel * size, std::numeric_limits<float>::denorm_min());
}

/// Leaves no node to visit, and tells on which side of the level each lies.
std::vector<Side> ClassifyNodes(CChang& field, float level) {
    const int index = field.ValueInUse();
    const float tolerance = OnLevelTolerance(field, index);
    std::vector<Side> sides(field.m_arrayNode.GetSize());
    for (Side* side = sides.data(); CChangNode & node : field.m_arrayNode) {
        // A flag that is already right is left alone, so that the nodes' memory need not be written back.
        if (node.m_byFlag != NothingToVisit) node.m_byFlag = NothingToVisit;
        const float excess = node.Value(index) - level;
        *side++ = std::abs(excess) < tolerance ? On : excess > 0 ? Above : excess < 0 ? Below : Undefined;
    }
    const bool isMaximum = std::ranges::find(sides, Above) == sides.end();
    std::ranges::replace(sides, On, isMaximum ? Above : Below);
    return sides;
}

/// An edge that the level crosses, and the nodes at which it starts and ends.
struct CrossedEdge {
    Edge edge;
    int from = 0;
    int to = 0;
};

/// The triangle's node numbers less one, so that a missing node becomes one beyond any list.
std::array<std::uint64_t, 3> CornerNumbersFromZero(const CChangTri& triangle) {
    const auto& numbers = triangle.m_nNode;
    return {static_cast<std::uint64_t>(numbers[0]) - 1, static_cast<std::uint64_t>(numbers[1]) - 1,
            static_cast<std::uint64_t>(numbers[2]) - 1};
}

/// Sets all flags for a level, and lists the crossed edges in the order of the triangles.
std::vector<CrossedEdge> MarkCrossedEdges(CChang& field, float level) {
    const std::vector<Side> sides = ClassifyNodes(field, level);
    const Side* side = sides.data();
    // Kept apart from the field, since the flags that the loop writes could be any of its bytes.
    const auto nodeCount = static_cast<std::uint64_t>(sides.size());
    std::vector<CrossedEdge> crossed;
    for (int index = -1; CChangTri & triangle : field.m_arrayTri) {
        ++index;
        const auto [a, b, c] = CornerNumbersFromZero(triangle);
        if (a >= nodeCount || b >= nodeCount || c >= nodeCount) AfxThrowInvalidArgException();
        const CornerIndices corners = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)};
        auto& flags = triangle.m_byFlag;
        for (unsigned char& flag : flags)
            if (flag != NothingToVisit) flag = NothingToVisit;
        const int around[] = {side[a], side[b], side[c], side[a]};
        if (around[0] == around[1] && around[1] == around[2]) continue;
        for (int edge = 0; edge < 3; ++edge) {
            if (around[edge] + around[edge + 1] != 0) continue;
            flags[edge] = ToVisit;
            crossed.push_back({{index, edge}, corners[edge], corners[(edge + 1) % 3]});
        }
    }
    return crossed;
}

/// The crossed edges by their ends, each under the first of them in the list. Open addressing over one block of
/// positions in that list, half of it left free.
class EdgesByEnds {
public:
    explicit EdgesByEnds(const std::vector<CrossedEdge>& crossed)
        : m_crossed(crossed),
          m_shift(std::countl_zero(std::bit_ceil(2 * crossed.size() + 1) - 1)),
          m_slots(std::size_t{1} << (64 - m_shift), Free) {
        for (int position = 0; position < std::ssize(crossed); ++position) {
            std::size_t slot = SlotOf(crossed[position].from, crossed[position].to);
            while (m_slots[slot] != Free && !HasEnds(m_slots[slot], crossed[position].from, crossed[position].to))
                slot = Following(slot);
            if (m_slots[slot] == Free) m_slots[slot] = position;
        }
    }

    /// The first crossed edge from one node to another, or none.
    Edge Find(int from, int to) const {
        for (std::size_t slot = SlotOf(from, to); m_slots[slot] != Free; slot = Following(slot))
            if (HasEnds(m_slots[slot], from, to)) return m_crossed[m_slots[slot]].edge;
        return {};
    }

private:
    static constexpr int Free = -1;

    std::size_t SlotOf(int from, int to) const {
        constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
        const std::uint64_t key =
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32 | static_cast<std::uint32_t>(to);
        return m_shift == 64 ? 0 : (key * GoldenRatio) >> m_shift;
    }
    std::size_t Following(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }
    bool HasEnds(int position, int from, int to) const {
        return m_crossed[position].from == from && m_crossed[position].to == to;
    }

    const std::vector<CrossedEdge>& m_crossed;
    int m_shift;
    std::vector<int> m_slots;
};

/// The point after one on an edge: in the same triangle, or else in the one that `findEdge` gives for the reverse edge.
template <class FindEdge>
bool NextAfterEdge(const CChang& field, const CDengGaoDian& current, CDengGaoDian& next, FindEdge findEdge) {
    const auto nextWithin = [&](Edge entry) {
        const CornerIndices corners = CornersOf(field, field.m_arrayTri[entry.triangle]);
        return field.FindNextDian(entry.triangle, entry.edge, corners.data(), &next) != 0;
    };
    if (nextWithin({current.m_nIndex, current.m_nEdge})) return true;
    const auto [from, to] = EndsOf(field, current.m_nIndex, current.m_nEdge);
    const Edge reverse = findEdge(to, from);
    return reverse.triangle >= 0 && nextWithin(reverse);
}

bool NextAfterNode(const CChang& field, int node, CDengGaoDian& next) {
    for (int triangle = 0; triangle < field.m_arrayTri.GetSize(); ++triangle) {
        const CornerIndices corners = CornersOf(field, field.m_arrayTri[triangle]);
        if (std::ranges::count(corners, node) == 0) continue;
        for (const int corner : corners)
            if (field.m_arrayNode[corner].m_byFlag == ToVisit) {
                next = NodePoint(corner);
                return true;
            }
        if (FirstEdgeToVisit(field, triangle, next)) return true;
    }
    return false;
}

/// The lines of one level. An edge is crossed from both sides or from neither, so only crossed edges need a map.
class Tracer {
public:
    Tracer(CChang& field, float level)
        : m_field(field), m_level(level), m_crossed(MarkCrossedEdges(field, level)), m_edges(m_crossed) {}

    void TraceLines() {
        for (const auto& [edge, from, to] : m_crossed) {
            if (m_field.m_arrayTri[edge.triangle].m_byFlag[edge.edge] != ToVisit) continue;
            const CDengGaoDian start = Visited(EdgePoint(edge.triangle, edge.edge));
            WalkFrom(start, m_forward);
            WalkFrom(start, m_backward);
            auto line = std::make_unique<CArray<CDengGaoDian>>();
            line->SetSize(m_backward.size() + 1 + m_forward.size());
            CDengGaoDian* middle = std::ranges::reverse_copy(m_backward, line->begin()).out;
            *middle = start;
            std::ranges::copy(m_forward, middle + 1);
            m_field.m_arrayDGX.Add(line.get());
            line.release();
        }
    }

private:
    CDengGaoDian Visited(CDengGaoDian point) {
        m_field.SetDengGaoDianXY(&point, m_level);
        m_field.SetDengGaoDianFlag(&point, NothingToVisit);
        return point;
    }

    /// Fills `points`, whose memory serves every line of the level.
    void WalkFrom(CDengGaoDian current, std::vector<CDengGaoDian>& points) {
        const auto findEdge = [&](int from, int to) { return m_edges.Find(from, to); };
        points.clear();
        for (CDengGaoDian next; NextAfterEdge(m_field, current, next, findEdge); current = next)
            points.push_back(Visited(next));
    }

    CChang& m_field;
    float m_level;
    std::vector<CrossedEdge> m_crossed;
    EdgesByEnds m_edges;
    std::vector<CDengGaoDian> m_forward;
    std::vector<CDengGaoDian> m_backward;
};

}  // namespace

int CChang::IniFlag() {
    for (CChangNode& node : m_arrayNode) node.m_byFlag = NothingToVisit;
    for (CChangTri& triangle : m_arrayTri) std::ranges::fill(triangle.m_byFlag, NothingToVisit);
    return 1;
}

int CChang::FormDengGaoDian(float level) {
    MarkCrossedEdges(*this, level);
    return 1;
}

int CChang::FindFirstDengGaoDian(CDengGaoDian* point) const {
    if (!point) return 0;
    if (const auto node = std::ranges::find(m_arrayNode, ToVisit, &CChangNode::m_byFlag); node != m_arrayNode.end()) {
        *point = NodePoint(node - m_arrayNode.begin());
        return 1;
    }
    for (int triangle = 0; triangle < m_arrayTri.GetSize(); ++triangle)
        if (FirstEdgeToVisit(*this, triangle, *point)) return 1;
    return 0;
}

int CChang::SetDengGaoDianFlag(const CDengGaoDian* point, unsigned char flag) {
    if (!point) return 0;
    if (point->m_bOnNode)
        m_arrayNode[point->m_nIndex].m_byFlag = flag;
    else
        m_arrayTri[point->m_nIndex].m_byFlag[CheckedEdge(point->m_nEdge)] = flag;
    return 1;
}

int CChang::FindNeiborTri(int from, int to, int& edge, int* corners) const {
    if (!corners) return -1;
    for (int triangle = 0; triangle < m_arrayTri.GetSize(); ++triangle) {
        const CornerIndices own = CornersOf(*this, m_arrayTri[triangle]);
        for (int k = 0; k < 3; ++k) {
            if (own[k] != from || own[(k + 1) % 3] != to) continue;
            edge = k;
            *std::ranges::copy(own, corners).out = own[0];
            return triangle;
        }
    }
    return -1;
}

int CChang::FindNextDian(int triangle, int edge, const int* corners, CDengGaoDian* next) const {
    if (!corners || !next) return 0;
    if (m_arrayTri[triangle].m_byFlag[CheckedEdge(edge)] == ToVisit) {
        *next = EdgePoint(triangle, edge);
        return 1;
    }
    if (FirstEdgeToVisit(*this, triangle, *next)) return 1;
    const int opposite = corners[(edge + 2) % 3];
    if (m_arrayNode[opposite].m_byFlag != ToVisit) return 0;
    *next = NodePoint(opposite);
    return 1;
}

int CChang::FindNextDengGaoDian(const CDengGaoDian* current, CDengGaoDian* next) const {
    if (!current || !next) return 0;
    if (current->m_bOnNode) return NextAfterNode(*this, current->m_nIndex, *next);
    return NextAfterEdge(*this, *current, *next, [&](int from, int to) {
        Edge found;
        int corners[4];
        found.triangle = FindNeiborTri(from, to, found.edge, corners);
        return found;
    });
}

int CChang::SetDengGaoDianXY(CDengGaoDian* point, float level) const {
    if (!point) return 0;
    const auto [from, to] =
        point->m_bOnNode ? std::pair(point->m_nIndex, point->m_nIndex) : EndsOf(*this, point->m_nIndex, point->m_nEdge);
    const CChangNode &a = m_arrayNode[from], &b = m_arrayNode[to];
    const float low = a.Value(ValueInUse()), high = b.Value(ValueInUse());
    const float share = low == high ? 0 : std::clamp((level - low) / (high - low), 0.0f, 1.0f);
    point->x = a.x + (b.x - a.x) * share;
    point->y = a.y + (b.y - a.y) * share;
    if (m_bSurfaceMode) point->z = a.Value(0) + (b.Value(0) - a.Value(0)) * share;
    return 1;
}

void CChang::Clear_m_arrayDGX() {
    for (const CArray<CDengGaoDian>* line : m_arrayDGX) delete line;
    m_arrayDGX.RemoveAll();
}

int CChang::TraceOne(float level) {
    m_fCurLevel = level;
    Clear_m_arrayDGX();
    Tracer(*this, level).TraceLines();
    return 1;
}
