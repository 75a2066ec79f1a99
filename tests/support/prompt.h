// What `tell_error` has written into its prompt window.
#pragma once

#include <corvane/framework/core/win32.h>

#include <string>

namespace Corvane::Testing {

/// Null when there is none. Every test starts without one.
HWND FindPromptWindow();

/// The notes of this test, with "\r\n" after each line.
std::wstring PromptText();

}  // namespace Corvane::Testing
