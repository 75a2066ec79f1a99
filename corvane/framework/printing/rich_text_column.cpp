// Pages cut from one long column of rich text, which a windowless engine lays out at the printer's resolution.
#include <corvane/framework/printing/rich_text_pages.h>
#include <corvane/framework/printing/text_host.h>

#include <commdlg.h>
#include <richole.h>

#include <algorithm>
#include <map>
#include <vector>

namespace Corvane {
namespace {

constexpr IID TextServicesId{0x8d33f740, 0xcf58, 0x11ce, {0xa8, 0x9d, 0x00, 0xaa, 0x00, 0x6c, 0xad, 0xc5}};
constexpr IID RichEditOleId{0x00020d00, 0, 0, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr int HundredthsPerInch = 2540;  // of a millimetre
constexpr int TwipsPerInch = 1440;
constexpr int ColumnHeight = 100'000'000;  // within GDI's range of coordinates

// The engine drops page breaks, so they go in as a code point that no text may hold.
constexpr wchar_t BreakMark[] = L"\xFDD0";
constexpr std::string_view BreakMarkInRtf = "{\\uc1\\u-560?}";

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
    void operator()(HENHMETAFILE metafile) const { ::DeleteEnhMetaFile(metafile); }
};
template <class Object>
using Owned = std::unique_ptr<Object, Releaser>;

template <class Interface>
Owned<Interface> Query(IUnknown* object, const IID& id) {
    Interface* found = nullptr;
    if (object) object->QueryInterface(id, reinterpret_cast<void**>(&found));
    return Owned<Interface>(found);
}

// The engine leaves room for a metafile picture, but does not draw it.
struct Picture {
    CRect place;
    Owned<std::remove_pointer_t<HENHMETAFILE>> metafile;
};

HENHMETAFILE CopyMetafileOf(IUnknown* object) {
    const auto data = Query<IDataObject>(object, IID_IDataObject);
    FORMATETC format{CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF};
    STGMEDIUM medium{};
    if (!data || FAILED(data->GetData(&format, &medium))) return nullptr;
    const HENHMETAFILE copy = ::CopyEnhMetaFile(medium.hEnhMetaFile, nullptr);
    ::ReleaseStgMedium(&medium);
    return copy;
}

// Pictures that start at the top of one line stand on one base line, that of the tallest.
void StandOnBaseLines(std::vector<Picture>& pictures) {
    std::map<LONG, LONG> baseLines;
    for (const Picture& picture : pictures)
        baseLines[picture.place.top] = std::max(baseLines[picture.place.top], picture.place.bottom);
    for (Picture& picture : pictures) picture.place.OffsetRect(0, baseLines[picture.place.top] - picture.place.bottom);
}

class ColumnPages : public RichTextPages {
public:
    ColumnPages(HDC printer, const CRect& area) : m_area(area), m_host(printer, Column()) {}

    bool Load(std::string_view text) {
        RowHeights rows;
        if (!Read(text, rows)) return false;
        rows.room = RoomForRows(rows);
        rows.marking = false;
        // Read once more, without the marks, into an engine of its own: emptying this one takes long.
        if (!rows.wanted.empty() && !Read(text, rows)) return false;
        std::vector<int> breaks = TakeBreaks();
        Replace({-1, -1}, L"\r");  // an empty last line, whose top is the end of the text
        for (int& place : breaks) place = PlaceOf(place).y;
        Cut(GapsBetweenLines(), breaks);
        FindPictures();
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
        ::IntersectClipRect(dc, band.left, band.top, band.right, band.bottom);
        for (const auto& [place, metafile] : m_pictures) {
            if (place.top < band.bottom && place.bottom > band.top) ::PlayEnhMetaFile(dc, metafile.get(), &place);
        }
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

    CPoint PlaceOf(int character) const {
        POINTL place{};
        Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), character);
        return {place.x, place.y};
    }

    void FindPictures() {
        const auto objects = Query<IRichEditOle>(m_pEngine.get(), RichEditOleId);
        const auto pixels = [&](LONG length, int axis) {
            return ::MulDiv(length, ::GetDeviceCaps(m_host.TxGetDC(), axis), HundredthsPerInch);
        };
        for (LONG i = 0; objects && i < objects->GetObjectCount(); ++i) {
            REOBJECT object{};
            object.cbStruct = sizeof object;
            if (FAILED(objects->GetObject(i, &object, REO_GETOBJ_POLEOBJ))) continue;
            const Owned<IUnknown> owner(object.poleobj);
            const CSize size(pixels(object.sizel.cx, LOGPIXELSX), pixels(object.sizel.cy, LOGPIXELSY));
            if (size.cx <= 0 || size.cy <= 0) continue;  // such as the room under a row
            Picture picture{CRect(PlaceOf(object.cp), size), {}};
            picture.metafile.reset(CopyMetafileOf(owner.get()));
            if (picture.metafile) m_pictures.push_back(std::move(picture));
        }
        StandOnBaseLines(m_pictures);
    }

    bool Read(std::string_view text, RowHeights& rows) {
        RichTextSource source(text, BreakMarkInRtf, &rows);
        if (!source.Readable() || !Start()) return false;
        Send(EM_STREAMIN, source.Format(), source.Stream());
        return true;
    }

    // Makes a new, empty engine.
    bool Start() {
        const auto create = reinterpret_cast<PCreateTextServices>(
            reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandle(L"riched20.dll"), "CreateTextServices")));
        IUnknown* engine = nullptr;
        m_pEngine.reset();
        if (!create || FAILED(create(nullptr, &m_host, &engine))) return false;
        m_pEngine = Query<ITextServices>(Owned<IUnknown>(engine).get(), TextServicesId);
        const RECT column = Column();
        if (!m_pEngine || FAILED(m_pEngine->OnTxInPlaceActivate(&column))) return false;
        Send(EM_EXLIMITTEXT, 0, MAXLONG);
        return true;
    }

    // Measures the rows, and the lines of each size, between the marks. Gives the blank lines that make up what each
    // row lacks.
    std::vector<RowHeights::Room> RoomForRows(const RowHeights& rows) {
        const std::vector<int>& wanted = rows.wanted;
        const int pixelsPerInch = ::GetDeviceCaps(m_host.TxGetDC(), LOGPIXELSY);
        std::vector<int> tops;
        FINDTEXTEXW search{{0, -1}, RowHeights::Mark, {}};
        while (tops.size() < wanted.size() &&
               Send(EM_FINDTEXTEXW, FR_DOWN | FR_MATCHCASE, reinterpret_cast<LPARAM>(&search)) >= 0) {
            search.chrg.cpMin = search.chrgText.cpMax;
            const size_t mark = tops.size();
            if (wanted[mark] < 0) {
                tops.push_back(PlaceOf(search.chrgText.cpMin).y);
            } else {
                const int border = ::MulDiv(rows.topBorders[mark], pixelsPerInch, TwipsPerInch);
                tops.push_back(PlaceOf(ParagraphStart(search.chrgText.cpMin)).y - border);
            }
        }
        std::vector<int> lacking, heights;  // pixels; of the rows, and of the lines of each size
        for (size_t mark = 0; mark + 1 < tops.size(); ++mark) {
            const int height = tops[mark + 1] - tops[mark];
            if (wanted[mark] == RowHeights::Size) heights.push_back(height);
            if (wanted[mark] >= 0) lacking.push_back(::MulDiv(wanted[mark], pixelsPerInch, TwipsPerInch) - height);
        }
        std::vector<RowHeights::Room> room;
        int owed = 0;
        for (const int pixels : lacking) {
            room.push_back(pixels > 0 ? RoomFor(pixels + owed, heights) : RowHeights::Room{});
            owed = pixels > 0 ? pixels + owed - HeightOf(room.back(), heights) : 0;
        }
        return room;
    }

    // Where the paragraph that holds a character starts. A row starts there, with its first cell, which takes in what
    // the paragraph held before the row began, such as a picture.
    int ParagraphStart(int character) const {
        for (; character > 0; --character) {
            wchar_t before[3] = L"";
            TEXTRANGEW range{{character - 1, character}, before};
            Send(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
            if (before[0] == L'\r' || before[0] == L'\n' || before[0] == BreakMark[0]) break;
        }
        return character;
    }

    // Lines of the largest size, and then the one line nearest to what is left, so that the steps between sizes add
    // up to no more than one over the rows. `heights` are those of the lines of each size, counted from 1.
    static RowHeights::Room RoomFor(int pixels, const std::vector<int>& heights) {
        RowHeights::Room room;
        const int tallest = heights.empty() ? 0 : heights.back();
        if (tallest > 0) room.largest = pixels / tallest;
        const int left = pixels - room.largest * tallest;
        int& size = room.size;
        while (size < std::ssize(heights) && heights[size] <= left) ++size;
        const int lower = size > 0 ? heights[size - 1] : 0;
        if (size < std::ssize(heights) && heights[size] - left < left - lower) ++size;
        return room;
    }

    static int HeightOf(const RowHeights::Room& room, const std::vector<int>& heights) {
        const int tallest = heights.empty() ? 0 : heights.back();
        return room.largest * tallest + (room.size > 0 ? heights[room.size - 1] : 0);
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
            const int top = PlaceOf(Send(EM_LINEINDEX, static_cast<WPARAM>(line))).y;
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
    Owned<ITextServices> m_pEngine;
    std::vector<Picture> m_pictures;
    std::vector<int> m_cuts{0};  // the heights in the column at which the pages start, then the end
};

}  // namespace

std::unique_ptr<RichTextPages> PaginateColumn(std::string_view source, HDC printer, const CRect& area) {
    auto pages = std::make_unique<ColumnPages>(printer, area);
    if (!pages->Load(source)) return nullptr;
    return pages;
}

}  // namespace Corvane
