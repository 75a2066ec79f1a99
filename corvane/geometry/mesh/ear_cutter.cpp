// Ear cutting that tests a corner again only when the reason for refusing it has gone.
#include <corvane/geometry/mesh/ear_cutter.h>

#include <set>

namespace Corvane {
namespace {

using namespace Planar;

// The share of the polygon's area that flat corners may take away in all: about what rounding to float moves.
constexpr double NegligibleShare = 1e-6;
// So many consecutive corners share a box, which lets the search of an ear pass over most of the outline.
constexpr int RunLength = 32;

using Triangle = std::array<CGeoVertex, 3>;

// The boundary counts as inside.
bool Holds(const Triangle& triangle, const CGeoVertex& point) {
    // Stays true while the point is left of each side so far. For the counter-clockwise triangle
    // (0, 0), (4, 0), (0, 4), the point (6, 0) is in line with the first side but not on it, so
    // the loop goes on and the second side rejects it.
    bool inside = true;
    for (int k = 0; k < 3; ++k) {
        const CGeoVertex& from = triangle[k];
        const CGeoVertex& to = triangle[(k + 1) % 3];
        const double turn = Turn(from, to, point);
        if (turn < -KernelTolerance) return false;
        if (turn <= KernelTolerance && CGeoEdge2D(from, to).IsVertexOn_InCludeNode(point)) return true;
        inside = inside && turn > 0;
    }
    return inside;
}

bool AreApart(const Bounds& a, const Bounds& b) {
    return std::max({a.minX - b.maxX, b.minX - a.maxX, a.minY - b.maxY, b.minY - a.maxY}) > KernelTolerance;
}

bool LiesBeyondASide(const Bounds& box, const Triangle& triangle) {
    for (int k = 0; k < 3; ++k) {
        const CGeoVertex& from = triangle[k];
        const CGeoVertex& to = triangle[(k + 1) % 3];
        // The box's corner farthest to the left of the side: if even that is to the right, the
        // whole box is. For a side that runs up and to the right it is (minX, maxY).
        const CGeoVertex leftmost(to.m_dY > from.m_dY ? box.minX : box.maxX, to.m_dX > from.m_dX ? box.maxY : box.minY,
                                  0);
        if (Turn(from, to, leftmost) < -KernelTolerance) return true;
    }
    return false;
}

// Keeps the live corners as a ring linked by index and cuts one at a time. A refused corner is
// tested again only after Remove has taken out a neighbour or the corner recorded as its blocker.
// The outline is held as a span, so its points must outlive the object.
class EarCutter {
public:
    explicit EarCutter(std::span<const CGeoVertex> outline);
    std::optional<std::vector<Triple>> Run();

private:
    struct Corner {
        int previous = 0;
        int next = 0;
        bool removed = false;
        std::vector<int> blocked;  // corners refused because this one lies in their triangle
    };

    Triangle TriangleAt(int corner) const;
    double AreaAt(int corner) const { return SignedArea(TriangleAt(corner)); }
    std::optional<int> FindBlocker(int corner) const;
    std::optional<int> NextEar();
    std::optional<int> LastNegligibleCorner() const;
    void Remove(int corner);

    std::span<const CGeoVertex> m_points;
    int m_count;
    std::vector<Corner> m_corners;
    std::vector<Bounds> m_runs;
    std::set<int> m_untested;  // every other corner is known to be no ear
    double m_areaToSpare;
};

EarCutter::EarCutter(std::span<const CGeoVertex> outline)
    : m_points(outline),
      m_count(static_cast<int>(outline.size())),
      m_corners(outline.size()),
      m_areaToSpare(NegligibleShare * std::abs(SignedArea(outline))) {
    for (int i = 0; i < m_count; ++i) {
        m_corners[i].previous = (i + m_count - 1) % m_count;
        m_corners[i].next = (i + 1) % m_count;
        m_untested.insert(m_untested.end(), i);
    }
    // 70 corners give runs of 32, 32 and 6. The boxes are not shrunk as corners go, so they may
    // become too large but never too small.
    for (int first = 0; first < m_count; first += RunLength)
        m_runs.emplace_back(outline.subspan(first, std::min(RunLength, m_count - first)));
}

std::optional<std::vector<Triple>> EarCutter::Run() {
    std::vector<Triple> triangles;
    // Each pass removes one corner, so n corners give n - 2 triangles, less one for each flat
    // corner dropped. Fewer than three corners give an empty list, not a failure.
    for (int remaining = m_count; remaining >= 3; --remaining) {
        if (const auto ear = NextEar()) {
            triangles.push_back({m_corners[*ear].previous, *ear, m_corners[*ear].next});
            Remove(*ear);
        } else if (const auto flat = LastNegligibleCorner()) {
            // Each flat corner uses up part of the allowance, so many small losses can't add up to
            // a large one.
            m_areaToSpare -= std::abs(AreaAt(*flat));
            Remove(*flat);
        } else {
            return std::nullopt;
        }
    }
    return triangles;
}

Triangle EarCutter::TriangleAt(int corner) const {
    return {m_points[m_corners[corner].previous], m_points[corner], m_points[m_corners[corner].next]};
}

std::optional<int> EarCutter::FindBlocker(int corner) const {
    const Triangle triangle = TriangleAt(corner);
    const Bounds box(triangle);
    const auto isOther = [&](int i) {
        return !m_corners[i].removed && i != corner && i != m_corners[corner].previous && i != m_corners[corner].next;
    };
    // From the back: the corners there are cut last, so a refusal for their sake holds longest.
    for (int run = static_cast<int>(m_runs.size()) - 1; run >= 0; --run) {
        if (AreApart(m_runs[run], box) || LiesBeyondASide(m_runs[run], triangle)) continue;
        const int first = run * RunLength;
        for (int i = std::min(first + RunLength, m_count) - 1; i >= first; --i)
            if (isOther(i) && Holds(triangle, m_points[i])) return i;
    }
    return std::nullopt;
}

std::optional<int> EarCutter::NextEar() {
    while (!m_untested.empty()) {
        const int corner = m_untested.extract(m_untested.begin()).value();
        // A corner refused here needs no record: its triangle changes only when a neighbour goes,
        // and Remove then puts it back. The negated test also refuses a NaN area.
        if (m_corners[corner].removed || !(AreaAt(corner) > KernelTolerance)) continue;
        const auto blocker = FindBlocker(corner);
        if (!blocker) return corner;
        // One blocker is enough: the corner can't be an ear while that one remains and its own
        // triangle is unchanged.
        m_corners[*blocker].blocked.push_back(corner);
    }
    return std::nullopt;
}

std::optional<int> EarCutter::LastNegligibleCorner() const {
    for (int i = m_count - 1; i >= 0; --i)
        if (!m_corners[i].removed && std::abs(AreaAt(i)) <= m_areaToSpare) return i;
    return std::nullopt;
}

void EarCutter::Remove(int corner) {
    Corner& gone = m_corners[corner];
    gone.removed = true;
    m_corners[gone.previous].next = gone.next;
    m_corners[gone.next].previous = gone.previous;
    // Both neighbours have new triangles now. Some of the blocked corners may have been removed
    // since; NextEar passes over those.
    m_untested.insert({gone.previous, gone.next});
    m_untested.insert(gone.blocked.begin(), gone.blocked.end());
    gone.blocked = std::vector<int>();
}

}  // namespace

std::optional<std::vector<Triple>> CutEars(std::span<const CGeoVertex> outline) {
    // The same order that Run gives when it cuts corner 0, but without its area test, so a flat
    // triangle comes back too.
    if (outline.size() == 3) return std::vector<Triple>{{2, 0, 1}};
    return EarCutter(outline).Run();
}

}  // namespace Corvane
