// A plane polygon with its predicates and its two triangulations.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/mesh/kernel.h>

#include <vector>

/// A polygon in the plane z = 0 that owns its corners. Copies are deep.
class CORVANE_API CGeoPolygon : public CGeometryBase {
public:
    /// Convex means a left turn, so the names fit a counter-clockwise polygon. A straight corner is concave.
    enum GEOVERTEXTYPE { GEOVERTEX_NONE, GEOVERTEX_CONVEX, GEOVERTEX_CONCAVE };
    enum GEOPOLYGONTYPE { GEOPOLY_NONE, GEOPOLY_CONVEX, GEOPOLY_CONCAVE };
    enum GEOPOLYGONDIRECTION { GEODIR_NONE, GEODIR_CLOCKWISE, GEODIR_COUNTERCLOCKWISE };

    CGeoPolygon() = default;
    /// The array constructors take the corners as they come, repeated ones too.
    CGeoPolygon(int count, const CGeoVertex* corners);
    CGeoPolygon(int count, const float* x, const float* y, const float* z);
    CGeoPolygon(int count, const double* x, const double* y, const double* z);
    CGeoPolygon(const CGeoPolygon& other);
    CGeoPolygon& operator=(const CGeoPolygon& other);
    ~CGeoPolygon();

    /// Appends a copy and returns the new number of corners; 0 when an equal corner is already there.
    int AddVertex(const CGeoVertex& vertex);
    /// Deletes the corners. The triangle lists and a fixed direction stay.
    void Clear();

    /// Positive for a counter-clockwise boundary.
    double Area() const;
    /// The index before `index`, going round.
    int PreviousVertex(int index) const;
    /// The index after `index`, going round.
    int NextVertex(int index) const;
    /// GEOVERTEX_NONE when there is no such corner.
    GEOVERTEXTYPE PolygonVertexType(int index) const;
    /// Convex when all turns go one way, straight corners aside; GEOPOLY_NONE below three corners.
    GEOPOLYGONTYPE PolygonType() const;
    /// 1 when the segment between two corners meets no side that ends at neither. It may still run outside.
    int Diagonal(int from, int to) const;
    /// The fixed direction if there is one, else by the sign of the area; without area, by a vote of the corners.
    GEOPOLYGONDIRECTION PolygonDirection() const;
    /// Reverses the order of the corners.
    void ReversePolygonDirection();
    /// 1 when the point lies inside the polygon or on its boundary.
    int IsPointIn(const CGeoVertex& point) const;
    /// From now on the polygon counts as counter-clockwise, whatever its corners say.
    void SetCountclockwizeDir();

    /// Fills m_vecTri with counter-clockwise triangles that cover the polygon. 0, with empty lists, when it can't:
    /// fewer than three corners, no direction, sides that cross, or a figure too small for the kernel's tolerance.
    int Triangulate_CutEar();
    /// Fills m_vecTri with the clockwise Delaunay triangles of the corners whose sides have their midpoints in the
    /// polygon. They are not constrained to its sides, so they may not cover a concave polygon exactly.
    /// 0 for fewer than three corners, or for one that is not finite.
    int Triangulate_Delauney();
    /// 1 when the point lies in or on the circle through a, b and c, by exact comparison with the radius.
    /// 0 when they are collinear.
    int IsInCircle(CGeoVertex point, CGeoVertex a, CGeoVertex b, CGeoVertex c) const;
    /// The same question, answered by CGeoVertex::IsPtIn3PCircle with its tolerance.
    int IsInCircle_New(CGeoVertex point, CGeoVertex a, CGeoVertex b, CGeoVertex c) const;

    std::vector<CGeoVertex*> m_vecVertex;  ///< Owned, in boundary order.
    std::vector<int> m_vecTri[3];          ///< Triangle k has the corners m_vecTri[0][k], [1][k] and [2][k].
    int m_bDirSet = 0;                     ///< Not 0 while m_nDir is the direction.
    GEOPOLYGONDIRECTION m_nDir = GEODIR_NONE;
};
