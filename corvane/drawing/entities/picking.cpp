// Outlines and boundary elements against a pick region.
#include <corvane/drawing/entities/picking.h>

#include <corvane/drawing/entities/hatch/hatch.h>
#include <corvane/geometry/shapes/region.h>

#include <algorithm>
#include <initializer_list>

namespace {

// Decides picks by looking for what lies wholly inside first and for crossings second. A segment
// or arc counts as inside when its ends, and for an arc its middle, are; only mode 0 then accepts
// a crossing of the region's boundary. Outlines follow the same order, with one region tested
// against another. An empty region picks nothing.
bool HoldsAll(const CFRegion& region, std::initializer_list<CFPoint> points) {
    return std::ranges::all_of(points, [&](const CFPoint& point) { return region.InRegion(point) != 0; });
}

bool HoldsCircle(const CFRegion& region, const CFShape& circle) {
    const float radius = circle.GetRadius();
    const float left = circle.x - radius;
    const float right = circle.x + radius;
    const float bottom = circle.y - radius;
    const float top = circle.y + radius;
    if (HoldsAll(region, {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}})) return true;
    // Corners of the square may lie outside a region that still holds the circle; one point inside
    // and no crossing show that.
    return region.InRegion(circle.GetStartPoint()) && !region.BoundaryMeets(circle);
}

bool HoldsShape(const CFRegion& region, const CFShape& shape) {
    if (shape.IsLine()) return HoldsAll(region, {shape.GetStartPoint(), shape.GetEndPoint()});
    if (shape.IsCircle()) return HoldsCircle(region, shape);
    return HoldsAll(region, {shape.GetStartPoint(), shape.GetEndPoint(), shape.GetMiddlePoint()});
}

}  // namespace

bool Corvane::IsHatchWithoutOutline(ACAD_ENTITY& entity) {
    return entity.GetType() == ENTITY_HATCH &&
           static_cast<ACAD_HATCH&>(entity).m_Boundary.m_Polyline.VertexCount() == 0;
}

int RegionHitTest(const CFRegion& region, const CFRegion& outline, int mode) {
    constexpr int AnyOverlap = 0;
    constexpr int EveryVertexInside = 1;
    if (region.IsEmpty() || outline.IsEmpty()) return 0;
    // Having every vertex inside is a hit in both modes; mere overlap is tried for mode 0 only.
    if (region.Intersect(outline, EveryVertexInside)) return 1;
    return mode == 0 && region.Intersect(outline, AnyOverlap);
}

int ShapeHitTest(const CFRegion& region, const CFShape& shape, int mode) {
    if (region.IsEmpty()) return 0;
    // A point is either inside or not, so the mode plays no part.
    if (shape.IsPoint()) return region.InRegion(shape.GetStartPoint());
    return HoldsShape(region, shape) || (mode == 0 && region.BoundaryMeets(shape));
}
