// Commands embedded in calculation text, for the programs that later show or print it.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

#include <cstdio>
#include <optional>

namespace Corvane::Script {

/// A block is the start marker, a command and the end marker.
inline constexpr wchar_t StartMarker[] = L"%%%[QuovelScript%%%";
inline constexpr wchar_t EndMarker[] = L"%%%QuovelScript]%%%";
inline constexpr wchar_t StyleCommand[] = L"TextStyle=";
inline constexpr wchar_t DrawingCommand[] = L"InsertDxf=";

/// What a style command asks for.
struct StyledText {
    COLORREF colour = 0;
    float scale = 1;  ///< Of the surrounding text's height.
    CString text;
};

/// The parts of a style command; nothing for any other command.
CORVANE_API std::optional<StyledText> ParseStyleCommand(const CString& command);

}  // namespace Corvane::Script

/// Writes a block on a line of its own. Like the other writers it returns 0 when the write fails.
CORVANE_API int QuovelScript(FILE* stream, const wchar_t* command);
/// Writes a block that shows `text` in a colour, with its height multiplied by `scale`.
CORVANE_API int QuovelScript_Text(FILE* stream, const wchar_t* text, DWORD colour, float scale);
/// Writes a block that shows `text` black when `isSatisfied` is nonzero, else red.
CORVANE_API int ColorText(FILE* stream, const wchar_t* text, int isSatisfied);
