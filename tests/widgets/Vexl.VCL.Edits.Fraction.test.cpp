/*
 * Tests the fraction edit. Typed text is read on leaving into a numerator, a denominator and a
 * sign, then shown again in improper or mixed style, reduced when AutoReduce is on. The tests also
 * check accepted characters, the blank and null states, writes to single parts and the value
 * writers. The negative toggle, linked through a UI control, is covered too.
 */
#include "Vexl.VCL.Edits.Fraction.h"

#include "WidgetTestSupport.h"

using namespace vexl;
using namespace vexl::test;
using namespace widgettest;

namespace {

struct FractionEditTest : ::testing::Test {
    ScopedDefaultSettings Settings;
    TestWindow Window;
    TVexlFractionEdit* Edit = Window.Add<TVexlFractionEdit>();

    void SetUp() override { Window.Show(); }
    // Focuses the edit by tab, replaces its text and leaves to Window.After, so the text is read
    // as it would be on a real exit.
    void TypeAndLeave(const std::string& Keys) {
        FocusByTab(Edit);
        Retype(Edit, Keys);
        LeaveTo(Window.After);
    }
};

TEST_F(FractionEditTest, StartsAtZero) {
    EXPECT_EQ(Shown(Edit), "0");
    EXPECT_FALSE(Edit->Null());
    EXPECT_EQ(Edit->AsFloat(), 0);
    EXPECT_EQ(Edit->FractionType(), ftImproperFraction);
}

// Typed text, the style it is shown in, and the fraction it holds.
TEST_F(FractionEditTest, TypedTextsAndTheirDisplay) {
    struct Case {
        const char* Typed;
        TVexlFractionType Type;
        bool AutoReduce;
        const char* Shown;
        Integer Numerator;
        Cardinal Denominator;
        int Sign;
    };
    // 0.75 becomes 3/4 and -2.5 becomes -5/2, with the sign in the numerator. 6/8 stays unreduced
    // unless AutoReduce is on. Zero is held as 0/1 with sign 0.
    const Case Cases[] = {
        {"7/2", ftImproperFraction, false, "7/2", 7, 2, 1},
        {"7/2", ftMixedFraction, false, "3 1/2", 7, 2, 1},
        {"3 1/2", ftImproperFraction, false, "7/2", 7, 2, 1},
        {"0.75", ftImproperFraction, false, "3/4", 3, 4, 1},
        {"-2.5", ftImproperFraction, false, "-5/2", -5, 2, -1},
        {"6/8", ftImproperFraction, false, "6/8", 6, 8, 1},
        {"6/8", ftImproperFraction, true, "3/4", 3, 4, 1},
        {"0", ftImproperFraction, false, "0", 0, 1, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Edit->SetFractionType(C.Type);
        Edit->SetAutoReduce(C.AutoReduce);
        TypeAndLeave(C.Typed);
        EXPECT_EQ(Shown(Edit), C.Shown);
        const TVexlFraction F = Edit->AsFraction();
        EXPECT_EQ(F.Numerator(), C.Numerator);
        EXPECT_EQ(F.Denominator(), C.Denominator);
        EXPECT_EQ(Edit->Sign(), C.Sign);
    }
}

TEST_F(FractionEditTest, AcceptedCharacters) {
    FocusByTab(Edit);
    Retype(Edit, "1a/2x.5 -+e");
    // Letters and "e" are dropped, while digits, "/", ".", blank, "-" and "+" stay even where they
    // form no valid fraction.
    EXPECT_EQ(Shown(Edit), "1/2.5 -+");
    Edit->SetAllowNegatives(false);
    Retype(Edit, "-3/4");
    // With negatives off the "-" key is not kept.
    EXPECT_EQ(Shown(Edit), "3/4");
}

TEST_F(FractionEditTest, BlankOverrideShowsNothingForZero) {
    Edit->SetBlankOverride(true);
    EXPECT_EQ(Shown(Edit), "");
    EXPECT_FALSE(Edit->Null());
    EXPECT_EQ(Edit->AsFloat(), 0);
}

TEST_F(FractionEditTest, InvertAndReduce) {
    Edit->SetAsFraction(TVexlFraction::Create(5, 2));
    Edit->Invert();
    EXPECT_EQ(Shown(Edit), "2/5");
    Edit->SetAsFraction(TVexlFraction::Create(4, 6));
    Edit->Reduce();
    EXPECT_EQ(Shown(Edit), "2/3");
    Edit->SetAsFraction(TVexlFraction::Create(0, 1));
    Edit->Invert();
    // Inverting 0/1 swaps it into 1/0, which can be shown but cannot be read as a float.
    EXPECT_EQ(Shown(Edit), "1/0");
    ExpectError<EMathError>([&] { (void)Edit->AsFloat(); }, "Division by Zero");
}

TEST_F(FractionEditTest, NullState) {
    FocusByTab(Edit);
    QTest::keyClick(Edit, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Shown(Edit), "<empty>");
    EXPECT_TRUE(Edit->AsFraction().IsNull());
    EXPECT_TRUE(Edit->AsNullable().IsNull());
    EXPECT_TRUE(Edit->AsVariant().isNull());
    ExpectError<Exception>([&] { (void)Edit->AsFloat(); }, "Field is Null");
    // Typing starts a new entry; the fraction gets its value when the text is read.
    Type(Edit, "5/3");
    EXPECT_FALSE(Edit->Null());
    LeaveTo(Window.After);
    EXPECT_EQ(Edit->AsFraction().Numerator(), 5);
    EXPECT_EQ(Shown(Edit), "5/3");
}

TEST_F(FractionEditTest, SectionWritesLeaveTheNullState) {
    Edit->SetNull(true);
    Edit->Fraction().SetDenominator(8);
    EXPECT_FALSE(Edit->Null());
    Edit->Fraction().SetNumerator(3);
    EXPECT_EQ(Shown(Edit), "3/8");
    // 3/8 has no whole part; writing a whole part of 2 makes 2 x 8 + 3 = 19 eighths.
    EXPECT_EQ(Edit->Fraction().WholePart(), 0);
    Edit->Fraction().SetWholePart(2); // 2 3/8
    EXPECT_EQ(Shown(Edit), "19/8");
    Edit->SetNull(true);
    EXPECT_EQ(Edit->Fraction().Numerator(), 0); // a null fraction reads 0 parts
}

TEST_F(FractionEditTest, ValueWriters) {
    Edit->SetAsFloat(0.125L);
    EXPECT_EQ(Shown(Edit), "1/8");
    Edit->SetAsNullable(Nullable<Extended>());
    EXPECT_TRUE(Edit->Null());
    Edit->SetAsVariant(QVariant(1.5));
    EXPECT_FALSE(Edit->Null());
    EXPECT_EQ(Shown(Edit), "3/2");
    // Writing an empty fraction nulls the edit.
    Edit->SetAsFraction(TVexlFraction());
    EXPECT_TRUE(Edit->Null());
}

TEST_F(FractionEditTest, NegativeToggle) {
    TVexlUICtrl UI;
    UI.InputSettings().SetNegativeToggle(true);
    Edit->SetUICtrl(&UI);
    FocusByTab(Edit);
    Retype(Edit, "3/4");
    // With the toggle on, "-" negates the whole fraction instead of being typed at the caret, and
    // a second "-" removes the sign again.
    Type(Edit, "-");
    EXPECT_EQ(Shown(Edit), "-3/4");
    EXPECT_EQ(Edit->Sign(), -1);
    Type(Edit, "-");
    EXPECT_EQ(Shown(Edit), "3/4");
    Edit->SetUICtrl(nullptr);
}

TEST_F(FractionEditTest, AllowNegativesOffTurnsTheFractionPositive) {
    Edit->SetAsFraction(TVexlFraction::Create(-7, 2));
    Edit->SetAllowNegatives(false);
    // -7/2 turns into 7/2 when negatives are switched off, and the sign follows.
    EXPECT_EQ(Edit->AsFraction().Numerator(), 7);
    EXPECT_EQ(Edit->Sign(), 1);
}

} // namespace
