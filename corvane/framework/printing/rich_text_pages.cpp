// Pages that the rich-edit control lays out and draws itself.
#include <corvane/framework/printing/rich_text_pages.h>

#include <utility>
#include <vector>

namespace Corvane {
namespace {

constexpr int TwipsPerInch = 1440;

// The constructor finds the pages by formatting without drawing and keeps only the first character
// of each. Draw formats again from there, with the same printer and area, so that the page breaks
// at the same place.
class FormattedPages : public RichTextPages {
public:
    FormattedPages(HWND control, HDC printer, const CRect& area) : m_control(control), m_printer(printer) {
        const auto twips = [&](int pixels, int axis) {
            // 300 pixels at 600 to the inch give 720 twips, the unit that EM_FORMATRANGE takes.
            return ::MulDiv(pixels, TwipsPerInch, ::GetDeviceCaps(printer, axis));
        };
        m_area = {twips(area.left, LOGPIXELSX), twips(area.top, LOGPIXELSY), twips(area.right, LOGPIXELSX),
                  twips(area.bottom, LOGPIXELSY)};
        GETTEXTLENGTHEX request{GTL_PRECISE | GTL_NUMCHARS, CP_WINUNICODE};
        const LRESULT length = ::SendMessage(control, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request), 0);
        for (LONG start = 0; start < length;) {
            const LONG next = Format(printer, start, FALSE);
            // Without progress the loop would not end. A control that answers 0 at once leaves no
            // pages, which sends Paginate to the column.
            if (next <= start) break;
            m_starts.push_back(std::exchange(start, next));
        }
    }
    // A null range makes the control free what it cached for formatting, so it must still exist
    // here.
    ~FormattedPages() override { ::SendMessage(m_control, EM_FORMATRANGE, FALSE, 0); }

    int Count() const override { return static_cast<int>(m_starts.size()); }
    void Draw(HDC dc, int page) override { Format(dc, m_starts.at(static_cast<size_t>(page)), TRUE); }

private:
    LONG Format(HDC dc, LONG start, BOOL draw) const {
        // The -1 means up to the end of the text; the area ends the page.
        FORMATRANGE range{dc, m_printer, m_area, m_area, {start, -1}};
        return static_cast<LONG>(
            ::SendMessage(m_control, EM_FORMATRANGE, static_cast<WPARAM>(draw), reinterpret_cast<LPARAM>(&range)));
    }

    HWND m_control;
    HDC m_printer;
    RECT m_area{};
    std::vector<LONG> m_starts;
};

}  // namespace

// Wine's control does not answer EM_FORMATRANGE.
std::unique_ptr<RichTextPages> Paginate(HWND control, std::string_view source, HDC printer, const CRect& area) {
    if (area.IsRectEmpty()) return nullptr;
    auto pages = std::make_unique<FormattedPages>(control, printer, area);
    if (pages->Count() > 0) return pages;
    return PaginateColumn(source, printer, area);
}

}  // namespace Corvane
