// Projection and boxes of entity points.
#include <corvane/drawing/entities/plan_geometry.h>

#include <corvane/geometry/plane/projection.h>
#include <corvane/geometry/shapes/shape.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane {

// The remainder from fmod keeps the sign of the input, so a negative one is raised by one turn:
// -30 gives 330, and 390 gives 30.
double WrappedDegrees(double degrees) {
    const double wrapped = std::fmod(degrees, FullTurn);
    // Adding 0 turns a -0 into 0; a tiny negative angle may round up to a full turn.
    const double positive = wrapped < 0 ? wrapped + FullTurn : wrapped + 0.0;
    return positive < FullTurn ? positive : 0;
}

// The equality test must come first, because both equal ends and ends a full turn apart wrap to 0:
// 350 to 10 sweeps 20, 0 to 360 sweeps 360.
double ArcSweep(double start, double end) {
    if (start == end) return 0;
    const double sweep = WrappedDegrees(end - start);
    return sweep == 0 ? FullTurn : sweep;
}

// The point is narrowed to float before it is projected, so the result carries single precision
// although its type holds doubles.
DxfPoint Project(const DxfPoint& point, double a, double b) {
    const CFPoint source = ToFloat(point);
    float x = 0;
    float y = 0;
    TouYing3Dto2D(source.x, source.y, source.z, static_cast<float>(a), static_cast<float>(b), x, y);
    return {x, y, 0};
}

CFRect BoundsOf(const CFShape& shape) {
    CFPoint low;
    CFPoint high;
    shape.GetRect(low, high);
    return {low, high};
}

CFRect SquareAround(const DxfPoint& centre, double halfSide) {
    return {InPlan(centre, -halfSide, -halfSide), InPlan(centre, halfSide, halfSide)};
}

// Starting from the inverted box lets the first point set all four sides. The upper sides start at
// lowest() because min() of a float is the smallest positive value, which would hide negative
// coordinates.
CFRect BoundsOf(std::span<const CFPoint> points) {
    CFRect bounds;
    bounds.minX = bounds.minY = std::numeric_limits<float>::max();
    bounds.maxX = bounds.maxY = std::numeric_limits<float>::lowest();
    for (const CFPoint& point : points) {
        bounds.minX = std::min(bounds.minX, point.x);
        bounds.minY = std::min(bounds.minY, point.y);
        bounds.maxX = std::max(bounds.maxX, point.x);
        bounds.maxY = std::max(bounds.maxY, point.y);
    }
    return bounds;
}

CFPoint UpperCorner(const CFPoint& first, const CFPoint& second) {
    return {std::max(first.x, second.x), std::max(first.y, second.y), std::max(first.z, second.z)};
}

CFPoint LowerCorner(const CFPoint& first, const CFPoint& second) {
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::min(first.z, second.z)};
}

}  // namespace Corvane
