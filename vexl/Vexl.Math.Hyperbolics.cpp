#include "Vexl.Math.Hyperbolics.h"

#include "Vexl.Resources.Math.h"

#include <cmath>

namespace vexl {

namespace {

[[noreturn]] void RaiseNotDefined() {
    throw EMathError(MathText(emtNotDefinedForValue));
}

// The range of the direct functions: they are built on e^X and 1/e^X, so an argument for
// which the exponential overflows fails with an overflow; one for which it underflows to
// zero fails as a division by zero; one for which it is too small for its reciprocal to
// fit fails with an overflow again.
void CheckExponentialRange(Extended X) {
    const Extended E = std::exp(X);
    if (std::isnan(E)) throw EInvalidOp();
    if (std::isinf(E)) throw EOverflow();
    if (E == 0) throw EZeroDivide();
    if (std::isinf(1 / E)) throw EOverflow();
}

} // namespace

// The values come from the library's hyperbolic functions, which equal the exponential
// formulas but do not lose the leading digits to cancellation near zero (the plain
// (e^x - e^-x) / 2 gives 0 for sinh(1e-20)).

Extended Cosh(Extended X) {
    CheckExponentialRange(X);
    return CheckFinite(std::cosh(X));
}

Extended Sinh(Extended X) {
    CheckExponentialRange(X);
    return CheckFinite(std::sinh(X));
}

Extended Tanh(Extended X) {
    CheckExponentialRange(X);
    return CheckFinite(std::tanh(X));
}

Extended ArcCosh(Extended X) {
    if (!(X >= 1)) RaiseNotDefined();
    return CheckFinite(std::acosh(X));
}

// For negative x the formula ln(x + sqrt(x^2 + 1)) cancels: arsinh(-1e9) would keep three
// digits and from about -3e9 on the sum is 0. asinh is exact in sign and magnitude.
Extended ArcSinh(Extended X) {
    return CheckFinite(std::asinh(X));
}

Extended ArcTanh(Extended X) {
    if (!(std::fabs(X) < 1)) RaiseNotDefined();
    return CheckFinite(std::atanh(X));
}

} // namespace vexl
