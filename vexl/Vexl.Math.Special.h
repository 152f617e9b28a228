// The gamma function, its natural logarithm and its reciprocal, in double precision.
//
// Positive arguments go through Stirling's series (after shifting the argument above 10)
// and the exponential; negative non-integers go through the power series of 1/Gamma at
// the fractional part of the argument and the downward recurrence.
#pragma once

#include "Vexl.SysUtils.h"

#include <array>

namespace vexl {

// Below this magnitude a gamma argument counts as zero.
inline constexpr Double GammaZeroThreshold = 5e-250;
// Relative tolerance of the test whether a gamma argument is an integer.
inline constexpr Double GammaIntegerTolerance = 1e-13;

// The coefficients c1 ... c26 of 1/Gamma(z) = sum of c_k * z^k, as tabulated by Abramowitz
// and Stegun (Handbook of Mathematical Functions, formula 6.1.34).
extern const std::array<Double, 26> ReciprocalGammaCoefficients;

// ln Gamma(x). EMathError "Not Defined for that Value" for x zero or a non-positive
// integer; EInvalidOp where Gamma(x) is negative; EOverflow beyond the double range.
Double LnGamma(Double X);
// 1/Gamma(x); 0 for a zero argument. EOverflow beyond the double range.
Double ReciprocalGamma(Double X);
// Gamma(x). EMathError "Not Defined for that Value" for x zero or a non-positive integer;
// EOverflow above about 171.62.
Double Gamma(Double X);

} // namespace vexl
