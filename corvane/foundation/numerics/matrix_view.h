// Row and column access to a plain row-major array.
#pragma once

#include <algorithm>
#include <cstddef>

namespace Corvane {

/// Borrows the elements; indices start at 0 and are not checked.
template <class Real>
struct MatrixView {
    Real* elements;
    int columns;

    Real* Row(int row) const { return elements + static_cast<std::ptrdiff_t>(row) * columns; }
    Real& operator()(int row, int column) const { return Row(row)[column]; }

    // The row operations work from `firstColumn` to the last column.
    void SwapRows(int first, int second, int firstColumn = 0) const {
        for (int j = firstColumn; j < columns; ++j) std::swap((*this)(first, j), (*this)(second, j));
    }
    void ScaleRow(int row, Real factor, int firstColumn = 0) const {
        for (int j = firstColumn; j < columns; ++j) (*this)(row, j) *= factor;
    }
    void SubtractRow(int target, int source, Real factor, int firstColumn = 0) const {
        for (int j = firstColumn; j < columns; ++j) (*this)(target, j) -= (*this)(source, j) * factor;
    }
};

}  // namespace Corvane
