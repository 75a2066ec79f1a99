// Pages cut from one long column of rich text, which a windowless engine lays out at the printer's resolution.
#include <corvane/framework/printing/rich_text_pages.h>
#include <corvane/framework/printing/text_host.h>

#include <commdlg.h>
#include <richole.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <ranges>
#include <utility>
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
    int right = INT_MAX;  // beyond which none of it shows, as word processors cut a picture at its table cell's edge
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

// A height at which a page may end, in the column's pixels. `from` is where word processors have it, and `needs` where
// what stands above it ends there, counted in the same pixels from the same top.
struct Gap {
    int at;
    double from;
    double needs;
};

class ColumnPages : public RichTextPages {
public:
    ColumnPages(HDC printer, const CRect& area)
        : m_area(area), m_host(printer, Column()), m_pixelsPerInch(::GetDeviceCaps(printer, LOGPIXELSY)) {}

    bool Load(std::string_view text) {
        RowHeights rows;
        if (!Read(text, rows)) return false;
        rows.room = RoomForRows(rows);
        rows.marking = false;
        // Read once more, with the room, into an engine of its own: emptying this one takes long.
        if (!Read(text, rows)) return false;
        std::vector<int> marks = PlacesOfMarks(rows);
        std::vector<int> breaks = TakeBreaks(marks);
        Replace({-1, -1}, L"\r");  // an empty last line, whose top is the end of the text
        for (int& place : breaks) place = PlaceOf(place).y;
        Cut(PlacesToCut(rows, marks), breaks);
        FindPictures(rows.pictureEdges);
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
        for (const auto& [place, metafile, right] : m_pictures) {
            if (place.top >= band.bottom || place.bottom <= band.top) continue;
            const int shown = ::SaveDC(dc);
            ::IntersectClipRect(dc, place.left, band.top, std::min<LONG>(right, place.right), band.bottom);
            ::PlayEnhMetaFile(dc, metafile.get(), &place);
            ::RestoreDC(dc, shown);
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

    // `edges` are those of the pictures' table cells, in twips, when the reader made one object of each picture.
    void FindPictures(const std::vector<int>& edges) {
        const auto objects = Query<IRichEditOle>(m_pEngine.get(), RichEditOleId);
        const bool edgesFit = objects && std::ssize(edges) == objects->GetObjectCount();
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
            if (const int edge = edgesFit ? edges[static_cast<size_t>(i)] : -1; edge >= 0)
                picture.right = ::MulDiv(edge, ::GetDeviceCaps(m_host.TxGetDC(), LOGPIXELSX), TwipsPerInch);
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

    int PixelsPerInch() const { return m_pixelsPerInch; }

    // What the engine sets aside for a border, in pixels: at least one for any border.
    int BorderPixels(int twips) const { return twips > 0 ? std::max(twips * PixelsPerInch() / TwipsPerInch, 1) : 0; }

    // The top of each mark's row, or of the mark itself where it stands for no row. `starts` are the characters that
    // start the rows' first paragraphs, or the marks'; `lines` the first character and the top of each line, when the
    // column has been measured already.
    std::vector<int> TopsOfMarks(const RowHeights& rows, const std::vector<int>& starts,
                                 const std::vector<std::pair<int, int>>& lines = {}) const {
        std::vector<int> tops;
        for (size_t mark = 0; mark < starts.size() && mark < rows.wanted.size(); ++mark) {
            const auto line = std::ranges::lower_bound(lines, starts[mark], {}, &std::pair<int, int>::first);
            const int top = line != lines.end() && line->first == starts[mark] ? line->second : PlaceOf(starts[mark]).y;
            tops.push_back(top - (rows.wanted[mark] < 0 ? 0 : BorderPixels(rows.topBorders[mark])));
        }
        return tops;
    }

    // The first character and the top of each line.
    std::vector<std::pair<int, int>> Lines() const {
        std::vector<std::pair<int, int>> lines;
        const int count = Send(EM_GETLINECOUNT, 0);
        for (int line = 0; line < count; ++line) {
            const int first = Send(EM_LINEINDEX, static_cast<WPARAM>(line));
            lines.emplace_back(first, PlaceOf(first).y);
        }
        return lines;
    }

    // Measures the rows, and the lines of each size, between the marks. Gives the blank lines that make up what each
    // row lacks of the height that word processors give it.
    std::vector<RowHeights::Room> RoomForRows(const RowHeights& rows) {
        std::vector<int> marks;
        FINDTEXTEXW search{{0, -1}, RowHeights::Mark, {}};
        while (marks.size() < rows.wanted.size() &&
               Send(EM_FINDTEXTEXW, FR_DOWN | FR_MATCHCASE, reinterpret_cast<LPARAM>(&search)) >= 0) {
            search.chrg.cpMin = search.chrgText.cpMax;
            marks.push_back(search.chrgText.cpMin);
        }
        // A row starts with its first paragraph, which holds what an open paragraph before the table held.
        m_marks = marks;
        m_leads.clear();
        std::vector<int> starts;
        for (size_t mark = 0; mark < marks.size(); ++mark) {
            starts.push_back(rows.wanted[mark] < 0 ? marks[mark] : ParagraphStart(marks[mark]));
            m_leads.push_back(marks[mark] - starts.back());
        }
        const std::vector<int> tops = TopsOfMarks(rows, starts);
        std::vector<int> heights;  // pixels, of the lines of each size
        for (size_t mark = 0; mark + 1 < tops.size(); ++mark) {
            if (rows.wanted[mark] == RowHeights::Size) heights.push_back(tops[mark + 1] - tops[mark]);
        }
        std::vector<RowHeights::Room> room;
        m_wantedPixels.assign(tops.size(), 0);
        double owed = 0;  // pixels that the rows of this table so far lack, or have too many of
        for (size_t mark = 0; mark + 1 < tops.size(); ++mark) {
            if (rows.wanted[mark] < 0) continue;
            if (mark == 0 || rows.wanted[mark - 1] < 0) owed = 0;
            m_wantedPixels[mark] = WantedPixels(rows, mark, tops[mark + 1] - tops[mark]);
            owed += m_wantedPixels[mark] - (tops[mark + 1] - tops[mark]);
            room.push_back(owed >= 0.5 ? RoomFor(static_cast<int>(std::lround(owed)), heights) : RowHeights::Room{});
            owed -= HeightOf(room.back(), heights);
        }
        return room;
    }

    // The height, in pixels, that word processors give the row of a mark, which the engine lays out as tall as
    // `pixels`: its text below the border along its own top, and for a table's last row the border along its bottom
    // twice under it.
    double WantedPixels(const RowHeights& rows, size_t mark, int pixels) const {
        const bool last = mark + 1 == rows.wanted.size() || rows.wanted[mark + 1] < 0;
        const int bottom = rows.bottomBorders[mark];
        const int text = pixels - BorderPixels(rows.topBorders[mark]) - (last ? 2 * BorderPixels(bottom) : 0);
        const int above = mark > 0 && rows.wanted[mark - 1] >= 0 ? rows.bottomBorders[mark - 1] : 0;
        const double twipsPerPixel = 1.0 * TwipsPerInch / PixelsPerInch();
        const double height =
            std::max<double>(rows.wanted[mark], std::max(rows.topBorders[mark], above) + text * twipsPerPixel);
        return (height + (last ? bottom : 0)) / twipsPerPixel;
    }

    // The heights at which a page may end, rising: where a line or a row starts, with the border along the bottom of
    // the row above under what ends there. Blank lines bring a row only to within a pixel or two of its height, so
    // where each stands is counted from the heights that the rows should have. Word processors move a row that ends
    // no page whole to the next one, so a page ends inside no row.
    std::vector<Gap> PlacesToCut(const RowHeights& rows, const std::vector<int>& marks) const {
        std::vector<int> starts;
        for (size_t mark = 0; mark < marks.size() && mark < m_leads.size(); ++mark)
            starts.push_back(marks[mark] - m_leads[mark]);
        const std::vector<std::pair<int, int>> lines = Lines();
        const std::vector<int> tops = TopsOfMarks(rows, starts, lines);
        struct Row {
            int line, top, end;
            double hanging;       // pixels, of the border along the bottom of the row above, which lies below it
            double lackingSoFar;  // pixels, that the rows up to this one lack of their heights
        };
        std::vector<Row> tableRows;
        double lacking = 0;
        for (size_t mark = 0; mark + 1 < tops.size(); ++mark) {
            if (rows.wanted[mark] < 0) continue;
            const int above = mark > 0 && rows.wanted[mark - 1] >= 0 ? rows.bottomBorders[mark - 1] : 0;
            lacking += mark < m_wantedPixels.size() ? m_wantedPixels[mark] - (tops[mark + 1] - tops[mark]) : 0;
            tableRows.push_back({tops[mark] + BorderPixels(rows.topBorders[mark]), tops[mark], tops[mark + 1],
                                 above * PixelsPerInch() / double(TwipsPerInch), lacking});
        }
        std::vector<Gap> places;
        auto row = tableRows.begin();
        double before = 0;  // what the rows that end above lack
        for (const int gap : GapsBetweenLines(lines)) {
            for (; row != tableRows.end() && row->end <= gap; ++row) before = row->lackingSoFar;
            if (row != tableRows.end() && row->line == gap)
                places.push_back({row->top, row->top + before, row->top + before + row->hanging});
            else if (row == tableRows.end() || gap <= row->line)
                places.push_back({gap, gap + before, gap + before});
        }
        return places;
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

    // Where the marks of the rows and tables stood, in the text that was read without them.
    std::vector<int> PlacesOfMarks(const RowHeights& rows) const {
        std::vector<int> places;
        for (size_t mark = 0; mark < m_marks.size() && mark < rows.roomBefore.size(); ++mark)
            places.push_back(m_marks[mark] - static_cast<int>(mark) + rows.roomBefore[mark]);
        return places;
    }

    // Removes the marks and gives the characters that start a new page. `marks` are moved with the text.
    std::vector<int> TakeBreaks(std::vector<int>& marks) const {
        std::vector<int> starts;
        FINDTEXTEXW search{{0, -1}, BreakMark, {}};
        while (Send(EM_FINDTEXTEXW, FR_DOWN | FR_MATCHCASE, reinterpret_cast<LPARAM>(&search)) >= 0) {
            const int mark = search.chrgText.cpMin;
            const bool startsLine = Send(EM_LINEINDEX, static_cast<WPARAM>(Send(EM_EXLINEFROMCHAR, 0, mark))) == mark;
            Replace(search.chrgText, startsLine ? L"" : L"\r");
            if (startsLine) {
                for (int& place : marks) place -= place > mark ? 1 : 0;
            }
            search.chrg.cpMin = startsLine ? mark : mark + 1;
            starts.push_back(search.chrg.cpMin);
        }
        return starts;
    }

    // The heights, rising, that no line crosses. Inside a table row the next cell starts at the row's top again.
    static std::vector<int> GapsBetweenLines(const std::vector<std::pair<int, int>>& lines) {
        std::vector<int> gaps;
        for (const int top : lines | std::views::values) {
            while (!gaps.empty() && gaps.back() >= top) gaps.pop_back();
            gaps.push_back(top);
        }
        return gaps;
    }

    void Cut(const std::vector<Gap>& gaps, const std::vector<int>& breaks) {
        const int end = gaps.empty() ? 0 : gaps.back().at;
        // Where word processors have a height of the column: as far below the gap above it as the column has it.
        const auto from = [&](int height) {
            const auto above = std::ranges::upper_bound(gaps, height, {}, &Gap::at);
            return above == gaps.begin() ? height : above[-1].from + (height - above[-1].at);
        };
        do {
            const int top = m_cuts.back();
            const double limit = from(top) + m_area.Height();
            // What is taller than a page is cut through.
            int cut = top + m_area.Height();
            for (auto gap = std::ranges::upper_bound(gaps, limit, {}, &Gap::from); gap != gaps.begin();) {
                if ((--gap)->at <= top) break;
                if (gap->needs > limit) continue;
                cut = gap->at;
                break;
            }
            if (const auto forced = std::ranges::upper_bound(breaks, top); forced != breaks.end())
                cut = std::min(cut, *forced);
            m_cuts.push_back(cut);
        } while (m_cuts.back() < end);
    }

    CRect m_area;
    PrinterTextHost m_host;
    int m_pixelsPerInch;
    Owned<ITextServices> m_pEngine;
    std::vector<Picture> m_pictures;
    std::vector<int> m_cuts{0};          // the heights in the column at which the pages start, then the end
    std::vector<double> m_wantedPixels;  // for each mark of a row, how tall word processors make it
    std::vector<int> m_marks;            // the characters that the marks are in the first reading
    std::vector<int> m_leads;            // for each, the characters that its row's first paragraph holds before it
};

}  // namespace

std::unique_ptr<RichTextPages> PaginateColumn(std::string_view source, HDC printer, const CRect& area) {
    auto pages = std::make_unique<ColumnPages>(printer, area);
    if (!pages->Load(source)) return nullptr;
    return pages;
}

}  // namespace Corvane
