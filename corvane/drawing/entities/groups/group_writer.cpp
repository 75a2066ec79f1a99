// Spells groups as the lines of a DXF text.
#include <corvane/drawing/entities/groups/group_writer.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Corvane {
namespace {

constexpr int CodeWidth = 3;

/// Control-Z ends the file for whoever reads it in text mode.
bool BreaksTheLine(wchar_t unit) {
    return unit == L'\n' || unit == L'\r' || unit == L'\x1A';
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
    if (std::ranges::any_of(text, BreaksTheLine)) {
        std::wstring oneLine(text);
        std::ranges::replace_if(oneLine, BreaksTheLine, L' ');
        m_Text.Text(oneLine);
    } else {
        m_Text.Text(text);
    }
    m_Text.Bytes("\n");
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
