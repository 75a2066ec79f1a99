// The common points of lines, segments, rays, circles and arcs. The conventions of the JH_ families are in measures.h.
//
// Each function returns the number of points and writes them to its first outputs; further outputs mean nothing.
// A null output gives 0 and nothing written.
// A ray starts at its first point and runs through its second. `xs` and `ys` need room for two values.
#pragma once

#include <corvane/export.h>

/// Two lines given by JH_GetLineFunction; 0 when parallel. The tolerance is a difference of slopes.
CORVANE_API int JH_GetInterPoint_Line_ByFunc(float a1, float b1, float c1, float a2, float b2, float c2, float* x,
                                             float* y, float tol);
CORVANE_API int _JH_GetInterPoint_Line_ByFunc(double a1, double b1, double c1, double a2, double b2, double c2,
                                              double* x, double* y, double tol);

/// Two lines; 0 when parallel. The tolerance is a difference of slopes.
CORVANE_API int JH_GetInterPoint_Line(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                      float* x, float* y, float tol);
CORVANE_API int _JH_GetInterPoint_Line(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                       double y4, double* x, double* y, double tol);

/// Two segments: 1 with the crossing of their lines, or 2 for segments within a slope of 1e-5 of parallel, which
/// writes nothing. The answer is the same whichever segment is given first.
///
/// At tolerance 0 they meet when they have a point in common, exactly, or lie no more than 2.5 units in the last
/// place of the largest of the eight coordinates apart (which rounding segments made to touch or to lie on one line
/// can put them); no pair farther apart meets. At a tolerance above 0 they also meet when either comes within the
/// tolerance of the other's line and crosses that line within the tolerance of the other, or, parallel, runs along
/// it within the tolerance; the point is then the crossing of the lines, which can lie beyond an end. What meets at
/// a tolerance meets at every larger one. A segment whose ends are one point has no line: it meets the other, at
/// that point, only where it lies on it as far as rounding reaches, whatever the tolerance
/// (JH_GetInterPoint_LineSection takes such a point within the tolerance). In the double family all this holds for
/// coordinates of up to about 1e145 in size, and of no less than about 1e-145 where not 0, beyond which the products of
/// coordinates leave the range of a double.
CORVANE_API int JH_GetInterPoint_LineSection_LineSection(float x1, float y1, float x2, float y2, float x3, float y3,
                                                         float x4, float y4, float* x, float* y, float tol);
CORVANE_API int _JH_GetInterPoint_LineSection_LineSection(double x1, double y1, double x2, double y2, double x3,
                                                          double y3, double x4, double y4, double* x, double* y,
                                                          double tol);

/// Two segments, either of which may have shrunk to a point (both coordinates change by less than the tolerance),
/// which meets the other where its detour through the point is within the tolerance; that point is written. Other
/// segments meet as in JH_GetInterPoint_LineSection_LineSection, but parallel ones give 0.
CORVANE_API int JH_GetInterPoint_LineSection(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                             float y4, float* x, float* y, float tol);
CORVANE_API int _JH_GetInterPoint_LineSection(double x1, double y1, double x2, double y2, double x3, double y3,
                                              double x4, double y4, double* x, double* y, double tol);

/// Two segments with exact ends; the tolerance is a difference of slopes. Writes the crossing of their lines even
/// when it lies outside them.
CORVANE_API int JH_GetInterPoint_LineSection_Old(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                                 float y4, float* x, float* y, float tol);
CORVANE_API int _JH_GetInterPoint_LineSection_Old(double x1, double y1, double x2, double y2, double x3, double y3,
                                                  double x4, double y4, double* x, double* y, double tol);

/// A circle and a segment. Of two points, the first is the farther from the segment's start. Where the segment's line
/// lies within the tolerance of a tangent, one point stands for both: the foot of the centre, or, where that misses
/// the segment, a point where the line still cuts the circle; so what meets at a tolerance meets at a larger one.
CORVANE_API int JH_GetInterPoint_Circle_LineSection(float cx, float cy, float r, float x1, float y1, float x2, float y2,
                                                    float* ax, float* ay, float* bx, float* by, float tol);
CORVANE_API int _JH_GetInterPoint_Circle_LineSection(double cx, double cy, double r, double x1, double y1, double x2,
                                                     double y2, double* ax, double* ay, double* bx, double* by,
                                                     double tol);

/// A segment and an arc, in the same order. Near a tangent the one point is the first of those of
/// JH_GetInterPoint_Circle_LineSection that lies on the arc.
CORVANE_API int JH_GetInterPoint_LineSection_Arc(float x1, float y1, float x2, float y2, float cx, float cy, float r,
                                                 float start, float end, float* ax, float* ay, float* bx, float* by,
                                                 float tol);
CORVANE_API int _JH_GetInterPoint_LineSection_Arc(double x1, double y1, double x2, double y2, double cx, double cy,
                                                  double r, double start, double end, double* ax, double* ay,
                                                  double* bx, double* by, double tol);

/// Two circles; -1 when they are the same. Of two points, the first is left of the way from centre 1 to centre 2, so
/// that the circles given the other way round give the same points the other way round. Within the tolerance of a
/// contact one point stands for both: the point of contact on the line of the centres.
CORVANE_API int JH_GetInterPoint_Circle_Circle(float cx1, float cy1, float r1, float cx2, float cy2, float r2,
                                               float* ax, float* ay, float* bx, float* by, float tol);
CORVANE_API int _JH_GetInterPoint_Circle_Circle(double cx1, double cy1, double r1, double cx2, double cy2, double r2,
                                                double* ax, double* ay, double* bx, double* by, double tol);

/// A circle and an arc; -1 when the arc lies on the circle. Near a contact the one point is the first on the arc of the
/// point of contact and the points where the circles still cross; when none is, that point of contact is left in the
/// first outputs.
CORVANE_API int JH_GetInterPoint_Circle_Arc(float cx1, float cy1, float r1, float cx2, float cy2, float r2,
                                            float start2, float end2, float* ax, float* ay, float* bx, float* by,
                                            float tol);
CORVANE_API int _JH_GetInterPoint_Circle_Arc(double cx1, double cy1, double r1, double cx2, double cy2, double r2,
                                             double start2, double end2, double* ax, double* ay, double* bx, double* by,
                                             double tol);

/// Two arcs; -1 when they overlap on one circle. Near a contact, and on circles that are one within the tolerance but
/// do not overlap, the one point is the first on both arcs of the points of contact and the points where the circles
/// still cross. The same whichever arc is given first, its points the other way round.
CORVANE_API int JH_GetInterPoint_Arc_Arc(float cx1, float cy1, float r1, float start1, float end1, float cx2, float cy2,
                                         float r2, float start2, float end2, float* ax, float* ay, float* bx, float* by,
                                         float tol);
CORVANE_API int _JH_GetInterPoint_Arc_Arc(double cx1, double cy1, double r1, double start1, double end1, double cx2,
                                          double cy2, double r2, double start2, double end2, double* ax, double* ay,
                                          double* bx, double* by, double tol);

/// A circle and a line. Of two points, the first lies farther in the line's direction.
CORVANE_API int JH_GetInterPoint_Line_Circle(float cx, float cy, float r, float x1, float y1, float x2, float y2,
                                             float* xs, float* ys, float tol);
CORVANE_API int JH_GetInterPoint_Line_Circle(double cx, double cy, double r, double x1, double y1, double x2, double y2,
                                             double* xs, double* ys, double tol);

/// A circle and a ray, strictly ahead of its start. The tolerance takes no part.
CORVANE_API int JH_GetInterPoint_Ray_Cirlce(float cx, float cy, float r, float x1, float y1, float x2, float y2,
                                            float* xs, float* ys, float tol);
CORVANE_API int JH_GetInterPoint_Ray_Cirlce(double cx, double cy, double r, double x1, double y1, double x2, double y2,
                                            double* xs, double* ys, double tol);

/// An arc and a ray. Unlike elsewhere the tolerance is an angle, and an arc through angle 0 must be given with its
/// end a full turn up, above 2 pi: an end below the start meets nothing.
CORVANE_API int JH_GetInterPoint_Ray_Arc(float cx, float cy, float r, float start, float end, float x1, float y1,
                                         float x2, float y2, float* xs, float* ys, float tol);
CORVANE_API int JH_GetInterPoint_Ray_Arc(double cx, double cy, double r, double start, double end, double x1, double y1,
                                         double x2, double y2, double* xs, double* ys, double tol);

/// A ray and a line. The tolerance is a difference of slopes.
CORVANE_API int JH_GetInterPoint_Ray_Line(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                          float y4, float* x, float* y, float tol);
CORVANE_API int JH_GetInterPoint_Ray_Line(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                          double y4, double* x, double* y, double tol);

/// A ray and a segment. The tolerance is both a difference of slopes and that of JH_TestPoint_On_LineSection, so it
/// must be above 0.
CORVANE_API int JH_GetInterPoint_Ray_LineSection(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                                 float y4, float* x, float* y, float tol);
CORVANE_API int JH_GetInterPoint_Ray_LineSection(double x1, double y1, double x2, double y2, double x3, double y3,
                                                 double x4, double y4, double* x, double* y, double tol);

/// Two rays, strictly ahead of both starts. The tolerance is a difference of slopes.
CORVANE_API int JH_GetInterPoint_Ray_Ray(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                         float* x, float* y, float tol);
CORVANE_API int JH_GetInterPoint_Ray_Ray(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                         double y4, double* x, double* y, double tol);
