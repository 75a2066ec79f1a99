// The row definitions of a book's tables: borders and column edges.
#include <corvane/calculation/book/rtf.h>
#include <corvane/calculation/book/table_frame.h>
#include <corvane/tables/grid/table_wnd.h>

using namespace Corvane;

namespace {

// Builds the definition that opens a row of an RTF table: \trowd, then for each column its border
// words and the \cellx of its right edge. Rows numbered 0 and below are title lines, those from 1
// on are data, and each kind has its own choice of horizontal borders. Nothing is kept between
// calls, so every row states its whole frame anew.
constexpr int Thick = 30;  // Twips.
constexpr int Thin = 15;
constexpr wchar_t NoBorders[] = L"\\clbrdrt\\brdrnone\n\\clbrdrb\\brdrnone\n\\clbrdrl\\brdrnone\n\\clbrdrr\\brdrnone\n";

enum Side : wchar_t { Top = L't', Bottom = L'b', Left = L'l', Right = L'r' };

CString Border(Side side, int width) {
    return Format(L"\\clbrdr%c\\brdrw%d\\brdrs\n", static_cast<wchar_t>(side), width);
}

/// The horizontal borders of a row's cells, as they stand before and after the vertical ones.
struct RowBorders {
    CString before, after;
};

RowBorders TitleBorders(int row, int lineCount) {
    if (row == 0) return {Border(Top, Thick), lineCount == 1 ? Border(Bottom, Thick) : CString()};
    // With three title lines the last is row -2, and 1 - 3 = -2 gives it the thick bottom; a line
    // between gets no horizontal border.
    return {row == 1 - lineCount ? Border(Bottom, Thick) : CString(), {}};
}

RowBorders DataBorders(bool isTop, bool isBottom) {
    return {(isTop ? Border(Top, Thick) : CString()) + Border(Bottom, isBottom ? Thick : Thin), {}};
}

}  // namespace

CString CRTF::SetCellFrame(CTableWnd* grid, int nLeftTwips, float fWidth, int nRow, int bTitle, int bFrame) {
    if (!grid) return {};
    // A data row draws a thick top only when no title stands above it, since the title closes with
    // a thick bottom.
    const RowBorders borders = nRow <= 0 ? TitleBorders(nRow, grid->GetTitleLineNumber(0))
                                         : DataBorders(nRow == 1 && !bTitle, nRow == grid->m_nHangNum);
    CString rtf = Format(L"\\trowd\n\\trgaph50\\trleft%d", nLeftTwips);
    const int columns = grid->ColumnCount();
    for (int column = 1; column <= columns; ++column) {
        if (bFrame)
            rtf += borders.before + Border(Left, column == 1 ? Thick : Thin) +
                   Border(Right, column == columns ? Thick : Thin) + borders.after;
        else
            rtf += NoBorders;
        int start = 0;
        const long long width = grid->GetOutPutLen(0, Book::TableTwips(fWidth), column, start);
        // \cellx is a position, not a width: width 1000, start 500 and left 200 give 1700.
        rtf.AppendFormat(L"\\cellx%d\n", width + start + nLeftTwips);
    }
    return rtf;
}
