// Conversion between UTF-16 and the bytes of a Windows code page.
#include <corvane/framework/core/ansi.h>

namespace Corvane {

std::wstring AnsiToWide(std::string_view bytes, UINT codePage) {
    // No code page makes more than one UTF-16 unit of a byte.
    const int length = static_cast<int>(bytes.size());
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(codePage, 0, bytes.data(), length, text.data(), length));
    return text;
}

std::string WideToAnsi(std::wstring_view text, UINT codePage) {
    const auto convert = [&](char* target, int capacity) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), target, capacity, nullptr,
                                   nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

}  // namespace Corvane
