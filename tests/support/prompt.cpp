// Finds the prompt window among the thread's windows.
#include <corvane/foundation/messages/resource_ids.h>
#include <tests/support/messages.h>
#include <tests/support/prompt.h>

namespace Corvane::Testing {
namespace {

BOOL CALLBACK KeepIfPrompt(HWND window, LPARAM found) {
    // TRUE moves on to the next window and FALSE ends the enumeration, so the first match is kept.
    if (WindowClass(GetDlgItem(window, IDC_PROMPT_TEXT)) != L"RichEdit20W") return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

HWND FindPromptWindow() {
    HWND found = nullptr;
    // Only the calling thread's windows are searched, so call this on the thread that shows the
    // prompt.
    EnumThreadWindows(GetCurrentThreadId(), KeepIfPrompt, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring PromptText() {
    return WindowText(GetDlgItem(FindPromptWindow(), IDC_PROMPT_TEXT));
}

}  // namespace Corvane::Testing
