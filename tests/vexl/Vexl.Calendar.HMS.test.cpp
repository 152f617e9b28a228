#include "Vexl.Calendar.HMS.h"

#include <gtest/gtest.h>

using namespace vexl;

TEST(CalendarHMS, CreateEncodeAndClear) {
    TVexlHMS T;
    EXPECT_EQ(T, TVexlHMS(0, 0, 0, 0));
    T.Encode(13, 5, 9, 250);
    EXPECT_EQ(T.Hour(), 13);
    EXPECT_EQ(T.Minute(), 5);
    EXPECT_EQ(T.Second(), 9);
    EXPECT_EQ(T.Millisecond(), 250);
    T.Create(1, 2, 3);
    EXPECT_EQ(T, TVexlHMS(1, 2, 3, 0));
    T.SetMillisecond(4);
    EXPECT_EQ(T.Millisecond(), 4);
    T.Clear();
    EXPECT_EQ(T.Hour() + T.Minute() + T.Second() + T.Millisecond(), 0);
    EXPECT_EQ(T, TVexlHMS());
}
