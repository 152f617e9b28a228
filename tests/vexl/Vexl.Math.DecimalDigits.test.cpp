#include "Vexl.Math.DecimalDigits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace vexl;

namespace {

// The digits in the C library's rendering ("%.17Le", rounding to nearest even), an
// independent implementation to compare with.
std::string CDigits(Extended M) {
    char Buf[64];
    std::snprintf(Buf, sizeof Buf, "%.17Le", M);
    const std::string Text(Buf);
    const size_t E = Text.find('e');
    return Text.substr(0, 1) + Text.substr(2, E - 2) + "e" +
           std::to_string(std::stoi(Text.substr(E + 1)));
}

std::string OwnDigits(Extended M) {
    TDecimalDigits18 D;
    if (!ExtendedDecimalDigits(M, D)) return "refused";
    return std::to_string(D.Digits) + "e" + std::to_string(D.Exponent);
}

Extended FromBits(uint64_t Mantissa, unsigned Exponent) {
    unsigned char Bytes[sizeof(Extended)] = {};
    std::memcpy(Bytes, &Mantissa, 8);
    Bytes[8] = static_cast<unsigned char>(Exponent);
    Bytes[9] = static_cast<unsigned char>(Exponent >> 8);
    Extended Value;
    std::memcpy(&Value, Bytes, sizeof Value);
    return Value;
}

} // namespace

TEST(ExtendedDecimalDigits, ValuesAtTheEdgesAgreeWithTheCLibrary) {
    const Extended Cases[] = {
        1.0L,
        0.1L,
        0.5L,
        2.0L / 3.0L,
        1e17L,
        1e18L,
        999999999999999999.0L,
        9999999999999999999.0L, // rounds up to a new leading digit
        std::numeric_limits<Extended>::max(),
        std::numeric_limits<Extended>::min(),
        std::numeric_limits<Extended>::denorm_min(),
        std::nextafter(std::numeric_limits<Extended>::min(), 0.0L), // largest subnormal
        std::ldexp(1.0L, 16383),
        std::ldexp(1.0L, -16382),
        1e4932L,
        1e-4950L,
        3.141592653589793238462643383279L,
        6.02214076e23L,
        1.602176634e-19L,
    };
    for (const Extended M : Cases) EXPECT_EQ(OwnDigits(M), CDigits(M)) << static_cast<double>(M);
}

// Values exactly half-way between two 18-digit texts go to the even digit.
TEST(ExtendedDecimalDigits, ExactHalvesRoundToEven) {
    struct TCase {
        Extended M;
        const char* Expected;
    };
    const TCase Cases[] = {
        {1234567890123456785.0L, "123456789012345678e18"}, // ...78|5: 8 is even, stays
        {1234567890123456775.0L, "123456789012345678e18"}, // ...77|5: 7 is odd, goes up
        {123456789012345678.5L, "123456789012345678e17"},
        {123456789012345677.5L, "123456789012345678e17"},
        {100000000000000000.5L, "100000000000000000e17"},
        {999999999999999999.5L, "100000000000000000e18"}, // carries into a new digit
        {12345678901234567.25L, "123456789012345672e16"}, // ...7|25 is below the half
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(OwnDigits(Case.M), Case.Expected);
        EXPECT_EQ(OwnDigits(Case.M), CDigits(Case.M));
        // One unit in the last place either side is no longer a half.
        for (const Extended Toward : {0.0L, HUGE_VALL}) {
            const Extended Near = std::nextafter(Case.M, Toward);
            EXPECT_EQ(OwnDigits(Near), CDigits(Near)) << Case.Expected;
        }
    }
}

// Every power of ten and its neighbours, where the scaled value lies at the edge of the
// 18-digit range and the approximation may fall on either side of it.
TEST(ExtendedDecimalDigits, PowersOfTenAndTheirNeighboursAgreeWithTheCLibrary) {
    for (int k = -4950; k <= 4932; ++k) {
        const Extended Power = std::pow(10.0L, k);
        if (!(Power > 0) || !std::isfinite(Power)) continue;
        for (const Extended M :
             {Power, std::nextafter(Power, 0.0L), std::nextafter(Power, HUGE_VALL),
              Power * (1 - 4e-19L), Power * (1 - 6e-19L)})
            if (M > 0 && std::isfinite(M)) {
                ASSERT_EQ(OwnDigits(M), CDigits(M)) << k;
            }
    }
}

TEST(ExtendedDecimalDigits, RefusesWhatHasNoDigits) {
    for (const Extended M : {0.0L, -0.0L, -1.0L, std::numeric_limits<Extended>::infinity(),
                             std::numeric_limits<Extended>::quiet_NaN()})
        EXPECT_EQ(OwnDigits(M), "refused") << static_cast<double>(M);
}

// Random bit patterns over the whole exponent range (subnormals included), random
// integers (whose 19th digit is often an exact 5) and values near powers of ten.
TEST(ExtendedDecimalDigits, RandomValuesAgreeWithTheCLibrary) {
    std::mt19937_64 Random(20261213);
    int Checked = 0;
    for (int i = 0; i < 200000; ++i) {
        Extended M;
        switch (i % 4) {
        case 0: {
            const unsigned Exponent = static_cast<unsigned>(Random() % 0x7FFF);
            uint64_t Mantissa = Random();
            if (Exponent != 0) Mantissa |= uint64_t{1} << 63;
            M = FromBits(Mantissa, Exponent);
            break;
        }
        case 1: M = static_cast<Extended>(Random() >> (Random() % 64)); break;
        case 2:
            M = static_cast<Extended>(Random() % 10000000000000000000u) *
                std::pow(10.0L, static_cast<int>(Random() % 200) - 100);
            break;
        default:
            M = std::nextafter(std::pow(10.0L, static_cast<int>(Random() % 9800) - 4900),
                               Random() % 2 ? 0.0L : HUGE_VALL);
            break;
        }
        if (!(M > 0) || !std::isfinite(M)) continue;
        ASSERT_EQ(OwnDigits(M), CDigits(M)) << i;
        ++Checked;
    }
    EXPECT_GT(Checked, 190000);
}
