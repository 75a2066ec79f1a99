// The mesher's steps: preparing, splitting crowded edges, triangulating, refining and recovering the boundary.
#include <corvane/geometry/mesh/mesher.h>

#include <corvane/geometry/mesh/delaunay.h>
#include <corvane/geometry/mesh/outline.h>
#include <corvane/geometry/mesh/planar.h>

#include <ranges>

using Corvane::Outline;
using namespace Corvane::Planar;

namespace {

using Corners = std::array<CGeoVertex, 3>;

constexpr double SmallestGoodAngle = 0.5235987755983;  // 30 degrees
constexpr int RefiningPasses = 2;

// Halving need not end where sides cross or meet at a sharp angle, so both its rounds and its points are bounded.
constexpr int RecoveryRounds = 32;
constexpr size_t RecoveryGrowth = 8;
constexpr size_t RecoveryAllowance = 4096;

// The share of the boundary's area by which the summed triangles may differ: 0.0001 for an area of
// 1,000,000.
constexpr double AreaRounding = 1e-10;

std::array<CGeoCDT::sEdge, 3> SidesOf(const CGeoCDT::sTri& triangle) {
    const auto [a, b, c] = triangle;
    return {{{a, b}, {b, c}, {c, a}}};
}

bool IsSlender(const Corners& corners) {
    const auto isSharp = [](const CGeoVertex& at, const CGeoVertex& a, const CGeoVertex& b) {
        // Turn and dot product carry the same factor, the product of the two side lengths, so
        // atan2 yields the angle without dividing by it. An obtuse angle has a negative dot
        // product and comes out above 90 degrees. The absolute value makes the winding irrelevant.
        return std::atan2(std::abs(Turn(at, a, b)), Dot(a - at, b - at)) < SmallestGoodAngle;
    };
    const auto& [a, b, c] = corners;
    return isSharp(a, b, c) || isSharp(b, c, a) || isSharp(c, a, b);
}

// The centroid gives away a sliver just outside the boundary, whose midpoints all count as lying on it.
bool LiesWithin(const Corners& corners, const Outline& boundary) {
    // The midpoints are tested with Holds, because a side that runs along the boundary has its
    // midpoint on it.
    const auto& [a, b, c] = corners;
    return boundary.Encloses((a + b + c) / 3) && boundary.Holds(Midpoint(a, b)) && boundary.Holds(Midpoint(b, c)) &&
           boundary.Holds(Midpoint(c, a));
}

// A null pointer or a count of zero or less gives an empty list. Input_Boundary then adds nothing,
// while Add_Hole still records an empty hole and counts it.
std::span<const long> IndexList(long count, const long* indices) {
    return {indices, indices && count > 0 ? static_cast<size_t>(count) : 0};
}

}  // namespace

int CGeoCDT::Add_Vertex(double x, double y) {
    m_inputVertices.emplace_back(x, y, 0);
    return static_cast<int>(m_inputVertices.size()) - 1;
}

// The indices are not checked until Prepare, so an edge may be added before its points. They refer
// to the input list, in which repeated points keep their own numbers.
int CGeoCDT::Add_Edge(long first, long second) {
    m_inputEdges.push_back({first, second});
    return static_cast<int>(m_inputEdges.size()) - 1;
}

void CGeoCDT::Input_Boundary(long count, const long* indices) {
    std::ranges::copy(IndexList(count, indices), std::back_inserter(m_inputBoundary));
}

int CGeoCDT::Add_Hole(long count, const long* indices) {
    const std::span<const long> hole = IndexList(count, indices);
    m_holes.emplace_back(hole.begin(), hole.end());
    return static_cast<int>(m_holes.size());
}

int CGeoCDT::Generate() {
    // Each step works on what the one before it left, and the chain stops at the first that
    // returns 0. The last test judges the finished mesh, since refining returns 1 even when pieces
    // of the boundary are still missing.
    if (Prepare() && Split_Edge() && Form_Delaunay_P() && Refine_Delaunay_T() && CoversBoundary()) return 1;
    m_triangles.clear();
    return 0;
}

int CGeoCDT::Prepare() {
    // The working state is emptied before the input is checked, so a refused input leaves no
    // triangles from an earlier run.
    m_vertices = {};
    m_edges = {};
    m_boundary.clear();
    m_triangles.clear();
    if (!IsInputValid()) return 0;

    // Maps an input index to an index in the merged list: the points (0, 0), (1, 0), (0, 0) map to
    // 0, 1, 0. Edges and boundary must go through it.
    std::vector<int> workingIndex;
    for (const sVertex& vertex : m_inputVertices) workingIndex.push_back(m_vertices.Add(vertex));
    for (const sEdge& edge : m_inputEdges) m_edges.Add({workingIndex[edge.first], workingIndex[edge.second]});
    std::set<int> onBoundary;
    // A corner met again is skipped, so an outline given closed, as 0, 1, 2, 0, is kept as 0, 1,
    // 2.
    for (long index : m_inputBoundary)
        if (onBoundary.insert(workingIndex[index]).second) m_boundary.push_back(m_vertices[workingIndex[index]]);
    return 1;
}

int CGeoCDT::Split_Edge() {
    // Walking backwards keeps each edge to one halving: the second half is appended behind the
    // starting position and is not visited. Midpoints added on the way count as points for the
    // edges still to come.
    for (size_t position = m_edges.All().size(); position-- > 0;)
        if (const auto edge = m_edges.All()[position]; edge && m_vertices.Crowds(*edge)) HalveEdge(position);
    return 1;
}

int CGeoCDT::Form_Delaunay_P() {
    m_triangles.clear();
    if (m_vertices.All().size() < 3) return 0;
    // The triangulation is rebuilt from all points each time, so a triangle's index does not
    // survive a call, whereas point indices do.
    m_triangles = Corvane::DelaunayTriangles(m_vertices.All(), Corvane::CavityOrder::NewestFirst);
    if (const Outline boundary(m_boundary); boundary.Exists())
        std::erase_if(m_triangles, [&](const sTri& triangle) { return !LiesWithin(CornersOf(triangle), boundary); });
    // RefineTriangle can halve only sides that are in the edge list, so the list must be brought
    // up to date after each triangulation.
    Form_Edge_List();
    return 1;
}

int CGeoCDT::Refine_Delaunay_T() {
    const Outline boundary(m_boundary);
    for (int pass = 0; pass < RefiningPasses; ++pass) {
        // The slender triangles are copied before points are added. Their corner indices stay
        // valid through the pass because the vertex list only grows, and the new points take
        // effect in the triangulation that ends the pass.
        std::vector<sTri> slender = m_triangles;
        std::erase_if(slender, [&](const sTri& triangle) { return !IsSlender(CornersOf(triangle)); });
        if (slender.empty()) break;
        for (const sTri& triangle : std::views::reverse(slender)) RefineTriangle(triangle, boundary);
        Form_Delaunay_P();
    }
    // Runs after refining, since points added there can change which pieces of the boundary are
    // sides of triangles.
    if (boundary.Exists()) RecoverBoundary(boundary);
    return 1;
}

int CGeoCDT::Insert_Constrain_Edge() {
    return 1;
}

long CGeoCDT::NumOfTriangels() const {
    return static_cast<long>(m_triangles.size());
}

void CGeoCDT::Get_Triangles_Vertex(long index, double& x1, double& y1, double& x2, double& y2, double& x3,
                                   double& y3) const {
    if (index < 0 || index >= NumOfTriangels()) return;
    const auto [a, b, c] = CornersOf(m_triangles[index]);
    std::tie(x1, y1, x2, y2, x3, y3) = std::tie(a.m_dX, a.m_dY, b.m_dX, b.m_dY, c.m_dX, c.m_dY);
}

bool CGeoCDT::IsInputValid() const {
    const auto isVertex = [&](long index) { return index >= 0 && index < std::ssize(m_inputVertices); };
    const auto joinsVertices = [&](const sEdge& edge) { return isVertex(edge.first) && isVertex(edge.second); };
    // Finite coordinates matter beyond the arithmetic: the vertex list is ordered by x, and a NaN
    // would break that order.
    return m_inputVertices.size() >= 3 && std::ranges::all_of(m_inputVertices, IsFinite) &&
           std::ranges::all_of(m_inputEdges, joinsVertices) && std::ranges::all_of(m_inputBoundary, isVertex);
}

Corners CGeoCDT::CornersOf(const sTri& triangle) const {
    return {m_vertices[triangle[0]], m_vertices[triangle[1]], m_vertices[triangle[2]]};
}

CGeoCDT::sVertex CGeoCDT::MiddleOf(const sEdge& edge) const {
    return Midpoint(m_vertices[edge.first], m_vertices[edge.second]);
}

void CGeoCDT::HalveEdge(size_t position) {
    const sEdge edge = *m_edges.All()[position];
    // Add may return an existing point. For an edge as short as 0.00001 the middle merges with an
    // end, and cutting there would make a half that joins a point to itself, so the edge stays
    // whole.
    const int middle = m_vertices.Add(MiddleOf(edge));
    if (middle != edge.first && middle != edge.second) m_edges.Cut(position, middle);
}

// Halves the edge when the point lies in its diametral circle. An edge that this pass has cut or removed is not found.
bool CGeoCDT::IsPtEncroachEdge(const sVertex& point, const sEdge& ends) {
    const auto position = m_edges.Find(ends);
    const sVertex middle = MiddleOf(ends);
    const double radius = middle.Distance(m_vertices[ends.first]);
    if (!position || !sVertex::IsPtInCircle(point.m_dX, point.m_dY, middle.m_dX, middle.m_dY, radius)) return false;
    HalveEdge(*position);
    return true;
}

void CGeoCDT::Form_Edge_List() {
    for (const sTri& triangle : m_triangles)
        for (const sEdge& side : SidesOf(triangle))
            if (!m_edges.Find(side)) m_edges.Add(side);
}

void CGeoCDT::RefineTriangle(const sTri& triangle, const Outline& boundary) {
    const auto [a, b, c] = CornersOf(triangle);
    const sVertex centre = Circumcentre(a, b, c);
    // For nearly collinear corners the centre is meaningless or not finite, so it is dropped
    // before it reaches the vertex list.
    if (sVertex::IsConllinear(a, b, c) || !IsFinite(centre)) return;
    bool encroaches = false;
    // The compound assignment does not short-circuit: all three sides are tested, and each that
    // the centre encroaches on is halved. Those midpoints then stand in for the centre, which is
    // not added.
    for (const sEdge& side : SidesOf(triangle)) encroaches |= IsPtEncroachEdge(centre, side);
    if (encroaches || (boundary.Exists() && !boundary.Holds(centre))) return;
    m_vertices.Add(centre);
    // Once its sides are gone, a neighbour handled later in the pass cannot halve a side it shared
    // with this triangle. Form_Edge_List enters again those that the next triangulation still has.
    for (const sEdge& side : SidesOf(triangle)) m_edges.Remove(side);
}

// The stretches of the boundary, from one point on it to the next, that are not a side of any triangle.
std::vector<CGeoCDT::sEdge> CGeoCDT::MissingBoundaryPieces(const Outline& boundary) const {
    // Each side is stored with its lower index first and the list is sorted, so the search below
    // finds a side whichever way its triangle runs.
    std::vector<std::pair<long, long>> sides;
    for (const sTri& triangle : m_triangles)
        for (const sEdge& side : SidesOf(triangle)) sides.emplace_back(std::minmax(side.first, side.second));
    std::ranges::sort(sides);

    std::vector<sEdge> missing;
    // A side from corner 0 to corner 1 with point 7 between them gives the chain 0, 7, 1, and the
    // pieces 0-7 and 7-1 are looked up. A chain of fewer than two points has no pieces.
    for (const std::vector<int>& chain : boundary.PointsAlongSides(m_vertices.All()))
        for (size_t i = 1; i < chain.size(); ++i)
            if (!std::ranges::binary_search(sides, std::pair<long, long>(std::minmax(chain[i - 1], chain[i]))))
                missing.push_back({chain[i - 1], chain[i]});
    return missing;
}

void CGeoCDT::RecoverBoundary(const Outline& boundary) {
    // Fixed before the first round: 100 points allow 4,896. The limit is checked between rounds,
    // so a round may end above it.
    const size_t mostPoints = m_vertices.All().size() * RecoveryGrowth + RecoveryAllowance;
    for (int round = 0; round < RecoveryRounds && m_vertices.All().size() < mostPoints; ++round) {
        const size_t pointsBefore = m_vertices.All().size();
        // A piece is sure to be a Delaunay edge once no other point lies in or on its diametral
        // circle, and halving shrinks that circle.
        for (const sEdge& piece : MissingBoundaryPieces(boundary)) m_vertices.Add(MiddleOf(piece));
        // No new point means that nothing is missing or that each midpoint merged with an existing
        // point. Another round would then repeat this one.
        if (m_vertices.All().size() == pointsBefore) return;
        Form_Delaunay_P();
    }
}

bool CGeoCDT::CoversBoundary() const {
    const Outline boundary(m_boundary);
    if (!boundary.Exists()) return true;
    double area = 0;
    for (const sTri& triangle : m_triangles) area += std::abs(SignedArea(CornersOf(triangle)));
    // A point that counts as lying on a side may be off it by the tolerance, and takes the mesh's edge with it.
    const double slack = boundary.Tolerance() * boundary.Perimeter() + AreaRounding * boundary.Area();
    // Both tests are needed: the sum of areas shows gaps and overlaps, while the pieces show
    // whether triangles follow the boundary. For a square from (0, 0) to (100, 100) the slack is
    // about 0.000001, nearly all of it from the share of the area.
    return std::abs(area - boundary.Area()) <= slack && MissingBoundaryPieces(boundary).empty();
}
