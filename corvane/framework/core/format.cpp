// The formatter: reads a format, and prints each conversion from a typed argument.
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/numbers.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Corvane {
namespace {

using Kind = FormatArgument::Kind;

constexpr int MaxField = 1 << 16;  // Bounds the memory that a width or precision can ask for.
constexpr int MaxDecimals = 400;
constexpr int DefaultDecimals = 6;

/// What stands between a "%" and its conversion letter.
struct Conversion {
    bool leftAligned = false;
    bool zeroPadded = false;
    bool alternate = false;
    char positiveSign = 0;
    bool isShort = false;
    int width = 0;
    int precision = -1;
    char letter = 0;
};

long long IntegerOf(const FormatArgument& argument) {
    switch (argument.kind) {
        case Kind::Signed:
        case Kind::Unsigned: return argument.integer;
        case Kind::Real: return SaturatedInt(argument.real);
        case Kind::Pointer: return static_cast<long long>(reinterpret_cast<std::uintptr_t>(argument.pointer));
        default: return 0;
    }
}

double RealOf(const FormatArgument& argument) {
    return argument.kind == Kind::Real ? argument.real : static_cast<double>(IntegerOf(argument));
}

void AppendDigits(std::string& out, unsigned long long value, int base, int minimumDigits) {
    char digits[24];
    const char* end = std::to_chars(digits, std::end(digits), value, base).ptr;
    const int count = static_cast<int>(end - digits);
    if (minimumDigits > count) out.append(minimumDigits - count, '0');
    out.append(digits, count);
}

void AppendRunTimeReal(std::string& out, double value, int decimals, char letter, bool alternate) {
    const char format[] = {'%', alternate ? '#' : '-', '.', '*', letter, '\0'};
    char text[2 * MaxDecimals];
    const int length = std::max(_snprintf(text, sizeof text, format, std::min(decimals, MaxDecimals), value), 0);
    std::replace(text, text + length, *std::localeconv()->decimal_point, '.');
    out.append(text, length);
}

/// Prints in integer arithmetic; false where only the run-time can tell the last digit.
bool TryAppendFixed(std::string& out, double value, int decimals) {
    static constexpr double Powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    constexpr double SignificantLimit = 1e17;  // The run-time prints no more than 17 significant digits.
    constexpr double TieMargin = 1e-3;         // Well above the rounding error of the scaled fraction.
    if (decimals >= std::ssize(Powers)) return false;
    const double magnitude = std::fabs(value), scale = Powers[decimals];
    if (!(magnitude * scale < SignificantLimit) || (value == 0 && std::signbit(value))) return false;

    auto whole = static_cast<long long>(magnitude);
    const double scaled = (magnitude - static_cast<double>(whole)) * scale;
    auto fraction = static_cast<long long>(scaled);
    const double rest = scaled - static_cast<double>(fraction);
    if (std::fabs(rest - 0.5) < TieMargin) return false;
    if (rest > 0.5 && ++fraction == static_cast<long long>(scale)) {
        fraction = 0;
        ++whole;
    }

    if (value < 0) out += '-';
    AppendDigits(out, whole, 10, 1);
    if (decimals > 0) {
        out += '.';
        AppendDigits(out, fraction, 10, decimals);
    }
    return true;
}

std::string RealText(const Conversion& conversion, double value) {
    const int decimals = conversion.precision < 0 ? DefaultDecimals : conversion.precision;
    std::string text;
    if (conversion.letter == 'f' && !conversion.alternate)
        AppendFixed(text, value, decimals);
    else
        AppendRunTimeReal(text, value, decimals, conversion.letter, conversion.alternate);
    if (conversion.positiveSign && !text.starts_with('-')) text.insert(0, 1, conversion.positiveSign);
    return text;
}

std::string SignedText(const Conversion& conversion, const FormatArgument& argument) {
    long long value = IntegerOf(argument);
    if (argument.size == sizeof(int)) value = static_cast<int>(value);
    if (conversion.isShort) value = static_cast<short>(value);
    std::string text;
    if (value < 0 || conversion.positiveSign) text += value < 0 ? '-' : conversion.positiveSign;
    const auto bits = static_cast<unsigned long long>(value);
    if (value != 0 || conversion.precision != 0)
        AppendDigits(text, value < 0 ? 0 - bits : bits, 10, conversion.precision);
    return text;
}

std::string UnsignedText(const Conversion& conversion, const FormatArgument& argument) {
    auto value = static_cast<unsigned long long>(IntegerOf(argument));
    if (argument.size == sizeof(int)) value = static_cast<unsigned>(value);
    if (conversion.isShort) value = static_cast<unsigned short>(value);
    const int base = conversion.letter == 'u' ? 10 : conversion.letter == 'o' ? 8 : 16;
    std::string text;
    if (conversion.alternate && value != 0 && base != 10) text = base == 8 ? "0" : "0x";
    if (value != 0 || conversion.precision != 0) AppendDigits(text, value, base, conversion.precision);
    if (conversion.letter == 'X')
        for (char& digit : text)
            if (digit >= 'a') digit -= 'a' - 'A';
    return text;
}

template <class Char>
class Formatter {
public:
    Formatter(std::basic_string<Char>& out, const Char* format, FormatArguments arguments)
        : m_out(out), m_cursor(format), m_argument(arguments.begin()), m_argumentsEnd(arguments.end()) {}

    void Run() {
        while (*m_cursor) {
            const Char* literal = m_cursor;
            while (*m_cursor && *m_cursor != '%') ++m_cursor;
            m_out.append(literal, m_cursor - literal);
            if (Accept('%')) Print(ReadConversion());
        }
    }

private:
    using View = std::basic_string_view<Char>;

    bool Accept(char expected) {
        if (*m_cursor != static_cast<Char>(expected)) return false;
        ++m_cursor;
        return true;
    }

    const FormatArgument* NextArgument() { return m_argument == m_argumentsEnd ? nullptr : m_argument++; }

    int ReadNumber() {
        if (Accept('*')) {
            const FormatArgument* argument = NextArgument();
            return argument ? static_cast<int>(std::clamp<long long>(IntegerOf(*argument), -MaxField, MaxField)) : 0;
        }
        int number = 0;
        for (; *m_cursor >= '0' && *m_cursor <= '9'; ++m_cursor)
            number = std::min(number * 10 + (*m_cursor - '0'), MaxField);
        return number;
    }

    bool ReadFlag(Conversion& conversion) {
        switch (*m_cursor) {
            case '-': conversion.leftAligned = true; break;
            case '0': conversion.zeroPadded = true; break;
            case '#': conversion.alternate = true; break;
            case '+': conversion.positiveSign = '+'; break;
            case ' ': conversion.positiveSign = conversion.positiveSign ? conversion.positiveSign : ' '; break;
            default: return false;
        }
        ++m_cursor;
        return true;
    }

    /// Only "h" matters: every other size is known from the argument.
    bool ReadSizePrefix(Conversion& conversion) {
        if (Accept('h')) return conversion.isShort = true;
        if (!Accept('I')) return Accept('l') || Accept('L') || Accept('w') || Accept('z');
        if (Accept('6')) Accept('4');
        if (Accept('3')) Accept('2');
        return true;
    }

    Conversion ReadConversion() {
        Conversion conversion;
        while (ReadFlag(conversion)) {
        }
        const int width = ReadNumber();
        conversion.leftAligned |= width < 0;
        conversion.width = std::abs(width);
        if (Accept('.')) conversion.precision = ReadNumber();
        while (ReadSizePrefix(conversion)) {
        }
        // Any other character ends the conversion and is printed as it stands, as the run-time does.
        constexpr std::string_view Letters = "%dsfiuoxXeEgGcCSpn";
        if (std::ranges::find(Letters, *m_cursor) != Letters.end()) conversion.letter = static_cast<char>(*m_cursor++);
        return conversion;
    }

    void Print(Conversion conversion) {
        if (conversion.letter == '%') m_out += Char('%');
        if (conversion.letter == '%' || !conversion.letter) return;
        const FormatArgument* argument = NextArgument();
        if (!argument) return;
        switch (conversion.letter) {
            case 'n': return;
            case 's':
            case 'S': return PrintText(conversion, *argument);
            case 'c':
            case 'C': {
                const auto character = static_cast<Char>(IntegerOf(*argument));
                return PrintPadded(conversion, View(&character, 1), 0);
            }
            case 'p':
                conversion.letter = 'X';
                conversion.precision = 2 * sizeof(void*);
                [[fallthrough]];
            case 'u':
            case 'o':
            case 'x':
            case 'X': return PrintInteger(conversion, UnsignedText(conversion, *argument));
            case 'd':
            case 'i': return PrintInteger(conversion, SignedText(conversion, *argument));
            default: return PrintNumber(conversion, RealText(conversion, RealOf(*argument)));
        }
    }

    void PrintText(const Conversion& conversion, const FormatArgument& argument) {
        const auto print = [&](View text) {
            PrintPadded(conversion, conversion.precision < 0 ? text : text.substr(0, conversion.precision), 0);
        };
        constexpr bool Wide = std::is_same_v<Char, wchar_t>;
        if (argument.kind == Kind::WideText) {
            const std::wstring_view text(argument.wide, argument.size);
            if constexpr (Wide)
                print(text);
            else
                print(WideToAnsi(text));
        } else if (argument.kind == Kind::NarrowText) {
            const std::string_view text(argument.narrow, argument.size);
            if constexpr (Wide)
                print(AnsiToWide(text));
            else
                print(text);
        }
    }

    void PrintInteger(Conversion conversion, std::string_view text) {
        if (conversion.precision >= 0) conversion.zeroPadded = false;
        PrintNumber(conversion, text);
    }

    void PrintNumber(const Conversion& conversion, std::string_view text) {
        const bool hasRadix = text.starts_with("0x") || text.starts_with("0X");
        const bool hasSign = text.starts_with('-') || text.starts_with('+') || text.starts_with(' ');
        PrintPadded(conversion, text, hasRadix ? 2 : hasSign ? 1 : 0);
    }

    /// Zeros go after the first `prefixLength` characters, blanks before or after all of them.
    template <class Text>
    void PrintPadded(const Conversion& conversion, Text text, std::size_t prefixLength) {
        const std::size_t start = m_out.size();
        m_out.resize(start + text.size());
        std::ranges::copy(text, m_out.begin() + start);
        if (conversion.width <= std::ssize(text)) return;
        const std::size_t padding = conversion.width - text.size();
        if (conversion.leftAligned)
            m_out.append(padding, ' ');
        else if (conversion.zeroPadded)
            m_out.insert(start + prefixLength, padding, '0');
        else
            m_out.insert(start, padding, ' ');
    }

    std::basic_string<Char>& m_out;
    const Char* m_cursor;
    const FormatArgument* m_argument;
    const FormatArgument* m_argumentsEnd;
};

}  // namespace

void AppendFormatted(std::wstring& out, const wchar_t* format, FormatArguments arguments) {
    if (format) Formatter(out, format, arguments).Run();
}

void AppendFormatted(std::string& out, const char* format, FormatArguments arguments) {
    if (format) Formatter(out, format, arguments).Run();
}

void AppendFixed(std::string& out, double value, int decimals) {
    if (decimals < 0) decimals = DefaultDecimals;
    if (!TryAppendFixed(out, value, decimals)) AppendRunTimeReal(out, value, decimals, 'f', false);
}

}  // namespace Corvane
