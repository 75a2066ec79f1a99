// Delaunay triangulation of a set of points. Internal.
#pragma once

#include <corvane/geometry/mesh/planar.h>

#include <span>
#include <vector>

namespace Corvane {

/// The order in which the triangles that a new point displaces hand their sides on to the new ones. It changes only
/// the order of the result, but hosts number their triangles by that.
enum class CavityOrder { OldestFirst, NewestFirst };

/// The clockwise Delaunay triangles of finite points, inserted in turn, oldest triangle first. A point on a triangle's
/// circle displaces it. A point that repeats an earlier one exactly is left out.
std::vector<Planar::Triple> DelaunayTriangles(std::span<const CGeoVertex> points, CavityOrder order);

}  // namespace Corvane
