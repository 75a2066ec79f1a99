// The comma-field scanner with which the text formats split their lines.
//
// A format is a list of fields separated by commas, and each field takes one token of the input. Tokens end at a
// comma, blank or tab; the input ends at a line feed. The last of these letters in a field decides what it stores:
// s text, d int, l long, f float, g double, * nothing. So "%lf" stores a float and "%*s" a text.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

namespace Corvane {

/// Where a field goes. The type is kept, so a field that does not fit its variable cannot overrun it: a character
/// array is filled up to its size, a bare pointer up to 1000 characters, and a number is converted.
struct ScanTarget {
    enum class Kind { Characters, String, Integer, Float, Double };
    static constexpr std::size_t PointerCapacity = 1000;

    template <std::size_t Capacity>
    ScanTarget(wchar_t (&text)[Capacity]) : ScanTarget(&text) {}
    template <std::size_t Capacity>
    ScanTarget(wchar_t (*text)[Capacity]) : kind(Kind::Characters), address(text), size(Capacity) {}
    template <std::same_as<wchar_t*> Pointer>
    ScanTarget(const Pointer& text) : kind(Kind::Characters), address(text), size(PointerCapacity) {}
    ScanTarget(CString* text) : kind(Kind::String), address(text) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, wchar_t> && !std::same_as<Integer, bool>) ScanTarget(Integer* number)
        : kind(Kind::Integer), address(number), size(sizeof(Integer)) {}
    ScanTarget(float* number) : kind(Kind::Float), address(number) {}
    ScanTarget(double* number) : kind(Kind::Double), address(number) {}

    Kind kind;
    void* address;
    std::size_t size = 0;  ///< Characters of a text, bytes of an integer.
};

/// Stores a token, converted as the field letter says.
CORVANE_API void StoreToken(const ScanTarget& target, std::wstring_view token, wchar_t letter);

/// What YDVsscanf::vsscanf and sscanf_next call.
CORVANE_API int ScanFields(const wchar_t* input, const wchar_t* format, std::initializer_list<ScanTarget> targets);
CORVANE_API int ScanNextField(const wchar_t* input, const wchar_t* format, std::initializer_list<ScanTarget> targets);

/// The first token of a line, as the field "%s" takes it; empty when there is none.
CORVANE_API CString FirstToken(const wchar_t* line);

}  // namespace Corvane

namespace YDVsscanf {

/// Stores a token for each field and returns their number. A field without a token gets zero or the empty text. Two
/// commas in a row, or a blank before a comma, enclose an empty token. Integers are stored with 32 bits at most.
template <class... Targets>
int vsscanf(const wchar_t* input, const wchar_t* format, Targets&&... targets) {
    return Corvane::ScanFields(input, format, {Corvane::ScanTarget(targets)...});
}

}  // namespace YDVsscanf

/// Makes sscanf_next start at the beginning of its input. The position is shared by all callers.
CORVANE_API void sscanf_next_begin();

/// Stores the next token of `input`, which is the same in every call, by the format's first field. Without a token
/// the result is 0, and the target gets zero or the text "\n".
template <class... Targets>
int sscanf_next(const wchar_t* input, const wchar_t* format, Targets&&... targets) {
    return Corvane::ScanNextField(input, format, {Corvane::ScanTarget(targets)...});
}
