// The Delaunay mesher for a region with a boundary and constrained edges.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/mesh/kernel.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace Corvane {
class Outline;
}

/// Meshes plane points with clockwise triangles: add the points, edges and boundary, call Generate, read the
/// triangles. Points that are equal within the kernel's tolerance count as one. Every run starts from the input
/// again, and copies are independent.
class CORVANE_API CGeoCDT : public CGeometryBase {
public:
    /// A point of the mesh.
    using sVertex = CGeoVertex;
    /// A triangle, as the indices of its corners.
    using sTri = std::array<int, 3>;
    /// A segment between two points, by their indices.
    struct sEdge {
        long first = 0;
        long second = 0;
    };

    /// Adds a point and returns its index.
    int Add_Vertex(double x, double y);
    /// Adds a constrained edge and returns its index. It is halved once if another point crowds it, which makes it
    /// likely, but not certain, that the mesh follows it.
    int Add_Edge(long first, long second);
    /// Appends points, by index, to the boundary, which may run either way round.
    void Input_Boundary(long count, const long* indices);
    /// Records a hole and returns the number of holes. Holes take no part in meshing: their inside is meshed too.
    int Add_Hole(long count, const long* indices);

    /// Runs the four steps below. With a boundary, 1 means that the triangles cover exactly its inside. 0, with no
    /// triangles, when a step fails or no such mesh is found, as for a boundary that crosses itself.
    int Generate();
    /// Starts over from the input. 0 for fewer than three points, a point that is not finite or a bad index.
    int Prepare();
    /// Halves each edge whose diametral circle holds another point. Returns 1.
    int Split_Edge();
    /// Triangulates all points and drops what lies outside the boundary. 0 for fewer than three points.
    int Form_Delaunay_P();
    /// Adds points to triangles with an angle below 30 degrees, in at most two passes, so some may remain. Then halves
    /// the pieces of the boundary that the mesh lacks. Returns 1.
    int Refine_Delaunay_T();
    /// Does nothing and returns 1.
    int Insert_Constrain_Edge();

    /// The number of triangles.
    long NumOfTriangels() const;
    /// The corners of a triangle. Nothing is written for a bad index.
    void Get_Triangles_Vertex(long index, double& x1, double& y1, double& x2, double& y2, double& x3, double& y3) const;

private:
    /// Points without repetition, found by position.
    class VertexList {
    public:
        /// The index of the point, or of the equal one that was already there.
        int Add(const sVertex& point);
        /// Whether a point other than its ends lies in or on the edge's diametral circle.
        bool Crowds(const sEdge& edge) const;
        const std::vector<sVertex>& All() const { return m_points; }
        const sVertex& operator[](long index) const { return m_points[index]; }

    private:
        std::vector<sVertex> m_points;
        std::multimap<double, int> m_byX;
    };

    /// Edges in the order of their creation, found by their ends in either order.
    class EdgeList {
    public:
        void Add(const sEdge& edge);
        /// The position of the first such edge.
        std::optional<size_t> Find(const sEdge& ends) const;
        /// Makes the edge end at `middle` and appends its other half.
        void Cut(size_t position, long middle);
        /// Empties the position of every such edge.
        void Remove(const sEdge& ends);
        const std::vector<std::optional<sEdge>>& All() const { return m_edges; }

    private:
        std::vector<std::optional<sEdge>> m_edges;
        std::set<std::tuple<long, long, size_t>> m_byEnds;  ///< Lower end, higher end, position.
    };

    bool IsInputValid() const;
    sVertex MiddleOf(const sEdge& edge) const;
    std::array<sVertex, 3> CornersOf(const sTri& triangle) const;
    void HalveEdge(size_t position);
    bool IsPtEncroachEdge(const sVertex& point, const sEdge& ends);
    void Form_Edge_List();
    void RefineTriangle(const sTri& triangle, const Corvane::Outline& boundary);
    std::vector<sEdge> MissingBoundaryPieces(const Corvane::Outline& boundary) const;
    void RecoverBoundary(const Corvane::Outline& boundary);
    bool CoversBoundary() const;

    std::vector<sVertex> m_inputVertices;
    std::vector<sEdge> m_inputEdges;
    std::vector<long> m_inputBoundary;
    std::vector<std::vector<long>> m_holes;

    VertexList m_vertices;
    EdgeList m_edges;
    std::vector<sVertex> m_boundary;
    std::vector<sTri> m_triangles;
};
