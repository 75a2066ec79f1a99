// Feeding RTF to a rich-edit engine. What Wine's reader gets wrong is first said in another way that means the same,
// and what would overrun it is cut or refused.
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/printing/rich_text_pages.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>

namespace Corvane {
namespace {

constexpr double TwipsPerHundredth = 1440.0 / 2540;  // of a millimetre
constexpr size_t LongestPictureHead = 400;
constexpr int MostCellsInARow = 63;  // the reader has room for no more
// The format allows no longer control word, and the reader overruns its buffer with one of a thousand letters.
constexpr size_t LongestControlWord = 32;
constexpr size_t LongestParameter = 11;  // a sign and ten digits
constexpr int AddedCellWidth = 1440;     // twips

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Takes the next control word or symbol, or the text up to the next one, from `rtf`.
std::string_view TakePiece(std::string_view& rtf) {
    size_t length = rtf.find('\\');
    if (length == 0) {
        const auto wordEnd = std::find_if_not(rtf.begin() + 1, rtf.end(), IsLetter);
        length = std::max<size_t>(static_cast<size_t>(wordEnd - rtf.begin()), 2);
    }
    const std::string_view piece = rtf.substr(0, length);
    rtf.remove_prefix(piece.size());
    return piece;
}

bool IsWord(std::string_view piece) {
    return piece.size() > 1 && piece[0] == '\\' && IsLetter(piece[1]);
}

// A word that is too long can be no known one, so it stays unknown when it is cut.
std::string_view Shortened(std::string_view piece) {
    return IsWord(piece) ? piece.substr(0, 1 + LongestControlWord) : piece;
}

// The parameter of a word, from `rtf`, when it has more digits than any number can; it is cut, as the reader would
// overrun its buffer with it. Empty for any other.
std::string TakeLongParameter(std::string_view& rtf) {
    const size_t digits = rtf.find_first_not_of("0123456789", rtf.starts_with('-') ? 1 : 0);
    const size_t length = digits == rtf.npos ? rtf.size() : digits;
    if (length <= LongestParameter) return {};
    const std::string kept(rtf.substr(0, LongestParameter));
    rtf.remove_prefix(length);
    return kept;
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

// Whether a row follows. Word processors take a row after a paragraph's defaults, which show nothing, as the next row
// of the same table.
bool StartsRow(std::string_view rtf) {
    const auto startsWithWord = [&](std::string_view word) {
        return rtf.starts_with(word) && (rtf.size() == word.size() || !IsLetter(rtf[word.size()]));
    };
    for (;;) {
        const size_t next = rtf.find_first_not_of(" \r\n");
        if (next == rtf.npos) return false;
        rtf.remove_prefix(next);
        if (!startsWithWord("\\pard")) return startsWithWord("\\trowd");
        rtf.remove_prefix(std::string_view("\\pard").size());
    }
}

int ParameterOf(std::string_view rest) {
    int number = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), number);
    return number;
}

// Blank lines under the text of a row's cell, in sizes of which the first reading measures each. Their line breaks
// are small, so that they make no line higher.
std::string Room(const RowHeights::Room& room) {
    const auto line = [](int halfPoints) {
        return "{\\plain\\fs1\\line}{\\plain\\fs" + std::to_string(halfPoints) + "\\~}";
    };
    std::string lines;
    for (int count = 0; count < room.largest; ++count) lines += line(RowHeights::LargestRoom);
    return room.size > 0 ? lines + line(room.size) : lines;
}

// The least height of a row in twips, from the parameter of its word, however large or negative: an exact height is
// taken as a least one.
int LeastHeightOf(std::string_view rest) {
    long long twips = 0;
    if (std::from_chars(rest.data(), rest.data() + rest.size(), twips).ec == std::errc::result_out_of_range)
        return RowHeights::LargestLeast;
    const long long bounded = std::clamp<long long>(twips, -RowHeights::LargestLeast, RowHeights::LargestLeast);
    return static_cast<int>(bounded < 0 ? -bounded : bounded);
}

std::string SizesToMeasure() {
    // They stand in paragraphs of their own, also after a book that ends in an open one, such as a picture's.
    std::string lines = "\\par";
    for (int size = 1; size <= RowHeights::LargestRoom; ++size)
        lines +=
            "\\pard{\\plain\\fs" + std::to_string(size) + std::string(RowHeights::MarkCharacterInRtf) + "\\~}\\par";
    return lines + "\\pard" + std::string(RowHeights::MarkInRtf);
}

// The reader takes the boundaries of a row's cells beyond those that it has read, or beyond its room, from memory that
// it never set. Such a cell gets boundaries of its own, and one beyond the room becomes a tab. A row without boundaries
// is read well. This also puts in the marks or the room of the rows' heights.
class TableRow {
public:
    explicit TableRow(RowHeights* heights) : m_pHeights(heights) {}

    // What to read in place of a piece of the row; `rest` follows the piece.
    std::string Replacing(std::string_view piece, std::string_view rest) {
        if (piece == "\\trowd") {
            m_boundaries = m_cells = m_lastBoundary = m_least = m_topBorder = m_bottomBorder = 0;
            m_border = nullptr;
            m_edges.clear();
        }
        if (piece == "\\trrh") m_least = LeastHeightOf(rest);
        TakeBorder(piece, rest);
        if (piece == "\\row") EndRow();
        if (piece == "\\cellx") {
            m_border = nullptr;
            ++m_boundaries;
            m_lastBoundary = ParameterOf(rest);
            m_edges.push_back(m_lastBoundary);
        }
        if (piece == "\\intbl" && m_nRow == NoRow) {
            const std::string mark = BeginRow();
            m_room = RoomOfRow();
            return std::string(piece) + mark;
        }
        if (piece != "\\cell") return std::string(piece);
        if (m_boundaries > 0 && m_cells == MostCellsInARow) return "\\tab";
        std::string cell = BeginRow();
        for (++m_cells; m_boundaries > 0 && m_boundaries < m_cells; ++m_boundaries) {
            m_lastBoundary = SaturatedInt(0.0 + m_lastBoundary + AddedCellWidth);
            m_edges.push_back(m_lastBoundary);
            cell += "\\cellx" + std::to_string(m_lastBoundary);
        }
        if (!m_room.empty()) m_roomCharacters += m_roomLength;
        return cell + m_room + "\\cell";
    }

    // Notes where the cell that holds a picture ends.
    void TakePicture() {
        if (!m_pHeights || m_pHeights->marking) return;
        const auto cell = static_cast<size_t>(m_cells);
        m_pHeights->pictureEdges.push_back(m_nRow != NoRow && cell < m_edges.size() ? m_edges[cell] : -1);
    }

    // What follows a table.
    std::string Ended() {
        if (!m_pHeights) return {};
        if (!m_pHeights->marking) {
            m_pHeights->roomBefore.push_back(m_roomCharacters);
            return {};
        }
        m_pHeights->Add(RowHeights::TableEnd);
        return std::string(RowHeights::MarkInRtf);
    }

private:
    // Follows the width of the borders along the top and the bottom of the cells, read as boundedly as a height.
    void TakeBorder(std::string_view piece, std::string_view rest) {
        if (piece.starts_with("\\clbrdr"))
            m_border = piece == "\\clbrdrt" ? &m_topBorder : piece == "\\clbrdrb" ? &m_bottomBorder : nullptr;
        if (piece == "\\brdrw" && m_border) *m_border = std::max(*m_border, LeastHeightOf(rest));
    }

    // The mark of a row, before its first cell's content.
    std::string BeginRow() {
        if (!m_pHeights || m_nRow != NoRow) return {};
        m_nRow = m_nRows++;
        if (!m_pHeights->marking) {
            m_pHeights->roomBefore.push_back(m_roomCharacters);
            return {};
        }
        m_nMark = static_cast<int>(m_pHeights->wanted.size());
        m_pHeights->Add(0);
        return std::string(RowHeights::MarkInRtf);
    }

    // Also counts the characters that the room puts under each cell: two a line.
    std::string RoomOfRow() {
        const auto* room = m_pHeights && !m_pHeights->marking ? &m_pHeights->room : nullptr;
        const auto row = static_cast<size_t>(m_nRow);
        if (!room || row >= room->size()) return "";
        const RowHeights::Room& lines = (*room)[row];
        m_roomLength = 2 * (lines.largest + (lines.size > 0 ? 1 : 0));
        return Room(lines);
    }

    void EndRow() {
        if (m_pHeights && m_pHeights->marking && m_nMark >= 0) {
            m_pHeights->wanted[static_cast<size_t>(m_nMark)] = m_least;
            m_pHeights->topBorders[static_cast<size_t>(m_nMark)] = m_topBorder;
            m_pHeights->bottomBorders[static_cast<size_t>(m_nMark)] = m_bottomBorder;
        }
        m_cells = 0;
        m_nRow = NoRow;
        m_nMark = -1;
        m_room.clear();
    }

    static constexpr int NoRow = -1;

    RowHeights* m_pHeights;
    int m_boundaries = 0;
    int m_cells = 0;
    int m_lastBoundary = 0;
    std::vector<int> m_edges;  // of the row's cells, in twips
    int m_least = 0;           // twips
    int m_topBorder = 0;       // twips
    int m_bottomBorder = 0;    // twips
    int* m_border = nullptr;   // of those two, the one of the border word that was read last
    int m_nRows = 0;           // begun so far
    int m_nRow = NoRow;        // the one begun and not ended
    int m_nMark = -1;
    std::string m_room;        // to put under the text of each of the row's cells
    int m_roomLength = 0;      // its characters
    int m_roomCharacters = 0;  // that all rooms so far put in
};

// The reader overruns a buffer with the name of a font or a style of a thousand letters, which can name nothing. Such a
// name is cut. This also follows how deep the groups lie.
class NamedTables {
public:
    std::string Kept(std::string_view piece) {
        if (piece == "\\fonttbl" || piece == "\\stylesheet") {
            m_tableDepth = m_depth;
            m_nameLength = 0;
        }
        if (piece.starts_with('\\')) return std::string(piece);
        std::string kept;
        for (const char c : piece) {
            if (c == '{' && ++m_depth == m_tableDepth + 1) m_nameLength = 0;  // an entry begins
            m_deepest = std::max(m_deepest, m_depth);
            if (c == '}' && --m_depth < m_tableDepth) m_tableDepth = NoTable;
            if (c == ';') m_nameLength = 0;
            const bool inName = m_tableDepth != NoTable && c != '{' && c != '}' && c != ';';
            if (!inName || ++m_nameLength <= LongestName) kept += c;
        }
        return kept;
    }
    int Deepest() const { return m_deepest; }

private:
    static constexpr int NoTable = INT_MIN;
    static constexpr size_t LongestName = 255;

    int m_depth = 0;
    int m_deepest = 0;
    int m_tableDepth = NoTable;
    size_t m_nameLength = 0;
};

// Empty when the groups lie deeper than the reader has room for.
std::string Prepared(std::string_view rtf, std::string_view pageBreak, RowHeights* heights) {
    std::string text;
    TableRow row(heights);
    NamedTables names;
    while (!rtf.empty()) {
        const std::string_view piece = Shortened(TakePiece(rtf));
        if (piece == "\\page" && piece != pageBreak) {
            text += pageBreak;
            if (rtf.starts_with(' ')) rtf.remove_prefix(1);
            continue;
        }
        text += names.Kept(row.Replacing(piece, rtf));
        if (IsWord(piece)) text += TakeLongParameter(rtf);
        if (piece == "\\pict") {
            row.TakePicture();
            text += TakeMetafileHead(rtf);
        }
        // After a row that no other follows the reader would stay in the table, and lose all that comes next or fail on
        // it.
        if (piece == "\\row" && !StartsRow(rtf)) text += "\\pard" + row.Ended();
    }
    if (names.Deepest() > RichTextSource::DeepestGroup) return {};
    if (const size_t end = text.rfind('}'); heights && heights->marking && end != text.npos) {
        text.insert(end, SizesToMeasure());
        for (int size = 1; size <= RowHeights::LargestRoom; ++size) heights->Add(RowHeights::Size);
        heights->Add(RowHeights::TableEnd);
    }
    return text;
}

}  // namespace

RichTextSource::RichTextSource(std::string_view bytes, std::string_view pageBreak, RowHeights* rows)
    : m_format(bytes.starts_with("{\\rtf") ? SF_RTF : SF_TEXT),
      m_text(m_format == SF_RTF ? Prepared(bytes, pageBreak, rows) : std::string(bytes)),
      m_rest(m_text),
      m_readable(m_format != SF_RTF || !m_text.empty()) {}

DWORD CALLBACK RichTextSource::Read(DWORD_PTR cookie, BYTE* buffer, LONG wanted, LONG* given) {
    std::string_view& rest = reinterpret_cast<RichTextSource*>(cookie)->m_rest;
    const size_t count = rest.copy(reinterpret_cast<char*>(buffer), static_cast<size_t>(wanted));
    rest.remove_prefix(count);
    *given = static_cast<LONG>(count);
    return 0;
}

}  // namespace Corvane
