// Arithmetic and predicates of the kernel's vertex, vector and edge.
#include <corvane/geometry/mesh/kernel.h>

#include <corvane/geometry/mesh/planar.h>

#include <algorithm>
#include <cmath>

using Corvane::KernelTolerance;
using Corvane::Planar::Cross;
using Corvane::Planar::Dot;
using Corvane::Planar::Turn;

namespace {

constexpr double SubstituteDivisor = 0.0001;

// The bounds may come in either order. Both ends of the range are widened by the tolerance, so an
// edge whose ends share one y still accepts a vertex up to 0.00001 above or below it.
bool IsBetween(double value, double bound, double otherBound) {
    return value >= std::min(bound, otherBound) - KernelTolerance &&
           value <= std::max(bound, otherBound) + KernelTolerance;
}

}  // namespace

void CGeoVertex::Get(float& x, float& y, float& z) const {
    x = static_cast<float>(m_dX);
    y = static_cast<float>(m_dY);
    z = static_cast<float>(m_dZ);
}

void CGeoVertex::Get(double& x, double& y, double& z) const {
    x = m_dX;
    y = m_dY;
    z = m_dZ;
}

CGeoVertex CGeoVertex::operator/(double divisor) const {
    // Keeps the quotient finite: (2, 0, 0) divided by 0 gives (20000, 0, 0).
    if (std::abs(divisor) < KernelTolerance) divisor = SubstituteDivisor;
    return {m_dX / divisor, m_dY / divisor, m_dZ / divisor};
}

// Equality within a tolerance does not carry over from pair to pair. With x of 0, 0.000008 and
// 0.000016, the first two are equal and the last two are equal, but the first and last are not.
int CGeoVertex::operator==(const CGeoVertex& other) const {
    return std::abs(m_dX - other.m_dX) <= KernelTolerance && std::abs(m_dY - other.m_dY) <= KernelTolerance &&
           std::abs(m_dZ - other.m_dZ) <= KernelTolerance;
}

double CGeoVertex::Distance(const CGeoVertex& other) const {
    return CGeoVector(*this - other).Length();
}

// The length of the cross product is twice the triangle's area, so the last test limits area, not
// the distance from a line. The corners (0, 0), (0.001, 0) and (0, 0.001) give 0.000001 and count
// as collinear, although they form a right angle.
int CGeoVertex::IsConllinear(const CGeoVertex& a, const CGeoVertex& b, const CGeoVertex& c) {
    const CGeoVector toB = b - a;
    const CGeoVector toC = c - a;
    return toB.Length() < KernelTolerance || toC.Length() < KernelTolerance || b.Distance(c) < KernelTolerance ||
           (toB ^ toC).Length() < KernelTolerance;
}

int CGeoVertex::Get_3P_Circle(double x1, double y1, double x2, double y2, double x3, double y3, double& r, double& cx,
                              double& cy) {
    const CGeoVertex a(x1, y1, 0), b(x2, y2, 0), c(x3, y3, 0);
    if (IsConllinear(a, b, c)) return 0;
    const CGeoVertex centre = Corvane::Planar::Circumcentre(a, b, c);
    r = a.Distance(centre);
    cx = centre.m_dX;
    cy = centre.m_dY;
    return 1;
}

// The tolerance is added to the radius, so a point up to 0.00001 outside still counts as in the
// circle. The mesher's crowding and encroachment tests inherit this.
int CGeoVertex::IsPtInCircle(double x, double y, double cx, double cy, double r) {
    return CGeoVector(x - cx, y - cy, 0).Length() - r <= KernelTolerance;
}

int CGeoVertex::IsPtIn3PCircle(double px, double py, double x1, double y1, double x2, double y2, double x3, double y3) {
    const double turn = Turn({x1, y1, 0}, {x2, y2, 0}, {x3, y3, 0});
    if (std::abs(turn) <= KernelTolerance) return -1;
    // Taking the point as origin leaves the determinant as it is and keeps its terms small.
    const CGeoVertex a(x1 - px, y1 - py, 0), b(x2 - px, y2 - py, 0), c(x3 - px, y3 - py, 0);
    // The determinant equals twice the signed area of the triangle times (r² - d²), with d the
    // distance of the point from the centre. Its sign flips with the order of the corners, and
    // multiplying by the turn below cancels that. For (1, 0), (0, 1), (-1, 0) and the origin it is
    // 2, and the turn is positive too, so the answer is 1.
    const double determinant = Dot(a, a) * Cross(b, c) + Dot(b, b) * Cross(c, a) + Dot(c, c) * Cross(a, b);
    // The band that counts as on the circle applies to the determinant, so its width as a distance
    // shrinks as the triangle grows.
    if (std::abs(determinant) < KernelTolerance) return 0;
    return determinant * turn > 0 ? 1 : -1;
}

double CGeoVector::operator*(const CGeoVector& other) const {
    return m_dX * other.m_dX + m_dY * other.m_dY + m_dZ * other.m_dZ;
}

// For two vectors at z = 0 the first two components vanish and the third is the plane cross
// product.
CGeoVector CGeoVector::operator^(const CGeoVector& other) const {
    return {m_dY * other.m_dZ - m_dZ * other.m_dY, m_dZ * other.m_dX - m_dX * other.m_dZ, Cross(*this, other)};
}

double CGeoVector::Length2() const {
    return *this * *this;
}

double CGeoVector::Length() const {
    return std::sqrt(Length2());
}

void CGeoVector::Normalize() {
    // This guard is the exact complement of the one in the division, so the substitute divisor
    // never comes into play here. (3, 4, 0) becomes (0.6, 0.8, 0), and a vector 0.000005 long
    // stays as it is.
    if (const double length = Length(); length >= KernelTolerance) *this /= length;
}

CGeoEdge2D::CGeoEdge2D(const CGeoVertex& start, const CGeoVertex& end)
    : m_ptStart(start.m_dX, start.m_dY, 0), m_ptEnd(end.m_dX, end.m_dY, 0) {}

int CGeoEdge2D::IsHorizontal() const {
    return std::abs(m_ptStart.m_dY - m_ptEnd.m_dY) < KernelTolerance;
}

int CGeoEdge2D::IsVertical() const {
    return std::abs(m_ptStart.m_dX - m_ptEnd.m_dX) < KernelTolerance;
}

int CGeoEdge2D::IsVertexOn_InCludeNode(const CGeoVertex& vertex) const {
    // The cross product below is near zero along the whole infinite line, so the box test is what
    // confines the vertex to the edge.
    if (!IsBetween(vertex.m_dX, m_ptStart.m_dX, m_ptEnd.m_dX) ||
        !IsBetween(vertex.m_dY, m_ptStart.m_dY, m_ptEnd.m_dY) || !IsBetween(vertex.m_dZ, m_ptStart.m_dZ, m_ptEnd.m_dZ))
        return 0;
    const CGeoVector offLine = CGeoVector(vertex - m_ptStart) ^ CGeoVector(m_ptEnd - m_ptStart);
    // The cross product grows with the edge's length: on an edge 10 long, a vertex may be only
    // 0.000001 off the line. The ends are therefore compared separately, or a vertex that equals
    // an end within the tolerance could be refused.
    return vertex == m_ptStart || vertex == m_ptEnd || offLine == CGeoVector();
}

int CGeoEdge2D::IsVertexOn_ExCludeNode(const CGeoVertex& vertex) const {
    return vertex != m_ptStart && vertex != m_ptEnd && IsVertexOn_InCludeNode(vertex);
}

int CGeoEdge2D::IsOnLeft(const CGeoVertex& vertex) const {
    return Turn(m_ptStart, m_ptEnd, vertex) > -KernelTolerance;
}

int CGeoEdge2D::IsIntersectProp(const CGeoEdge2D& other) const {
    // IsOnLeft counts a vertex on the line as left, so an edge that starts on the line and runs to
    // the right would seem to be split by it. The two collinearity tests rule that out.
    const auto separates = [](const CGeoEdge2D& line, const CGeoEdge2D& edge) {
        return line.IsOnLeft(edge.m_ptStart) != line.IsOnLeft(edge.m_ptEnd) &&
               !CGeoVertex::IsConllinear(line.m_ptStart, line.m_ptEnd, edge.m_ptStart) &&
               !CGeoVertex::IsConllinear(line.m_ptStart, line.m_ptEnd, edge.m_ptEnd);
    };
    // Each call treats its first edge as an infinite line, so both directions are needed. The line
    // of (0, 0)-(1, 0) separates the ends of (5, -1)-(5, 1), but not the other way round.
    return separates(*this, other) && separates(other, *this);
}

int CGeoEdge2D::IsIntersect(const CGeoEdge2D& other) const {
    // Edges that touch without crossing properly, overlapping collinear ones included, have an end
    // of one lying on the other, which the four end tests find.
    return IsIntersectProp(other) || IsVertexOn_InCludeNode(other.m_ptStart) || IsVertexOn_InCludeNode(other.m_ptEnd) ||
           other.IsVertexOn_InCludeNode(m_ptStart) || other.IsVertexOn_InCludeNode(m_ptEnd);
}

double CGeoEdge2D::GetMaxX() const {
    return std::max(m_ptStart.m_dX, m_ptEnd.m_dX);
}

double CGeoEdge2D::GetMaxY() const {
    return std::max(m_ptStart.m_dY, m_ptEnd.m_dY);
}

double CGeoEdge2D::GetMaxZ() const {
    return std::max(m_ptStart.m_dZ, m_ptEnd.m_dZ);
}

double CGeoEdge2D::GetMinX() const {
    return std::min(m_ptStart.m_dX, m_ptEnd.m_dX);
}

double CGeoEdge2D::GetMinY() const {
    return std::min(m_ptStart.m_dY, m_ptEnd.m_dY);
}

double CGeoEdge2D::GetMinZ() const {
    return std::min(m_ptStart.m_dZ, m_ptEnd.m_dZ);
}
