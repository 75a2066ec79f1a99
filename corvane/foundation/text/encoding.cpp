// How the bytes of text files become characters and back.
#include <corvane/foundation/text/encoding.h>
#include <corvane/framework/core/ansi.h>

#include <algorithm>
#include <clocale>

namespace Corvane {
namespace {

constexpr UINT ChineseCodePage = 936;
constexpr UINT Utf8CodePage = 65001;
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

/// The bits that a continuation byte of UTF-8 adds, or -1 when the byte is none.
int ContinuationBits(unsigned char byte) {
    return (byte & 0xC0) == 0x80 ? byte & 0x3F : -1;
}

/// Takes the character of UTF-8 that `bytes` begin with, into one or two UTF-16 units. A malformed sequence, an
/// overlong one, a surrogate or a number beyond Unicode costs its first byte, which becomes "?".
void TakeUtf8Character(std::string_view& bytes, std::wstring& text, std::size_t& length) {
    struct Form {
        unsigned char leadMask, leadBits;
        std::size_t size;
        char32_t least;
    };
    constexpr Form Forms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const auto lead = static_cast<unsigned char>(bytes[0]);
    for (const Form& form : Forms) {
        if ((lead & form.leadMask) != form.leadBits || bytes.size() < form.size) continue;
        char32_t code = lead & static_cast<unsigned char>(~form.leadMask);
        std::size_t taken = 1;
        for (int bits = 0; taken < form.size && (bits = ContinuationBits(bytes[taken])) >= 0; ++taken)
            code = code << 6 | static_cast<char32_t>(bits);
        if (taken < form.size || code < form.least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) break;
        if (code >= 0x10000) {
            text[length++] = static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            code = 0xDC00 + ((code - 0x10000) & 0x3FF);
        }
        text[length++] = static_cast<wchar_t>(code);
        bytes.remove_prefix(form.size);
        return;
    }
    text[length++] = L'?';
    bytes.remove_prefix(1);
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
        if (static_cast<unsigned char>(bytes[0]) < FirstNonAscii) {
            text[length++] = bytes[0];
            bytes.remove_prefix(1);
        } else if (codePage == Utf8CodePage) {
            TakeUtf8Character(bytes, text, length);
        } else {
            text[length++] = TakeCharacter(bytes, codePage);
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

bool AppendHeldCharacter(std::string& bytes, std::wstring_view character) {
    if (character.size() == 1 && character[0] < FirstNonAscii) {
        bytes += static_cast<char>(character[0]);
        return true;
    }
    const UINT codePage = TextCodePage();
    const bool isPair = character.size() == 2 && IS_SURROGATE_PAIR(character[0], character[1]);
    if (!isPair && (character.size() != 1 || IS_HIGH_SURROGATE(character[0]) || IS_LOW_SURROGATE(character[0])))
        return false;
    char encoded[8];
    BOOL usedDefault = FALSE;
    // UTF-8 holds every character, and takes neither of the flags.
    const int length =
        codePage == Utf8CodePage
            ? WideCharToMultiByte(codePage, 0, character.data(), static_cast<int>(character.size()), encoded,
                                  sizeof encoded, nullptr, nullptr)
            : WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, character.data(), static_cast<int>(character.size()),
                                  encoded, sizeof encoded, nullptr, &usedDefault);
    // Windows reads byte 0x80 of code page 936 as the euro sign, text files as the plus-minus glyph.
    const bool isAmbiguous = codePage == ChineseCodePage && length == 1 && encoded[0] == static_cast<char>(0x80);
    if (length <= 0 || usedDefault || isAmbiguous) return false;
    bytes.append(encoded, static_cast<std::size_t>(length));
    return true;
}

std::size_t CopyText(wchar_t* field, std::size_t capacity, std::wstring_view text) {
    if (!field || capacity == 0) return 0;
    std::size_t length = std::min(text.size(), capacity - 1);
    // Half of a surrogate pair is no character: a writer would give it as one of its own.
    if (length < text.size() && length > 0 && IS_HIGH_SURROGATE(text[length - 1])) --length;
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
