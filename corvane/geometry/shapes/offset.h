// Parallels of segments and of closed polygons.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/shapes/region.h>

/// Moves a segment sideways: to its left on a screen, which is its RIGHT when y points up. One of no length stays.
CORVANE_API void left_line(double x1, double y1, double x2, double y2, double distance, double& movedX1,
                           double& movedY1, double& movedX2, double& movedY2);
/// left_line for points. The results keep their z.
CORVANE_API void leftline(CFPoint p1, CFPoint p2, float distance, CFPoint& moved1, CFPoint& moved2);

/// Moves each side of a closed polygon to its left (y up), so a counter-clockwise one shrinks. Writes `count` corners;
/// a repeated vertex gives a repeated corner.
CORVANE_API void offset(int count, const float* xs, const float* ys, float* movedXs, float* movedYs, float distance);
/// The same for a region, whose arcs are taken as their chords.
CORVANE_API void offset(const CFRegion& source, CFRegion& moved, float distance);
