// The polygon's ownership and predicates, and the entry points of its triangulations.
#include <corvane/geometry/mesh/polygon.h>

#include <corvane/geometry/mesh/delaunay.h>
#include <corvane/geometry/mesh/ear_cutter.h>
#include <corvane/geometry/mesh/planar.h>

#include <algorithm>
#include <cmath>
#include <memory>

using Corvane::KernelTolerance;
using namespace Corvane::Planar;

namespace {

// An area below this share of the squared size is rounding noise and tells no direction.
constexpr double NoiseArea = 1e-14;

int CornerCount(const CGeoPolygon& polygon) {
    return static_cast<int>(polygon.m_vecVertex.size());
}

// The index is checked before it is used, and a null entry in the public m_vecVertex also counts
// as no corner.
bool HasCorner(const CGeoPolygon& polygon, int index) {
    return index >= 0 && index < CornerCount(polygon) && polygon.m_vecVertex[index];
}

void Append(CGeoPolygon& polygon, const CGeoVertex& corner) {
    // The unique_ptr frees the copy if push_back throws. Only after the pointer is stored does
    // release hand ownership to the polygon.
    auto copy = std::make_unique<CGeoVertex>(corner);
    polygon.m_vecVertex.push_back(copy.get());
    copy.release();
}

template <class Real>
void AppendAll(CGeoPolygon& polygon, int count, const Real* x, const Real* y, const Real* z) {
    // A null x or y, or a count of zero or less, adds no corners; a null z stands for height 0.
    for (int i = 0; x && y && i < count; ++i) Append(polygon, {x[i], y[i], z ? z[i] : 0});
}

// Position i here is corner i of m_vecVertex, so indices found in this array also hold in the
// polygon. No pointer may be null.
std::vector<CGeoVertex> FlatCorners(const CGeoPolygon& polygon) {
    std::vector<CGeoVertex> corners;
    corners.reserve(polygon.m_vecVertex.size());
    for (const CGeoVertex* corner : polygon.m_vecVertex) corners.emplace_back(corner->m_dX, corner->m_dY, 0);
    return corners;
}

CGeoEdge2D SideFrom(const CGeoPolygon& polygon, int index) {
    return {*polygon.m_vecVertex[index], *polygon.m_vecVertex[polygon.NextVertex(index)]};
}

// Twice the signed area of the corner with its two neighbours: positive for a left turn, near 0
// for a straight corner.
double TurnAt(const CGeoPolygon& polygon, int index) {
    const auto& corners = polygon.m_vecVertex;
    return Turn(*corners[polygon.PreviousVertex(index)], *corners[index], *corners[polygon.NextVertex(index)]);
}

struct TurnCount {
    int left = 0;
    int right = 0;
};

TurnCount CountTurns(const CGeoPolygon& polygon) {
    TurnCount count;
    for (int i = 0; i < CornerCount(polygon); ++i) {
        const double turn = TurnAt(polygon, i);
        // The comparisons add 0 or 1. A turn within KernelTolerance of straight adds to neither
        // count.
        count.left += turn > KernelTolerance;
        count.right += turn < -KernelTolerance;
    }
    return count;
}

// The corners' indices in the order to cut them. A corner that repeats its neighbour adds nothing to the outline.
std::vector<int> CuttingOrder(const std::vector<CGeoVertex>& corners, bool reversed) {
    // For corners A, A, B, C, A the loop keeps 0, 2, 3, 4, and the closing A then goes as a repeat
    // of the first, leaving 0, 2, 3; reversed that is 3, 2, 0.
    std::vector<int> order;
    for (int i = 0; i < std::ssize(corners); ++i)
        if (order.empty() || corners[i] != corners[order.back()]) order.push_back(i);
    while (order.size() > 1 && corners[order.back()] == corners[order.front()]) order.pop_back();
    if (reversed) std::ranges::reverse(order);
    return order;
}

bool HasSideOutside(const CGeoPolygon& polygon, const std::vector<CGeoVertex>& corners, const Triple& triangle) {
    for (int k = 0; k < 3; ++k) {
        const int from = triangle[k];
        const int to = triangle[(k + 1) % 3];
        // A triangle side that joins neighbouring corners is a side of the polygon and needs no
        // test. The indices must therefore be those of m_vecVertex.
        const bool onBoundary = to == polygon.NextVertex(from) || to == polygon.PreviousVertex(from);
        if (!onBoundary && !polygon.IsPointIn(Midpoint(corners[from], corners[to]))) return true;
    }
    return false;
}

void ClearTriangles(CGeoPolygon& polygon) {
    for (std::vector<int>& list : polygon.m_vecTri) list.clear();
}

void AddTriangle(CGeoPolygon& polygon, const Triple& triangle) {
    for (int k = 0; k < 3; ++k) polygon.m_vecTri[k].push_back(triangle[k]);
}

}  // namespace

// These delegate to the default constructor so that the destructor frees the corners if one can't be allocated.
CGeoPolygon::CGeoPolygon(int count, const CGeoVertex* corners) : CGeoPolygon() {
    for (int i = 0; corners && i < count; ++i) Append(*this, corners[i]);
}

CGeoPolygon::CGeoPolygon(int count, const float* x, const float* y, const float* z) : CGeoPolygon() {
    AppendAll(*this, count, x, y, z);
}

CGeoPolygon::CGeoPolygon(int count, const double* x, const double* y, const double* z) : CGeoPolygon() {
    AppendAll(*this, count, x, y, z);
}

CGeoPolygon::CGeoPolygon(const CGeoPolygon& other) : CGeoPolygon() {
    *this = other;
}

CGeoPolygon& CGeoPolygon::operator=(const CGeoPolygon& other) {
    // Without this return, Clear would delete the very corners that are to be copied.
    if (this == &other) return *this;
    Clear();
    for (const CGeoVertex* corner : other.m_vecVertex) Append(*this, *corner);
    std::ranges::copy(other.m_vecTri, m_vecTri);
    m_bDirSet = other.m_bDirSet;
    m_nDir = other.m_nDir;
    return *this;
}

CGeoPolygon::~CGeoPolygon() {
    Clear();
}

int CGeoPolygon::AddVertex(const CGeoVertex& vertex) {
    // Each call compares against all corners, so adding n of them one by one takes a number of
    // comparisons quadratic in n.
    if (std::ranges::any_of(m_vecVertex, [&](const CGeoVertex* corner) { return *corner == vertex; })) return 0;
    Append(*this, vertex);
    return CornerCount(*this);
}

void CGeoPolygon::Clear() {
    for (CGeoVertex* corner : m_vecVertex) delete corner;
    m_vecVertex.clear();
}

double CGeoPolygon::Area() const {
    return SignedArea(FlatCorners(*this));
}

// With four corners, 0 gives 3 and 2 gives 1. The index is not checked.
int CGeoPolygon::PreviousVertex(int index) const {
    return (index == 0 ? CornerCount(*this) : index) - 1;
}

int CGeoPolygon::NextVertex(int index) const {
    return index == CornerCount(*this) - 1 ? 0 : index + 1;
}

CGeoPolygon::GEOVERTEXTYPE CGeoPolygon::PolygonVertexType(int index) const {
    if (!HasCorner(*this, index)) return GEOVERTEX_NONE;
    const double area = TurnAt(*this, index) / 2;
    // A straight corner has area 0 and lands here. An area equal to the tolerance, or one that is
    // not a number, passes both tests and gives GEOVERTEX_NONE.
    if (area < KernelTolerance) return GEOVERTEX_CONCAVE;
    return area > KernelTolerance ? GEOVERTEX_CONVEX : GEOVERTEX_NONE;
}

CGeoPolygon::GEOPOLYGONTYPE CGeoPolygon::PolygonType() const {
    if (CornerCount(*this) < 3) return GEOPOLY_NONE;
    const TurnCount turns = CountTurns(*this);
    // Only turns count, not whether sides cross. A polygon whose corners are all straight has
    // neither kind of turn and is convex.
    return turns.left > 0 && turns.right > 0 ? GEOPOLY_CONCAVE : GEOPOLY_CONVEX;
}

int CGeoPolygon::Diagonal(int from, int to) const {
    if (!HasCorner(*this, from) || !HasCorner(*this, to)) return 0;
    const CGeoEdge2D diagonal(*m_vecVertex[from], *m_vecVertex[to]);
    // Sides that share an end with the diagonal meet it there in any case, so they are left out of
    // the test.
    const auto isEnd = [&](int index) { return index == from || index == to; };
    for (int i = 0; i < CornerCount(*this); ++i)
        if (!isEnd(i) && !isEnd(NextVertex(i)) && diagonal.IsIntersect(SideFrom(*this, i))) return 0;
    return 1;
}

CGeoPolygon::GEOPOLYGONDIRECTION CGeoPolygon::PolygonDirection() const {
    if (m_bDirSet) return m_nDir;
    const std::vector<CGeoVertex> corners = FlatCorners(*this);
    const double area = SignedArea(corners);
    const double size = Bounds(corners).LongerSide();
    // The threshold grows with the square of the size, as area does: for a size of 1000 it is
    // 1e-14 * 1e6 = 1e-8. With no corners the size is infinite when squared, so the vote decides
    // and ends 0 to 0.
    if (std::abs(area) > NoiseArea * size * size) return area > 0 ? GEODIR_COUNTERCLOCKWISE : GEODIR_CLOCKWISE;

    const int clockwiseVotes = CountTurns(*this).right;
    // Whatever is not a right turn votes counter-clockwise, straight corners too. Corners all on
    // one line therefore give GEODIR_COUNTERCLOCKWISE, and two right turns out of four give
    // GEODIR_NONE.
    const int otherVotes = CornerCount(*this) - clockwiseVotes;
    if (clockwiseVotes == otherVotes) return GEODIR_NONE;
    return clockwiseVotes > otherVotes ? GEODIR_CLOCKWISE : GEODIR_COUNTERCLOCKWISE;
}

// Corner i becomes corner n - 1 - i, but m_vecTri and a fixed direction stay as they were, so
// earlier triangles no longer name the same corners.
void CGeoPolygon::ReversePolygonDirection() {
    std::ranges::reverse(m_vecVertex);
}

int CGeoPolygon::IsPointIn(const CGeoVertex& point) const {
    if (CornerCount(*this) < 3) return 0;
    bool inside = false;
    for (int i = 0; i < CornerCount(*this); ++i) {
        const CGeoEdge2D side = SideFrom(*this, i);
        // This comes before the crossing count because the count may go either way for a point on
        // a side.
        if (side.IsVertexOn_InCludeNode(point)) return 1;
        // Each crossing flips the answer, so an odd number means inside. In the unit square, the
        // ray from (0.5, 0.5) towards -x crosses only the side at x = 0.
        inside ^= CrossesLeftRay(side.m_ptStart, side.m_ptEnd, point);
    }
    return inside;
}

// Clear does not undo this; assigning another polygon replaces it with that polygon's setting.
void CGeoPolygon::SetCountclockwizeDir() {
    m_bDirSet = 1;
    m_nDir = GEODIR_COUNTERCLOCKWISE;
}

int CGeoPolygon::Triangulate_CutEar() {
    // The lists are emptied first so that each early return leaves no stale triangles behind.
    ClearTriangles(*this);
    const GEOPOLYGONDIRECTION direction = PolygonDirection();
    const std::vector<CGeoVertex> corners = FlatCorners(*this);
    // A boundary found to be clockwise is reversed, so that the ears are cut counter-clockwise.
    // Under a fixed direction the stored order is used as it is.
    const std::vector<int> order = CuttingOrder(corners, !m_bDirSet && direction == GEODIR_CLOCKWISE);
    if (order.size() < 3 || direction == GEODIR_NONE || !std::ranges::all_of(corners, IsFinite)) return 0;

    std::vector<CGeoVertex> outline;
    for (int index : order) outline.push_back(corners[index]);
    const auto triangles = Corvane::CutEars(outline);
    if (!triangles) return 0;
    // The triangles index the outline, which may be reversed and lack repeats; order leads back to
    // m_vecVertex. With order 3, 2, 0 the triangle 0, 1, 2 becomes 3, 2, 0.
    for (const auto& [a, b, c] : *triangles) AddTriangle(*this, {order[a], order[b], order[c]});
    return 1;
}

int CGeoPolygon::Triangulate_Delauney() {
    ClearTriangles(*this);
    const std::vector<CGeoVertex> corners = FlatCorners(*this);
    if (corners.size() < 3 || !std::ranges::all_of(corners, IsFinite)) return 0;
    for (const Triple& triangle : Corvane::DelaunayTriangles(corners, Corvane::CavityOrder::OldestFirst))
        if (!HasSideOutside(*this, corners, triangle)) AddTriangle(*this, triangle);
    return 1;
}

int CGeoPolygon::IsInCircle(CGeoVertex point, CGeoVertex a, CGeoVertex b, CGeoVertex c) const {
    // Circumcentre divides by the turn, so a turn of 0 must not get past this line.
    if ((CGeoEdge2D(a, b).IsHorizontal() && CGeoEdge2D(b, c).IsHorizontal()) || Turn(a, b, c) == 0) return 0;
    const CGeoVertex centre = Circumcentre(a, b, c);
    // Squared distances suffice, without a root. For a (1, 0), b (0, 1) and c (-1, 0) the centre
    // is (0, 0), and the point (0, -1) gives 1 >= 1, so it counts as in.
    return Dot(b - centre, b - centre) >= Dot(point - centre, point - centre);
}

int CGeoPolygon::IsInCircle_New(CGeoVertex point, CGeoVertex a, CGeoVertex b, CGeoVertex c) const {
    // Only a negative result becomes 0; zero and positive ones become 1.
    return CGeoVertex::IsPtIn3PCircle(point.m_dX, point.m_dY, a.m_dX, a.m_dY, b.m_dX, b.m_dY, c.m_dX, c.m_dY) >= 0;
}
