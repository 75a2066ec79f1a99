// Reading the clipboard's text.
#include <corvane/foundation/text/clipboard.h>

#include <string_view>

std::optional<CString> Corvane::ClipboardText() {
    if (!::IsClipboardFormatAvailable(CF_UNICODETEXT) || !::OpenClipboard(::GetForegroundWindow())) return {};
    std::optional<CString> text;
    const HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    if (const auto* const characters = static_cast<const wchar_t*>(data ? ::GlobalLock(data) : nullptr)) {
        // The block comes from another program and may lack a terminator.
        const std::wstring_view block(characters, ::GlobalSize(data) / sizeof(wchar_t));
        text = block.substr(0, block.find(L'\0'));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

int GetClipBoard(wchar_t* buffer) {
    constexpr std::size_t MostCharacters = 4999;
    if (!buffer) return 0;
    const std::optional<CString> text = Corvane::ClipboardText();
    buffer[text ? text->View().copy(buffer, MostCharacters) : 0] = L'\0';
    return text.has_value();
}
