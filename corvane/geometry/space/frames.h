// Direction-cosine (lambda) matrices between global axes, with Z up, and local ones.
//
// A matrix is nine numbers, row by row. Every function here returns 1, or 0 with nothing written for a null input or
// output.
#pragma once

#include <corvane/export.h>

/// The unsigned Euler angles of a frame, each in [0, pi]: from X to the line of nodes, from there to the frame's x,
/// and from Z to the frame's z. When its z is parallel to Z the first two are pi/2. The frame's y is not read, and may
/// be null.
CORVANE_API int get_euler_angle(const float* xAxis, const float* yAxis, const float* zAxis, float& first, float& second,
                                float& third);
CORVANE_API int get_euler_angle(const double* xAxis, const double* yAxis, const double* zAxis, double& first,
                                double& second, double& third);

/// The matrix whose ROWS are the three axes: it takes global vectors to local ones.
CORVANE_API int form_vecter_lamda(const float* xAxis, const float* yAxis, const float* zAxis, float* lambda);
CORVANE_API int form_vecter_lamda(const double* xAxis, const double* yAxis, const double* zAxis, double* lambda);

/// The matrix from global to local for axes turned about Z, then about the new x, then about the new y.
CORVANE_API int form_euler_lamda(float aboutZ, float aboutX, float aboutY, float* lambda);
CORVANE_API int form_euler_lamda(double aboutZ, double aboutX, double aboutY, double* lambda);

/// The matrix whose COLUMNS are the axes of a straight member (ZhiGan): it takes local vectors to global ones.
/// xs, ys and zs hold its two nodes. Local x runs from the first to the second. At a section angle of 0 local y is
/// horizontal and local z points upwards; a member within about a degree of the vertical has X as its local y.
CORVANE_API int form_zhigan_lamda(const float* xs, const float* ys, const float* zs, float sectionAngle, float* lambda);
CORVANE_API int form_zhigan_lamda(const double* xs, const double* ys, const double* zs, double sectionAngle,
                                  double* lambda);

/// Takes a local point to global axes in place: origin + lambda * point.
CORVANE_API int xyz_to_XYZ(const float* origin, const float* lambda, float* point);
CORVANE_API int xyz_to_XYZ(const double* origin, const double* lambda, double* point);
