// Spells groups as the lines of a DXF text.
#include <corvane/drawing/entities/groups/group_writer.h>

#include <corvane/foundation/text/encoding.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Corvane {
namespace {

constexpr int CodeWidth = 3;
constexpr std::wstring_view EscapeStart = L"\\U+";
constexpr std::size_t EscapedDigits = 4;

bool IsHexadecimal(wchar_t unit) {
    return (unit >= L'0' && unit <= L'9') || (unit >= L'A' && unit <= L'F') || (unit >= L'a' && unit <= L'f');
}

/// Whether a reader would take the text for an escaped character.
bool IsEscapeLike(std::wstring_view text) {
    return text.starts_with(EscapeStart) && text.size() >= EscapeStart.size() + EscapedDigits &&
           std::all_of(text.begin() + EscapeStart.size(), text.begin() + EscapeStart.size() + EscapedDigits,
                       IsHexadecimal);
}

/// Line ends would start new groups, and Control-Z ends the file for whoever reads it in text mode. A tab does no harm.
bool IsControl(wchar_t unit) {
    return unit < L' ' && unit != L'\t';
}

/// Whether the unit is written as it stands: plain ASCII that no reader takes for anything else.
bool StandsAsItIs(std::wstring_view text, std::size_t place) {
    const wchar_t unit = text[place];
    return unit < 0x80 && !IsControl(unit) && !(unit == L'\\' && IsEscapeLike(text.substr(place)));
}

bool IsHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendEscaped(std::string& bytes, wchar_t unit) {
    constexpr char Digits[] = "0123456789ABCDEF";
    bytes += "\\U+";
    for (int shift = 12; shift >= 0; shift -= 4) bytes += Digits[(unit >> shift) & 0xF];
}

/// The bytes of a value in the file's code page. What that can't hold, and whatever would break the line or be read as
/// something else, is written as "\\U+" and the four hexadecimal digits of each of its UTF-16 units, which DXF readers
/// take back: so a surrogate pair is two of them, and a lone surrogate one.
void AppendValue(std::string& bytes, std::wstring_view text) {
    for (std::size_t place = 0; place < text.size();) {
        if (StandsAsItIs(text, place)) {
            bytes += static_cast<char>(text[place++]);
            continue;
        }
        const bool isPair = place + 1 < text.size() && IsHighSurrogate(text[place]) && IsLowSurrogate(text[place + 1]);
        const std::wstring_view character = text.substr(place, isPair ? 2 : 1);
        if (character[0] < 0x80 || !AppendHeldCharacter(bytes, character))
            for (const wchar_t unit : character) AppendEscaped(bytes, unit);
        place += character.size();
    }
}

}  // namespace

void GroupWriter::WriteCode(CodeLine code) {
    if (code.text.empty())
        m_Text.Integer(code.number, CodeWidth);
    else
        m_Text.Bytes(code.text);
    m_Text.Bytes("\n");
}

void GroupWriter::Word(CodeLine code, std::string_view word) {
    WriteCode(code);
    m_Text.Bytes(word);
    m_Text.Bytes("\n");
}

void GroupWriter::Text(CodeLine code, std::wstring_view text) {
    WriteCode(code);
    m_Value.clear();
    AppendValue(m_Value, text);
    m_Value += '\n';
    m_Text.Bytes(m_Value);
}

void GroupWriter::Integer(CodeLine code, int value) {
    WriteCode(code);
    m_Text.Integer(value);
    m_Text.Bytes("\n");
}

void GroupWriter::Handle(CodeLine code, int handle) {
    // Nearly every record of the 2000 form has one, which is too often for the general formatter.
    char digits[8];
    char* first = std::end(digits);
    auto rest = static_cast<unsigned>(handle);
    do {
        *--first = "0123456789ABCDEF"[rest % 16];
        rest /= 16;
    } while (rest != 0);
    Word(code, {first, std::end(digits)});
}

void GroupWriter::Real(CodeLine code, double value, int decimals) {
    WriteCode(code);
    m_Text.Fixed(std::isfinite(value) ? value : 0, decimals);
    m_Text.Bytes("\n");
}

void GroupWriter::Point(int xCode, const DxfPoint& point, int decimals) {
    Real(xCode, point.x, decimals);
    Real(xCode + 10, point.y, decimals);
    Real(xCode + 20, point.z, decimals);
}

}  // namespace Corvane
