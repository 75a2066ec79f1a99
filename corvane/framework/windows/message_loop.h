// Fetching messages and letting windows see them before they are dispatched.
#pragma once

#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

/// Offers a message to `PreTranslateMessage` of its window, of that window's parents and of the main window.
/// Nonzero when one of them took it. A host with a message loop of its own calls this before `TranslateMessage`.
CORVANE_FRAMEWORK_API BOOL AfxPreTranslateMessage(MSG* pMsg);

/// Waits for one message and dispatches it. Zero for WM_QUIT, which is put back for the next loop out.
CORVANE_FRAMEWORK_API BOOL AfxPumpMessage();

namespace Corvane {

/// Does the work of an empty queue: lets the update handlers set the state of every control bar, and forgets the
/// objects that stood in for windows that are gone.
CORVANE_FRAMEWORK_API void RunIdleWork();

}  // namespace Corvane
