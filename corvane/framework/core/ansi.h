// Conversion between UTF-16 and the bytes of a Windows code page.
#pragma once

#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

#include <string>
#include <string_view>

namespace Corvane {

/// The text that `bytes` stand for in the code page.
CORVANE_FRAMEWORK_API std::wstring AnsiToWide(std::string_view bytes, UINT codePage = CP_ACP);
/// The bytes of `text` in the code page; a character that it lacks becomes "?".
CORVANE_FRAMEWORK_API std::string WideToAnsi(std::wstring_view text, UINT codePage = CP_ACP);

}  // namespace Corvane
