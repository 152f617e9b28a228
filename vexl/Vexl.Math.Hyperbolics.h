// Hyperbolic functions and their inverses in Extended precision.
//
// The direct functions work only where e^x and its reciprocal both lie within the
// Extended range (|x| up to about 11356); beyond it they fail with EOverflow, or with
// EZeroDivide where e^x underflows to zero (x below about -11400). Tanh therefore fails
// for large arguments rather than returning +-1. Within the range the values keep full
// Extended precision, also for small arguments.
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
