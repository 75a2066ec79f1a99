// Separated lists and blank strings. n separators give n + 1 items, empty ones included; a null list has none.
#pragma once

#include <corvane/export.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/framework/core/array.h>

#include <cstdio>
#include <initializer_list>

class CComboBox;

namespace Corvane {

/// What QvJGFunEx::Str_Scanf calls.
CORVANE_API int ScanSeparatedList(const wchar_t* text, const wchar_t* formats, wchar_t separator,
                                  std::initializer_list<ScanTarget> targets);

}  // namespace Corvane

namespace QvJGFunEx {

/// So many blanks.
CORVANE_API CString Str_GetNumSpace(int count);
/// One blank for each character of the text, whatever its width.
CORVANE_API CString Str_GetStrSpace(const wchar_t* text);
/// Replaces `items` by those of the list and returns their number.
CORVANE_API int Str_GetSubStr(const wchar_t* list, CStringArray& items, wchar_t separator);
/// Replaces the box's items by those of the list. 0 for a null box, and for a null list, which empties it.
CORVANE_API int Str_SetComboStr(CComboBox* box, const wchar_t* list, wchar_t separator);
/// The values as a list. A null format means "%f", or "%d" for integers.
CORVANE_API CString Str_FormatList(int count, const float* values, const wchar_t* format, wchar_t separator);
CORVANE_API CString Str_FormatList(int count, const int* values, const wchar_t* format, wchar_t separator);

/// Reads up to one of the delimiters (by default the line feed) and returns the characters taken, that one included;
/// 0 at the end. With `skipComments`, items that begin with the mark are passed over and not counted.
CORVANE_API int Str_ReadFromFile(FILE* stream, CString& item, const wchar_t* delimiters, int skipComments,
                                 const wchar_t* commentMark);

/// Stores the items of a list by a list of formats and returns how many it stored. A format's last letter among these
/// decides: c d i o u x l a decimal integer, f a float, e g a double, s a text. So "%lf" reads a float and "%x" a
/// decimal number. A format without such a letter skips its item and takes no target.
template <class... Targets>
int Str_Scanf(const wchar_t* text, const wchar_t* formats, wchar_t separator, Targets&&... targets) {
    return Corvane::ScanSeparatedList(text, formats, separator, {Corvane::ScanTarget(targets)...});
}

}  // namespace QvJGFunEx
