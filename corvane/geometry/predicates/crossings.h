// Whether two figures meet: 1 or 0. The conventions of the JH_ families are in measures.h.
//
// In the TestCrossRegon (region) tests a circle stands for its disc and a polygon for its area.
#pragma once

#include <corvane/export.h>

/// A segment and the outline of a circle.
CORVANE_API int JH_TestCross_Circle_LineSection(float cx, float cy, float r, float x1, float y1, float x2, float y2,
                                                float tol);
CORVANE_API int _JH_TestCross_Circle_LineSection(double cx, double cy, double r, double x1, double y1, double x2,
                                                 double y2, double tol);

/// A segment and an arc.
CORVANE_API int JH_TestCross_LineSection_Arc(float x1, float y1, float x2, float y2, float cx, float cy, float r,
                                             float start, float end, float tol);
CORVANE_API int _JH_TestCross_LineSection_Arc(double x1, double y1, double x2, double y2, double cx, double cy,
                                              double r, double start, double end, double tol);

/// A disc and a segment.
CORVANE_API int JH_TestCrossRegon_Circle_LineSection(float cx, float cy, float r, float x1, float y1, float x2,
                                                     float y2, float tol);
CORVANE_API int _JH_TestCrossRegon_Circle_LineSection(double cx, double cy, double r, double x1, double y1, double x2,
                                                      double y2, double tol);

/// A convex polygon and a segment.
CORVANE_API int JH_TestCrossRegon_LineSection_TuPolygon(int count, const float* xs, const float* ys, float x1, float y1,
                                                        float x2, float y2, float tol);
CORVANE_API int _JH_TestCrossRegon_LineSection_TuPolygon(int count, const double* xs, const double* ys, double x1,
                                                         double y1, double x2, double y2, double tol);

/// Two discs.
CORVANE_API int JH_TestCrossRegon_Circle_Circle(float cx1, float cy1, float r1, float cx2, float cy2, float r2,
                                                float tol);
CORVANE_API int _JH_TestCrossRegon_Circle_Circle(double cx1, double cy1, double r1, double cx2, double cy2, double r2,
                                                 double tol);

/// A disc and a convex polygon.
CORVANE_API int JH_TestCrossRegon_Circle_TuPolygon(float cx, float cy, float r, int count, const float* xs,
                                                   const float* ys, float tol);
CORVANE_API int _JH_TestCrossRegon_Circle_TuPolygon(double cx, double cy, double r, int count, const double* xs,
                                                    const double* ys, double tol);

/// Two convex polygons. Unlike _JH_TestCrossRegon_Rect, the double twin takes boxes that only touch as meeting, so
/// that polygons that share a side or a corner meet at tolerance 0 in both families.
CORVANE_API int JH_TestCrossRegon_TuPolygon_TuPolygon(int count1, const float* xs1, const float* ys1, int count2,
                                                      const float* xs2, const float* ys2, float tol);
CORVANE_API int _JH_TestCrossRegon_TuPolygon_TuPolygon(int count1, const double* xs1, const double* ys1, int count2,
                                                       const double* xs2, const double* ys2, double tol);

/// A disc and an arc.
CORVANE_API int JH_TestCrossRegon_Circle_Arc(float cx1, float cy1, float r1, float cx2, float cy2, float r2,
                                             float start2, float end2, float tol);
CORVANE_API int _JH_TestCrossRegon_Circle_Arc(double cx1, double cy1, double r1, double cx2, double cy2, double r2,
                                              double start2, double end2, double tol);

/// A convex polygon and an arc.
CORVANE_API int JH_TestCrossRegon_Arc_TuPolygon(int count, const float* xs, const float* ys, float cx, float cy,
                                                float r, float start, float end, float tol);
CORVANE_API int _JH_TestCrossRegon_Arc_TuPolygon(int count, const double* xs, const double* ys, double cx, double cy,
                                                 double r, double start, double end, double tol);

/// Two segments, collinear ones included: 1 where JH_GetInterPoint_LineSection_LineSection finds them meeting, which
/// says what tolerance 0 holds. The same whichever is given first.
CORVANE_API int JH_TestCrossRegon_LineSection_LineSection(float x1, float y1, float x2, float y2, float x3, float y3,
                                                          float x4, float y4, float tol);
CORVANE_API int _JH_TestCrossRegon_LineSection_LineSection(double x1, double y1, double x2, double y2, double x3,
                                                           double y3, double x4, double y4, double tol);

/// A segment and an arc: whether JH_GetInterPoint_LineSection_Arc finds a point.
CORVANE_API int JH_TestCrossRegon_LineSection_Arc(float x1, float y1, float x2, float y2, float cx, float cy, float r,
                                                  float start, float end, float tol);
CORVANE_API int _JH_TestCrossRegon_LineSection_Arc(double x1, double y1, double x2, double y2, double cx, double cy,
                                                   double r, double start, double end, double tol);

/// Two arcs, overlapping ones of one circle included.
CORVANE_API int JH_TestCrossRegon_Arc_Arc(float cx1, float cy1, float r1, float start1, float end1, float cx2,
                                          float cy2, float r2, float start2, float end2, float tol);
CORVANE_API int _JH_TestCrossRegon_Arc_Arc(double cx1, double cy1, double r1, double start1, double end1, double cx2,
                                           double cy2, double r2, double start2, double end2, double tol);
