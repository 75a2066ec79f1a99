// The pick tests that the entities share. Mode 0 accepts what lies in the region or crosses it, any other mode only
// what lies wholly inside.
#pragma once

#include <corvane/export.h>

class CFRegion;
class CFShape;

namespace Corvane {

class ACAD_ENTITY;

/// Whether this is a hatch bounded by edges only. No pick hits it, so a pick that needs every entity of a list
/// inside passes it over.
CORVANE_API bool IsHatchWithoutOutline(ACAD_ENTITY& entity);

}  // namespace Corvane

/// 1 when the region picks the closed outline. An outline without vertices is never picked.
CORVANE_API int RegionHitTest(const CFRegion& region, const CFRegion& outline, int mode);

/// 1 when the region picks the point, segment, arc or circle.
CORVANE_API int ShapeHitTest(const CFRegion& region, const CFShape& shape, int mode);
