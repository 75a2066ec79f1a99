// Bowyer-Watson insertion into an enclosing triangle, with each cavity found through the triangles' neighbours.
#include <corvane/geometry/mesh/delaunay.h>

#include <optional>

namespace Corvane {
namespace {

using namespace Planar;

constexpr int None = -1;
// In units of the points' extent. Nearer corners would claim the thin triangles along the hull.
constexpr double EnclosingScale = 1000;
// Radians: four points count as lying on one circle when their opposite angles miss a straight angle by less.
constexpr double OnCircleAngle = 1e-6;

constexpr int After(int corner) {
    return corner == 2 ? 0 : corner + 1;
}

bool IsClockwise(const CGeoVertex& a, const CGeoVertex& b, const CGeoVertex& c) {
    return Turn(a, b, c) < 0;
}

// Whether `point`, to the right of a-b, lies in or on the circle through a, b and `apex`, to the left. It does when
// the two see a-b under angles that add up to a straight angle or more; angles make the test free of scale.
bool IsInCircle(const CGeoVertex& point, const CGeoVertex& a, const CGeoVertex& b, const CGeoVertex& apex) {
    const double sinPoint = Turn(point, b, a);
    const double cosPoint = Dot(a - point, b - point);
    const double sinApex = Turn(apex, a, b);
    const double cosApex = Dot(a - apex, b - apex);
    const double sinSum = sinPoint * cosApex + cosPoint * sinApex;
    const double cosSum = cosPoint * cosApex - sinPoint * sinApex;
    return sinSum <= OnCircleAngle * std::max(-cosSum, 0.0);
}

class Triangulation {
public:
    Triangulation(std::span<const CGeoVertex> points, CavityOrder order);
    void Insert(int point);
    std::vector<Triple> InnerTriangles() const;

private:
    enum class State { Alive, InCavity, Dead };

    // Side k runs from corner k to the next corner and has neighbour k beyond it.
    struct Face {
        Triple corners = {};
        Triple neighbours = {None, None, None};
        State state = State::Alive;
    };

    struct Side {
        int face = None;
        int index = 0;
    };

    int FaceCount() const { return static_cast<int>(m_faces.size()); }
    const CGeoVertex& CornerOf(int face, int corner) const { return m_points[m_faces[face].corners[corner]]; }
    int SideStartingAt(int face, int point) const;
    std::optional<int> SideFacing(int face, const CGeoVertex& point) const;
    std::optional<int> Locate(const CGeoVertex& point) const;
    void DigCavity(int firstFace, const CGeoVertex& point);
    void OrderCavity();
    void FillCavity(int point);
    void DropDeadFaces();

    std::vector<CGeoVertex> m_points;  // the three enclosing corners come last
    int m_innerCount;
    CavityOrder m_order;
    std::vector<Face> m_faces;  // oldest first; the last one is always alive
    size_t m_deadCount = 0;

    // Scratch space of one insertion.
    std::vector<int> m_cavity;
    std::vector<Side> m_rimToTest;
    std::vector<int> m_newFaceFrom;  // by point: the new face whose outer side starts there
    std::vector<int> m_renumbered;
};

Triangulation::Triangulation(std::span<const CGeoVertex> points, CavityOrder order)
    : m_points(points.begin(), points.end()),
      m_innerCount(static_cast<int>(points.size())),
      m_order(order),
      m_newFaceFrom(points.size() + 3, None) {
    const Bounds bounds(points);
    const double unit = EnclosingScale * bounds.LongerSide();
    for (const CGeoVertex& corner : {CGeoVertex(-2, -1, 0), CGeoVertex(0, 2, 0), CGeoVertex(2, -1, 0)})
        m_points.push_back(bounds.Centre() + corner * unit);
    m_faces.push_back({.corners = {m_innerCount, m_innerCount + 1, m_innerCount + 2}});
}

void Triangulation::Insert(int point) {
    const CGeoVertex& position = m_points[point];
    const auto face = Locate(position);
    if (!face) return;
    for (int corner : m_faces[*face].corners)
        if (m_points[corner].m_dX == position.m_dX && m_points[corner].m_dY == position.m_dY) return;
    DigCavity(*face, position);
    OrderCavity();
    FillCavity(point);
    if (m_deadCount > m_faces.size() / 4 * 3) DropDeadFaces();
}

std::vector<Triple> Triangulation::InnerTriangles() const {
    std::vector<Triple> triangles;
    for (const Face& face : m_faces)
        if (face.state == State::Alive && std::ranges::max(face.corners) < m_innerCount)
            triangles.push_back(face.corners);
    return triangles;
}

int Triangulation::SideStartingAt(int face, int point) const {
    const Triple& corners = m_faces[face].corners;
    return corners[0] == point ? 0 : corners[1] == point ? 1 : 2;
}

// A side that has the point beyond it; none when the face holds the point.
std::optional<int> Triangulation::SideFacing(int face, const CGeoVertex& point) const {
    for (int side = 0; side < 3; ++side)
        // Taken about the point, the two faces of a side get exactly opposite signs and can't send it to and fro.
        if (Turn(point, CornerOf(face, side), CornerOf(face, After(side))) > 0) return side;
    return std::nullopt;
}

std::optional<int> Triangulation::Locate(const CGeoVertex& point) const {
    int face = FaceCount() - 1;
    for (int step = 0; step < FaceCount() && face != None; ++step) {
        const auto side = SideFacing(face, point);
        if (!side) return face;
        face = m_faces[face].neighbours[*side];
    }
    // The walk can circle where points lie nearly on one circle.
    for (face = 0; face < FaceCount(); ++face)
        if (m_faces[face].state == State::Alive && !SideFacing(face, point)) return face;
    return std::nullopt;
}

void Triangulation::DigCavity(int firstFace, const CGeoVertex& point) {
    m_faces[firstFace].state = State::InCavity;
    m_cavity = {firstFace};
    m_rimToTest = {{firstFace, 0}, {firstFace, 1}, {firstFace, 2}};
    while (!m_rimToTest.empty()) {
        const auto [face, side] = m_rimToTest.back();
        m_rimToTest.pop_back();
        const int beyond = m_faces[face].neighbours[side];
        if (beyond == None || m_faces[beyond].state != State::Alive) continue;
        const int toApex = SideStartingAt(beyond, m_faces[face].corners[side]);
        const CGeoVertex& a = CornerOf(face, side);
        const CGeoVertex& b = CornerOf(face, After(side));
        const CGeoVertex& apex = CornerOf(beyond, After(toApex));
        // The point must see the whole rim, whatever rounding says about the circle: else triangles would overlap.
        if (!IsClockwise(point, a, apex) || !IsClockwise(point, apex, b) || !IsInCircle(point, a, b, apex)) continue;
        m_faces[beyond].state = State::InCavity;
        m_cavity.push_back(beyond);
        m_rimToTest.push_back({beyond, toApex});
        m_rimToTest.push_back({beyond, After(toApex)});
    }
}

void Triangulation::OrderCavity() {
    // Points on one circle displace most of the mesh each time, and then a pass over it beats sorting.
    constexpr size_t FacesPerSortedFace = 16;
    if (m_cavity.size() * FacesPerSortedFace < m_faces.size()) {
        std::ranges::sort(m_cavity);
    } else {
        m_cavity.clear();
        for (int face = 0; face < FaceCount(); ++face)
            if (m_faces[face].state == State::InCavity) m_cavity.push_back(face);
    }
    if (m_order == CavityOrder::NewestFirst) std::ranges::reverse(m_cavity);
}

void Triangulation::FillCavity(int point) {
    const int firstNew = FaceCount();
    for (int displaced : m_cavity) {
        m_faces[displaced].state = State::Dead;
        const Face old = m_faces[displaced];
        for (int side = 0; side < 3; ++side) {
            const int from = old.corners[side];
            const int to = old.corners[After(side)];
            const int beyond = old.neighbours[side];
            if (beyond != None && m_faces[beyond].state != State::Alive) continue;
            if (beyond != None) m_faces[beyond].neighbours[SideStartingAt(beyond, to)] = FaceCount();
            m_newFaceFrom[from] = FaceCount();
            m_faces.push_back({.corners = {from, to, point}, .neighbours = {beyond, None, None}});
        }
    }
    for (int face = firstNew; face < FaceCount(); ++face) {
        const int following = m_newFaceFrom[m_faces[face].corners[1]];
        m_faces[face].neighbours[1] = following;
        m_faces[following].neighbours[2] = face;
    }
    m_deadCount += m_cavity.size();
}

void Triangulation::DropDeadFaces() {
    m_renumbered.resize(m_faces.size());
    int kept = 0;
    for (int face = 0; face < FaceCount(); ++face) {
        if (m_faces[face].state == State::Alive) {
            m_renumbered[face] = kept;
            m_faces[kept++] = m_faces[face];
        }
    }
    m_faces.resize(kept);
    for (Face& face : m_faces)
        for (int& neighbour : face.neighbours)
            if (neighbour != None) neighbour = m_renumbered[neighbour];
    m_deadCount = 0;
}

}  // namespace

std::vector<Triple> DelaunayTriangles(std::span<const CGeoVertex> points, CavityOrder order) {
    Triangulation triangulation(points, order);
    for (int point = 0; point < std::ssize(points); ++point) triangulation.Insert(point);
    return triangulation.InnerTriangles();
}

}  // namespace Corvane
