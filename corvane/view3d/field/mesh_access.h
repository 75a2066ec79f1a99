// How the operations of a field get at its mesh.
#pragma once

#include <corvane/view3d/field/chang.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Corvane {

using CornerIndices = std::array<int, 3>;

inline bool HasItsNodes(const CChang& field, const CChangTri& triangle) {
    const auto exists = [&](std::uint64_t number) {
        return number - 1 < static_cast<std::uint64_t>(field.m_arrayNode.GetSize());
    };
    return exists(triangle.m_nNode[0]) && exists(triangle.m_nNode[1]) && exists(triangle.m_nNode[2]);
}

/// The corners' places in the node list. A missing node throws CInvalidArgException.
inline CornerIndices CornersOf(const CChang& field, const CChangTri& triangle) {
    if (!HasItsNodes(field, triangle)) AfxThrowInvalidArgException();
    const auto& [a, b, c] = triangle.m_nNode;
    return {static_cast<int>(a - 1), static_cast<int>(b - 1), static_cast<int>(c - 1)};
}

/// The corners of the triangles that have their nodes, in order.
std::vector<CornerIndices> DrawableTriangles(const CChang& field);

struct ValueRange {
    float min = 0;
    float max = 0;

    /// Never 0, so that a constant field has the colour of its minimum.
    float Span() const { return max == min ? 1 : max - min; }
};

/// The extremes of one value over the nodes; zeros without nodes.
ValueRange RangeOf(const CChang& field, int valueIndex);

/// How near a point is to the viewer.
class ViewDepth {
public:
    explicit ViewDepth(const CFCoor& view);
    /// Never NaN, so that depths can be sorted.
    float operator()(const CFPoint& point) const {
        const float depth = point.x * m_perX + point.y * m_perY + point.z * m_perZ;
        return std::isfinite(depth) ? depth : 0;
    }

private:
    double m_perX;
    double m_perY;
    double m_perZ;
};

}  // namespace Corvane
