#include "Vexl.SysUtils.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

using namespace vexl;
using namespace vexl::test;

TEST(StrftimeToPattern, ConvertsCommonLocalePatterns) {
    struct Case {
        const char* In;
        const char* Out;
    } Cases[] = {
        {"%m/%d/%y", "mm/dd/yy"},
        {"%d.%m.%Y", "dd.mm.yyyy"},
        {"%Y-%m-%d", "yyyy-mm-dd"},
        {"%H:%M:%S", "hh:nn:ss"},
        {"%I:%M:%S %p", "hh:nn:ss ampm"},
        {"%e %B %Y", "d mmmm yyyy"},
        {"%D", "mm/dd/yy"},
        {"%T", "hh:nn:ss"},
    };
    for (const auto& C : Cases) EXPECT_EQ(StrftimeToPattern(C.In), C.Out) << C.In;
}

TEST(FormatSettingsFromLocale, PosixLocaleFallsBackToCommaAndPoint) {
    TFormatSettings S = FormatSettingsFromLocale("C");
    EXPECT_EQ(S.DecimalSeparator, ".");
    EXPECT_EQ(S.ThousandSeparator, ",");
    EXPECT_EQ(S.LongMonthNames[0], "January");
    EXPECT_EQ(S.ShortDayNames[0], "Sun");
}

TEST(FormatSettingsFromLocale, UnknownLocaleGivesInvariantRecord) {
    EXPECT_EQ(FormatSettingsFromLocale("xx_NOT_A_LOCALE.UTF-8"), InvariantFormatSettings());
}

TEST(Utf8Helpers, CountAndIndexCodePoints) {
    const std::string S = "1\u202F234";
    EXPECT_EQ(CharLength(S), 5u);
    EXPECT_EQ(CharAt(S, 1), "\u202F");
    EXPECT_EQ(CharAt(S, 2), "2");
    EXPECT_EQ(CharAt(S, 9), "");
    EXPECT_EQ(CharOffset(S, 2), 4u);
}

TEST(Utf8Helpers, TrimRemovesControlAndBlank) {
    EXPECT_EQ(Trim(" \t 12 \r\n"), "12");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
}

TEST(CheckFinite, RaisesThePlatformErrors) {
    ExpectError<EOverflow>([] { CheckFinite(Inf); }, Overflow);
    ExpectError<EZeroDivide>([] { CheckFinite(Inf, true); }, ZeroDivide);
    ExpectError<EInvalidOp>([] { CheckFinite(NaN); }, InvalidOp);
    EXPECT_EQ(CheckFinite(2.5L), 2.5L);
}

TEST(Clock, OverrideIsUsedWhileSet) {
    SetNowOverride([] { return 45000.5; });
    EXPECT_DOUBLE_EQ(Now(), 45000.5);
    SetNowOverride(nullptr);
    EXPECT_GT(Now(), 45000.0); // the real clock is past 2023
}
