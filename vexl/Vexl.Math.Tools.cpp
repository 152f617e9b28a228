#include "Vexl.Math.Tools.h"

#include "Vexl.Resources.Math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace vexl {

namespace {

constexpr Extended PiExt = std::numbers::pi_v<Extended>;
// 2^63: the first magnitude outside the signed 64-bit range, and the magnitude from which
// on Extended values lie at least 1 apart, so that every one of them is an integer.
constexpr Extended TwoPow63 = 9223372036854775808.0L;

[[noreturn]] void RaiseMath(TVexlResMath Key) {
    throw EMathError(MathText(Key));
}

// An Extended result rounded to Double the way the platform stores it: a value beyond the
// double range overflows, a NaN is an invalid operation.
Double ToDouble(Extended Value) {
    if (std::isnan(Value)) throw EInvalidOp();
    const Double D = static_cast<Double>(Value);
    if (std::isinf(D)) throw EOverflow();
    return D;
}

Double CheckDouble(Double Value) {
    if (std::isnan(Value)) throw EInvalidOp();
    if (std::isinf(Value)) throw EOverflow();
    return Value;
}

// 1 / R for a power with a negative exponent: a power that underflowed to zero makes the
// division one by zero, a subnormal one may overflow.
template <typename T>
T Reciprocal(T R) {
    if (R == 0) throw EZeroDivide();
    const T Q = 1 / R;
    if (std::isinf(Q)) throw EOverflow();
    return Q;
}

// Round to nearest, ties to even, independent of the current rounding mode.
Extended RoundHalfEven(Extended X) {
    const Extended F = std::floor(X);
    const Extended D = X - F;
    if (D > 0.5L) return F + 1;
    if (D < 0.5L) return F;
    return std::fmod(F, 2.0L) == 0 ? F : F + 1;
}

// The magnitude of a signed 32-bit value; -2147483648 gives 2147483648.
uint32_t Magnitude(Integer Value) {
    return Value < 0 ? 0u - static_cast<uint32_t>(Value) : static_cast<uint32_t>(Value);
}

uint32_t EuclidGcd(uint32_t A, uint32_t B) {
    while (B != 0) {
        const uint32_t R = A % B;
        A = B;
        B = R;
    }
    return A;
}

// A date-time value taken to whole milliseconds: the day (the integer part, counted toward
// zero as the value's sign says) and the milliseconds of the day (the fraction's size).
void SplitDateTime(TDateTime Value, Int64& Day, Int64& MSecOfDay) {
    const Extended MSecs = std::round(static_cast<Extended>(Value) * MSecsPerDay);
    if (!(std::fabs(MSecs) < TwoPow63)) throw EInvalidOp();
    const Int64 Total = static_cast<Int64>(MSecs);
    Day = Total / MSecsPerDay;
    MSecOfDay = (Total < 0 ? -Total : Total) % MSecsPerDay;
}

// sqrt(1 - X^2) for |X| <= 1, without the cancellation of 1 - X * X near +-1: 1 - |X| is
// exact there.
Extended CosOfArcSin(Extended X) {
    const Extended A = std::fabs(X);
    return std::sqrt((1 - A) * (1 + A));
}

// pi/180 and pi/200, each the Extended nearest to it.
constexpr Extended RadiansPerDegree = 0.0174532925199432957692369076848861271L;
constexpr Extended RadiansPerGrad = 0.0157079632679489661923132169163975144L;

// Sine and cosine of an angle in the unit of Mode. Degrees and grads are reduced in their
// own unit first, exactly (fmod and the subtraction of a multiple of the right angle lose
// nothing), to at most half a right angle; only that remainder is converted to radians. So
// sin 180 is 0, and an angle near a multiple of the right angle, or a large one, keeps all
// its digits instead of those the converted angle's rounding leaves.
void SinCosOfAngle(Extended Angle, TVexlAngleMode Mode, Extended& S, Extended& C) {
    if (Mode != amDegrees && Mode != amGradiants) {
        S = std::sin(Angle);
        C = std::cos(Angle);
        return;
    }
    if (!std::isfinite(Angle)) throw EInvalidOp();
    const Extended Right = Mode == amDegrees ? 90 : 100;
    const Extended Turn = std::fmod(Angle, 4 * Right);
    // rint, not nearbyint: the same value in the one rounding mode the library runs in,
    // without saving and restoring the floating-point environment (nearbyint's cost).
    const Extended Quarters = std::rint(Turn / Right);
    const Extended Rest = Turn - Quarters * Right;
    const Extended A = Rest * (Mode == amDegrees ? RadiansPerDegree : RadiansPerGrad);
    const Extended SinA = std::sin(A);
    const Extended CosA = std::cos(A);
    // Adding 0 turns a negative zero into zero, as the display shows it.
    switch ((static_cast<int>(Quarters) % 4 + 4) % 4) {
    case 0:
        S = SinA + 0;
        C = CosA + 0;
        break;
    case 1:
        S = CosA + 0;
        C = -SinA + 0;
        break;
    case 2:
        S = -SinA + 0;
        C = -CosA + 0;
        break;
    default:
        S = -CosA + 0;
        C = SinA + 0;
        break;
    }
}

// An integral value as a signed 64-bit integer; outside the range (or NaN) an invalid
// operation.
Int64 ToInt64(Extended X) {
    if (!(X >= -TwoPow63 && X < TwoPow63)) throw EInvalidOp();
    return static_cast<Int64>(X);
}

// ---------------------------------------------------------------------------
// One implementation for both floating types

// What differs between the Extended and the Double version of a helper: the zero test,
// the tolerance, the limit for a single zero, a tenth, the range check of a result and the
// power of a positive base.
template <typename T>
struct TFloatKind;

template <>
struct TFloatKind<Extended> {
    static constexpr Extended Tolerance = ExtendedTolerance;
    static constexpr Extended SingleZeroLimit = ExtendedSingleZeroLimit;
    static constexpr Extended Tenth = 0.1L;
    static bool IsZero(Extended X) { return FloatIsZero(X); }
    static Extended Checked(Extended X) { return CheckFinite(X); }
    static Extended Power(Extended Base, Extended Exponent) {
        return CheckFinite(std::pow(Base, Exponent));
    }
    // A positive base keeps the last bits of an exponent that is not quite integral.
    static bool KeepsExponentBits(Extended X) { return std::trunc(X) != X; }
};

template <>
struct TFloatKind<Double> {
    static constexpr Double Tolerance = DoubleTolerance;
    static constexpr Double SingleZeroLimit = DoubleSingleZeroLimit;
    static constexpr Double Tenth = 0.1;
    static bool IsZero(Double X) { return DoubleIsZero(X); }
    static Double Checked(Double X) { return CheckDouble(X); }
    // Taken in Extended, then rounded to Double as the platform stores it.
    static Double Power(Double Base, Double Exponent) {
        return ToDouble(std::pow(static_cast<Extended>(Base), static_cast<Extended>(Exponent)));
    }
    // The double power rounds every exponent within the tolerance to its integer.
    static bool KeepsExponentBits(Double) { return false; }
};

template <typename T>
T RelToleranceOf(T X1, T X2, T Tol) {
    if (X1 == 0 && X2 == 0) return std::fabs(Tol);
    if (X1 == 0) return std::fabs(X2) * TFloatKind<T>::Tenth;
    if (X2 == 0) return std::fabs(X1) * TFloatKind<T>::Tenth;
    return std::fmin(std::fabs(X1), std::fabs(X2)) * std::fabs(Tol);
}

template <typename T>
bool SameOf(T X1, T X2, T Tol, bool Strict = false) {
    if (X1 == 0 && X2 == 0) return true;
    if (X1 == 0 || X2 == 0) {
        if (Strict) return false;
        const T Other = X1 == 0 ? X2 : X1;
        return std::log10(std::fabs(Other)) < TFloatKind<T>::SingleZeroLimit;
    }
    return std::fabs(X1 - X2) <= RelToleranceOf(X1, X2, Tol);
}

// Bound is the exact floor (Step 1) or ceiling (Step -1) of X. It is kept when X is the
// same as it; otherwise the next integer toward X, Bound + Step, is taken when X is the
// same as that one.
template <typename T>
Int64 IntegerBound(T X, T Bound, T Step) {
    constexpr T Tol = TFloatKind<T>::Tolerance;
    if (!SameOf(Bound, X, Tol) && SameOf(Bound + Step, X, Tol)) Bound += Step;
    return ToInt64(Bound);
}

// The logarithms' domain: X >= |Min|, else "Value must be > 0"; a zero X that the caller
// allowed is the platform's division by zero, never -INF.
template <typename T>
void CheckLogArgument(T X, T Min) {
    if (!(X >= std::fabs(Min))) RaiseMath(emtValueGZero);
    if (X == 0) throw EZeroDivide();
}

template <typename T>
T Log10Of(T X, T Min) {
    CheckLogArgument(X, Min);
    return TFloatKind<T>::Checked(std::log10(X));
}

// True when A * B is the exact product: fma gives the rounding error of the product. A
// product that fell below the normal range is counted as inexact.
template <typename T>
bool IsExactProduct(T A, T B) {
    const T P = A * B;
    return std::fma(A, B, -P) == 0 && (P == 0 || std::fabs(P) >= std::numeric_limits<T>::min());
}

// The number of significant bits of a finite, non-zero X: from its leading to its last set
// bit.
template <typename T>
int SignificantBits(T X) {
    constexpr int Digits = std::numeric_limits<T>::digits;
    int Exponent = 0;
    const T Fraction = std::frexp(std::fabs(X), &Exponent);
    const uint64_t Mantissa = static_cast<uint64_t>(std::ldexp(Fraction, Digits));
    return Digits - std::countr_zero(Mantissa);
}

template <typename T>
T IntPowerOf(Integer N, T X) {
    using Kind = TFloatKind<T>;
    if (N == 0) return 1;
    if (Kind::IsZero(X)) {
        if (N < 0) RaiseMath(emtZeroToNegPower);
        return 0;
    }
    if (SameOf<T>(X, 1, Kind::Tolerance)) return 1;
    if (SameOf<T>(X, -1, Kind::Tolerance)) return (N % 2 != 0) ? -1 : 1;
    uint32_t E = Magnitude(N);
    T Base = X;
    T R = 1;
    // Repeated squaring is exact as long as every product is; each rounded product would
    // double its error with every later squaring, so an inexact one hands the power to the
    // library's pow, which is good to its last bit for any exponent. The significand of
    // X^|N| has between |N| * (B - 1) + 1 and |N| * B bits, B those of X: only between the
    // two bounds is each product checked.
    constexpr int64_t Digits = std::numeric_limits<T>::digits;
    bool Exact = true;
    bool Check = !std::isfinite(X);
    if (!Check) {
        const int64_t Bits = SignificantBits(X);
        if (static_cast<int64_t>(E) * (Bits - 1) + 1 > Digits)
            Exact = false;
        else
            Check = Bits > 1 && static_cast<int64_t>(E) * Bits > Digits; // 2^k: exact
    }
    while (E > 0) {
        while (E % 2 == 0) {
            E /= 2;
            if (Check) Exact = Exact && IsExactProduct(Base, Base);
            Base *= Base;
            if (std::isinf(Base)) throw EOverflow();
        }
        if (Check) Exact = Exact && IsExactProduct(R, Base);
        R *= Base;
        if (std::isinf(R)) throw EOverflow();
        --E;
    }
    // Below the normal range the products lose bits however few the significand has.
    if (R != 0 && std::fabs(R) < std::numeric_limits<T>::min()) Exact = false;
    // Where the squaring overflowed or underflowed to zero, the error it raises (or the
    // division by zero of its reciprocal) stands, as without the check.
    if (!Exact && R != 0) {
        const T P = std::pow(X, static_cast<T>(N));
        if (std::isfinite(P) && P != 0) return P;
    }
    return N < 0 ? Reciprocal(R) : R;
}

// An exponent that is an integer up to the tolerance and lies in the 32-bit range: such a
// power is taken as an integer power.
template <typename T>
bool IsIntegerExponent(T X) {
    return SameOf(X, std::trunc(X), TFloatKind<T>::Tolerance) && X >= -2147483648.0L &&
           X <= 2147483647.0L;
}

template <typename T>
T XtoYOf(T Base, T Exponent) {
    using Kind = TFloatKind<T>;
    if (Kind::IsZero(Exponent)) return 1;
    if (Kind::IsZero(Base)) {
        if (Exponent < 0) RaiseMath(emtZeroToNegPower);
        return 0;
    }
    if (SameOf<T>(Base, 1, Kind::Tolerance)) return 1;
    // An exponent within the tolerance of an integer counts as that integer, so that a
    // negative base works; a positive base keeps the exponent's last bits, which move the
    // power by up to |ln Base| units of the exponent's last place.
    const bool ExactPower = Base > 0 && Kind::KeepsExponentBits(Exponent);
    if (!ExactPower && IsIntegerExponent(Exponent))
        return IntPowerOf(static_cast<Integer>(RoundHalfEven(Exponent)), Base);
    if (Base > 0 || std::isnan(Base)) return Kind::Power(Base, Exponent);
    RaiseMath(emtInvalidXtoY);
}

} // namespace

// ---------------------------------------------------------------------------
// Tolerance comparisons

bool FloatIsZero(Extended X, Extended Tol) {
    if (std::isnan(X)) return true;
    const Extended Limit = Tol == 0 ? ExtendedZeroThreshold : std::fabs(Tol);
    return std::fabs(X) < Limit;
}

bool DoubleIsZero(Double X, Double Tol) {
    if (std::isnan(X)) return true;
    if (Tol == 0) return static_cast<Extended>(std::fabs(X)) < DoubleZeroThreshold;
    return std::fabs(X) < std::fabs(Tol);
}

Extended FloatRelTolerance(Extended X1, Extended X2, Extended Tol) {
    return RelToleranceOf(X1, X2, Tol);
}

Double DoubleRelTolerance(Double X1, Double X2, Double Tol) {
    return RelToleranceOf(X1, X2, Tol);
}

bool FloatSame(Extended X1, Extended X2, Extended Tol, bool Strict) {
    return SameOf(X1, X2, Tol, Strict);
}

bool DoubleSame(Double X1, Double X2, Double Tol, bool Strict) {
    return SameOf(X1, X2, Tol, Strict);
}

bool FloatDiffers(Extended X1, Extended X2, Extended Tol, bool Strict) {
    return !FloatSame(X1, X2, Tol, Strict);
}

bool DoubleDiffers(Double X1, Double X2, Double Tol, bool Strict) {
    return !DoubleSame(X1, X2, Tol, Strict);
}

bool FloatGreater(Extended X1, Extended X2, Extended Tol) {
    return X1 - X2 > FloatRelTolerance(X1, X2, Tol);
}

bool DoubleGreater(Double X1, Double X2, Double Tol) {
    return X1 - X2 > DoubleRelTolerance(X1, X2, Tol);
}

bool FloatLess(Extended X1, Extended X2, Extended Tol) {
    return X1 - X2 < -FloatRelTolerance(X1, X2, Tol);
}

bool DoubleLess(Double X1, Double X2, Double Tol) {
    return X1 - X2 < -DoubleRelTolerance(X1, X2, Tol);
}

bool DoubleBetween(Double X, Double A, Double B, Double Tol) {
    if (DoubleSame(X, A, DoubleTolerance) || DoubleSame(X, B, DoubleTolerance)) return true;
    Double Lower = A;
    Double Upper = B;
    if (!DoubleLess(A, B, DoubleTolerance)) {
        Lower = B;
        Upper = A;
    }
    return DoubleGreater(X, Lower, Tol) && DoubleLess(X, Upper, Tol);
}

Extended FloatMin(Extended A, Extended B) {
    if (std::isnan(A) || std::isnan(B)) return B;
    return A < B ? A : B;
}

bool DatesDiffer(TDateTime A, TDateTime B) {
    Int64 DayA, TimeA, DayB, TimeB;
    SplitDateTime(A, DayA, TimeA);
    SplitDateTime(B, DayB, TimeB);
    return DayA != DayB;
}

bool TimesDiffer(TVexlTimeLayout Layout, TDateTime A, TDateTime B) {
    Int64 DayA, TimeA, DayB, TimeB;
    SplitDateTime(A, DayA, TimeA);
    SplitDateTime(B, DayB, TimeB);
    // Whole minutes decide for every layout; seconds and milliseconds as the layout shows.
    if (TimeA / 60000 != TimeB / 60000) return true;
    if (Layout == tlHourMin) return false;
    if (TimeA / 1000 != TimeB / 1000) return true;
    if (Layout == tlHourMinSec) return false;
    return TimeA != TimeB;
}

// ---------------------------------------------------------------------------
// Rounding, floor and ceiling

Extended RoundToPlaces(Integer Places, Extended X) {
    if (FloatIsZero(X)) return 0;
    const Extended F = FloatIntPower(Places, 10);
    const Extended Scaled = X * F;
    // From 2^63 on the scaled value has no fraction left to round: X already is as near
    // the requested place as the type can hold.
    if (!(std::fabs(Scaled) < TwoPow63)) return X;
    const Extended Cut =
        X >= 0 ? std::trunc(Scaled + RoundingNudge) : std::trunc(Scaled - RoundingNudge);
    return CheckFinite(Cut / F);
}

// The floor and ceiling count a value within the relative tolerance of an integer as that
// integer: the exact floor F (ceiling C) is kept when X is the same as it, otherwise the
// next integer toward X is taken when X is the same as that one.

Int64 FloatFloor(Extended X) {
    return IntegerBound(X, std::floor(X), 1.0L);
}

Int64 FloatCeiling(Extended X) {
    return IntegerBound(X, std::ceil(X), -1.0L);
}

Int64 DoubleFloor(Double X) {
    return IntegerBound(X, std::floor(X), 1.0);
}

Int64 DoubleCeiling(Double X) {
    return IntegerBound(X, std::ceil(X), -1.0);
}

Integer FloorDiv(Integer A, Integer B) {
    if (B == 0) RaiseMath(emtDivideByZero);
    if (A == std::numeric_limits<Integer>::min() && B == -1) RaiseMath(emtIntegerOverflow);
    Integer Q = A / B;
    if (A % B != 0 && ((A < 0) != (B < 0))) --Q;
    return Q;
}

// ---------------------------------------------------------------------------
// Logarithms and powers

Extended FloatLog2(Extended X, Extended Min) {
    CheckLogArgument(X, Min);
    return CheckFinite(std::log2(X));
}

Extended FloatLog10(Extended X, Extended Min) {
    return Log10Of(X, Min);
}

Double DoubleLog10(Double X, Double Min) {
    return Log10Of(X, Min);
}

Extended FloatIntPower(Integer N, Extended X) {
    return IntPowerOf(N, X);
}

Double DoubleIntPower(Integer N, Double X) {
    return IntPowerOf(N, X);
}

Extended FloatXtoY(Extended Base, Extended Exponent) {
    return XtoYOf(Base, Exponent);
}

Double DoubleXtoY(Double Base, Double Exponent) {
    return XtoYOf(Base, Exponent);
}

Extended FloatPow2(Extended X) {
    if (FloatIsZero(X)) return 1;
    // Integral exponents take the exact integer power, in Extended so that the whole
    // Extended range is reachable (a double power would overflow from 2^1024 on).
    if (IsIntegerExponent(X)) return IntPowerOf(static_cast<Integer>(RoundHalfEven(X)), 2.0L);
    return CheckFinite(std::exp2(X));
}

Extended FloatRoot(Extended Base, Extended Degree) {
    if (Degree == 0) throw EZeroDivide();
    const Extended Exponent = CheckFinite(1 / Degree);
    if (FloatIsZero(Exponent) || FloatIsZero(Base) || FloatSame(Base, 1, ExtendedTolerance) ||
        !(Base > 0) || Exponent == std::trunc(Exponent))
        return FloatXtoY(Base, Exponent);
    // Exponent is 1/Degree rounded; the rest, (1 - Exponent * Degree) / Degree, is taken
    // exactly with fma and applied as the factor Base^Rest = 1 + Rest * ln Base, so that the
    // rounding of 1/Degree does not cost digits when ln Base is large.
    const Extended Rest = std::fma(-Exponent, Degree, 1.0L) / Degree;
    const Extended R = XtoYOf(Base, Exponent);
    return CheckFinite(R + R * (Rest * std::log(Base)));
}

// ---------------------------------------------------------------------------
// Angle units

Double RadToDeg(Double X) {
    return ToDouble(X * 57.29577951308232088L);
}
Double DegToRad(Double X) {
    return ToDouble(X * 0.017453292519943295769L);
}
Double RadToGrad(Double X) {
    return ToDouble(X * 63.66197723675813431L);
}
Double GradToRad(Double X) {
    return ToDouble(X * 0.015707963267948966192L);
}
Double DegToGrad(Double X) {
    return ToDouble(X * 1.1111111111111111111L);
}
Double GradToDeg(Double X) {
    return ToDouble(X * 0.9L);
}

// ---------------------------------------------------------------------------
// Trigonometry

Extended FloatTan(Extended A) {
    const Extended S = std::sin(A);
    const Extended C = std::cos(A);
    if (FloatIsZero(C, A * ExtendedTolerance)) RaiseMath(emtDivideByZero);
    return CheckFinite(S / C);
}

// The special values hold at 0 and exactly at +-1: a value a little inside +-1 has an angle
// that differs from the right angle in its ninth digit already (arcsin(1 - 1e-18) is
// pi/2 - 1.4e-9), so no tolerance may round it to that angle.

Extended FloatArcSin(Extended X) {
    if (std::fabs(X) > 1) RaiseMath(emtInvalidValue);
    if (FloatIsZero(X, X * ExtendedTolerance)) return 0;
    if (X == 1) return PiExt / 2;
    if (X == -1) return -PiExt / 2;
    return FloatArcTan2(X, CosOfArcSin(X));
}

Extended FloatArcCos(Extended X) {
    if (std::fabs(X) > 1) RaiseMath(emtInvalidValue);
    if (FloatIsZero(X, X * ExtendedTolerance)) return PiExt / 2;
    if (X == 1) return 0;
    if (X == -1) return PiExt;
    return FloatArcTan2(CosOfArcSin(X), X);
}

Extended FloatArcTan2(Extended Y, Extended X) {
    const Extended T = FloatRelTolerance(X, Y, ExtendedTolerance);
    if (FloatIsZero(X, T)) {
        if (FloatIsZero(Y, T)) return 0;
        return Y > 0 ? PiExt / 2 : -PiExt / 2;
    }
    if (FloatIsZero(Y, T)) return X > 0 ? 0 : PiExt;
    return std::atan2(Y, X);
}

Extended FloatSinAngle(Extended Angle, TVexlAngleMode Mode) {
    Extended S, C;
    SinCosOfAngle(Angle, Mode, S, C);
    return S;
}

Extended FloatCosAngle(Extended Angle, TVexlAngleMode Mode) {
    Extended S, C;
    SinCosOfAngle(Angle, Mode, S, C);
    return C;
}

Extended FloatTanAngle(Extended Angle, TVexlAngleMode Mode) {
    if (Mode == amRadians) return FloatTan(Angle);
    Extended S, C;
    SinCosOfAngle(Angle, Mode, S, C);
    // The same zero test as FloatTan, relative to the angle in radians.
    const Extended Radians = Angle * (Mode == amDegrees ? RadiansPerDegree : RadiansPerGrad);
    if (FloatIsZero(C, Radians * ExtendedTolerance)) RaiseMath(emtDivideByZero);
    return CheckFinite(S / C);
}

Double DoubleArcTan2(Double Y, Double X) {
    const Double T = DoubleRelTolerance(X, Y, DoubleTolerance);
    if (DoubleIsZero(X, T)) {
        if (DoubleIsZero(Y, T)) return 0;
        return static_cast<Double>(Y > 0 ? PiExt / 2 : -PiExt / 2);
    }
    if (DoubleIsZero(Y, T)) return X > 0 ? 0 : static_cast<Double>(PiExt);
    // The quotient in Extended cannot overflow for double operands.
    const Extended A = std::atan(std::fabs(static_cast<Extended>(Y) / X));
    Extended R;
    if (X > 0)
        R = Y > 0 ? A : -A;
    else
        R = Y > 0 ? PiExt - A : A - PiExt;
    return static_cast<Double>(R);
}

// ---------------------------------------------------------------------------
// Integers and bits

Integer GreatestCommonDivisor(Integer A, Integer B) {
    const uint32_t G = EuclidGcd(Magnitude(A), Magnitude(B));
    if (G > static_cast<uint32_t>(std::numeric_limits<Integer>::max()))
        RaiseMath(emtIntegerOverflow);
    return static_cast<Integer>(G);
}

void ReduceFraction(Integer& Num, Cardinal& Den) {
    if (Den == 0) return;
    if (Num == 0) {
        Den = 1;
        return;
    }
    // The divisor is found on the unsigned magnitudes, so that a denominator above
    // 2147483647 and a numerator of -2147483648 are handled exactly.
    const uint32_t G = EuclidGcd(Magnitude(Num), Den);
    if (G < 2) return;
    Num = static_cast<Integer>(static_cast<Int64>(Num) / static_cast<Int64>(G));
    Den = Den / G;
}

bool IsBitSet(Cardinal Value, Byte Bit) {
    return (Value >> (Bit % 32)) & 1u;
}
bool IsBitSet(Integer Value, Byte Bit) {
    return IsBitSet(static_cast<Cardinal>(Value), Bit);
}

void SetBit(Cardinal& Value, Byte Bit) {
    Value |= (1u << (Bit % 32));
}
void SetBit(Integer& Value, Byte Bit) {
    Cardinal V = static_cast<Cardinal>(Value);
    SetBit(V, Bit);
    Value = static_cast<Integer>(V);
}

void ClearBit(Cardinal& Value, Byte Bit) {
    Value &= ~(1u << (Bit % 32));
}
void ClearBit(Integer& Value, Byte Bit) {
    Cardinal V = static_cast<Cardinal>(Value);
    ClearBit(V, Bit);
    Value = static_cast<Integer>(V);
}

} // namespace vexl
