// Interpolation in tables and on planes. A table's abscissas are in ascending order. A null table or point array
// gives 0, and polint writes nothing.
#pragma once

#include <corvane/export.h>

/// The value at x of the polynomial through n points, and its last correction as an estimate of the error. Two equal
/// abscissas give an error box and a result that is not finite. With a null output nothing is written.
CORVANE_API void polint(const float* xa, const float* ya, int n, float x, float* y, float* dy);

/// Linear interpolation, carried on beyond both ends. 0 for an empty table. A segment without length gives a warning.
CORVANE_API float liner_inter(const float* x, const float* y, int n, float x0);
CORVANE_API double liner_inter(const double* x, const double* y, int n, double x0);

/// Linear interpolation of a function that jumps at its nodes from `yl` to `yr`; 0 outside the table. Within 1e-5 of a
/// node the left form gives its `yl` and the right form its `yr`.
CORVANE_API float liner_inter_2_left(int n, const float* x, const float* yl, const float* yr, float x0);
CORVANE_API double liner_inter_2_left(int n, const double* x, const double* yl, const double* yr, double x0);
CORVANE_API float liner_inter_2_right(int n, const float* x, const float* yl, const float* yr, float x0);
CORVANE_API double liner_inter_2_right(int n, const double* x, const double* yl, const double* yr, double x0);

/// The sum of two piecewise-linear functions, each 0 outside its own range, on the abscissas of both. The caller frees
/// the arrays with delete[]. While YD_ERROR_CODE is set, without memory, and for a function with a negative count or
/// without its arrays, the count is 0 and the arrays are null. With a null output nothing is written.
CORVANE_API void add_segment_function(int np, const float* xp, const float* yp, int nq, const float* xq,
                                      const float* yq, int* n, float** x, float** y);
/// The same for functions with jumps.
CORVANE_API void add_segment_function_2(int np, const float* xp, const float* ylp, const float* yrp, int nq,
                                        const float* xq, const float* ylq, const float* yrq, int* n, float** x,
                                        float** yl, float** yr);

/// Plane interpolation (PinMian ChaZhi): the height at (x0, y0) of the plane through three points. Three points on one
/// line give a finite value without meaning.
CORVANE_API float PinMianChaZhi(const float* x, const float* y, const float* z, float x0, float y0);
