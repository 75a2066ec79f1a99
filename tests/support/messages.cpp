// The message pump of the tests, and what they ask of windows.
#include <corvane/framework/windows/message_loop.h>
#include <tests/support/messages.h>

namespace Corvane::Testing {

void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (AfxPreTranslateMessage(&message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    RunIdleWork();
}

bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds) {
    for (const DWORD start = GetTickCount();; MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT)) {
        PumpMessages();
        if (condition()) return true;
        if (GetTickCount() - start > milliseconds) return false;
    }
}

std::wstring WindowText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), text.size()));
    return text;
}

std::wstring WindowClass(HWND window) {
    wchar_t name[256];
    return std::wstring(name, GetClassNameW(window, name, std::size(name)));
}

// Wine's GetGuiResources always gives 0, but it accepts a bare table index as a handle.
int CountGdiObjects() {
    int count = 0;
    for (UINT_PTR index = 1; index <= 0xFFFF; ++index) count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

}  // namespace Corvane::Testing
