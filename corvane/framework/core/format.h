// The one formatter: printf formats with their Microsoft meaning, over typed arguments.
//
// The argument's type decides how it is read, so "%s" takes a CString, a wide or a narrow text, "%d" takes an integer
// of any width, and a format that does not fit its arguments cannot crash: a conversion without an argument prints
// nothing. Digits are the C run-time's (three exponent digits, ties away from zero); the decimal point is always ".".
#pragma once

#include <corvane/framework/core/format_argument.h>
#include <corvane/framework/core/string.h>

#include <initializer_list>
#include <string>

namespace Corvane {

using FormatArguments = std::initializer_list<FormatArgument>;

/// Appends the formatted text to `out`, which no argument may point into. A null format appends nothing.
CORVANE_FRAMEWORK_API void AppendFormatted(std::wstring& out, const wchar_t* format, FormatArguments arguments);
/// The same for narrow text; wide arguments are converted to the ANSI code page.
CORVANE_FRAMEWORK_API void AppendFormatted(std::string& out, const char* format, FormatArguments arguments);

/// Appends `value` as "%.*f" prints it, at a small part of the run-time's cost.
CORVANE_FRAMEWORK_API void AppendFixed(std::string& out, double value, int decimals);

/// The formatted text, of any length.
template <class... Args>
CString Format(const wchar_t* format, const Args&... args) {
    CString text;
    text.Format(format, args...);
    return text;
}

/// The formatted narrow text.
template <class... Args>
std::string FormatNarrow(const char* format, const Args&... args) {
    std::string text;
    AppendFormatted(text, format, {FormatArgument(args)...});
    return text;
}

}  // namespace Corvane
