// Finds the marks in a book's text.
#include <corvane/calculation/book/markup.h>
#include <corvane/calculation/book/rtf.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/framework/core/ansi.h>

#include <algorithm>

namespace Corvane::Book {
namespace {

// Splits the ANSI bytes of a text into segments at the marks for position, colour and style.
// TakeSegment collects characters up to the next mark, moves the position past it and returns its
// kind; the values of a colour or style mark are left in the m_nSeg and m_bSeg members.
// SeparateLanguages works the other way and puts style marks in, which ResetTxtType applies to a
// caller's text within TextLimit.
constexpr char Raise = '^';
constexpr char Lower = '`';
constexpr char Level = '~';
constexpr char Colour = '\x01';
constexpr char Style = '\x02';
constexpr std::size_t CodeDigits = 2;  // They follow a colour or a style mark.
// Code 00 keeps weight and slant and names no font, so ReadStyleMark takes all three from the
// current environment.
constexpr char NeutralStyle[] = {Style, '0', '0', '\0'};

/// The tens digit of a style mark.
enum StyleChange { Keep, ItalicOff, ItalicOn, BoldOff, BoldOn };

bool IsPositionMark(char byte) {
    return byte == Raise || byte == Lower || byte == Level;
}

// The position must lie inside the bytes. A lead byte at the very end comes back as a single byte,
// because substr stops there.
std::string_view CharacterAt(std::string_view bytes, std::size_t position, UINT codePage) {
    const auto first = static_cast<BYTE>(bytes[position]);
    return bytes.substr(position, first > 0x80 && IsDBCSLeadByteEx(codePage, first) ? 2 : 1);
}

bool IsChinese(std::string_view character) {
    constexpr BYTE FirstChineseByte = 0xA1;
    return character.size() > 1 || static_cast<BYTE>(character[0]) >= FirstChineseByte;
}

void CutToLimit(std::string& bytes, UINT codePage) {
    if (bytes.size() <= TextLimit) return;
    std::size_t length = 0;
    // Remembers the last character boundary within the limit. With a two-byte character at 1022,
    // the next boundary would be 1024, so the text is cut to 1022 bytes and the character is
    // dropped whole.
    for (std::size_t next = 0; next <= TextLimit; next += CharacterAt(bytes, next, codePage).size()) length = next;
    bytes.resize(length);
}

}  // namespace

std::string LimitedBytes(const CString& text, UINT codePage) {
    // The first cut only bounds the conversion: 1023 Chinese characters can still make 2046 bytes,
    // which CutToLimit brings down to 1022.
    std::string bytes = WideToAnsi(text.View().substr(0, TextLimit), codePage);
    CutToLimit(bytes, codePage);
    return bytes;
}

bool HasChinese(std::string_view bytes, UINT codePage) {
    // Up to the first Chinese character every byte is a character.
    for (std::size_t position = 0; position < bytes.size(); ++position)
        if (IsChinese(CharacterAt(bytes, position, codePage))) return true;
    return false;
}

std::string SeparateLanguages(std::string_view bytes, UINT codePage) {
    std::string separated;
    bool wasChinese = false;
    for (std::size_t position = 0; position < bytes.size();) {
        const std::string_view character = CharacterAt(bytes, position, codePage);
        const bool isChinese = IsChinese(character);
        // No style mark goes in at the start or directly before a position mark.
        if (position > 0 && isChinese != wasChinese && !IsPositionMark(character[0])) separated += NeutralStyle;
        separated += character;
        wasChinese = isChinese;
        position += character.size();
    }
    return separated;
}

}  // namespace Corvane::Book

using namespace Corvane;
using namespace Corvane::Book;

int CRTF::FindChtext(CString text) {
    return HasChinese(WideToAnsi(text.View()), CP_ACP);
}

// Rewrites the text in place. It grows by three bytes at each change of language, so the buffer
// needs room for TextLimit + 1 bytes, however short the text is.
int CRTF::ResetTxtType(char* text) {
    if (!text || !*text) return 0;
    std::string separated = SeparateLanguages(text, CP_ACP);
    CutToLimit(separated, CP_ACP);
    std::copy_n(separated.c_str(), separated.size() + 1, text);
    return 1;
}

int CRTF::ResetTxtType(CString& text) {
    // The array is filled with zeros because copy() adds no terminator.
    char bytes[TextLimit + 1] = "";
    LimitedBytes(text, CP_ACP).copy(bytes, TextLimit);
    if (!ResetTxtType(bytes)) return 0;
    text = AnsiToWide(bytes);
    return 1;
}

// Passes no segment buffer, but the colour and style members still change when the mark found is
// one of those.
int CRTF::FindNextSegBegin(const char* text, int pos, int& next) {
    next = pos;
    return FindOneSeg(text, next, nullptr);
}

// A negative position starts at 0 and a null text counts as empty. The segment buffer must hold
// the whole segment and its terminator; room for the rest of the text is enough.
int CRTF::FindOneSeg(const char* text, int& pos, char* segment) {
    std::size_t position = std::max(pos, 0);
    std::string found;
    const Mark mark = TakeSegment(CP_ACP, text ? text : "", position, found);
    if (segment) std::copy_n(found.c_str(), found.size() + 1, segment);
    pos = static_cast<int>(std::min<std::size_t>(position, INT_MAX));
    return mark;
}

CRTF::Mark CRTF::TakeSegment(UINT codePage, std::string_view text, std::size_t& position, std::string& segment) {
    segment.clear();
    while (position < text.size()) {
        const std::string_view character = CharacterAt(text, position, codePage);
        const char first = character[0];
        position += character.size();
        if (IsPositionMark(first)) {
            // A doubled mark stands for the character itself: "a^^b" yields "a^b", with the second
            // mark skipped.
            const bool isDoubled = text.substr(position).starts_with(first);
            if (!isDoubled) return first == Raise ? Superscript : first == Lower ? Subscript : Normal;
            ++position;
        } else if (first == Colour || first == Style) {
            const int code = ParseInt(text.substr(position, CodeDigits));
            // In a text that ends within the code this goes past the end, which the loop test of
            // the next call allows for.
            position += CodeDigits;
            if (first == Colour)
                m_nSegColor = code;
            else
                ReadStyleMark(code);
            return first == Colour ? ColourMark : StyleMark;
        }
        segment += character;
    }
    // The position ends up beyond the text, while the segment still holds what followed the last
    // mark, so the caller must use it on EndOfText too.
    ++position;
    return EndOfText;
}

// Code 42 means bold on and font 1, with the slant taken from the environment rather than from the
// mark before. A tens digit above 4 leaves weight and slant as they were and sets only the font.
void CRTF::ReadStyleMark(int code) {
    const int change = code / 10, font = code % 10;
    if (change <= BoldOn) {
        m_bSegItalic = change == ItalicOff ? 0 : change == ItalicOn ? 1 : m_CurEnv.bItalic;
        m_bSegBold = change == BoldOff ? 0 : change == BoldOn ? 1 : m_CurEnv.bBold;
    }
    m_nSegFont = font > 0 ? font - 1 : m_CurEnv.nZiTi;
}
