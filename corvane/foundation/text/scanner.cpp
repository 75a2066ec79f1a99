// The comma-field scanner.
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/framework/core/numbers.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace Corvane {
namespace {

using Text = std::wstring_view;

constexpr wchar_t FieldLetters[] = L"sdlfg*";
constexpr wchar_t NoLetter = L'\0';
constexpr wchar_t SkipLetter = L'*';

// Where ScanNextField goes on, in characters from the start of the line. npos marks a line that is
// used up, and stays until sscanf_next_begin.
std::size_t g_nextFieldPosition = 0;

Text FirstLine(const wchar_t* text) {
    const Text whole = text ? text : L"";
    return whole.substr(0, whole.find(L'\n'));
}

/// Takes one field off the format and returns the letter that decides its kind.
wchar_t TakeField(Text& format) {
    const Text field = format.substr(0, format.find(L','));
    // The comma goes with its field; the last field has none, hence the limit.
    format.remove_prefix(std::min(field.size() + 1, format.size()));
    const std::size_t letter = field.find_last_of(FieldLetters);
    return letter == Text::npos ? NoLetter : field[letter];
}

std::optional<Text> TakeToken(Text& input) {
    input.remove_prefix(std::min(input.find_first_not_of(L" \t"), input.size()));
    if (input.empty()) return std::nullopt;
    const Text token = input.substr(0, input.find_first_of(L", \t"));
    // Only one separator is taken, so "1,,3" yields "1", an empty token and "3". After "1,"
    // nothing is left, which counts as no token rather than an empty one.
    input.remove_prefix(std::min(token.size() + 1, input.size()));
    return token;
}

double NumberOf(Text token, wchar_t letter) {
    // The letter decides the value, not the target: "2.7" read by "%d" into a double stores 2.
    if (letter == L'd' || letter == L'l') return ParseInt(token);
    // By "f" the value is rounded to float even when a double receives it.
    return letter == L'f' ? static_cast<float>(ParseReal(token)) : ParseReal(token);
}

}  // namespace

void StoreToken(const ScanTarget& target, Text token, wchar_t letter) {
    using Kind = ScanTarget::Kind;
    // The token is already taken by now, so a null target passes over its field and ScanFields
    // still counts it.
    if (!target.address) return;
    switch (target.kind) {
        case Kind::Characters: CopyText(static_cast<wchar_t*>(target.address), target.size, token); break;
        case Kind::String: *static_cast<CString*>(target.address) = token; break;
        case Kind::Float: *static_cast<float*>(target.address) = static_cast<float>(NumberOf(token, letter)); break;
        case Kind::Double: *static_cast<double*>(target.address) = NumberOf(token, letter); break;
        case Kind::Integer: {
            const int value = SaturatedInt(NumberOf(token, letter));
            // The smaller size limits the write, so a two-byte variable receives two bytes of the
            // int and its neighbours stay untouched.
            std::memcpy(target.address, &value, std::min(target.size, sizeof value));
            break;
        }
    }
}

int ScanFields(const wchar_t* input, const wchar_t* format, std::initializer_list<ScanTarget> targets) {
    const ScanTarget* target = targets.begin();
    Text tokens = FirstLine(input);
    int stored = 0;
    // Ends with whichever runs out first, fields or targets; targets beyond the last field keep
    // their values.
    for (Text fields = FirstLine(format); !fields.empty() && target != targets.end();) {
        const wchar_t letter = TakeField(fields);
        // A field without a letter uses up neither a token nor a target.
        if (letter == NoLetter) continue;
        const std::optional<Text> token = TakeToken(tokens);
        if (letter == SkipLetter) continue;
        // The target moves on even without a token, so "5" read by "%d,%d" stores 5 and 0 and
        // returns 1.
        StoreToken(*target++, token.value_or(L""), letter);
        if (token) ++stored;
    }
    return stored;
}

int ScanNextField(const wchar_t* input, const wchar_t* format, std::initializer_list<ScanTarget> targets) {
    if (!input) return 0;
    Text fields = FirstLine(format);
    // A first field without a letter counts as read, but only where a later field has one.
    const bool isEmptyField = fields.find(L',') != Text::npos && fields.find_first_of(FieldLetters) != Text::npos;
    const wchar_t letter = TakeField(fields);
    if (letter == NoLetter) return isEmptyField;

    const Text line = FirstLine(input);
    Text tokens = line.substr(std::min(g_nextFieldPosition, line.size()));
    const std::optional<Text> token = TakeToken(tokens);
    // What remains is the tail of the line, so its length gives the position. For "10 20" the
    // first call leaves 3, the second npos, and a third returns 0.
    g_nextFieldPosition = tokens.empty() ? Text::npos : line.size() - tokens.size();
    if (letter != SkipLetter && targets.size() > 0) StoreToken(*targets.begin(), token.value_or(L"\n"), letter);
    return token.has_value();
}

CString FirstToken(const wchar_t* line) {
    CString token;
    // Goes through ScanFields, which leaves the shared position alone, so this may be called
    // between two calls of sscanf_next.
    ScanFields(line, L"%s", {&token});
    return token;
}

}  // namespace Corvane

void sscanf_next_begin() {
    Corvane::g_nextFieldPosition = 0;
}
