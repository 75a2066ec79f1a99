// Integration and root finding for a function of one variable, in single precision. Without a function each gives 0,
// and the trapezoid rule keeps its estimate.
#pragma once

#include <corvane/export.h>

/// Stage n of the trapezoid rule on [a, b]. Each stage refines the estimate of the call before it, which all callers
/// share: call it with n = 1, 2, 3 ... for one function at a time.
CORVANE_API float trapzd(float (*f)(float), float a, float b, int n);

/// Romberg's integral over [a, b], to a relative tolerance of 0.001. An estimate below 0.001 in magnitude is returned
/// as it is. After 20 stages the last estimate is returned, with a note in the prompt window.
CORVANE_API float integeration_romberg(float (*f)(float), float a, float b);

/// A root in [a, b] by bisection, to within 0.0001. Where f(a) and f(b) have one sign: a note and the result 0.
CORVANE_API float two_divide_equ(float (*f)(float), float a, float b);
