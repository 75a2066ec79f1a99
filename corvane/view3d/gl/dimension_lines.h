// The lines of a dimension and the place of its label. Internal to the 3D views.
#pragma once

#include <corvane/framework/core/string.h>
#include <corvane/geometry/shapes/vector3.h>

#include <functional>

namespace Corvane {

inline constexpr float DimensionGreen[] = {0, 1, 0};
/// Multiplies the width and the height of a label.
inline constexpr float LabelScale = 0.6f;

/// Prints a label at the origin of the current matrix.
using LabelPrinter = std::function<void(const CString&)>;

/// Turns lighting off, and draws the line with a blue tick and a mark along y at each end.
void DrawDimensionLines(CVector3 from, CVector3 to, const float* colour);

/// Prints a length at `middle`, turned by `angle` degrees about z.
void PrintDimensionLabel(float length, CVector3 middle, float angle, const LabelPrinter& print);

/// Draws lines and label in a frame whose x axis runs from the one point to the other.
void DrawAlignedDimension(CVector3 from, CVector3 to, const float* colour, const LabelPrinter& print);

}  // namespace Corvane
