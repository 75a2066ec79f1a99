// Pages cut from one long column of rich text, which a windowless engine lays out at the printer's resolution.
#include <corvane/framework/printing/rich_text_pages.h>
#include <corvane/framework/printing/text_host.h>

#include <commdlg.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace Corvane {
namespace {

constexpr IID TextServicesId{0x8d33f740, 0xcf58, 0x11ce, {0xa8, 0x9d, 0x00, 0xaa, 0x00, 0x6c, 0xad, 0xc5}};
constexpr int ColumnHeight = 100'000'000;  // within GDI's range of coordinates

// The engine drops page breaks, so they go in as a code point that no text may hold.
constexpr wchar_t BreakMark[] = L"\xFDD0";
constexpr std::string_view BreakMarkInRtf = "{\\uc1\\u-560?}";

std::string WithBreaksMarked(std::string_view rtf) {
    constexpr std::string_view Break = "\\page";
    std::string marked;
    while (!rtf.empty()) {
        const char after = rtf.size() > Break.size() ? rtf[Break.size()] : '}';
        if (rtf.starts_with(Break) && !std::isalpha(static_cast<unsigned char>(after))) {
            marked += BreakMarkInRtf;
            rtf.remove_prefix(Break.size() + (after == ' '));
        } else {
            const std::string_view piece = rtf.substr(0, rtf.starts_with("\\\\") ? 2 : rtf.find('\\', 1));
            marked += piece;
            rtf.remove_prefix(piece.size());
        }
    }
    return marked;
}

class ColumnPages : public RichTextPages {
public:
    ColumnPages(HDC printer, const CRect& area) : m_area(area), m_host(printer, Column()) {
        const auto create = reinterpret_cast<PCreateTextServices>(
            reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandle(L"riched20.dll"), "CreateTextServices")));
        IUnknown* engine = nullptr;
        if (!create || FAILED(create(nullptr, &m_host, &engine))) return;
        engine->QueryInterface(TextServicesId, reinterpret_cast<void**>(&m_pEngine));
        engine->Release();
    }
    ColumnPages(const ColumnPages&) = delete;
    ColumnPages& operator=(const ColumnPages&) = delete;
    ~ColumnPages() override {
        if (m_pEngine) m_pEngine->Release();
    }

    bool Load(std::string_view text) {
        const RECT column = Column();
        if (!m_pEngine || FAILED(m_pEngine->OnTxInPlaceActivate(&column))) return false;
        const std::string marked = RichTextSource(text).Format() == SF_RTF ? WithBreaksMarked(text) : std::string(text);
        RichTextSource source(marked);
        Send(EM_EXLIMITTEXT, 0, MAXLONG);
        Send(EM_STREAMIN, source.Format(), source.Stream());
        std::vector<int> breaks = TakeBreaks();
        Replace({-1, -1}, L"\r");  // an empty last line, whose top is the end of the text
        for (int& place : breaks) place = TopOf(place);
        Cut(GapsBetweenLines(), breaks);
        return true;
    }

    int Count() const override { return static_cast<int>(m_cuts.size()) - 1; }

    void Draw(HDC dc, int page) override {
        const auto index = static_cast<size_t>(page);
        RECT band{0, m_cuts.at(index), m_area.Width(), m_cuts.at(index + 1)};
        const RECTL bounds{0, 0, m_area.Width(), ColumnHeight};
        const int state = ::SaveDC(dc);
        ::OffsetViewportOrgEx(dc, m_area.left, m_area.top - band.top, nullptr);
        m_pEngine->TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr, dc, nullptr, &bounds, nullptr, &band, nullptr, 0,
                          TXTVIEW_ACTIVE);
        ::RestoreDC(dc, state);
    }

private:
    RECT Column() const { return {0, 0, m_area.Width(), ColumnHeight}; }

    int Send(UINT message, WPARAM wParam, LPARAM lParam = 0) const {
        LRESULT result = 0;
        m_pEngine->TxSendMessage(message, wParam, lParam, &result);
        return static_cast<int>(result);
    }

    void Replace(CHARRANGE range, const wchar_t* text) const {
        Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
    }

    int TopOf(int character) const {
        POINTL place{};
        Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), character);
        return place.y;
    }

    // Removes the marks and gives the characters that start a new page.
    std::vector<int> TakeBreaks() const {
        std::vector<int> starts;
        FINDTEXTEXW search{{0, -1}, BreakMark, {}};
        while (Send(EM_FINDTEXTEXW, FR_DOWN | FR_MATCHCASE, reinterpret_cast<LPARAM>(&search)) >= 0) {
            const int mark = search.chrgText.cpMin;
            const bool startsLine = Send(EM_LINEINDEX, static_cast<WPARAM>(Send(EM_EXLINEFROMCHAR, 0, mark))) == mark;
            Replace(search.chrgText, startsLine ? L"" : L"\r");
            search.chrg.cpMin = startsLine ? mark : mark + 1;
            starts.push_back(search.chrg.cpMin);
        }
        return starts;
    }

    // The heights, rising, that no line crosses. Inside a table row the next cell starts at the row's top again.
    std::vector<int> GapsBetweenLines() const {
        std::vector<int> gaps;
        const int lines = Send(EM_GETLINECOUNT, 0);
        for (int line = 0; line < lines; ++line) {
            const int top = TopOf(Send(EM_LINEINDEX, static_cast<WPARAM>(line)));
            while (!gaps.empty() && gaps.back() >= top) gaps.pop_back();
            gaps.push_back(top);
        }
        return gaps;
    }

    void Cut(const std::vector<int>& gaps, const std::vector<int>& breaks) {
        const int end = gaps.empty() ? 0 : gaps.back();
        do {
            const int top = m_cuts.back();
            const int limit = top + m_area.Height();
            const auto beyond = std::ranges::upper_bound(gaps, limit);
            // What is taller than a page is cut through.
            int cut = beyond != gaps.begin() && beyond[-1] > top ? beyond[-1] : limit;
            if (const auto forced = std::ranges::upper_bound(breaks, top); forced != breaks.end())
                cut = std::min(cut, *forced);
            m_cuts.push_back(cut);
        } while (m_cuts.back() < end);
    }

    CRect m_area;
    PrinterTextHost m_host;
    ITextServices* m_pEngine = nullptr;
    std::vector<int> m_cuts{0};  // the heights in the column at which the pages start, then the end
};

}  // namespace

std::unique_ptr<RichTextPages> PaginateColumn(std::string_view source, HDC printer, const CRect& area) {
    auto pages = std::make_unique<ColumnPages>(printer, area);
    if (!pages->Load(source)) return nullptr;
    return pages;
}

}  // namespace Corvane
