// Numbers from text, whatever the locale.
#include <corvane/foundation/text/parse.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace Corvane {
namespace {

bool IsDigit(int character) {
    return character >= '0' && character <= '9';
}

/// Takes leading white space and a sign off the text; true for a minus.
template <class Char>
bool TakeSign(std::basic_string_view<Char>& text) {
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))) text.remove_prefix(1);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    return isNegative;
}

template <class Char>
int ParseDecimalInt(std::basic_string_view<Char> text) {
    // 2147483648, one more than INT_MAX. Holding the magnitude there after each digit keeps the
    // next step below 21474836490, so a text of any length cannot overflow long long.
    constexpr long long BeyondInt = -static_cast<long long>(INT_MIN);
    const bool isNegative = TakeSign(text);
    long long magnitude = 0;
    for (std::size_t i = 0; i < text.size() && IsDigit(text[i]); ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), BeyondInt);
    // "-2147483648" comes out exactly as INT_MIN, while the same digits without the minus become
    // INT_MAX.
    return static_cast<int>(isNegative ? -magnitude : std::min<long long>(magnitude, INT_MAX));
}

/// For a number outside the range of double: whether it is too large rather than too small.
bool IsHuge(std::string_view number) {
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const auto pointAt = static_cast<long long>(std::min(number.find('.'), exponentAt));
    const auto firstDigitAt = static_cast<long long>(number.find_first_not_of("0."));
    const int exponent = exponentAt < number.size() ? ParseInt(number.substr(exponentAt + 1)) : 0;
    // The place of the first nonzero digit relative to the point, moved by the exponent. "1e400"
    // gives 1 - 0 + 400, which is huge; "0.001e-400" gives 1 - 4 - 400, which is tiny.
    return pointAt - firstDigitAt + exponent > 0;
}

}  // namespace

int ParseInt(std::string_view text) {
    return ParseDecimalInt(text);
}
int ParseInt(std::wstring_view text) {
    return ParseDecimalInt(text);
}

double ParseReal(std::string_view text) {
    const bool isNegative = TakeSign(text);
    // from_chars would itself accept "inf", "nan" and a further minus, so "--5" has to end here as
    // 0.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return 0;
    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // from_chars leaves the magnitude untouched when the number is out of range, so the two cases
    // are told apart from the digits up to `end`.
    if (error == std::errc::result_out_of_range) magnitude = IsHuge({text.data(), end}) ? HUGE_VAL : 0;
    return isNegative ? -magnitude : magnitude;
}

double ParseReal(std::wstring_view text) {
    // Cutting at the first character beyond char lets the rest be narrowed without loss.
    const auto asciiEnd = std::ranges::find_if(text, [](wchar_t character) { return character > CHAR_MAX; });
    return ParseReal(std::string(text.begin(), asciiEnd));
}

}  // namespace Corvane
