// Reading the lines, marks and tokens of data files.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

#include <cstdio>

namespace Corvane {
/// Whether the line begins with "##" or "//".
CORVANE_API bool IsCommentLine(const CString& line);
/// The next line that is no comment, whole and without its line end. False when none is left.
CORVANE_API bool ReadDataLine(FILE* stream, CString& line);
}  // namespace Corvane

/// Reads the next line that does not begin with "##" or "//", with its line feed. The buffer is empty for an empty
/// line and when no line is left. A line that does not fit is cut; the next call reads the line after it.
CORVANE_API void fgets_skip_comment(wchar_t* buffer, int size, FILE* stream);
/// The same for the next line whose first token does not begin with `marker`; an empty line keeps its line feed.
CORVANE_API void fgets_skip_comment(wchar_t* buffer, int size, FILE* stream, const wchar_t* marker);

/// Finds the line whose first token is `mark` (BiaoShi), from the current position up to the offset `end`, then once
/// more from the offset `start`. 1 with the stream at that line, else 0.
CORVANE_API int Find_BiaoShi(FILE* stream, const wchar_t* mark, long start, long end);

/// Reads the next token, ended by a blank, comma or line feed; each byte becomes one character. `token` holds 101
/// characters, and is empty at the end. The rest of a longer token comes with the next call.
CORVANE_API void read_one_unit(wchar_t* token, FILE* stream);
/// The same from `*position` of a text, which moves on. Only blanks and commas separate tokens.
CORVANE_API void read_one_unit_from_string(wchar_t* token, const wchar_t* text, int* position);
