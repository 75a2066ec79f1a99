// How the operations of a field get at its mesh.
#include <corvane/geometry/shapes/coor.h>
#include <corvane/view3d/field/mesh_access.h>

namespace Corvane {

std::vector<CornerIndices> DrawableTriangles(const CChang& field) {
    std::vector<CornerIndices> triangles;
    triangles.reserve(field.m_arrayTri.GetSize());
    for (const CChangTri& triangle : field.m_arrayTri)
        if (HasItsNodes(field, triangle)) triangles.push_back(CornersOf(field, triangle));
    return triangles;
}

ValueRange RangeOf(const CChang& field, int valueIndex) {
    ValueRange range = {INFINITY, -INFINITY};
    for (const CChangNode& node : field.m_arrayNode)
        range = {std::min(range.min, node.Value(valueIndex)), std::max(range.max, node.Value(valueIndex))};
    return range.min <= range.max ? range : ValueRange();
}

std::vector<CFPoint> Relief(const CChang& field, float scale, int heightIndex, float heightScale) {
    std::vector<CFPoint> points;
    points.reserve(field.m_arrayNode.GetSize());
    for (const CChangNode& node : field.m_arrayNode)
        points.emplace_back(node.x * scale, node.y * scale, node.Value(heightIndex) * heightScale);
    return points;
}

std::vector<TriangleDepth> ByDepth(const std::vector<CornerIndices>& triangles, const std::vector<CFPoint>& points,
                                   const CFCoor& view) {
    const double turn = view.m_fAngle1, tilt = view.m_fAngle2;
    const double sinTurn = std::sin(turn), cosTurn = std::cos(turn), sinTilt = std::sin(tilt), cosTilt = std::cos(tilt);
    std::vector<TriangleDepth> order;
    order.reserve(triangles.size());
    for (const auto& [a, b, c] : triangles) {
        const CFPoint sum = points[a] + points[b] + points[c];
        const float depth = (sum.z * sinTilt - (sum.y * cosTurn - sum.x * sinTurn) * cosTilt) / 3;
        order.push_back({std::isnan(depth) ? -INFINITY : depth, static_cast<int>(order.size())});
    }
    std::ranges::stable_sort(order, {}, &TriangleDepth::depth);
    return order;
}

}  // namespace Corvane
