// Whether a point lies on or in a figure: 1 or 0. The conventions of the JH_ families are in measures.h.
#pragma once

#include <corvane/export.h>

/// On a line. The tolerance bounds the distance from the line TIMES the distance between its two points.
CORVANE_API int JH_TestPoint_On_Line(float px, float py, float x1, float y1, float x2, float y2, float tol);
CORVANE_API int JH_TestPoint_On_Line(double px, double py, double x1, double y1, double x2, double y2, double tol);

/// On a segment. The tolerance bounds the detour from one end to the other through the point.
CORVANE_API int JH_TestPoint_On_LineSection(float px, float py, float x1, float y1, float x2, float y2, float tol);
CORVANE_API int JH_TestPoint_On_LineSection(double px, double py, double x1, double y1, double x2, double y2,
                                            double tol);

/// Strictly nearer to the centre than r + tol.
CORVANE_API int JH_TestPointIn_Circle(float px, float py, float cx, float cy, float r, float tol);
CORVANE_API int _JH_TestPointIn_Circle(double px, double py, double cx, double cy, double r, double tol);

/// In or on the rectangle grown by tol. The rectangle comes first.
CORVANE_API int JH_TestPointIn_Rect(float minX, float minY, float maxX, float maxY, float px, float py, float tol);
CORVANE_API int _JH_TestPointIn_Rect(double minX, double minY, double maxX, double maxY, double px, double py,
                                     double tol);

/// In or on a convex (Tu) counter-clockwise polygon. One without vertices holds every point.
CORVANE_API int JH_TestPointIn_TuPolygon(float px, float py, int count, const float* xs, const float* ys, float tol);
CORVANE_API int _JH_TestPointIn_TuPolygon(double px, double py, int count, const double* xs, const double* ys,
                                          double tol);

/// ALWAYS 0: it makes no test. Use in_domain for a general polygon.
CORVANE_API int JH_TestPointIn_Polygon(float px, float py, int count, const float* xs, const float* ys, float tol);
CORVANE_API int _JH_TestPointIn_Polygon(double px, double py, int count, const double* xs, const double* ys,
                                        double tol);

/// Strictly between the radii of a ring sector (JvBuYuanHuan), and within its angles.
CORVANE_API int JH_TestPointIn_JvBuYuanHuan(float px, float py, float sx, float sy, float midRadius, float width,
                                            float from, float to, float tol);
CORVANE_API int _JH_TestPointIn_JvBuYuanHuan(double px, double py, double sx, double sy, double midRadius, double width,
                                             double from, double to, double tol);

/// In or on the square-ended band that reaches tol beyond the segment on every side.
CORVANE_API int JH_TestPointIn_LineSection(float px, float py, float x1, float y1, float x2, float y2, float tol);
CORVANE_API int _JH_TestPointIn_LineSection(double px, double py, double x1, double y1, double x2, double y2,
                                            double tol);

/// On an arc.
CORVANE_API int JH_TestPointIn_Arc(float px, float py, float cx, float cy, float r, float start, float end, float tol);
CORVANE_API int _JH_TestPointIn_Arc(double px, double py, double cx, double cy, double r, double start, double end,
                                    double tol);
