// Single lines on a stream that a host also reads or writes.
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/text_stream.h>

namespace Corvane {
namespace {

template <class Char>
std::basic_string<Char> ReadThroughLineFeed(FILE* stream) {
    std::basic_string<Char> line;
    for (Char character; !line.ends_with('\n') && ReadStreamBytes(stream, &character, sizeof character);)
        line += character;
    return line;
}

}  // namespace

bool ReadLine(FILE* stream, CString& line) {
    if (!stream)
        line.Empty();
    else if (CarriesUtf16(stream))
        line = ReadThroughLineFeed<wchar_t>(stream);
    else
        line = DecodeText(ReadThroughLineFeed<char>(stream));
    return !line.IsEmpty();
}

std::optional<wchar_t> ReadCharacter(FILE* stream) {
    if (!stream) return std::nullopt;
    if (wchar_t character; CarriesUtf16(stream))
        return ReadStreamBytes(stream, &character, sizeof character) ? std::optional(character) : std::nullopt;
    char bytes[2];
    if (!ReadStreamBytes(stream, bytes, 1)) return std::nullopt;
    const bool readSecond = IsLeadByte(bytes[0]) && ReadStreamBytes(stream, bytes + 1, 1);
    const std::wstring text = DecodeText({bytes, readSecond ? 2u : 1u});
    // A lead byte without its trail must not swallow the separator that follows it.
    if (text.size() > 1) std::ungetc(static_cast<unsigned char>(bytes[1]), stream);
    return text[0];
}

CString WithoutLineEnd(const CString& line) {
    std::wstring_view text = line.View();
    if (text.ends_with(L'\n')) text.remove_suffix(text.ends_with(L"\r\n") ? 2 : 1);
    return text;
}

bool WriteText(FILE* stream, const CString& text) {
    if (!stream) return false;
    if (CarriesUtf16(stream)) return WriteStreamBytes(stream, text.GetString(), text.View().size() * sizeof(wchar_t));
    const std::string bytes = EncodeText(text.View());
    return WriteStreamBytes(stream, bytes.data(), bytes.size());
}

}  // namespace Corvane
