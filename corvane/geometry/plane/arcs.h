// Constructions with arcs: centres, fillets and points along an arc.
#pragma once

#include <corvane/export.h>

/// The centre (YuanXin) of the arc over a chord with the given rise (ShiGao), which is positive to the right of the
/// chord. Returns 1, or 0 with nothing written for a rise of 0.
CORVANE_API int Get_YuanXin_From_ShiGao(float x1, float y1, float x2, float y2, float rise, float& cx, float& cy);
/// The centre from an elevation angle (YangJiao) is not provided: returns 0 and writes nothing.
CORVANE_API int Get_YuanXin_From_YangJiao(float x1, float y1, float x2, float y2, float angle, float& cx, float& cy);

/// Rounds the corner (x0, y0) between the legs through (x1, y1) and (x2, y2): gives the centre and the tangent point
/// on each leg. Returns 0 for SUCCESS, or -1 and zeros when the three points are collinear.
CORVANE_API int Fillet(float x0, float y0, float x1, float y1, float x2, float y2, float radius, float& cx, float& cy,
                       float& tangent1X, float& tangent1Y, float& tangent2X, float& tangent2Y);

/// The point `length` along a circle from the angle `start`; `direction` is 1 for counter-clockwise and -1 for
/// clockwise. A radius below the tolerance gives the centre. Returns 1, or 0 with a null output.
CORVANE_API int JH_GetXYOnArc(double radius, double start, double length, double cx, double cy, double direction,
                              double* x, double* y, double tolerance);
/// 1 when (px, py) lies on the arc about (cx, cy) that runs counter-clockwise from the start point to the direction
/// of the end point.
CORVANE_API int JH_TestPointIn_Arc(double cx, double cy, double startX, double startY, double endX, double endY,
                                   double px, double py, double tolerance);
