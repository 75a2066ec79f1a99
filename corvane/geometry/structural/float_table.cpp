// The float table's storage, text form, lookup and sorting.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/numerics/interpolation.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/foundation/text/text_stream.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/geometry/structural/float_table.h>
#include <corvane/geometry/structural/strings.h>
#include <corvane/geometry/structural/utilities.h>

#include <algorithm>
#include <climits>
#include <new>
#include <numeric>
#include <optional>

CBase::~CBase() = default;

int CBase::Ini() {
    return 1;
}

int CBase::LoadData(FILE*) {
    return 1;
}

int CBase::SaveData(FILE*) {
    return 1;
}

namespace QvJGFunEx {
namespace {

// No valid index, so CopyLine replaces it by the last item of the line.
constexpr int ToTheEnd = -1;
// Keeps both the number of values and their size in bytes within an int.
constexpr int MostValues = INT_MAX / sizeof(float);
constexpr wchar_t Separators[] = L", \t\r\n";

bool IsIndex(int index, int count) {
    return index >= 0 && index < count;
}

// Dividing avoids the overflow that rows * columns could cause: 65536 by 65536 fails because 65536
// exceeds MostValues / 65536 = 8191. The sign tests come first and keep the divisor above 0.
bool IsSize(int rows, int columns) {
    return rows > 0 && columns > 0 && rows <= MostValues / columns;
}

// Besides the character set, a digit must come before any exponent letter. So "-.5e3" passes,
// while "e5", "inf", "nan" and a lone sign do not.
bool IsNumber(std::wstring_view token) {
    return token.find_first_not_of(L"+-.0123456789eE") == token.npos &&
           token.find_first_of(L"0123456789") < token.find_first_of(L"eE");
}

// Exactly `count` numbers, from as many whole lines as they fill. Memory grows only with what the file holds.
std::optional<std::vector<double>> ReadNumbers(FILE* stream, size_t count) {
    std::vector<double> numbers;
    // The count is checked only between lines, so the last line is read to its end. With count 3,
    // the lines "1 2" and "3 4" give four numbers, and the call fails. Blank lines add nothing and
    // are passed over.
    for (CString line; numbers.size() < count && Corvane::ReadLine(stream, line);) {
        const std::wstring_view text = line.View();
        for (size_t start = 0; (start = text.find_first_not_of(Separators, start)) != text.npos;) {
            const std::wstring_view token = text.substr(start, text.find_first_of(Separators, start) - start);
            if (!IsNumber(token)) return std::nullopt;
            numbers.push_back(Corvane::ParseReal(token));
            start += token.size();
        }
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

}  // namespace

float JH_LineInterExtent(int count, const float* keys, const float* values, float key) {
    if (count < 1 || !keys || !values) return 0;
    // The ends are settled here, so a key beyond them never reaches liner_inter. With keys 1 and 3
    // and values 10 and 20, key 0 gives 10 and key 5 gives 20.
    if (key < keys[0]) return values[0];
    if (key > keys[count - 1]) return values[count - 1];
    return liner_inter(keys, values, count, key);
}

// The spare element is left out of the list on purpose of the copy rule: it starts from its
// default, FLT_MAX, whatever was written to the other table's.
CFMatrix::CFMatrix(const CFMatrix& other)
    : CBase(other), m_values(other.m_values), m_nRows(other.m_nRows), m_nColumns(other.m_nColumns) {}

CFMatrix& CFMatrix::operator=(const CFMatrix& other) {
    // The values are passed by value, so they are copied before Replace empties this table, and
    // assigning a table to itself keeps its contents.
    Replace(other.m_nRows, other.m_nColumns, other.m_values);
    return *this;
}

int CFMatrix::Ini() {
    // Assigning a new vector gives the storage back, which clear() would not do.
    m_values = std::vector<float>();
    m_nRows = m_nColumns = 0;
    // Callers can write to the spare element through operator(), so a reset has to restore it.
    m_fOutOfRange = FLT_MAX;
    return 1;
}

int CFMatrix::Ini(int rows, int columns, const float* values) {
    // The product is formed only once IsSize has ruled out overflow. A bad size becomes 0 values,
    // and Replace then empties the table and returns 0.
    const size_t size = IsSize(rows, columns) ? rows * columns : 0;
    try {
        return Replace(rows, columns, values ? std::vector(values, values + size) : std::vector<float>(size));
    } catch (const std::bad_alloc&) {
        return Replace(0, 0, {});
    }
}

// The values are built before the reset, so they may come from this very table.
int CFMatrix::Replace(int rows, int columns, std::vector<float> values) {
    Ini();
    if (values.empty()) return 0;
    m_values = std::move(values);
    m_nRows = rows;
    m_nColumns = columns;
    return 1;
}

int CFMatrix::LoadData(FILE* stream) {
    if (!stream) return 0;
    // Emptying the table first means that each later return of 0 leaves it empty. A null stream is
    // turned away before this and changes nothing.
    Ini();
    const auto header = ReadNumbers(stream, 2);
    if (!header) return 0;
    const int rows = Corvane::SaturatedInt(header->front()), columns = Corvane::SaturatedInt(header->back());
    // A header such as 2.5 or 1e12 equals no int, so the comparison refuses fractions and sizes
    // out of range.
    if (rows != header->front() || columns != header->back() || !IsSize(rows, columns)) return 0;
    std::vector<float> values;
    for (int row = 0; row < rows; ++row) {
        // Each row starts on a new line, because ReadNumbers uses up whole lines. A row may run
        // over several lines, but two rows cannot share one.
        const auto numbers = ReadNumbers(stream, columns);
        if (!numbers) return 0;
        values.insert(values.end(), numbers->begin(), numbers->end());
    }
    return Replace(rows, columns, std::move(values));
}

int CFMatrix::SaveData(FILE* stream) {
    // An empty table is written as "0,0" alone, which LoadData answers with 0 and an empty table.
    bool written = Corvane::PrintText(stream, L"%d,%d\n", m_nRows, m_nColumns);
    for (int row = 0; written && row < m_nRows; ++row)
        written = Corvane::WriteText(stream, Str_FormatList(m_nColumns, &(*this)(row, 0), nullptr, L',') + L'\n');
    // Flushing is part of the result, so an error that shows only when buffered text is written
    // out still gives 0.
    return written && Corvane::FlushFile(stream);
}

bool CFMatrix::CheckElement(int row, int column) const {
    if (IsIndex(row, m_nRows) && IsIndex(column, m_nColumns)) return true;
    TellError(Corvane::Report::Note, L"\n取数据有误！");
    return false;
}

// Returning the spare element by reference lets a write to a bad index land outside the table. The
// value stays there, and later bad reads return it until the next reset.
float& CFMatrix::operator()(int row, int column) {
    return CheckElement(row, column) ? m_values[Rows().IndexOf(row, column)] : m_fOutOfRange;
}

float CFMatrix::operator()(int row, int column) const {
    return CheckElement(row, column) ? m_values[Rows().IndexOf(row, column)] : m_fOutOfRange;
}

CFMatrix CFMatrix::operator*(float factor) const {
    CFMatrix product = *this;
    for (float& value : product.m_values) value *= factor;
    return product;
}

// A `last` outside the line becomes its final item and a negative `first` becomes 0. A `first`
// beyond `last` leaves `out` empty but still gives 1, which GetRowData turns into 0.
int CFMatrix::CopyLine(const Lines& lines, int line, CArray<float, float>& out, int first, int last) const {
    out.RemoveAll();
    if (!IsIndex(line, lines.count)) return 0;
    if (!IsIndex(last, lines.length)) last = lines.length - 1;
    for (int item = std::max(first, 0); item <= last; ++item) out.Add(m_values[lines.IndexOf(line, item)]);
    return 1;
}

int CFMatrix::GetRowData(int row, CArray<float, float>& out, int first, int last) const {
    return CopyLine(Rows(), row, out, first, last) && !out.IsEmpty();
}

int CFMatrix::GetColData(int column, CArray<float, float>& out, int first, int last) const {
    return CopyLine(Columns(), column, out, first, last);
}

// For Rows(), keyItem is a column: it supplies the keys, and each other column is interpolated
// over them to give one value. With rows (1, 10) and (3, 20), key column 0 and key 2, the result
// is 15, preceded by the key 2 if includeKey is set.
int CFMatrix::InterpolateLine(const Lines& lines, int keyItem, float key, CArray<float, float>& out, int includeKey,
                              int firstLine) const {
    out.RemoveAll();
    CArray<float, float> keys, values;
    if (!CopyLine(lines.Crosswise(), keyItem, keys, firstLine, ToTheEnd) || (keys.IsEmpty() && lines.length > 1))
        return 0;
    for (int item = 0; item < lines.length; ++item) {
        if (item != keyItem) {
            CopyLine(lines.Crosswise(), item, values, firstLine, ToTheEnd);
            out.Add(JH_LineInterExtent(keys.GetSize(), keys.GetData(), values.GetData(), key));
        } else if (includeKey) {
            out.Add(key);
        }
    }
    return 1;
}

int CFMatrix::GetLineInsertRowData(int keyColumn, float key, CArray<float, float>& out, int includeKey,
                                   int firstRowIsData) const {
    return InterpolateLine(Rows(), keyColumn, key, out, includeKey, firstRowIsData ? 0 : 1);
}

int CFMatrix::GetLineInsertColData(int keyRow, float key, CArray<float, float>& out, int includeKey,
                                   int firstColumnIsData) const {
    const int firstColumn = firstColumnIsData ? 0 : 1;
    // Here `out` is only scratch space for checking that the key row has data beyond the heading;
    // InterpolateLine empties it again. Without this check a table with one row and only a heading
    // column would pass.
    return GetRowData(keyRow, out, firstColumn, ToTheEnd) &&
           InterpolateLine(Columns(), keyRow, key, out, includeKey, firstColumn);
}

int CFMatrix::Transpose() {
    return GetSize() > 0 && GetTransposeMatrix(*this);
}

// Reading column by column gives the row order of the transpose: 1 2 3 / 4 5 6 becomes 1 4 / 2 5 /
// 3 6. The table changes only in Replace, after the last read, so the target can be this table.
int CFMatrix::GetTransposeMatrix(CFMatrix& target) const {
    std::vector<float> values;
    for (int column = 0; column < m_nColumns; ++column)
        for (int row = 0; row < m_nRows; ++row) values.push_back((*this)(row, column));
    return target.Replace(m_nColumns, m_nRows, std::move(values));
}

int CFMatrix::SwapLines(const Lines& lines, int first, int second) {
    // With no lines to exchange, a matching pair of 0 or -1 counts as done and any other pair
    // gives 0.
    if (m_values.empty()) return first == second && (first == 0 || first == -1);
    if (!IsIndex(first, lines.count) || !IsIndex(second, lines.count)) return 0;
    for (int item = 0; item < lines.length; ++item)
        std::swap(m_values[lines.IndexOf(first, item)], m_values[lines.IndexOf(second, item)]);
    return 1;
}

int CFMatrix::SwapRowData(int first, int second) {
    return SwapLines(Rows(), first, second);
}

int CFMatrix::SwapColData(int first, int second) {
    return SwapLines(Columns(), first, second);
}

int CFMatrix::SortLines(const Lines& lines, int keyItem, int ascending, int firstLine) {
    if (!IsIndex(keyItem, lines.length) || firstLine >= lines.count) return 0;
    const std::vector<float> before = m_values;
    std::vector<int> order(lines.count);
    std::iota(order.begin(), order.end(), 0);
    // Changing the sign of the keys, and not reversing the result, is what keeps equal keys in
    // their order when descending.
    const float sense = ascending ? 1 : -1;
    std::ranges::stable_sort(order.begin() + firstLine, order.end(), {},
                             [&](int line) { return sense * before[lines.IndexOf(line, keyItem)]; });
    for (int line = firstLine; line < lines.count; ++line)
        for (int item = 0; item < lines.length; ++item)
            m_values[lines.IndexOf(line, item)] = before[lines.IndexOf(order[line], item)];
    return 1;
}

int CFMatrix::SortRowData(int keyColumn, int ascending, int firstRowIsData) {
    return SortLines(Rows(), keyColumn, ascending, firstRowIsData ? 0 : 1);
}

int CFMatrix::SortColData(int keyRow, int ascending, int firstColumnIsData) {
    return SortLines(Columns(), keyRow, ascending, firstColumnIsData ? 0 : 1);
}

}  // namespace QvJGFunEx
