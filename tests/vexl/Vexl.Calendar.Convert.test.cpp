#include "Vexl.Calendar.Convert.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

using namespace vexl;
using namespace vexl::test;

TEST(CalendarConvert, DateTimeToYMDTakesTheIntegerPart) {
    struct Case {
        TDateTime DT;
        TVexlYMD Expected;
    } Cases[] = {
        {0, {1899, 12, 30, dowSaturday}},
        {1, {1899, 12, 31, dowSunday}},
        {2, {1900, 1, 1, dowMonday}},
        {36526, {2000, 1, 1, dowSaturday}},
        {25569.75, {1970, 1, 1, dowThursday}},
        {45292.999, {2024, 1, 1, dowMonday}},
        {-1, {1899, 12, 29, dowFriday}},
        // Before 1899-12-30 the date is the integer part toward zero and the time the
        // magnitude of the fraction.
        {-1.25, {1899, 12, 29, dowFriday}},
        {-0.5, {1899, 12, 30, dowSaturday}},
        {2958465, {9999, 12, 31, dowFriday}},
    };
    for (const auto& C : Cases) EXPECT_EQ(DateTimeToYMD(C.DT), C.Expected) << C.DT;
    EXPECT_EQ(DateTimeToJulianYMD(45292), TVexlYMD(2023, 12, 19, dowMonday));
    EXPECT_EQ(DateTimeToFixed(0), 693594);
    EXPECT_EQ(DateTimeToFixed(-1.25), 693593);
    EXPECT_EQ(FixedToDateTime(738886), 45292.0);
}

TEST(CalendarConvert, InvalidDateTimesRaise) {
    const double Bad[] = {
        DoubleNaN, DoubleInf, -DoubleInf, 1e300, -1e300, 2147483647.0, -2147483649.0 - 693594.0};
    for (double DT : Bad) {
        EXPECT_THROW(DateTimeToYMD(DT), EConvertError) << DT;
        EXPECT_THROW(DateTimeToFixed(DT), EConvertError) << DT;
    }
    EXPECT_THROW(TimeToHMS(DoubleNaN), EConvertError);
    ExpectError<EConvertError>([] { DateTimeToYMD(1e300); }, "Invalid Date/Time");
    // The last and first date-time values whose date has a 32-bit fixed day number.
    EXPECT_NO_THROW(DateTimeToYMD(2147483647.0 - 693594.0));
    EXPECT_NO_THROW(DateTimeToYMD(-2147483648.0 - 693594.0 - 0.5));
}

TEST(CalendarConvert, EncodeDate) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(1970, 1, 1), 25569.0);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
    EXPECT_EQ(EncodeDate(1800, 1, 1), -36522.0);
    EXPECT_EQ(YMDToDateTime(TVexlYMD(2024, 3, 15)), 45366.0);

    TDateTime Value = 123;
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29, Value));
    EXPECT_FALSE(TryEncodeDate(2024, 13, 1, Value));
    EXPECT_FALSE(TryEncodeDate(IntMax, 1, 1, Value));
    EXPECT_EQ(Value, 123);
    EXPECT_TRUE(TryEncodeDate(2024, 2, 29, Value));
    EXPECT_EQ(Value, 45351.0);
    EXPECT_TRUE(TryEncodeJulianDate(1900, 2, 29, Value));
    EXPECT_EQ(Value, EncodeDate(1900, 3, 13));
    EXPECT_FALSE(TryEncodeJulianDate(1901, 2, 29, Value));
    ExpectError<EConvertError>([] { EncodeDate(2023, 2, 29); }, "Invalid Date");
}

TEST(CalendarConvert, TimeToHMSRoundsToTheMillisecond) {
    struct Case {
        TDateTime DT;
        TVexlHMS Expected;
    } Cases[] = {
        {0, {0, 0, 0, 0}},
        {0.5, {12, 0, 0, 0}},
        {0.25, {6, 0, 0, 0}},
        {45366.4375, {10, 30, 0, 0}},
        {-1.25, {6, 0, 0, 0}},
        // 13:05:09.250 = 47109250 ms of 86400000
        {47109250.0 / 86400000.0, {13, 5, 9, 250}},
        {45000 + 47109250.0 / 86400000.0, {13, 5, 9, 250}},
        {86399999.0 / 86400000.0, {23, 59, 59, 999}},
        // Within half a millisecond of the next midnight: stays on this date.
        {0.99999999999, {23, 59, 59, 999}},
        {1.0 / 86400000.0 * 0.4, {0, 0, 0, 0}},
    };
    for (const auto& C : Cases) EXPECT_EQ(TimeToHMS(C.DT), C.Expected) << C.DT;
}

TEST(CalendarConvert, EncodeTimeRoundTripsEveryMinuteAndSampledMilliseconds) {
    for (Integer H = 0; H < 24; ++H)
        for (Integer M = 0; M < 60; ++M)
            for (Integer S : {0, 1, 29, 59})
                for (Integer MS : {0, 1, 250, 999}) {
                    TDateTime T = EncodeTime(H, M, S, MS);
                    ASSERT_GE(T, 0.0);
                    ASSERT_LT(T, 1.0);
                    ASSERT_EQ(TimeToHMS(T), TVexlHMS(H, M, S, MS));
                    ASSERT_EQ(TimeToHMS(45366 + T), TVexlHMS(H, M, S, MS));
                }
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(HMSToTime(TVexlHMS(6, 0, 0)), 0.25);
}

TEST(CalendarConvert, EncodeTimeRejectsOutOfRangeParts) {
    const Integer Bad[][4] = {{24, 0, 0, 0},   {-1, 0, 0, 0}, {0, 60, 0, 0},
                              {0, -1, 0, 0},   {0, 0, 60, 0}, {0, 0, -1, 0},
                              {0, 0, 0, 1000}, {0, 0, 0, -1}, {IntMax, 0, 0, 0}};
    for (const auto& B : Bad) {
        TDateTime Value = 7;
        EXPECT_FALSE(TryEncodeTime(B[0], B[1], B[2], B[3], Value));
        EXPECT_EQ(Value, 7);
        EXPECT_THROW(EncodeTime(B[0], B[1], B[2], B[3]), EConvertError);
    }
    ExpectError<EConvertError>([] { EncodeTime(10, 75, 0, 0); }, "Invalid Time");
}
