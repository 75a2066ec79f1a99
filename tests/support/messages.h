// The message pump of the tests, and what they ask of windows.
#pragma once

#include <corvane/framework/core/win32.h>

#include <functional>
#include <string>

namespace Corvane::Testing {

/// Dispatches the waiting messages as an application's loop does, then does its idle work.
void PumpMessages();

/// Dispatches messages until the condition holds; false when it still doesn't after that time.
bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds = 10'000);

std::wstring WindowText(HWND window);
std::wstring WindowClass(HWND window);

/// The number of GDI objects that the process holds. Compare it before and after painting.
int CountGdiObjects();

}  // namespace Corvane::Testing
