// Matrix products and the scatter of a small matrix into a large one.
#include <corvane/foundation/numerics/linear_algebra.h>
#include <corvane/foundation/numerics/matrix_view.h>
#include <corvane/foundation/numerics/outputs.h>
#include <corvane/foundation/numerics/work_array.h>

#include <algorithm>

using Corvane::MatrixView;

namespace {

// Multiplies two or three row-major matrices and scatters a small square matrix into a larger one.
// The exported functions choose the number type and whether the left factor is read transposed,
// then forward to the templates. A triple product first forms a b in a work array and then
// multiplies that by c. Pointers are checked before the first element is written.
enum class Left { AsStored, Transposed };

// Whether the factors (m x n and n x p, in either order of storage) and their product can be used. A product of no
// rows or no columns writes nothing, so its result may be null; and one without inner terms reads no factor.
template <class Real>
bool CanMultiply(const Real* product, const Real* a, const Real* b, int m, int n, int p) {
    // The smallest count is 0 or less as soon as one count is, and then the loops read no factor.
    // With m = 2, n = 0, p = 3 the factors may be null, but the product must hold six zeros.
    const int terms = std::min({m, n, p});
    return Corvane::CanHold(product, std::min(m, p)) && Corvane::CanHold(a, terms) && Corvane::CanHold(b, terms);
}

template <Left left, class Real>
void Multiply(Real* c, const Real* a, const Real* b, int m, int n, int p) {
    if (!CanMultiply(c, a, b, m, n, p)) return;
    // The view needs the stored row width: a transposed left factor is stored n x m and so has m
    // columns.
    const MatrixView<const Real> first{a, left == Left::AsStored ? n : m}, second{b, p};
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < p; ++j) {
            // The sum starts at 0 for each element, so n = 0 yields a zero matrix and old contents
            // of the result don't matter.
            Real sum = 0;
            // Swapping the indices reads the transpose in place, without a copy of it.
            for (int k = 0; k < n; ++k) sum += (left == Left::AsStored ? first(i, k) : first(k, i)) * second(k, j);
            *c++ = sum;
        }
    }
}

template <Left left, class Real>
void MultiplyThree(Real* r, const Real* a, const Real* b, const Real* c, int m, int n, int p, int q) {
    // Negative counts would multiply to a positive size of the intermediate product.
    const int firstTerms = std::min({m, n, p}), secondTerms = std::min({m, p, q});
    if (std::min({m, n, p, q}) < 0 || !Corvane::CanHold(r, std::min(m, q)) || !Corvane::CanHold(a, firstTerms) ||
        !Corvane::CanHold(b, firstTerms) || !Corvane::CanHold(c, secondTerms))
        return;
    // One count is widened before the multiplication, because 50000 x 50000 elements would
    // overflow an int.
    const auto ab = Corvane::NewWorkArray<Real>(static_cast<long long>(m) * p, L"Out of memery in mut_matrix_lr");
    if (!ab) return;
    Multiply<left>(ab.get(), a, b, m, n, p);
    // The transposition is already contained in the intermediate product, so this step reads it as
    // stored.
    Multiply<Left::AsStored>(r, ab.get(), c, m, p, q);
}

// Both matrices are square, so the column count of each view also serves as its row count.
template <class Real>
int Scatter(MatrixView<const Real> source, const int* index, MatrixView<Real> target) {
    if (!Corvane::IsArray(target.elements, target.columns) || !Corvane::IsArray(source.elements, source.columns) ||
        !Corvane::CanHold(index, source.columns))
        return 0;
    // With index {2, -1, 0} and a target of size 3, source element (0, 2) goes to (2, 0), while
    // row and column 1 of the source are dropped.
    const auto isKept = [&](int i) { return index[i] >= 0 && index[i] < target.columns; };
    // Row(columns) is the address just past the last row, so this range covers the whole target.
    // It must be cleared before the scatter, which doesn't touch every element.
    if (target.columns > 0) std::fill(target.Row(0), target.Row(target.columns), Real(0));
    // Elements are assigned, not added up: when two entries of `index` are equal, the later source
    // row or column overwrites the earlier one.
    for (int i = 0; i < source.columns; ++i)
        for (int j = 0; j < source.columns; ++j)
            if (isKept(i) && isKept(j)) target(index[i], index[j]) = source(i, j);
    return 1;
}

}  // namespace

void mut_matrix(float* c, const float* a, const float* b, int m, int n, int p) {
    Multiply<Left::AsStored>(c, a, b, m, n, p);
}

void mut_matrix(double* c, const double* a, const double* b, int m, int n, int p) {
    Multiply<Left::AsStored>(c, a, b, m, n, p);
}

void mut_matrix_1(float* c, const float* a, const float* b, int m, int n, int p) {
    Multiply<Left::Transposed>(c, a, b, m, n, p);
}

void mut_matrix_1(double* c, const double* a, const double* b, int m, int n, int p) {
    Multiply<Left::Transposed>(c, a, b, m, n, p);
}

void mut_matrix_lr(float* r, const float* a, const float* b, const float* c, int m, int n, int p, int q) {
    MultiplyThree<Left::AsStored>(r, a, b, c, m, n, p, q);
}

void mut_matrix_lr(double* r, const double* a, const double* b, const double* c, int m, int n, int p, int q) {
    MultiplyThree<Left::AsStored>(r, a, b, c, m, n, p, q);
}

void mut_matrix_lr_1(float* r, const float* a, const float* b, const float* c, int m, int n, int p, int q) {
    MultiplyThree<Left::Transposed>(r, a, b, c, m, n, p, q);
}

void mut_matrix_lr_1(double* r, const double* a, const double* b, const double* c, int m, int n, int p, int q) {
    MultiplyThree<Left::Transposed>(r, a, b, c, m, n, p, q);
}

int matrix_transfer(const float* source, int n, const int* index, float* target, int size) {
    // The template argument is spelled out because it can't be deduced from the braced views.
    return Scatter<float>({source, n}, index, {target, size});
}

int matrix_transfer(const double* source, int n, const int* index, double* target, int size) {
    return Scatter<double>({source, n}, index, {target, size});
}
