// Angles of triangles, and distances and crossings of segments, in single precision. A null point, or a polygon of
// a negative count or without its points, gives 0.
#pragma once

#include <corvane/export.h>

/// A plane point. The library does not read `tag`.
struct POINT_2D {
    float x = 0;
    float y = 0;
    int tag = 0;
};

/// The angle at (x0, y0), counter-clockwise from the ray to (x2, y2) round to the ray to (x1, y1).
CORVANE_API float get_two_line_angle(float x1, float y1, float x0, float y0, float x2, float y2);
/// The distance between two points.
CORVANE_API float get_dist_point_2d(const POINT_2D* a, const POINT_2D* b);
/// Twice the signed area of the triangle, positive when it runs counter-clockwise.
CORVANE_API float det3_point_2d(const POINT_2D* a, const POINT_2D* b, const POINT_2D* c);
/// The distance from a point to a segment.
CORVANE_API float get_dist_point_segment_2d(const POINT_2D* a, const POINT_2D* b, const POINT_2D* point);
CORVANE_API float get_dist_point_segment(float x1, float y1, float x2, float y2, float px, float py);

/// The largest angle of a counter-clockwise triangle, in radians. A clockwise one is measured on its outside.
CORVANE_API float max_angle_of_tri(const POINT_2D* a, const POINT_2D* b, const POINT_2D* c);
CORVANE_API float max_angle_of_tri(float x1, float y1, float x2, float y2, float x3, float y3);
/// The larger of the angles at c and a only.
CORVANE_API float max_angle_of_tri_2(const POINT_2D* a, const POINT_2D* b, const POINT_2D* c);
/// The smallest angle of a counter-clockwise triangle, in radians.
CORVANE_API float min_angle_of_tri(const POINT_2D* a, const POINT_2D* b, const POINT_2D* c);
CORVANE_API float min_angle_of_tri(float x1, float y1, float x2, float y2, float x3, float y3);
/// The interior angles at the three corners in DEGREES, for either direction of the triangle.
CORVANE_API void get_triangle_inter_angle(float x1, float y1, float x2, float y2, float x3, float y3, float& angle1,
                                          float& angle2, float& angle3);

/// 1 when the segments ab and cd cross or touch. Unless they are parallel, `crossing` gets that of their lines.
/// 0 for a null `crossing`, which is then not written.
CORVANE_API int segment_cross_point(const POINT_2D* a, const POINT_2D* b, const POINT_2D* c, const POINT_2D* d,
                                    POINT_2D* crossing);
/// 1 when the point lies inside the polygon or within 0.0001 of its boundary.
CORVANE_API int point_in_area(int count, const POINT_2D* polygon, float px, float py);
