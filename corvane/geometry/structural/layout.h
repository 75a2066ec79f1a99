// Float geometry for laying out members, sections and supports. Angles are radians, counter-clockwise from +x.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/shapes/rect.h>

namespace QvJGFunEx {

/// Turns the points CLOCKWISE about (cx, cy).
CORVANE_API void JH_RotatePoints(float cx, float cy, float angle, int count, float* xs, float* ys);
/// The distance in space. Inside this namespace it hides the global plane form.
CORVANE_API float JH_GetDistance(float x1, float y1, float z1, float x2, float y2, float z2);
/// The end of a segment of that length and direction.
CORVANE_API void JH_GetLineEnd(float x, float y, float length, float angle, float& endX, float& endY);
/// The line's y at x, which is first limited to the segment unless `extend` is set. 0 for a vertical line: y is then
/// that of the segment's middle, or not written with `extend`.
CORVANE_API int JH_GetLinePointY(float x1, float y1, float x2, float y2, float x, float& y, int extend);
/// The point at `ratio` of the way from the first point to the second.
CORVANE_API void JH_GetLineRatioPoint(float x1, float y1, float x2, float y2, float ratio, float& x, float& y);
/// 1 when the point lies within tol of the segment, or with `extend` of its line.
CORVANE_API int JH_IsPointOnLine(float x1, float y1, float x2, float y2, float px, float py, int extend, float tol);
/// Multiplies the four coordinates.
CORVANE_API void JH_RectScale(CFRect& rect, float factor);
/// The four corners of a rectangle turned CLOCKWISE about (x, y): its first corner with `fromCorner`, else its centre.
CORVANE_API void JH_GetRectPoint(float width, float height, float x, float y, float* xs, float* ys, int fromCorner,
                                 float angle);
/// 1 when the angle lies on the counter-clockwise arc; all three are in [0, 2 pi).
CORVANE_API int JH_IsAngleOnArc(float angle, float start, float end);
/// 0 to 3; an axis belongs to the quadrant that it starts.
CORVANE_API int JH_GetQuadrant(float angle);
/// 1 when the point lies left of the directed line, or with `inclusive` on it.
CORVANE_API int JH_IsLineLeftPt(float x1, float y1, float x2, float y2, float px, float py, int inclusive);
/// 1 for a convex (Tu) polygon of either direction. It may have straight corners and may repeat its first one last.
CORVANE_API int JH_IsTuPolygon(int count, const float* xs, const float* ys);
/// The distances, and optionally the indices, of the first farthest and first nearest point. 0 without points.
CORVANE_API int JH_GetMaxMinDist(float px, float py, int count, const float* xs, const float* ys, float& farthest,
                                 float& nearest, int* farthestIndex, int* nearestIndex);
/// The plane z = a x + b y + c through three points. 0 when they are collinear in plan.
CORVANE_API int JH_Get3PtPlaneEquationParam(const float* xs, const float* ys, const float* zs, float& a, float& b,
                                            float& c);
/// That plane's z at (x, y). 0 when there is no such plane.
CORVANE_API int JH_Get3PtPlanePtZ(const float* xs, const float* ys, const float* zs, float x, float y, float& z);
/// The circle through three points. 0 when they are collinear.
CORVANE_API int JH_Get3PtCircleParam(const float* xs, const float* ys, float& radius, float& cx, float& cy);
/// The counter-clockwise arc over a chord; a positive rise lies to its right. 0, with the outputs at 0, when there is
/// none; but without rise the radius is FLT_MAX, and without chord the centre is the chord's middle.
CORVANE_API int JH_GetArcPara(float x1, float y1, float x2, float y2, float rise, float& cx, float& cy, float& radius,
                              float& start, float& end);

}  // namespace QvJGFunEx
