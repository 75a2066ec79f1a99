// The exported float and double forms of the plane primitives.
#include <corvane/geometry/plane/primitives.h>

#include <corvane/geometry/detail/intersecting.h>

using Corvane::AllGiven;
using namespace Corvane::Figures;

namespace {

// Number also sets the arithmetic: with unsigned, 1 - 3 wraps to 2^32 - 2, whose square is again 4
// modulo 2^32, so the order of the points does not matter.
template <class Number>
Number SquaredDistance(Number x1, Number y1, Number z1, Number x2, Number y2, Number z2) {
    const Number dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

float polar(float x, float y, int mode) {
    return mode == PolarLengthMode ? Length<float>({x, y}) : PolarAngle<float>({x, y});
}

double polar(double x, double y, int mode) {
    return mode == PolarLengthMode ? Length<double>({x, y}) : PolarAngle<double>({x, y});
}

double get_line_angle(double x1, double y1, double x2, double y2) {
    return PolarAngle<double>({x2 - x1, y2 - y1});
}

float get_dist(float x1, float y1, float x2, float y2) {
    return Distance<float>({x1, y1}, {x2, y2});
}

double get_dist(double x1, double y1, double x2, double y2) {
    return Distance<double>({x1, y1}, {x2, y2});
}

// The determinant is narrowed to float only on return, so area_tri in float halves a value that
// has already been rounded.
float det_tri(float x1, float y1, float x2, float y2, float x3, float y3) {
    return WideDeterminant<float>({x1, y1}, {x2, y2}, {x3, y3});
}

double det_tri(double x1, double y1, double x2, double y2, double x3, double y3) {
    return WideDeterminant<double>({x1, y1}, {x2, y2}, {x3, y3});
}

float area_tri(float x1, float y1, float x2, float y2, float x3, float y3) {
    return det_tri(x1, y1, x2, y2, x3, y3) / 2;
}

double area_tri(double x1, double y1, double x2, double y2, double x3, double y3) {
    return det_tri(x1, y1, x2, y2, x3, y3) / 2;
}

void line_func(float x1, float y1, float x2, float y2, float* a, float* b, float* c) {
    if (!AllGiven(a, b, c)) return;
    // A vertical line fits the form too: (3,0) and (3,5) give a = 0, b = 1 and c = -3, which reads
    // 0 = x - 3.
    Store(EquationOf<float>({{x1, y1}, {x2, y2}}), a, b, c);
}

void line_func(double x1, double y1, double x2, double y2, double* a, double* b, double* c) {
    if (!AllGiven(a, b, c)) return;
    Store(EquationOf<double>({{x1, y1}, {x2, y2}}), a, b, c);
}

int line_func_inter(float a1, float b1, float c1, float a2, float b2, float c2, float* x, float* y) {
    // The result of Store is the return value, so success and the written outputs go together. The
    // lines (1, 1, 0) and (1, -1, 2), that is y = x and y = -x + 2, give 1 and the point (1, 1).
    return Store(MeetEquations<float>({a1, b1, c1}, {a2, b2, c2}, ParallelSlope<float>), x, y);
}

int line_func_inter(double a1, double b1, double c1, double a2, double b2, double c2, double* x, double* y) {
    return Store(MeetEquations<double>({a1, b1, c1}, {a2, b2, c2}, ParallelSlope<double>), x, y);
}

int line_point_inter(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float* x,
                     float* y) {
    // Takes the points straight to MeetLines, so callers need not go through line_func first. The
    // parallel limit is the one line_func_inter uses.
    return Store(MeetLines<float>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, ParallelSlope<float>), x, y);
}

int line_point_inter(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
                     double* y) {
    return Store(MeetLines<double>({{x1, y1}, {x2, y2}}, {{x3, y3}, {x4, y4}}, ParallelSlope<double>), x, y);
}

double get_dist(double x1, double y1, double z1, double x2, double y2, double z2) {
    // Double arguments select the double overload of get_distsquare. The int overload could wrap
    // to a negative number, which has no real root.
    return std::sqrt(get_distsquare(x1, y1, z1, x2, y2, z2));
}

int get_distsquare(int x1, int y1, int z1, int x2, int y2, int z2) {
    // Unsigned arithmetic wraps where signed overflow would be undefined.
    return static_cast<int>(SquaredDistance<unsigned>(x1, y1, z1, x2, y2, z2));
}

float get_distsquare(float x1, float y1, float z1, float x2, float y2, float z2) {
    return SquaredDistance(x1, y1, z1, x2, y2, z2);
}

double get_distsquare(double x1, double y1, double z1, double x2, double y2, double z2) {
    return SquaredDistance(x1, y1, z1, x2, y2, z2);
}
