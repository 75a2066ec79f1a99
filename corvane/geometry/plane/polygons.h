// Area, centroid, perimeter and containment for polygons. A polygon closes by itself from its last vertex.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/shapes/point.h>

/// The signed area, positive for a counter-clockwise polygon.
CORVANE_API float area_poli(int count, const float* xs, const float* ys);
CORVANE_API double area_poli(int count, const double* xs, const double* ys);

/// The centroid, or the first vertex of a polygon without area. Without vertices, or with a null output, nothing is
/// written.
CORVANE_API void centroid_poli(int count, const float* xs, const float* ys, float* cx, float* cy);
CORVANE_API void centroid_poli(int count, const double* xs, const double* ys, double* cx, double* cy);

/// The perimeter (ZhouChang).
CORVANE_API float zhouchang_poli(int count, const float* xs, const float* ys);

/// 0 outside and 1 inside. Within 0.0001 of the boundary: -count on an edge, and count + 1 or 2 at a vertex,
/// according to whether the first edge there that is not horizontal starts or ends at it.
CORVANE_API int in_domain(int count, const float* xs, const float* ys, float px, float py);

/// Other codes than above: 0 INSIDE, 1 exactly on the boundary, 2 outside. The tolerance takes no part.
CORVANE_API int in_domain(int count, const CFPoint* vertices, CFPoint point, double tolerance);
