#include "Vexl.Math.Special.h"

#include "Vexl.Math.Tools.h"
#include "Vexl.Resources.Math.h"

#include <cmath>
#include <numbers>

namespace vexl {

// Abramowitz and Stegun, Handbook of Mathematical Functions, 6.1.34: the coefficients of
// the power series of 1/Gamma(z) about 0, exactly as tabulated (16 decimals).
const std::array<Double, 26> ReciprocalGammaCoefficients = {
    1.0000000000000000,  0.5772156649015329,  -0.6558780715202538, -0.0420026350340952,
    0.1665386113822915,  -0.0421977345555443, -0.0096219715278770, 0.0072189432466630,
    -0.0011651675918591, -0.0002152416741149, 0.0001280502823882,  -0.0000201348547807,
    -0.0000012504934821, 0.0000011330272320,  -0.0000002056338417, 0.0000000061160950,
    0.0000000050020075,  -0.0000000011812746, 0.0000000001043427,  0.0000000000077823,
    -0.0000000000036968, 0.0000000000005100,  -0.0000000000000206, -0.0000000000000054,
    0.0000000000000014,  0.0000000000000001,
};

namespace {

constexpr Extended PiExt = std::numbers::pi_v<Extended>;

[[noreturn]] void RaiseNotDefined() {
    throw EMathError(MathText(emtNotDefinedForValue));
}

// An Extended result stored as a double: beyond the double range it overflows, a NaN
// (the logarithm of a negative number) is an invalid operation.
Double ToDouble(Extended Value) {
    return static_cast<Double>(CheckFinite(static_cast<Double>(Value)));
}

// Below the threshold (or NaN) an argument or a reciprocal counts as zero.
bool IsZeroArgument(Double X) {
    return DoubleIsZero(X, GammaZeroThreshold);
}

// Zero, the negative integers and the values that close to them have no gamma.
void CheckGammaDomain(Double X) {
    if (IsZeroArgument(X)) RaiseNotDefined();
    if (X <= -GammaZeroThreshold && DoubleSame(X, std::trunc(X), GammaIntegerTolerance))
        RaiseNotDefined();
}

} // namespace

Double LnGamma(Double X) {
    CheckGammaDomain(X);
    const bool Negative = X < 0;
    // Shift the argument above 10, where Stirling's series is accurate, and keep the
    // product of the shifted arguments to take off again.
    Extended Z = Negative ? 1.0L - X : static_cast<Extended>(X);
    Extended P = 1;
    while (Z <= 10) {
        P *= Z;
        Z += 1;
    }
    Z -= 0.5L;
    const Extended W = 1 / (Z * Z);
    const Extended S =
        W *
        (-0.04166666666554424L +
         W * (0.002430554511376954L + W * (-0.0007685928044064347L + W * 0.0005660478426014386L)));
    const Extended T = Z * (std::log(Z) - 1 + S) + 0.9189385332046727L;
    Double R = ToDouble(T - std::log(P));
    if (Negative) {
        // Reflection: Gamma(x) * Gamma(1 - x) = pi / sin(pi * x). Where Gamma(x) is negative
        // the quotient is negative and has no real logarithm.
        const Extended Q = PiExt / std::sin(PiExt * X);
        if (!(Q > 0)) throw EInvalidOp();
        R = ToDouble(std::log(Q) - R);
    }
    return R;
}

Double ReciprocalGamma(Double X) {
    if (IsZeroArgument(X)) return 0;
    if (X > 0) return ToDouble(std::exp(-static_cast<Extended>(LnGamma(X))));
    // The series at the fractional part F of X (-1 < F <= 0; -1 for an integer) ...
    Double F = X - std::trunc(X);
    if (std::fabs(F) < GammaZeroThreshold) F = -1;
    Extended Q = 1;
    Double R = 0;
    for (const Double C : ReciprocalGammaCoefficients) {
        Q *= F;
        R = static_cast<Double>(R + Q * C);
    }
    // ... then down to X by 1/Gamma(z - 1) = (z - 1) / Gamma(z). The factors grow at least
    // linearly, so a far argument ends in an overflow after a few hundred steps; a zero sum
    // stays zero.
    if (R == 0) return 0;
    while (X < F) {
        F -= 1;
        R = ToDouble(static_cast<Extended>(F) * R);
    }
    return R;
}

Double Gamma(Double X) {
    CheckGammaDomain(X);
    if (X > 0) return ToDouble(std::exp(static_cast<Extended>(LnGamma(X))));
    const Double R = ReciprocalGamma(X);
    if (IsZeroArgument(R)) RaiseNotDefined();
    return 1 / R;
}

} // namespace vexl
