// Pages that the rich-edit control lays out and draws itself.
#include <corvane/framework/printing/rich_text_pages.h>

#include <algorithm>
#include <vector>

namespace Corvane {
namespace {

constexpr int TwipsPerInch = 1440;

class FormattedPages : public RichTextPages {
public:
    FormattedPages(HWND control, HDC printer, const CRect& area) : m_control(control), m_printer(printer) {
        const auto twips = [&](int pixels, int axis) {
            return ::MulDiv(pixels, TwipsPerInch, ::GetDeviceCaps(printer, axis));
        };
        m_area = {twips(area.left, LOGPIXELSX), twips(area.top, LOGPIXELSY), twips(area.right, LOGPIXELSX),
                  twips(area.bottom, LOGPIXELSY)};
        GETTEXTLENGTHEX request{GTL_PRECISE | GTL_NUMCHARS, CP_WINUNICODE};
        const LRESULT length = ::SendMessage(control, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request), 0);
        for (LONG start = 0; start < length;) {
            const LONG next = Format(printer, start, FALSE);
            if (next <= start) break;
            m_starts.push_back(std::exchange(start, next));
        }
    }
    ~FormattedPages() override { ::SendMessage(m_control, EM_FORMATRANGE, FALSE, 0); }

    int Count() const override { return static_cast<int>(m_starts.size()); }
    void Draw(HDC dc, int page) override { Format(dc, m_starts.at(static_cast<size_t>(page)), TRUE); }

private:
    LONG Format(HDC dc, LONG start, BOOL draw) const {
        FORMATRANGE range{dc, m_printer, m_area, m_area, {start, -1}};
        return static_cast<LONG>(
            ::SendMessage(m_control, EM_FORMATRANGE, static_cast<WPARAM>(draw), reinterpret_cast<LPARAM>(&range)));
    }

    HWND m_control;
    HDC m_printer;
    RECT m_area{};
    std::vector<LONG> m_starts;
};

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

// Wine does not leave a table at the end of its group, and loses all that follows. To other readers a paragraph reset
// at the end of a group means nothing.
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
        if (piece != "\\row") continue;
        const size_t next = rtf.find_first_not_of(" \r\n");
        if (next != rtf.npos && rtf[next] == '}') text += "\\pard";
    }
    return text;
}

}  // namespace

// Wine's control does not answer EM_FORMATRANGE.
std::unique_ptr<RichTextPages> Paginate(HWND control, std::string_view source, HDC printer, const CRect& area) {
    if (area.IsRectEmpty()) return nullptr;
    auto pages = std::make_unique<FormattedPages>(control, printer, area);
    if (pages->Count() > 0) return pages;
    return PaginateColumn(source, printer, area);
}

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
