// The hue ramp that colours field maps.
#pragma once

#include <corvane/foundation/startup/globals.h>

/// The hue at `value`, which runs from 0 (red) through yellow, green, cyan, blue and magenta to 1535 (red again) and
/// repeats every 65536. Any other value leaves the components as they are.
CORVANE_API void Get_RGB(int value, int& red, int& green, int& blue);

/// Fills `g_cChangColorIndex` with 256 hues from red to violet. The library does so when it is loaded.
CORVANE_API void InitIndexColorTable();

/// The entry of `g_cChangColorIndex` for `value * scale` in the range from `min` to `max`; values outside get the end
/// entries, an empty range and NaN the first. An empty table raises the invalid-argument exception.
CORVANE_API COLORREF GlobalGetIndexColorByRange(float value, float min, float max, float scale);

namespace Corvane {
/// The index of that entry; -1 for an empty table.
CORVANE_API int RampPosition(float value, float min, float max, float scale);
}  // namespace Corvane
