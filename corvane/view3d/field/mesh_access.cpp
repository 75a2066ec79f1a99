// How the operations of a field get at its mesh.
#include <corvane/geometry/shapes/coor.h>
#include <corvane/view3d/field/mesh_access.h>

namespace Corvane {

// Gives painting and drawing code what it needs from a field's raw lists: zero-based corners of
// the triangles whose nodes exist, the extremes of a value, and the weights that turn a point into
// a depth.
std::vector<CornerIndices> DrawableTriangles(const CChang& field) {
    std::vector<CornerIndices> triangles;
    triangles.reserve(field.m_arrayTri.GetSize());
    for (const CChangTri& triangle : field.m_arrayTri)
        if (HasItsNodes(field, triangle)) triangles.push_back(CornersOf(field, triangle));
    return triangles;
}

ValueRange RangeOf(const CChang& field, int valueIndex) {
    // Starts inside out so that the first number replaces both ends. A NaN fails both comparisons
    // and changes nothing; if no number turns up, the range stays inverted and zeros are returned.
    ValueRange range = {INFINITY, -INFINITY};
    for (const CChangNode& node : field.m_arrayNode)
        range = {std::min(range.min, node.Value(valueIndex)), std::max(range.max, node.Value(valueIndex))};
    return range.min <= range.max ? range : ValueRange();
}

// The weights form a vector of length 1, worked out once per view; the angles are in radians.
ViewDepth::ViewDepth(const CFCoor& view)
    : m_perX(std::sin(double{view.m_fAngle1}) * std::cos(double{view.m_fAngle2})),
      m_perY(-std::cos(double{view.m_fAngle1}) * std::cos(double{view.m_fAngle2})),
      m_perZ(std::sin(double{view.m_fAngle2})) {}

}  // namespace Corvane
