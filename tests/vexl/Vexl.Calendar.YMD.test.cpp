#include "Vexl.Calendar.YMD.h"

#include <gtest/gtest.h>

using namespace vexl;

TEST(CalendarYMD, CreateClearAndDayOfWeekRange) {
    TVexlYMD D;
    EXPECT_EQ(D, TVexlYMD(0, 0, 0, 0));
    D.Create(2024, 3, 15, 6);
    EXPECT_EQ(D.Year(), 2024);
    EXPECT_EQ(D.Month(), 3);
    EXPECT_EQ(D.Day(), 15);
    EXPECT_EQ(D.DayOfWeek(), 6);
    for (Integer Dow : {1, 7}) {
        D.SetDayOfWeek(Dow);
        EXPECT_EQ(D.DayOfWeek(), Dow);
    }
    for (Integer Dow : {0, 8, -1, 1000}) {
        D.SetDayOfWeek(5);
        D.SetDayOfWeek(Dow);
        EXPECT_EQ(D.DayOfWeek(), 0) << Dow;
        EXPECT_EQ(TVexlYMD(2024, 1, 1, Dow).DayOfWeek(), 0) << Dow;
    }
    D.Clear();
    EXPECT_EQ(D.Year(), 0);
    EXPECT_EQ(D.Month(), 0);
    EXPECT_EQ(D.Day(), 0);
    EXPECT_EQ(D.DayOfWeek(), 0);
}
