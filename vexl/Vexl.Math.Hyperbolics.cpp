#include "Vexl.Math.Hyperbolics.h"

#include "Vexl.Resources.Math.h"

#include <cmath>

namespace vexl {

namespace {

[[noreturn]] void RaiseNotDefined() {
    throw EMathError(MathText(emtNotDefinedForValue));
}

} // namespace

// The values come from the library's hyperbolic functions, which equal the exponential
// formulas but neither lose the leading digits to cancellation near zero (the plain
// (e^x - e^-x) / 2 gives 0 for sinh(1e-20)) nor overflow in an intermediate: cosh and sinh
// overflow only where the value itself leaves the Extended range (|x| above about 11357.2),
// and tanh of a large argument is +-1.

Extended Cosh(Extended X) {
    return CheckFinite(std::cosh(X));
}

Extended Sinh(Extended X) {
    return CheckFinite(std::sinh(X));
}

Extended Tanh(Extended X) {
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
