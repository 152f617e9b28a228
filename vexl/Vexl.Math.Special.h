// The gamma function, its natural logarithm and its reciprocal, in Extended precision: each
// value is good to its last one or two bits over the whole range of its argument.
#pragma once

#include "Vexl.SysUtils.h"

#include <array>

namespace vexl {

// Below this magnitude a gamma argument counts as zero.
inline constexpr Double GammaZeroThreshold = 5e-250;
// Relative tolerance of the test whether a gamma argument is an integer.
inline constexpr Double GammaIntegerTolerance = 1e-13;

// The coefficients c1 ... c26 of 1/Gamma(z) = sum of c_k * z^k, as tabulated by Abramowitz
// and Stegun (Handbook of Mathematical Functions, formula 6.1.34). Published data of
// the library; good to about 16 digits only, so the functions below do not use it.
extern const std::array<Double, 26> ReciprocalGammaCoefficients;

// The domain test of LnGamma and Gamma: an argument below GammaZeroThreshold in magnitude,
// or a negative one within GammaIntegerTolerance (relative) of an integer, raises EMathError
// "Not Defined for that Value".

// ln Gamma(x). EInvalidOp where Gamma(x) is negative; EOverflow above about 1e4928.
Extended LnGamma(Extended X);
// 1/Gamma(x); 0 for a zero argument, at the poles and above about 1755.5. EOverflow for a
// large negative argument, where Gamma underflows to zero.
Extended ReciprocalGamma(Extended X);
// Gamma(x). EOverflow above about 1755.5; a large negative argument underflows toward 0.
Extended Gamma(Extended X);

} // namespace vexl
