// Triangulation of a polygon by cutting off ears. Internal.
#pragma once

#include <corvane/geometry/mesh/planar.h>

#include <optional>
#include <span>
#include <vector>

namespace Corvane {

/// Cuts a counter-clockwise outline of three or more corners at z = 0 into triangles, always taking the ear with the
/// lowest index. Nothing when a piece of more than negligible area is left that has no ear.
std::optional<std::vector<Planar::Triple>> CutEars(std::span<const CGeoVertex> outline);

}  // namespace Corvane
