// Cutting texts into lists. Each function appends to its array and returns the array's new size.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>

/// The items of a comma list, with their blanks. A final comma adds no empty item, and an empty list none at all.
CORVANE_API int StringListToStringArray(CString list, CStringArray& out);
/// The same items as integers; 0 for one that is no number.
CORVANE_API int StringListToIntArray(CString list, CArray<int, int>& out);

/// The pieces between separators, one more than there are separators. An empty separator cuts nothing.
CORVANE_API int CompartString2(const wchar_t* text, CStringArray& out, const wchar_t* separator);
/// The same, passing over the blanks and tabs that follow a separator or begin the last piece.
CORVANE_API int CompartString(const wchar_t* text, CStringArray& out, const wchar_t* separator);
