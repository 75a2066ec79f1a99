// Moving and turning plane coordinates in place. Mind the senses: most of these move the axes, not the points.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/plane/projection.h>

/// Moves the origin: SUBTRACTS (dx, dy).
CORVANE_API void shift_coordinate(float dx, float dy, float* x, float* y);
CORVANE_API void shift_coordinate(double dx, double dy, double* x, double* y);

/// Turns the axes counter-clockwise, so the point turns CLOCKWISE.
CORVANE_API void rotate_coordinate(float angle, float* x, float* y);
CORVANE_API void rotate_coordinate(double angle, double* x, double* y);

/// Moves the points: ADDS (dx, dy).
CORVANE_API void shift_points(int count, float* xs, float* ys, float dx, float dy);
CORVANE_API void shift_points(int count, double* xs, double* ys, double dx, double dy);

/// rotate_coordinate for each point.
CORVANE_API void rotate_points(int count, float* xs, float* ys, float angle);
CORVANE_API void rotate_points(int count, double* xs, double* ys, double angle);
