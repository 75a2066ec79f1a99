// The exported float and double forms of the crossing tests.
#include <corvane/geometry/predicates/crossings.h>

#include <corvane/geometry/detail/crossing.h>

using namespace Corvane::Figures;

// Answers whether two figures meet by packing loose coordinates into braced figure values and
// handing them to a helper template, instantiated for float in the JH_ functions and for double in
// their _JH_ twins. The functions keep no state, so calls can come in any order. Those that take a
// polygon ask PolygonGiven about its count and arrays first, and give 0 where it refuses. Two
// points make a segment, a centre and radius a circle, and an arc is a circle with a start and end
// angle. The work is done by the helpers, so a change there reaches both families.
int JH_TestCross_Circle_LineSection(float cx, float cy, float r, float x1, float y1, float x2, float y2, float tol) {
    return SegmentCrossesCircle<float>({{x1, y1}, {x2, y2}}, {{cx, cy}, r}, tol);
}

int _JH_TestCross_Circle_LineSection(double cx, double cy, double r, double x1, double y1, double x2, double y2,
                                     double tol) {
    return SegmentCrossesCircle<double>({{x1, y1}, {x2, y2}}, {{cx, cy}, r}, tol);
}

// The arc's circle is a value of its own inside the arc, hence the third pair of braces: centre,
// then radius, then the two angles.
int JH_TestCross_LineSection_Arc(float x1, float y1, float x2, float y2, float cx, float cy, float r, float start,
                                 float end, float tol) {
    return SegmentCrossesArc<float>({{x1, y1}, {x2, y2}}, {{{cx, cy}, r}, start, end}, tol);
}

int _JH_TestCross_LineSection_Arc(double x1, double y1, double x2, double y2, double cx, double cy, double r,
                                  double start, double end, double tol) {
    return SegmentCrossesArc<double>({{x1, y1}, {x2, y2}}, {{{cx, cy}, r}, start, end}, tol);
}

// Here the circle is filled. With centre (0, 0), radius 5 and a segment from (1, 0) to (2, 0), the
// segment lies wholly inside, so the disc meets it although the outline is nowhere near.
int JH_TestCrossRegon_Circle_LineSection(float cx, float cy, float r, float x1, float y1, float x2, float y2,
                                         float tol) {
    return DiscMeetsSegment<float>({{cx, cy}, r}, {{x1, y1}, {x2, y2}}, tol);
}

int _JH_TestCrossRegon_Circle_LineSection(double cx, double cy, double r, double x1, double y1, double x2, double y2,
                                          double tol) {
    return DiscMeetsSegment<double>({{cx, cy}, r}, {{x1, y1}, {x2, y2}}, tol);
}

// The polygon comes first in the parameters although the name puts the segment first. The two
// groups differ in type, so swapping them does not compile, but the four coordinates can still be
// mixed up unnoticed.
int JH_TestCrossRegon_LineSection_TuPolygon(int count, const float* xs, const float* ys, float x1, float y1, float x2,
                                            float y2, float tol) {
    // A refused polygon gives the same 0 as one that misses the segment, so a caller who must tell
    // them apart has to check its arrays beforehand.
    if (!PolygonGiven(count, xs, ys)) return 0;
    return ConvexMeetsSegment<float>({count, xs, ys}, {{x1, y1}, {x2, y2}}, tol);
}

int _JH_TestCrossRegon_LineSection_TuPolygon(int count, const double* xs, const double* ys, double x1, double y1,
                                             double x2, double y2, double tol) {
    if (!PolygonGiven(count, xs, ys)) return 0;
    return ConvexMeetsSegment<double>({count, xs, ys}, {{x1, y1}, {x2, y2}}, tol);
}

// One disc inside the other counts as meeting. Centres (0, 0) and (1, 0) with radii 5 and 1 give
// 1, although JH_GetInterPoint_Circle_Circle finds no common point of the two outlines.
int JH_TestCrossRegon_Circle_Circle(float cx1, float cy1, float r1, float cx2, float cy2, float r2, float tol) {
    return DiscsMeet<float>({{cx1, cy1}, r1}, {{cx2, cy2}, r2}, tol);
}

int _JH_TestCrossRegon_Circle_Circle(double cx1, double cy1, double r1, double cx2, double cy2, double r2, double tol) {
    return DiscsMeet<double>({{cx1, cy1}, r1}, {{cx2, cy2}, r2}, tol);
}

int JH_TestCrossRegon_Circle_TuPolygon(float cx, float cy, float r, int count, const float* xs, const float* ys,
                                       float tol) {
    // The check stands before the figure is built from the raw arrays, so DiscMeetsConvex is never
    // called for a polygon that PolygonGiven refuses.
    if (!PolygonGiven(count, xs, ys)) return 0;
    return DiscMeetsConvex<float>({{cx, cy}, r}, {count, xs, ys}, tol);
}

int _JH_TestCrossRegon_Circle_TuPolygon(double cx, double cy, double r, int count, const double* xs, const double* ys,
                                        double tol) {
    if (!PolygonGiven(count, xs, ys)) return 0;
    return DiscMeetsConvex<double>({{cx, cy}, r}, {count, xs, ys}, tol);
}

int JH_TestCrossRegon_TuPolygon_TuPolygon(int count1, const float* xs1, const float* ys1, int count2, const float* xs2,
                                          const float* ys2, float tol) {
    // One refused polygon is enough for 0, and the second is not looked at once the first has
    // failed. Each count must fit its own pair of arrays, because a pointer does not carry its
    // length.
    if (!PolygonGiven(count1, xs1, ys1) || !PolygonGiven(count2, xs2, ys2)) return 0;
    return ConvexesMeet<float>({count1, xs1, ys1}, {count2, xs2, ys2}, tol);
}

int _JH_TestCrossRegon_TuPolygon_TuPolygon(int count1, const double* xs1, const double* ys1, int count2,
                                           const double* xs2, const double* ys2, double tol) {
    if (!PolygonGiven(count1, xs1, ys1) || !PolygonGiven(count2, xs2, ys2)) return 0;
    return ConvexesMeet<double>({count1, xs1, ys1}, {count2, xs2, ys2}, tol);
}

// An arc inside the disc meets it without touching its edge: an arc of radius 1 about the centre
// of a disc of radius 5 gives 1.
int JH_TestCrossRegon_Circle_Arc(float cx1, float cy1, float r1, float cx2, float cy2, float r2, float start2,
                                 float end2, float tol) {
    return DiscMeetsArc<float>({{cx1, cy1}, r1}, {{{cx2, cy2}, r2}, start2, end2}, tol);
}

int _JH_TestCrossRegon_Circle_Arc(double cx1, double cy1, double r1, double cx2, double cy2, double r2, double start2,
                                  double end2, double tol) {
    return DiscMeetsArc<double>({{cx1, cy1}, r1}, {{{cx2, cy2}, r2}, start2, end2}, tol);
}

// As in the segment and polygon test, the polygon leads the parameters although the name puts the
// arc first.
int JH_TestCrossRegon_Arc_TuPolygon(int count, const float* xs, const float* ys, float cx, float cy, float r,
                                    float start, float end, float tol) {
    if (!PolygonGiven(count, xs, ys)) return 0;
    return ConvexMeetsArc<float>({count, xs, ys}, {{{cx, cy}, r}, start, end}, tol);
}

int _JH_TestCrossRegon_Arc_TuPolygon(int count, const double* xs, const double* ys, double cx, double cy, double r,
                                     double start, double end, double tol) {
    if (!PolygonGiven(count, xs, ys)) return 0;
    return ConvexMeetsArc<double>({count, xs, ys}, {{{cx, cy}, r}, start, end}, tol);
}

// This asks SegmentsMeet, while JH_GetInterPoint_LineSection_LineSection asks MeetSegments. The
// two are promised to agree, so a change to either rule has to keep them in step.
int JH_TestCrossRegon_LineSection_LineSection(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                              float y4, float tol) {
    return SegmentsMeet<float>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol);
}

int _JH_TestCrossRegon_LineSection_LineSection(double x1, double y1, double x2, double y2, double x3, double y3,
                                               double x4, double y4, double tol) {
    return SegmentsMeet<double>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, tol);
}

int JH_TestCrossRegon_LineSection_Arc(float x1, float y1, float x2, float y2, float cx, float cy, float r, float start,
                                      float end, float tol) {
    // The points themselves are dropped and only their number is compared with 0, so two crossings
    // give 1 and not 2. JH_GetInterPoint_LineSection_Arc makes the same MeetSegmentArc call, which
    // keeps the two functions in agreement.
    return MeetSegmentArc<float>({{x1, y1}, {x2, y2}}, {{{cx, cy}, r}, start, end}, tol).count != 0;
}

int _JH_TestCrossRegon_LineSection_Arc(double x1, double y1, double x2, double y2, double cx, double cy, double r,
                                       double start, double end, double tol) {
    return MeetSegmentArc<double>({{x1, y1}, {x2, y2}}, {{{cx, cy}, r}, start, end}, tol).count != 0;
}

// The result comes from ArcsMeet and not from the point count of JH_GetInterPoint_Arc_Arc, which
// is -1 for arcs that overlap on one circle and so is no 1 or 0 answer.
int JH_TestCrossRegon_Arc_Arc(float cx1, float cy1, float r1, float start1, float end1, float cx2, float cy2, float r2,
                              float start2, float end2, float tol) {
    return ArcsMeet<float>({{{cx1, cy1}, r1}, start1, end1}, {{{cx2, cy2}, r2}, start2, end2}, tol);
}

int _JH_TestCrossRegon_Arc_Arc(double cx1, double cy1, double r1, double start1, double end1, double cx2, double cy2,
                               double r2, double start2, double end2, double tol) {
    return ArcsMeet<double>({{{cx1, cy1}, r1}, start1, end1}, {{{cx2, cy2}, r2}, start2, end2}, tol);
}
