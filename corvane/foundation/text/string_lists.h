// Cutting texts into lists. The splitting functions append to their array and return its new size.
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

/// Parses (FenXi) a list of integers and ranges such as "1,3~5,8" and appends every number. A range of more than a
/// million numbers is taken for a typing error, reported as a warning through `tell_error` and left out. It uses, and
/// so disturbs, sscanf_next.
CORVANE_API void FenXi_String1(const wchar_t* text, CArray<int, int>* out);

/// The text without the blanks and tabs at its front.
CORVANE_API CString DelFrontEmpty(const CString& text);
