// A region's boundary as domain edges.
#include <corvane/geometry/domain/domain_edge.h>

#include <corvane/geometry/shapes/region.h>

// Turns each vertex into the edge that starts there, with the array needing room for every vertex
// and a null one left alone.
void ChangeToEdge(const CFRegion& region, CDomainEdge* edges) {
    for (int i = 0; edges && i < region.GetSize(); ++i) {
        const CFShoot& vertex = region[i];
        CDomainEdge& edge = edges[i];
        edge.m_nType = vertex.IsArc() ? CDomainEdge::Arc : CDomainEdge::Line;
        edge.m_fX = vertex.x;
        edge.m_fY = vertex.y;
        if (vertex.IsArc()) {
            // The arc ends at the next vertex, and the last vertex wraps round to the first.
            const CFShape arc(vertex, region[(i + 1) % region.GetSize()], vertex.C);
            edge.m_fCenX = arc.x;
            edge.m_fCenY = arc.y;
            edge.m_nDir = vertex.C > 0 ? CDomainEdge::Clockwise : CDomainEdge::CounterClockwise;
        }
    }
}
