// Questions about a domain bounded by lines and arcs: containment, measures and overlaps.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/list.h>
#include <corvane/geometry/domain/domain_edge.h>

#include <cstdio>

/// A domain is passed as a count and an array of edges, a single edge together with the one after it. `tol` is a
/// length. The object keeps only the box of the last domain that it tested for containment.
class CORVANE_API CPointInDomain {
public:
    /// Exchanges two values.
    static void Swap(float& a, float& b);

    /// The box (OutLook) around one edge.
    static void Get_OutLook_One_Edge(const CDomainEdge* edge, const CDomainEdge* next, float& minX, float& minY,
                                     float& maxX, float& maxY);
    /// The box around the domain; all 0 without edges.
    static void Get_OutLook_Domain(int count, const CDomainEdge* edges, float& minX, float& minY, float& maxX,
                                   float& maxY);
    /// Stores the domain's box; 1 when the point lies within tol of that.
    int Point_In_OutLook_Domain(int count, const CDomainEdge* edges, float x, float y, float tol);

    /// 1 when the point lies on the edge.
    static int Point_On_One_Edge(const CDomainEdge* edge, const CDomainEdge* next, float x, float y, float tol);
    /// 1 when the point lies on the boundary.
    static int Point_On_Edge_Domain(int count, const CDomainEdge* edges, float x, float y, float tol);
    /// How often the boundary crosses the ray from the point towards +x. Touching it and turning back does not count.
    static int Find_Cross_Points_H(int count, const CDomainEdge* edges, float x, float y, float tol);
    /// 1 when that count is odd. A point on the boundary may go either way.
    static int Point_Into_Domain(int count, const CDomainEdge* edges, float x, float y, float tol);
    /// 1 when the point lies inside or on the boundary.
    int Point_In_Domain(int count, const CDomainEdge* edges, float x, float y, float tol);

    /// Sets m_nSide of an edge that does not cross the x axis. Along the axis counts as above.
    static void Find_SegmentPosition(CDomainEdge* edge, const CDomainEdge* next, float tol);
    /// Inserts after `position` a new edge for each crossing of the x axis, in the edge's order. The caller owns them.
    static void Break_The_Edge(POSITION position, const CDomainEdge* edge, const CDomainEdge* next, CPtrList* list,
                               float tol);
    /// Inserts a new edge (Bian) after `position`. The caller owns it.
    static void Add_OneBian_AfterPosition(CPtrList* list, int type, float x, float y, float cx, float cy, int side,
                                          int direction, POSITION position);

    /// The signed area and the centroid of the triangle from (px, py) over the edge's chord.
    static void Get_Tri_Area(const CDomainEdge* edge, const CDomainEdge* next, float px, float py, float& area,
                             float& gx, float& gy);
    /// The same for the segment between an arc and its chord; 0 and the midpoint for a straight edge.
    static void Get_Arc_Para(const CDomainEdge* edge, const CDomainEdge* next, float& area, float& gx, float& gy);
    /// Positive for a counter-clockwise domain.
    static float Get_Area(int count, const CDomainEdge* edges);
    /// The centroid, for either direction. Below an area of 1e-5 the result moves towards the first point.
    static void Get_Centroid(int count, const CDomainEdge* edges, float& gx, float& gy);
    /// The perimeter.
    static float Get_ZhouChang(int count, const CDomainEdge* edges);

    /// 1 when the domain and the disc overlap.
    int Test_CrossRegon_Domain_Circle(int count, const CDomainEdge* edges, float cx, float cy, float r, float tol);
    /// 1 when the domain overlaps the convex quadrilateral whose four corners are given counter-clockwise.
    int Test_CrossRegon_Domain_Rect(int count, const CDomainEdge* edges, const float* xs, const float* ys, float tol);
    /// Always 0, also for domains that overlap: the overlap of two domains is not computed.
    static int Test_CrossRegon_Domain_Domain(int count, const CDomainEdge* edges, int otherCount,
                                             const CDomainEdge* otherEdges, float tol);

    /// Writes the command-script line that draws the edge.
    static void Draw_SCR(FILE* script, const CDomainEdge* edge, const CDomainEdge* next);
    /// Writes one such line for each edge.
    static void Draw_SCR(FILE* script, int count, const CDomainEdge* edges);

    float m_fMinX = 0;
    float m_fMinY = 0;
    float m_fMaxX = 0;
    float m_fMaxY = 0;
};
