// Commands embedded in calculation text.
#include <corvane/foundation/markup/script_markup.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/foundation/text/text_stream.h>

using namespace Corvane::Script;

// Writes commands between the markers and takes a style command apart again. Both sides go by
// column: QuovelScript_Text pads its numbers to a fixed width and ParseStyleCommand cuts there, so
// the text itself may hold digits or blanks.
std::optional<StyledText> Corvane::Script::ParseStyleCommand(const CString& command) {
    constexpr int NumbersStart = 10, NumbersLength = 21;
    if (command.Find(StyleCommand) < 0) return std::nullopt;
    StyledText styled;
    YDVsscanf::vsscanf(command.Mid(NumbersStart, NumbersLength), L"%d,%f", &styled.colour, &styled.scale);
    styled.text = command.Mid(NumbersStart + NumbersLength);
    return styled;
}

int QuovelScript(FILE* stream, const wchar_t* command) {
    return Corvane::PrintText(stream, L"\n%s%s%s\n", StartMarker, CString(command), EndMarker);
}

int QuovelScript_Text(FILE* stream, const wchar_t* text, DWORD colour, float scale) {
    // The name takes 10 characters and the numbers 11 + 1 + 9 = 21, matching NumbersStart and
    // NumbersLength; change them together.
    const CString command = Corvane::Format(L"TextStyle=%11d %9.3f%s", colour, scale, CString(text));
    return Corvane::PrintText(stream, L"%s%s%s", StartMarker, command, EndMarker);
}

int ColorText(FILE* stream, const wchar_t* text, int isSatisfied) {
    return QuovelScript_Text(stream, text, isSatisfied ? RGB(0, 0, 0) : RGB(255, 0, 0), 1);
}
