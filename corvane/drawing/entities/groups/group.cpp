// The values of a group.
#include <corvane/drawing/entities/groups/group.h>

#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/parse.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// Turns the bytes of a group into numbers, handles and text when they are asked for, and compares
// whole lines for callers that hold wide text. A value that can't be read gives 0 and a code line
// that can't be read gives the unrecognised code, so callers get no separate error. Text is
// decoded by code page first, and its escapes are replaced after that.
constexpr std::wstring_view Keywords[] = {
    L"LINE\n",   L"TEXT\n",    L"CIRCLE\n", L"POLYLINE\n", L"POINT\n",    L"ARC\n",       L"3DFACE\n",
    L"SOLID\n",  L"LTYPE\n",   L"STYLE\n",  L"LAYER\n",    L"DIMSTYLE\n", L"DIMENSION\n", L"HATCH\n",
    L"ENDSEC\n", L"SECTION\n", L"TABLES\n", L"TABLE\n",    L"ENDTAB\n",   L"ENTITIES\n",  L"SEQEND\n",
    L"INSERT\n", L"BLOCK\n",   L"ENDBLK\n", L"VERTEX\n",   L"VIEWPORT\n",
};

template <class Character>
std::basic_string_view<Character> Trimmed(std::basic_string_view<Character> text) {
    // The range from tab to carriage return covers the line ends too. Plain comparisons suit both
    // character types and don't depend on the locale.
    const auto isSpace = [](Character unit) { return unit == ' ' || (unit >= '\t' && unit <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

constexpr std::wstring_view UnicodeEscape = L"\\U+";
constexpr std::size_t EscapedDigits = 4;

int HexadecimalDigit(wchar_t digit) {
    if (digit >= L'0' && digit <= L'9') return digit - L'0';
    if (digit >= L'A' && digit <= L'F') return digit - L'A' + 10;
    if (digit >= L'a' && digit <= L'f') return digit - L'a' + 10;
    return -1;
}

/// The character of an escape at the start of the text.
std::optional<wchar_t> EscapedCharacter(std::wstring_view text) {
    if (text.size() < UnicodeEscape.size() + EscapedDigits) return std::nullopt;
    unsigned character = 0;
    for (const wchar_t digit : text.substr(UnicodeEscape.size(), EscapedDigits)) {
        const int value = HexadecimalDigit(digit);
        if (value < 0) return std::nullopt;
        // For the digits 00E9 this goes 0, 0, 14, 14 * 16 + 9 = 233.
        character = character * 16 + static_cast<unsigned>(value);
    }
    // A zero would end the text early in a terminated field, so that escape stays as written.
    if (character == 0) return std::nullopt;
    return static_cast<wchar_t>(character);
}

std::wstring_view ViewOf(const wchar_t* text) {
    return text ? text : L"";
}

}  // namespace

namespace Corvane {

int Group::LooseCode() const {
    if (code != GroupCode::Unrecognised) return code;
    const std::string_view digits = Trimmed(codeLine);
    int number = GroupCode::Unrecognised;
    const char* end = digits.data() + digits.size();
    // The number must reach the end of the line: " 10 " gives 10, "10a" is unrecognised. On
    // overflow or without digits `number` keeps its first value.
    return std::from_chars(digits.data(), end, number).ptr == end ? number : GroupCode::Unrecognised;
}

double Group::Real() const {
    const double number = ParseReal(value);
    return std::isfinite(number) ? number : 0;
}

int Group::Integer() const {
    return ParseInt(value);
}

int Group::Handle() const {
    const std::string_view digits = Trimmed(value);
    std::uint64_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    // FFFFFFFF becomes -1, which `GroupWriter::Handle` turns back into the same digits.
    return static_cast<int>(number);
}

std::wstring Group::Text() const {
    std::wstring text = DecodeText(value, codePage);
    // Other programs write so what the code page lacks.
    for (std::size_t place = text.find(UnicodeEscape); place != std::wstring::npos;
         place = text.find(UnicodeEscape, place + 1)) {
        // The search goes on behind the new character, so a backslash that came from an escape
        // can't start another: "\U+005CU+0041" ends as the text "\U+0041".
        const std::optional<wchar_t> character = EscapedCharacter(std::wstring_view(text).substr(place));
        if (character) text.replace(place, UnicodeEscape.size() + EscapedDigits, 1, *character);
    }
    return text;
}

void Group::CopyTo(std::span<wchar_t> field) const {
    CopyText(field.data(), field.size(), Text());
}

}  // namespace Corvane

int IsDXFKeyword(const wchar_t* line) {
    // The whole line must match, so "LINE" without its line feed is not found.
    return std::ranges::find(Keywords, ViewOf(line)) != std::end(Keywords);
}

int CompareTrimmed(const wchar_t* a, const wchar_t* b) {
    return Trimmed(ViewOf(a)) != Trimmed(ViewOf(b));
}
