// Small steps that all parts of the book writer share.
#pragma once

#include <corvane/calculation/book/rtf.h>
#include <corvane/foundation/files/stream_buffer.h>

#include <cwctype>
#include <string_view>

namespace Corvane::Book {

inline constexpr char HexDigits[] = "0123456789abcdef";

/// Appends a byte of text in the form that no reader can take for RTF syntax.
inline void AppendEscaped(CString& rtf, char byte) {
    const auto value = static_cast<unsigned char>(byte);
    const wchar_t escape[] = {L'\\', L'\'', static_cast<wchar_t>(HexDigits[value >> 4]),
                              static_cast<wchar_t>(HexDigits[value & 15])};
    rtf.Append({escape, std::size(escape)});
}

/// False when this or an earlier write to the stream has failed.
inline bool WriteBytes(FILE* stream, std::string_view bytes) {
    return (bytes.empty() || WriteStreamBytes(stream, bytes.data(), bytes.size())) && !std::ferror(stream);
}

/// What RTF leaves of the paragraph that it is written into.
enum class ParagraphLeft {
    AsItWas,  ///< It ends no paragraph and holds nothing that shows, such as a page break or a change of font.
    Ended,    ///< It ends a paragraph, with a paragraph mark or the end of a cell or a row, and holds nothing after.
    Filled,   ///< Text or a picture stands after the last end, in a paragraph that is still open.
};

namespace Detail {

inline bool IsWordLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

inline bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\r' || c == L'\n';
}

/// Where a group ends, from its brace, whatever it holds.
inline size_t AfterGroup(std::wstring_view rtf, size_t brace) {
    int depth = 0;
    for (size_t at = brace; at < rtf.size(); ++at) {
        if (rtf[at] == L'\\')
            ++at;
        else if (rtf[at] == L'{')
            ++depth;
        else if (rtf[at] == L'}' && --depth == 0)
            return at + 1;
    }
    return rtf.size();
}

/// Whether a group holds what never shows: a font, colour or style table, the information or an ignorable group.
inline bool IsDestination(std::wstring_view group) {
    for (const std::wstring_view word : {L"{\\*", L"{\\fonttbl", L"{\\colortbl", L"{\\stylesheet", L"{\\info"}) {
        if (group.starts_with(word)) return true;
    }
    return false;
}

}  // namespace Detail

/// Reads RTF for what it leaves of the paragraph that it is written into.
inline ParagraphLeft ParagraphAfter(std::wstring_view rtf) {
    ParagraphLeft left = ParagraphLeft::AsItWas;
    size_t at = 0;
    while (at < rtf.size()) {
        const wchar_t c = rtf[at];
        if (c == L'{' && Detail::IsDestination(rtf.substr(at))) {
            at = Detail::AfterGroup(rtf, at);
        } else if (c != L'\\') {
            if (c != L'{' && c != L'}' && !Detail::IsBlank(c)) left = ParagraphLeft::Filled;
            ++at;
        } else if (at + 1 < rtf.size() && !Detail::IsWordLetter(rtf[at + 1])) {
            // A control symbol: an escaped character, a hard blank or a hyphen shows.
            const wchar_t symbol = rtf[at + 1];
            if (symbol != L'*' && !Detail::IsBlank(symbol)) left = ParagraphLeft::Filled;
            at += symbol == L'\'' ? 4 : 2;
        } else {
            size_t end = at + 1;
            while (end < rtf.size() && Detail::IsWordLetter(rtf[end])) ++end;
            const std::wstring_view word = rtf.substr(at + 1, end - at - 1);
            if (word == L"par" || word == L"cell" || word == L"row") left = ParagraphLeft::Ended;
            if (word == L"pict" || word == L"tab" || word == L"u") left = ParagraphLeft::Filled;
            if (end < rtf.size() && rtf[end] == L'-') ++end;
            while (end < rtf.size() && rtf[end] >= L'0' && rtf[end] <= L'9') ++end;
            at = end < rtf.size() && rtf[end] == L' ' ? end + 1 : end;
        }
    }
    return left;
}

/// Gives the book its text environment back at the end of a scope.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(CRTF& book) : m_book(book), m_saved(book.m_CurEnv) {}
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { m_book.m_CurEnv = m_saved; }

private:
    CRTF& m_book;
    CRTF::CRtfEnv m_saved;
};

}  // namespace Corvane::Book
