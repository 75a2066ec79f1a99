// Small operations on numbers and arrays of numbers.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>

/// The largest or smallest of n values, and in `index`, if it is given, its first position. No values give 0 and the
/// index -1, and so do null values.
CORVANE_API float get_dim_max(int n, const float* values, int* index);
CORVANE_API float get_dim_min(int n, const float* values, int* index);
/// The same for magnitudes; the result is the magnitude.
CORVANE_API float get_dim_absmax(int n, const float* values, int* index);
CORVANE_API float get_dim_absmin(int n, const float* values, int* index);

/// Drops the fraction, then rounds up to a multiple of `step`. A step of 0, or a null value, changes nothing.
CORVANE_API void Engineering_mode(float* value, int step);

/// Inserts x into a sorted array, after equal values, and returns 1; or returns 0 when a value lies nearer than `tol`.
CORVANE_API int AddOneX2Array(CArray<float, float>* values, float x, int descending, float tol);
CORVANE_API int AddOneX2Array(CArray<int, int>* values, int x, int descending, float tol);

/// Fills `out` with a permutation of 0 to n - 1 and returns 0. It seeds `rand` with the time in seconds, so calls
/// within one second agree. A null `out` gets nothing.
CORVANE_API int RandomArray(int n, int* out);

/// Exchange two values; nothing when either is null.
CORVANE_API void swap_float(float* a, float* b);
CORVANE_API void swap_double(double* a, double* b);
CORVANE_API void swap_int(int* a, int* b);
