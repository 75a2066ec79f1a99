// How the bytes of text files become characters and back.
//
// The bytes follow the C run-time's locale where the host has set one. In the "C" locale they are code page 936, so
// that Chinese survives. In that code page character 128, the plus-minus glyph of the shape fonts, is byte 0x80.
// What cannot be converted becomes "?".
#pragma once

#include <corvane/export.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Corvane {

/// The characters that these bytes of a text file stand for.
CORVANE_API std::wstring DecodeText(std::string_view bytes);
/// The same for a file that names the code page of its bytes; 0 is that of text files. Code page 65001 is UTF-8.
CORVANE_API std::wstring DecodeText(std::string_view bytes, unsigned codePage);
/// The code page of text files: that of the C run-time's locale, or 936 in the "C" locale.
CORVANE_API unsigned TextCodePage();
/// Whether this byte of a text file begins a character of two bytes.
CORVANE_API bool IsLeadByte(char byte);
/// The bytes that stand for this text in a text file.
CORVANE_API std::string EncodeText(std::wstring_view text);
/// Appends the result of EncodeText.
CORVANE_API void AppendEncodedText(std::string& bytes, std::wstring_view text);
/// Appends the bytes of one character, a single UTF-16 unit or a surrogate pair, in the code page of text files, when
/// that code page holds it so that every reader gives it back: DecodeText, and programs that follow Windows' table of
/// the code page. Says whether it did; when not, nothing is appended.
CORVANE_API bool AppendHeldCharacter(std::string& bytes, std::wstring_view character);

/// Copies text into a field of `capacity` characters, cut to fit before a whole character and terminated. Returns the
/// characters copied.
CORVANE_API std::size_t CopyText(wchar_t* field, std::size_t capacity, std::wstring_view text);
template <std::size_t Capacity>
std::size_t CopyText(wchar_t (&field)[Capacity], const wchar_t* text) {
    return CopyText(field, Capacity, text ? text : L"");
}

}  // namespace Corvane

/// Converts from the system's ANSI code page into at most `capacity` characters, terminator included.
CORVANE_API void ToW(const char* source, wchar_t* target, unsigned capacity);
/// Converts to the system's ANSI code page into at most `capacity` bytes, terminator included. A cut never splits a
/// character.
CORVANE_API void ToA(const wchar_t* source, char* target, unsigned capacity);
