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

/// Whether RTF ends the paragraph that it is written into, with a paragraph mark or the end of a cell or a row. A page
/// break does not.
inline bool EndsParagraph(std::wstring_view rtf) {
    for (const std::wstring_view word : {L"\\par", L"\\cell", L"\\row"}) {
        for (size_t at = rtf.find(word); at != rtf.npos; at = rtf.find(word, at + 1)) {
            const size_t after = at + word.size();
            if (after == rtf.size() || !std::iswalpha(rtf[after])) return true;
        }
    }
    return false;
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
