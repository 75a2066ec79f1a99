// What the viewer example shows when it is given no file.
#pragma once

#include <corvane/drawing/document/dxf.h>

#include <array>

/// Six piles under a cap, in millimetres.
struct PileGroup {
    /// The entities of pile i have the ID i + 1. The cap's is negative, so it cannot be selected.
    void Draw(DXF& drawing) const;
    /// A soil layer that runs under a part of the cap.
    static void DrawGround(DXF& drawing, int colour);

    std::array<int, 6> diameters = {600, 600, 600, 800, 800, 800};
};
