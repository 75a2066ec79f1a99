// Ready-made pieces of a book: verdicts and numbered headings.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/win32.h>

class CRTF;

/// Writes marked-up text in blue when `isSatisfied` is nonzero, else in red. 0 for a null writer or a failed write.
CORVANE_API int ColorText(CRTF* book, const wchar_t* text, int isSatisfied);

namespace QvJGFunEx {

/// Writes a heading such as "2.1.3 title" and ends the line; without a title, the numbers alone. 0 for a null writer
/// or a failed write.
CORVANE_API int Rtf_WriteItem(CRTF* book, const wchar_t* title, int count, const int* numbers, int bold);
/// The colour of the book's index 1 to 16; all bits set for any other.
CORVANE_API COLORREF Rtf_GetRtfColorRef(int index);

}  // namespace QvJGFunEx
