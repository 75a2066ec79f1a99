// The pointers through which exported functions take arrays and hand back their results.
//
// An output that a function's comment calls optional may be null, and is then not written. Any other null output
// makes the function give its failure result, or do nothing if it has none, and write none of its outputs.
#pragma once

namespace Corvane {

/// Whether the caller gave each of the pointers.
template <class... Pointees>
constexpr bool AllGiven(const Pointees*... pointers) {
    return ((pointers != nullptr) && ...);
}

/// Whether an array can be used for `count` elements: it is given, or none of it is to be touched.
template <class Element>
constexpr bool CanHold(const Element* array, long long count) {
    return array != nullptr || count <= 0;
}

}  // namespace Corvane
