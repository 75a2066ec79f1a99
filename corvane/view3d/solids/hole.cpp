// Tessellating flat faces with holes.
#include <corvane/view3d/solids/hole.h>

#include <corvane/view3d/gl/primitives.h>

#include <cmath>

// Holds the corners of holes and draws a flat face with holes through the GLU tessellator. A
// record has the position first and the normal after it, and serves both as the vertex given to
// the tessellator and as the data it hands back for drawing. DrawFaceWithHoles passes the outline
// and then the holes as contours of one polygon.
CPolygonHole::CPolygonHole(std::span<const CVector3> corners) : m_nNum(static_cast<int>(corners.size())) {
    for (const auto& [x, y, z] : corners) m_pData.Append({x, y, z, 0, 0, 0});
}

namespace Corvane {
namespace {

/// The tessellator reads the records when the polygon ends, so they must live until then.
void AddContour(GLUtesselator* tessellator, CPolygonHole& contour, CVector3 normal) {
    gluTessBeginContour(tessellator);
    for (int i = 0; i < std::min(contour.m_nNum, contour.m_pData.Size()); ++i) {
        CPolygonHole::Record& record = contour.m_pData[i];
        record = {record[0], record[1], record[2], normal.x, normal.y, normal.z};
        // One infinite or NaN coordinate makes the sum non-finite, so a single test drops such a
        // corner.
        if (std::isfinite(record[0] + record[1] + record[2])) gluTessVertex(tessellator, record.data(), record.data());
    }
    gluTessEndContour(tessellator);
}

}  // namespace

std::vector<CVector3> PointsOf(int count, const float* xs, const float* ys, const float* zs) {
    std::vector<CVector3> points;
    // A null array or a count of 0 or less gives an empty list.
    for (int i = 0; xs && ys && zs && i < count; ++i) points.emplace_back(xs[i], ys[i], zs[i]);
    return points;
}

std::vector<CVector3> PointsAtHeight(int count, const float* xs, const float* ys, float z) {
    std::vector<CVector3> points;
    for (int i = 0; xs && ys && i < count; ++i) points.emplace_back(xs[i], ys[i], z);
    return points;
}

void DrawFaceWithHoles(std::span<const CVector3> outline, const HoleList& holes, CVector3 normal) {
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> tessellator(NewTessellator(), &gluDeleteTess);
    if (!tessellator || !std::isfinite(normal.Magnitude())) return;
    // glVertex3dv reads just the first three numbers of a record; the normal is set once for the
    // whole face.
    SetTessCallback(tessellator.get(), GLU_TESS_VERTEX, &glVertex3dv);
    gluTessNormal(tessellator.get(), normal.x, normal.y, normal.z);
    glNormal3f(normal.x, normal.y, normal.z);

    CPolygonHole outer(outline);
    gluTessBeginPolygon(tessellator.get(), nullptr);
    AddContour(tessellator.get(), outer, normal);
    for (CPolygonHole* hole : holes) AddContour(tessellator.get(), *hole, normal);
    gluTessEndPolygon(tessellator.get());
}

}  // namespace Corvane
