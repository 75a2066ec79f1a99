// CMatrix and CVector: dense doubles, indexed from 1.
//
// A bad index or dimension throws CITE_Exception, and a shortage of memory std::bad_alloc; either leaves the matrix as
// it was.
#pragma once

#include <corvane/export.h>
#include <corvane/foundation/matrix/matrix_exception.h>
#include <corvane/framework/core/array.h>

#include <cstdio>
#include <vector>

/// A matrix, stored row by row.
class CORVANE_API CMatrix {
public:
    /// 0 x 0, without elements.
    CMatrix() = default;
    /// All zeros.
    CMatrix(int rows, int columns) { ReDimension(rows, columns); }
    CMatrix(const CMatrix&) = default;
    CMatrix& operator=(const CMatrix&) = default;
    virtual ~CMatrix();

    /// The numbers of rows and of columns.
    int GetNumRow() const { return m_nRows; }
    int GetNumCol() const { return m_nColumns; }
    /// Element (row, column), both counted from 1.
    double& __getAt(int row, int column) { return m_elements[IndexOf(row, column)]; }
    double& operator()(int row, int column) { return __getAt(row, column); }
    double operator()(int row, int column) const { return m_elements[IndexOf(row, column)]; }
    /// Hands out a copy of a row, which the caller frees with delete[].
    void GetRow(int row, double*& values) const;

    /// Becomes a copy of `source`.
    void CopyData(const CMatrix& source) { *this = source; }
    /// Frees the elements but keeps the counts; until the matrix is filled anew, every access throws.
    void DestroyData() { m_elements = std::vector<double>(); }
    /// A new size, all zeros. A negative count is kept, without elements, so that every access throws.
    void ReDimension(int rows, int columns);
    /// Append rows at the bottom, or columns at the right, filled with `value`.
    void RowExtend(int count, double value);
    void ColExtend(int count, double value);
    /// Removes a row; those below it move up.
    void DeleteRow(int row);

    /// The record is two int32 counts and the elements. Writing returns 0 when it fails; reading a bad or short record
    /// throws.
    int Write_Binary(FILE* stream) const;
    void Read_Binary(FILE* stream);

    /// Prints `scale` times each element with a narrow format (null: "%5.2f"), a row to a line.
    void Display(FILE* stream, const char* format, float scale) const;
    /// A place for a debugger's breakpoint; it prints nothing.
    void Display(const wchar_t* title, float scale) const;

private:
    bool HasElements() const;
    std::size_t IndexOf(int row, int column) const;

    std::vector<double> m_elements;
    int m_nRows = 0;
    int m_nColumns = 0;
};

/// A matrix of one row.
class CORVANE_API CVector : public CMatrix {
public:
    /// Of length 0, without elements.
    CVector() = default;
    CVector(int length, double value);

    /// Element `index`, counted from 1.
    double& operator[](int index) { return (*this)(1, index); }
    double operator[](int index) const { return (*this)(1, index); }
    /// The number of elements.
    int GetLength() const { return GetNumCol(); }
    /// A new length, all zeros.
    void SetLength(int length) { ReDimension(1, length); }
};

/// Sums and differences have the size of `a`; `b` must be at least as large.
CORVANE_API CMatrix operator+(const CMatrix& a, const CMatrix& b);
CORVANE_API CMatrix operator-(const CMatrix& a, const CMatrix& b);
CORVANE_API CVector operator+(const CVector& a, const CVector& b);
CORVANE_API CVector operator-(const CVector& a, const CVector& b);
/// The matrix product; `b` must have at least as many rows as `a` has columns.
CORVANE_API CMatrix operator*(const CMatrix& a, const CMatrix& b);

/// A copy of a row.
CORVANE_API CVector GetVectorByRow(const CMatrix& matrix, int row);
/// Overwrites a row with values of the same length.
CORVANE_API void SetVector(CMatrix& matrix, const CVector& values, int row);
CORVANE_API void SetVector(CMatrix& matrix, const CArray<float, float>& values, int row);
/// Adds a last row, as long as the others.
CORVANE_API void MatrixAppendRow(CMatrix& matrix, const CVector& values);
/// The rows of `a` above the rows of `b`.
CORVANE_API CMatrix MatrixAppendMatrix(const CMatrix& a, const CMatrix& b);

/// The floats, widened.
CORVANE_API CVector ConvertFromFloatArray(const CArray<float, float>& values);
/// The only column, else the only row, else an empty vector.
CORVANE_API CVector ToVector(const CMatrix& matrix);
/// A matrix of one column.
CORVANE_API CMatrix ToColVector(const CVector& vector);
/// 1 when no magnitude exceeds 1e-5.
CORVANE_API int IsZeroVector(const CVector& vector);

/// Places for a debugger's breakpoint; they print nothing.
CORVANE_API void DisplayMatrixElement(const CMatrix& matrix);
CORVANE_API void DisplayVector(const CVector& vector, const wchar_t* title);
