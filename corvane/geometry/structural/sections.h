// Areas, centroids and second moments of sections made of rectangles and of circular segments.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/shapes/rect.h>

namespace QvJGFunEx {

/// The centroid, and optionally the area, of rectangles that do not overlap; a reversed one subtracts.
/// 0, with the centroid at 0, without rectangles or when their area is within 1e-6 of 0.
CORVANE_API int JH_GetMultiRectPoid(int count, const CFRect* rects, float& cx, float& cy, float* area);

/// Their second moments Ix about the axis y = y0 and Iy about x = x0, and optionally the area and the radii of
/// gyration, which are not written for an area within 1e-6 of 0. 0 without rectangles.
CORVANE_API int JH_GetMultiRectIxIy(int count, const CFRect* rects, float y0, float x0, float& Ix, float& Iy,
                                    float* area, float* ix, float* iy);

/// The area of the segment (Gong) of height h cut from a ring of radii R and r; r is 0 for a solid circle.
/// 0 for invalid sizes: R, R - r or h below 0.0001.
CORVANE_API double JH_CalCircleGong_Area(double R, double r, double h);

/// Its centroid (XingXin), measured from the circle's centre; the segment lies on the negative side.
CORVANE_API double JH_CalCircleGong_XingXin(double R, double r, double h);

/// Its second moments (GuanXingJu) about its centroid: Ix parallel to the chord, Iy about the axis of symmetry.
/// Either pointer may be null. 0 MEANS SUCCESS; 1, with nothing written, invalid sizes or two null pointers.
CORVANE_API int JH_CalCircleGong_GuanXingJu(double R, double r, double h, double* Ix, double* Iy);

}  // namespace QvJGFunEx
