// Reading the clipboard's text.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

#include <optional>

namespace Corvane {

/// The whole text; nothing when the clipboard has none or can't be opened.
CORVANE_API std::optional<CString> ClipboardText();

}  // namespace Corvane

/// Copies the text, cut to fit, into a buffer of 5000 characters. Without a text the buffer is emptied and the result
/// is 0.
CORVANE_API int GetClipBoard(wchar_t* buffer);
