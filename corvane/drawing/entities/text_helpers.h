// Small decisions about texts and text styles that entities, linetypes and the document share.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/string.h>

namespace Corvane {
class ACAD_STYLE;
}

/// Splits the trimmed text at each separator into trimmed pieces; with `trim` 0 the last piece keeps its leading
/// white space. 0 for a blank text, which gives no piece.
CORVANE_API int SplitString(CString text, wchar_t separator, CStringArray& pieces, int trim);

/// 1 when the style is drawn with TrueType: its font is one of the four Chinese faces, or an SHX font is not loaded.
/// `face`, unless null, receives that face, else "宋体".
CORVANE_API int IsTrueTypeStyle(const Corvane::ACAD_STYLE* style, CString* face);

/// 1 when the text has a character that needs the big font for Chinese characters (HanZi): a code of 161 or more.
CORVANE_API int HasHzChar(const wchar_t* text);
