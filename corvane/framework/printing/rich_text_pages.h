// Rich text cut into pages. Not for hosts: nothing here is exported.
#pragma once

#include <corvane/framework/core/rect.h>
#include <corvane/framework/core/win32.h>

#include <richedit.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

/// A text that has been laid out for one printer and one size of page.
class RichTextPages {
public:
    virtual ~RichTextPages() = default;

    /// At least 1.
    virtual int Count() const = 0;
    /// Draws a page, counted from 0, on the printer or on a recording for it.
    virtual void Draw(HDC dc, int page) = 0;
};

/// Lays out what a rich-edit control holds, which is `source`, for an area in the printer's pixels. The control and
/// the printer must outlive the result. Null on failure.
std::unique_ptr<RichTextPages> Paginate(HWND control, std::string_view source, HDC printer, const CRect& area);

/// The same without the control's help: the text is laid out as one long column, which is then cut between lines.
std::unique_ptr<RichTextPages> PaginateColumn(std::string_view source, HDC printer, const CRect& area);

/// The least heights of a text's table rows, which the engine does not keep by itself. It lays the text out once with
/// a mark at the top of each row and below each table, and with lines of each size at the end; and then again without
/// them, with blank lines under each row that is too low.
///
/// Rows are made as tall as word processors make them: a row is at least its least height, and holds the border
/// between it and the row above, its own along its top or the one along the bottom of that row, whichever is wider,
/// above its text; the border along the bottom of a table's last row lies under the row, and a row ends a page only
/// where that border fits above the bottom margin too.
struct RowHeights {
    /// The mark, which no text may hold, in RTF and as the engine reads it. It is small, so that it makes no line
    /// higher.
    static constexpr std::string_view MarkCharacterInRtf = "\\uc1\\u-559?";
    static constexpr std::string_view MarkInRtf = "{\\fs1\\uc1\\u-559?}";
    static constexpr wchar_t Mark[] = L"\xFDD1";
    /// What a mark stands for, besides the least height of a row in twips.
    static constexpr int TableEnd = -1, Size = -2;
    /// The largest size of a blank line, in half-points.
    static constexpr int LargestRoom = 200;
    /// The least height, in twips, beyond which a row is made no taller: 22 inches, as tall as word processors make
    /// one.
    static constexpr int LargestLeast = 31680;

    /// Whether the rows are to be measured; otherwise their room is read in.
    bool marking = true;
    /// For each mark, in the order of the text.
    std::vector<int> wanted;
    /// For each mark, in twips, the widest border along the top of the row's cells, which the engine sets between the
    /// row's top and its text; 0 for other marks.
    std::vector<int> topBorders;
    /// For each mark, in twips, the widest border along the bottom of the row's cells; 0 for other marks.
    std::vector<int> bottomBorders;
    void Add(int what) {
        wanted.push_back(what);
        topBorders.push_back(0);
        bottomBorders.push_back(0);
    }
    /// The blank lines under the text of each of a row's cells, which make up what the row lacks. They are as many of
    /// the largest size as the row needs, and then one of another size.
    struct Room {
        int largest = 0;
        int size = 0;  ///< In half-points, or 0 for none.
    };
    /// For each row.
    std::vector<Room> room;
    /// For each mark but those of the sizes, how many characters the room put in before it in the second reading.
    std::vector<int> roomBefore;
    /// For each picture of the second reading, in the order of the text, the right edge in twips of the table cell
    /// that holds it, beyond which word processors show none of it; -1 for one in no table.
    std::vector<int> pictureEdges;
};

/// Reads RTF, or else plain text, from memory for EM_STREAMIN.
class RichTextSource {
public:
    /// The reader has room for no deeper groups.
    static constexpr int DeepestGroup = 32;

    /// `pageBreak` is the RTF to read in place of each page break. With `rows`, its marks or its room are read in too.
    explicit RichTextSource(std::string_view bytes, std::string_view pageBreak = "\\page", RowHeights* rows = nullptr);
    RichTextSource(const RichTextSource&) = delete;
    RichTextSource& operator=(const RichTextSource&) = delete;

    /// False for RTF that the reader would fail on, which gives nothing.
    bool Readable() const { return m_readable; }
    WPARAM Format() const { return m_format; }
    LPARAM Stream() { return reinterpret_cast<LPARAM>(&m_stream); }

private:
    static DWORD CALLBACK Read(DWORD_PTR cookie, BYTE* buffer, LONG wanted, LONG* given);

    WPARAM m_format;
    std::string m_text;
    std::string_view m_rest;
    bool m_readable;
    EDITSTREAM m_stream{reinterpret_cast<DWORD_PTR>(this), 0, Read};
};

}  // namespace Corvane
