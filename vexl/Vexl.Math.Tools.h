// Tolerance comparisons and calculation helpers of the Vexl library: how two floating
// values are compared with a relative tolerance, and the rounding, floor and ceiling,
// power, logarithm, angle-unit, inverse-trigonometry, greatest-common-divisor and bit
// helpers used by the calculator engine, the fraction, angle and statistics records and
// the edits. All functions are free functions without state.
//
// Errors: a domain error is an EMathError carrying a text of the mathematical message
// table in the default language. A floating-point failure (a result beyond the range of
// the type, a division by zero, an invalid operation) raises EOverflow, EZeroDivide or
// EInvalidOp where it happens; no function returns an infinity or a NaN for finite
// arguments.
#pragma once

#include "Vexl.Calendar.Globals.h"
#include "Vexl.Math.Conversions.h" // ExtendedZeroThreshold, DoubleZeroThreshold
#include "Vexl.Math.Globals.h"
#include "Vexl.SysUtils.h"

namespace vexl {

// ---------------------------------------------------------------------------
// Constants

// The zero thresholds ExtendedZeroThreshold (5e-3240) and DoubleZeroThreshold (5e-250)
// come with the number text conversions.

// The relative tolerance every Extended caller passes to the comparisons.
inline constexpr Extended ExtendedTolerance = 1e-17L;
// The relative tolerance every Double caller passes.
inline constexpr Double DoubleTolerance = 1e-13;
// When exactly one of two values is zero, the other counts as equal to it when the log10
// of its magnitude is below these limits.
inline constexpr Extended ExtendedSingleZeroLimit = -17.0L;
inline constexpr Double DoubleSingleZeroLimit = -13.0;
// The nudge RoundToPlaces adds before cutting: the Extended nearest 0.50000000000000001
// (0.5 + 184 * 2^-64).
inline constexpr Extended RoundingNudge = 0.50000000000000001L;

// ---------------------------------------------------------------------------
// Tolerance comparisons

// |X| < |Tol|; with Tol = 0, |X| < ExtendedZeroThreshold. A NaN counts as zero.
bool FloatIsZero(Extended X, Extended Tol = 0);
// |X| < |Tol|; with Tol = 0, |X| < DoubleZeroThreshold. A NaN counts as zero.
bool DoubleIsZero(Double X, Double Tol = 0);

// The tolerance relative to the smaller magnitude: |Tol| when both are 0; a tenth of the
// other magnitude when one is 0; otherwise min(|X1|, |X2|) * |Tol|.
Extended FloatRelTolerance(Extended X1, Extended X2, Extended Tol);
Double DoubleRelTolerance(Double X1, Double X2, Double Tol);

// Equality within the relative tolerance. When exactly one value is 0 the other must be
// below 1e-17 (Double: 1e-13) in magnitude, unless Strict, which then says false.
bool FloatSame(Extended X1, Extended X2, Extended Tol, bool Strict = false);
bool DoubleSame(Double X1, Double X2, Double Tol, bool Strict = false);
// The exact negation of FloatSame / DoubleSame with the same arguments.
bool FloatDiffers(Extended X1, Extended X2, Extended Tol, bool Strict = false);
bool DoubleDiffers(Double X1, Double X2, Double Tol, bool Strict = false);

// X1 - X2 > FloatRelTolerance(X1, X2, Tol).
bool FloatGreater(Extended X1, Extended X2, Extended Tol);
bool DoubleGreater(Double X1, Double X2, Double Tol);
// X1 - X2 < -FloatRelTolerance(X1, X2, Tol).
bool FloatLess(Extended X1, Extended X2, Extended Tol);
bool DoubleLess(Double X1, Double X2, Double Tol);

// True when X equals A or B (DoubleSame with 1e-13), or lies strictly between them: the
// ends are ordered with DoubleLess(A, B, 1e-13), then X must be DoubleGreater than the
// lower and DoubleLess than the upper end, both with Tol.
bool DoubleBetween(Double X, Double A, Double B, Double Tol);

// The smaller of A and B; B when either is a NaN.
Extended FloatMin(Extended A, Extended B);

// True when the two date-time values fall on different calendar days. Values are taken
// to the nearest millisecond first, as they are shown.
bool DatesDiffer(TDateTime A, TDateTime B);
// True when the clock fields of the layout differ: hours and minutes (tlHourMin), plus
// seconds (tlHourMinSec), plus milliseconds (tlHourMinSecMSec).
bool TimesDiffer(TVexlTimeLayout Layout, TDateTime A, TDateTime B);

// FormatSettingsEqual (field-by-field equality of two format-settings records) is
// declared with the record in Vexl.SysUtils.h.

// ---------------------------------------------------------------------------
// Rounding, floor and ceiling

// X rounded to Places decimals, halves away from zero; a negative Places rounds to tens,
// hundreds and so on. FloatIsZero(X) gives 0.
Extended RoundToPlaces(Integer Places, Extended X);

// The largest integer not above X, where a value that is an integer up to a relative
// 1e-17 (Double: 1e-13) counts as that integer. Beyond the signed 64-bit range (and for
// a NaN): EInvalidOp.
Int64 FloatFloor(Extended X);
Int64 FloatCeiling(Extended X);
Int64 DoubleFloor(Double X);
Int64 DoubleCeiling(Double X);

// A div B rounded toward minus infinity. B = 0: EMathError "Division by Zero";
// -2147483648 div -1: EMathError "Operation would cause an Integer overflow".
Integer FloorDiv(Integer A, Integer B);

// ---------------------------------------------------------------------------
// Logarithms and powers

// ln X / ln 2 resp. ln X / ln 10 for X >= |Min|; otherwise EMathError "Value must be > 0".
Extended FloatLog2(Extended X, Extended Min = ExtendedZeroThreshold);
Extended FloatLog10(Extended X, Extended Min = ExtendedZeroThreshold);
Double DoubleLog10(Double X, Double Min = static_cast<Double>(DoubleZeroThreshold));

// X to the integer power N by repeated squaring. N = 0 gives 1; a zero X with N < 0
// raises EMathError "Cannot Raise 0 to a Negative Power"; EOverflow beyond the range.
Extended FloatIntPower(Integer N, Extended X);
Double DoubleIntPower(Integer N, Double X);

// Base to the power Exponent. A zero exponent gives 1; 0 to a negative power raises
// "Cannot Raise 0 to a Negative Power"; an integral exponent uses the integer power, so
// a negative base works; a negative base with a non-integral exponent raises
// "Invalid XtoY". EOverflow beyond the range of the result type.
Extended FloatXtoY(Extended Base, Extended Exponent);
Double DoubleXtoY(Double Base, Double Exponent);

// 2 to the power X.
Extended FloatPow2(Extended X);

// Base to the power 1/Degree (the root key), with the rules of FloatXtoY for the exponent
// 1/Degree, so that a negative base works when 1/Degree is integral. A zero Degree is a
// division by zero (EZeroDivide). The rounding of 1/Degree is made good, so the root keeps
// every digit also for a large Base.
Extended FloatRoot(Extended Base, Extended Degree);

// ---------------------------------------------------------------------------
// Angle units (one multiplication in Extended, rounded to Double)

Double RadToDeg(Double X);
Double DegToRad(Double X);
Double RadToGrad(Double X);
Double GradToRad(Double X);
Double DegToGrad(Double X);
Double GradToDeg(Double X);

// ---------------------------------------------------------------------------
// Trigonometry

// sin A / cos A; a cosine that is zero relative to A raises EMathError "Division by Zero".
Extended FloatTan(Extended A);
// Arcsine and arccosine in radians, to the last digit. |X| > 1 raises EMathError
// "Invalid Value".
Extended FloatArcSin(Extended X);
Extended FloatArcCos(Extended X);
// The angle of the point (X, Y) in (-pi, pi] in Extended, with zero tests relative to the
// coordinates (tolerance 1e-17).
Extended FloatArcTan2(Extended Y, Extended X);

// Sine, cosine and tangent of an angle given in the unit of Mode. Degrees and grads are
// reduced exactly in their own unit before the conversion to radians, so sin 180 degrees is
// 0 and large angles keep their digits. The tangent raises EMathError "Division by Zero"
// as FloatTan does.
Extended FloatSinAngle(Extended Angle, TVexlAngleMode Mode);
Extended FloatCosAngle(Extended Angle, TVexlAngleMode Mode);
Extended FloatTanAngle(Extended Angle, TVexlAngleMode Mode);
// The angle of the point (X, Y) in (-pi, pi], with zero tests relative to the coordinates.
Double DoubleArcTan2(Double Y, Double X);

// ---------------------------------------------------------------------------
// Integers and bits

// Euclid on |A| and |B|; (0, 0) gives 0. A result of 2^31 (both arguments multiples of
// -2147483648) raises EMathError "Operation would cause an Integer overflow".
Integer GreatestCommonDivisor(Integer A, Integer B);

// Reduces Num / Den to lowest terms in place. Den = 0 leaves both; Num = 0 gives 0 / 1.
void ReduceFraction(Integer& Num, Cardinal& Den);

// Bit number Bit mod 32 of Value.
bool IsBitSet(Cardinal Value, Byte Bit);
bool IsBitSet(Integer Value, Byte Bit);
void SetBit(Cardinal& Value, Byte Bit);
void SetBit(Integer& Value, Byte Bit);
void ClearBit(Cardinal& Value, Byte Bit);
void ClearBit(Integer& Value, Byte Bit);

} // namespace vexl
