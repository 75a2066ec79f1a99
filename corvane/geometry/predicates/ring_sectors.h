// Whether a figure meets the area of a ring sector: 1 or 0. The conventions of the JH_ families are in measures.h.
//
// A ring sector (JvBuYuanHuan) is the part of the ring about (sx, sy), width / 2 to either side of midRadius, that
// runs counter-clockwise between the angles `from` and `to`.
#pragma once

#include <corvane/export.h>

/// A segment and a sector.
CORVANE_API int JH_TestCrossRegon_LineSection_JvBuYuanHuan(float x1, float y1, float x2, float y2, float sx, float sy,
                                                           float midRadius, float width, float from, float to,
                                                           float tol);
CORVANE_API int _JH_TestCrossRegon_LineSection_JvBuYuanHuan(double x1, double y1, double x2, double y2, double sx,
                                                            double sy, double midRadius, double width, double from,
                                                            double to, double tol);

/// A disc and a sector.
CORVANE_API int JH_TestCrossRegon_Circle_JvBuYuanHuan(float cx, float cy, float r, float sx, float sy, float midRadius,
                                                      float width, float from, float to, float tol);
CORVANE_API int _JH_TestCrossRegon_Circle_JvBuYuanHuan(double cx, double cy, double r, double sx, double sy,
                                                       double midRadius, double width, double from, double to,
                                                       double tol);

/// An arc and a sector.
CORVANE_API int JH_TestCrossRegon_Arc_JvBuYuanHuan(float cx, float cy, float r, float start, float end, float sx,
                                                   float sy, float midRadius, float width, float from, float to,
                                                   float tol);
CORVANE_API int _JH_TestCrossRegon_Arc_JvBuYuanHuan(double cx, double cy, double r, double start, double end, double sx,
                                                    double sy, double midRadius, double width, double from, double to,
                                                    double tol);

/// A convex polygon and a sector.
CORVANE_API int JH_TestCrossRegon_TuPolygon_JvBuYuanHuan(int count, const float* xs, const float* ys, float sx,
                                                         float sy, float midRadius, float width, float from, float to,
                                                         float tol);
CORVANE_API int _JH_TestCrossRegon_TuPolygon_JvBuYuanHuan(int count, const double* xs, const double* ys, double sx,
                                                          double sy, double midRadius, double width, double from,
                                                          double to, double tol);

/// Two sectors. It has no exported double twin.
CORVANE_API int JH_TestCrossRegon_JvBuYuanHuan_JvBuYuanHuan(float sx1, float sy1, float midRadius1, float width1,
                                                            float from1, float to1, float sx2, float sy2,
                                                            float midRadius2, float width2, float from2, float to2,
                                                            float tol);
