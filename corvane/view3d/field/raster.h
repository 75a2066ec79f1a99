// Paints triangles whose colour follows a value from corner to corner.
#pragma once

#include <corvane/view3d/field/colouring.h>

namespace Corvane {

/// A node as a device shows it.
struct DeviceNode {
    CPoint at;
    float value = 0;
    float depth = 0;
};

/// A field's triangles over its nodes in device units.
class DeviceMesh {
public:
    /// `place` gives the DeviceNode of a CChangNode.
    template <class Place>
    DeviceMesh(const CChang& field, Place place) : m_field(field) {
        m_nodes.reserve(field.m_arrayNode.GetSize());
        for (const CChangNode& node : field.m_arrayNode) m_nodes.push_back(place(node));
    }

    const std::vector<DeviceNode>& Nodes() const { return m_nodes; }
    /// Whether the bounds of a triangle meet or touch an area.
    bool Reaches(const CornerIndices& corners, const CRect& area) const;

    /// Colours the pixels that the triangles cover, edges included but not a triangle's last column and row. Triangles
    /// that don't reach the area are left out, and nothing is painted beyond its right and bottom. Nearer triangles
    /// cover farther ones, and of equally near ones the later. All other pixels stay, on a printer too.
    void Paint(CDC& dc, const CRect& area, const Colouring& colouring) const;

private:
    struct Batch;
    /// Right and bottom are the largest coordinates themselves.
    CRect Bounds(const CornerIndices& corners) const;
    std::vector<Batch> Batches() const;

    const CChang& m_field;
    std::vector<DeviceNode> m_nodes;
};

/// The size of what is painted on, and how much larger than on the screen a legend must be there.
struct PaintArea {
    PaintArea(const CDC& dc, const CRect& area);

    int width;
    int height;
    float printFactor = 1;
};

}  // namespace Corvane
