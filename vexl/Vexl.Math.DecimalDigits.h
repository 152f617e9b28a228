#pragma once

#include "Vexl.SysUtils.h"

#include <cstdint>

namespace vexl {

// The 18 significant decimal digits of a positive, finite, non-zero Extended, correctly
// rounded (to nearest, an exact half to the even digit): M ~= Digits * 10^(Exponent - 17),
// 10^17 <= Digits < 10^18. Exact for every such value, subnormals included, without the C
// library's formatted output; the rare value within a hair of a half is settled by exact
// integer arithmetic.
struct TDecimalDigits18 {
    uint64_t Digits = 0;
    int Exponent = 0; // of the first digit: M ~= d.ddd... x 10^Exponent
};

// False for zero, a negative value, an infinity or a NaN (Result untouched).
bool ExtendedDecimalDigits(Extended M, TDecimalDigits18& Result);

} // namespace vexl
