#include "Vexl.Math.Hexadecimal.h"

#include "Vexl.Math.Conversions.h"

#include <cmath>

namespace vexl {

Cardinal HexValueFromFloat(Extended Value) {
    // The comparisons are false for NaN, which therefore gives 0 as well.
    if (!(Value >= -2147483648.0L && Value <= 4294967295.0L)) return 0;
    const Int64 Whole = static_cast<Int64>(std::trunc(Value));
    return static_cast<Cardinal>(Whole); // modulo 2^32: the low 32 bits
}

Cardinal HexValueFromInteger(Integer Value) {
    return static_cast<Cardinal>(Value);
}

Cardinal HexValueFromLongWord(Int64 Value) {
    return static_cast<Cardinal>(Value);
}

TVexlHexValues HexValues(Cardinal Value) {
    TVexlHexValues Result;
    Result.Value = Value;
    Result.HexText = CardinalToHexText(Value);
    Result.LongWord = Value;
    Result.IntegerValue = static_cast<Integer>(Value); // two's complement
    return Result;
}

TVexlHexValues HexValuesFromFloat(Extended Value) {
    return HexValues(HexValueFromFloat(Value));
}

} // namespace vexl
