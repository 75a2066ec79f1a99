// The members of CMatrix and CVector.
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/binary_writer.h>
#include <corvane/foundation/matrix/checks.h>
#include <corvane/foundation/matrix/matrix.h>
#include <corvane/foundation/text/text_writer.h>

#include <algorithm>
#include <climits>
#include <new>

using Corvane::RequireOfMatrix;

namespace {

// Keeps the elements row by row in one vector, with rows and columns counted from 1. The vector
// and the two dimensions must agree, which HasElements tests before a method copies, extends,
// deletes or writes whole rows. ElementCount bounds the sizes: a negative one throws
// CITE_Exception, too large a product std::bad_alloc.
std::size_t ElementCount(long long rows, long long columns) {
    constexpr long long MaxElements = INT_MAX / sizeof(double);
    // With both factors within int, the product below can't overflow a long long.
    RequireOfMatrix(rows >= 0 && columns >= 0 && rows <= INT_MAX && columns <= INT_MAX);
    if (rows * columns > MaxElements) throw std::bad_alloc();
    return static_cast<std::size_t>(rows * columns);
}

}  // namespace

CMatrix::~CMatrix() = default;

// The signs are tested first because ElementCount throws on a negative dimension. A matrix of no
// rows passes with an empty vector.
bool CMatrix::HasElements() const {
    return m_nRows >= 0 && m_nColumns >= 0 && m_elements.size() == ElementCount(m_nRows, m_nColumns);
}

// With 4 columns, row 2, column 3 is at 1 * 4 + 2 = 6.
std::size_t CMatrix::IndexOf(int row, int column) const {
    RequireOfMatrix(row >= 1 && row <= m_nRows && column >= 1 && column <= m_nColumns && !m_elements.empty());
    return static_cast<std::size_t>(row - 1) * m_nColumns + (column - 1);
}

// The caller owns the new array and frees it with delete[].
void CMatrix::GetRow(int row, double*& values) const {
    RequireOfMatrix(row >= 1 && row <= m_nRows && HasElements());
    values = new double[m_nColumns];
    std::copy_n(m_elements.begin() + (row - 1) * m_nColumns, m_nColumns, values);
}

// Old values are dropped and the new elements are zero. The dimensions change last, so a throw
// leaves the matrix as it was.
void CMatrix::ReDimension(int rows, int columns) {
    // A negative dimension leaves no storage, and so no element that could be reached.
    m_elements = std::vector<double>(rows < 0 || columns < 0 ? 0 : ElementCount(rows, columns));
    m_nRows = rows;
    m_nColumns = columns;
}

void CMatrix::RowExtend(int count, double value) {
    RequireOfMatrix(count >= 0 && HasElements());
    // New rows simply go at the end, as the columns keep their width.
    m_elements.resize(ElementCount(static_cast<long long>(m_nRows) + count, m_nColumns), value);
    m_nRows += count;
}

void CMatrix::ColExtend(int count, double value) {
    RequireOfMatrix(count >= 0 && HasElements());
    // Wider rows start elsewhere, so each is copied: going from 3 columns to 5, the second row
    // moves from index 3 to 5.
    std::vector<double> wider(ElementCount(m_nRows, static_cast<long long>(m_nColumns) + count), value);
    for (int i = 0; i < m_nRows; ++i)
        std::copy_n(m_elements.begin() + i * m_nColumns, m_nColumns, wider.begin() + i * (m_nColumns + count));
    m_elements = std::move(wider);
    m_nColumns += count;
}

void CMatrix::DeleteRow(int row) {
    RequireOfMatrix(row >= 1 && row <= m_nRows && HasElements());
    const auto first = m_elements.begin() + (row - 1) * m_nColumns;
    m_elements.erase(first, first + m_nColumns);
    --m_nRows;
}

int CMatrix::Write_Binary(FILE* stream) const {
    RequireOfMatrix(HasElements());
    Corvane::BinaryWriter writer(stream);
    // Read_Binary expects this order: rows, columns, then the elements.
    writer.Write(m_nRows, m_nColumns);
    writer.WriteBytes(m_elements.data(), m_elements.size() * sizeof(double));
    return writer.Ok();
}

void CMatrix::Read_Binary(FILE* stream) {
    constexpr auto BadRecord = L"错误行列数";
    Corvane::BinaryReader reader(stream);
    int rows = 0, columns = 0;
    reader.ReadInto(rows, columns);
    const long long count = static_cast<long long>(rows) * columns;
    // Checked before the allocation, so that a damaged header can't ask for more than the reader
    // holds.
    RequireOfMatrix(rows >= 0 && columns >= 0 && count <= INT_MAX && reader.Holds(count * sizeof(double)), BadRecord);

    std::vector<double> elements(ElementCount(rows, columns));
    RequireOfMatrix(reader.ReadBytes(elements.data(), elements.size() * sizeof(double)), BadRecord);
    // Nothing is replaced until the whole record has been read.
    m_elements = std::move(elements);
    m_nRows = rows;
    m_nColumns = columns;
}

// The format is applied to one double at a time, the element times the scale.
void CMatrix::Display(FILE* stream, const char* format, float scale) const {
    Corvane::TextWriter writer(stream);
    for (int i = 1; i <= m_nRows; ++i) {
        for (int j = 1; j <= m_nColumns; ++j)
            writer.Bytes(Corvane::FormatNarrow(format ? format : "%5.2f", scale * (*this)(i, j)));
        writer.Bytes("\n");
    }
}

void CMatrix::Display(const wchar_t*, float) const {}

CVector::CVector(int length, double value) : CMatrix(1, length) {
    for (int i = 1; i <= length; ++i) (*this)[i] = value;
}
