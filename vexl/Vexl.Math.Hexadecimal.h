// The hexadecimal tool's conversions: a calculator value to 32 bits, and those bits as
// hexadecimal text, as an unsigned long word and as a signed (two's complement)
// integer. The desktop dialog and the command line share them.
#pragma once

#include "Vexl.SysUtils.h"

#include <string>

namespace vexl {

// One 32-bit value in the three forms the tool shows.
struct TVexlHexValues {
    Cardinal Value = 0;
    // Upper-case hexadecimal digits without leading zeros ("0" for zero).
    std::string HexText = "0";
    // The bits as an unsigned number, 0 ... 4294967295.
    Int64 LongWord = 0;
    // The bits as a signed 32-bit integer.
    Integer IntegerValue = 0;

    bool operator==(const TVexlHexValues&) const = default;
};

// Opening with a calculator value: when -2147483648 <= Value <= 4294967295 the value
// truncated toward zero and kept to its low 32 bits (-1 gives FFFFFFFF); any other
// value (and NaN) gives 0.
Cardinal HexValueFromFloat(Extended Value);
// An integer's 32 bits.
Cardinal HexValueFromInteger(Integer Value);
// The low 32 bits of a long word.
Cardinal HexValueFromLongWord(Int64 Value);

// The refresh: the three forms of Value.
TVexlHexValues HexValues(Cardinal Value);
// Opening and refresh together.
TVexlHexValues HexValuesFromFloat(Extended Value);

} // namespace vexl
