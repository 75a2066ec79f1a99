// One argument of the formatter, with its type kept.
#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

class CString;

namespace Corvane {

/// A value for a conversion of a format. Texts are borrowed, so an argument lives for one call only.
struct FormatArgument {
    enum class Kind { Signed, Unsigned, Real, WideText, NarrowText, Pointer };

    template <std::integral Integer>
    FormatArgument(Integer value)
        : kind(std::is_signed_v<Integer> ? Kind::Signed : Kind::Unsigned), size(sizeof(+value)), integer(value) {}
    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum value)
        : FormatArgument(static_cast<std::underlying_type_t<Enum>>(value)) {}
    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    FormatArgument(std::wstring_view text) : kind(Kind::WideText), size(text.size()), wide(text.data()) {}
    FormatArgument(std::string_view text) : kind(Kind::NarrowText), size(text.size()), narrow(text.data()) {}
    FormatArgument(const wchar_t* text) : FormatArgument(std::wstring_view(text ? text : L"(null)")) {}
    FormatArgument(const char* text) : FormatArgument(std::string_view(text ? text : "(null)")) {}
    template <std::derived_from<CString> String>
    FormatArgument(const String& text) : FormatArgument(text.GetString()) {}
    FormatArgument(const void* value) : kind(Kind::Pointer), pointer(value) {}

    Kind kind;
    std::size_t size = 0;  ///< Bytes of an integer after promotion; characters of a text.
    union {
        long long integer;
        double real;
        const wchar_t* wide;
        const char* narrow;
        const void* pointer;
    };
};

}  // namespace Corvane
