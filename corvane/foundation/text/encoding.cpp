// How the bytes of text files become characters and back.
#include <corvane/foundation/text/encoding.h>
#include <corvane/framework/core/ansi.h>

#include <algorithm>
#include <clocale>

namespace Corvane {
namespace {

constexpr UINT ChineseCodePage = 936;
constexpr wchar_t FirstNonAscii = 0x80;
constexpr wchar_t PlusMinusGlyph = 0x80;
constexpr wchar_t EuroSign = 0x20AC;            // Code page 936 gives it the plus-minus glyph's byte.
constexpr unsigned char FirstTrailByte = 0x31;  // Of any double-byte code page; separators and line ends lie below.

/// Takes the non-ASCII character that `bytes` begin with.
wchar_t TakeCharacter(std::string_view& bytes, UINT codePage) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const bool isPair =
        IsDBCSLeadByteEx(codePage, lead) && bytes.size() > 1 && static_cast<unsigned char>(bytes[1]) >= FirstTrailByte;
    wchar_t character = L'?';
    if (lead == PlusMinusGlyph && codePage == ChineseCodePage)
        character = PlusMinusGlyph;
    else if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), isPair ? 2 : 1, &character, 1) != 1)
        character = L'?';
    bytes.remove_prefix(isPair && character != L'?' ? 2 : 1);
    return character;
}

void AppendCharacter(std::string& bytes, wchar_t character, UINT codePage) {
    if (codePage == ChineseCodePage && (character == PlusMinusGlyph || character == EuroSign)) {
        bytes += character == PlusMinusGlyph ? static_cast<char>(PlusMinusGlyph) : '?';
        return;
    }
    // No look-alikes: they would turn 10² into 102.
    char encoded[4];
    const int length =
        WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &character, 1, encoded, sizeof encoded, "?", nullptr);
    bytes += length > 0 ? std::string_view(encoded, length) : "?";
}

}  // namespace

unsigned TextCodePage() {
    const UINT ofLocale = ___lc_codepage_func();
    return ofLocale != 0 ? ofLocale : ChineseCodePage;
}

std::wstring DecodeText(std::string_view bytes) {
    return DecodeText(bytes, 0);
}

std::wstring DecodeText(std::string_view bytes, unsigned codePage) {
    if (codePage == 0) codePage = TextCodePage();
    std::wstring text(bytes.size(), L'\0');
    std::size_t length = 0;
    while (!bytes.empty()) {
        if (static_cast<unsigned char>(bytes[0]) >= FirstNonAscii) {
            text[length++] = TakeCharacter(bytes, codePage);
        } else {
            text[length++] = bytes[0];
            bytes.remove_prefix(1);
        }
    }
    text.resize(length);
    return text;
}

bool IsLeadByte(char byte) {
    return IsDBCSLeadByteEx(TextCodePage(), static_cast<BYTE>(byte));
}

std::string EncodeText(std::wstring_view text) {
    std::string bytes;
    AppendEncodedText(bytes, text);
    return bytes;
}

void AppendEncodedText(std::string& bytes, std::wstring_view text) {
    for (const wchar_t character : text) {
        if (character < FirstNonAscii)
            bytes += static_cast<char>(character);
        else if (!IS_LOW_SURROGATE(character))
            AppendCharacter(bytes, character, TextCodePage());
    }
}

std::size_t CopyText(wchar_t* field, std::size_t capacity, std::wstring_view text) {
    if (!field || capacity == 0) return 0;
    const std::size_t length = std::min(text.size(), capacity - 1);
    std::wstring_view::traits_type::move(field, text.data(), length);
    field[length] = L'\0';
    return length;
}

}  // namespace Corvane

void ToW(const char* source, wchar_t* target, unsigned capacity) {
    if (source) Corvane::CopyText(target, capacity, Corvane::AnsiToWide(source));
}

void ToA(const wchar_t* source, char* target, unsigned capacity) {
    if (!source || !target || capacity == 0) return;
    std::size_t length = 0;
    for (std::wstring_view rest = source; !rest.empty();) {
        const std::wstring_view character = rest.substr(0, IS_HIGH_SURROGATE(rest[0]) ? 2 : 1);
        const std::string bytes = Corvane::WideToAnsi(character);
        if (length + bytes.size() >= capacity) break;
        length += bytes.copy(target + length, bytes.size());
        rest.remove_prefix(character.size());
    }
    target[length] = '\0';
}
