#include "Vexl.Math.Special.h"

#include "Vexl.Math.Tools.h"
#include "Vexl.Resources.Math.h"

#include <cmath>
#include <math.h> // lgammal_r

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

[[noreturn]] void RaiseNotDefined() {
    throw EMathError(MathText(emtNotDefinedForValue));
}

// Below the threshold (or NaN) an argument counts as zero.
bool IsZeroArgument(Extended X) {
    return FloatIsZero(X, GammaZeroThreshold);
}

// Zero, the negative integers and the values that close to them have no gamma: within the
// relative tolerance of their integer part, or, where that part is 0, below 1e-13 in
// magnitude (the double comparison's rule for a single zero).
void CheckGammaDomain(Extended X) {
    if (IsZeroArgument(X)) RaiseNotDefined();
    if (!(X <= -GammaZeroThreshold)) return;
    const Extended Whole = std::trunc(X);
    const bool NearInteger = Whole == 0 ? std::log10(-X) < DoubleSingleZeroLimit
                                        : FloatSame(X, Whole, GammaIntegerTolerance);
    if (NearInteger) RaiseNotDefined();
}

// Gamma is negative on (-1, 0), (-3, -2), ...: where the floor of a negative argument is
// odd. Every Extended below -2^63 is an integer, so the floor is exact here.
bool IsGammaNegative(Extended X) {
    return X < 0 && std::fmod(std::floor(X), 2.0L) != 0;
}

} // namespace

// The values come from the platform's Extended gamma and log-gamma, which are good to about
// two units in the last place over the whole range, including the integers (gamma 5 is 24
// exactly, ln gamma 1 and 2 are 0) and the far ends: gamma up to about 1755.5 where the
// Extended range ends, ln gamma up to about 1e4928.

Extended LnGamma(Extended X) {
    CheckGammaDomain(X);
    // ln Gamma is the logarithm of Gamma itself: where Gamma is negative it has no real
    // value, an invalid operation.
    if (IsGammaNegative(X)) throw EInvalidOp();
    // The reentrant form: std::lgamma would write the sign to a process-wide variable.
    int Sign = 1;
    return CheckFinite(::lgammal_r(X, &Sign));
}

Extended ReciprocalGamma(Extended X) {
    if (IsZeroArgument(X)) return 0;
    // At the poles 1/Gamma is exactly 0.
    if (X < 0 && X == std::trunc(X)) return 0;
    const Extended G = std::tgamma(X);
    // Beyond the Extended range of Gamma (x above about 1755.5) 1/Gamma is below the
    // smallest Extended value.
    if (std::isinf(G) && X > 0) return 0;
    // Gamma of a large negative argument underflows to zero: its reciprocal overflows.
    if (G == 0) throw EOverflow();
    return CheckFinite(1 / G);
}

Extended Gamma(Extended X) {
    CheckGammaDomain(X);
    const Extended G = CheckFinite(std::tgamma(X));
    // Far out on the negative side Gamma underflows: 0, never a negative zero.
    return G == 0 ? 0 : G;
}

} // namespace vexl
