// Hyperbolic functions and their inverses in Extended precision.
//
// Every value keeps full Extended precision: small arguments lose no digits to
// cancellation and large ones suffer no overflow of an intermediate. Cosh and Sinh fail with
// EOverflow only where their value leaves the Extended range (|x| above about 11357.2);
// Tanh of a large argument is +-1.
#pragma once

#include "Vexl.SysUtils.h"

namespace vexl {

// (e^x + e^-x) / 2.
Extended Cosh(Extended X);
// (e^x - e^-x) / 2.
Extended Sinh(Extended X);
// (e^x - e^-x) / (e^x + e^-x).
Extended Tanh(Extended X);

// ln(x + sqrt(x^2 - 1)); EMathError "Not Defined for that Value" unless x >= 1.
Extended ArcCosh(Extended X);
// ln(x + sqrt(x^2 + 1)), an odd function; defined for every finite x.
Extended ArcSinh(Extended X);
// ln((1 + x) / (1 - x)) / 2; EMathError "Not Defined for that Value" unless |x| < 1.
Extended ArcTanh(Extended X);

} // namespace vexl
