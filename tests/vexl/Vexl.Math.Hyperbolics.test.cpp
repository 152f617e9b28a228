#include "Vexl.Math.Hyperbolics.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace vexl;
using namespace vexl::test;

namespace {

// Relative closeness with a tolerance of a few units in the last place of an Extended.
void ExpectClose(Extended Actual, Extended Expected, const std::string& Context) {
    const Extended Tol = Expected == 0 ? 1e-30L : std::fabs(Expected) * 1e-18L;
    EXPECT_NEAR_EXT(Actual, Expected, Tol) << Context;
}

TEST(DirectHyperbolics, Values) {
    struct Case {
        Extended X, Cosh, Sinh, Tanh;
    } Cases[] = {
        {0, 1, 0, 0},
        {1e-20L, 1, 1e-20L, 1e-20L}, // small arguments keep their digits
        {0.5L, 1.127625965206380785226L, 0.5210953054937473616224L, 0.4621171572600097585023L},
        {1, 1.543080634815243778478L, 1.175201193643801456882L, 0.7615941559557648881195L},
        {-3, 10.06766199577776584195L, -10.01787492740990189897L, -0.9950547536867304513319L},
        {20, 242582597.7048951400151L, 242582597.704895137954L, 0.9999999999999999915033L},
        {-20, 242582597.7048951400151L, -242582597.704895137954L, -0.9999999999999999915033L},
        {11000, 8.675029096388692548192e+4776L, 8.675029096388692548192e+4776L, 1},
    };
    for (const auto& C : Cases) {
        const std::string X = std::to_string(static_cast<double>(C.X));
        ExpectClose(Cosh(C.X), C.Cosh, "cosh " + X);
        ExpectClose(Sinh(C.X), C.Sinh, "sinh " + X);
        ExpectClose(Tanh(C.X), C.Tanh, "tanh " + X);
    }
}

TEST(DirectHyperbolics, OverflowOnlyWhereTheValueLeavesTheRange) {
    // cosh and sinh overflow where their value does, at |x| above ln(2 * max) = 11357.216...
    ExpectError<EOverflow>([] { Cosh(12000); }, Overflow);
    ExpectError<EOverflow>([] { Sinh(11357.3L); }, Overflow);
    ExpectError<EOverflow>([] { Cosh(-11380); }, Overflow);
    ExpectError<EOverflow>([] { Cosh(-11500); }, Overflow);
    ExpectError<EOverflow>([] { Sinh(-20000); }, Overflow);
    // Where e^x alone overflows (from 11356.52) the value still fits: sinh 11357 is
    // e^11357 / 2 = 9.5807...e4931.
    ExpectClose(Sinh(11357), 9.580782467129712829928e+4931L, "sinh 11357");
    ExpectClose(Cosh(-11357), 9.580782467129712829928e+4931L, "cosh -11357");
    ExpectClose(Sinh(-11357), -9.580782467129712829928e+4931L, "sinh -11357");
    // tanh is +-1 for every large argument: no intermediate overflows.
    for (const Extended X : {12000.0L, 11380.0L, 1e300L, 1e4000L}) {
        EXPECT_EQ(Tanh(X), 1) << static_cast<double>(X);
        EXPECT_EQ(Tanh(-X), -1) << static_cast<double>(X);
    }
}

TEST(ArcCosh, ValuesAndDomain) {
    struct Case {
        Extended X, Expected;
    } Cases[] = {
        {1, 0},
        {1.5L, 0.9624236501192068949955L},
        {10, 2.993222846126380897913L},
        {1e4000L, 9211.033519156742681381L}, // x^2 would leave the range
    };
    for (const auto& C : Cases) ExpectClose(ArcCosh(C.X), C.Expected, "arcosh");
    EXPECT_EQ(ArcCosh(1), 0);
    for (const Extended X : {0.999L, 0.0L, -5.0L, NaN})
        ExpectError<EMathError>([X] { ArcCosh(X); }, NotDefined);
}

TEST(ArcSinh, IsOddAndDefinedEverywhere) {
    struct Case {
        Extended X, Expected;
    } Cases[] = {
        {0, 0},
        {1, 0.8813735870195430252326L},
        {-0.5L, -0.4812118250596034474978L},
        {1e-20L, 1e-20L},
        // ln(x + sqrt(x^2 + 1)) cancels for large negative x; the result must not.
        {-1e9L, -21.41641301750635646583L},
        {-4e9L, -22.80270737862624708443L},
        {1e4000L, 9211.033519156742681381L},
        {-1e4000L, -9211.033519156742681381L},
    };
    for (const auto& C : Cases)
        ExpectClose(ArcSinh(C.X), C.Expected, "arsinh " + std::to_string((double)C.X));
}

TEST(ArcTanh, ValuesAndDomain) {
    struct Case {
        Extended X, Expected;
    } Cases[] = {
        {0, 0},
        {0.5L, 0.5493061443340548456976L},
        {-0.5L, -0.5493061443340548456976L},
        {0.75L, 0.9729550745276566525527L},
        {0.9990234375L, 3.812065292830644764562L},
        {-0.9990234375L, -3.812065292830644764562L},
        {1e-20L, 1e-20L},
    };
    for (const auto& C : Cases)
        ExpectClose(ArcTanh(C.X), C.Expected, "artanh " + std::to_string((double)C.X));
    for (const Extended X : {1.0L, -1.0L, 1.5L, -7.0L, NaN})
        ExpectError<EMathError>([X] { ArcTanh(X); }, NotDefined);
}

} // namespace
