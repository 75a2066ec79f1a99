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
    return std::ranges::all_of(triangle.m_nNode,
                               [&](auto number) { return number >= 1 && number <= field.m_arrayNode.GetSize(); });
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
    float Span() const { return std::abs(max - min) < 1e-6f ? 1 : max - min; }
};

/// The extremes of one value over the nodes; zeros without nodes.
ValueRange RangeOf(const CChang& field, int valueIndex);

/// Every node at (x, y) times `scale` and the height value `heightIndex` times `heightScale`.
std::vector<CFPoint> Relief(const CChang& field, float scale, int heightIndex, float heightScale);

struct TriangleDepth {
    float depth;
    int triangle;  ///< Its place in the list that was sorted.
};

/// The triangles from the farthest to the nearest; equally deep ones keep their order.
std::vector<TriangleDepth> ByDepth(const std::vector<CornerIndices>& triangles, const std::vector<CFPoint>& points,
                                   const CFCoor& view);

}  // namespace Corvane
