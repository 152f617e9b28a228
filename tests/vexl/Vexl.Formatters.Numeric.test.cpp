#include "Vexl.Formatters.Numeric.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexl;
using namespace vexl::test;

namespace {

// Pins the process-wide default settings to the invariant record ("." and ",").
class NumericTest : public InvariantSettingsTest {
protected:
    // The application's shared float settings: thousands, trimming, scientific range.
    static void ConfigureAsApplication(TVexlFloatFormatter& F) {
        F.SetShowThousands(true);
        F.SetTrimTrailingZeroes(true);
        F.SetSciRange(true);
    }
};

struct DisplayCase {
    Extended Value;
    const char* Text;
};

} // namespace

// ---------------------------------------------------------------------------
// The display rule

TEST_F(NumericTest, ApplicationDisplayRuleTable) {
    TVexlFloatFormatter F;
    ConfigureAsApplication(F);
    const DisplayCase Cases[] = {
        {0.0L, "0"},
        {1234567.5L, "1,234,567.5"},
        {-2.25L, "-2.25"},
        {1.0L / 3.0L, "0.3333"},
        {1000000000.0L, "1,000,000,000"},
        {1000000001.0L, "1E+9"},
        {12345678901.0L, "1.2346E+10"},
        {0.0000001L, "0"},
        {0.00000001L, "1E-8"},
        {-0.00012L, "-0.0001"},
        {-5e9L, "-5E+9"},
        {1234567.891L, "1,234,567.891"},
        {1e12L, "1E+12"},
    };
    for (const DisplayCase& C : Cases) EXPECT_EQ(F.ExtendedToStr(C.Value, 4), C.Text) << C.Text;
    // The overload without places uses DecimalPlaces (4).
    EXPECT_EQ(F.ExtendedToStr(1.0L / 3.0L), "0.3333");
}

TEST_F(NumericTest, RoundingHappensAfterTheRangeTest) {
    TVexlFloatFormatter F;
    F.SetShowThousands(true);
    F.SetSciRange(true);
    EXPECT_EQ(F.ExtendedToStr(999999999.999L, 2), "1,000,000,000.00");
    EXPECT_EQ(F.ExtendedToStr(1000000000.5L, 2), "1.00E+9");
    F.SetTrimTrailingZeroes(true);
    EXPECT_EQ(F.ExtendedToStr(999999999.999L, 2), "1,000,000,000");
    EXPECT_EQ(F.ExtendedToStr(1000000000.5L, 2), "1E+9");
}

TEST_F(NumericTest, AValueEqualToAChosenLimitStaysFixed) {
    // The limits are kept as Double, the values are Extended: 0.001 as a Double lies
    // 2e-17 (relative) above the Extended 0.001, more than the comparison tolerance. A
    // magnitude equal to the limit is still not beyond it.
    struct LimitCase {
        Double SciMin, SciMax;
        Extended Value;
        const char* Text;
    };
    const LimitCase Cases[] = {
        {1e-3, 1e9, 0.001L, "0.001"},
        {1e-3, 1e9, -0.001L, "-0.001"},
        {1e-3, 1e9, 0.0009999L, "9.999E-4"},
        {1e-4, 1e9, 0.0001L, "0.0001"},
        {0.05, 1e9, 0.05L, "0.05"},
        {0.05, 1e9, 0.0499L, "4.99E-2"},
        {1e-7, 123456.7, 123456.7L, "123,456.7"},
        {1e-7, 123456.7, 123456.8L, "1.2346E+5"},
        {1e-7, 123456.7, -123456.7L, "-123,456.7"},
    };
    for (const LimitCase& C : Cases) {
        TVexlFloatFormatter F;
        ConfigureAsApplication(F);
        F.SetSciMin(C.SciMin);
        F.SetSciMax(C.SciMax);
        EXPECT_EQ(F.ExtendedToStr(C.Value, 4), C.Text) << C.Text;
    }
    TVexlFloatFormatter F;
    F.SetSciRange(true);
    F.SetSciMin(1e-3);
    EXPECT_EQ(F.ExtendedToSciStr(0.001L, 3), "0.001");
}

TEST_F(NumericTest, WithoutRangeOnlyHugeValuesBecomeScientific) {
    TVexlFloatFormatter F;
    EXPECT_EQ(F.ExtendedToStr(12345678901.0L, 2), "12345678901.00");
    EXPECT_EQ(F.ExtendedToStr(0.00000001L, 2), "0.00");
    EXPECT_EQ(F.ExtendedToStr(1e18L, 2), "1.00E+18");
}

TEST_F(NumericTest, DisplayOptionsPlusSignBracketsAndBlank) {
    TVexlFloatFormatter F;
    F.SetBracketsForNegative(true);
    EXPECT_EQ(F.ExtendedToStr(-2.5L, 1), "(2.5)");
    F.SetShowThousands(true);
    EXPECT_EQ(F.ExtendedToStr(-1234.5L, 2), "(1,234.50)");
    F.SetShowPlusSign(true);
    EXPECT_EQ(F.ExtendedToStr(2.5L, 1), "+2.5");
    F.SetLakhFormatting(true);
    EXPECT_EQ(F.ExtendedToStr(1234567.891L, 2), "+12,34,567.89");
    // Scientific text is never bracketed.
    F.SetSciRange(true);
    EXPECT_EQ(F.ExtendedToStr(-5e9L, 1), "-5.0E+9");
    EXPECT_EQ(F.ExtendedToStr(0.0L, 2), "0.00");
    F.SetBlankWhenZero(true);
    EXPECT_EQ(F.ExtendedToStr(0.0L, 2), "");
}

TEST_F(NumericTest, SciStrGivesFixedTextInsideTheRange) {
    TVexlFloatFormatter F;
    EXPECT_EQ(F.ExtendedToSciStr(-2.5L, 1), "-2.5E+0");
    F.SetSciRange(true);
    F.SetBracketsForNegative(true);
    F.SetShowThousands(true);
    EXPECT_EQ(F.ExtendedToSciStr(-2.5L, 1), "-2.5");
    EXPECT_EQ(F.ExtendedToSciStr(1234567.0L, 1), "1234567.0");
    EXPECT_EQ(F.ExtendedToSciStr(5e9L, 1), "5.0E+9");
    EXPECT_EQ(F.ExtendedToSciStr(12345.0L), "12345.0000");
}

TEST_F(NumericTest, DoubleDisplayRule) {
    TVexlFloatFormatter F;
    ConfigureAsApplication(F);
    EXPECT_EQ(F.DoubleToStr(1234567.5), "1,234,567.5");
    EXPECT_EQ(F.DoubleToStr(1000000001.0), "1E+9");
    EXPECT_EQ(F.DoubleToStr(0.00000001), "1E-8");
    EXPECT_EQ(F.DoubleToStr(0.0), "0");
    EXPECT_EQ(F.DoubleToStr(-2.25, 1), "-2.3");
}

TEST_F(NumericTest, ConversionsUseTheCustomFormattingRecord) {
    TVexlFloatFormatter F;
    F.SetShowThousands(true);
    F.OnCustomFormatting = [](TObject*, TFormatSettings& S) {
        S = InvariantFormatSettings();
        S.DecimalSeparator = ",";
        S.ThousandSeparator = ".";
    };
    EXPECT_EQ(F.ExtendedToStr(1234567.5L, 1), "1.234.567,5");
    EXPECT_EQ(F.StrToExtended("1.234,5"), 1234.5L);
    EXPECT_EQ(F.IntToStr(1234567), "1.234.567");
    F.OnCustomFormatting = nullptr;
    EXPECT_EQ(F.ExtendedToStr(1234567.5L, 1), "1,234,567.5");
}

TEST_F(NumericTest, ReadersAreLenient) {
    TVexlFloatFormatter F;
    EXPECT_EQ(F.StrToExtended("abc"), 0.0L);
    EXPECT_EQ(F.StrToExtended("(1,234.50)"), -1234.5L);
    EXPECT_EQ(F.StrToDouble("2.5"), 2.5);
    EXPECT_EQ(F.StrToInt("12abc"), 12);
    EXPECT_EQ(F.StrToInt64("9000000000"), 9000000000LL);
    EXPECT_EQ(F.HexToFixedUInt("1f"), 0x1Fu);
}

TEST_F(NumericTest, SplitsIntoWholeAndSubUnits) {
    TVexlFloatFormatter F;
    F.SetDecimalPlaces(0);
    std::string Whole, Minutes, Seconds;
    F.DoubleToStrings(12.5, 60, Whole, Minutes);
    EXPECT_EQ(Whole, "12");
    EXPECT_EQ(Minutes, "30");
    F.DoubleToStrings(12.5125, 60, 60, Whole, Minutes, Seconds);
    EXPECT_EQ(Whole, "12");
    EXPECT_EQ(Minutes, "30");
    EXPECT_EQ(Seconds, "45");
    F.SetLeadingZeroes(true);
    F.DoubleToStrings(1.1, 60, Whole, Minutes);
    EXPECT_EQ(Minutes, "06");
}

// ---------------------------------------------------------------------------
// Integer formatter

TEST_F(NumericTest, IntegerTexts) {
    TVexlIntegerFormatter F;
    EXPECT_EQ(F.IntToStr(-1234567), "-1234567");
    F.SetLakhFormatting(true);
    EXPECT_TRUE(F.ShowThousands());
    EXPECT_EQ(F.IntToStr(-1234567), "-12,34,567");
    EXPECT_EQ(F.Int64ToStr(-123456789012LL), "-1,23,45,67,89,012");
    F.SetLakhFormatting(false);
    EXPECT_EQ(F.IntToStr(-1234567), "-1,234,567");
    F.SetShowPlusSign(true);
    EXPECT_EQ(F.IntToStr(5), "+5");
    EXPECT_EQ(F.IntToStr(0), "0");
    F.SetBlankWhenZero(true);
    EXPECT_EQ(F.IntToStr(0), "");
}

TEST_F(NumericTest, HexadecimalAndBinaryTexts) {
    TVexlIntegerFormatter F;
    EXPECT_EQ(F.FixedUIntToZeroHex(0xABCDE, 4), "ABCD");
    EXPECT_EQ(F.FixedUIntToZeroHex(0xA, 4), "000A");
    EXPECT_EQ(F.FixedUIntToHex(0x12345), "12345");
    EXPECT_EQ(F.FixedUIntToBinary(0x1F), "11111");
    F.SetGrouping(egByte);
    EXPECT_EQ(F.FixedUIntToHex(0x12345), "1 23 45");
    EXPECT_EQ(F.FixedUIntToBinary(0x1F), "1 1111");
    F.SetBlankWhenZero(true);
    EXPECT_EQ(F.FixedUIntToHex(0), "");
}

TEST_F(NumericTest, ThousandsAndLakhGoTogether) {
    TVexlIntegerFormatter F;
    TCountingObserver Observer;
    F.RegisterForNotification(&Observer);
    F.SetLakhFormatting(true);
    EXPECT_TRUE(F.ShowThousands());
    EXPECT_EQ(Observer.Changes, 1);
    F.SetShowThousands(false);
    EXPECT_FALSE(F.LakhFormatting());
    EXPECT_EQ(Observer.Changes, 2);
    F.SetShowThousands(false);
    F.SetLakhFormatting(false);
    EXPECT_EQ(Observer.Changes, 2);
}

// ---------------------------------------------------------------------------
// Float formatter properties

TEST_F(NumericTest, ScientificLimitsStoreMagnitudesWithinTolerance) {
    TVexlFloatFormatter F;
    TCountingObserver Observer;
    F.RegisterForNotification(&Observer);
    F.SetSciMax(-5);
    EXPECT_EQ(F.SciMax(), 5.0);
    EXPECT_EQ(Observer.Changes, 1);
    F.SetSciMax(1e9);
    EXPECT_EQ(Observer.Changes, 2);
    F.SetSciMax(1e9 + 1e-5);
    EXPECT_EQ(F.SciMax(), 1e9);
    EXPECT_EQ(Observer.Changes, 2);
    F.SetSciMin(-1e-3);
    EXPECT_EQ(F.SciMin(), 1e-3);
    EXPECT_EQ(Observer.Changes, 3);
}

TEST_F(NumericTest, ResetAndUsingDefaults) {
    TVexlFloatFormatter F;
    EXPECT_TRUE(F.UsingDefaults());
    EXPECT_EQ(F.DecimalPlaces(), 4);
    EXPECT_EQ(F.SciMax(), 1e9);
    EXPECT_EQ(F.SciMin(), 1e-7);
    F.SetSciMax(2e9);
    EXPECT_FALSE(F.UsingDefaults());
    F.Reset();
    EXPECT_TRUE(F.UsingDefaults());
    F.SetGrouping(egWord);
    EXPECT_FALSE(F.UsingDefaults());

    TVexlPercentFormatter P;
    EXPECT_EQ(P.DecimalPlaces(), 2);
    EXPECT_TRUE(P.ShowPercentSymbol());
    P.SetShowPercentSymbol(false);
    EXPECT_FALSE(P.UsingDefaults());
    TVexlCurrencyFormatter C;
    EXPECT_TRUE(C.ShowCurrencySymbol());
    C.SetShowCurrencySymbol(false);
    EXPECT_FALSE(C.UsingDefaults());
    C.Reset();
    EXPECT_TRUE(C.UsingDefaults());
}

TEST_F(NumericTest, EveryEffectiveWriteNotifiesOnce) {
    TVexlFloatFormatter F;
    TCountingObserver Observer;
    F.RegisterForNotification(&Observer);
    F.SetDecimalPlaces(4);
    F.SetTrimTrailingZeroes(false);
    EXPECT_EQ(Observer.Changes, 0);
    F.SetDecimalPlaces(2);
    F.SetTrimTrailingZeroes(true);
    F.SetLeadingZeroes(true);
    F.SetSciRange(true);
    F.SetBracketsForNegative(true);
    F.SetShowPlusSign(true);
    F.SetGrouping(egByte);
    F.SetBlankWhenZero(true);
    EXPECT_EQ(Observer.Changes, 8);
}

// ---------------------------------------------------------------------------
// Sections

TEST_F(NumericTest, FloatSectionAddressesItsOwnFormatterExceptGrouping) {
    SectionProbe<TVexlFloatSection> P;
    P.Section.SetShowThousands(true);
    P.Section.SetBlankWhenZero(true);
    EXPECT_TRUE(P.Section.FloatFormatter()->ShowThousands());
    EXPECT_TRUE(P.Section.FloatFormatter()->BlankWhenZero());
    EXPECT_FALSE(P.Section.IntegerFormatter()->ShowThousands());
    P.Section.SetGrouping(egWord);
    EXPECT_EQ(P.Section.IntegerFormatter()->Grouping(), egWord);
    EXPECT_EQ(P.Section.FloatFormatter()->Grouping(), egNone);
    EXPECT_EQ(P.Signals, 3);
    P.Section.SetShowThousands(true);
    EXPECT_EQ(P.Signals, 3);
    EXPECT_EQ(P.Section.ExtendedToStr(1234.5L, 1), "1,234.5");
}

TEST_F(NumericTest, SectionCustomSettingsAndHandler) {
    SectionProbe<TVexlFloatSection> P;
    P.Section.SetCustomSettings(InvariantFormatSettings());
    EXPECT_EQ(P.Signals, 0);
    TFormatSettings Comma = InvariantFormatSettings();
    Comma.DecimalSeparator = ",";
    P.Section.SetCustomSettings(Comma);
    EXPECT_EQ(P.Signals, 1);
    EXPECT_FALSE(P.Section.FloatFormatter()->Settings()->UseRegional());
    EXPECT_EQ(P.Section.CustomSettings().DecimalSeparator, ",");
    EXPECT_EQ(P.Section.ExtendedToStr(2.5L, 1), "2,5");

    P.Section.SetOnCustomFormatting([](TObject*, TFormatSettings& S) {
        S = InvariantFormatSettings();
        S.DecimalSeparator = "\u00B7";
    });
    EXPECT_TRUE(static_cast<bool>(P.Section.FloatFormatter()->OnCustomFormatting));
    EXPECT_FALSE(static_cast<bool>(P.Section.IntegerFormatter()->OnCustomFormatting));
    EXPECT_TRUE(static_cast<bool>(P.Section.OnCustomFormatting()));
    EXPECT_EQ(P.Section.ExtendedToStr(2.5L, 1), "2\u00B75");
}

TEST_F(NumericTest, SectionResetSignalsAndRestoresDefaults) {
    SectionProbe<TVexlFloatSection> P;
    EXPECT_TRUE(P.Section.AllDefaults());
    P.Section.SetDecimalPlaces(2);
    P.Section.SetGrouping(egByte);
    EXPECT_FALSE(P.Section.AllDefaults());
    P.Section.Reset();
    EXPECT_EQ(P.Signals, 3);
    EXPECT_TRUE(P.Section.AllDefaults());
    EXPECT_EQ(P.Section.DecimalPlaces(), 4);
    EXPECT_EQ(P.Section.Grouping(), egNone);
}

TEST_F(NumericTest, InactiveSectionGivesNoSignal) {
    SectionProbe<TVexlIntegerSection> P;
    P.Section.SetActive(false);
    const int AfterActive = P.Signals;
    P.Section.SetShowPlusSign(true);
    EXPECT_EQ(P.Signals, AfterActive);
    EXPECT_TRUE(P.Section.ShowPlusSign());
    EXPECT_TRUE(P.Section.IsStored("Active"));
}

TEST_F(NumericTest, FloatSectionStoredProperties) {
    TVexlFloatSection S;
    const char* const Names[] = {"BlankWhenZero",      "ShowPlusSign",  "ShowThousands",
                                 "LakhFormatting",     "Grouping",      "DecimalPlaces",
                                 "TrimTrailingZeroes", "LeadingZeroes", "BracketsForNegative",
                                 "SciRange",           "SciMax",        "SciMin"};
    for (const char* Name : Names) EXPECT_FALSE(S.IsStored(Name)) << Name;
    S.SetBlankWhenZero(true);
    S.SetShowPlusSign(true);
    S.SetLakhFormatting(true); // turns ShowThousands on too
    S.SetGrouping(egByte);
    S.SetDecimalPlaces(2);
    S.SetTrimTrailingZeroes(true);
    S.SetLeadingZeroes(true);
    S.SetBracketsForNegative(true);
    S.SetSciRange(true);
    S.SetSciMax(1e10);
    S.SetSciMin(1e-5);
    for (const char* Name : Names) EXPECT_TRUE(S.IsStored(Name)) << Name;
    EXPECT_FALSE(S.IsStored("OnCustomFormatting"));
    EXPECT_FALSE(S.IsStored("AllDefaults"));
}

TEST_F(NumericTest, ScientificLimitsAreStoredOnlyBeyondTolerance) {
    TVexlFloatSection S;
    S.SetSciMax(1e9 * (1 + 1e-14));
    EXPECT_FALSE(S.IsStored("SciMax"));
    S.SetSciMax(1.000001e9);
    EXPECT_TRUE(S.IsStored("SciMax"));
}

TEST_F(NumericTest, PercentAndCurrencySectionsStoredProperties) {
    SectionProbe<TVexlPercentSection> P;
    EXPECT_FALSE(P.Section.IsStored("DecimalPlaces"));
    EXPECT_FALSE(P.Section.IsStored("ShowPercentSymbol"));
    P.Section.SetDecimalPlaces(3);
    P.Section.SetShowPercentSymbol(false);
    P.Section.SetShowThousands(true);
    EXPECT_EQ(P.Signals, 3);
    EXPECT_TRUE(P.Section.IsStored("DecimalPlaces"));
    EXPECT_TRUE(P.Section.IsStored("ShowPercentSymbol"));
    EXPECT_TRUE(P.Section.PercentFormatter()->ShowThousands());
    EXPECT_FALSE(P.Section.IntegerFormatter()->ShowThousands());
    EXPECT_FALSE(P.Section.AllDefaults());

    SectionProbe<TVexlCurrencySection> C;
    EXPECT_FALSE(C.Section.IsStored("ShowCurrencySymbol"));
    C.Section.SetShowCurrencySymbol(false);
    EXPECT_EQ(C.Signals, 1);
    EXPECT_TRUE(C.Section.IsStored("ShowCurrencySymbol"));
    C.Section.Reset();
    EXPECT_TRUE(C.Section.AllDefaults());
}

TEST_F(NumericTest, IntegerSectionForwardsConversions) {
    TVexlIntegerSection S;
    S.SetShowThousands(true);
    EXPECT_EQ(S.IntToStr(1234567), "1,234,567");
    EXPECT_EQ(S.Int64ToStr(-1234567890123LL), "-1,234,567,890,123");
    EXPECT_EQ(S.StrToInt("1,234"), 1234);
    EXPECT_EQ(S.FixedUIntToZeroHex(0xA, 4), "000A");
    EXPECT_EQ(S.HexToFixedUInt("$FF"), 255u);
    EXPECT_TRUE(S.IsStored("ShowThousands"));
}
