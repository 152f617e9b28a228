#include "Vexl.Math.Fractions.h"

#include "Vexl.Formatters.Numeric.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.Tools.h"
#include "Vexl.Resources.Math.h"

#include <cmath>
#include <limits>

namespace vexl {

namespace {

constexpr Int64 EightPlaces = 100000000;
constexpr Int64 IntegerMin = std::numeric_limits<Integer>::min();
constexpr Int64 IntegerMax = std::numeric_limits<Integer>::max();

[[noreturn]] void IntegerOverflow() {
    throw EMathError(MathText(emtIntegerOverflow));
}

[[noreturn]] void DivisionByZero() {
    throw EMathError(MathText(emtDivideByZero));
}

// Whole x Denominator + Part, or - Part when Whole is negative, exactly; raises the
// integer-overflow error when even 64 bits do not hold it (the 32-bit check follows).
Int64 MixedNumerator(Int64 Whole, Cardinal Denominator, Cardinal Part) {
    Int64 Product = 0, Result = 0;
    if (__builtin_mul_overflow(Whole, Int64(Denominator), &Product)) IntegerOverflow();
    bool Overflowed = Whole < 0 ? __builtin_sub_overflow(Product, Int64(Part), &Result)
                                : __builtin_add_overflow(Product, Int64(Part), &Result);
    if (Overflowed) IntegerOverflow();
    return Result;
}

// The fraction with the smallest denominator strictly between A/B and C/D, where
// 0 <= A/B < C/D and B > 0; D = 0 stands for an unbounded upper end. This is the
// continued-fraction walk of the Stern-Brocot tree; every intermediate stays below the
// numerator of the result, so 64 bits suffice for the callers' ranges.
void SimplestBetween(Int64 A, Int64 B, Int64 C, Int64 D, Int64& P, Int64& Q) {
    const Int64 Whole = A / B, Rest = A % B;
    if (D == 0) {
        P = Whole + 1;
        Q = 1;
        return;
    }
    const Int64 UpperWhole = C / D, UpperRest = C % D;
    if (Whole + 1 < UpperWhole || (Whole + 1 == UpperWhole && UpperRest > 0)) {
        P = Whole + 1; // an integer lies strictly inside
        Q = 1;
        return;
    }
    // Both ends lie in [Whole, Whole + 1]: Whole + 1 / (a fraction between the inverted
    // fractional parts).
    Int64 InnerP = 0, InnerQ = 0;
    SimplestBetween(D, C - Whole * D, B, Rest, InnerP, InnerQ);
    P = Whole * InnerP + InnerQ;
    Q = InnerP;
}

// The magnitude of a denominator text, in the unsigned range (|-2147483648| fits).
Cardinal Magnitude(Integer Value) {
    return static_cast<Cardinal>(Value < 0 ? -Int64(Value) : Int64(Value));
}

std::string IntText(Int64 Value) {
    return std::to_string(Value);
}

} // namespace

// ---------------------------------------------------------------------------

TVexlFraction TVexlFraction::Create(Integer vNumerator, Cardinal vDenominator) {
    TVexlFraction F;
    F.FHasValue = true;
    F.FNumerator = vNumerator;
    F.FDenominator = vDenominator;
    return F;
}

TVexlFraction TVexlFraction::CreateMixed(Integer vWholePart, Cardinal vNumerator,
                                         Cardinal vDenominator) {
    TVexlFraction F;
    F.AssignChecked(MixedNumerator(vWholePart, vDenominator, vNumerator), vDenominator);
    return F;
}

void TVexlFraction::CheckNotNull() const {
    if (!FHasValue) throw Exception(GlobalText(egtFieldIsNull));
}

void TVexlFraction::AssignChecked(Int64 Numerator, Cardinal Denominator) {
    if (Numerator < IntegerMin || Numerator > IntegerMax) IntegerOverflow();
    FHasValue = true;
    FNumerator = static_cast<Integer>(Numerator);
    FDenominator = Denominator;
}

Integer TVexlFraction::Numerator() const {
    CheckNotNull();
    return FNumerator;
}

Cardinal TVexlFraction::Denominator() const {
    CheckNotNull();
    return FDenominator;
}

Integer TVexlFraction::WholePart() const {
    CheckNotNull();
    if (FDenominator == 0) DivisionByZero();
    // In 64 bits: the denominator is unsigned and may exceed the signed range.
    return static_cast<Integer>(Int64(FNumerator) / Int64(FDenominator));
}

Cardinal TVexlFraction::NumeratorPart() const {
    CheckNotNull();
    if (FDenominator == 0) DivisionByZero();
    Int64 Remainder = Int64(FNumerator) % Int64(FDenominator);
    return static_cast<Cardinal>(Remainder < 0 ? -Remainder : Remainder);
}

Extended TVexlFraction::AsFloat() const {
    CheckNotNull();
    if (FDenominator == 0) DivisionByZero();
    return Extended(FNumerator) / Extended(FDenominator);
}

// ---------------------------------------------------------------------------

void TVexlFraction::SetNumerator(Integer Value) {
    if (!FHasValue) FDenominator = 1;
    FHasValue = true;
    FNumerator = Value;
}

void TVexlFraction::SetDenominator(Cardinal Value) {
    if (!FHasValue) FNumerator = 1;
    FHasValue = true;
    FDenominator = Value;
}

void TVexlFraction::SetWholePart(Integer Value) {
    if (!FHasValue) {
        *this = TVexlFraction(Value);
        return;
    }
    AssignChecked(MixedNumerator(Value, FDenominator, NumeratorPart()), FDenominator);
}

void TVexlFraction::SetNumeratorPart(Cardinal Value) {
    if (!FHasValue) {
        AssignChecked(Value, 1);
        return;
    }
    AssignChecked(MixedNumerator(WholePart(), FDenominator, Value), FDenominator);
}

void TVexlFraction::SetAsFloat(Extended Value) {
    if (FHasValue && FDenominator != 0 && FloatSame(AsFloat(), Value, ExtendedTolerance)) return;
    CheckFinite(Value);
    const Extended WholeValue = std::trunc(Value);
    if (WholeValue < Extended(IntegerMin) || WholeValue > Extended(IntegerMax)) IntegerOverflow();
    const Int64 Whole = static_cast<Int64>(WholeValue);

    // Eight decimal places, halves to even, in lowest terms.
    const Int64 Places = std::llrint((Value - WholeValue) * EightPlaces);
    Integer Numerator = static_cast<Integer>(Places);
    Cardinal Denominator = EightPlaces;
    ReduceFraction(Numerator, Denominator);
    const Int64 Full = Numerator + Whole * Int64(Denominator);
    if (Full >= IntegerMin && Full <= IntegerMax) {
        AssignChecked(Full, Denominator);
        return;
    }

    // The eight-place numerator does not fit: take the simplest fraction within half a
    // unit of the eighth place, (2T - 1) / 2e8 < p/q < (2T + 1) / 2e8 with T the value in
    // units of the eighth place. It has the smallest numerator of all such fractions, so
    // when it does not fit, none does.
    const Int64 Units = Whole * EightPlaces + Places;
    const Int64 Magnitude = Units < 0 ? -Units : Units;
    Int64 P = 0, Q = 0;
    SimplestBetween(2 * Magnitude - 1, 2 * EightPlaces, 2 * Magnitude + 1, 2 * EightPlaces, P, Q);
    AssignChecked(Units < 0 ? -P : P, static_cast<Cardinal>(Q));
}

void TVexlFraction::Reduce() {
    if (!FHasValue || FDenominator == 0) return;
    ReduceFraction(FNumerator, FDenominator);
}

void TVexlFraction::Invert() {
    if (!FHasValue) return;
    const Int64 N = FNumerator;
    const Int64 D = FDenominator;
    // The sign stays on the numerator; |n| of -2147483648 fits the unsigned denominator.
    const Cardinal NewDenominator = static_cast<Cardinal>(N < 0 ? -N : N);
    AssignChecked(N < 0 ? -D : D, NewDenominator);
}

Integer TVexlFraction::Sign() const {
    if (!FHasValue || FNumerator == 0) return 0;
    return FNumerator > 0 ? 1 : -1;
}

bool TVexlFraction::operator<(const TVexlFraction& Other) const {
    CheckNotNull();
    Other.CheckNotNull();
    return AsFloat() < Other.AsFloat();
}

// ---------------------------------------------------------------------------

std::string TVexlFraction::ToString(TVexlFractionType FractionType,
                                    TVexlWhenZero BlankWhenZero) const {
    if (!FHasValue) return GlobalText(egtEmpty);
    if (BlankWhenZero == wzDisplayBlank && FNumerator == 0) return std::string();
    if (FNumerator == 0) return "0";
    if (FDenominator == 1) return IntText(FNumerator);
    if (FractionType == ftImproperFraction || FDenominator == 0)
        return IntText(FNumerator) + "/" + IntText(FDenominator);
    const Integer Whole = WholePart();
    const std::string Part = IntText(NumeratorPart()) + "/" + IntText(FDenominator);
    if (Whole != 0) return IntText(Whole) + " " + Part;
    return FNumerator < 0 ? "-" + Part : Part;
}

template <typename TReader>
void TVexlFraction::ParseMixed(const std::string& Text, size_t Space, TReader Read) {
    const Integer Whole = Read(Text.substr(0, Space));
    const std::string Rest = Trim(Text.substr(Space + 1));
    const size_t RestSlash = Rest.find('/');
    const std::string NumText = Rest.substr(0, RestSlash);
    const std::string DenText =
        RestSlash == std::string::npos ? std::string() : Trim(Rest.substr(RestSlash + 1));
    const Integer Den = DenText.empty() ? 1 : Read(DenText);
    // The denominator text is taken as it reads, not made absolute.
    *this = CreateMixed(Whole, static_cast<Cardinal>(Read(NumText)), static_cast<Cardinal>(Den));
}

std::string TVexlFraction::ToString(const TVexlIntegerFormatter* Formatter,
                                    TVexlFractionType FractionType) const {
    if (!Formatter) return ToString(FractionType, wzDisplayZero);
    if (!FHasValue) return GlobalText(egtEmpty);
    if (Formatter->BlankWhenZero() && FNumerator == 0) return std::string();
    if (FNumerator == 0) return "0";
    auto Text = [Formatter](Int64 Value) { return Formatter->Int64ToStr(Value); };
    if (FDenominator == 1) return Text(FNumerator);
    if (FractionType == ftImproperFraction || FDenominator == 0)
        return Text(FNumerator) + "/" + Text(FDenominator);
    const Integer Whole = WholePart();
    const std::string Part = Text(NumeratorPart()) + "/" + Text(FDenominator);
    if (Whole != 0) return Text(Whole) + " " + Part;
    return FNumerator < 0 ? "-" + Part : Part;
}

void TVexlFraction::ParseText(const std::string& S, const TVexlIntegerFormatter& Formatter) {
    const std::string Text = Trim(RemoveThousandSeparators(S, Formatter.CustomSettings()));
    if (Text.empty()) {
        *this = Create(0, 1);
        return;
    }
    auto Read = [&Formatter](const std::string& Part) { return Formatter.StrToInt(Part); };
    const size_t Slash = Text.find('/');
    const size_t Space = Text.find(' ');
    if (Slash != std::string::npos && Space == std::string::npos) {
        *this = Create(Read(Text.substr(0, Slash)), Magnitude(Read(Text.substr(Slash + 1))));
    } else if (Slash == std::string::npos && Space == std::string::npos) {
        *this = Create(Read(Text), 1);
    } else if (Slash == std::string::npos) {
        *this = CreateMixed(Read(Text.substr(0, Space)),
                            static_cast<Cardinal>(Read(Text.substr(Space + 1))), 1);
    } else {
        ParseMixed(Text, Space, Read);
    }
}

void TVexlFraction::ParseText(const std::string& S) {
    std::string Text = Trim(RemoveThousandSeparators(S));
    if (Text.empty()) {
        *this = Create(0, 1);
        return;
    }
    size_t Slash = Text.find('/');
    size_t Space = Text.find(' ');
    if (Slash != std::string::npos && Space != std::string::npos) {
        if (Space > Slash)
            Space = std::string::npos;
        else if (Trim(Text.substr(Space, Slash - Space)).empty())
            Space = std::string::npos; // '3 /4' reads as 3/4
    }
    if (Slash != std::string::npos && Space == std::string::npos) {
        *this = Create(IntFromText(Text.substr(0, Slash)),
                       Magnitude(IntFromText(Text.substr(Slash + 1))));
    } else if (Slash == std::string::npos && Space == std::string::npos) {
        *this = Create(IntFromText(Text), 1);
    } else if (Slash == std::string::npos) {
        *this = CreateMixed(IntFromText(Text.substr(0, Space)),
                            static_cast<Cardinal>(IntFromText(Text.substr(Space + 1))), 1);
    } else {
        ParseMixed(Text, Space, [](const std::string& Part) { return IntFromText(Part); });
    }
}

bool TVexlFraction::Parse(const std::string& S) {
    return Parse(S, nullptr);
}

// The readers raise only the integer-overflow error, and only before they assign.
bool TVexlFraction::Parse(const std::string& S, const TVexlIntegerFormatter* Formatter) {
    try {
        if (Formatter)
            ParseText(S, *Formatter);
        else
            ParseText(S);
        return true;
    } catch (const EMathError&) {
        return false;
    }
}

} // namespace vexl
