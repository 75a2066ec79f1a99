// The double-precision vertex, vector and edge on which triangulation and meshing stand.
#pragma once

#include <corvane/export.h>

namespace Corvane {

/// The kernel's one tolerance. It is absolute and applies alike to coordinates, lengths, cross products and
/// determinants, so it suits figures from about 1 to 100,000 units across.
inline constexpr double KernelTolerance = 1e-5;

}  // namespace Corvane

/// The empty root of the kernel's classes.
class CORVANE_API CGeometryBase {};

/// A point in space. Float arguments are widened.
class CORVANE_API CGeoVertex : public CGeometryBase {
public:
    CGeoVertex() = default;
    CGeoVertex(double x, double y, double z) : m_dX(x), m_dY(y), m_dZ(z) {}

    /// Replaces the coordinates.
    void Set(double x, double y, double z) { *this = {x, y, z}; }
    /// Writes the coordinates, rounded to float.
    void Get(float& x, float& y, float& z) const;
    /// Writes the coordinates.
    void Get(double& x, double& y, double& z) const;

    CGeoVertex operator+(const CGeoVertex& other) const {
        return {m_dX + other.m_dX, m_dY + other.m_dY, m_dZ + other.m_dZ};
    }
    CGeoVertex operator-(const CGeoVertex& other) const {
        return {m_dX - other.m_dX, m_dY - other.m_dY, m_dZ - other.m_dZ};
    }
    CGeoVertex operator-() const { return {-m_dX, -m_dY, -m_dZ}; }
    CGeoVertex operator*(double factor) const { return {m_dX * factor, m_dY * factor, m_dZ * factor}; }
    /// A divisor within the tolerance of zero, of either sign, is replaced by 0.0001.
    CGeoVertex operator/(double divisor) const;
    CGeoVertex operator+=(const CGeoVertex& other) { return *this = *this + other; }
    CGeoVertex operator-=(const CGeoVertex& other) { return *this = *this - other; }
    CGeoVertex operator*=(double factor) { return *this = *this * factor; }
    CGeoVertex operator/=(double divisor) { return *this = *this / divisor; }
    /// 1 when no coordinate differs by more than the tolerance.
    int operator==(const CGeoVertex& other) const;
    int operator!=(const CGeoVertex& other) const { return !(*this == other); }

    /// The distance in space.
    double Distance(const CGeoVertex& other) const;

    /// 1 when the vertices lie on one line, or two of them coincide.
    static int IsConllinear(const CGeoVertex& a, const CGeoVertex& b, const CGeoVertex& c);
    /// The circle through three plane points. 0, with nothing written, when they are collinear.
    static int Get_3P_Circle(double x1, double y1, double x2, double y2, double x3, double y3, double& r, double& cx,
                             double& cy);
    /// 1 when (x, y) lies in or on the circle.
    static int IsPtInCircle(double x, double y, double cx, double cy, double r);
    /// Where (px, py) lies against the circle through three points: 1 inside, 0 on it, -1 outside or no such circle.
    static int IsPtIn3PCircle(double px, double py, double x1, double y1, double x2, double y2, double x3, double y3);

    double m_dX = 0;
    double m_dY = 0;
    double m_dZ = 0;
};

/// A vertex read as a vector.
class CORVANE_API CGeoVector : public CGeoVertex {
public:
    CGeoVector() = default;
    CGeoVector(double x, double y, double z) : CGeoVertex(x, y, z) {}
    CGeoVector(const CGeoVertex& vertex) : CGeoVertex(vertex) {}

    /// The dot product.
    double operator*(const CGeoVector& other) const;
    /// The cross product.
    CGeoVector operator^(const CGeoVector& other) const;
    /// The squared length.
    double Length2() const;
    double Length() const;
    /// Scales the vector to length 1, unless it is shorter than the tolerance.
    void Normalize();
};

/// A directed edge in the plane z = 0.
class CORVANE_API CGeoEdge2D : public CGeometryBase {
public:
    CGeoEdge2D() = default;
    /// The z of both ends becomes 0.
    CGeoEdge2D(const CGeoVertex& start, const CGeoVertex& end);

    /// 1 when the ends differ in y by less than the tolerance.
    int IsHorizontal() const;
    /// 1 when the ends differ in x by less than the tolerance.
    int IsVertical() const;
    /// 1 when the vertex lies on the edge or is one of its ends. Its z counts.
    int IsVertexOn_InCludeNode(const CGeoVertex& vertex) const;
    /// 1 when the vertex lies on the edge and is neither end.
    int IsVertexOn_ExCludeNode(const CGeoVertex& vertex) const;
    /// 1 when the vertex lies to the left of the edge or on its line.
    int IsOnLeft(const CGeoVertex& vertex) const;
    /// 1 when the edges cross properly: no end of one lies on the line of the other.
    int IsIntersectProp(const CGeoEdge2D& other) const;
    /// 1 when the edges cross or touch.
    int IsIntersect(const CGeoEdge2D& other) const;

    /// The bounds of the two ends.
    double GetMaxX() const;
    double GetMaxY() const;
    double GetMaxZ() const;
    double GetMinX() const;
    double GetMinY() const;
    double GetMinZ() const;

    CGeoVertex m_ptStart;
    CGeoVector m_ptEnd;  ///< The end point, not the direction.
};
