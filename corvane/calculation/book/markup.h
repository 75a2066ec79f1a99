// The ANSI bytes of a book's text and the marks among them.
//
// The second byte of a Chinese character can look like a mark, so text is always walked by characters.
#pragma once

#include <corvane/framework/core/string.h>

#include <string>
#include <string_view>

namespace Corvane::Book {

/// The most bytes of a marked-up text or a formula.
inline constexpr std::size_t TextLimit = 1023;

/// The whole characters that fit into `TextLimit` bytes.
std::string LimitedBytes(const CString& text, UINT codePage);
bool HasChinese(std::string_view bytes, UINT codePage);
/// The text with a neutral style mark at each change between Chinese and Latin, so that each run gets its own font.
std::string SeparateLanguages(std::string_view bytes, UINT codePage);

}  // namespace Corvane::Book
