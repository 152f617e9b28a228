#include "Vexl.Math.Special.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace vexl;
using namespace vexl::test;

namespace {

const Double SqrtPi = std::sqrt(std::numbers::pi);

// The exact Taylor coefficients of 1/Gamma(z) about 0. The tabulated coefficients are
// rounded to 16 decimals, and the last digit of a few is off by one or two.
constexpr Double ExactCoefficients[26] = {
    1.0,
    0.57721566490153286,
    -0.65587807152025388,
    -0.042002635034095236,
    0.16653861138229149,
    -0.042197734555544337,
    -0.0096219715278769736,
    0.0072189432466630995,
    -0.0011651675918590651,
    -0.00021524167411495097,
    0.00012805028238811619,
    -0.000020134854780788239,
    -0.0000012504934821426707,
    0.0000011330272319816959,
    -0.00000020563384169776071,
    0.0000000061160951044814158,
    0.0000000050020076444692229,
    -0.0000000011812745704870201,
    0.00000000010434267116911005,
    0.0000000000077822634399050713,
    -0.0000000000036968056186422057,
    0.0000000000005100370287454476,
    -0.000000000000020583260535665068,
    -0.000000000000005348122539423018,
    0.0000000000000012267786282382608,
    -0.00000000000000011812593016974588,
};

TEST(ReciprocalGammaCoefficients, MatchTheSeriesOfOneOverGamma) {
    for (int K = 0; K < 26; ++K)
        EXPECT_NEAR(ReciprocalGammaCoefficients[K], ExactCoefficients[K], 3e-16) << "c" << K + 1;
    EXPECT_EQ(ReciprocalGammaCoefficients[0], 1.0);
    EXPECT_EQ(ReciprocalGammaCoefficients[1], 0.5772156649015329); // Euler's constant
    // 1/Gamma(1) = 1: the coefficients sum to 1.
    Double Sum = 0;
    for (const Double C : ReciprocalGammaCoefficients) Sum += C;
    EXPECT_NEAR(Sum, 1.0, 1e-15);
}

TEST(Gamma, Values) {
    struct Case {
        Double X, Expected, RelTol;
    } Cases[] = {
        {5, 24, 1e-14},
        {10, 362880, 1e-14},
        {1, 1, 1e-14},
        {2, 1, 1e-14},
        {0.5, SqrtPi, 1e-14},
        {3.7, 4.1706517837966031654, 1e-14},
        {1e-5, 99999.422794225567673, 1e-13},
        {6e-250, 1.6666666666666666667e+249, 1e-12}, // just above the zero threshold
        {171, 7.2574156153079989674e+306, 1e-12},
        {170.5, 5.5620924145599996107e+305, 1e-12},
        // Negative arguments: the series alone, then one and more recurrence steps.
        {-0.5, -2 * SqrtPi, 1e-14},
        {-0.001, -1000.578205629358648, 1e-14},
        {-1.5, 4 * SqrtPi / 3, 1e-14},
        {-3.5, 0.27008820585226910892, 1e-14},
        {-10.3, -5.2623632395356269926e-7, 1e-13},
        {-170.5, -3.3127395215386073148e-308, 1e-12},
    };
    for (const auto& C : Cases)
        EXPECT_NEAR(Gamma(C.X), C.Expected, std::fabs(C.Expected) * C.RelTol) << "Gamma " << C.X;
}

TEST(Gamma, ZeroAndNegativeIntegersAreNotDefined) {
    for (const Double X : {0.0, -0.0, -1.0, -2.0, -3.0, -170.0, 1e-300, -1e-300, 4e-250, -1e-14,
                           -3.0000000000001, -1e14 + 0.5, -1e300, DoubleNaN}) {
        ExpectError<EMathError>([X] { Gamma(X); }, NotDefined, std::to_string(X));
        ExpectError<EMathError>([X] { LnGamma(X); }, NotDefined, std::to_string(X));
    }
}

TEST(Gamma, OverflowBeyondTheExtendedRange) {
    // Gamma fits in Extended up to about 1755.5; beyond the double range it has values.
    struct Case {
        Extended X, Expected;
    } Cases[] = {
        {172, 1.24101807021766782342484052410e+309L}, {171.75L, 3.42997609973039620147e+308L},
        {1754, 1.1284275314167674204e+4927L},         {-171.5L, 1.93162654317119960047e-310L},
        {-1000.5L, -2.46798686733393436083e-2569L},
    };
    for (const auto& C : Cases)
        EXPECT_NEAR_EXT(Gamma(C.X), C.Expected, std::fabs(C.Expected) * 1e-17L)
            << "Gamma " << static_cast<double>(C.X);
    ExpectError<EOverflow>([] { Gamma(1756); }, Overflow);
    ExpectError<EOverflow>([] { Gamma(1e10); }, Overflow);
    // Far out on the negative side Gamma underflows to zero, without a sign.
    EXPECT_EQ(Gamma(-2001.5L), 0);
    EXPECT_FALSE(std::signbit(Gamma(-2001.5L)));
    // Gamma of a large negative argument is below the Extended range: its reciprocal
    // overflows.
    ExpectError<EOverflow>([] { ReciprocalGamma(-2000.5L); }, Overflow);
    // At the poles 1/Gamma is exactly zero, however far out.
    EXPECT_EQ(ReciprocalGamma(-1e20), 0);
}

TEST(LnGamma, Values) {
    struct Case {
        Double X, Expected, AbsTol;
    } Cases[] = {
        {1, 0, 1e-15},
        {2, 0, 1e-15},
        {0.5, 0.57236494292470008707, 1e-15},
        {3.7, 1.4280723266653879219, 1e-15},
        {100, 359.13420536957539878, 1e-12},
        {1e10, 220258509288.81058147, 1e-4},
        {-1.5, 0.86004701537648101451, 1e-14},
        {-3.5, -1.3090066849930420464, 1e-14},
        {-101.5, -369.52102710790919385, 1e-12},
    };
    for (const auto& C : Cases)
        EXPECT_NEAR(LnGamma(C.X), C.Expected, C.AbsTol) << "LnGamma " << C.X;
}

TEST(LnGamma, LargeArgumentsFollowStirling) {
    // ln Gamma(x) = (x - 1/2) ln x - x + ln sqrt(2 pi) + 1/(12 x) - ...; from 1e6 on the
    // terms after the constant are below the double resolution of the result.
    for (const Double X : {1e6, 1e12, 1e100, 1e300}) {
        const long double L = X;
        const long double Stirling = (L - 0.5L) * std::log(L) - L +
                                     0.5L * std::log(2 * std::numbers::pi_v<long double>) +
                                     1 / (12 * L);
        EXPECT_NEAR(LnGamma(X), static_cast<Double>(Stirling), std::fabs(Stirling) * 1e-15) << X;
    }
    // ln Gamma goes on far beyond the double range, up to about 1e4928.
    EXPECT_NEAR_EXT(LnGamma(1e4000L), 9.20934037197618273607e+4003L, 1e3987L);
    ExpectError<EOverflow>([] { LnGamma(1e4930L); }, Overflow);
}

TEST(LnGamma, NegativeGammaHasNoLogarithm) {
    // Gamma is negative on (-1, 0), (-3, -2), ...
    for (const Double X : {-0.5, -0.001, -2.5, -100.5})
        ExpectError<EInvalidOp>([X] { LnGamma(X); }, InvalidOp, std::to_string(X));
}

TEST(ReciprocalGamma, ValuesAndZeros) {
    struct Case {
        Double X, Expected, AbsTol;
    } Cases[] = {
        {0, 0, 0},
        {1e-300, 0, 0},
        {DoubleNaN, 0, 0},
        {1, 1, 1e-15},
        {3, 0.5, 1e-15},
        {0.5, 1 / SqrtPi, 1e-15},
        {-0.5, -0.28209479177387814347, 1e-15},
        {-2.5, -1.057855469152043038, 1e-14},
        {-4.7, -18.677179175864262506, 1e-13},
        // At a negative integer the series at -1 leaves about -5e-17, scaled by the
        // recurrence: about zero, which is why Gamma screens integers first.
        {-1, 0, 1e-15},
        {-2, 0, 1e-15},
        {1e5, 0, 0}, // underflows
    };
    for (const auto& C : Cases)
        EXPECT_NEAR(ReciprocalGamma(C.X), C.Expected, C.AbsTol) << "1/Gamma " << C.X;
}

} // namespace
