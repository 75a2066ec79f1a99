// Comparing, interpolating and ordering the numbers of coordinate lists.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/geometry/shapes/point.h>

/// True when a and b are the same or differ by less than tolerance * (1 + the smaller magnitude).
CORVANE_API bool eq(double a, double b, double tolerance);
/// 0 when eq holds; otherwise -1 when a < b, else 1.
CORVANE_API int cmp(double a, double b, double tolerance);

/// The value at (x, y), given those at two points. Only the distance from the first point counts, not the side.
CORVANE_API double InterPolation(double x1, double y1, double x2, double y2, double x, double y, double value1,
                                 double value2);
/// The y at x on the line through two points. A vertical line gives y2 when `second` is set, else y1.
CORVANE_API float LinearInsert(float x1, float y1, float x2, float y2, float x, int second);

/// Inserts a value into an ascending array and returns 1, or returns 0 when one within 1e-6 is there already.
CORVANE_API int Add_Float_To_FloatArray(CArray<float, float>& values, float value);
/// Inserts a point into an array ordered by x, then y, then z and returns 1, or returns 0 when one within the
/// tolerance is there already.
CORVANE_API int AddOneCFPoint2Array(CArray<CFPoint, CFPoint>* points, CFPoint point, int descending, float tolerance);
CORVANE_API int AddOneCFPoint2Array(CArray<CFPoint>* points, CFPoint point, int descending, float tolerance);
/// Sorts both arrays by ascending key. Equal keys may change places.
CORVANE_API void SortFloatArray(int count, float* keys, float* values);
