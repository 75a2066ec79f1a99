// The holes of flat faces, and the drawing of such a face.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/shapes/vector3.h>
#include <corvane/view3d/owned.h>

#include <array>
#include <span>

/// The outline of a hole.
class CORVANE_API CPolygonHole {
public:
    /// x, y and z, then the normal of the face that was last drawn with the hole.
    using Record = std::array<double, 6>;

    CPolygonHole() = default;
    /// The outline through these corners, in order.
    explicit CPolygonHole(std::span<const CVector3> corners);
    CPolygonHole(const CPolygonHole&) = default;
    CPolygonHole& operator=(const CPolygonHole&) = default;
    virtual ~CPolygonHole() = default;

    int m_nNum = 0;                       ///< The number of corners.
    Corvane::OwnedArray<Record> m_pData;  ///< One record for each corner.
};

namespace Corvane {

using HoleList = std::vector<OwnedPointer<CPolygonHole>>;

/// The points with these coordinates; none when an array is missing. Internal, like the next two.
std::vector<CVector3> PointsOf(int count, const float* xs, const float* ys, const float* zs);
std::vector<CVector3> PointsAtHeight(int count, const float* xs, const float* ys, float z);

/// Draws a flat face without its holes, in triangles that run counter-clockwise about the unit `normal`. Nothing is
/// drawn when outlines cross.
void DrawFaceWithHoles(std::span<const CVector3> outline, const HoleList& holes, CVector3 normal);

}  // namespace Corvane
