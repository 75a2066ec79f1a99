// Printing a drawing, a table or a calculation book through the library's print preview.
//
// Each call closes the preview that is open, opens a new maximised one and returns at once: 1, or 0 when there is no
// preview (no printer, no such file). What is printed is borrowed until the preview closes, which it also does by
// itself when the parent window is destroyed.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/shapes/rect.h>

class CFCoor;
class CTableWnd;
class CWnd;
class DXF;

/// One page with `extent` fitted inside the margins. With `pCoor` the view is axonometric, at its two angles, which
/// here are in DEGREES and are copied.
CORVANE_API int QvPrintDxf(CWnd* pParent, DXF* pDxf, CFRect extent, CFCoor* pCoor);

/// The pages of an RTF file, which is only read.
CORVANE_API int QvPrintRtf(CWnd* pParent, const wchar_t* path);

/// One page with what the table's window shows, as large as on the screen.
CORVANE_API int QvPrintTable(CWnd* pParent, CTableWnd* pTable);
