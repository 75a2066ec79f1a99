// The pointers through which exported functions take their arrays and inputs and hand back their results.
//
// An input or output that a function's comment calls optional may be null; an optional output is then not written.
// Any other null pointer, or an array with a negative count, makes the function give its failure result, or do
// nothing if it has none, and write none of its outputs. The checks are made once on entry, never per element.
#pragma once

#include <type_traits>

namespace Corvane {

/// Whether the caller gave each of the pointers, to data or to functions.
template <class... Pointers>
requires(std::is_pointer_v<Pointers>&&...) constexpr bool AllGiven(Pointers... pointers) {
    return ((pointers != nullptr) && ...);
}

/// Whether an array can be used for `count` elements: it is given, or none of it is to be touched.
template <class Element>
constexpr bool CanHold(const Element* array, long long count) {
    return array != nullptr || count <= 0;
}

/// Whether an array of `count` elements can be read or written: the count is not negative, and the array is given
/// unless the count is 0.
template <class Element>
constexpr bool IsArray(const Element* array, long long count) {
    return count >= 0 && CanHold(array, count);
}

}  // namespace Corvane
