// A small table of floats, such as a design chart, with lookup, sorting and a text form.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>

#include <cfloat>
#include <cstdio>
#include <vector>

/// Something that can be reset, loaded and saved. Here all three do nothing and return 1.
class CORVANE_API CBase {
public:
    virtual ~CBase();
    virtual int Ini();
    virtual int LoadData(FILE* stream);
    virtual int SaveData(FILE* stream);
};

namespace QvJGFunEx {

/// The value at `key` by linear interpolation over ascending keys; beyond them the first or last value. 0 without keys.
CORVANE_API float JH_LineInterExtent(int count, const float* keys, const float* values, float key);

/// Rows and columns count from 0. Results are 1 for done, and 0 for an empty table or a bad index. Output arrays are
/// emptied first. Where the first row or column is not data, it is a heading and takes no part.
class CORVANE_API CFMatrix : public CBase {
public:
    CFMatrix() = default;
    /// A copy has the same size and values, and a spare element that is reset.
    CFMatrix(const CFMatrix& other);
    CFMatrix& operator=(const CFMatrix& other);

    /// Empties the table.
    int Ini() override;
    /// Gives the table a size and copies its values, row by row; null gives zeros. 0 leaves it empty.
    int Ini(int rows, int columns, const float* values);
    /// Reads "rows,columns" and a line of values for each row. 0, with an empty table, when any of it is missing.
    int LoadData(FILE* stream) override;
    /// Writes that form with six decimals. 0 when writing fails.
    int SaveData(FILE* stream) override;

    int GetRow() const { return m_nRows; }
    int GetCol() const { return m_nColumns; }
    int GetSize() const { return m_nRows * m_nColumns; }

    /// An element. A bad index is reported and gives a spare element, which holds FLT_MAX after every reset.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    /// A copy with every value multiplied.
    CFMatrix operator*(float factor) const;

    /// The values from column `first` to `last`; a negative `last` means the end. 0 also when that leaves none.
    int GetRowData(int row, CArray<float, float>& out, int first, int last) const;
    /// The same for a column, except that an empty range still gives 1.
    int GetColData(int column, CArray<float, float>& out, int first, int last) const;
    /// The row interpolated where the ascending key column has the value `key` (see JH_LineInterExtent).
    int GetLineInsertRowData(int keyColumn, float key, CArray<float, float>& out, int includeKey,
                             int firstRowIsData) const;
    /// The same for a column.
    int GetLineInsertColData(int keyRow, float key, CArray<float, float>& out, int includeKey,
                             int firstColumnIsData) const;

    /// Exchanges rows and columns.
    int Transpose();
    /// Makes `target`, which may be this table, the transpose.
    int GetTransposeMatrix(CFMatrix& target) const;
    /// Exchanges two rows.
    int SwapRowData(int first, int second);
    /// Exchanges two columns.
    int SwapColData(int first, int second);
    /// Sorts the rows by a column. Equal keys keep their order in both directions.
    int SortRowData(int keyColumn, int ascending, int firstRowIsData);
    /// The same for the columns.
    int SortColData(int keyRow, int ascending, int firstColumnIsData);

private:
    /// The table seen as its rows or as its columns, so that each operation is written once for both.
    struct Lines {
        int count, length;
        int lineStride, itemStride;

        int IndexOf(int line, int item) const { return line * lineStride + item * itemStride; }
        Lines Crosswise() const { return {length, count, itemStride, lineStride}; }
    };

    Lines Rows() const { return {m_nRows, m_nColumns, m_nColumns, 1}; }
    Lines Columns() const { return Rows().Crosswise(); }
    int Replace(int rows, int columns, std::vector<float> values);
    bool CheckElement(int row, int column) const;
    int CopyLine(const Lines& lines, int line, CArray<float, float>& out, int first, int last) const;
    int InterpolateLine(const Lines& lines, int keyItem, float key, CArray<float, float>& out, int includeKey,
                        int firstLine) const;
    int SwapLines(const Lines& lines, int first, int second);
    int SortLines(const Lines& lines, int keyItem, int ascending, int firstLine);

    std::vector<float> m_values;
    int m_nRows = 0;
    int m_nColumns = 0;
    float m_fOutOfRange = FLT_MAX;
};

}  // namespace QvJGFunEx
