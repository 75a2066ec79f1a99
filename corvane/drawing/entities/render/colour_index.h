// The 256 colours that drawing records name by number.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>
#include <corvane/framework/core/win32.h>

namespace Corvane {

/// The colour of a number, which is limited to 0..255. Numbers 0 to 7 are the standard colours; the rest are the
/// library's own and differ from the published DXF table.
CORVANE_API COLORREF IndexedColour(int index);

}  // namespace Corvane

/// The red, green and blue of `Corvane::IndexedColour`.
CORVANE_API void Get_AcadRGB(int nIndex, int& r, int& g, int& b);

/// The number of the nearest colour; of equally near ones, the lowest. The components may lie outside 0..255.
CORVANE_API int RGB2AcadIndex(int r, int g, int b);
/// The same number as decimal text.
CORVANE_API void RGB2AcadIndex(int r, int g, int b, CString& strIndex);
