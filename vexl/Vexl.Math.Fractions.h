// Common fractions: a signed 32-bit numerator over an unsigned 32-bit denominator, as a
// small nullable value type. Converts a decimal value to a fraction (eight decimal
// places), reduces and inverts, and writes and reads improper ('7/2') and mixed
// ('3 1/2') text.
//
// Range: results that do not fit the 32-bit numerator are never wrapped.
//  * SetAsFloat keeps eight decimal places. When that fraction's numerator does not fit
//    (a whole part of 22 or more with eight significant decimals, 22.12345679), the
//    value becomes the simplest fraction (smallest denominator) that agrees with the
//    eight-place value to within half a unit of its last place: 33.3333333333 gives
//    100/3. When no such fraction fits either (a whole part beyond the 32-bit range,
//    or 1000000000.1), SetAsFloat raises EMathError "Operation would cause an Integer
//    overflow" and leaves the record unchanged.
//  * CreateMixed, the WholePart and NumeratorPart setters and Invert compute in 64 bits
//    and raise the same EMathError when the numerator does not fit, leaving the record
//    unchanged.
//  * Parse never raises: it returns false, and leaves the record unchanged, when the
//    text stands for a numerator that does not fit ('2147483647 1/2').
//  * A denominator of 0 (after inverting 0) makes AsFloat, WholePart and NumeratorPart
//    raise EMathError "Division by Zero"; its text is the improper form in both styles.
#pragma once

#include "Vexl.Globals.h"
#include "Vexl.Math.Globals.h"
#include "Vexl.Resources.Globals.h"
#include "Vexl.SysUtils.h"

#include <cstddef>
#include <string>

namespace vexl {

class TVexlIntegerFormatter;

class TVexlFraction {
public:
    // A null record (no value).
    TVexlFraction() = default;
    // n / 1.
    TVexlFraction(Integer Value) : FHasValue(true), FNumerator(Value), FDenominator(1) {}
    // A null record.
    TVexlFraction(std::nullptr_t) {}
    // Only a null pointer converts (to a null record); any other raises Exception
    // "Pointer must be nil".
    template <typename P>
    TVexlFraction(P* Pointer) {
        if (Pointer) throw Exception(GlobalText(egtPointerMustBeNil));
    }

    // vNumerator / vDenominator, stored unchanged (no reduction, no check).
    static TVexlFraction Create(Integer vNumerator, Cardinal vDenominator);
    // Whole part and numerator part over vDenominator: numerator = whole x den + num,
    // or whole x den - num for a negative whole part.
    static TVexlFraction CreateMixed(Integer vWholePart, Cardinal vNumerator,
                                     Cardinal vDenominator);

    bool IsNull() const { return !FHasValue; }
    bool IsNotNull() const { return FHasValue; }
    // True makes the record null; false marks it as holding its (stored) value.
    void SetIsNull(bool Value) { FHasValue = !Value; }

    // Reading any of these on a null record raises Exception "Field is Null".
    Integer Numerator() const;
    Cardinal Denominator() const;
    // Numerator / Denominator truncated toward zero (-7/2 -> -3).
    Integer WholePart() const;
    // |remainder| of that division (-7/2 -> 1).
    Cardinal NumeratorPart() const;
    Extended AsFloat() const;

    // Setters; each leaves the record non-null. On a null record Numerator sets the
    // denominator to 1, Denominator sets the numerator to 1, WholePart gives w/1 and
    // NumeratorPart gives p/1.
    void SetNumerator(Integer Value);
    void SetDenominator(Cardinal Value);
    void SetWholePart(Integer Value);
    void SetNumeratorPart(Cardinal Value);
    // Decimal to fraction with eight decimal places; see the range notes above.
    void SetAsFloat(Extended Value);

    // Lowest terms; nothing on a null record or a zero denominator.
    void Reduce();
    // d/n for n >= 0, -d/|n| for n < 0; nothing on a null record.
    void Invert();
    // 0 when null or zero, else the sign of the numerator.
    Integer Sign() const;

    // Raises "Field is Null" when either is null; compares AsFloat.
    bool operator<(const TVexlFraction& Other) const;

    // Text without a formatter: "<empty>" for null, blank for zero with wzDisplayBlank,
    // "0", the numerator alone over 1, '-7/2' or '-3 1/2'.
    std::string ToString(TVexlFractionType FractionType,
                         TVexlWhenZero BlankWhenZero = wzDisplayZero) const;
    // Text through an integer formatter (its blank-when-zero and integer text); with no
    // formatter the form above with wzDisplayZero.
    std::string ToString(const TVexlIntegerFormatter* Formatter,
                         TVexlFractionType FractionType) const;

    // Reads '7/2', '-3 1/2', '3 4' (7/1), '3 /4' (3/4) with the default format settings;
    // malformed parts read as far as they go. False (the record unchanged) when the
    // numerator the text stands for does not fit 32 bits; true otherwise.
    bool Parse(const std::string& S);
    // The same through an integer formatter's thousands separator and reader; with no
    // formatter the form above.
    bool Parse(const std::string& S, const TVexlIntegerFormatter* Formatter);

private:
    void CheckNotNull() const;
    // The two readers; they raise the integer-overflow error for a numerator that does
    // not fit, before the record is changed.
    void ParseText(const std::string& S);
    void ParseText(const std::string& S, const TVexlIntegerFormatter& Formatter);
    // The mixed text 'whole num/den' with the space at byte Space, read by Read.
    template <typename TReader>
    void ParseMixed(const std::string& Text, size_t Space, TReader Read);
    // Stores Numerator / Denominator when the numerator fits 32 bits; otherwise raises
    // the integer-overflow error and changes nothing.
    void AssignChecked(Int64 Numerator, Cardinal Denominator);

    bool FHasValue = false;
    Integer FNumerator = 0;
    Cardinal FDenominator = 0;
};

} // namespace vexl
