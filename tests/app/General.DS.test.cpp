/*
 * Tests the shared-state object on its own. AddResult puts each value at the front of
 * ResultHistory and drops the oldest beyond ten, and ClearResultHistory empties it. A default
 * object holds the starting values of the settings that are not read from preferences.
 */
#include "General.DS.h"

#include "AppTestSupport.h"

#include <sys/stat.h>

using namespace quillon;
using apptest::WriteFile;

TEST(ResultHistory, NewestFirstAndAtMostTenEntries) {
    TGeneralDS DS;
    DS.AddResult(1);
    DS.AddResult(2);
    EXPECT_EQ(DS.ResultHistory, (std::vector<Extended>{2, 1}));

    // Adding 3 through 12 makes twelve results in all, so 1 and 2 drop off the end.
    for (int I = 3; I <= 12; ++I) DS.AddResult(I);
    EXPECT_EQ(DS.ResultHistory, (std::vector<Extended>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));

    DS.ClearResultHistory();
    EXPECT_TRUE(DS.ResultHistory.empty());
}

TEST(SharedState, UnstoredSettingsStartAsDescribed) {
    const TGeneralDS DS;
    // Paper comments: nothing included, no time stamp, no divider.
    EXPECT_FALSE(DS.PaperComments.UseTitle);
    EXPECT_FALSE(DS.PaperComments.UseAuthor);
    EXPECT_EQ(DS.PaperComments.TimeStampType, 0);
    EXPECT_FALSE(DS.PaperComments.UseDivider);
    EXPECT_TRUE(DS.PaperComments.Title.empty());
    // Tool tips: the system's tool-tip colours and Tahoma.
    EXPECT_EQ(DS.HintLook.Color, vexl::SystemColor(24));
    EXPECT_EQ(DS.HintLook.FontColor, vexl::SystemColor(23));
    EXPECT_EQ(DS.HintLook.FontName, "Tahoma");
    EXPECT_FALSE(DS.Preferences.WindowPositionKnown);
    EXPECT_TRUE(DS.Preferences.Initial);
}
