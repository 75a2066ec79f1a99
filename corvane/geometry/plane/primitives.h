// Directions, distances, triangle areas and line crossings, each for float and double. A null output pointer makes a
// function write nothing, and return 0 if it returns anything.
#pragma once

#include <corvane/export.h>

/// The length of (x, y) for mode 1. For any other mode its direction in [0, 2 pi), or 0 when it has next to no length.
CORVANE_API float polar(float x, float y, int mode);
CORVANE_API double polar(double x, double y, int mode);

/// The direction from the first point to the second in [0, 2 pi); 0 for points less than 1e-10 apart.
CORVANE_API double get_line_angle(double x1, double y1, double x2, double y2);

/// The distance between two plane points.
CORVANE_API float get_dist(float x1, float y1, float x2, float y2);
CORVANE_API double get_dist(double x1, double y1, double x2, double y2);

/// Twice the signed area of the triangle, positive when it runs counter-clockwise. Always worked out in double.
CORVANE_API float det_tri(float x1, float y1, float x2, float y2, float x3, float y3);
CORVANE_API double det_tri(double x1, double y1, double x2, double y2, double x3, double y3);

/// The signed area of the triangle.
CORVANE_API float area_tri(float x1, float y1, float x2, float y2, float x3, float y3);
CORVANE_API double area_tri(double x1, double y1, double x2, double y2, double x3, double y3);

/// The line a * y = b * x + c through two distinct points. The larger of a and b is exactly 1.
CORVANE_API void line_func(float x1, float y1, float x2, float y2, float* a, float* b, float* c);
CORVANE_API void line_func(double x1, double y1, double x2, double y2, double* a, double* b, double* c);

/// 1 and the crossing of two lines from line_func, or 0 with nothing written when their slopes agree within 1e-5.
CORVANE_API int line_func_inter(float a1, float b1, float c1, float a2, float b2, float c2, float* x, float* y);
CORVANE_API int line_func_inter(double a1, double b1, double c1, double a2, double b2, double c2, double* x, double* y);

/// The same for the lines through points 1 and 2 and through points 3 and 4. Coincident points give 0.
CORVANE_API int line_point_inter(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                 float* x, float* y);
CORVANE_API int line_point_inter(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                 double* x, double* y);

/// The distance between two points in space.
CORVANE_API double get_dist(double x1, double y1, double z1, double x2, double y2, double z2);

/// The squared distance between two points in space. The int form wraps round when the result does not fit.
CORVANE_API int get_distsquare(int x1, int y1, int z1, int x2, int y2, int z2);
CORVANE_API float get_distsquare(float x1, float y1, float z1, float x2, float y2, float z2);
CORVANE_API double get_distsquare(double x1, double y1, double z1, double x2, double y2, double z2);
