/*
 * Unit tests for the numeric helpers in Vexl.Math.Tools: tolerance comparisons of Extended and
 * Double values, day and clock comparisons of date-time values, rounding, floor and ceiling,
 * logarithms and powers, angle conversion and trigonometry, and integer and bit helpers. Most
 * tests fill a table of cases and loop over it with gtest macros, using EXPECT_NEAR_EXT from the
 * test support header for Extended results. Failures are checked with ExpectError, which takes the
 * exception type and the message expected in the thrown error. The tests share only the constants
 * at the top and one scoped language switch, so they do not depend on the order they run in.
 */
#include "Vexl.Math.Tools.h"

#include "Vexl.Globals.h"
#include "Vexl.Resources.Math.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

using namespace vexl;
using namespace vexl::test;

namespace {

// Expected angles use this rounding of pi, and the checks that use EXPECT_EQ, such as
// FloatArcSin(1) against Pi / 2, pass only if the functions return exactly the same Extended
// value.
constexpr Extended Pi = std::numbers::pi_v<Extended>;

// English texts of the math errors; ExpectError compares the thrown message with them, so any
// change of wording in the messages breaks every test that names one of these.
const std::string DivisionByZero = "Division by Zero";
const std::string IntegerOverflow = "Operation would cause an Integer overflow";
const std::string ValueGZero = "Value must be > 0";
const std::string ZeroToNegPower = "Cannot Raise 0 to a Negative Power";
const std::string InvalidXtoY = "Invalid XtoY";
const std::string InvalidValue = "Invalid Value";

// ---------------------------------------------------------------------------
// Tolerance comparisons

TEST(FloatIsZero, ComparesMagnitudeWithToleranceOrThreshold) {
    // With a zero tolerance the built-in threshold decides: 4e-3240 counts as zero and 6e-3240
    // does not, so the threshold lies between them. The bound is strict, so 1e-9 against a
    // tolerance of 1e-9 is not zero, and a NaN counts as zero under either tolerance.
    struct Case {
        Extended X, Tol;
        bool Expected;
    } Cases[] = {
        {0, 0, true},          {4e-3240L, 0, true},    {-4e-3240L, 0, true}, {6e-3240L, 0, false},
        {1e-10L, 1e-9L, true}, {1e-10L, -1e-9L, true}, // the tolerance's magnitude counts
        {1e-9L, 1e-9L, false}, {-2e-9L, 1e-9L, false}, {NaN, 0, true},       {NaN, 1e-9L, true},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FloatIsZero(C.X, C.Tol), C.Expected) << C.X << " tol " << C.Tol;
}

// The Double threshold lies between 4e-250 and 6e-250 and is applied to the magnitude; a second
// argument replaces it.
TEST(DoubleIsZero, UsesTheDoubleThreshold) {
    EXPECT_TRUE(DoubleIsZero(0.0));
    EXPECT_TRUE(DoubleIsZero(4e-250));
    EXPECT_FALSE(DoubleIsZero(6e-250));
    EXPECT_FALSE(DoubleIsZero(-6e-250));
    EXPECT_TRUE(DoubleIsZero(1e-14, 1e-13));
    EXPECT_TRUE(DoubleIsZero(std::numeric_limits<Double>::quiet_NaN()));
}

// When both values are zero the result is the tolerance's magnitude; when exactly one is zero it
// is a tenth of the other's magnitude (-5 gives 0.5, 3 gives 0.3), whatever the tolerance;
// otherwise it is the smaller magnitude times the tolerance's magnitude, so -8 and 2 give 2e-17.
TEST(FloatRelTolerance, IsRelativeToTheSmallerMagnitude) {
    EXPECT_EQ(FloatRelTolerance(0, 0, -1e-17L), 1e-17L);
    EXPECT_EQ(FloatRelTolerance(0, -5, 1e-17L), 0.5L);
    EXPECT_EQ(FloatRelTolerance(4, 0, 1e-17L), 0.4L);
    EXPECT_EQ(FloatRelTolerance(-8, 2, 1e-17L), 2 * 1e-17L);
    EXPECT_EQ(FloatRelTolerance(2, -8, -1e-17L), 2 * 1e-17L);
    EXPECT_EQ(DoubleRelTolerance(0, 0, 1e-13), 1e-13);
    EXPECT_EQ(DoubleRelTolerance(3, 0, 1e-13), 3 * 0.1);
    EXPECT_EQ(DoubleRelTolerance(3, 6, 1e-13), 3 * 1e-13);
}

// With one zero the other value is held against the tolerance itself; with two non-zero values the
// difference is held against a tolerance that grows with their size, so 100 and 100 + 0.5e-15 are
// within 100 * 1e-17. NaN never equals anything, itself included.
TEST(FloatSame, EdgeCasesAndDiffersIsTheNegation) {
    struct Case {
        Extended X1, X2;
        bool Strict;
        bool Expected;
    } Cases[] = {
        {0, 0, false, true},
        {0, 0, true, true},
        {0, 1e-18L, false, true}, // one zero: the other is below 1e-17
        {1e-18L, 0, false, true},
        {0, 1e-16L, false, false},
        {0, 1e-18L, true, false}, // strict: exactly one zero is never the same
        {0, 1e-16L, true, false},
        {1, 1 + 1e-18L, false, true},
        {1, 1 + 1e-18L, true, true},
        {1, 1.0000000000000001L, false, false},
        {1e20L, 1e20L + 1e4L, false, false},
        {-3, -3, false, true},
        {-1, 1, false, false},
        {100, 100 + 0.5e-15L, false, true}, // within 100 * 1e-17
        {100, 100 + 2e-15L, false, false},
        {1e4932L, -1e4932L, false, false}, // the difference overflows: not the same
        {NaN, NaN, false, false},
        {NaN, 0, false, false},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(FloatSame(C.X1, C.X2, 1e-17L, C.Strict), C.Expected)
            << C.X1 << " " << C.X2 << " strict " << C.Strict;
        // Every case also checks that FloatDiffers is the exact negation of FloatSame, strict or
        // not.
        EXPECT_EQ(FloatDiffers(C.X1, C.X2, 1e-17L, C.Strict), !C.Expected)
            << C.X1 << " " << C.X2 << " strict " << C.Strict;
    }
}

// The same rules at Double precision with a tolerance of 1e-13: beside a zero, 1e-14 is the same
// and 1e-12 is not.
TEST(DoubleSame, UsesMinusThirteenForASingleZero) {
    struct Case {
        Double X1, X2;
        bool Strict;
        bool Expected;
    } Cases[] = {
        {0, 1e-14, false, true},     {0, 1e-14, true, false},      {0, 1e-12, false, false},
        {1, 1 + 1e-14, false, true}, {1, 1 + 1e-12, false, false}, {-2, -2, true, true},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(DoubleSame(C.X1, C.X2, 1e-13, C.Strict), C.Expected) << C.X1 << " " << C.X2;
        EXPECT_EQ(DoubleDiffers(C.X1, C.X2, 1e-13, C.Strict), !C.Expected) << C.X1 << " " << C.X2;
    }
}

// A gap no larger than the tolerance gives false both ways: 1 + 1e-18 is neither greater nor less
// than 1, while a gap of 1e-16 counts.
TEST(FloatGreaterLess, NeedMoreThanTheTolerance) {
    EXPECT_FALSE(FloatGreater(1 + 1e-18L, 1, 1e-17L));
    EXPECT_FALSE(FloatLess(1, 1 + 1e-18L, 1e-17L));
    EXPECT_TRUE(FloatGreater(1.0000000000000001L, 1, 1e-17L));
    EXPECT_TRUE(FloatLess(1, 1.0000000000000001L, 1e-17L));
    EXPECT_FALSE(FloatGreater(1, 1.0000000000000001L, 1e-17L));
    EXPECT_TRUE(FloatLess(-5, 3, 1e-17L));
    EXPECT_TRUE(FloatGreater(1e-16L, 0, 1e-17L));
    EXPECT_FALSE(DoubleGreater(1 + 1e-14, 1, 1e-13));
    EXPECT_TRUE(DoubleGreater(1 + 1e-12, 1, 1e-13));
    EXPECT_FALSE(DoubleLess(1, 1 + 1e-14, 1e-13));
    EXPECT_TRUE(DoubleLess(1, 1 + 1e-12, 1e-13));
}

// The ends are included, a swapped pair A > B gives the same range, and the tolerance widens the
// ends: 10 + 1e-13 is still inside 1..10. A range of 3..3 holds only 3.
TEST(DoubleBetween, EndsCountAndOrderDoesNotMatter) {
    struct Case {
        Double X, A, B;
        bool Expected;
    } Cases[] = {
        {5, 1, 10, true},          {5, 10, 1, true},    {1, 1, 10, true},   {10, 1, 10, true},
        {10 + 1e-13, 1, 10, true}, {0.5, 1, 10, false}, {11, 10, 1, false}, {-5, -10, -1, true},
        {3, 3, 3, true},           {4, 3, 3, false},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(DoubleBetween(C.X, C.A, C.B, 1e-13), C.Expected)
            << C.X << " in " << C.A << ".." << C.B;
}

// The NaN cases are not symmetric: a NaN in the first place gives the second value, a NaN in the
// second place comes back as the result.
TEST(FloatMin, GivesTheSmallerOrBForANaN) {
    EXPECT_EQ(FloatMin(1, 2), 1);
    EXPECT_EQ(FloatMin(2, 1), 1);
    EXPECT_EQ(FloatMin(-3, 2), -3);
    EXPECT_EQ(FloatMin(NaN, 1), 1);
    EXPECT_TRUE(std::isnan(FloatMin(1, NaN)));
}

// One millisecond as a date-time value.
constexpr TDateTime OneMs = 1.0 / 86400000.0;

// Only the day counts, not the time: 45000.25 and 45000.75 are one day. A value 0.2 ms before
// midnight rounds to that midnight and joins the next day, while 2 ms before stays on the earlier
// day.
TEST(DatesDiffer, ComparesCalendarDays) {
    struct Case {
        TDateTime A, B;
        bool Expected;
    } Cases[] = {
        {45000.25, 45000.75, false},
        {45000.0, 45000.0, false},
        {45000.99, 45001.01, true},
        {45000.0, 44999.0, true},
        // A value within half a millisecond of midnight is that midnight.
        {45000.0 + 1 - 0.2 * OneMs, 45001.0, false},
        {45000.0 + 1 - 2 * OneMs, 45001.0, true},
        // Before 1899-12-30 the fraction is the time of day of the day named by the
        // integer part: -1.25 and -1.75 are both 29 December 1899.
        {-1.25, -1.75, false},
        {-1.25, -2.25, true},
        {-0.25, 0.25, false},
    };
    // For negative values the day is the integer part with the fraction cut toward zero: -1.25 and
    // -1.75 both give -1, and -0.25 and 0.25 both give 0.
    for (const auto& C : Cases) EXPECT_EQ(DatesDiffer(C.A, C.B), C.Expected) << C.A << " " << C.B;
}

// The date is ignored and only the fields of the chosen layout are compared, so a shift of 5 ms
// shows only in tlHourMinSecMSec, 2 s also in tlHourMinSec, and a minute or an hour in all three.
// A shift of 0.3 ms rounds away in every layout.
TEST(TimesDiffer, ComparesTheFieldsOfTheLayout) {
    // 10 h 20 min 30 s is 37230 seconds, divided by 86400 to make the day fraction of day 45000.
    const TDateTime Base = 45000.0 + (10 * 3600 + 20 * 60 + 30) / 86400.0; // 10:20:30.000
    struct Case {
        TDateTime B;
        bool HourMin, HourMinSec, HourMinSecMSec;
    } Cases[] = {
        {Base, false, false, false},
        {Base + 1, false, false, false},              // another day, same clock
        {Base + 5 * OneMs, false, false, true},       // milliseconds only
        {Base + 2000 * OneMs, false, true, true},     // seconds
        {Base + 60000 * OneMs, true, true, true},     // minutes
        {Base + 3600000 * OneMs, true, true, true},   // hours
        {Base + 0.3 * OneMs, false, false, false},    // below the millisecond
        {Base - 31000 * OneMs + 1, true, true, true}, // 10:19:59 next day
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(TimesDiffer(tlHourMin, Base, C.B), C.HourMin) << C.B;
        EXPECT_EQ(TimesDiffer(tlHourMinSec, Base, C.B), C.HourMinSec) << C.B;
        EXPECT_EQ(TimesDiffer(tlHourMinSecMSec, Base, C.B), C.HourMinSecMSec) << C.B;
    }
}

// The fraction of a negative value is the time of day without its sign: -1.25 is 06:00 like 0.25,
// and 0.75 is 18:00, so only the last pair differs in hours.
TEST(TimesDiffer, BeforeTheEpochTheFractionIsTheTimeOfDay) {
    // -1.25 is 29 December 1899 06:00, -0.25 and 0.25 are 30 December 1899 06:00.
    EXPECT_FALSE(TimesDiffer(tlHourMinSecMSec, -1.25, 0.25));
    EXPECT_FALSE(TimesDiffer(tlHourMinSecMSec, -0.25, 0.25));
    EXPECT_TRUE(TimesDiffer(tlHourMin, -1.25, 0.75));
}

// A value too large for a millisecond count, or a NaN, raises EInvalidOp instead of returning a
// comparison.
TEST(DatesDiffer, ValuesBeyondTheMillisecondRangeAreInvalid) {
    ExpectError<EInvalidOp>([] { DatesDiffer(1e300, 0); }, InvalidOp);
    ExpectError<EInvalidOp>([] { TimesDiffer(tlHourMin, 0, std::nan("")); }, InvalidOp);
}

// ---------------------------------------------------------------------------
// Rounding, floor and ceiling

TEST(RoundToPlaces, RoundsHalvesAwayFromZero) {
    // Positive Places count decimals, negative ones count tens, hundreds and so on: Places -2
    // turns 1250 into 1300 and 1249 into 1200.
    struct Case {
        Integer Places;
        Extended X, Expected;
    } Cases[] = {
        {2, 2.675L, 2.68L},
        {2, -2.675L, -2.68L},
        {-2, 1250, 1300},
        {-2, -1250, -1300},
        {-1, -25, -30},
        {-2, 1249, 1200},
        {0, 2.5L, 3},
        {0, -2.5L, -3},
        {0, 0.49999L, 0},
        {2, 2.125L, 2.13L},
        // 1.045 and -0.265 scale to just below the half; the nudge still rounds them up.
        {2, 1.045L, 1.05L},
        {2, -0.265L, -0.27L},
        {3, 1.0005L, 1.001L},
        {1, 0.05L, 0.1L},
        {4, 123.45675L, 123.4568L},
        {18, 1.23456789012345678L, 1.23456789012345678L},
        {2, 0, 0},
        {2, 1e-3300L, 0}, // zero by the threshold
        {0, 123456789012345678.4L, 123456789012345678.0L},
        // From 2^63 on after scaling there is nothing left to round: the value stays.
        {0, 1e19L, 1e19L},
        {2, 1e30L, 1e30L},
        {5, 1e30L, 1e30L},
        {0, -1e4000L, -1e4000L},
    };
    // EXPECT_EQ is exact, so each result must be the very Extended value of the decimal literal in
    // its case.
    for (const auto& C : Cases)
        EXPECT_EQ(RoundToPlaces(C.Places, C.X), C.Expected) << C.Places << " " << C.X;
}

// 10 to the 5000 is beyond the Extended range, so even a small value like 1.5 overflows when it
// has to be scaled by it.
TEST(RoundToPlaces, ScaleFactorBeyondTheRangeOverflows) {
    ExpectError<EOverflow>([] { RoundToPlaces(5000, 1.5L); }, Overflow);
}

// A value within the last digits of an integer counts as that integer for both functions;
// 2.9999999999999, with thirteen nines, is too far off and gives 2 and 3. The Int64 limits are
// reached exactly.
TEST(FloatFloorCeiling, NearIntegersCountAsIntegers) {
    struct Case {
        Extended X;
        Int64 Floor, Ceiling;
    } Cases[] = {
        {2.99999999999999999L, 3, 3},
        {3.00000000000000001L, 3, 3},
        {-2.00000000000000001L, -2, -2},
        {2.5L, 2, 3},
        {-2.5L, -3, -2},
        {-3, -3, -3},
        {0, 0, 0},
        {-0.1L, -1, 0},
        {0.1L, 0, 1},
        {2.9999999999999L, 2, 3},
        {-1e-20L, 0, 0}, // zero up to the last digits
        {1e-20L, 0, 0},
        {1e18L, 1000000000000000000LL, 1000000000000000000LL},
        {1e18L + 0.5L, 1000000000000000000LL, 1000000000000000001LL},
        {-9.2e18L, -9200000000000000000LL, -9200000000000000000LL},
        {-9223372036854775808.0L, std::numeric_limits<Int64>::min(),
         std::numeric_limits<Int64>::min()},
        {9223372036854775807.0L, std::numeric_limits<Int64>::max(),
         std::numeric_limits<Int64>::max()},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(FloatFloor(C.X), C.Floor) << C.X;
        EXPECT_EQ(FloatCeiling(C.X), C.Ceiling) << C.X;
    }
}

// The Double tolerance is coarser: fourteen nines after 2 give 3 both ways, ten nines do not. 1e15
// + 0.5 is exact in a double, so its floor and ceiling differ by one.
TEST(DoubleFloorCeiling, UseTheDoubleTolerance) {
    struct Case {
        Double X;
        Int64 Floor, Ceiling;
    } Cases[] = {
        {2.99999999999999, 3, 3},
        {2.9999999999, 2, 3},
        {-2.5, -3, -2},
        {7, 7, 7},
        {-0.5, -1, 0},
        {1e15 + 0.5, 1000000000000000, 1000000000000001},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(DoubleFloor(C.X), C.Floor) << C.X;
        EXPECT_EQ(DoubleCeiling(C.X), C.Ceiling) << C.X;
    }
}

// 9223372036854775808 is 2^63, one past the Int64 maximum, and 9.3e18 is beyond it as well; these,
// NaN and out-of-range Double values raise EInvalidOp.
TEST(FloatFloorCeiling, BeyondTheInt64RangeIsAnInvalidOperation) {
    for (const Extended X : {1e19L, -1e19L, 9.3e18L, 9223372036854775808.0L, 1e4000L, NaN}) {
        ExpectError<EInvalidOp>([X] { FloatFloor(X); }, InvalidOp);
        ExpectError<EInvalidOp>([X] { FloatCeiling(X); }, InvalidOp);
    }
    for (const Double X : {1e19, -1e19, 1e300}) {
        ExpectError<EInvalidOp>([X] { DoubleFloor(X); }, InvalidOp);
        ExpectError<EInvalidOp>([X] { DoubleCeiling(X); }, InvalidOp);
    }
}

// The quotient rounds toward minus infinity rather than toward zero: -7 / 2 is -3.5 and gives -4
// where the C++ operator gives -3. IntMin / IntMax is about -1.0000000005 and gives -2.
TEST(FloorDiv, RoundsTowardMinusInfinity) {
    struct Case {
        Integer A, B, Expected;
    } Cases[] = {
        {7, 2, 3},
        {-7, 2, -4},
        {7, -2, -4},
        {-7, -2, 3},
        {6, -3, -2},
        {-6, 3, -2},
        {0, 5, 0},
        {0, -5, 0},
        {1, 3, 0},
        {-1, 3, -1},
        {IntMin, 1, IntMin},
        {IntMin, 2, IntMin / 2},
        {IntMax, -1, -IntMax},
        {IntMin, IntMax, -2},
    };
    for (const auto& C : Cases) EXPECT_EQ(FloorDiv(C.A, C.B), C.Expected) << C.A << " " << C.B;
}

// Zero divisors and IntMin / -1, whose quotient 2^31 does not fit in Integer, raise EMathError
// with these texts instead of trapping.
TEST(FloorDiv, ErrorsCarryTheMathTexts) {
    ExpectError<EMathError>([] { FloorDiv(1, 0); }, DivisionByZero);
    ExpectError<EMathError>([] { FloorDiv(IntMin, -1); }, IntegerOverflow);
}

// While the default language is German, the thrown text is the German one from MathText for the
// same error.
TEST(MathErrors, FollowTheDefaultLanguage) {
    ScopedDefaultLanguage German(elGerman);
    ExpectError<EMathError>([] { FloorDiv(1, 0); }, MathText(elGerman, emtDivideByZero));
}

// ---------------------------------------------------------------------------
// Logarithms and powers

TEST(Logarithms, ValuesAndErrors) {
    // A power of ten or of two gives its exact integer logarithm, so EXPECT_EQ holds.
    EXPECT_EQ(FloatLog10(1000), 3);
    EXPECT_NEAR_EXT(FloatLog10(1e-5L), -5, 1e-18L);
    EXPECT_EQ(FloatLog2(8), 3);
    EXPECT_EQ(FloatLog2(0.5L), -1);
    EXPECT_NEAR_EXT(FloatLog2(10), 3.32192809488736234787L, 1e-18L);
    // The Extended zero threshold has a logarithm of about -3239.30103, so it is about 5e-3240,
    // between the two FloatIsZero cases that fence it.
    EXPECT_NEAR_EXT(FloatLog10(ExtendedZeroThreshold), -3239.30103L, 1e-5L);
    EXPECT_DOUBLE_EQ(DoubleLog10(1e-5), -5);
    EXPECT_DOUBLE_EQ(DoubleLog10(2), 0.30102999566398120);

    // Zero, negative values, values below the zero threshold and NaN all raise "Value must be >
    // 0"; a second argument sets the minimum instead, so 5 fails against a minimum of 10.
    ExpectError<EMathError>([] { FloatLog10(0); }, ValueGZero);
    ExpectError<EMathError>([] { FloatLog10(-1); }, ValueGZero);
    ExpectError<EMathError>([] { FloatLog2(-8); }, ValueGZero);
    ExpectError<EMathError>([] { FloatLog2(1e-3300L); }, ValueGZero); // below the threshold
    ExpectError<EMathError>([] { DoubleLog10(1e-260); }, ValueGZero);
    ExpectError<EMathError>([] { FloatLog10(NaN); }, ValueGZero);
    ExpectError<EMathError>([] { FloatLog10(5, 10); }, ValueGZero); // below an explicit Min
    // A caller that allows zero gets the platform's division by zero, never -INF.
    ExpectError<EZeroDivide>([] { FloatLog10(0, 0); }, ZeroDivide);
    // The Double version raises EZeroDivide in the same way when its minimum is zero.
    ExpectError<EZeroDivide>([] { DoubleLog10(0, 0); }, ZeroDivide);
}

// The exponent N comes first and the base X second. 0^0 is 1, a base within the tolerance of 1 or
// -1 is taken as that value, and IntMin is even, so (-1)^IntMin is 1.
TEST(FloatIntPower, Values) {
    struct Case {
        Integer N;
        Extended X, Expected;
    } Cases[] = {
        {0, 0, 1},
        {0, 5, 1},
        {3, 0, 0},
        {3, 2, 8},
        {-2, 2, 0.25L},
        {5, -2, -32},
        {10, 10, 1e10L},
        {-3, 10, 0.001L},
        {2, 1.5L, 2.25L},
        {3, -1, -1},
        {4, -1, 1},
        {7, 1 + 1e-18L, 1},   // the same as 1
        {7, -1 - 1e-18L, -1}, // the same as -1
        {IntMin, 1, 1},
        {IntMin, -1, 1},
        {IntMax, -1, -1},
        {-16000, 2, std::ldexp(1.0L, -16000)},
    };
    for (const auto& C : Cases) EXPECT_EQ(FloatIntPower(C.N, C.X), C.Expected) << C.N << " " << C.X;
    // Each squaring doubles the relative error of the base: the bound is about N roundings.
    EXPECT_NEAR_EXT(FloatIntPower(4000, 10) / 1e4000L, 1, 4000 * 0.6e-19L);
    EXPECT_NEAR_EXT(FloatIntPower(-4000, 10) / 1e-4000L, 1, 4000 * 0.6e-19L);
}

// The Double version keeps the exponent-first order: DoubleIntPower(-1, 4) is 4^-1, 0.25, and
// DoubleIntPower(3, -3) is (-3)^3.
TEST(DoubleIntPower, Values) {
    EXPECT_EQ(DoubleIntPower(0, 0), 1);
    EXPECT_EQ(DoubleIntPower(10, 2), 1024);
    EXPECT_EQ(DoubleIntPower(-1, 4), 0.25);
    EXPECT_EQ(DoubleIntPower(3, -3), -27);
    EXPECT_EQ(DoubleIntPower(9, 1 + 1e-14), 1);
    EXPECT_EQ(DoubleIntPower(9, -1 - 1e-14), -1);
    EXPECT_DOUBLE_EQ(DoubleIntPower(308, 10), 1e308);
}

TEST(IntegerPowers, ExactWhereTheResultFitsAndRightToTheLastDigitElsewhere) {
    // Every power that fits in 64 bits comes out exact.
    EXPECT_EQ(FloatIntPower(40, 3), 12157665459056928801.0L);
    // 10^27 is 5^27 times 2^27 and 5^27, about 7.45e18, fits in 64 bits; 10^28 needs 5^28, about
    // 3.7e19, which does not, so the next checks use a tolerance.
    EXPECT_EQ(FloatIntPower(27, 10), 1e27L);
    // FloatIntPower(21, -7) is (-7)^21, and FloatIntPower(-3, 2) is 2^-3.
    EXPECT_EQ(FloatIntPower(21, -7), -558545864083284007.0L);
    EXPECT_EQ(FloatIntPower(-3, 2), 0.125L);
    // Repeated squaring of a rounded power would lose a digit with every squaring; these
    // are within one unit in the last place of the exact value.
    const Extended Base = 1 + std::ldexp(1.0L, -10);
    EXPECT_NEAR_EXT(FloatIntPower(1000, Base), 2.654047871015733003720821L, 2.2e-19L);
    EXPECT_NEAR_EXT(FloatIntPower(-3000, Base), 0.05349014117487776073823192L, 4e-21L);
    EXPECT_NEAR_EXT(FloatIntPower(28, 10) / 1e28L, 1, 1.1e-19L);
}

TEST(IntegerPowers, ErrorClasses) {
    ExpectError<EMathError>([] { FloatIntPower(-1, 0); }, ZeroToNegPower);
    ExpectError<EMathError>([] { DoubleIntPower(-3, 1e-300); }, ZeroToNegPower);
    // 10^5000 exceeds the Extended range, and 2^-2147483648 overflows because the positive power
    // 2^2147483648 is formed first.
    ExpectError<EOverflow>([] { FloatIntPower(5000, 10); }, Overflow);
    ExpectError<EOverflow>([] { FloatIntPower(IntMin, 2); }, Overflow);
    // 10^309 exceeds the Double maximum of about 1.8e308, and (-10)^400 does as well.
    ExpectError<EOverflow>([] { DoubleIntPower(309, 10); }, Overflow);
    ExpectError<EOverflow>([] { DoubleIntPower(400, -10); }, Overflow);
    // The intermediate power overflows before its reciprocal is taken.
    ExpectError<EOverflow>([] { DoubleIntPower(-400, 10); }, Overflow);
    // A power that underflows to zero leaves a division by zero.
    ExpectError<EZeroDivide>([] { DoubleIntPower(-400, 0.1); }, ZeroDivide);
    // 0.5^IntMin needs 0.5^2147483648, which underflows to zero, so its reciprocal divides by
    // zero.
    ExpectError<EZeroDivide>([] { FloatIntPower(IntMin, 0.5L); }, ZeroDivide);
}

// The base comes first here, unlike the integer powers. An exponent within the tolerance of an
// integer is treated as that integer, which is why -2 to the 3.0000000000001 is allowed and gives
// -8, and 10 to the -400.5 underflows to zero without an error.
TEST(DoubleXtoY, Values) {
    struct Case {
        Double Base, Exponent, Expected;
    } Cases[] = {
        {-8, 3, -512},
        {0, 0, 1},
        {5, 0, 1},
        {0, 5, 0},
        {2, 10, 1024},
        {-2, -2, 0.25},
        {2, 0.5, 1.4142135623730951},
        {4, -0.5, 0.5},
        {27, 1.0 / 3, 3},
        {1, 1e300, 1},
        {1 + 1e-14, 1e15, 1},    // the same as 1
        {2, 3.0000000000001, 8}, // the same as an integral exponent
        {-2, 3.0000000000001, -8},
        {10, -400.5, 0}, // a result below the range underflows quietly
        {10, 308, 1e308},
    };
    for (const auto& C : Cases)
        EXPECT_DOUBLE_EQ(DoubleXtoY(C.Base, C.Exponent), C.Expected)
            << C.Base << " ^ " << C.Exponent;
}

// A negative base needs an integral exponent that fits in Integer; 1e10 is integral but too large.
// 10 to the 308.5 is about 3.16e308, above the Double maximum.
TEST(DoubleXtoY, Errors) {
    ExpectError<EMathError>([] { DoubleXtoY(-8, 1.0 / 3); }, InvalidXtoY);
    ExpectError<EMathError>([] { DoubleXtoY(-2, 1e10); }, InvalidXtoY); // integral, out of range
    ExpectError<EMathError>([] { DoubleXtoY(0, -1); }, ZeroToNegPower);
    ExpectError<EOverflow>([] { DoubleXtoY(10, 400); }, Overflow);
    ExpectError<EOverflow>([] { DoubleXtoY(10, 308.5); }, Overflow);
    ExpectError<EOverflow>([] { DoubleXtoY(-10, 401); }, Overflow);
    // An integral negative exponent goes through the integer power, whose positive power
    // overflows before the reciprocal is taken.
    ExpectError<EOverflow>([] { DoubleXtoY(10, -400); }, Overflow);
}

// Extended keeps 10^400 within range, but 10 to the 4932.5 is about 3.16e4932, above the Extended
// maximum of about 1.19e4932.
TEST(FloatXtoY, ValuesAndErrors) {
    EXPECT_EQ(FloatXtoY(-8, 3), -512);
    EXPECT_EQ(FloatXtoY(0, 0), 1);
    EXPECT_EQ(FloatXtoY(10, -2), 0.01L);
    EXPECT_NEAR_EXT(FloatXtoY(10, 0.5L), 3.16227766016837933200L, 1e-18L);
    EXPECT_NEAR_EXT(FloatXtoY(10, 400) / 1e400L, 1, 1e-17L); // beyond the double range
    ExpectError<EMathError>([] { FloatXtoY(-8, 0.5L); }, InvalidXtoY);
    ExpectError<EMathError>([] { FloatXtoY(0, -2); }, ZeroToNegPower);
    ExpectError<EOverflow>([] { FloatXtoY(10, 5000); }, Overflow);
    ExpectError<EOverflow>([] { FloatXtoY(10, 4932.5L); }, Overflow);
}

TEST(FloatXtoY, APositiveBaseKeepsTheExponentsLastBits) {
    // The exponent 3 + 2^-60 counts as integral for a negative base; a positive base keeps
    // it: (2^300)^(3 + 2^-60) differs from 2^900 in the 16th digit.
    const Extended Exponent = 3 + std::ldexp(1.0L, -60);
    // The exponent's extra 2^-60 times 300 ln 2 is about 1.8036e-16, which is the expected excess
    // of the ratio over 1.
    EXPECT_NEAR_EXT(FloatXtoY(std::ldexp(1.0L, 300), Exponent) / std::ldexp(1.0L, 900),
                    1.000000000000000180362L, 2e-19L);
    // With a negative base the same exponent is taken as 3, giving exactly -8.
    EXPECT_EQ(FloatXtoY(-2, Exponent), -8);
}

// The base comes first and the degree second, and the result is the base to the power 1 / Degree:
// FloatRoot(2, 0.5) is 2^2 and FloatRoot(5, -1) is 5^-1.
TEST(FloatRoot, RootsToTheLastDigit) {
    EXPECT_NEAR_EXT(FloatRoot(8, 3), 2, 2.2e-19L);
    EXPECT_NEAR_EXT(FloatRoot(10, 7), 1.389495494373137637129985L, 2e-19L);
    EXPECT_EQ(FloatRoot(2, 0.5L), 4);
    // The rounding of 1/Degree would cost the 16th digit of this one.
    EXPECT_NEAR_EXT(FloatRoot(1e4000L, 2) / 1e2000L, 1, 2.2e-19L);
    // A negative base works where 1/Degree is an integer.
    EXPECT_EQ(FloatRoot(-27, 1.0L / 3), -19683);
    EXPECT_EQ(FloatRoot(-2, 1), -2);
    EXPECT_EQ(FloatRoot(5, -1), 0.2L);
    // 1/3 is not integral, so a negative base fails; a degree of zero raises EZeroDivide.
    ExpectError<EMathError>([] { FloatRoot(-8, 3); }, InvalidXtoY);
    ExpectError<EMathError>([] { FloatRoot(0, -2); }, ZeroToNegPower);
    ExpectError<EZeroDivide>([] { FloatRoot(8, 0); }, ZeroDivide);
}

// An exponent below the zero threshold gives exactly 1, and one within the tolerance of an integer
// gives an exact power of two. 2^16384 is just past the Extended maximum, so 16384.5 overflows
// while 2^-16000 is still in range.
TEST(FloatPow2, Values) {
    EXPECT_EQ(FloatPow2(0), 1);
    EXPECT_EQ(FloatPow2(1e-3300L), 1);
    EXPECT_EQ(FloatPow2(10), 1024);
    EXPECT_EQ(FloatPow2(-1), 0.5L);
    EXPECT_EQ(FloatPow2(3.00000000000000001L), 8);
    EXPECT_NEAR_EXT(FloatPow2(0.5L), 1.41421356237309504880L, 1e-18L);
    // Integral exponents reach the whole Extended range.
    EXPECT_EQ(FloatPow2(1024), std::ldexp(1.0L, 1024));
    EXPECT_EQ(FloatPow2(-16000), std::ldexp(1.0L, -16000));
    ExpectError<EOverflow>([] { FloatPow2(20000); }, Overflow);
    ExpectError<EOverflow>([] { FloatPow2(16384.5L); }, Overflow);
}

// ---------------------------------------------------------------------------
// Angle units and trigonometry

TEST(AngleUnits, ConvertBetweenRadiansDegreesAndGrads) {
    const Double P = std::numbers::pi;
    EXPECT_DOUBLE_EQ(RadToDeg(P), 180);
    EXPECT_DOUBLE_EQ(DegToRad(180), P);
    EXPECT_DOUBLE_EQ(RadToGrad(P), 200);
    EXPECT_DOUBLE_EQ(GradToRad(200), P);
    EXPECT_DOUBLE_EQ(DegToGrad(90), 100);
    EXPECT_DOUBLE_EQ(GradToDeg(100), 90);
    EXPECT_DOUBLE_EQ(DegToRad(-30), -P / 6);
    EXPECT_EQ(GradToDeg(0), 0);
    // 1e308 times 180/pi is about 5.7e309, and -1.7e308 times 10/9 is about -1.89e308, both
    // outside the Double range.
    ExpectError<EOverflow>([] { RadToDeg(1e308); }, Overflow);
    ExpectError<EOverflow>([] { DegToGrad(-1.7e308); }, Overflow);
}

TEST(FloatTan, ValuesAndTheZeroCosine) {
    EXPECT_EQ(FloatTan(0), 0);
    EXPECT_NEAR_EXT(FloatTan(Pi / 4), 1, 1e-18L);
    EXPECT_NEAR_EXT(FloatTan(-Pi / 3), -1.73205080756887729353L, 1e-18L);
    // The rounded Pi / 2 has a cosine that is not exactly zero, yet these calls still raise
    // "Division by Zero" instead of returning a huge value.
    for (const Extended A : {Pi / 2, -Pi / 2, 3 * Pi / 2})
        ExpectError<EMathError>([A] { FloatTan(A); }, DivisionByZero);
}

// Within 5e-19 of the true angles, with the right angles of the exact table values such as 0.5 and
// -0.5.
TEST(FloatArcSinArcCos, ValuesToTheLastDigit) {
    struct Case {
        Extended X, ArcSin, ArcCos;
    } Cases[] = {
        {0, 0, Pi / 2},
        {1, Pi / 2, 0},
        {-1, -Pi / 2, Pi},
        {0.5L, Pi / 6, Pi / 3},
        {-0.5L, -Pi / 6, 2 * Pi / 3},
        {0.8L, 0.92729521800161223243L, 0.64350110879328438680L},
    };
    for (const auto& C : Cases) {
        EXPECT_NEAR_EXT(FloatArcSin(C.X), C.ArcSin, 5e-19L) << C.X;
        EXPECT_NEAR_EXT(FloatArcCos(C.X), C.ArcCos, 5e-19L) << C.X;
    }
    // Just inside +-1 the angles are not the right angles: no tolerance snaps them there,
    // and 1 - x^2 keeps its digits.
    const Extended NearOne = 1 - std::ldexp(1.0L, -60);
    EXPECT_NEAR_EXT(FloatArcSin(NearOne), 1.570796325477807603265883L, 2e-19L);
    // arccos(1 - e) is about sqrt(2e) for small e, and sqrt(2 * 2^-60) is 2^-29.5, about 1.317e-9,
    // which only comes out if 1 - x^2 is formed without losing its digits.
    EXPECT_NEAR_EXT(FloatArcCos(NearOne), 1.31708901596543849343798e-9L, 1e-27L);
    EXPECT_NEAR_EXT(FloatArcCos(-NearOne), 3.141592652272704222497205L, 4e-19L);
    // The exact ends are exact.
    EXPECT_EQ(FloatArcSin(1), Pi / 2);
    EXPECT_EQ(FloatArcCos(-1), Pi);
    // A value only 1e-7 past 1 or -1 raises "Invalid Value" rather than being clamped to the end.
    for (const Extended X : {1.0000001L, -1.0000001L, 2.0L}) {
        ExpectError<EMathError>([X] { FloatArcSin(X); }, InvalidValue);
        ExpectError<EMathError>([X] { FloatArcCos(X); }, InvalidValue);
    }
}

// Y comes before X. Both zero gives 0, a zero X gives exactly +Pi/2 or -Pi/2, and a zero Y with
// negative X gives exactly Pi.
TEST(FloatArcTan2, QuadrantsAndZeroTests) {
    EXPECT_EQ(FloatArcTan2(0, 0), 0);
    EXPECT_EQ(FloatArcTan2(1, 0), Pi / 2);
    EXPECT_EQ(FloatArcTan2(-1, 0), -Pi / 2);
    EXPECT_EQ(FloatArcTan2(0, -1), Pi);
    EXPECT_EQ(FloatArcTan2(0, 1), 0);
    EXPECT_NEAR_EXT(FloatArcTan2(1, 1), Pi / 4, 1e-19L);
    EXPECT_NEAR_EXT(FloatArcTan2(1, -1), 3 * Pi / 4, 3e-19L);
    EXPECT_NEAR_EXT(FloatArcTan2(-1, -1), -3 * Pi / 4, 3e-19L);
    EXPECT_NEAR_EXT(FloatArcTan2(-1, 1), -Pi / 4, 1e-19L);
}

// Degrees and grads are reduced to a full turn before conversion, so right angles give exact zeros
// and ones. 50 grads is 45 degrees, and -350 grads is the same direction as 50.
TEST(AngleFunctions, DegreesAndGradsAreReducedExactly) {
    struct Case {
        Extended Angle;
        TVexlAngleMode Mode;
        Extended Sin, Cos;
    } Cases[] = {
        {180, amDegrees, 0, -1},
        {90, amDegrees, 1, 0},
        {-90, amDegrees, -1, 0},
        {270, amDegrees, -1, 0},
        {360, amDegrees, 0, 1},
        {-720, amDegrees, 0, 1},
        {30, amDegrees, 0.5L, 0.86602540378443864676L},
        {150, amDegrees, 0.5L, -0.86602540378443864676L},
        // 1e20 is 280 more than a multiple of 360.
        {1e20L, amDegrees, -0.984807753012208059366743L, 0.173648177666930348851716L},
        {200, amGradiants, 0, -1},
        {100, amGradiants, 1, 0},
        {50, amGradiants, 0.7071067811865475244008444L, 0.7071067811865475244008444L},
        {-350, amGradiants, 0.7071067811865475244008444L, 0.7071067811865475244008444L},
        {Pi / 6, amRadians, 0.5L, 0.86602540378443864676L},
    };
    for (const auto& C : Cases) {
        const std::string Where = std::to_string(static_cast<double>(C.Angle)) + " in mode " +
                                  std::to_string(static_cast<int>(C.Mode));
        EXPECT_NEAR_EXT(FloatSinAngle(C.Angle, C.Mode), C.Sin, 1.1e-19L) << Where;
        EXPECT_NEAR_EXT(FloatCosAngle(C.Angle, C.Mode), C.Cos, 1.1e-19L) << Where;
    }
    // Exactly zero, and never a negative zero.
    EXPECT_FALSE(std::signbit(FloatSinAngle(180, amDegrees)));
    EXPECT_FALSE(std::signbit(FloatCosAngle(-90, amDegrees)));
    EXPECT_NEAR_EXT(FloatTanAngle(45, amDegrees), 1, 1.1e-19L);
    EXPECT_NEAR_EXT(FloatTanAngle(-50, amGradiants), -1, 1.1e-19L);
    for (const Extended A : {90.0L, -90.0L, 270.0L, 1e20L + 80})
        ExpectError<EMathError>([A] { FloatTanAngle(A, amDegrees); }, DivisionByZero);
    ExpectError<EMathError>([] { FloatTanAngle(300, amGradiants); }, DivisionByZero);
}

// Y comes before X; the cases cover all four quadrants, zeros on either axis and pairs of very
// different magnitude, each within four units in the last place.
TEST(DoubleArcTan2, QuadrantsAndZeroTests) {
    const Double P = std::numbers::pi;
    struct Case {
        Double Y, X, Expected;
    } Cases[] = {
        {0, 0, 0},          {1, 0, P / 2},           {-1, 0, -P / 2},    {0, 1, 0},
        {0, -1, P},         {1, 1, P / 4},           {1, -1, 3 * P / 4}, {-1, -1, -3 * P / 4},
        {-1, 1, -P / 4},    {1e-20, 1, 1e-20},       {2e-15, 0, P / 2},  {0, -3e-15, P},
        {1, 1e-300, P / 2}, {1e300, -1e-300, P / 2},
    };
    for (const auto& C : Cases)
        EXPECT_DOUBLE_EQ(DoubleArcTan2(C.Y, C.X), C.Expected) << C.Y << ", " << C.X;
}

// ---------------------------------------------------------------------------
// Integers and bits

TEST(GreatestCommonDivisor, EuclidOnMagnitudes) {
    struct Case {
        Integer A, B, Expected;
    } Cases[] = {
        {12, 18, 6},         {-12, 18, 6},
        {12, -18, 6},        {-12, -18, 6},
        {0, 5, 5},           {5, 0, 5},
        {0, 0, 0},           {17, 5, 1},
        {IntMin, 6, 2},      {IntMax, IntMax, IntMax},
        {IntMin, IntMax, 1}, {IntMin, 1 << 30, 1 << 30},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(GreatestCommonDivisor(C.A, C.B), C.Expected) << C.A << " " << C.B;
}

// A result of 2^31 does not fit in Integer, so gcd(IntMin, 0) and gcd(IntMin, IntMin) raise an
// integer overflow.
TEST(GreatestCommonDivisor, TwoToTheThirtyFirstDoesNotFit) {
    ExpectError<EMathError>([] { GreatestCommonDivisor(IntMin, 0); }, IntegerOverflow);
    ExpectError<EMathError>([] { GreatestCommonDivisor(IntMin, IntMin); }, IntegerOverflow);
}

// The numerator is signed and the unsigned denominator may exceed the signed range. A zero
// numerator makes the denominator 1, a zero denominator is left as it is, and IntMin over 2^31
// reduces to -1/1.
TEST(ReduceFraction, LowestTermsWithZeroAndSigns) {
    struct Case {
        Integer Num;
        Cardinal Den;
        Integer ExpectedNum;
        Cardinal ExpectedDen;
    } Cases[] = {
        {6, 8, 3, 4},
        {-6, 8, -3, 4},
        {0, 7, 0, 1},
        {5, 0, 5, 0},
        {0, 0, 0, 0},
        {7, 5, 7, 5},
        {-1, 1, -1, 1},
        {IntMin, 2147483648u, -1, 1},
        {1500000000, 3000000000u, 1, 2}, // a denominator above the signed range
        {-4, 4000000000u, -1, 1000000000u},
        {IntMin, 6, IntMin / 2, 3},
    };
    for (const auto& C : Cases) {
        Integer Num = C.Num;
        Cardinal Den = C.Den;
        // ReduceFraction changes both arguments in place, so the test works on copies of the case
        // values.
        ReduceFraction(Num, Den);
        EXPECT_EQ(Num, C.ExpectedNum) << C.Num << "/" << C.Den;
        EXPECT_EQ(Den, C.ExpectedDen) << C.Num << "/" << C.Den;
    }
}

// Bit numbers are taken modulo 32: 32 is bit 0, 34 is bit 2 and 255, seven full words plus 31, is
// bit 31.
TEST(Bits, BitNumbersCountModulo32) {
    EXPECT_TRUE(IsBitSet(5u, 0));
    EXPECT_FALSE(IsBitSet(5u, 1));
    EXPECT_TRUE(IsBitSet(5u, 2));
    EXPECT_TRUE(IsBitSet(5u, 32));
    EXPECT_TRUE(IsBitSet(5u, 34));
    EXPECT_FALSE(IsBitSet(5u, 255)); // bit 31
    EXPECT_TRUE(IsBitSet(0x80000000u, 255));
    EXPECT_TRUE(IsBitSet(IntMin, 31));
    EXPECT_TRUE(IsBitSet(-1, 17));

    Cardinal U = 0;
    SetBit(U, 3);
    EXPECT_EQ(U, 8u);
    // Bit 35 is bit 3, already set, so the value does not change.
    SetBit(U, 35); // bit 3 again
    EXPECT_EQ(U, 8u);
    SetBit(U, 31);
    EXPECT_EQ(U, 0x80000008u);
    ClearBit(U, 3);
    EXPECT_EQ(U, 0x80000000u);
    ClearBit(U, 0); // already clear
    EXPECT_EQ(U, 0x80000000u);

    Integer I = 0;
    // The same helpers work on signed Integer: bit 31 is the sign bit, so setting it on 0 gives
    // IntMin and clearing it on -1 gives IntMax.
    SetBit(I, 31);
    EXPECT_EQ(I, IntMin);
    I = -1;
    ClearBit(I, 31);
    EXPECT_EQ(I, IntMax);
    // 64 modulo 32 is 0, so this clears the lowest bit of IntMax.
    ClearBit(I, 64); // bit 0
    EXPECT_EQ(I, IntMax - 1);
}

} // namespace
