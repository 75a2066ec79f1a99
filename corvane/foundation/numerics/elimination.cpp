// Determinants and equation systems.
#include <corvane/foundation/numerics/linear_algebra.h>
#include <corvane/foundation/numerics/matrix_view.h>
#include <corvane/foundation/numerics/outputs.h>
#include <corvane/foundation/numerics/work_array.h>
#include <corvane/framework/windows/message_box.h>

#include <cmath>
#include <utility>
#include <vector>

using Corvane::CanHold;
using Corvane::MatrixView;

namespace {

/// Whether the matrix a (n x n) and the right-hand sides b (n x m) can be worked on. Without sides b may be null.
bool CanSolve(const void* a, int n, const void* b, int m) {
    return Corvane::IsArray(a, n) && m >= 0 && CanHold(b, std::min(n, m));
}

constexpr double Tiny = 1 / 3.4e38;  // Stands in for a vanishing pivot, so that every division stays finite.

/// For each row, the reciprocal of its largest magnitude.
std::vector<double> RowScales(MatrixView<double> a, int n) {
    std::vector<double> scales(n);
    for (int i = 0; i < n; ++i) {
        double largest = Tiny;
        for (int j = 0; j < n; ++j) largest = std::max(largest, std::fabs(a(i, j)));
        scales[i] = 1 / largest;
    }
    return scales;
}

/// Crout's LU decomposition in place, pivoting on scaled magnitudes. Returns the sign of the row permutation.
double Decompose(MatrixView<double> a, int n) {
    std::vector<double> scales = RowScales(a, n);
    double sign = 1;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < std::min(i, j); ++k) a(i, j) -= a(i, k) * a(k, j);

        const auto weight = [&](int row) { return scales[row] * std::fabs(a(row, j)); };
        int pivot = j;
        for (int i = j + 1; i < n; ++i)
            if (weight(i) >= weight(pivot)) pivot = i;
        if (pivot != j) {
            a.SwapRows(pivot, j);
            scales[pivot] = scales[j];
            sign = -sign;
        }

        if (std::fabs(a(j, j)) < Tiny) a(j, j) = Tiny;
        const double reciprocal = 1 / a(j, j);
        for (int i = j + 1; i < n; ++i) a(i, j) *= reciprocal;
    }
    return sign;
}

struct Pivot {
    int row = 0;
    int column = 0;
};

/// The last of the largest elements in the rows and columns that have had no pivot yet.
template <class Real>
Pivot FindFullPivot(MatrixView<Real> a, int n, const bool* isUsed) {
    const int firstFree = static_cast<int>(std::find(isUsed, isUsed + n, false) - isUsed);
    Pivot pivot{firstFree, firstFree};
    Real largest = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n && !isUsed[i]; ++j) {
            if (isUsed[j] || !(std::fabs(a(i, j)) >= largest)) continue;
            largest = std::fabs(a(i, j));
            pivot = {i, j};
        }
    }
    return pivot;
}

/// Clears column k outside row k, leaving the inverse's column in its place.
template <class Real>
void EliminateColumn(MatrixView<Real> a, int n, MatrixView<Real> b, int k) {
    constexpr auto SubstitutePivot = static_cast<Real>(1e-10);
    if (a(k, k) == 0) {
        a(k, k) = SubstitutePivot;
        tell_error(Corvane::Report::Note, L"警告：求逆时发现矩阵有奇异性，计算结果可能有一定误差 !");
    }
    const Real reciprocal = 1 / std::exchange(a(k, k), Real(1));
    a.ScaleRow(k, reciprocal);
    b.ScaleRow(k, reciprocal);
    for (int i = 0; i < n; ++i) {
        if (i == k) continue;
        const Real factor = std::exchange(a(i, k), Real(0));
        a.SubtractRow(i, k, factor);
        b.SubtractRow(i, k, factor);
    }
}

template <class Real>
void GaussJordan(MatrixView<Real> a, int n, MatrixView<Real> b) {
    constexpr auto Failure = L"Out of memery in gaussj";
    const auto isUsed = Corvane::NewWorkArray<bool>(n, Failure);
    const auto pivots = isUsed ? Corvane::NewWorkArray<Pivot>(n, Failure) : nullptr;
    if (!pivots) return;

    for (int step = 0; step < n; ++step) {
        const auto [row, column] = pivots[step] = FindFullPivot(a, n, isUsed.get());
        isUsed[column] = true;
        a.SwapRows(row, column);
        b.SwapRows(row, column);
        EliminateColumn(a, n, b, column);
    }
    // The row exchanges have left the inverse's columns exchanged.
    for (int step = n; step-- > 0;)
        for (int i = 0; i < n; ++i) std::swap(a(i, pivots[step].row), a(i, pivots[step].column));
}

/// The row of the largest element of column k from the diagonal down; -1 when all of them vanish.
int FindPartialPivot(MatrixView<double> a, int n, int k) {
    constexpr double Bias = 1e-15;
    int row = -1;
    for (int i = k; i < n; ++i)
        if (!(std::fabs((row < 0 ? 0 : a(row, k)) + Bias) > std::fabs(a(i, k)))) row = i;
    return row;
}

}  // namespace

double Mat_Det(int n, const double* a) {
    if (!Corvane::IsArray(a, n)) return 0;
    if (n == 0) return 1;
    std::vector<double> work(static_cast<std::size_t>(n) * n);
    const MatrixView<const double> source{a, n};
    const MatrixView<double> transpose{work.data(), n};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) transpose(i, j) = source(j, i);

    double determinant = Decompose(transpose, n);
    for (int i = 0; i < n; ++i) determinant *= transpose(i, i);
    return determinant;
}

void gaussj(float* a, int n, float* b, int m) {
    if (!CanSolve(a, n, b, m)) return;
    GaussJordan<float>({a, n}, n, {b, m});
}
void gaussj(double* a, int n, double* b, int m) {
    if (!CanSolve(a, n, b, m)) return;
    GaussJordan<double>({a, n}, n, {b, m});
}

int GetInverse(double* a, double* b, int n, int m, double eps) {
    if (!CanSolve(a, n, b, m)) return 0;
    const MatrixView<double> left{a, n}, right{b, m};
    for (int k = 0; k < n; ++k) {
        const int row = FindPartialPivot(left, n, k);
        if (row < 0 || left(row, k) == 0 || eps > std::fabs(left(row, k))) {
            AfxMessageBox(L"求逆时发现奇异!", MB_OK);
            return 0;
        }
        left.SwapRows(row, k, k);
        right.SwapRows(row, k);
        const double reciprocal = 1 / left(k, k);
        left.ScaleRow(k, reciprocal, k + 1);
        right.ScaleRow(k, reciprocal);
        for (int i = k + 1; i < n; ++i) {
            left.SubtractRow(i, k, left(i, k), k + 1);
            right.SubtractRow(i, k, left(i, k));
        }
    }
    for (int i = n - 1; i-- > 0;)
        for (int j = i + 1; j < n; ++j) right.SubtractRow(i, j, left(i, j));
    return 1;
}
