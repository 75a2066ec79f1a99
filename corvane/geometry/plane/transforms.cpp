// Moving and turning plane coordinates in place.
#include <corvane/geometry/plane/transforms.h>

#include <corvane/geometry/detail/measuring.h>

using namespace Corvane::Figures;

namespace {

// Adds `by` to each point. Callers that move the axes pass it negated. A count of 0 or less
// changes nothing.
template <std::floating_point Real>
void ShiftPoints(int count, Real* xs, Real* ys, Point<Real> by) {
    if (!xs || !ys) return;
    for (int i = 0; i < count; ++i) Store(Point<Real>{xs[i], ys[i]} + by, xs + i, ys + i);
}

template <std::floating_point Real>
void TurnAxes(int count, Real* xs, Real* ys, Real angle) {
    if (!xs || !ys) return;
    // One Turn serves all the points and works in double even for float input, so rounding to Real
    // happens just once, on storing.
    const Turn<double> turn(angle);
    // Both new coordinates are worked out before Store writes either, which makes turning in place
    // possible.
    for (int i = 0; i < count; ++i) Store(Converted<Real>(turn.Apply({xs[i], ys[i]})), xs + i, ys + i);
}

}  // namespace

void shift_coordinate(float dx, float dy, float* x, float* y) {
    // Moving the origin to (2, 1) turns the point (5, 5) into (3, 4), hence the minus signs.
    ShiftPoints(1, x, y, {-dx, -dy});
}

void shift_coordinate(double dx, double dy, double* x, double* y) {
    ShiftPoints(1, x, y, {-dx, -dy});
}

void rotate_coordinate(float angle, float* x, float* y) {
    // A quarter turn of the axes takes the point (1, 0) to (0, -1).
    TurnAxes(1, x, y, angle);
}

void rotate_coordinate(double angle, double* x, double* y) {
    TurnAxes(1, x, y, angle);
}

void shift_points(int count, float* xs, float* ys, float dx, float dy) {
    ShiftPoints(count, xs, ys, {dx, dy});
}

void shift_points(int count, double* xs, double* ys, double dx, double dy) {
    ShiftPoints(count, xs, ys, {dx, dy});
}

void rotate_points(int count, float* xs, float* ys, float angle) {
    TurnAxes(count, xs, ys, angle);
}

void rotate_points(int count, double* xs, double* ys, double angle) {
    TurnAxes(count, xs, ys, angle);
}
