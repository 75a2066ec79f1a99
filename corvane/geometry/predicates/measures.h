// Distances, angles, feet of perpendiculars and overlaps: the ground of the JH_ (geometry) families.
//
// JH_ functions take floats, and their _JH_ twins doubles. None keeps state or allocates. Throughout the families:
// - a LineSection is a segment, a TuPolygon a convex polygon listed counter-clockwise;
// - an arc runs counter-clockwise from a start angle in [0, 2 pi); an end below the start lies a full turn later;
// - `tol` widens acceptance. It is a length unless said otherwise, and along an arc it acts as the angle tol / r;
// - a null output pointer, or a polygon of some vertices without its arrays, makes a function write nothing, and
//   return 0 if it returns anything.
#pragma once

#include <corvane/export.h>

/// The distance between two points.
CORVANE_API float JH_GetDistance(float x1, float y1, float x2, float y2);
CORVANE_API double _JH_GetDistance(double x1, double y1, double x2, double y2);

/// The same as JH_GetDistance.
CORVANE_API float JH_GetDist(float x1, float y1, float x2, float y2);
CORVANE_API double _JH_GetDist(double x1, double y1, double x2, double y2);

/// Moves the origin to (x0, y0): subtracts it from the point.
CORVANE_API void JH_MovePoint0(float* x, float* y, float x0, float y0);
CORVANE_API void _JH_MovePoint0(double* x, double* y, double x0, double y0);

/// Turns the axes counter-clockwise, so the point turns clockwise.
CORVANE_API void JH_RotatePoint0(float* x, float* y, float angle);
CORVANE_API void _JH_RotatePoint0(double* x, double* y, double angle);

/// The direction from the first point to the second, in [0, 2 pi). Coincident points give pi/2.
CORVANE_API float JH_GetAngle(float x1, float y1, float x2, float y2);
CORVANE_API double _JH_GetAngle(double x1, double y1, double x2, double y2);

/// The angle reduced into [0, 2 pi).
CORVANE_API float JH_Set2PI(float angle);
CORVANE_API double _JH_Set2PI(double angle);

/// 1 when the direction lies on the arc. Here the tolerance is an angle.
CORVANE_API int JH_TestAngleInArc(float angle, float start, float end, float tol);
CORVANE_API int _JH_TestAngleInArc(double angle, double start, double end, double tol);

/// Twice the signed area of the triangle, positive when it runs counter-clockwise.
CORVANE_API float JH_GetDet_Tri(float x1, float y1, float x2, float y2, float x3, float y3);
CORVANE_API double _JH_GetDet_Tri(double x1, double y1, double x2, double y2, double x3, double y3);

/// The line a * y - b * x = c through two distinct points. The larger of a and b is exactly 1.
CORVANE_API void JH_GetLineFunction(float x1, float y1, float x2, float y2, float* a, float* b, float* c);
CORVANE_API void _JH_GetLineFunction(double x1, double y1, double x2, double y2, double* a, double* b, double* c);

/// The length of the counter-clockwise arc from the first point to the direction of the second.
CORVANE_API float JH_GetLenArc(float cx, float cy, float x1, float y1, float x2, float y2);
CORVANE_API double _JH_GetLenArc(double cx, double cy, double x1, double y1, double x2, double y2);

/// The distance from a point to a line.
CORVANE_API float JH_GetMinDist_PointToLine(float px, float py, float x1, float y1, float x2, float y2);
CORVANE_API double _JH_GetMinDist_PointToLine(double px, double py, double x1, double y1, double x2, double y2);

/// The distance from a point to a segment.
CORVANE_API float JH_GetMinDist_PointToLineSection(float px, float py, float x1, float y1, float x2, float y2);
CORVANE_API double _JH_GetMinDist_PointToLineSection(double px, double py, double x1, double y1, double x2, double y2);

/// Grows an outline box to hold the point. Start a box by setting all its bounds to the first point.
CORVANE_API void JH_Update_OutLook_Rect(float* minX, float* minY, float* maxX, float* maxY, float x, float y);
CORVANE_API void _JH_Update_OutLook_Rect(double* minX, double* minY, double* maxX, double* maxY, double x, double y);

/// The foot of the perpendicular (CuiZu) from a point to a line.
CORVANE_API void JH_GetCuiZu_PointToLine(float px, float py, float x1, float y1, float x2, float y2, float* x,
                                         float* y);
CORVANE_API void _JH_GetCuiZu_PointToLine(double px, double py, double x1, double y1, double x2, double y2, double* x,
                                          double* y);

/// Writes the foot on the segment's line in any case; 1 when it lies on the segment.
CORVANE_API int JH_GetCuiZu_PointToLineSection(float px, float py, float x1, float y1, float x2, float y2, float* x,
                                               float* y, float tol);
CORVANE_API int _JH_GetCuiZu_PointToLineSection(double px, double py, double x1, double y1, double x2, double y2,
                                                double* x, double* y, double tol);

/// 1 and the point of the arc in the direction of (px, py), or 0 with nothing written when the arc has none.
CORVANE_API int JH_GetCuiZu_PointToArc(float px, float py, float cx, float cy, float r, float start, float end,
                                       float* x, float* y, float tol);
CORVANE_API int _JH_GetCuiZu_PointToArc(double px, double py, double cx, double cy, double r, double start, double end,
                                        double* x, double* y, double tol);

/// 1 when the intervals [a1, a2] and [b1, b2] overlap, touch or lie at most tol apart.
CORVANE_API int JH_TestCross_Float_Domain(float a1, float a2, float b1, float b2, float tol);
CORVANE_API int JH_TestCross_Domain(double a1, double a2, double b1, double b2, double tol);

/// The same with strict bounds: at a tolerance of 0, intervals that only touch give 0.
CORVANE_API int _JH_TestCross_double_Domain(double a1, double a2, double b1, double b2, double tol);

/// 1 when the intervals overlap by more than tol.
CORVANE_API int JH_TestCross_Float_Domain_Ex(float a1, float a2, float b1, float b2, float tol);
CORVANE_API int JH_TestCross_Domain_Ex(double a1, double a2, double b1, double b2, double tol);

/// 1 when two rectangles meet. The float form includes the bounds; the double form is strict.
CORVANE_API int JH_TestCrossRegon_Rect(float minX1, float minY1, float maxX1, float maxY1, float minX2, float minY2,
                                       float maxX2, float maxY2, float tol);
CORVANE_API int _JH_TestCrossRegon_Rect(double minX1, double minY1, double maxX1, double maxY1, double minX2,
                                        double minY2, double maxX2, double maxY2, double tol);
