// Saving and loading the binary drawing file.
#pragma once

#include <corvane/export.h>

class DXF;

/// Saves a drawing in the binary form. 0 when it could not be written whole; an earlier file then stays as it was.
CORVANE_API int SaveDxb(DXF* document, const wchar_t* path);

/// Replaces a drawing by that of a binary file, whose reals have 8 bytes, or with `currentLayout` 0 the 4 bytes of the
/// legacy layout. The document's mode is not changed, so call New_MemDxf() first. 0 for a missing or foreign file,
/// which leaves the document alone, and for a damaged one, which leaves it empty with its default records.
CORVANE_API int LoadDxb(DXF* document, const wchar_t* path, int currentLayout);
