#include "Vexl.Math.Conversions.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <locale.h>
#include <random>
#include <stdlib.h>
#include <string>
#include <tuple>
#include <vector>

using namespace vexl;
using namespace vexl::test;

namespace {

// U+202F NARROW NO-BREAK SPACE and U+00B7 MIDDLE DOT: multi-byte separators.
const std::string NNBSP = "\xE2\x80\xAF";
const std::string MidDot = "\xC2\xB7";

TFormatSettings Inv() {
    return InvariantFormatSettings();
}

// Decimal "," and a narrow no-break space between thousands (French style).
TFormatSettings French() {
    TFormatSettings S = InvariantFormatSettings();
    S.DecimalSeparator = ",";
    S.ThousandSeparator = NNBSP;
    return S;
}

// A two-byte decimal separator and "'" between thousands.
TFormatSettings MidDotSettings() {
    TFormatSettings S = InvariantFormatSettings();
    S.DecimalSeparator = MidDot;
    S.ThousandSeparator = "'";
    return S;
}

// The overloads without a settings record read the process-wide default settings.
using DefaultSettingsTest = InvariantSettingsTest;

// A text reader's case: whether it reads Text, and the value it leaves (it starts from 99)
// and the matching ...FromText function gives.
template <typename T>
struct ParseCase {
    std::string Text;
    bool Ok;
    T Value;
};

template <typename T, typename TParse, typename TFromText>
void ExpectParsed(const std::vector<ParseCase<T>>& Cases, TParse Parse, TFromText FromText) {
    for (const auto& C : Cases) {
        T V = 99;
        EXPECT_EQ(Parse(C.Text, V), C.Ok) << C.Text;
        EXPECT_EQ(V, C.Value) << C.Text;
        EXPECT_EQ(FromText(C.Text), C.Value) << C.Text;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Fixed-point text

struct FixedCase {
    const char* Name;
    Extended Value;
    int Places;
    bool Blank, Trim, Plus, Brackets;
    const char* Expected;
};

TEST(FloatToFixedText, Table) {
    // 1 + 461 * 2^-63 = 1.00000000000000004998...: its 18-digit string ends in 5.
    const Extended JustBelowHalf = 1.0L + 461 * std::ldexp(1.0L, -63);
    const std::vector<FixedCase> Cases = {
        {"zero", 0, 4, false, false, false, false, "0.0000"},
        {"zero trimmed", 0, 4, false, true, false, false, "0"},
        {"zero blank", 0, 4, true, false, false, false, ""},
        {"zero no places", 0, 0, false, false, false, false, "0"},
        {"below threshold", 1e-3300L, 2, false, false, false, false, "0.00"},
        {"below threshold negative", -1e-3300L, 2, false, false, true, true, "0.00"},
        {"NaN counts as zero", NaN, 2, false, false, false, false, "0.00"},
        {"NaN blank", NaN, 2, true, false, false, false, ""},
        {"half up", 0.125L, 2, false, false, false, false, "0.13"},
        {"half up on 18 digits", 9.995L, 2, false, false, false, false, "10.00"},
        {"18-digit string ends in 5", JustBelowHalf, 16, false, false, false, false,
         "1.0000000000000001"},
        {"all 18 digits", JustBelowHalf, 17, false, false, false, false, "1.00000000000000005"},
        {"correctly rounded 18th digit", 2.0L / 3.0L, 18, false, false, false, false,
         "0.666666666666666667"},
        {"places above 18 give 18 decimals", 0.1L, 30, false, false, false, false,
         "0.100000000000000000"},
        {"digits beyond precision are zeros", 123456789.123456789L, 18, false, false, false, false,
         "123456789.123456789000000000"},
        {"negative rounds to zero keeps sign", -0.001L, 2, false, false, false, false, "-0.00"},
        {"negative zero trimmed", -0.001L, 2, false, true, false, false, "-0"},
        {"negative zero bracketed", -0.001L, 2, false, false, false, true, "(0.00)"},
        {"rounds away to zero", 0.0004L, 2, false, false, false, false, "0.00"},
        {"rounds up from below", 0.006L, 2, false, false, false, false, "0.01"},
        {"half at no places", 0.5L, 0, false, false, false, false, "1"},
        {"below half at no places", 0.4L, 0, false, false, false, false, "0"},
        {"carry into new digit", 999.9996L, 3, false, false, false, false, "1000.000"},
        {"trim decimals", 12.5L, 4, false, true, false, false, "12.5"},
        {"trim to integer", 12.0L, 4, false, true, false, false, "12"},
        {"trim keeps integer zeros", 1200.0L, 2, false, true, false, false, "1200"},
        {"no trim without places", 120.0L, 0, false, true, false, false, "120"},
        {"plus sign", 3.14159L, 2, false, false, true, false, "+3.14"},
        {"minus", -3.14159L, 2, false, false, true, false, "-3.14"},
        {"brackets", -0.5L, 2, false, false, false, true, "(0.50)"},
        {"brackets trimmed", -12.5L, 3, false, true, false, true, "(12.5)"},
        {"negative places act as none", 12.34L, -3, false, false, false, false, "12"},
        {"largest fixed", 999999999999999999.0L, 0, false, false, false, false,
         "999999999999999999"},
        {"18 integer digits with decimals", 123456789012345678.0L, 2, false, false, false, false,
         "123456789012345678.00"},
        {"1E18 switches to scientific", 1e18L, 2, false, false, false, false, "1.00E+18"},
        {"1E18 scientific trimmed", 1e18L, 2, false, true, false, false, "1E+18"},
        {"rounding up into 1E18", 999999999999999999.625L, 2, false, false, false, false,
         "1.00E+18"},
        {"negative scientific never bracketed", -1e20L, 1, false, false, false, true, "-1.0E+20"},
        {"scientific plus", 1e20L, 1, false, false, true, false, "+1.0E+20"},
        {"infinity", Inf, 2, false, false, false, false, "INF"},
        {"negative infinity", -Inf, 2, false, false, false, false, "-INF"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(FloatToFixedText(C.Value, C.Places, Inv(), C.Blank, C.Trim, C.Plus, C.Brackets),
                  C.Expected)
            << C.Name;
    }
}

TEST(FloatToFixedText, MultiByteDecimalSeparator) {
    const TFormatSettings S = MidDotSettings();
    EXPECT_EQ(FloatToFixedText(1234.5L, 2, S), "1234" + MidDot + "50");
    EXPECT_EQ(FloatToFixedText(12.5L, 3, S, false, true), "12" + MidDot + "5");
    EXPECT_EQ(FloatToFixedText(12.0L, 3, S, false, true), "12");
    EXPECT_EQ(FloatToFixedText(0, 2, S), "0" + MidDot + "00");
    EXPECT_EQ(FloatToSciText(1500000, 3, S, false, false, true), "1" + MidDot + "5E+6");
}

TEST(DoubleToFixedText, FifteenDigitsAndSwitchAt1E15) {
    const TFormatSettings S = Inv();
    // The double nearest 0.1 is 0.1000000000000000055...: 18 digits show the 6,
    // 15 digits do not.
    EXPECT_EQ(FloatToFixedText(static_cast<Extended>(0.1), 18, S), "0.100000000000000006");
    EXPECT_EQ(DoubleToFixedText(0.1, 18, S), "0.100000000000000000");
    EXPECT_EQ(DoubleToFixedText(1.0 / 3.0, 17, S), "0.33333333333333300");
    EXPECT_EQ(DoubleToFixedText(123456789.123456789, 9, S), "123456789.123457000");
    EXPECT_EQ(DoubleToFixedText(999999999999999.0, 0, S), "999999999999999");
    EXPECT_EQ(DoubleToFixedText(1e15, 2, S), "1.00E+15");
    EXPECT_EQ(DoubleToFixedText(1e15, 2, S, false, true), "1E+15");
    EXPECT_EQ(FloatToFixedText(1e15L, 2, S), "1000000000000000.00");
    EXPECT_EQ(DoubleToFixedText(-2.5, 1, S, false, false, false, true), "(2.5)");
    EXPECT_EQ(DoubleToFixedText(0.0, 3, S), "0.000");
    EXPECT_EQ(DoubleToFixedText(0.0, 3, S, true), "");
    // Below the double zero threshold the value is zero, unsigned.
    EXPECT_EQ(DoubleToFixedText(-1e-260, 2, S), "0.00");
    EXPECT_EQ(FloatToFixedText(-1e-260L, 2, S), "-0.00");
}

// ---------------------------------------------------------------------------
// Scientific text

struct SciCase {
    const char* Name;
    Extended Value;
    int Places;
    bool Blank, Plus, Trim;
    const char* Expected;
};

TEST(FloatToSciText, Table) {
    const std::vector<SciCase> Cases = {
        {"three places", 1234567, 3, false, false, false, "1.235E+6"},
        {"negative exponent", 0.000012345L, 2, false, false, false, "1.23E-5"},
        {"zero", 0, 2, false, false, false, "0.00E+0"},
        {"zero blank", 0, 2, true, false, false, ""},
        {"zero trimmed", 0, 2, false, false, true, "0E+0"},
        {"below threshold", -1e-3300L, 2, false, false, false, "0.00E+0"},
        {"no places still two digits", 1234, 0, false, false, false, "1.2E+3"},
        {"no places never trimmed", 1000, 0, false, false, true, "1.0E+3"},
        {"negative places", 1234, -5, false, false, false, "1.2E+3"},
        {"30 places give 18 digits", 1234, 30, false, false, false, "1.23400000000000000E+3"},
        {"18 digits of two thirds", 2.0L / 3.0L, 17, false, false, false, "6.66666666666666667E-1"},
        {"trim", 1.5e6L, 3, false, false, true, "1.5E+6"},
        {"trim to integer mantissa", 2e-8L, 3, false, false, true, "2E-8"},
        {"carry into exponent", 9.9996L, 2, false, false, false, "1.00E+1"},
        {"negative", -1234567, 3, false, false, false, "-1.235E+6"},
        {"negative with plus", -1234567, 3, false, true, false, "-1.235E+6"},
        {"plus", 5, 1, false, true, false, "+5.0E+0"},
        {"zero gets no plus", 0, 1, false, true, false, "0.0E+0"},
        {"exponent zero", 1, 2, false, false, false, "1.00E+0"},
        {"huge exponent", 1e4000L, 2, false, false, false, "1.00E+4000"},
        {"tiny exponent", 1e-3000L, 2, false, false, false, "1.00E-3000"},
        {"NaN", NaN, 2, false, false, false, "NAN"},
        {"NaN plus", NaN, 2, false, true, false, "+NAN"},
        {"NaN blank", NaN, 2, true, false, false, ""},
        {"infinity", Inf, 2, false, true, false, "+INF"},
        {"negative infinity", -Inf, 2, false, false, false, "-INF"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(FloatToSciText(C.Value, C.Places, Inv(), C.Blank, C.Plus, C.Trim), C.Expected)
            << C.Name;
    }
}

TEST(FloatToSciText, ExtremePlacesHoldThePrecisionWithin2To18) {
    // Places + 1 must not overflow: the largest Places still gives 18 digits.
    EXPECT_EQ(FloatToSciText(1234, INT_MAX, Inv()), "1.23400000000000000E+3");
    EXPECT_EQ(FloatToSciText(1234, INT_MIN, Inv()), "1.2E+3");
    EXPECT_EQ(DoubleToSciText(1234.0, INT_MAX, Inv()), "1.23400000000000000E+3");
    EXPECT_EQ(FloatToFixedText(1e20L, INT_MAX, Inv()), "1.00000000000000000E+20");
    EXPECT_EQ(FloatToGroupedText(1e20L, INT_MAX, Inv(), false, false, false, false, true), "1E+20");
    EXPECT_EQ(FloatToFixedText(2.5L, INT_MAX, Inv()), "2.500000000000000000");
}

TEST(DoubleToSciText, DoubleZeroThreshold) {
    EXPECT_EQ(DoubleToSciText(1e-260, 2, Inv()), "0.00E+0");
    EXPECT_EQ(DoubleToSciText(1e-260, 2, Inv(), true), "");
    EXPECT_EQ(FloatToSciText(1e-260L, 2, Inv()), "1.00E-260");
    EXPECT_EQ(DoubleToSciText(1234567.0, 3, Inv()), "1.235E+6");
    // Precision is still up to 18 digits: the widened double 0.1 shows its tail.
    EXPECT_EQ(DoubleToSciText(0.1, 17, Inv()), "1.00000000000000006E-1");
}

// ---------------------------------------------------------------------------
// Grouped text

struct GroupedCase {
    const char* Name;
    Extended Value;
    int Places;
    bool Lakh, Brackets, Plus, Trim;
    const char* Expected;
};

TEST(FloatToGroupedText, Table) {
    const std::vector<GroupedCase> Cases = {
        {"thousands", 1234567.891L, 2, false, false, false, false, "1,234,567.89"},
        {"lakh", 1234567.891L, 2, true, false, false, false, "12,34,567.89"},
        {"lakh long", 12345678, 0, true, false, false, false, "1,23,45,678"},
        {"lakh four digits", 1234, 0, true, false, false, false, "1,234"},
        {"three digits unchanged", 123, 1, false, false, false, false, "123.0"},
        {"brackets", -0.5L, 2, false, true, false, false, "(0.50)"},
        {"brackets grouped", -1234.5L, 2, false, true, false, false, "(1,234.50)"},
        {"minus grouped", -1234.5L, 2, false, false, false, false, "-1,234.50"},
        {"plus grouped", 1234, 2, false, false, true, false, "+1,234.00"},
        {"trim keeps integer zeros", 1234000, 2, false, false, false, true, "1,234,000"},
        {"largest fixed", 999999999999999999.0L, 0, false, false, false, false,
         "999,999,999,999,999,999"},
        {"scientific not grouped", 1e18L, 2, false, true, false, false, "1.00E+18"},
        {"negative scientific", -1.5e19L, 2, false, true, false, true, "-1.5E+19"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(
            FloatToGroupedText(C.Value, C.Places, Inv(), false, C.Lakh, C.Brackets, C.Plus, C.Trim),
            C.Expected)
            << C.Name;
    }
    EXPECT_EQ(FloatToGroupedText(0, 2, Inv(), true), "");
    EXPECT_EQ(FloatToGroupedText(0, 2, Inv()), "0.00");
}

TEST(FloatToGroupedText, MultiByteThousandSeparator) {
    EXPECT_EQ(FloatToGroupedText(1234567.891L, 2, French()),
              "1" + NNBSP + "234" + NNBSP + "567,89");
    EXPECT_EQ(FloatToGroupedText(-1234567.5L, 1, French(), false, true, true),
              "(12" + NNBSP + "34" + NNBSP + "567,5)");
}

TEST(DoubleToGroupedText, SwitchAt1E15) {
    EXPECT_EQ(DoubleToGroupedText(1234567.891, 2, Inv()), "1,234,567.89");
    EXPECT_EQ(DoubleToGroupedText(999999999999999.0, 0, Inv()), "999,999,999,999,999");
    EXPECT_EQ(DoubleToGroupedText(1e15, 2, Inv()), "1.00E+15");
    EXPECT_EQ(DoubleToGroupedText(-1234.5, 2, Inv(), false, true, true), "(1,234.50)");
}

TEST(GroupIntegerDigits, Table) {
    struct Case {
        const char* Digits;
        bool Lakh;
        const char* Expected;
    };
    const std::vector<Case> Cases = {
        {"", false, ""},
        {"1", false, "1"},
        {"123", false, "123"},
        {"1234", false, "1,234"},
        {"123456", false, "123,456"},
        {"1234567", false, "1,234,567"},
        {"123", true, "123"},
        {"1234", true, "1,234"},
        {"12345", true, "12,345"},
        {"123456", true, "1,23,456"},
        {"1234567", true, "12,34,567"},
    };
    for (const auto& C : Cases) {
        std::string D = C.Digits;
        GroupIntegerDigits(D, Inv(), C.Lakh);
        EXPECT_EQ(D, C.Expected) << C.Digits << (C.Lakh ? " lakh" : "");
    }
    std::string D = "1234567";
    GroupIntegerDigits(D, French());
    EXPECT_EQ(D, "1" + NNBSP + "234" + NNBSP + "567");
}

TEST(InsertThousandSeparators, Table) {
    struct Case {
        const char* Text;
        bool Lakh;
        const char* Expected;
    };
    const std::vector<Case> Cases = {
        {"-1234567.5", false, "-1,234,567.5"},
        {"1234.56789", false, "1,234.56789"},
        {"1,2345,678", false, "12,345,678"},
        {"  1234  ", false, "1,234"},
        {"", false, ""},
        {" , ", false, ""},
        {"123", false, "123"},
        {"12ab34567", false, "12ab34,567"},
        {"1234567.5", true, "12,34,567.5"},
        // Once a group was inserted, lakh grouping keeps the two-digit size.
        {"12345a12345", true, "1,23,45a12,345"},
        {"-1234", true, "-1,234"},
        {"1234E5", false, "1,234E5"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(InsertThousandSeparators(C.Text, Inv(), C.Lakh), C.Expected) << C.Text;

    const std::string Grouped = "1" + NNBSP + "234" + NNBSP + "567,25";
    EXPECT_EQ(InsertThousandSeparators("1234567,25", French()), Grouped);
    EXPECT_EQ(InsertThousandSeparators("12" + NNBSP + "34567,25", French()), Grouped);
}

// Characters of more than one byte: a digit with a stray continuation byte after it is no
// digit, a multi-byte character ends a digit group, and the decimal separator counts only as
// a whole character.
TEST(InsertThousandSeparators, MultiByteCharacters) {
    EXPECT_EQ(InsertThousandSeparators("12\u20AC34567", Inv()), "12\u20AC34,567");
    EXPECT_EQ(InsertThousandSeparators("1234\x80"
                                       "567",
                                       Inv()),
              "1234\x80"
              "567");
    EXPECT_EQ(InsertThousandSeparators("\x80\x80"
                                       "1234",
                                       Inv()),
              "\x80\x80"
              "1,234");
    TFormatSettings Arabic = Inv();
    Arabic.DecimalSeparator = "\u066B"; // bytes D9 AB
    Arabic.ThousandSeparator = "\u066C";
    EXPECT_EQ(InsertThousandSeparators("1234567\u066B"
                                       "1234",
                                       Arabic),
              "1\u066C"
              "234\u066C"
              "567\u066B"
              "1234");
    // D9 AB followed by a continuation byte is a different character: no decimal separator.
    EXPECT_EQ(InsertThousandSeparators("1234\xD9\xAB\x80"
                                       "5678",
                                       Arabic),
              "1\u066C"
              "234\xD9\xAB\x80"
              "5\u066C"
              "678");
}

// A long entry is grouped whole: every fourth character from the right is a separator.
TEST(InsertThousandSeparators, LongDigitRun) {
    const std::string Digits(100000, '7');
    const std::string Grouped = InsertThousandSeparators(Digits + ".5", Inv());
    ASSERT_EQ(Grouped.size(), Digits.size() + (Digits.size() - 1) / 3 + 2);
    EXPECT_EQ(Grouped.substr(Grouped.size() - 2), ".5");
    for (size_t i = Grouped.size() - 2; i-- > 0;) {
        const size_t FromRight = Grouped.size() - 2 - i;
        EXPECT_EQ(Grouped[i], FromRight % 4 == 0 ? ',' : '7') << i;
        if (HasFailure()) break;
    }
}

// ---------------------------------------------------------------------------
// Width, split and integer texts

TEST(DoubleToWidthText, Table) {
    const TFormatSettings S = Inv();
    EXPECT_EQ(DoubleToWidthText(6, 5.25, 3, S), "05.250");
    EXPECT_EQ(DoubleToWidthText(0, 5.25, 3, S), "");
    EXPECT_EQ(DoubleToWidthText(-2, 5.25, 3, S), "");
    EXPECT_EQ(DoubleToWidthText(6, -5.25, 3, S), "-5.250");
    EXPECT_EQ(DoubleToWidthText(7, -5.25, 3, S), "-05.250");
    EXPECT_EQ(DoubleToWidthText(8, -5.25, 3, S, true), "(05.250)");
    EXPECT_EQ(DoubleToWidthText(5, 1.5, 1, S, false, true), "+01.5");
    EXPECT_EQ(DoubleToWidthText(4, 12.5, 3, S, false, false, true), "12.5");
    // Longer than the width: cut to the first Width characters after the sign.
    EXPECT_EQ(DoubleToWidthText(3, 12345.6, 1, S), "123");
    EXPECT_EQ(DoubleToWidthText(3, -12345.6, 1, S), "-123");
    // Zero.
    EXPECT_EQ(DoubleToWidthText(5, 0.0, 2, S), "00.00");
    EXPECT_EQ(DoubleToWidthText(5, 0.0, 2, S, false, false, false, true), "     ");
    EXPECT_EQ(DoubleToWidthText(5, 0.0, 2, S, false, false, true), "00000");
    EXPECT_EQ(DoubleToWidthText(4, 0.0, 0, S), "0000");
    EXPECT_EQ(DoubleToWidthText(2, 0.0, 3, S), ".000");
    // A zero has no more decimals than the fixed text of any other value (18).
    EXPECT_EQ(DoubleToWidthText(22, 0.0, 30, S), "000." + std::string(18, '0'));
    EXPECT_EQ(DoubleToWidthText(22, 1.0, 30, S), "001." + std::string(18, '0'));
    // Width counts characters: the separator is one even when it takes two bytes.
    EXPECT_EQ(DoubleToWidthText(6, 5.25, 3, MidDotSettings()), "05" + MidDot + "250");
    EXPECT_EQ(DoubleToWidthText(5, 0.0, 2, MidDotSettings()), "00" + MidDot + "00");
}

TEST(SplitFloatToTexts, TwoParts) {
    std::string Whole, Part;
    SplitFloatToTexts(1.5, 60, 0, Inv(), false, false, Whole, Part);
    EXPECT_EQ(Whole, "1");
    EXPECT_EQ(Part, "30");

    SplitFloatToTexts(-2.25, 60, 0, Inv(), true, false, Whole, Part);
    EXPECT_EQ(Whole, "-2");
    EXPECT_EQ(Part, "15");

    SplitFloatToTexts(3.1, 60, 2, Inv(), true, false, Whole, Part);
    EXPECT_EQ(Whole, "3");
    EXPECT_EQ(Part, "06.00");

    SplitFloatToTexts(3.1, 60, 2, Inv(), false, true, Whole, Part);
    EXPECT_EQ(Part, "6");

    // 59.9999994 minutes round to 60.00: carried into the whole part.
    SplitFloatToTexts(1.99999999, 60, 2, Inv(), false, false, Whole, Part);
    EXPECT_EQ(Whole, "2");
    EXPECT_EQ(Part, "0.00");
    SplitFloatToTexts(1.99999999, 60, 2, Inv(), true, false, Whole, Part);
    EXPECT_EQ(Part, "00.00");
    SplitFloatToTexts(-1.99999999, 60, 2, Inv(), true, true, Whole, Part);
    EXPECT_EQ(Whole, "-2");
    EXPECT_EQ(Part, "00");

    // A factor of 100 pads to three digits; the decimal separator comes from the settings.
    SplitFloatToTexts(4.05, 100, 1, French(), true, false, Whole, Part);
    EXPECT_EQ(Whole, "4");
    EXPECT_EQ(Part, "005,0");
}

TEST(SplitFloatToTexts, ThreeParts) {
    std::string D, M, S;
    SplitFloatToTexts(12.5042, 60, 60, 4, Inv(), false, false, D, M, S);
    EXPECT_EQ(D, "12");
    EXPECT_EQ(M, "30");
    EXPECT_EQ(S, "15.1200");

    SplitFloatToTexts(12.5042, 60, 60, 4, Inv(), false, true, D, M, S);
    EXPECT_EQ(S, "15.12");

    SplitFloatToTexts(-1.0 - 1.0 / 60 - 2.5 / 3600, 60, 60, 1, Inv(), true, false, D, M, S);
    EXPECT_EQ(D, "-1");
    EXPECT_EQ(M, "01");
    EXPECT_EQ(S, "02.5");

    // 10 deg 59 min 59.9999 sec: the seconds round to 60.00, the minutes then reach
    // 60, and both carry.
    const double V = 10 + 59.0 / 60 + 59.9999 / 3600;
    SplitFloatToTexts(V, 60, 60, 2, Inv(), false, false, D, M, S);
    EXPECT_EQ(D, "11");
    EXPECT_EQ(M, "0");
    EXPECT_EQ(S, "0.00");
    SplitFloatToTexts(V, 60, 60, 2, Inv(), true, false, D, M, S);
    EXPECT_EQ(D, "11");
    EXPECT_EQ(M, "00");
    EXPECT_EQ(S, "00.00");

    // Seconds carry into minutes only.
    SplitFloatToTexts(10 + 30.0 / 60 + 59.9999 / 3600, 60, 60, 2, Inv(), true, false, D, M, S);
    EXPECT_EQ(D, "10");
    EXPECT_EQ(M, "31");
    EXPECT_EQ(S, "00.00");
}

TEST(IntegerTexts, Signed) {
    const TFormatSettings S = Inv();
    EXPECT_EQ(IntToSignedText(0, S), "0");
    EXPECT_EQ(IntToSignedText(0, S, true), "");
    EXPECT_EQ(IntToSignedText(0, S, false, true), "0");
    EXPECT_EQ(IntToSignedText(5, S, false, true), "+5");
    EXPECT_EQ(IntToSignedText(-5, S, false, true), "-5");
    EXPECT_EQ(IntToSignedText(INT32_MIN, S), "-2147483648");
    EXPECT_EQ(Int64ToSignedText(INT64_MIN, S), "-9223372036854775808");
    EXPECT_EQ(Int64ToSignedText(INT64_MAX, S, false, true), "+9223372036854775807");
    EXPECT_EQ(Int64ToSignedText(0, S, true), "");
}

TEST(IntegerTexts, Grouped) {
    const TFormatSettings S = Inv();
    EXPECT_EQ(IntToGroupedText(-1234567, S), "-1,234,567");
    EXPECT_EQ(IntToGroupedText(-1234567, S, false, true), "-12,34,567");
    EXPECT_EQ(IntToGroupedText(1234, S, false, false, true), "+1,234");
    EXPECT_EQ(IntToGroupedText(999, S), "999");
    EXPECT_EQ(IntToGroupedText(0, S, true), "");
    EXPECT_EQ(IntToGroupedText(INT32_MIN, S), "-2,147,483,648");
    EXPECT_EQ(IntToGroupedText(1234567, French()), "1" + NNBSP + "234" + NNBSP + "567");
    EXPECT_EQ(Int64ToGroupedText(INT64_MIN, S), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Int64ToGroupedText(10000000000LL, S, false, true), "10,00,00,00,000");
}

TEST(IntegerTexts, ZeroText) {
    EXPECT_EQ(IntToZeroText(0, 4, true, false), "0000");
    EXPECT_EQ(IntToZeroText(0, 4, false, false), "0000");
    EXPECT_EQ(IntToZeroText(0, 0, true, false), "");
    EXPECT_EQ(IntToZeroText(7, 2, true, false), "07");
    EXPECT_EQ(IntToZeroText(2024, 4, true, false), "2024");
    EXPECT_EQ(IntToZeroText(-7, 3, true, false), "-007");
    EXPECT_EQ(IntToZeroText(7, 3, true, true), "+007");
    EXPECT_EQ(IntToZeroText(12345, 3, true, false), "123");
    EXPECT_EQ(IntToZeroText(INT32_MIN, 12, true, false), "-002147483648");
}

// ---------------------------------------------------------------------------
// Hexadecimal and binary

TEST(HexTexts, Grouping) {
    const TFormatSettings S = Inv();
    EXPECT_EQ(CardinalToHexText(0x12345, S, false, egByte), "1 23 45");
    EXPECT_EQ(CardinalToHexText(0x12345, S, false, egWord), "1 2345");
    EXPECT_EQ(CardinalToHexText(0x12345, S, false, egNone), "12345");
    EXPECT_EQ(CardinalToHexText(0x12345, S, false, egDWord), "12345");
    EXPECT_EQ(CardinalToHexText(0xABCDEF01u, S, false, egByte), "AB CD EF 01");
    EXPECT_EQ(CardinalToHexText(0xFFFFFFFFu, S), "FFFFFFFF");
    EXPECT_EQ(CardinalToHexText(0, S), "0");
    EXPECT_EQ(CardinalToHexText(0, S, true), "");
    EXPECT_EQ(CardinalToHexText(0xFF, S, false, egByte), "FF");
}

TEST(HexTexts, ZeroHex) {
    const TFormatSettings S = Inv();
    EXPECT_EQ(CardinalToZeroHexText(0x1F, 4, S), "001F");
    EXPECT_EQ(CardinalToZeroHexText(0x1F, 4, S, egByte), "00 1F");
    EXPECT_EQ(CardinalToZeroHexText(0x1F, 8, S, egWord), "0000 001F");
    EXPECT_EQ(CardinalToZeroHexText(0, 4, S), "0000");
    EXPECT_EQ(CardinalToZeroHexText(0, 4, S, egNone, true), "    ");
    EXPECT_EQ(CardinalToZeroHexText(0x12345, 4, S), "1234");
    EXPECT_EQ(CardinalToZeroHexText(0x12345, 0, S), "");
}

TEST(HexTexts, Binary) {
    const TFormatSettings S = Inv();
    EXPECT_EQ(CardinalToBinaryText(5, S, false, egByte), "101");
    EXPECT_EQ(CardinalToBinaryText(0x1F, S, false, egByte), "1 1111");
    EXPECT_EQ(CardinalToBinaryText(0x1F, S, false, egWord), "11111");
    EXPECT_EQ(CardinalToBinaryText(0x1FF, S, false, egWord), "1 11111111");
    EXPECT_EQ(CardinalToBinaryText(0x1FF, S, false, egNone), "111111111");
    EXPECT_EQ(CardinalToBinaryText(0x80000000u, S, false, egWord),
              "10000000 00000000 00000000 00000000");
    EXPECT_EQ(CardinalToBinaryText(0, S), "0");
    EXPECT_EQ(CardinalToBinaryText(0, S, true), "");

    EXPECT_EQ(HexToBinaryText("1F"), "11111");
    EXPECT_EQ(HexToBinaryText(" $1f "), "11111");
    EXPECT_EQ(HexToBinaryText("0x1 f"), "11111");
    EXPECT_EQ(HexToBinaryText("1G2"), "10010");
    EXPECT_EQ(HexToBinaryText("80"), "10000000");
    EXPECT_EQ(HexToBinaryText(""), "");

    EXPECT_EQ(BinaryToHexText("11111"), "1F");
    EXPECT_EQ(BinaryToHexText("1 1111"), "1F");
    EXPECT_EQ(BinaryToHexText("10000000"), "80");
    EXPECT_EQ(BinaryToHexText("0"), "0");
    EXPECT_EQ(BinaryToHexText("102"), "");
    EXPECT_EQ(BinaryToHexText(""), "");
}

// ---------------------------------------------------------------------------
// Readers

struct FloatParseCase {
    const char* Text;
    bool Ok;
    Extended Value;
};

TEST(ParseFloatText, LenientReadingTable) {
    const std::vector<FloatParseCase> Cases = {
        {"(1,234.50)", true, -1234.5L},
        {"12%", true, 12},
        {"5-", true, -5},
        {"1.5E", true, 1.5L},
        {"12.", true, 12},
        {"3E", true, 3},
        // The trailing "-" is taken as a negative mark before the dangling exponent
        // marker is dropped.
        {"1.5e-", true, -1.5L},
        {"1.5e+", true, 1.5L},
        {"--5", true, -5},
        {"(5)-", true, -5},
        {"-(5)", true, -5},
        {"  42  ", true, 42},
        {"+7", true, 7},
        {".5", true, 0.5L},
        {"1,234,567.25", true, 1234567.25L},
        {"1.5e+3", true, 1500},
        {"2E-3", true, 0.002L},
        {"%-12.5%", true, -12.5L},
        {"0.1", true, 0.1L},
        {"123456789.123456789", true, 123456789.123456789L},
        {"1e4000", true, 1e4000L},
        {"1e-5000", true, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"()", false, 0},
        {"%", false, 0},
        {".", false, 0},
        {"e5", false, 0},
        {"1.2.3", false, 0},
        {"1e5x", false, 0},
        {"1 2", false, 0},
        {"+ 5", false, 0},
        {"0x10", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1e99999", false, 0},
        {"12abc", false, 0},
    };
    for (const auto& C : Cases) {
        Extended V = 99;
        EXPECT_EQ(ParseFloatText(C.Text, Inv(), V), C.Ok) << C.Text;
        EXPECT_EQ(V, C.Value) << C.Text;
    }
}

TEST(ParseFloatText, MultiByteSeparators) {
    Extended V = 0;
    EXPECT_TRUE(ParseFloatText("1" + NNBSP + "234" + NNBSP + "567,25", French(), V));
    EXPECT_EQ(V, 1234567.25L);
    EXPECT_TRUE(ParseFloatText("12,", French(), V));
    EXPECT_EQ(V, 12);
    EXPECT_FALSE(ParseFloatText("1.5", French(), V));
    EXPECT_EQ(V, 0);
    EXPECT_TRUE(ParseFloatText("(2" + MidDot + "5)", MidDotSettings(), V));
    EXPECT_EQ(V, -2.5L);
    EXPECT_TRUE(ParseFloatText("7" + MidDot, MidDotSettings(), V));
    EXPECT_EQ(V, 7);
}

TEST(ParseDoubleText, DoubleRange) {
    Double V = 1;
    EXPECT_TRUE(ParseDoubleText("0.1", Inv(), V));
    EXPECT_EQ(V, 0.1);
    EXPECT_TRUE(ParseDoubleText("(1,234.5)", Inv(), V));
    EXPECT_EQ(V, -1234.5);
    EXPECT_FALSE(ParseDoubleText("1e309", Inv(), V));
    EXPECT_EQ(V, 0);
    EXPECT_TRUE(ParseDoubleText("1e-400", Inv(), V));
    EXPECT_EQ(V, 0);
    EXPECT_FALSE(ParseDoubleText("x", Inv(), V));
    EXPECT_EQ(DoubleFromText("2.5", Inv()), 2.5);
    EXPECT_EQ(DoubleFromText("2.5x", Inv()), 0);
}

// The extremes of Extended: what the library writes reads back, the largest values to
// themselves (their 18-digit text rounds up beyond the range), the tiny ones to the nearest
// value the 18 digits give, and a subnormal to itself.
TEST(ParseFloatText, ExtremesReadBack) {
    using L = std::numeric_limits<Extended>;
    const Extended Values[] = {L::max(),  -L::max(),       L::min(),
                               -L::min(), L::denorm_min(), -L::denorm_min()};
    for (const Extended V : Values) {
        char Buf[64];
        const auto Conv =
            std::to_chars(Buf, Buf + sizeof Buf, V, std::chars_format::scientific, 17);
        const std::string Digits(Buf, Conv.ptr);
        // The library's own scientific text in two number formats (a magnitude below the
        // zero threshold is written as 0), and the bare digits.
        const bool WrittenAsZero = std::fabs(V) < ExtendedZeroThreshold;
        for (const auto& [Text, Settings, Zero] :
             {std::tuple{FloatToSciText(V, 17, Inv()), Inv(), WrittenAsZero},
              std::tuple{FloatToSciText(V, 17, French()), French(), WrittenAsZero},
              std::tuple{Digits, Inv(), false}}) {
            Extended Back = 7;
            ASSERT_TRUE(ParseFloatText(Text, Settings, Back)) << Text;
            if (Zero) {
                EXPECT_EQ(Back, 0) << Text;
                continue;
            }
            EXPECT_EQ(std::signbit(Back), std::signbit(V)) << Text;
            if (std::fabs(V) == L::max() || std::fabs(V) == L::denorm_min())
                EXPECT_EQ(Back, V) << Text;
            else
                EXPECT_NEAR(Back / V, 1.0L, 1e-17L) << Text;
        }
        Extended Back = 0;
        ASSERT_TRUE(ParseCFloatText(Digits, Back)) << Digits;
        if (std::fabs(V) != L::min()) {
            EXPECT_EQ(Back, V) << Digits;
        }
    }
    // Beyond the largest value rounded to 18 digits is overflow; the subnormals read to the
    // nearest one.
    Extended V = 7;
    EXPECT_FALSE(ParseFloatText("1.18973149535723178E+4932", Inv(), V));
    EXPECT_FALSE(ParseFloatText("-1.2E+4932", Inv(), V));
    EXPECT_TRUE(ParseFloatText("1.189731495357231765E+4932", Inv(), V));
    EXPECT_EQ(V, L::max());
    EXPECT_TRUE(ParseFloatText("1e-4950", Inv(), V));
    EXPECT_EQ(V, L::denorm_min() * std::round(1e-4950L / L::denorm_min()));
    EXPECT_GT(V, 0);
    EXPECT_TRUE(ParseFloatText("1e-4952", Inv(), V));
    EXPECT_EQ(V, 0);
    // Double: the 15-digit text of its largest value.
    Double D = 0;
    EXPECT_TRUE(
        ParseDoubleText(DoubleToSciText(-std::numeric_limits<Double>::max(), 14, Inv()), Inv(), D));
    EXPECT_EQ(D, -std::numeric_limits<Double>::max());
}

TEST(ParseCFloatText, OnlyPlainCNotation) {
    const struct {
        const char* Text;
        bool Ok;
        Extended Value;
    } Cases[] = {
        {"12.5", true, 12.5L}, {"-0.5e1", true, -5},  {"3E+2", true, 300}, {".5", true, 0.5L},
        {"5.", true, 5},       {"+5", false, 0},      {"1,5", false, 0},   {" 1", false, 0},
        {"1e", false, 0},      {"", false, 0},        {"inf", false, 0},   {"0x1p3", false, 0},
        {"1e99999", false, 0}, {"1e-99999", true, 0}, {"-", false, 0},
    };
    for (const auto& C : Cases) {
        Extended V = 0;
        EXPECT_EQ(ParseCFloatText(C.Text, V), C.Ok) << C.Text;
        if (C.Ok) {
            EXPECT_EQ(V, C.Value) << C.Text;
        }
    }
}

TEST(ParseFloatText, FromTextForms) {
    EXPECT_EQ(FloatFromText("12.25", Inv()), 12.25L);
    EXPECT_EQ(FloatFromText("12.25x", Inv()), 0);
    EXPECT_EQ(FloatFromText("1e99999", Inv()), 0);
}

TEST_F(DefaultSettingsTest, FromTextDefUsesDefaultSettings) {
    EXPECT_EQ(FloatFromTextDef("2.5", 7), 2.5L);
    EXPECT_EQ(FloatFromTextDef("abc", 7), 7);
    EXPECT_EQ(FloatFromTextDef("", -1), -1);
    DefaultFormatSettings() = French();
    EXPECT_EQ(FloatFromTextDef("2,5", 7), 2.5L);
    EXPECT_EQ(FloatFromTextDef("2.5", 7), 7);
}

TEST(ParseIntText, Table) {
    ExpectParsed<Integer>(
        {
            {"42", true, 42},
            {"  -42", true, -42},
            {"+42", true, 42},
            {"1,234", true, 1234},
            {"$1F", true, 31},
            {"0x1F", true, 31},
            {"0X1f", true, 31},
            {"x1f", true, 31},
            {"-$10", true, -16},
            {"2147483647", true, INT32_MAX},
            {"-2147483648", true, INT32_MIN},
            {"3000000000", false, INT32_MAX},
            {"-3000000000", false, INT32_MIN},
            {"$FFFFFFFF", false, INT32_MAX},
            {"99999999999999999999", false, INT32_MAX},
            {"-99999999999999999999", false, INT32_MIN},
            {"12ab", false, 12},
            {"12.5", false, 12},
            {"-7x", false, -7},
            {"", false, 0},
            {" , ", false, 0},
            {"abc", false, 0},
            {"-", false, 0},
            {"$", false, 0},
            {"0x", false, 0},
            {"$G", false, 0},
        },
        [](const std::string& Text, Integer& V) { return ParseIntText(Text, Inv(), V); },
        [](const std::string& Text) { return IntFromText(Text, Inv()); });
}

TEST(ParseInt64Text, Table) {
    ExpectParsed<Int64>(
        {
            {"3000000000", true, 3000000000LL},
            {"9,223,372,036,854,775,807", true, INT64_MAX},
            {"-9223372036854775808", true, INT64_MIN},
            {"9223372036854775808", false, 0},
            {"-9223372036854775809", false, 0},
            {"12ab", false, 12},
            {"$7FFFFFFFFFFFFFFF", true, INT64_MAX},
            // Sixteen hexadecimal digits fill the 64 bits as two's complement.
            {"$FFFFFFFFFFFFFFFF", true, -1},
            {"$10000000000000000", false, 0},
            {"", false, 0},
            {"x", false, 0},
        },
        [](const std::string& Text, Int64& V) { return ParseInt64Text(Text, Inv(), V); },
        [](const std::string& Text) { return Int64FromText(Text, Inv()); });
}

TEST(ParseHexText, Table) {
    ExpectParsed<Cardinal>(
        {
            {"0x1f 2a", true, 0x1F2A},
            {"1F", true, 0x1F},
            {"$1f", true, 0x1F},
            {" ab cd ef 01 ", true, 0xABCDEF01u},
            {"FFFFFFFF", true, 0xFFFFFFFFu},
            {"0", true, 0},
            {"100000000", false, 0xFFFFFFFFu},
            {"10000000000000000", false, 0xFFFFFFFFu},
            {"FFFFFFFFFFFFFFFF", false, 0},
            {"1G", false, 1},
            {"-1", false, 0},
            {"G", false, 0},
            {"", false, 0},
            {"   ", false, 0},
            {"0x", false, 0},
        },
        [](const std::string& Text, Cardinal& V) { return ParseHexText(Text, Inv(), V); },
        [](const std::string& Text) { return HexFromText(Text, Inv()); });
}

TEST_F(DefaultSettingsTest, ParseBinaryText) {
    ExpectParsed<Cardinal>(
        {
            {"101", true, 5},
            {"1 1111", true, 0x1F},
            {"0", true, 0},
            {std::string(32, '1'), true, 0xFFFFFFFFu},
            {std::string(33, '1'), false, 0xFFFFFFFFu},
            {"102", false, 0},
            {"1.1", false, 0},
            {"", false, 0},
        },
        [](const std::string& Text, Cardinal& V) { return ParseBinaryText(Text, V); },
        [](const std::string& Text) { return BinaryFromText(Text); });
}

// ---------------------------------------------------------------------------
// Default-settings overloads

TEST_F(DefaultSettingsTest, OverloadsUseTheDefaultRecord) {
    DefaultFormatSettings() = French();
    EXPECT_EQ(FloatToFixedText(1.5L, 2), "1,50");
    EXPECT_EQ(FloatToGroupedText(1234.5L, 1), "1" + NNBSP + "234,5");
    EXPECT_EQ(FloatToSciText(1234.5L, 2), "1,23E+3");
    EXPECT_EQ(DoubleToFixedText(1.5, 1), "1,5");
    EXPECT_EQ(DoubleToGroupedText(1234.5, 1), "1" + NNBSP + "234,5");
    EXPECT_EQ(DoubleToSciText(1234.5, 2), "1,23E+3");
    EXPECT_EQ(DoubleToWidthText(6, 5.25, 3), "05,250");
    EXPECT_EQ(InsertThousandSeparators("1234,5"), "1" + NNBSP + "234,5");
    EXPECT_EQ(IntToGroupedText(1234), "1" + NNBSP + "234");
    EXPECT_EQ(RemoveThousandSeparators("1" + NNBSP + "234"), "1234");
    std::string Digits = "1234";
    GroupIntegerDigits(Digits);
    EXPECT_EQ(Digits, "1" + NNBSP + "234");
    std::string Part = "5,5";
    PadIntegerDigits(Part, 2);
    EXPECT_EQ(Part, "05,5");
    std::string Whole;
    SplitFloatToTexts(1.5, 60, 1, true, false, Whole, Part);
    EXPECT_EQ(Part, "30,0");
    Extended V = 0;
    EXPECT_TRUE(ParseFloatText("1" + NNBSP + "234,5", V));
    EXPECT_EQ(V, 1234.5L);
    EXPECT_EQ(FloatFromText("2,5"), 2.5L);
    Integer I = 0;
    EXPECT_TRUE(ParseIntText("1" + NNBSP + "234", I));
    EXPECT_EQ(I, 1234);
}

// ---------------------------------------------------------------------------
// String utilities

TEST(StringUtilities, CharacterPositions) {
    const std::string S = "a\xC3\xA9\xE2\x82\xAC"
                          "b"; // a, e-acute, euro sign, b
    EXPECT_EQ(LeftChars(S, 2), "a\xC3\xA9");
    EXPECT_EQ(LeftChars(S, 0), "");
    EXPECT_EQ(LeftChars(S, 10), S);
    EXPECT_EQ(CharsAfter(S, 2), "\xE2\x82\xAC"
                                "b");
    EXPECT_EQ(CharsAfter(S, 0), S);
    EXPECT_EQ(CharsAfter(S, 4), "");
    EXPECT_EQ(RightChars(S, 2), "\xE2\x82\xAC"
                                "b");
    EXPECT_EQ(RightChars(S, 4), S);
    EXPECT_EQ(RightChars(S, 10), S);
    EXPECT_EQ(RightChars(S, 0), "");
}

TEST(StringUtilities, PaddingAndRemoval) {
    EXPECT_EQ(PadLeft("7", 3, "0"), "007");
    EXPECT_EQ(PadLeft("1234", 3, "0"), "1234");
    EXPECT_EQ(PadLeft("x", 3, MidDot), MidDot + MidDot + "x");
    EXPECT_EQ(PadLeft(MidDot, 2, " "), " " + MidDot);
    EXPECT_EQ(RemoveChar("1" + NNBSP + "234" + NNBSP + "567", NNBSP), "1234567");
    EXPECT_EQ(RemoveChar("a-b-c", "-"), "abc");
    EXPECT_EQ(RemoveChar("abc", ""), "abc");
    EXPECT_EQ(RemoveThousandSeparators(" 1,234,567 ", Inv()), "1234567");
    EXPECT_EQ(RemoveThousandSeparators("\t1" + NNBSP + "234\n", French()), "1234");
    EXPECT_TRUE(CharInText("\xE2\x82\xAC", "a\xE2\x82\xAC"));
    EXPECT_FALSE(CharInText("b", "a\xE2\x82\xAC"));
    EXPECT_FALSE(CharInText("", "abc"));
}

TEST(StringUtilities, StripNegativeMarks) {
    struct Case {
        const char* Text;
        const char* Rest;
        bool Negative;
    };
    const std::vector<Case> Cases = {
        {" 5 ", "5", false}, {"(5)", "5", true}, {"( 5 )", "5", true}, {"--5", "5", true},
        {"(5)-", "5", true}, {"5-", "5", true},  {"-5-", "5", true},   {"5)", "5", true},
        {"- 5", "5", true},  {"", "", false},    {"-", "", true},      {"1-2", "1-2", false},
    };
    for (const auto& C : Cases) {
        std::string Rest = "junk";
        bool Negative = !C.Negative;
        StripNegativeMarks(C.Text, Rest, Negative);
        EXPECT_EQ(Rest, C.Rest) << C.Text;
        EXPECT_EQ(Negative, C.Negative) << C.Text;
    }
}

TEST(StringUtilities, InsertEvery) {
    EXPECT_EQ(InsertEvery("12345", 2, " "), "1 23 45");
    EXPECT_EQ(InsertEvery("1234", 2, " "), "12 34");
    EXPECT_EQ(InsertEvery("12", 2, " "), "12");
    EXPECT_EQ(InsertEvery("12345", 0, " "), "12345");
    EXPECT_EQ(InsertEvery("12345", -1, " "), "12345");
    EXPECT_EQ(InsertEvery("", 3, " "), "");
    EXPECT_EQ(InsertEvery("1234567", 3, NNBSP), "1" + NNBSP + "234" + NNBSP + "567");
    EXPECT_EQ(InsertEvery(MidDot + MidDot + MidDot, 1, "-"), MidDot + "-" + MidDot + "-" + MidDot);
}

TEST(StringUtilities, PadIntegerDigits) {
    struct Case {
        const char* Text;
        int N;
        const char* Expected;
    };
    const std::vector<Case> Cases = {
        {"5.25", 3, "005.25"}, {"5", 2, "05"},   {"123.4", 2, "123.4"},
        {"", 2, "00"},         {".5", 1, "0.5"}, {"7", 0, "7"},
    };
    for (const auto& C : Cases) {
        std::string S = C.Text;
        PadIntegerDigits(S, C.N, Inv());
        EXPECT_EQ(S, C.Expected) << C.Text;
    }
    std::string S = "5" + MidDot + "25";
    PadIntegerDigits(S, 3, MidDotSettings());
    EXPECT_EQ(S, "005" + MidDot + "25");
}

TEST(StringUtilities, XorText) {
    EXPECT_EQ(XorText("abc", ""), "abc");
    EXPECT_EQ(XorText("abc", "k"), "\x0A\x09\x08");
    // The key runs cyclically.
    EXPECT_EQ(XorText("abcd", "AB"), "  \"&");
    // Only the low byte survives: U+20AC xor 1 gives U+00AD.
    EXPECT_EQ(XorText("\xE2\x82\xAC", "\x01"), "\xC2\xAD");
    // A character that xors to zero stays in the text.
    EXPECT_EQ(XorText("aa", "a"), std::string(2, '\0'));

    const std::string Password = "p\xC3\xA4sswo\xC3\xB6rd!"; // Latin-1 range characters
    const std::string Key = "K3y\xC3\x9F#9_q!Z";
    const std::string Scrambled = XorText(Password, Key);
    EXPECT_NE(Scrambled, Password);
    EXPECT_EQ(CharLength(Scrambled), CharLength(Password));
    EXPECT_EQ(XorText(Scrambled, Key), Password);
}

// Plain number texts (the entry's own form) are read by a one-pass path that multiplies or
// divides by an exact power of ten; every one must read exactly as the C library's
// correctly rounded reader reads it, in either decimal separator.
TEST(ParseFloatText, PlainNumbersReadAsTheCLibraryReadsThem) {
    std::mt19937_64 Random(7);
    const locale_t C = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    for (int i = 0; i < 100000; ++i) {
        std::string Ascii = Random() % 4 == 0 ? "-" : "";
        const int IntDigits = static_cast<int>(Random() % 22);
        const int FracDigits = static_cast<int>(Random() % 22);
        for (int d = 0; d < IntDigits; ++d) Ascii += static_cast<char>('0' + Random() % 10);
        if (IntDigits == 0) Ascii += '0';
        if (FracDigits > 0) {
            Ascii += '.';
            for (int d = 0; d < FracDigits; ++d) Ascii += static_cast<char>('0' + Random() % 10);
        }
        if (Random() % 2) Ascii += "E" + std::to_string(static_cast<int>(Random() % 80) - 40);
        const Extended Expected = strtold_l(Ascii.c_str(), nullptr, C);
        for (const TFormatSettings& Settings : {Inv(), French()}) {
            std::string Text = Ascii;
            if (const size_t Dot = Text.find('.'); Dot != std::string::npos)
                Text.replace(Dot, 1, Settings.DecimalSeparator);
            Extended Value = 12345;
            ASSERT_TRUE(ParseFloatText(Text, Settings, Value)) << Text;
            ASSERT_EQ(Value, Expected) << Text;
            ASSERT_EQ(std::signbit(Value), std::signbit(Expected)) << Text;
        }
    }
    freelocale(C);
}

namespace {

// The fixed text of a finite value with Places decimals from the C library's 18 correctly
// rounded digits, rounded half up on the digit string (the library's rule), "." separator.
// A negative value keeps its sign even where its text rounds to zero, as the library's does.
std::string ReferenceFixedText(Extended X, int Places) {
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.17Le", std::fabs(X));
    std::string Digits;
    const char* P = Buffer;
    for (; *P != 'e'; ++P)
        if (*P >= '0' && *P <= '9') Digits += *P;
    int Exponent = std::atoi(P + 1) + 1; // digits before the point
    const int Kept = std::min(Exponent + Places, 18);
    if (Kept < 0) {
        Digits.clear();
    } else {
        const bool Up = Kept < 18 && Digits[static_cast<size_t>(Kept)] >= '5';
        Digits.resize(static_cast<size_t>(Kept));
        if (Up) {
            int I = Kept - 1;
            while (I >= 0 && Digits[static_cast<size_t>(I)] == '9')
                Digits[static_cast<size_t>(I--)] = '0';
            if (I < 0) {
                Digits.insert(Digits.begin(), '1');
                ++Exponent;
            } else {
                ++Digits[static_cast<size_t>(I)];
            }
        }
    }
    if (Digits.find_first_not_of('0') == std::string::npos) Digits.clear();
    std::string Whole = "0", Fraction;
    if (!Digits.empty()) {
        if (Exponent > 0) {
            Digits.resize(std::max(Digits.size(), static_cast<size_t>(Exponent)), '0');
            Whole = Digits.substr(0, static_cast<size_t>(Exponent));
            Fraction = Digits.substr(static_cast<size_t>(Exponent));
        } else {
            Fraction = std::string(static_cast<size_t>(-Exponent), '0') + Digits;
        }
    }
    Fraction.resize(static_cast<size_t>(Places), '0');
    return (X < 0 ? "-" : "") + Whole + (Places > 0 ? "." + Fraction : "");
}

} // namespace

// Values that are a decimal of at most 18 digits to the nearest Extended (what people type,
// most results) are written from that decimal directly; they, their neighbours one ulp
// away (which are no such decimal) and numbers without a short decimal must all give the
// text of the general digit path.
TEST(FloatToFixedText, ShortDecimalsAndTheirNeighboursMatchTheCorrectlyRoundedDigits) {
    std::mt19937_64 Random(11);
    const TFormatSettings Settings = Inv();
    // Past 18 integer digits the text is scientific, and near the zero threshold it is
    // zero without sign: both covered by the tables above.
    auto Check = [&](Extended X, int Places) {
        if (std::fabs(X) >= 1e18L || std::fabs(X) < 1e-4900L) return;
        ASSERT_EQ(FloatToFixedText(X, Places, Settings), ReferenceFixedText(X, Places))
            << std::setprecision(21) << X << " places " << Places;
    };
    for (int i = 0; i < 200000; ++i) {
        const int Digits = 1 + static_cast<int>(Random() % 19); // 1 to 19 digits of Q
        uint64_t Q = Random() % 10;
        for (int d = 1; d < Digits; ++d) Q = Q * 10 + Random() % 10;
        const int Scale = static_cast<int>(Random() % 19);
        Extended X = static_cast<Extended>(Q);
        for (int s = 0; s < Scale; ++s) X /= 10; // not always the nearest: also near misses
        if (Random() % 2) X = static_cast<Extended>(Q) / std::pow(10.0L, Scale);
        if (Random() % 4 == 0) X = -X;
        const int Places = Random() % 3 == 0 ? Scale : static_cast<int>(Random() % 19);
        Check(X, Places);
        Check(std::nextafter(X, std::numeric_limits<Extended>::infinity()), Places);
        Check(std::nextafter(X, -std::numeric_limits<Extended>::infinity()), Places);
    }
    // Ends of the short form: 18 and 19 digits, halves at the last kept place, values
    // below one unit of the places.
    for (const Extended X : {999999999999999999.0L, 1000000000000000000.0L, 0.5L, 0.05L,
                             0.999999999999999999L, 1e-18L, 4.9999999999999999e-19L, 0.125L, 2.5L,
                             0.1L, 1.0L / 3.0L, 123456789.123456789L, 5e17L + 0.5L})
        for (int Places = 0; Places <= 18; ++Places) Check(X, Places);
}
