// A host's character buffer, with its size where that can be known.
#pragma once

#include <concepts>
#include <cstddef>

namespace Corvane {

/// Made from an array, it knows the array's size. A bare pointer is taken to have room for `AssumedCapacity`
/// characters; write `{pointer, capacity}` for any other size. Both count the terminator.
struct TextBuffer {
    static constexpr std::size_t AssumedCapacity = 100;

    TextBuffer(wchar_t* text, std::size_t size) : characters(text), capacity(size) {}
    template <std::size_t Size>
    TextBuffer(wchar_t (&text)[Size]) : TextBuffer(text, Size) {}
    template <std::same_as<wchar_t*> Pointer>
    TextBuffer(const Pointer& text) : TextBuffer(text, AssumedCapacity) {}

    wchar_t* characters;
    std::size_t capacity;
};

}  // namespace Corvane
