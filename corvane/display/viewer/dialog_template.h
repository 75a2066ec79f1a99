// Dialog templates made in memory. Internal to the library.
#pragma once

#include <corvane/framework/core/win32.h>

#include <initializer_list>

namespace Corvane::Display {

/// A dialog or one of its buttons, in dialog units.
struct TemplatePart {
    const wchar_t* text;
    DWORD style;
    short x, y, width, height;
    WORD id = 0;
};

/// A template without menu or font, for the caller to `LocalFree`. Null when memory is short.
WORD* NewDialogTemplate(const TemplatePart& dialog, std::initializer_list<TemplatePart> buttons);

inline const DLGTEMPLATE* AsTemplate(const WORD* words) {
    return reinterpret_cast<const DLGTEMPLATE*>(words);
}

}  // namespace Corvane::Display
