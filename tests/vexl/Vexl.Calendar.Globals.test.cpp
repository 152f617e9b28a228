#include "Vexl.Calendar.Globals.h"

#include <gtest/gtest.h>

using namespace vexl;

TEST(CalendarWords, TimeWordsDefaults) {
    TVexlTimeStrings Words;
    EXPECT_FALSE(Words.UsingDefaults());
    Words.SetDefaults();
    EXPECT_EQ(Words.StrMidnight, "Midnight");
    EXPECT_EQ(Words.StrNoon, "Noon");
    EXPECT_EQ(Words.StrNow, "Now");
    EXPECT_TRUE(Words.UsingDefaults());
    for (std::string TVexlTimeStrings::*Field :
         {&TVexlTimeStrings::StrMidnight, &TVexlTimeStrings::StrNoon, &TVexlTimeStrings::StrNow}) {
        TVexlTimeStrings Changed = Words;
        Changed.*Field = "x";
        EXPECT_FALSE(Changed.UsingDefaults());
    }
}

TEST(CalendarWords, DateWordsDefaults) {
    TVexlDateStrings Words;
    Words.SetDefaults();
    EXPECT_EQ(Words.StrToday, "Today");
    EXPECT_EQ(Words.StrTomorrow, "Tomorrow");
    EXPECT_EQ(Words.StrYesterday, "Yesterday");
    EXPECT_EQ(Words.StrBCE, "BC");
    EXPECT_EQ(Words.StrCE, "AD");
    EXPECT_TRUE(Words.UsingDefaults());
    for (std::string TVexlDateStrings::*Field :
         {&TVexlDateStrings::StrToday, &TVexlDateStrings::StrTomorrow,
          &TVexlDateStrings::StrYesterday, &TVexlDateStrings::StrBCE, &TVexlDateStrings::StrCE}) {
        TVexlDateStrings Changed = Words;
        Changed.*Field = "";
        EXPECT_FALSE(Changed.UsingDefaults());
    }
}

TEST(CalendarWords, ProcessWideInstancesStartAtDefaultsAndAreShared) {
    EXPECT_TRUE(GlobalTimeStrings().UsingDefaults());
    EXPECT_TRUE(GlobalDateStrings().UsingDefaults());
    GlobalDateStrings().StrToday = "Heute";
    EXPECT_EQ(GlobalDateStrings().StrToday, "Heute");
    EXPECT_FALSE(GlobalDateStrings().UsingDefaults());
    GlobalDateStrings().SetDefaults();
    EXPECT_TRUE(GlobalDateStrings().UsingDefaults());
}

TEST(CalendarEnumerations, OrdinalsOfTheStoredValues) {
    // These ordinals are persisted with the formatter settings.
    EXPECT_EQ(+vexlJulian, 1);
    EXPECT_EQ(+yiAsIs, 3);
    EXPECT_EQ(+dowSunday, 1);
    EXPECT_EQ(+dowSaturday, 7);
    EXPECT_EQ(+mthDecember, 12);
    EXPECT_EQ(+edoUnknown, 4);
    EXPECT_EQ(+eaSpaceBCOnly, 5);
    EXPECT_EQ(+eaCustom, 8);
    EXPECT_EQ(+tlHourMinSecMSec, 2);
    EXPECT_EQ(+tdSpaceAMPM, 2);
    EXPECT_EQ(DefaultDateOrder, edoSystem);
    EXPECT_EQ(MSecsPerDay, 86400000);
}
