// Paints triangles whose colour follows a value from corner to corner.
#pragma once

#include <corvane/view3d/field/colouring.h>

namespace Corvane {

/// A mesh in device units.
struct DeviceMesh {
    std::vector<CPoint> points;
    std::vector<float> values;
    std::vector<CornerIndices> triangles;  ///< Later ones cover earlier ones.

    /// The bounds of a triangle's corners; right and bottom are the largest coordinates themselves.
    CRect Bounds(const CornerIndices& corners) const;
};

/// Colours the pixels within the window that a triangle covers, edges included but not its last column and row. All
/// other pixels stay as they are, on a printer too.
void PaintMesh(CDC& dc, const CRect& window, const DeviceMesh& mesh, const Colouring& colouring);

/// The size of what is painted on, and how much larger than on the screen a legend must be there.
struct PaintArea {
    PaintArea(const CDC& dc, const CRect& area);

    int width;
    int height;
    float printFactor = 1;
};

}  // namespace Corvane
