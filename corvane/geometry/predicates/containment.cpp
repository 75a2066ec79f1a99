// The exported float and double forms of the containment tests.
#include <corvane/geometry/predicates/containment.h>

#include <corvane/geometry/detail/containing.h>

using namespace Corvane::Figures;

// The braces build the point and the line in place. They give the compiler nothing to deduce from,
// so the number type is spelled out.
int JH_TestPoint_On_Line(float px, float py, float x1, float y1, float x2, float y2, float tol) {
    return OnLine<float>({px, py}, {{x1, y1}, {x2, y2}}, tol);
}

int JH_TestPoint_On_Line(double px, double py, double x1, double y1, double x2, double y2, double tol) {
    return OnLine<double>({px, py}, {{x1, y1}, {x2, y2}}, tol);
}

// Same arguments as JH_TestPoint_On_Line, but tested against the segment, so its ends matter here.
int JH_TestPoint_On_LineSection(float px, float py, float x1, float y1, float x2, float y2, float tol) {
    return OnSegment<float>({px, py}, {{x1, y1}, {x2, y2}}, tol);
}

int JH_TestPoint_On_LineSection(double px, double py, double x1, double y1, double x2, double y2, double tol) {
    return OnSegment<double>({px, py}, {{x1, y1}, {x2, y2}}, tol);
}

int JH_TestPointIn_Circle(float px, float py, float cx, float cy, float r, float tol) {
    return InDisc<float>({px, py}, {{cx, cy}, r}, tol);
}

// The double form has a name of its own with a leading underscore instead of being an overload, so
// the name called, not the argument types, sets the precision.
int _JH_TestPointIn_Circle(double px, double py, double cx, double cy, double r, double tol) {
    return InDisc<double>({px, py}, {{cx, cy}, r}, tol);
}

int JH_TestPointIn_Rect(float minX, float minY, float maxX, float maxY, float px, float py, float tol) {
    // The arguments come corner by corner, while the box wants one range per axis, so they are
    // regrouped as minX, maxX and minY, maxY. The point comes after the box here, unlike in the
    // neighbouring tests.
    return InBox<float>({px, py}, {{minX, maxX}, {minY, maxY}}, tol);
}

int _JH_TestPointIn_Rect(double minX, double minY, double maxX, double maxY, double px, double py, double tol) {
    return InBox<double>({px, py}, {{minX, maxX}, {minY, maxY}}, tol);
}

int JH_TestPointIn_TuPolygon(float px, float py, int count, const float* xs, const float* ys, float tol) {
    // Arrays that fail PolygonGiven give 0, the same answer as a point outside, so callers cannot
    // tell the two apart.
    if (!PolygonGiven(count, xs, ys)) return 0;
    return InConvex<float>({px, py}, {count, xs, ys}, tol);
}

int _JH_TestPointIn_TuPolygon(double px, double py, int count, const double* xs, const double* ys, double tol) {
    if (!PolygonGiven(count, xs, ys)) return 0;
    return InConvex<double>({px, py}, {count, xs, ys}, tol);
}

int JH_TestPointIn_Polygon(float, float, int, const float*, const float*, float) {
    return 0;
}

int _JH_TestPointIn_Polygon(double, double, int, const double*, const double*, double) {
    return 0;
}

int JH_TestPointIn_JvBuYuanHuan(float px, float py, float sx, float sy, float midRadius, float width, float from,
                                float to, float tol) {
    // The ring is described by its middle radius and its width, not by an inner and an outer
    // radius; `from` and `to` bound it by angle.
    return InSector<float>({px, py}, {{sx, sy}, midRadius, width, from, to}, tol);
}

int _JH_TestPointIn_JvBuYuanHuan(double px, double py, double sx, double sy, double midRadius, double width,
                                 double from, double to, double tol) {
    return InSector<double>({px, py}, {{sx, sy}, midRadius, width, from, to}, tol);
}

int JH_TestPointIn_LineSection(float px, float py, float x1, float y1, float x2, float y2, float tol) {
    // Goes through InBand, not the OnSegment behind JH_TestPoint_On_LineSection, so the two
    // similar names are separate tests and should not be swapped for one another.
    return InBand<float>({px, py}, {{x1, y1}, {x2, y2}}, tol);
}

int _JH_TestPointIn_LineSection(double px, double py, double x1, double y1, double x2, double y2, double tol) {
    return InBand<double>({px, py}, {{x1, y1}, {x2, y2}}, tol);
}

int JH_TestPointIn_Arc(float px, float py, float cx, float cy, float r, float start, float end, float tol) {
    // Takes the arc as a circle with a start and an end angle, whereas JH_TestPointIn_Circle
    // passes the same centre and radius to a test of the whole disc.
    return OnArc<float>({px, py}, {{{cx, cy}, r}, start, end}, tol);
}

int _JH_TestPointIn_Arc(double px, double py, double cx, double cy, double r, double start, double end, double tol) {
    return OnArc<double>({px, py}, {{{cx, cy}, r}, start, end}, tol);
}
