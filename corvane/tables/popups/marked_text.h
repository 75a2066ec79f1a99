// Text of several lines with indices and exponents.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/gdi/dc.h>

/// Draws marked-up text with its top left corner at (x, y), or only measures it when `bDraw` is 0, and returns its
/// size, which is at least one Chinese character wide. An empty text or a null context gives 0 by 0.
///
/// A backquote starts an index and a caret an exponent; a tilde ends either: "f`ck~", "m^2~". A doubled marker, a
/// marker that begins the text and a tilde outside such a run stand for themselves. A line feed ends a line.
CORVANE_API CSize Draw_Text_Ext(CDC* pDC, int x, int y, CString text, COLORREF color, LOGFONTW lf, int bDraw);
