// The application's message box.
#pragma once

#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

/// Shows a modal box under the application's name and returns the button chosen (IDOK, ...). A box whose type names
/// no icon gets the question mark when it asks, else the exclamation mark.
CORVANE_FRAMEWORK_API int AfxMessageBox(const wchar_t* lpszText, UINT nType = MB_OK);

/// The same with a string resource as its text.
CORVANE_FRAMEWORK_API int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK);
