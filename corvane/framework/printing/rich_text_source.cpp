// Feeding RTF to a rich-edit engine. What Wine's reader gets wrong is first said in another way that means the same.
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/printing/rich_text_pages.h>

#include <algorithm>
#include <charconv>

namespace Corvane {
namespace {

constexpr double TwipsPerHundredth = 1440.0 / 2540;  // of a millimetre
constexpr size_t LongestPictureHead = 400;

// Takes the next control word or symbol, or the text up to the next one, from `rtf`.
std::string_view TakePiece(std::string_view& rtf) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    size_t length = rtf.find('\\');
    if (length == 0) {
        const auto wordEnd = std::find_if_not(rtf.begin() + 1, rtf.end(), isLetter);
        length = std::max<size_t>(static_cast<size_t>(wordEnd - rtf.begin()), 2);
    }
    const std::string_view piece = rtf.substr(0, length);
    rtf.remove_prefix(piece.size());
    return piece;
}

double NumberOf(std::string_view rtf, std::string_view word, double absent) {
    while (!rtf.empty()) {
        int number = 0;
        if (TakePiece(rtf) != word) continue;
        if (std::from_chars(rtf.data(), rtf.data() + rtf.size(), number).ec == std::errc()) return number;
    }
    return absent;
}

// The reader sizes a metafile by its goal alone. This takes the picture's head and gives one with the final size.
std::string TakeMetafileHead(std::string_view& rtf) {
    std::string_view head = rtf.substr(0, std::min(rtf.find_first_of("{}"), LongestPictureHead));
    const size_t lastWord = head.rfind('\\');
    if (lastWord == head.npos || NumberOf(head, "\\wmetafile", 0) == 0) return {};
    head = head.substr(0, head.find_first_of(" \r\n", lastWord));
    rtf.remove_prefix(head.size());
    const auto goal = [&](const std::string& extent, std::string_view scale) {
        const double twips = NumberOf(head, extent + "goal", NumberOf(head, extent, 0) * TwipsPerHundredth);
        return extent + "goal" + std::to_string(SaturatedInt(twips * NumberOf(head, scale, 100) / 100));
    };
    return std::string(head) + goal("\\picw", "\\picscalex") + goal("\\pich", "\\picscaley") +
           "\\picscalex100\\picscaley100";
}

bool EndsGroup(std::string_view rtf) {
    const size_t next = rtf.find_first_not_of(" \r\n");
    return next != rtf.npos && rtf[next] == '}';
}

std::string Prepared(std::string_view rtf, std::string_view pageBreak) {
    std::string text;
    while (!rtf.empty()) {
        const std::string_view piece = TakePiece(rtf);
        if (piece == "\\page" && piece != pageBreak) {
            text += pageBreak;
            if (rtf.starts_with(' ')) rtf.remove_prefix(1);
            continue;
        }
        text += piece;
        if (piece == "\\pict") text += TakeMetafileHead(rtf);
        // The reader would stay in the table after its group has ended, and lose all that follows.
        if (piece == "\\row" && EndsGroup(rtf)) text += "\\pard";
    }
    return text;
}

}  // namespace

RichTextSource::RichTextSource(std::string_view bytes, std::string_view pageBreak)
    : m_format(bytes.starts_with("{\\rtf") ? SF_RTF : SF_TEXT),
      m_text(m_format == SF_RTF ? Prepared(bytes, pageBreak) : std::string(bytes)),
      m_rest(m_text) {}

DWORD CALLBACK RichTextSource::Read(DWORD_PTR cookie, BYTE* buffer, LONG wanted, LONG* given) {
    std::string_view& rest = reinterpret_cast<RichTextSource*>(cookie)->m_rest;
    const size_t count = rest.copy(reinterpret_cast<char*>(buffer), static_cast<size_t>(wanted));
    rest.remove_prefix(count);
    *given = static_cast<LONG>(count);
    return 0;
}

}  // namespace Corvane
