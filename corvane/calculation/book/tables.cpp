// The contents of a grid window in a book, as an RTF table or as padded lines of text.
#include <corvane/calculation/book/head.h>
#include <corvane/calculation/book/output.h>
#include <corvane/calculation/book/table_frame.h>
#include <corvane/framework/gdi/objects.h>
#include <corvane/tables/bound/easy_table_wnd.h>

#include <algorithm>

using namespace Corvane;
using Book::ScopedEnvironment;

namespace {

// Writes a grid as an RTF table or as padded lines of text. The InsertTable overloads lead to
// CRTF::WriteTable, which ends an open paragraph, has the grid prepare its data and picks the
// form. TableWriter then goes row by row; for a table it gathers markup in m_rtf and writes that
// out before each picture and at the end. Underline, colour and bold pass through the book's
// current environment, so every use of them sits inside a ScopedEnvironment.
constexpr float TwipsPerPixel = 20;

/// Whether a data cell shows a picture, and which; see `CTableWnd::GetCheckImage`.
bool GetHangLieBmp(CTableWnd& grid, int row, int column, int& id) {
    // A check cell without an image for state 0 is tried as a list below. For any other cell this
    // id stands unless the list replaces it.
    id = grid.GetCheckImage(row, column, 0);
    if (grid.IsCheck(row, column) && id != 0) {
        id = grid.GetCheckImage(row, column, grid.GetCheckValue(row, column));
    } else if (auto* bound = dynamic_cast<CEasyTableWnd*>(&grid)) {
        // The cell's text picks the list entry, and the entry's index the picture; an index
        // outside m_arBmpID leaves id as it was.
        const int choice = grid.GetComboCurSel(row, column, grid.GetHangLieString(row, column));
        const CETCell* cell = bound->FindCell(row, column);
        const CETControl* list = cell ? cell->m_pControl : nullptr;
        if (list && choice >= 0 && choice < list->m_arBmpID.GetSize()) id = list->m_arBmpID[choice];
    }
    return id != 0;
}

CString TitleLine(CTableWnd& grid, int line, int column) {
    CStringArray lines;
    grid.FormLineArray(grid.GetHangLieString(0, column), lines);
    return line < lines.GetSize() ? lines[line] : CString(L" ");
}

}  // namespace

/// Writes one grid. A row is given as in `SetCellFrame`: the title lines are 0, -1, -2, ...
class CRTF::TableWriter {
public:
    TableWriter(CRTF& book, Dialect dialect, CTableWnd& grid, CEasyTableWnd* cells, const TableLayout& layout)
        : m_book(book), m_dialect(dialect), m_grid(grid), m_cells(cells), m_layout(layout) {}

    bool WriteTable() {
        m_rtf = L"\n{\n";
        if (m_layout.withTitle) {
            // The scope ends with the title, so the data rows don't inherit its bold setting.
            const ScopedEnvironment restore(m_book);
            m_book.SetCurBold(m_book.m_bTableBold);
            // At least 1, so that a count of 0 still writes a title row and the division below has
            // a divisor.
            const int lines = std::max(m_grid.GetTitleLineNumber(0), 1);
            // The lines share the title height in whole pixels: 25 over two lines gives 12 each.
            for (int line = 0; line < lines; ++line) AddRow(-line, m_grid.m_nTitleHeight / lines);
        }
        for (int row = 1; row <= m_grid.m_nHangNum; ++row) AddRow(row, m_grid.m_nHangHeight);
        m_rtf += L'}';
        return Flush();
    }

    CString TextLine(int row) {
        CString rtf;
        // An empty string brought to the left length serves as the indent. Left and right are text
        // lengths here, while a table takes them as millimetres.
        m_grid.SetToLen(rtf, m_layout.left);
        for (int column = 1; column <= m_grid.ColumnCount(); ++column) {
            const ScopedEnvironment restore(m_book);
            CString text = CellText(row, column);
            int start = 0;
            m_grid.SetToLen(text, m_grid.GetOutPutLen(m_layout.left, m_layout.right, column, start));
            TakeUnderline(row, column);
            rtf += m_book.MarkedRtf(m_dialect, text);
        }
        // As a run of its own the newline becomes \par and sets the line start for the next row.
        return rtf + m_book.PlainRtf(m_dialect, L"\n");
    }

private:
    CString CellText(int row, int column) {
        return row > 0 ? m_grid.GetHangLieString(row, column) : TitleLine(m_grid, -row, column);
    }

    void TakeUnderline(int row, int column) {
        // The grid knows the title as row 0 alone, so the lines -1, -2 and so on are raised to 0
        // for the lookup.
        if (m_grid.IsTextUnderLine(std::max(row, 0), column)) m_book.SetCurUnderLine(1);
    }

    void TakeColour(int row, int column) {
        const CETCell* cell = m_cells && row > 0 ? m_cells->FindCell(row, column) : nullptr;
        const int colour = cell ? m_book.TransCrTable2Rtf(static_cast<int>(cell->m_crText)) : 0;
        // 0 means that there is no cell or that Book::Colours lacks its colour; the text then
        // keeps the current one.
        if (colour != 0) m_book.SetCurColor(colour);
    }

    void AddRow(int row, int pixelHeight) {
        // Converted before subtracting, so that extreme margins can't overflow an int.
        const float width = static_cast<float>(m_layout.right) - static_cast<float>(m_layout.left);
        m_rtf += m_book.SetCellFrame(&m_grid, Book::TableTwips(static_cast<float>(m_layout.left)), width, row,
                                     m_layout.withTitle, m_layout.withFrame);
        // 18 pixels become \trrh360. A positive \trrh is a least height, so a row can still grow
        // with its text.
        m_rtf.AppendFormat(L"\\trrh%.0f\\pard\\intbl\n", pixelHeight * TwipsPerPixel);
        for (int column = 1; column <= m_grid.ColumnCount(); ++column) {
            if (int id = 0; row > 0 && GetHangLieBmp(m_grid, row, column, id))
                AddPictureCell(id);
            else
                AddTextCell(row, column);
        }
        m_rtf += L"\\row\n";
    }

    void AddTextCell(int row, int column) {
        const ScopedEnvironment restore(m_book);
        const CString text = CellText(row, column);
        TakeUnderline(row, column);
        TakeColour(row, column);
        // Text goes out literally only for a grid with cells, in the Wide dialect and with escapes
        // off; otherwise its marks are interpreted.
        const bool isPlain = m_cells && m_dialect == Dialect::Wide && !m_grid.IsTextEscape(std::max(row, 0), column);
        m_rtf += isPlain ? m_book.PlainRtf(m_dialect, text) : m_book.MarkedRtf(m_dialect, text);
        m_rtf += L"\\cell";
    }

    void AddPictureCell(int id) {
        // The row so far must reach the file before the picture, which InsertBitmap does not add
        // to m_rtf.
        Flush();
        // A positive id is passed on as it is. A negative one names an entry of m_arBmpFile: -1 is
        // entry 0 and -3 is entry 2. Past the end of that list the cell stays empty.
        if (id > 0) {
            m_book.InsertBitmap(static_cast<UINT>(id), 0, 0);
        } else if (const int index = -1 - id; index < m_grid.m_arBmpFile.GetSize()) {
            CBitmap bitmap;
            bitmap.Attach(LoadImageW(nullptr, m_grid.m_arBmpFile[index], IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
            m_book.InsertBitmap(static_cast<HBITMAP>(bitmap), 0, 0);
        }
        // Assigned, not appended: Flush leaves its text in the buffer, and appending would write
        // the start of the row twice.
        m_rtf = L"\n\\cell\n";
    }

    bool Flush() { return m_book.WriteRtf(m_book.m_fp, m_rtf += L'\n'); }

    CRTF& m_book;
    Dialect m_dialect;
    CTableWnd& m_grid;
    CEasyTableWnd* m_cells;
    TableLayout m_layout;
    CString m_rtf;  ///< Assembled and not yet written.
};

// The pointer's static type picks the overload. A CEasyTableWnd passed as a CTableWnd gets no cell
// colours or plain text here, though its list pictures are still found by dynamic_cast.
int CRTF::InsertTable(CTableWnd* grid, int nLeft, int nRight, int bTitle, int bFrame, int bPureText) {
    return WriteTable(Dialect::Wide, grid, nullptr, {nLeft, nRight, bTitle != 0, bFrame != 0, bPureText != 0});
}

int CRTF::InsertTable(CEasyTableWnd* grid, int nLeft, int nRight, int bTitle, int bFrame, int bPureText) {
    return WriteTable(Dialect::Wide, grid, grid, {nLeft, nRight, bTitle != 0, bFrame != 0, bPureText != 0});
}

CString CRTF::OutPutTitleAsPurText(CTableWnd* grid, int nLeft, int nRight) {
    return TitleAsText(Dialect::Wide, grid, nLeft, nRight);
}

CString CRTF::OutPutTableAsPurText(CTableWnd* grid, int nLeft, int nRight, int bTitle) {
    return TableAsText(Dialect::Wide, grid, nLeft, nRight, bTitle != 0);
}

int CRTF::TransCrTable2Rtf(int colour) {
    // The result is one more than the index, which leaves 0 free for a colour that isn't listed:
    // the first entry gives 1.
    const auto found = std::ranges::find(Book::Colours, static_cast<COLORREF>(colour));
    return found == Book::Colours.end() ? 0 : static_cast<int>(found - Book::Colours.begin()) + 1;
}

int CRTF::WriteTable(Dialect dialect, CTableWnd* grid, CEasyTableWnd* cells, const TableLayout& layout) {
    if (!grid) return 0;
    const ScopedEnvironment restore(*this);
    SetCurLeftMargin(0);
    EndOpenParagraph();
    grid->InitialAllData();

    const auto write = [&]() -> int {
        // A frame wins over asText: with both set, a table is written.
        if (layout.withFrame || !layout.asText) return TableWriter(*this, dialect, *grid, cells, layout).WriteTable();
        return WriteRtf(m_fp, TableAsText(dialect, grid, layout.left, layout.right, layout.withTitle) + L'\n');
    };
    const auto writeAndFollow = [&] {
        const int written = write();
        m_bTableLast = m_fp && (layout.withFrame || !layout.asText);
        return written;
    };
    auto* bound = dynamic_cast<CEasyTableWnd*>(grid);
    if (!bound) return writeAndFollow();
    // Held until the return expression has been evaluated, so the pass spans all the writing.
    const auto pass = bound->BeginCellPass();
    return writeAndFollow();
}

CString CRTF::TitleAsText(Dialect dialect, CTableWnd* grid, int left, int right) {
    if (!grid) return {};
    TableWriter writer(*this, dialect, *grid, nullptr, {left, right, true, false, true});
    CString rtf;
    // The line count is taken as it is, so a title of 0 lines gives no text, whereas WriteTable
    // still writes one row.
    for (int line = 0, lines = grid->GetTitleLineNumber(0); line < lines; ++line) rtf += writer.TextLine(-line);
    return rtf;
}

CString CRTF::TableAsText(Dialect dialect, CTableWnd* grid, int left, int right, bool withTitle) {
    if (!grid) return {};
    TableWriter writer(*this, dialect, *grid, nullptr, {left, right, withTitle, false, true});
    CString rtf = withTitle ? TitleAsText(dialect, grid, left, right) : CString();
    for (int row = 1; row <= grid->m_nHangNum; ++row) rtf += writer.TextLine(row);
    return rtf;
}
