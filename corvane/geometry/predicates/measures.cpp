// The exported float and double forms of the basic measures.
#include <corvane/geometry/predicates/measures.h>

#include <corvane/geometry/detail/measuring.h>

using Corvane::AllGiven;
using namespace Corvane::Figures;

// Braced pairs carry no type for the compiler to deduce from, so the template argument is spelled
// out here and in the calls like it. From (0, 0) to (3, 4) the result is 5.
float JH_GetDistance(float x1, float y1, float x2, float y2) {
    return Distance<float>({x1, y1}, {x2, y2});
}

double _JH_GetDistance(double x1, double y1, double x2, double y2) {
    return Distance<double>({x1, y1}, {x2, y2});
}

float JH_GetDist(float x1, float y1, float x2, float y2) {
    return Distance<float>({x1, y1}, {x2, y2});
}

double _JH_GetDist(double x1, double y1, double x2, double y2) {
    return Distance<double>({x1, y1}, {x2, y2});
}

// The point is both input and output, so the null check has to come before the reads. If either
// pointer is null, neither coordinate changes. With the origin moved to (2, 3), the point (5, 7)
// becomes (3, 4).
void JH_MovePoint0(float* x, float* y, float x0, float y0) {
    if (!AllGiven(x, y)) return;
    Store(Point<float>{*x - x0, *y - y0}, x, y);
}

void _JH_MovePoint0(double* x, double* y, double x0, double y0) {
    if (!AllGiven(x, y)) return;
    Store(Point<double>{*x - x0, *y - y0}, x, y);
}

// Both old coordinates go into Apply before Store writes either one. Writing x first would mix the
// turned x into the new y. With an angle of pi/2, (1, 0) becomes (0, -1) up to rounding.
void JH_RotatePoint0(float* x, float* y, float angle) {
    if (!AllGiven(x, y)) return;
    Store(Turn<float>(angle).Apply({*x, *y}), x, y);
}

void _JH_RotatePoint0(double* x, double* y, double angle) {
    if (!AllGiven(x, y)) return;
    Store(Turn<double>(angle).Apply({*x, *y}), x, y);
}

// A point straight below the first gives 3 pi/2, not -pi/2. Coincident points give the same pi/2
// as a point straight above, so a caller that must tell them apart has to compare the points
// first.
float JH_GetAngle(float x1, float y1, float x2, float y2) {
    return Direction<float>({x1, y1}, {x2, y2});
}

double _JH_GetAngle(double x1, double y1, double x2, double y2) {
    return Direction<double>({x1, y1}, {x2, y2});
}

float JH_Set2PI(float angle) {
    return ReducedAngle(angle);
}

double _JH_Set2PI(double angle) {
    return ReducedAngle(angle);
}

// The span may pass through 0: with a start of 3 pi/2 and an end of pi/2, the angle 0 lies on it.
// A caller holding a tolerance as a length must divide it by the radius first.
int JH_TestAngleInArc(float angle, float start, float end, float tol) {
    return AngleInSpan(angle, start, end, tol);
}

int _JH_TestAngleInArc(double angle, double start, double end, double tol) {
    return AngleInSpan(angle, start, end, tol);
}

// The order of the points sets the sign: (0, 0), (1, 0), (0, 1) gives 1, and swapping any two
// gives -1. Points on one line give 0, up to rounding.
float JH_GetDet_Tri(float x1, float y1, float x2, float y2, float x3, float y3) {
    return Determinant<float>({x1, y1}, {x2, y2}, {x3, y3});
}

double _JH_GetDet_Tri(double x1, double y1, double x2, double y2, double x3, double y3) {
    return Determinant<double>({x1, y1}, {x2, y2}, {x3, y3});
}

// All three outputs are required, or none is written. Through (0, 1) and (2, 2) the line is y -
// 0.5 x = 1, so a = 1, b = 0.5 and c = 1. A vertical line has a = 0.
void JH_GetLineFunction(float x1, float y1, float x2, float y2, float* a, float* b, float* c) {
    if (!AllGiven(a, b, c)) return;
    Store(EquationOf<float>({{x1, y1}, {x2, y2}}), a, b, c);
}

void _JH_GetLineFunction(double x1, double y1, double x2, double y2, double* a, double* b, double* c) {
    if (!AllGiven(a, b, c)) return;
    Store(EquationOf<double>({{x1, y1}, {x2, y2}}), a, b, c);
}

// The radius comes from the first point alone. About (0, 0), from (2, 0) to (0, 5) is a quarter
// turn at radius 2, so the length is pi. Swapping the points gives three quarters of a turn at
// radius 5 instead.
float JH_GetLenArc(float cx, float cy, float x1, float y1, float x2, float y2) {
    return ArcLength<float>({cx, cy}, {x1, y1}, {x2, y2});
}

double _JH_GetLenArc(double cx, double cy, double x1, double y1, double x2, double y2) {
    return ArcLength<double>({cx, cy}, {x1, y1}, {x2, y2});
}

// The line has no ends here: from (5, 4) to the line through (0, 0) and (2, 0) the distance is 4.
float JH_GetMinDist_PointToLine(float px, float py, float x1, float y1, float x2, float y2) {
    return DistanceToLine<float>({px, py}, {{x1, y1}, {x2, y2}});
}

double _JH_GetMinDist_PointToLine(double px, double py, double x1, double y1, double x2, double y2) {
    return DistanceToLine<double>({px, py}, {{x1, y1}, {x2, y2}});
}

// The ends count here: from (5, 4) to the segment (0, 0)-(2, 0) the nearest point is the end (2,
// 0), so the distance is 5.
float JH_GetMinDist_PointToLineSection(float px, float py, float x1, float y1, float x2, float y2) {
    return DistanceToSegment<float>({px, py}, {{x1, y1}, {x2, y2}});
}

double _JH_GetMinDist_PointToLineSection(double px, double py, double x1, double y1, double x2, double y2) {
    return DistanceToSegment<double>({px, py}, {{x1, y1}, {x2, y2}});
}

// The bounds arrive corner by corner but Box groups them by axis, so they are reordered on the way
// in. They are read before being written and must already hold a box; bounds left at zero would
// keep the origin inside it. A box of 0..2 by 0..1 given (3, -1) becomes 0..3 by -1..1.
void JH_Update_OutLook_Rect(float* minX, float* minY, float* maxX, float* maxY, float x, float y) {
    if (!AllGiven(minX, minY, maxX, maxY)) return;
    Store(Box<float>{{*minX, *maxX}, {*minY, *maxY}}.With({x, y}), minX, minY, maxX, maxY);
}

void _JH_Update_OutLook_Rect(double* minX, double* minY, double* maxX, double* maxY, double x, double y) {
    if (!AllGiven(minX, minY, maxX, maxY)) return;
    Store(Box<double>{{*minX, *maxX}, {*minY, *maxY}}.With({x, y}), minX, minY, maxX, maxY);
}

void JH_GetCuiZu_PointToLine(float px, float py, float x1, float y1, float x2, float y2, float* x, float* y) {
    if (!AllGiven(x, y)) return;
    Store(FootOnLine<float>({px, py}, {{x1, y1}, {x2, y2}}), x, y);
}

void _JH_GetCuiZu_PointToLine(double px, double py, double x1, double y1, double x2, double y2, double* x, double* y) {
    if (!AllGiven(x, y)) return;
    Store(FootOnLine<double>({px, py}, {{x1, y1}, {x2, y2}}), x, y);
}

// The result of Store is the return value, so the outputs can be filled although the answer is 0.
// For (5, 4) and the segment (0, 0)-(2, 0) at a tolerance of 0, it writes (5, 0) and returns 0.
int JH_GetCuiZu_PointToLineSection(float px, float py, float x1, float y1, float x2, float y2, float* x, float* y,
                                   float tol) {
    return Store(FootOnSegment<float>({px, py}, {{x1, y1}, {x2, y2}}, tol), x, y);
}

int _JH_GetCuiZu_PointToLineSection(double px, double py, double x1, double y1, double x2, double y2, double* x,
                                    double* y, double tol) {
    return Store(FootOnSegment<double>({px, py}, {{x1, y1}, {x2, y2}}, tol), x, y);
}

// Here a result of 0 leaves x and y as they were, so test it before using them. On the upper half
// of a circle of radius 2 about (0, 0), the point (0, 5) gives (0, 2), while (0, -5) gives 0 at a
// tolerance of 0.
int JH_GetCuiZu_PointToArc(float px, float py, float cx, float cy, float r, float start, float end, float* x, float* y,
                           float tol) {
    return Store(FootOnArc<float>({px, py}, {{{cx, cy}, r}, start, end}, tol), x, y);
}

int _JH_GetCuiZu_PointToArc(double px, double py, double cx, double cy, double r, double start, double end, double* x,
                            double* y, double tol) {
    return Store(FootOnArc<double>({px, py}, {{{cx, cy}, r}, start, end}, tol), x, y);
}

int JH_TestCross_Float_Domain(float a1, float a2, float b1, float b2, float tol) {
    return IntervalsMeet<float>({a1, a2}, {b1, b2}, tol);
}

int JH_TestCross_Domain(double a1, double a2, double b1, double b2, double tol) {
    return IntervalsMeet<double>({a1, a2}, {b1, b2}, tol);
}

// This is not the double twin of JH_TestCross_Float_Domain; JH_TestCross_Domain is. For [0, 1] and
// [1, 2] at a tolerance of 0, this one gives 0 and those two give 1.
int _JH_TestCross_double_Domain(double a1, double a2, double b1, double b2, double tol) {
    return IntervalsMeetStrictly<double>({a1, a2}, {b1, b2}, tol);
}

// A larger tolerance makes this test harder to pass, not easier. [0, 2] and [1, 4] share a length
// of 1, which passes at 0.5 but not at 1.
int JH_TestCross_Float_Domain_Ex(float a1, float a2, float b1, float b2, float tol) {
    return IntervalsOverlap<float>({a1, a2}, {b1, b2}, tol);
}

int JH_TestCross_Domain_Ex(double a1, double a2, double b1, double b2, double tol) {
    return IntervalsOverlap<double>({a1, a2}, {b1, b2}, tol);
}

// Each rectangle arrives as two corners and is regrouped into an x range and a y range. Passing
// the four values straight through would pair minX with minY.
int JH_TestCrossRegon_Rect(float minX1, float minY1, float maxX1, float maxY1, float minX2, float minY2, float maxX2,
                           float maxY2, float tol) {
    return BoxesMeet<float>({{minX1, maxX1}, {minY1, maxY1}}, {{minX2, maxX2}, {minY2, maxY2}}, tol);
}

int _JH_TestCrossRegon_Rect(double minX1, double minY1, double maxX1, double maxY1, double minX2, double minY2,
                            double maxX2, double maxY2, double tol) {
    return BoxesMeet<double>({{minX1, maxX1}, {minY1, maxY1}}, {{minX2, maxX2}, {minY2, maxY2}}, tol);
}
