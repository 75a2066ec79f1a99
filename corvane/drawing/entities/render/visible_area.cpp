// The part of the world that a device context can show at present.
#include <corvane/drawing/entities/render/visible_area.h>

#include <corvane/framework/gdi/dc.h>
#include <corvane/geometry/shapes/coor.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace Corvane {
namespace {

constexpr int SparePixels = 4;

// An empty clip region is not an error and keeps its empty box; only ERROR, which yields no box,
// falls back to the 16-bit range so that drawing is not culled for want of one.
CRect ClipRect(const CDC& dc) {
    CRect box(0, 0, 0, 0);
    if (dc.GetClipBox(&box) == ERROR) return {SHRT_MIN, SHRT_MIN, SHRT_MAX, SHRT_MAX};
    return box;
}

}  // namespace

ClipBox VisibleDeviceArea(const CDC& dc) {
    return ClipBox::Of(ClipRect(dc)).Grown(SparePixels);
}

ClipBox VisibleWorldArea(const CDC& dc, const CFCoor& coor) {
    const CFRect area = coor.DPtoFP(ClipRect(dc));
    const float reach = std::max({std::abs(area.minX), std::abs(area.minY), std::abs(area.maxX), std::abs(area.maxY)});
    // Floats grow coarser away from the origin: at a reach of 1,000,000 this adds about 0.12
    // units, which at a close zoom can exceed the spare pixels.
    const double rounding = reach * FLT_EPSILON;
    return ClipBox{area.minX, area.minY, area.maxX, area.maxY}.Grown(std::abs(coor.DPtoFP(SparePixels)) + rounding);
}

}  // namespace Corvane
