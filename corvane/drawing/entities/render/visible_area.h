// The part of the world that a device context can show at present.
#pragma once

#include <corvane/drawing/entities/render/clipping.h>

class CDC;
class CFCoor;

namespace Corvane {

/// Above this height in pixels, glyph bitmaps would take hundreds of megabytes, and system fonts are left out.
constexpr int TallestSystemText = 8000;

/// The context's clip box in its logical coordinates, with a few pixels to spare.
ClipBox VisibleDeviceArea(const CDC& dc);
/// The same in the world's plan.
ClipBox VisibleWorldArea(const CDC& dc, const CFCoor& coor);

}  // namespace Corvane
