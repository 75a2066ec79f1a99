// The exported float and double forms of the intersection functions.
#include <corvane/geometry/predicates/intersections.h>

#include <corvane/geometry/detail/intersecting.h>

using namespace Corvane::Figures;

// Finds the common points of two figures in two steps: a Meet helper computes them from braced
// figure values, then Store or StoreAll writes them through the caller's pointers and gives the
// int that is returned. Store takes one or two pairs of single outputs, StoreAll a pair of arrays.
// The functions hold no state and need no order of calls. The double form has a leading underscore
// in the first groups, but from the line and circle function on it is an overload of the same
// name. Callers should look at the returned number before they read an output.
int JH_GetInterPoint_Line_ByFunc(float a1, float b1, float c1, float a2, float b2, float c2, float* x, float* y,
                                 float tol) {
    return Store(MeetEquations<float>({a1, b1, c1}, {a2, b2, c2}, tol), x, y);
}

int _JH_GetInterPoint_Line_ByFunc(double a1, double b1, double c1, double a2, double b2, double c2, double* x,
                                  double* y, double tol) {
    return Store(MeetEquations<double>({a1, b1, c1}, {a2, b2, c2}, tol), x, y);
}

// Each line is given by two of its points, which do not bound it: (0, 0), (1, 1) and (4, 0), (3,
// 1) give the crossing (2, 2), beyond the second point of both.
int JH_GetInterPoint_Line(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float* x,
                          float* y, float tol) {
    return Store(MeetLines<float>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

int _JH_GetInterPoint_Line(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                           double* x, double* y, double tol) {
    return Store(MeetLines<double>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

// The result is not always a count of written points: 2 stands for near-parallel segments that
// meet and leaves x and y untouched. Read them only when the result is 1.
int JH_GetInterPoint_LineSection_LineSection(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                             float y4, float* x, float* y, float tol) {
    return Store(MeetSegments<float>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

int _JH_GetInterPoint_LineSection_LineSection(double x1, double y1, double x2, double y2, double x3, double y3,
                                              double x4, double y4, double* x, double* y, double tol) {
    return Store(MeetSegments<double>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

// Differs from the function above in its helper, which also accepts a segment shrunk to a point.
// Parallel segments give 0 here and never 2, so the two functions cannot stand in for each other.
int JH_GetInterPoint_LineSection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                 float* x, float* y, float tol) {
    return Store(MeetSegmentsOrPoints<float>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

int _JH_GetInterPoint_LineSection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4, double* x, double* y, double tol) {
    return Store(MeetSegmentsOrPoints<double>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

// A written point is no proof of a meeting here. Segments (0, 0) to (1, 1) and (4, 0) to (3, 1)
// miss each other, yet their lines' crossing (2, 2) lands in x and y, so the returned number must
// decide.
int JH_GetInterPoint_LineSection_Old(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                     float* x, float* y, float tol) {
    return Store(MeetSegmentsExactly<float>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

int _JH_GetInterPoint_LineSection_Old(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                      double y4, double* x, double* y, double tol) {
    return Store(MeetSegmentsExactly<double>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

// The order of the points follows the segment's direction. For radius 5 about (0, 0) and a segment
// from (-10, 0) to (10, 0), the a outputs get (5, 0), the farther from the start, and the b
// outputs (-5, 0). Turning the segment round swaps them.
int JH_GetInterPoint_Circle_LineSection(float cx, float cy, float r, float x1, float y1, float x2, float y2, float* ax,
                                        float* ay, float* bx, float* by, float tol) {
    return Store(MeetCircleSegment<float>({{cx, cy}, r}, {{x1, y1}, {x2, y2}}, tol), ax, ay, bx, by);
}

int _JH_GetInterPoint_Circle_LineSection(double cx, double cy, double r, double x1, double y1, double x2, double y2,
                                         double* ax, double* ay, double* bx, double* by, double tol) {
    return Store(MeetCircleSegment<double>({{cx, cy}, r}, {{x1, y1}, {x2, y2}}, tol), ax, ay, bx, by);
}

// The segment comes before the arc here, while the circle comes first in the function above.
int JH_GetInterPoint_LineSection_Arc(float x1, float y1, float x2, float y2, float cx, float cy, float r, float start,
                                     float end, float* ax, float* ay, float* bx, float* by, float tol) {
    return Store(MeetSegmentArc<float>({{x1, y1}, {x2, y2}}, {{{cx, cy}, r}, start, end}, tol), ax, ay, bx, by);
}

int _JH_GetInterPoint_LineSection_Arc(double x1, double y1, double x2, double y2, double cx, double cy, double r,
                                      double start, double end, double* ax, double* ay, double* bx, double* by,
                                      double tol) {
    return Store(MeetSegmentArc<double>({{x1, y1}, {x2, y2}}, {{{cx, cy}, r}, start, end}, tol), ax, ay, bx, by);
}

// Circles of radius 5 about (0, 0) and (6, 0) cross at x = 3, since 25 - 9 = 16 puts the points 4
// above and below. The first is (3, 4), on the left when going from centre 1 to centre 2, and the
// second is (3, -4). The -1 for equal circles means that a test for a result other than 0 is not a
// test for written points.
int JH_GetInterPoint_Circle_Circle(float cx1, float cy1, float r1, float cx2, float cy2, float r2, float* ax, float* ay,
                                   float* bx, float* by, float tol) {
    return Store(MeetCircles<float>({{cx1, cy1}, r1}, {{cx2, cy2}, r2}, tol), ax, ay, bx, by);
}

int _JH_GetInterPoint_Circle_Circle(double cx1, double cy1, double r1, double cx2, double cy2, double r2, double* ax,
                                    double* ay, double* bx, double* by, double tol) {
    return Store(MeetCircles<double>({{cx1, cy1}, r1}, {{cx2, cy2}, r2}, tol), ax, ay, bx, by);
}

// With a result of 0, ax and ay may still have been changed, because a contact that misses the arc
// is left there. A caller that keeps an earlier value in them loses it.
int JH_GetInterPoint_Circle_Arc(float cx1, float cy1, float r1, float cx2, float cy2, float r2, float start2,
                                float end2, float* ax, float* ay, float* bx, float* by, float tol) {
    return Store(MeetCircleArc<float>({{cx1, cy1}, r1}, {{{cx2, cy2}, r2}, start2, end2}, tol), ax, ay, bx, by);
}

int _JH_GetInterPoint_Circle_Arc(double cx1, double cy1, double r1, double cx2, double cy2, double r2, double start2,
                                 double end2, double* ax, double* ay, double* bx, double* by, double tol) {
    return Store(MeetCircleArc<double>({{cx1, cy1}, r1}, {{{cx2, cy2}, r2}, start2, end2}, tol), ax, ay, bx, by);
}

// Both -1 and 0 leave no point to read, so callers should test for a result above 0 before using
// the outputs.
int JH_GetInterPoint_Arc_Arc(float cx1, float cy1, float r1, float start1, float end1, float cx2, float cy2, float r2,
                             float start2, float end2, float* ax, float* ay, float* bx, float* by, float tol) {
    return Store(MeetArcs<float>({{{cx1, cy1}, r1}, start1, end1}, {{{cx2, cy2}, r2}, start2, end2}, tol), ax, ay, bx,
                 by);
}

int _JH_GetInterPoint_Arc_Arc(double cx1, double cy1, double r1, double start1, double end1, double cx2, double cy2,
                              double r2, double start2, double end2, double* ax, double* ay, double* bx, double* by,
                              double tol) {
    return Store(MeetArcs<double>({{{cx1, cy1}, r1}, start1, end1}, {{{cx2, cy2}, r2}, start2, end2}, tol), ax, ay, bx,
                 by);
}

// The points go into arrays, the first at index 0. For radius 5 about (0, 0) and the line from (0,
// 3) to (1, 3), xs receives 4 and -4 and ys receives 3 and 3. Reversing the two points of the line
// reverses the order.
int JH_GetInterPoint_Line_Circle(float cx, float cy, float r, float x1, float y1, float x2, float y2, float* xs,
                                 float* ys, float tol) {
    return StoreAll(MeetCircleLine<float>({{cx, cy}, r}, {{x1, y1}, {x2, y2}}, tol), xs, ys);
}

// An overload, so the output pointers choose the family: float arrays select the float form even
// when the coordinates are doubles, which are then narrowed without an error.
int JH_GetInterPoint_Line_Circle(double cx, double cy, double r, double x1, double y1, double x2, double y2, double* xs,
                                 double* ys, double tol) {
    return StoreAll(MeetCircleLine<double>({{cx, cy}, r}, {{x1, y1}, {x2, y2}}, tol), xs, ys);
}

// The last parameter has no name because MeetCircleRay takes no tolerance; it is there so that the
// call looks like its neighbours. A ray from (0, 0) through (1, 0) meets a circle of radius 5
// about its start only at (5, 0), since (-5, 0) lies behind it.
int JH_GetInterPoint_Ray_Cirlce(float cx, float cy, float r, float x1, float y1, float x2, float y2, float* xs,
                                float* ys, float) {
    return StoreAll(MeetCircleRay<float>({{cx, cy}, r}, {{x1, y1}, {x2, y2}}), xs, ys);
}

int JH_GetInterPoint_Ray_Cirlce(double cx, double cy, double r, double x1, double y1, double x2, double y2, double* xs,
                                double* ys, double) {
    return StoreAll(MeetCircleRay<double>({{cx, cy}, r}, {{x1, y1}, {x2, y2}}), xs, ys);
}

// The arc leads the parameters although the name puts the ray first. Angles are in radians: an arc
// from 3 pi / 2 through 0 to pi / 2 must be passed with its end as 5 pi / 2, about 7.85, because
// an end of 1.57 lies below the start of 4.71 and meets nothing.
int JH_GetInterPoint_Ray_Arc(float cx, float cy, float r, float start, float end, float x1, float y1, float x2,
                             float y2, float* xs, float* ys, float tol) {
    return StoreAll(MeetArcRay<float>({{{cx, cy}, r}, start, end}, {{x1, y1}, {x2, y2}}, tol), xs, ys);
}

int JH_GetInterPoint_Ray_Arc(double cx, double cy, double r, double start, double end, double x1, double y1, double x2,
                             double y2, double* xs, double* ys, double tol) {
    return StoreAll(MeetArcRay<double>({{{cx, cy}, r}, start, end}, {{x1, y1}, {x2, y2}}, tol), xs, ys);
}

// The first two points are the ray and the last two the line. Swapping the pairs can change the
// answer, because only the ray is cut off at its start.
int JH_GetInterPoint_Ray_Line(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float* x,
                              float* y, float tol) {
    return Store(MeetRayLine<float>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

int JH_GetInterPoint_Ray_Line(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              double* x, double* y, double tol) {
    return Store(MeetRayLine<double>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

// One tol serves two measures inside MeetRaySegment, a slope difference and a length, so loosening
// it for one loosens the other as well.
int JH_GetInterPoint_Ray_LineSection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                     float* x, float* y, float tol) {
    return Store(MeetRaySegment<float>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

int JH_GetInterPoint_Ray_LineSection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                     double y4, double* x, double* y, double tol) {
    return Store(MeetRaySegment<double>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

// The second point of a ray sets its direction and does not end it. Rays from (0, 0) through (1,
// 1) and from (4, 0) through (3, 1) meet at (2, 2), past both second points, where the segments
// between the same points would miss.
int JH_GetInterPoint_Ray_Ray(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float* x,
                             float* y, float tol) {
    return Store(MeetRays<float>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}

int JH_GetInterPoint_Ray_Ray(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                             double* x, double* y, double tol) {
    return Store(MeetRays<double>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol), x, y);
}
