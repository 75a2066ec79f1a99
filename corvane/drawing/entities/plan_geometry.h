// The steps from an entity's double-precision points to the single-precision plan. Internal to the entities.
#pragma once

#include <corvane/drawing/entities/groups/group.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/shapes/point.h>
#include <corvane/geometry/shapes/rect.h>

#include <span>

namespace Corvane {

/// In degrees.
constexpr double HalfTurn = 180;
constexpr double FullTurn = 360;

/// The direction in degrees, from 0 to below a full turn.
double WrappedDegrees(double degrees);
/// The counter-clockwise sweep in degrees of an arc from the direction `start` to the direction `end`, from 0 to a full
/// turn, whatever the angles: ends a whole number of turns apart are a full circle, and only equal ends have no sweep.
double ArcSweep(double start, double end);

inline CFPoint ToFloat(const DxfPoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

/// The point in the plan, moved by (dx, dy).
inline CFPoint InPlan(const DxfPoint& point, double dx = 0, double dy = 0) {
    return ToFloat({point.x + dx, point.y + dy, 0});
}

/// The axonometric projection at the view angles a and b, with z 0.
DxfPoint Project(const DxfPoint& point, double a, double b);

/// The box of a segment or arc.
CFRect BoundsOf(const CFShape& shape);

/// The square of that half side around the point.
CFRect SquareAround(const DxfPoint& centre, double halfSide);

/// The box of the points. Without points, the inside-out box that a union leaves no trace of.
CFRect BoundsOf(std::span<const CFPoint> points);

/// The larger x, y and z of two points.
CFPoint UpperCorner(const CFPoint& first, const CFPoint& second);
/// The smaller x, y and z of two points.
CFPoint LowerCorner(const CFPoint& first, const CFPoint& second);

}  // namespace Corvane
