// Arithmetic and conversions of matrices and vectors.
#include <corvane/foundation/matrix/checks.h>
#include <corvane/foundation/matrix/matrix.h>

#include <cmath>
#include <functional>

using Corvane::RequireOfMatrix;

namespace {

// Computes sums, products, row copies and conversions through CMatrix's indexed access, returning
// results by value and changing a caller's matrix only when a row is set or appended. ElementWise
// and VectorOf hold the loops that several operations share. Stacking two matrices passes each row
// of the lower one through GetVectorByRow, MatrixAppendRow and SetVector, so their checks apply
// there too.
template <class Matrix, class Operation>
Matrix ElementWise(Matrix a, const CMatrix& b, Operation operation) {
    if (a.GetNumCol() == 0) return a;
    // The bounds come from `a` alone: with `a` 2 x 2 and `b` 3 x 3, the last row and column of `b`
    // are ignored.
    for (int i = 1; i <= a.GetNumRow(); ++i)
        for (int j = 1; j <= a.GetNumCol(); ++j) a(i, j) = operation(a(i, j), b(i, j));
    return a;
}

/// The vector of element(1) to element(length).
template <class Element>
CVector VectorOf(int length, Element element) {
    CVector vector(length, 0);
    for (int i = 1; i <= length; ++i) vector[i] = element(i);
    return vector;
}

}  // namespace

CMatrix operator+(const CMatrix& a, const CMatrix& b) {
    return ElementWise(a, b, std::plus());
}
CMatrix operator-(const CMatrix& a, const CMatrix& b) {
    return ElementWise(a, b, std::minus());
}
CVector operator+(const CVector& a, const CVector& b) {
    return ElementWise(a, b, std::plus());
}
CVector operator-(const CVector& a, const CVector& b) {
    return ElementWise(a, b, std::minus());
}

CMatrix operator*(const CMatrix& a, const CMatrix& b) {
    // The sums build on the zeros of a new matrix: the row (1 2) times the column (3 4) gives 0 +
    // 3 + 8 = 11.
    CMatrix product(a.GetNumRow(), b.GetNumCol());
    for (int i = 1; i <= a.GetNumRow(); ++i)
        for (int j = 1; j <= b.GetNumCol(); ++j)
            for (int k = 1; k <= a.GetNumCol(); ++k) product(i, j) += a(i, k) * b(k, j);
    return product;
}

CVector GetVectorByRow(const CMatrix& matrix, int row) {
    // Element access alone would not catch a bad row in a matrix without columns, since no element
    // is then read.
    RequireOfMatrix(row >= 1 && row <= matrix.GetNumRow(), L"取向量时下裱越界");
    return VectorOf(matrix.GetNumCol(), [&](int column) { return matrix(row, column); });
}

void SetVector(CMatrix& matrix, const CVector& values, int row) {
    RequireOfMatrix(row >= 1 && row <= matrix.GetNumRow(), L"SetVector行号错误！");
    RequireOfMatrix(values.GetLength() == matrix.GetNumCol(), L"SetVector列数错误！");
    for (int j = 1; j <= values.GetLength(); ++j) matrix(row, j) = values[j];
}

void SetVector(CMatrix& matrix, const CArray<float, float>& values, int row) {
    SetVector(matrix, ConvertFromFloatArray(values), row);
}

void MatrixAppendRow(CMatrix& matrix, const CVector& values) {
    RequireOfMatrix(values.GetLength() == matrix.GetNumCol());
    // Read first: a vector whose data was destroyed must throw before the matrix grows.
    const CVector row = VectorOf(values.GetLength(), [&](int i) { return values[i]; });
    // `row` is a separate copy, so `values` may even be the matrix that grows here.
    matrix.RowExtend(1, 0);
    SetVector(matrix, row, matrix.GetNumRow());
}

CMatrix MatrixAppendMatrix(const CMatrix& a, const CMatrix& b) {
    CMatrix stacked = a;
    // The rows go into a copy, so `a` stays intact when a row of `b` has another length.
    for (int i = 1; i <= b.GetNumRow(); ++i) MatrixAppendRow(stacked, GetVectorByRow(b, i));
    return stacked;
}

CVector ConvertFromFloatArray(const CArray<float, float>& values) {
    return VectorOf(values.GetSize(), [&](int i) { return values[i - 1]; });
}

CVector ToVector(const CMatrix& matrix) {
    // A 1 x 1 matrix takes this branch, with the same result as the other; a 3 x 3 one ends as the
    // empty vector.
    if (matrix.GetNumCol() == 1) return VectorOf(matrix.GetNumRow(), [&](int row) { return matrix(row, 1); });
    return matrix.GetNumRow() == 1 ? GetVectorByRow(matrix, 1) : CVector();
}

CMatrix ToColVector(const CVector& vector) {
    CMatrix column(vector.GetLength(), 1);
    for (int i = 1; i <= vector.GetLength(); ++i) column(i, 1) = vector[i];
    return column;
}

int IsZeroVector(const CVector& vector) {
    constexpr double Negligible = 1e-5;
    // An empty vector counts as zero, as the loop finds nothing to reject.
    for (int i = 1; i <= vector.GetLength(); ++i)
        if (std::fabs(vector[i]) > Negligible) return 0;
    return 1;
}

void DisplayMatrixElement(const CMatrix&) {}
void DisplayVector(const CVector&, const wchar_t*) {}
