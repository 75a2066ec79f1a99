// Determinants, equation systems and products on plain row-major arrays, which the caller owns. A null array that
// would be read or written, or a negative count, makes a function do nothing, and those with a result return 0.
#pragma once

#include <corvane/export.h>

/// The determinant of the n x n matrix; 1 for n = 0. A singular matrix gives a value near 0, not always 0.
CORVANE_API double Mat_Det(int n, const double* a);

/// Gauss-Jordan elimination with full pivoting: a (n x n) becomes its inverse and b (n x m) the solution of a X = b.
/// A zero pivot is replaced by 1e-10, with a warning in the prompt window.
CORVANE_API void gaussj(float* a, int n, float* b, int m);
CORVANE_API void gaussj(double* a, int n, double* b, int m);

/// Elimination with partial pivoting: b (n x m) becomes the solution of a X = b, and a is overwritten. A pivot that is
/// 0 or smaller than `eps` gives a message box, which no setting silences, and the result 0.
CORVANE_API int GetInverse(double* a, double* b, int n, int m, double eps);

/// c (m x p) = a (m x n) b (n x p). In every product the result must not overlap an operand.
CORVANE_API void mut_matrix(float* c, const float* a, const float* b, int m, int n, int p);
CORVANE_API void mut_matrix(double* c, const double* a, const double* b, int m, int n, int p);
/// The same with the transpose of a, which is stored n x m.
CORVANE_API void mut_matrix_1(float* c, const float* a, const float* b, int m, int n, int p);
CORVANE_API void mut_matrix_1(double* c, const double* a, const double* b, int m, int n, int p);

/// r (m x q) = a (m x n) b (n x p) c (p x q).
CORVANE_API void mut_matrix_lr(float* r, const float* a, const float* b, const float* c, int m, int n, int p, int q);
CORVANE_API void mut_matrix_lr(double* r, const double* a, const double* b, const double* c, int m, int n, int p,
                               int q);
/// The same with the transpose of a, which is stored n x m.
CORVANE_API void mut_matrix_lr_1(float* r, const float* a, const float* b, const float* c, int m, int n, int p, int q);
CORVANE_API void mut_matrix_lr_1(double* r, const double* a, const double* b, const double* c, int m, int n, int p,
                                 int q);

/// Zeroes `target` (size x size) and puts element (i, j) of `source` (n x n) at (index[i], index[j]). An index outside
/// the target drops its row and column. Returns 1.
CORVANE_API int matrix_transfer(const float* source, int n, const int* index, float* target, int size);
CORVANE_API int matrix_transfer(const double* source, int n, const int* index, double* target, int size);
