/*
 * Tests the degrees-minutes-seconds angle edit. Values written as a float, as an angle or one
 * section at a time must appear in the text. Typed text in each angle style must be read back when
 * the edit is left. The null state and the conversions to other units must hold as well.
 */
#include "Vexl.VCL.Edits.DMS.h"

#include "WidgetTestSupport.h"

using namespace vexl;
using namespace vexl::test;
using namespace widgettest;

namespace {

struct DMSEditTest : ::testing::Test {
    ScopedDefaultSettings Settings;
    TestWindow Window;
    TVexlDMSAngleEdit* Edit = Window.Add<TVexlDMSAngleEdit>();

    void SetUp() override {
        Edit->resize(160, Edit->height());
        Window.Show();
    }
};

TEST_F(DMSEditTest, AsFloatShowsDegreesMinutesSeconds) {
    Edit->SetAsFloat(12.5L);
    EXPECT_EQ(Shown(Edit), "12\u00B0 30' 0.0000\"");
    Edit->SetAsFloat(-0.5L);
    // -0.5 degrees is -30 minutes, so the whole degrees are 0 and the sign rides on the minutes
    // part.
    EXPECT_EQ(Edit->DMSAngle().Degrees(), 0);
    EXPECT_EQ(Edit->DMSAngle().Minutes(), -30);
    EXPECT_EQ(Edit->Sign(), 0); // the sign follows when the text is next read
    FocusByTab(Edit);
    LeaveTo(Window.After);
    EXPECT_EQ(Edit->Sign(), -1);
    EXPECT_EQ(Edit->AsFloat(), -0.5L); // a visit without typing keeps the angle
}

TEST_F(DMSEditTest, AcceptedCharacters) {
    FocusByTab(Edit);
    Retype(Edit, "12\u00B0 30' 15.5\"xd");
    EXPECT_EQ(Shown(Edit), "12\u00B0 30' 15.5\"");
    // With "d" as the degree symbol, "12d 30'" is kept as typed and reads back as 12 + 30/60 =
    // 12.5 degrees.
    Edit->DMSAngle().SetSymbolDegree("d");
    Retype(Edit, "12d 30'");
    EXPECT_EQ(Shown(Edit), "12d 30'");
    LeaveTo(Window.After);
    EXPECT_NEAR_EXT(Edit->AsFloat(), 12.5L, 1e-15L);
}

TEST_F(DMSEditTest, TypedTextsInEachStyle) {
    struct Case {
        TVexlDMSAngleType Type;
        const char* Typed;
        Extended Degrees;
    };
    // 12 + 30/60 + 15/3600 gives 12.50416..., and in the atDM style 30.25 minutes is the same
    // angle.
    const Case Cases[] = {{atDMS, "12 30 15", 12.5041666666666667L},
                          {atDMS, "-10 30", -10.5L},
                          {atDM, "12 30.25", 12.5041666666666667L},
                          {atDegrees, "12.5", 12.5L}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Edit->SetDMSAngleType(C.Type);
        FocusByTab(Edit);
        Retype(Edit, C.Typed);
        LeaveTo(Window.After);
        EXPECT_NEAR_EXT(Edit->AsFloat(), C.Degrees, 1e-12L);
    }
    Edit->SetDMSAngleType(atDegrees);
    Edit->SetAsFloat(12.5L);
    EXPECT_EQ(Shown(Edit), "12.5000\u00B0");
}

TEST_F(DMSEditTest, NullStateAndUnits) {
    Edit->SetAsFloat(90);
    // 90 degrees is pi/2 radians, and 90 x 60 gives 5400 minutes.
    EXPECT_NEAR_EXT(Edit->AsRadians(), 1.5707963267948966192L, 1e-15L);
    EXPECT_NEAR_EXT(Edit->AsMinutes(), 5400, 1e-15L);
    FocusByTab(Edit);
    QTest::keyClick(Edit, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Shown(Edit), "<empty>");
    EXPECT_TRUE(Edit->AsDMSAngle().IsNull());
    // Reading a unit from a null edit throws rather than returning zero.
    ExpectError<Exception>([&] { (void)Edit->AsSeconds(); }, "Field is Null");
    Edit->DMSAngle().SetDegrees(45); // a section write leaves the null state
    EXPECT_FALSE(Edit->Null());
    EXPECT_EQ(Shown(Edit), "45\u00B0 0' 0.0000\"");
}

TEST_F(DMSEditTest, AsDMSAngleCopiesPartsAndSymbols) {
    TVexlDMSAngle A = TVexlDMSAngle::Create(10, 20, 30);
    A.SetDegreeSymbol("d");
    Edit->SetAsDMSAngle(A);
    EXPECT_EQ(Shown(Edit), "10d 20' 30.0000\"");
    EXPECT_EQ(Edit->AsDMSAngle().DegreeSymbol(), "d");
    Edit->SetAllowNegatives(false);
    Edit->SetAsFloat(-1);
    Edit->SetAllowNegatives(true);
    Edit->SetAsFloat(-1);
    // Switching negatives off again turns the held -1 into 1, as the final check shows.
    Edit->SetAllowNegatives(false);
    EXPECT_EQ(Edit->AsFloat(), 1);
}

} // namespace
