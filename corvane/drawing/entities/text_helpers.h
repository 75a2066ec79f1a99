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

namespace Corvane {

/// The height at which TrueType text draws and measures a text of a style whose SHX fonts are not loaded (or a text
/// without a style), so that it takes the room that its drawing has for it. A TrueType face makes a Chinese character
/// as wide as the em size, which is the height times 1.4, but the big font makes it as wide as the height: a text
/// with a Chinese character then goes at the height that gives an em size of its own height. Otherwise `height`.
CORVANE_API double ShapeFontStandInHeight(const ACAD_STYLE* style, const wchar_t* text, double height);

}  // namespace Corvane

/// 1 when the text has a character that needs the big font for Chinese characters (HanZi): a code of 161 or more.
CORVANE_API int HasHzChar(const wchar_t* text);
