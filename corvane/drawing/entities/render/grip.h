// The grip mark of a selected entity.
#pragma once

#include <corvane/export.h>

class CDC;

/// Draws a grip (JiaDian) box around a device point, filled with the current brush: blue, or black on a printer or
/// metafile. Draws nothing unless both coordinates lie in 0..2000.
CORVANE_API void DrawJiaDianBox(CDC* pDC, int x, int y);
