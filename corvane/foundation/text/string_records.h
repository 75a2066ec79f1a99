// One string as a record of a file.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

#include <cstdio>

/// Writes an int32 count and the UTF-16 code units when `binary` is nonzero, else the text and a line feed.
/// 0 when the write fails.
CORVANE_API int SaveOneCString(FILE* stream, const CString& text, int binary);
/// Reads one record of any length; as text, the next line that is no comment. A binary record that is cut short gives
/// 0 and an empty text; the end of a text file gives 1 and an empty text.
CORVANE_API int LoadOneCString(FILE* stream, CString& text, int binary);
