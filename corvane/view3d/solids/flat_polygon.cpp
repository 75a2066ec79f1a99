// Forming and drawing flat polygons.
#include <corvane/view3d/solids/flat_polygon.h>

#include <corvane/geometry/mesh/polygon.h>

using namespace Corvane;

namespace {

/// The unit normal from the area of the whole outline, which no straight or reflex corner can mislead.
CVector3 NormalOf(std::span<const CVector3> outline) {
    // Each term is twice the signed area of a triangle from the first corner, so parts outside the
    // outline cancel. Fewer than three corners, or corners on one line, give a zero vector.
    CVector3 area;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area = area + ((outline[i - 1] - outline[0]) ^ (outline[i] - outline[0]));
    const float size = area.Magnitude();
    return size > 0 ? area / size : area;
}

}  // namespace

CPolygonSimple::CPolygonSimple(int count, const float* xs, const float* ys, const float* zs) {
    FormPolygonSimple(count, xs, ys, zs);
}

void CPolygonSimple::FormPolygonSimple(int count, const float* xs, const float* ys, const float* zs) {
    clear();
    for (const CVector3 point : PointsOf(count, xs, ys, zs)) AddPoint(point);

    CGeoPolygon plan;
    std::vector<int> pointOfVertex;  // The plan refuses a repeated point.
    for (int i = 0; i < m_nPointNum; ++i) {
        AddLine(i, (i + 1) % m_nPointNum);
        // Negating z makes an outline that is counter-clockwise in the plan face +y. A refused
        // point shifts the vertices after it: if point 2 repeats, point 3 becomes vertex 2, and
        // pointOfVertex[2] is 3.
        if (plan.AddVertex(CGeoVertex(xs[i], -zs[i], 0))) pointOfVertex.push_back(i);
    }
    if (!plan.Triangulate_CutEar()) return;
    const auto& [first, second, third] = plan.m_vecTri;
    for (std::size_t i = 0; i < first.size(); ++i)
        AddFace(pointOfVertex[first[i]], pointOfVertex[second[i]], pointOfVertex[third[i]]);
}

void CPolygon_Ex::clear() {
    C3DObject::clear();
    m_vHoles.clear();
}

void CPolygon_Ex::FormPolygonEx(int count, const float* xs, const float* ys, const float* zs) {
    // This drops the holes too, so AddHole must follow the forming of the outline.
    clear();
    for (const CVector3 point : PointsOf(count, xs, ys, zs)) AddPoint(point);
}

void CPolygon_Ex::AddHole(int count, const float* xs, const float* ys, const float* zs) {
    m_vHoles.emplace_back(CPolygonHole(PointsOf(count, xs, ys, zs)));
}

void CPolygon_Ex::Draw_Object() {
    if (PointCount() < 3) return;
    std::vector<CVector3> outline;
    for (int i = 0; i < PointCount(); ++i) outline.push_back(PointAt(i));
    LightFaces();
    // The normal is worked out from the current points at each drawing, so moved points need no
    // further update.
    DrawFaceWithHoles(outline, m_vHoles, NormalOf(outline));
}
