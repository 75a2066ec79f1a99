// Single lines on a stream that a host also reads or writes with fgetws and fwprintf.
//
// These agree with those functions on what the stream holds: bytes in text mode (see encoding.h), and UTF-16 in binary
// mode. They never read ahead or hold anything back, so they mix freely with the host's own calls.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/format.h>

#include <cstdio>
#include <optional>

namespace Corvane {

/// The next line, of any length, with its line feed where it has one. False, with an empty line, at the end.
CORVANE_API bool ReadLine(FILE* stream, CString& line);
/// The next character; nothing at the end.
CORVANE_API std::optional<wchar_t> ReadCharacter(FILE* stream);
/// The line without its line feed and a carriage return before it.
CORVANE_API CString WithoutLineEnd(const CString& line);

/// False for a null stream and for a failed write.
CORVANE_API bool WriteText(FILE* stream, const CString& text);
/// Writes formatted text (see format.h).
template <class... Args>
bool PrintText(FILE* stream, const wchar_t* format, const Args&... args) {
    return WriteText(stream, Format(format, args...));
}

}  // namespace Corvane
