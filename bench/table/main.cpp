// How a cell-bound table grows: ten times the rows may take at most fifteen times as long.
#include <bench/support/report.h>
#include <corvane/tables/bound/easy_table_wnd.h>

#include <array>
#include <cstring>
#include <memory>
#include <random>

using Corvane::Bench::Report;

namespace {

// Measures four operations on a table at two sizes and sets the larger against the smaller.
// Measure takes one table through building, repainting, sorting and pasting, and each step works
// on what the one before left. The host window must exist first, because the tables are created as
// its children and the clipboard is opened in its name.
constexpr int Columns = 10;
// Work that grows linearly gives a ratio near 10 and quadratic work one near 100, so 15 tells them
// apart with room for noise.
constexpr double Target = 15;

/// A row number and nine numbers in each row, the first of which has a state rule.
class NumberTable : public CEasyTableWnd {
public:
    NumberTable(CWnd& host, int rows) : m_values(rows) {
        int columns[Columns + 2] = {0, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, -1};
        const CString titles[Columns];
        LieWid2LiePos(columns);
        IniEasyTable(rows, 0, columns, titles);
        m_nTitleHeight = 20;
        for (int row = 1; row <= rows; ++row) {
            AddText(row, 1, L"%d", row);
            for (int column = 2; column <= Columns; ++column) {
                // The cell gets the address of its number: column 2 has index 0, column 10 index
                // 8. m_values must not be resized after this, or the addresses would dangle.
                AddDouble(row, column, &m_values[row - 1][column - 2], L"%.2f");
            }
            FindCell(row, 2)->AddReact(ETCR_CELLSTATE, row, 3, L"V,>=,0,?,EDIT,:,GRAY");
        }
        Shuffle();
        Create(CRect(0, 0, 600, 420), &host, 1);
    }

    void Shuffle() {
        for (auto& row : m_values) {
            // Gives 0.00 to 999.99; a draw that leaves 12345 becomes 123.45.
            for (double& value : row) value = m_random() % 100'000 / 100.0;
        }
    }
    // Reads through the cell's pointer and not from m_values by row, so it follows what the table
    // has at that place after a sort. Column 1 is text and has no number bound to it.
    double ValueAt(int row, int column) { return *static_cast<double*>(FindCell(row, column)->m_pData); }

private:
    std::vector<std::array<double, Columns - 1>> m_values;
    std::minstd_rand m_random;
};

void CopyRowsToClipboard(CWnd& owner, int rows) {
    CString text;
    for (int row = 1; row <= rows; ++row) text.AppendFormat(L"%d\t2\t3\t4\t5\t6\t7\t8\t9\r\n", row);
    // GetLength leaves out the terminating null, which CF_UNICODETEXT requires, hence the 1.
    const std::size_t bytes = (text.GetLength() + 1) * sizeof(wchar_t);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(block), text.GetString(), bytes);
    GlobalUnlock(block);
    owner.OpenClipboard();
    EmptyClipboard();
    // After a successful call the system owns the block, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

struct Times {
    double building, repainting, sorting, pasting;
};

Times Measure(Report& report, CWnd& host, int rows) {
    Times times{};
    std::unique_ptr<NumberTable> table;
    // The previous table is destroyed before the clock starts, so only building is timed. The
    // table of the last run stays for the steps below.
    times.building = report.Time([&] { table = std::make_unique<NumberTable>(host, rows); }, [&] { table.reset(); });

    table->ShowWindow(SW_SHOW);
    times.repainting = report.Time([&] { table->RedrawWindow(); });

    // Without a new shuffle, every run after the first would sort rows that are already in order.
    times.sorting = report.Time([&] { table->SortCell(2); }, [&] { table->Shuffle(); });
    bool ascending = true;
    for (int row = 1; row < rows; ++row) ascending &= table->ValueAt(row, 2) <= table->ValueAt(row + 1, 2);
    report.Require(ascending, "the rows are sorted");

    CopyRowsToClipboard(host, rows);
    table->m_nCurLie = 2;
    times.pasting = report.Time([&] { table->DealMenuCmdPaste_New(); });
    // The nine pasted fields start at column 2, so the last row holds its own number there and 9
    // in column 10.
    report.Require(table->ValueAt(rows, 2) == rows && table->ValueAt(rows, Columns) == 9, "the last line is pasted");
    return times;
}

}  // namespace

int main(int count, char** arguments) {
    Report report(count, arguments);
    CWnd host;
    host.CreateEx(0, nullptr, L"Table", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500), nullptr, 0);

    const int rows = report.Size(1'000, 10);
    const Times few = Measure(report, host, rows), many = Measure(report, host, 10 * rows);
    report.Row("building, 10 times the rows", many.building, few.building, Target);
    report.Row("repainting, 10 times the rows", many.repainting, few.repainting, Target);
    report.Row("sorting, 10 times the rows", many.sorting, few.sorting, Target);
    report.Row("pasting, 10 times the rows", many.pasting, few.pasting, Target);
    return report.Status();
}
