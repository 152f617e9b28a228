#include "Vexl.Math.Fractions.h"

#include "Vexl.Formatters.Numeric.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

using namespace vexl;
using namespace vexl::test;

namespace {

// Text reading and the formatters use the process-wide settings: pin them.
class Fractions : public InvariantSettingsTest {};

TVexlFraction FromFloat(Extended X) {
    TVexlFraction F;
    F.SetAsFloat(X);
    return F;
}

void ExpectFraction(const TVexlFraction& F, Integer Num, Cardinal Den) {
    ASSERT_TRUE(F.IsNotNull());
    EXPECT_EQ(F.Numerator(), Num);
    EXPECT_EQ(F.Denominator(), Den);
}

} // namespace

TEST_F(Fractions, DecimalToFractionKeepsEightPlaces) {
    struct Case {
        Extended X;
        Integer Num;
        Cardinal Den;
    } Cases[] = {
        {0.5L, 1, 2},
        {0.125L, 1, 8},
        {3, 3, 1},
        {0, 0, 1},
        {0.75L, 3, 4},
        {2.5L, 5, 2},
        {-2.5L, -5, 2},
        {0.1L, 1, 10},
        {0.333333333L, 33333333, 100000000},
        {0.123456789L, 12345679, 100000000},
        {-0.123456789L, -12345679, 100000000},
        {21.12345679L, 2112345679, 100000000}, // the largest whole part that fits
        {21.47483647L, 2147483647, 100000000}, // the largest eight-place numerator
        {21.47483648L, 8388608, 390625},       // one more, but it reduces
        {0.999999999L, 1, 1},                  // rounds up to the next whole
        // k/512 are exact in binary and k x 1e8 / 512 ends in exactly .5: halves go to
        // the even neighbour (195312, 976562), then reduce.
        {1.0L / 512, 12207, 6250000},
        {5.0L / 512, 488281, 50000000},
        {IntMax, IntMax, 1},
        {IntMin, IntMin, 1},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(static_cast<double>(C.X));
        ExpectFraction(FromFloat(C.X), C.Num, C.Den);
    }
}

TEST_F(Fractions, EqualValueLeavesTheStoredFractionAlone) {
    TVexlFraction F = TVexlFraction::Create(2, 4);
    F.SetAsFloat(0.5L);
    ExpectFraction(F, 2, 4);
    F.SetAsFloat(0.5L + 1e-19L);
    ExpectFraction(F, 2, 4);
    F.SetAsFloat(0.75L);
    ExpectFraction(F, 3, 4);
    // A zero denominator has no value to compare with: the new value is taken.
    TVexlFraction Z = TVexlFraction::Create(1, 0);
    Z.SetAsFloat(0.5L);
    ExpectFraction(Z, 1, 2);
}

TEST_F(Fractions, NumeratorBeyond32BitsTakesTheSimplestEightPlaceFraction) {
    // Expected fractions found by a brute-force search over denominators (smallest q
    // with some p/q strictly within half a unit of the eighth place), done by hand
    // outside this code.
    struct Case {
        Extended X;
        Integer Num;
        Cardinal Den;
    } Cases[] = {
        {22.12345679L, 1792, 81},
        {-22.12345679L, -1792, 81},
        {33.3333333333L, 100, 3},
        {100.0L / 3, 100, 3},
        {-200.0L / 7, -200, 7},
        // Two past the largest eight-place numerator (one past reduces to 8388608/390625),
        // and one whose simplest fraction still needs a large denominator (both found by a
        // continued-fraction search).
        {21.47483649L, 311922, 14525},
        {21.99999999L, 1466666673, 66666667},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(static_cast<double>(C.X));
        TVexlFraction F = FromFloat(C.X);
        ExpectFraction(F, C.Num, C.Den);
        EXPECT_LT(std::abs(F.AsFloat() - C.X), 0.5e-8L);
    }
}

TEST_F(Fractions, UnrepresentableValuesRaiseAndChangeNothing) {
    const Extended Bad[] = {99.99999999L,  1000000000.1L,  2147483647.5L, -2147483648.25L,
                            2147483648.0L, -2147483649.0L, 1e30L,         -1e4000L};
    for (Extended X : Bad) {
        SCOPED_TRACE(static_cast<double>(X));
        TVexlFraction F = TVexlFraction::Create(3, 4);
        ExpectError<EMathError>([&] { F.SetAsFloat(X); },
                                "Operation would cause an Integer overflow");
        ExpectFraction(F, 3, 4);
        TVexlFraction Null;
        EXPECT_THROW(Null.SetAsFloat(X), EMathError);
        EXPECT_TRUE(Null.IsNull());
    }
    TVexlFraction F;
    EXPECT_THROW(F.SetAsFloat(NaN), EInvalidOp);
    EXPECT_THROW(F.SetAsFloat(Inf), EOverflow);
    EXPECT_TRUE(F.IsNull());
}

TEST_F(Fractions, ExactOperationsRaiseOnOverflow) {
    const char* IntegerOverflow = "Operation would cause an Integer overflow";
    ExpectError<EMathError>([] { TVexlFraction::CreateMixed(1000000000, 3, 4); }, IntegerOverflow);
    // Beyond even 64 bits: -2147483648 x 4294967295 - 4294967295.
    ExpectError<EMathError>([] { TVexlFraction::CreateMixed(IntMin, CardMax, CardMax); },
                            IntegerOverflow);
    ExpectFraction(TVexlFraction::CreateMixed(-1, 2147483647, 1), IntMin, 1);

    TVexlFraction Big = TVexlFraction::Create(1, 3000000000u);
    ExpectError<EMathError>([&] { Big.Invert(); }, IntegerOverflow);
    ExpectFraction(Big, 1, 3000000000u);
    TVexlFraction Min = IntMin;
    Min.Invert();
    ExpectFraction(Min, -1, 2147483648u);

    TVexlFraction Half = TVexlFraction::Create(1, 2);
    ExpectError<EMathError>([&] { Half.SetWholePart(2000000000); }, IntegerOverflow);
    ExpectFraction(Half, 1, 2);
    TVexlFraction Whole = TVexlFraction::Create(2000000000, 1);
    ExpectError<EMathError>([&] { Whole.SetNumeratorPart(2000000000); }, IntegerOverflow);
    ExpectFraction(Whole, 2000000000, 1);
}

TEST_F(Fractions, ParseReportsANumeratorBeyond32BitsThroughItsResult) {
    // The mixed forms whose numerator does not fit: Parse does not raise, says false and
    // keeps the record as it was (a 32-bit wrap would have read '2 -1/2' as 3/2).
    TVexlIntegerFormatter Formatter;
    for (const char* Text : {"1000000000 1/3", "2147483647 1/2", "-2147483648 1/2", "2 -1/2",
                             "3 -4", "1,000,000,000 1/3"}) {
        SCOPED_TRACE(Text);
        TVexlFraction Null;
        EXPECT_FALSE(Null.Parse(Text));
        EXPECT_TRUE(Null.IsNull());
        TVexlFraction F = TVexlFraction::Create(3, 4);
        EXPECT_FALSE(F.Parse(Text));
        ExpectFraction(F, 3, 4);
        EXPECT_FALSE(F.Parse(Text, &Formatter));
        ExpectFraction(F, 3, 4);
        EXPECT_FALSE(F.Parse(Text, nullptr));
        ExpectFraction(F, 3, 4);
    }
    // Everything else reads, malformed text included, and says true.
    for (const char* Text : {"7/2", "-2147483647 1/1", "abc", "", "2147483647 0/1"}) {
        SCOPED_TRACE(Text);
        TVexlFraction F = TVexlFraction::Create(3, 4);
        EXPECT_TRUE(F.Parse(Text));
        EXPECT_TRUE(F.Parse(Text, &Formatter));
    }
    TVexlFraction Edge;
    EXPECT_TRUE(Edge.Parse("-2147483647 1/1"));
    ExpectFraction(Edge, IntMin, 1);
}

TEST_F(Fractions, PartsOfTheMixedForm) {
    struct Case {
        Integer Num;
        Cardinal Den;
        Integer Whole;
        Cardinal Part;
    } Cases[] = {
        {7, 2, 3, 1},
        {-7, 2, -3, 1},
        {1, 2, 0, 1},
        {-1, 2, 0, 1},
        {6, 3, 2, 0},
        {7, 4000000000u, 0, 7},
        {IntMin, 3, -715827882, 2},
        {IntMin, 2147483648u, -1, 0},
        {IntMin, CardMax, 0, 2147483648u},
    };
    for (const auto& C : Cases) {
        TVexlFraction F = TVexlFraction::Create(C.Num, C.Den);
        EXPECT_EQ(F.WholePart(), C.Whole) << C.Num << "/" << C.Den;
        EXPECT_EQ(F.NumeratorPart(), C.Part) << C.Num << "/" << C.Den;
    }
    ExpectFraction(TVexlFraction::CreateMixed(-3, 1, 2), -7, 2);
    ExpectFraction(TVexlFraction::CreateMixed(2, 3, 4), 11, 4);
    EXPECT_EQ(TVexlFraction::Create(-7, 2).AsFloat(), -3.5L);
    EXPECT_EQ(TVexlFraction::Create(7, 4000000000u).AsFloat(), 7.0L / 4000000000.0L);
}

TEST_F(Fractions, Setters) {
    TVexlFraction F;
    F.SetNumerator(5);
    ExpectFraction(F, 5, 1);
    F = TVexlFraction();
    F.SetDenominator(4);
    ExpectFraction(F, 1, 4);
    F = TVexlFraction();
    F.SetWholePart(3);
    ExpectFraction(F, 3, 1);
    F = TVexlFraction();
    F.SetNumeratorPart(2);
    ExpectFraction(F, 2, 1);

    F = TVexlFraction::Create(7, 2); // 3 1/2
    F.SetWholePart(5);
    ExpectFraction(F, 11, 2);
    F.SetNumeratorPart(0);
    ExpectFraction(F, 10, 2);
    F = TVexlFraction::Create(-7, 2); // -3 1/2
    F.SetWholePart(-5);
    ExpectFraction(F, -11, 2);
    F.SetNumeratorPart(1);
    ExpectFraction(F, -11, 2);
    F.SetNumerator(9);
    F.SetDenominator(5);
    ExpectFraction(F, 9, 5);
}

TEST_F(Fractions, ReduceInvertSignAndCompare) {
    TVexlFraction F = TVexlFraction::Create(10, 4);
    F.Reduce();
    ExpectFraction(F, 5, 2);
    F = TVexlFraction::Create(0, 7);
    F.Reduce();
    ExpectFraction(F, 0, 1);
    F = TVexlFraction::Create(-2, 4000000000u);
    F.Reduce();
    ExpectFraction(F, -1, 2000000000u);
    F = TVexlFraction::Create(6, 0);
    F.Reduce();
    ExpectFraction(F, 6, 0);

    F = TVexlFraction::Create(2, 3);
    F.Invert();
    ExpectFraction(F, 3, 2);
    F = TVexlFraction::Create(-2, 3);
    F.Invert();
    ExpectFraction(F, -3, 2);
    F = 0;
    F.Invert();
    ExpectFraction(F, 1, 0);
    ExpectError<EMathError>([&] { (void)F.AsFloat(); }, "Division by Zero");
    ExpectError<EMathError>([&] { (void)F.WholePart(); }, "Division by Zero");

    TVexlFraction Null;
    Null.Invert();
    Null.Reduce();
    EXPECT_TRUE(Null.IsNull());
    EXPECT_EQ(Null.Sign(), 0);
    EXPECT_EQ(TVexlFraction(0).Sign(), 0);
    EXPECT_EQ(TVexlFraction(-4).Sign(), -1);
    EXPECT_EQ(TVexlFraction::Create(1, 9).Sign(), 1);

    EXPECT_TRUE(TVexlFraction::Create(1, 3) < TVexlFraction::Create(1, 2));
    EXPECT_FALSE(TVexlFraction::Create(1, 2) < TVexlFraction::Create(2, 4));
    EXPECT_THROW((void)(Null < TVexlFraction(1)), Exception);
    EXPECT_THROW((void)(TVexlFraction(1) < Null), Exception);
}

TEST_F(Fractions, NullRecordsAndPointers) {
    TVexlFraction Null;
    for (auto Read : std::initializer_list<void (*)(const TVexlFraction&)>{
             [](const TVexlFraction& F) { (void)F.Numerator(); },
             [](const TVexlFraction& F) { (void)F.Denominator(); },
             [](const TVexlFraction& F) { (void)F.WholePart(); },
             [](const TVexlFraction& F) { (void)F.NumeratorPart(); },
             [](const TVexlFraction& F) { (void)F.AsFloat(); }}) {
        ExpectError<Exception>([&] { Read(Null); }, "Field is Null");
    }
    TVexlFraction FromNil = nullptr;
    EXPECT_TRUE(FromNil.IsNull());
    int* NilPointer = nullptr;
    EXPECT_TRUE(TVexlFraction(NilPointer).IsNull());
    int Something = 1;
    ExpectError<Exception>([&] { TVexlFraction Bad(&Something); }, "Pointer must be nil");
    TVexlFraction Five = 5;
    ExpectFraction(Five, 5, 1);
}

TEST_F(Fractions, TextWithoutFormatter) {
    struct Case {
        TVexlFraction F;
        const char* Improper;
        const char* Mixed;
    } Cases[] = {
        {TVexlFraction::Create(7, 2), "7/2", "3 1/2"},
        {TVexlFraction::Create(-7, 2), "-7/2", "-3 1/2"},
        {TVexlFraction::Create(-1, 2), "-1/2", "-1/2"},
        {TVexlFraction::Create(1, 2), "1/2", "1/2"},
        {TVexlFraction::Create(4, 1), "4", "4"},
        {TVexlFraction::Create(-4, 1), "-4", "-4"},
        {TVexlFraction::Create(0, 5), "0", "0"},
        {TVexlFraction::Create(4, 2), "4/2", "2 0/2"},
        {TVexlFraction::Create(1, 0), "1/0", "1/0"},
        {TVexlFraction::Create(-3, 0), "-3/0", "-3/0"},
        {TVexlFraction::Create(IntMin, CardMax), "-2147483648/4294967295",
         "-2147483648/4294967295"},
        {TVexlFraction(), "<empty>", "<empty>"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(C.F.ToString(ftImproperFraction), C.Improper);
        EXPECT_EQ(C.F.ToString(ftMixedFraction), C.Mixed);
        EXPECT_EQ(C.F.ToString(nullptr, ftMixedFraction), C.Mixed);
    }
    EXPECT_EQ(TVexlFraction(0).ToString(ftMixedFraction, wzDisplayBlank), "");
    EXPECT_EQ(TVexlFraction(1).ToString(ftMixedFraction, wzDisplayBlank), "1");
    EXPECT_EQ(TVexlFraction().ToString(ftMixedFraction, wzDisplayBlank), "<empty>");
    EXPECT_EQ(FromFloat(2.5L).ToString(ftMixedFraction), "2 1/2");
    EXPECT_EQ(FromFloat(0.75L).ToString(ftImproperFraction), "3/4");
}

TEST_F(Fractions, ParseWithoutFormatter) {
    struct Case {
        const char* Text;
        Integer Num;
        Cardinal Den;
    } Cases[] = {
        {"10/4", 10, 4},        {"-3/4", -3, 4},
        {"3/-4", 3, 4},         {"3 4", 7, 1},
        {"3 /4", 3, 4},         {"-3 1/2", -7, 2},
        {"2 3/4", 11, 4},       {"", 0, 1},
        {"   ", 0, 1},          {"  7  ", 7, 1},
        {"1,234/5", 1234, 5},   {"2 3/", 5, 1},
        {"2 3/ 4", 11, 4},      {"3/4 5", 3, 4},
        {"abc", 0, 1},          {"-2147483648/-2147483648", IntMin, 2147483648u},
        {"0 1/-1", 1, CardMax}, // the denominator text is not made absolute
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        TVexlFraction F;
        F.Parse(C.Text);
        ExpectFraction(F, C.Num, C.Den);
    }
}

TEST_F(Fractions, FormatterForms) {
    TVexlIntegerFormatter Formatter;
    Formatter.SetShowThousands(true);
    TVexlFraction F = TVexlFraction::Create(12345, 2);
    EXPECT_EQ(F.ToString(&Formatter, ftImproperFraction), "12,345/2");
    EXPECT_EQ(F.ToString(&Formatter, ftMixedFraction), "6,172 1/2");
    EXPECT_EQ(TVexlFraction::Create(-1, 2).ToString(&Formatter, ftMixedFraction), "-1/2");
    EXPECT_EQ(TVexlFraction(0).ToString(&Formatter, ftMixedFraction), "0");
    EXPECT_EQ(TVexlFraction().ToString(&Formatter, ftMixedFraction), "<empty>");
    Formatter.SetBlankWhenZero(true);
    EXPECT_EQ(TVexlFraction(0).ToString(&Formatter, ftMixedFraction), "");

    struct Case {
        const char* Text;
        Integer Num;
        Cardinal Den;
    } Cases[] = {
        {"1,234 1/2", 2469, 2},
        {"10/4", 10, 4},
        {"3/-4", 3, 4},
        {"3 4", 7, 1},
        {"", 0, 1},
        // Without the refinements of the plain reader: any space with a slash is the
        // mixed form, so '3 /4' is 3 and 0/4.
        {"3 /4", 12, 4},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        TVexlFraction P;
        P.Parse(C.Text, &Formatter);
        ExpectFraction(P, C.Num, C.Den);
    }
    TVexlFraction P;
    P.Parse("3 /4", nullptr);
    ExpectFraction(P, 3, 4);
}
