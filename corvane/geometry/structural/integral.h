// Definite integrals by Romberg's method.
#pragma once

#include <corvane/export.h>

namespace QvJGFunEx {

/// Derive from it and supply the integrand. The method works in single precision and stops as soon as two successive
/// values agree, so an integrand that vanishes at both ends and in the middle gives 0: split such an interval.
class CORVANE_API CQvIntegral {
public:
    virtual ~CQvIntegral();

    /// The integrand.
    virtual double Func(double x) = 0;

    /// Sets the absolute tolerance, whose sign is dropped, and a number that every integration resets to 0.
    void SetIntParameter(double tolerance, int parameter = 0);
    /// The integral from a to b. When the tolerance is never met, the value after 524,289 calls of the integrand.
    double Int(double a, double b);

protected:
    /// What Int does, to any tolerance.
    double Romberg(double a, double b, double tolerance);

    int m_nParameter = 0;
    double m_dTolerance = 1e-6;
};

}  // namespace QvJGFunEx
