#include "Vexl.Calendar.Convert.h"
#include "Vexl.Calendar.Tools.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace vexl;
using namespace vexl::test;

namespace {

// Fixed day number of 1 January 1970 (date-time value 25569).
constexpr Integer UnixEpochFixed = 719163;

// 15 March 2024 at 10:30: date-time value 45366 (2024-01-01 is 45292, plus 31 + 29 + 14
// days) and 10.5 / 24 = 0.4375 of a day.
constexpr TDateTime PinnedNow = 45366.4375;

class PinnedClock : public ::testing::Test {
private:
    ScopedClock FClock{PinnedNow};
};

} // namespace

TEST(CalendarLeapYears, GregorianAndJulianRules) {
    struct Case {
        Integer Year;
        bool Gregorian, Julian;
    } Cases[] = {
        {1900, false, true}, {2000, true, true},  {2023, false, false}, {2024, true, true},
        {2100, false, true}, {2400, true, true},  {0, true, true},      {-1, false, false},
        {-4, true, true},    {-100, false, true}, {-400, true, true},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(IsLeapYear(C.Year), C.Gregorian) << C.Year;
        EXPECT_EQ(IsJulianLeapYear(C.Year), C.Julian) << C.Year;
    }
}

TEST(CalendarValidDates, MonthLengthsAndBounds) {
    struct Case {
        Integer Y, M, D;
        bool Valid;
    } Cases[] = {
        {2023, 2, 29, false}, {2024, 2, 29, true}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {2024, 13, 1, false}, {2024, 0, 1, false}, {2024, 1, 0, false},  {2024, 1, 31, true},
        {2024, 4, 31, false}, {2024, 4, 30, true}, {2024, 12, 31, true}, {2024, 1, -1, false},
        {0, 2, 29, true},     {-1, 2, 29, false},  {IntMax, 1, 1, true},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(IsValidDate(C.Y, C.M, C.D), C.Valid) << C.Y << "-" << C.M << "-" << C.D;
        EXPECT_EQ(IsValidDate(TVexlYMD(C.Y, C.M, C.D)), C.Valid);
    }
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(JulianDaysInMonth(1900, 2), 29);
    EXPECT_EQ(DaysInMonth(2024, 13), 0);
    EXPECT_TRUE(IsValidJulianDate(1900, 2, 29));
    EXPECT_FALSE(IsValidJulianDate(1901, 2, 29));
}

TEST(CalendarFixedDays, KnownGregorianDates) {
    struct Case {
        Integer Y, M, D;
        Integer Fixed;
        Integer DayOfWeek;
    } Cases[] = {
        {1, 1, 1, 1, dowMonday},
        {2024, 1, 1, 738886, dowMonday},
        {1899, 12, 30, 693594, dowSaturday},
        {2000, 1, 1, 730120, dowSaturday}, // date-time 36526
        {1970, 1, 1, UnixEpochFixed, dowThursday},
        {1582, 10, 15, 577736, dowFriday}, // first day of the Gregorian reform
        {0, 12, 31, 0, dowSunday},
        {0, 1, 1, -365, dowSaturday}, // year 0 is a leap year
        {2024, 3, 1, 738946, dowFriday},
        {2023, 3, 1, 738580, dowWednesday},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(FixedFromGregorian(C.Y, C.M, C.D), C.Fixed) << C.Y << "-" << C.M << "-" << C.D;
        EXPECT_EQ(GregorianFromFixed(C.Fixed), TVexlYMD(C.Y, C.M, C.D, C.DayOfWeek)) << C.Fixed;
        EXPECT_EQ(GregorianYearFromFixed(C.Fixed), C.Y) << C.Fixed;
        EXPECT_EQ(DayOfWeekFromFixed(C.Fixed), C.DayOfWeek) << C.Fixed;
    }
    EXPECT_EQ(FixedFromGregorian(TVexlYMD(2024, 1, 1)), 738886);
}

TEST(CalendarFixedDays, GregorianAgreesWithStdChronoOverCenturies) {
    // std::chrono's civil calendar is an independent proleptic Gregorian reference.
    using namespace std::chrono;
    for (int Year = -1200; Year <= 3200; Year += 7) {
        for (unsigned Month = 1; Month <= 12; ++Month) {
            year_month_day Last = year{Year} / month{Month} / last;
            for (unsigned Day : {1u, 15u, unsigned(Last.day())}) {
                year_month_day Ymd{year{Year}, month{Month}, day{Day}};
                Integer Fixed = sys_days{Ymd}.time_since_epoch().count() + UnixEpochFixed;
                weekday Wd{sys_days{Ymd}};
                ASSERT_EQ(FixedFromGregorian(Year, Month, Day), Fixed)
                    << Year << "-" << Month << "-" << Day;
                ASSERT_EQ(GregorianFromFixed(Fixed),
                          TVexlYMD(Year, Month, Day, Wd.c_encoding() + 1))
                    << Fixed;
            }
        }
    }
}

TEST(CalendarFixedDays, ConsecutiveDaysAdvanceByOne) {
    // Each fixed day after the previous one is the previous date's successor, across
    // century and 400-year boundaries in both calendars.
    for (Integer Start : {-146100, 693000, 730000, 766000}) {
        TVexlYMD G = GregorianFromFixed(Start), J = JulianFromFixed(Start);
        for (Integer F = Start + 1; F < Start + 1500; ++F) {
            TVexlYMD NextG = GregorianFromFixed(F), NextJ = JulianFromFixed(F);
            for (auto [Prev, Next, Julian] : {std::tuple{G, NextG, false}, {J, NextJ, true}}) {
                Integer Length = Julian ? JulianDaysInMonth(Prev.Year(), Prev.Month())
                                        : DaysInMonth(Prev.Year(), Prev.Month());
                if (Prev.Day() < Length)
                    ASSERT_EQ(Next, TVexlYMD(Prev.Year(), Prev.Month(), Prev.Day() + 1,
                                             Next.DayOfWeek()));
                else if (Prev.Month() < 12)
                    ASSERT_EQ(Next, TVexlYMD(Prev.Year(), Prev.Month() + 1, 1, Next.DayOfWeek()));
                else
                    ASSERT_EQ(Next, TVexlYMD(Prev.Year() + 1, 1, 1, Next.DayOfWeek()));
                ASSERT_EQ(Next.DayOfWeek(), Prev.DayOfWeek() % 7 + 1);
            }
            ASSERT_EQ(FixedFromGregorian(NextG), F);
            ASSERT_EQ(FixedFromJulian(NextJ), F);
            G = NextG;
            J = NextJ;
        }
    }
}

TEST(CalendarFixedDays, JulianCalendar) {
    EXPECT_EQ(FixedFromJulian(1, 1, 1), -1);
    EXPECT_EQ(GregorianFromFixed(-1), TVexlYMD(0, 12, 30, dowSaturday));
    EXPECT_EQ(JulianFromFixed(-1), TVexlYMD(1, 1, 1, dowSaturday));
    // The Gregorian reform: Thursday 4 October 1582 (Julian) was followed by Friday
    // 15 October 1582 (Gregorian).
    EXPECT_EQ(FixedFromJulian(1582, 10, 4) + 1, FixedFromGregorian(1582, 10, 15));
    EXPECT_EQ(GregorianToJulian(TVexlYMD(2024, 1, 1)), TVexlYMD(2023, 12, 19, dowMonday));
    EXPECT_EQ(JulianToGregorian(TVexlYMD(2023, 12, 19)), TVexlYMD(2024, 1, 1, dowMonday));
    // Julian 29 February 1900 exists and is Gregorian 13 March 1900.
    EXPECT_EQ(JulianToGregorian(TVexlYMD(1900, 2, 29)), TVexlYMD(1900, 3, 13, dowTuesday));
    EXPECT_EQ(FixedFromJulian(TVexlYMD(1900, 2, 29)), FixedFromGregorian(1900, 3, 13));
}

TEST(CalendarFixedDays, ExtremesStayDefined) {
    constexpr Integer Min = IntMin;
    constexpr Integer Max = IntMax;
    for (Integer F : {Min, Min + 1, Max - 1, Max}) {
        EXPECT_EQ(FixedFromGregorian(GregorianFromFixed(F)), F);
        EXPECT_EQ(FixedFromJulian(JulianFromFixed(F)), F);
        EXPECT_TRUE(IsValidDate(GregorianFromFixed(F)));
    }
    // Independently: Python's proleptic ordinals shifted by whole 400-year cycles.
    EXPECT_EQ(GregorianFromFixed(Max), TVexlYMD(5879611, 7, 11, DayOfWeekFromFixed(Max)));
    EXPECT_EQ(GregorianFromFixed(Min), TVexlYMD(-5879610, 6, 22, DayOfWeekFromFixed(Min)));
    // A date whose fixed day number leaves the 32-bit range is an error, not a
    // wrapped number.
    EXPECT_THROW(FixedFromGregorian(Max, 12, 31), EMathError);
    EXPECT_THROW(FixedFromGregorian(Min, 1, 1), EMathError);
    EXPECT_THROW(FixedFromJulian(5879611, 12, 31), EMathError);
    ExpectError<EMathError>([&] { FixedFromGregorian(Max, 1, 1); },
                            "Operation would cause an Integer overflow");
    EXPECT_EQ(DayOfWeekFromFixed(Min), DayOfWeekFromFixed(Min + 7));
}

TEST_F(PinnedClock, TodayAndNow) {
    EXPECT_EQ(TodayDate(), 45366.0);
    EXPECT_EQ(YesterdayDate(), 45365.0);
    EXPECT_EQ(TomorrowDate(), 45367.0);
    EXPECT_EQ(TodayYMD(), TVexlYMD(2024, 3, 15, dowFriday));
    EXPECT_EQ(ThisYear(), 2024);
    EXPECT_EQ(ThisMonth(), 3);
    EXPECT_EQ(ThisDay(), 15);
    EXPECT_EQ(NowHMS(), TVexlHMS(10, 30, 0, 0));
}

TEST_F(PinnedClock, ExpandTwoDigitYear) {
    TFormatSettings S = InvariantFormatSettings();
    S.TwoDigitYearCenturyWindow = 50;
    struct Case {
        Integer Year;
        TVexlYearImplied How;
        Integer Expected;
    } Cases[] = {
        // Window 50 in 2024: the cut-off is 74.
        {20, yiCutOff, 2020},   {73, yiCutOff, 2073},  {74, yiCutOff, 1974},
        {99, yiCutOff, 1999},   {0, yiCutOff, 2000},   {25, yiHistoric, 1925},
        {24, yiHistoric, 2024}, {0, yiHistoric, 2000}, {23, yiFuture, 2123},
        {24, yiFuture, 2024},   {99, yiFuture, 2099},  {20, yiAsIs, 20},
        {-1, yiCutOff, -1},     {100, yiCutOff, 100},  {2023, yiHistoric, 2023},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ExpandTwoDigitYear(C.Year, S, C.How), C.Expected) << C.Year << " " << +C.How;

    S.TwoDigitYearCenturyWindow = 0; // the cut-off is this year: 24
    EXPECT_EQ(ExpandTwoDigitYear(23, S, yiCutOff), 2023);
    EXPECT_EQ(ExpandTwoDigitYear(24, S, yiCutOff), 1924);
}

TEST(CalendarTimeBetween, CompareTypesAndUnits) {
    const TDateTime Jan1 = EncodeDate(2024, 1, 1), Jan2 = EncodeDate(2024, 1, 2);
    const TDateTime Midnight = 0, SixAm = 0.25;
    struct Case {
        TVexlBetweenCompare Compare;
        TVexlBetweenUnit Unit;
        Extended Expected;
    } Cases[] = {
        {bcDateTime, buDays, 1.25},      {bcDateTime, buHours, 30}, {bcDateTime, buMinutes, 1800},
        {bcDateTime, buSeconds, 108000}, {bcDate, buDays, 1},       {bcDate, buHours, 24},
        {bcTime, buDays, 0.25},          {bcTime, buMinutes, 360},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(TimeBetween(Jan1, Midnight, Jan2, SixAm, C.Compare, C.Unit), C.Expected)
            << +C.Compare << " " << +C.Unit;
    // An end before the start keeps the sign.
    EXPECT_EQ(TimeBetween(Jan2, 0, Jan1, 0, bcDate, buDays), -1);
    EXPECT_EQ(TimeBetween(Jan1, 0.75, Jan1, 0.25, bcTime, buHours), -12);
    // Non-finite inputs never come back as INF or NaN.
    EXPECT_THROW(TimeBetween(0, 0, DoubleInf, 0, bcDate, buDays), EMathError);
    EXPECT_THROW(TimeBetween(0, 0, DoubleNaN, 0, bcDate, buDays), EMathError);
}
