// Vectors in space, each an array of three numbers. A null vector makes a function write nothing and return 0.
#pragma once

#include <corvane/export.h>

/// The unit vector from one point to another; zero when they are less than 1e-5 apart.
CORVANE_API void form_vector(const float* from, const float* to, float* unit);
CORVANE_API void form_vector(const double* from, const double* to, double* unit);

/// The dot product.
CORVANE_API float vector_dot_vector(const float* a, const float* b);
CORVANE_API double vector_dot_vector(const double* a, const double* b);

/// The length.
CORVANE_API float vector_len(const float* a);
CORVANE_API double vector_len(const double* a);

/// Writes the cross product of a and b. Returns 0.
CORVANE_API int vector_cross_vector(const float* a, const float* b, float* product);
CORVANE_API int vector_cross_vector(const double* a, const double* b, double* product);

/// The cosine of the angle between a and b; 0 when either is zero.
CORVANE_API float vector_cos(const float* a, const float* b);
CORVANE_API double vector_cos(const double* a, const double* b);

/// The sine of that angle, from 0 to 1; 0 when either is zero.
CORVANE_API float vector_sin(const float* a, const float* b);
CORVANE_API double vector_sin(const double* a, const double* b);

/// 1 when `point` lies on the segment from `start` to `end` within the tolerance. The last two arguments are the
/// distances from the start to the end and to the point, if they are known; pass a negative number otherwise.
CORVANE_API int JudgePointOnLine(const float* start, const float* end, const float* point, float tolerance,
                                 float length, float startToPoint);
CORVANE_API int JudgePointOnLine(const double* start, const double* end, const double* point, double tolerance,
                                 double length, double startToPoint);
