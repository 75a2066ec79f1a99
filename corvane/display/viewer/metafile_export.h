// Recording a drawing as a Windows metafile.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/win32.h>

class DXF;

/// Writes a 16-bit metafile without a placeable header, with a margin of about 5 % around the drawing.
///
/// A drawing that is wider than high gets the width `w`, any other the height `h`, at most 32767 logical units; both
/// then receive the size recorded. With `b3D` it is the axonometric view at the angles `a1` and `a2`, in radians.
/// 0, changing nothing, when the file cannot be written or the size is not positive.
CORVANE_API int CreateMetaFileW(DXF* pDxf, const wchar_t* path, float& w, float& h, int b3D = 0, float a1 = 0,
                                float a2 = 0);
