// The symbols of the shape fonts and their spelling in a file.
#include <corvane/drawing/entities/text_symbols.h>

#include <algorithm>

namespace Corvane {
namespace {

// Translates between the percent codes of a file and the characters that the shape fonts draw.
// DecodeSymbols and EncodeSymbols share these constants, so a change to the range or the spelling
// affects both directions. CollapsePercentSigns is separate from that pair and shortens runs of
// percent signs.
constexpr int FirstSymbol = 130;
constexpr int LastSymbol = 143;
constexpr std::wstring_view SymbolPrefix = L"%%";
// The prefix and three digits. The symbol codes must keep three digits, because EncodeSymbols
// writes them without padding.
constexpr std::size_t SpellingLength = 5;
/// The shape fonts draw plus-minus for character 128; DXF spells it so, which every reader knows.
constexpr wchar_t PlusMinusGlyph = 128;
// Both are accepted in reading and the first is written. They must be equally long, since
// DecodeSymbols removes the length of the first for either.
constexpr std::wstring_view PlusMinusSpellings[] = {L"%%p", L"%%P"};

bool IsSymbol(int code) {
    return code >= FirstSymbol && code <= LastSymbol;
}

/// The symbol spelt at the start of the text, or 0.
wchar_t LeadingSymbol(std::wstring_view text) {
    if (text.size() < SpellingLength || !text.starts_with(SymbolPrefix)) return 0;
    int code = 0;
    for (std::size_t i = SymbolPrefix.size(); i < SpellingLength; ++i) {
        if (text[i] < L'0' || text[i] > L'9') return 0;
        code = 10 * code + (text[i] - L'0');
    }
    // A well-formed code outside the range, such as "%%065", is no symbol, and its characters stay
    // in the text.
    return IsSymbol(code) ? static_cast<wchar_t>(code) : 0;
}

}  // namespace

std::wstring DecodeSymbols(std::wstring_view text) {
    std::wstring decoded;
    while (!text.empty()) {
        if (std::ranges::any_of(PlusMinusSpellings,
                                [&](std::wstring_view spelling) { return text.starts_with(spelling); })) {
            decoded += PlusMinusGlyph;
            text.remove_prefix(PlusMinusSpellings[0].size());
            continue;
        }
        // Without a match just one character is passed over, so a code may start at the next one:
        // "%%%130" becomes "%" and character 130.
        const wchar_t symbol = LeadingSymbol(text);
        decoded += symbol ? symbol : text.front();
        text.remove_prefix(symbol ? SpellingLength : 1);
    }
    return decoded;
}

std::wstring EncodeSymbols(std::wstring_view text) {
    std::wstring encoded;
    for (const wchar_t unit : text) {
        if (IsSymbol(unit))
            encoded.append(SymbolPrefix).append(std::to_wstring(static_cast<int>(unit)));
        else if (unit == PlusMinusGlyph)
            encoded.append(PlusMinusSpellings[0]);
        else
            encoded += unit;
    }
    return encoded;
}

std::wstring CollapsePercentSigns(std::wstring_view text) {
    std::wstring collapsed(text);
    const auto bothPercent = [](wchar_t first, wchar_t second) { return first == L'%' && second == L'%'; };
    // The predicate asks for a percent sign on both sides, so "100%%%" becomes "100%" while the
    // doubled letters in "hall" stay.
    collapsed.erase(std::unique(collapsed.begin(), collapsed.end(), bothPercent), collapsed.end());
    return collapsed;
}

}  // namespace Corvane
