/*
 * Tests the integer, 64-bit, float and hex edits side by side. Each typed key is filtered by the
 * edit's accepted characters. A linked UI control adds input behaviour such as the negative
 * toggle, automatic thousands and the keypad decimal. A linked formatter sets separators, decimal
 * places and grouping. On leaving, the text is read into the value, checked against bounds and
 * shown again.
 */
#include "Vexl.VCL.Edits.Numeric.h"

#include "Vexl.Formatters.Components.h"
#include "Vexl.Math.Tools.h"
#include "WidgetTestSupport.h"

using namespace vexl;
using namespace vexl::test;
using namespace widgettest;

namespace {

// Start of the bounds error message; each test appends the limit text it expects.
const std::string Above = "Your entered Value is above the acceptable limit of ";

struct NumericTest : ::testing::Test {
    ScopedDefaultSettings Settings;
    TestWindow Window;
    TVexlIntEdit* Int = Window.Add<TVexlIntEdit>();
    TVexlInt64Edit* Int64Ed = Window.Add<TVexlInt64Edit>();
    TVexlFloatEdit* Float = Window.Add<TVexlFloatEdit>();
    TVexlHexEdit* Hex = Window.Add<TVexlHexEdit>();
    // The UI control and the formatter are held by unique_ptr so a test can destroy one partway
    // through, as NegativeToggle does with the formatter.
    std::unique_ptr<TVexlUICtrl> UI = std::make_unique<TVexlUICtrl>();
    std::unique_ptr<TVexlFormatter> Formatter = std::make_unique<TVexlFormatter>();

    void SetUp() override { Window.Show(); }
    void LinkAll() {
        // Links all four edits to the same UI control and formatter, so a setting changed on
        // either reaches every edit.
        for (TVexlBaseEdit* E : std::initializer_list<TVexlBaseEdit*>{Int, Int64Ed, Float, Hex}) {
            E->SetUICtrl(UI.get());
            E->SetFormatter(Formatter.get());
        }
    }
};

TEST_F(NumericTest, Defaults) {
    EXPECT_EQ(Shown(Int), "0");
    EXPECT_EQ(Int->width(), 80);
    EXPECT_EQ(Int64Ed->width(), 100);
    EXPECT_EQ(Float->width(), 100);
    EXPECT_EQ(Shown(Float), "0.0000");
    EXPECT_EQ(Shown(Hex), "00000000");
    EXPECT_FALSE(Int->AllowAllChars());
    EXPECT_TRUE(Int->AllowNegatives());
    EXPECT_FALSE(Int->BoundsChecking().Active());
    EXPECT_EQ(Float->DecimalPlaces(), 4);
    EXPECT_TRUE(Float->FullAccuracy());
    EXPECT_EQ(Float->ScaleFactor(), 1);
}

// What each edit keeps of the same typed keys.
TEST_F(NumericTest, AcceptedCharacters) {
    struct Case {
        const char* Name;
        QLineEdit* Edit;
        std::function<void()> Setup;
        const char* Typed;
        const char* Kept;
    };
    // In the first case "," and "+" pass because the linked look allows thousands separators,
    // while ".", "e" and letters are dropped. The float edit drops "e" unless scientific notation
    // is on. The hex edit keeps only hexadecimal digits.
    const Case Cases[] = {
        {"int", Int, [] {}, "-1a2,3.4e+", "-12,34+"},
        {"int no thousands (no look)", Int, [] {}, "1,2", "12"},
        {"int no negatives", Int, [this] { Int->SetAllowNegatives(false); }, "-5+", "5+"},
        {"int all chars", Int, [this] { Int->SetAllowAllChars(true); }, "1x", "1x"},
        {"int64", Int64Ed, [] {}, "9x-8", "9-8"},
        {"float", Float, [] {}, "1.5e3x", "1.53"},
        {"float sci", Float, [this] { Float->SetAllowSciNotation(true); }, "1.5E3e", "1.5E3e"},
        {"hex", Hex, [] {}, "09afAFgG-x", "09afAF"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts from the integer edit's defaults, since earlier cases may have switched
        // negatives off or all characters on.
        Int->SetAllowNegatives(true);
        Int->SetAllowAllChars(false);
        // The first case links a look whose sections allow thousands separators.
        if (std::string(C.Name) == "int") Int->SetUICtrl(UI.get());
        if (std::string(C.Name) != "int") Int->SetUICtrl(nullptr);
        C.Setup();
        FocusByTab(C.Edit);
        // Clearing by selection and delete leaves an empty edit, so the whole typed string passes
        // through the filter.
        C.Edit->selectAll();
        C.Edit->del();
        Type(C.Edit, C.Typed);
        EXPECT_EQ(Shown(C.Edit), C.Kept);
    }
}

// Delete and Shift+Delete (cut) stay the line edit's own in edits that take only some
// characters, with the text DEL (127) an X11 keyboard gives the Delete key.
TEST_F(NumericTest, DeleteAndShiftDeleteWithTheTextX11Sends) {
    struct Case {
        const char* Name;
        QLineEdit* Edit;
        const char* Typed;
    };
    const Case Cases[] = {{"int", Int, "123"},
                          {"int64", Int64Ed, "456"},
                          {"float", Float, "1.5"},
                          {"hex", Hex, "ABC"}};
    const QString Del(QChar(0x7F));
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FocusByTab(C.Edit);
        Retype(C.Edit, C.Typed);
        ASSERT_EQ(Shown(C.Edit), C.Typed);
        C.Edit->setCursorPosition(0);
        // The key event carries DEL as its text; the edit must still delete the first character
        // rather than reject the key or insert anything.
        QTest::sendKeyEvent(QTest::Click, C.Edit, Qt::Key_Delete, Del, Qt::NoModifier);
        EXPECT_EQ(Shown(C.Edit), std::string(C.Typed + 1));
        C.Edit->setSelection(0, 1);
        QTest::sendKeyEvent(QTest::Click, C.Edit, Qt::Key_Delete, Del, Qt::ShiftModifier);
        // Shift+Delete cuts the selected character, the second of the typed text: it leaves the
        // edit and lands on the clipboard.
        EXPECT_EQ(Shown(C.Edit), std::string(C.Typed + 2));
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), std::string(1, C.Typed[1]));
    }
}

TEST_F(NumericTest, DecimalSeparatorFollowsTheFormatter) {
    Float->SetFormatter(Formatter.get());
    Formatter->FormatSettings()->SetUseRegional(false);
    Formatter->FormatSettings()->SetDecimalSeparator(",");
    Formatter->FormatSettings()->SetThousandSeparator(".");
    FocusByTab(Float);
    // With "." as the thousands separator and "," as the decimal one, the "." is not kept while
    // typing, and the text reads back as 25.25.
    Retype(Float, "2.5,25");
    EXPECT_EQ(Shown(Float), "25,25");
    LeaveTo(Window.After);
    EXPECT_NEAR_EXT(Float->AsFloat(), 25.25L, 1e-15L);
}

TEST_F(NumericTest, KeypadDecimalTypesTheProcessWideSeparator) {
    TFormatSettings Comma = InvariantFormatSettings();
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = "'";
    // The edit has no formatter here, so the keypad period follows these process-wide settings and
    // types ",".
    ScopedDefaultSettings Pinned(Comma);
    Float->SetUICtrl(UI.get());
    FocusByTab(Float);
    Retype(Float, "3");
    QTest::keyClick(Float, Qt::Key_Period, Qt::KeypadModifier);
    Type(Float, "5");
    EXPECT_EQ(Shown(Float), "3,5");
    UI->InputSettings().SetNumPadDecimal(false);
    QTest::keyClick(Float, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(Shown(Float), "3,5"); // "." is no character of this edit
}

// The negative toggle: "-" negates a non-empty edit.
TEST_F(NumericTest, NegativeToggle) {
    struct Case {
        QLineEdit* Edit;
        const char* Before;
        const char* After;
    };
    LinkAll();
    Formatter.reset(); // plain texts
    UI->InputSettings().SetNegativeToggle(true);
    // Zero stays unsigned, and an empty edit takes "-" as its first character. The float edit's
    // text is shown with its four places once negated.
    const Case Cases[] = {{Int, "25", "-25"},
                          {Int, "-25", "25"},
                          {Int, "0", "0"},
                          {Int, "", "-"},
                          {Int64Ed, "7", "-7"},
                          {Float, "1.5", "-1.5000"},
                          {Float, "0.0000", "0.0000"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::string(C.Before) + " in " + C.Edit->metaObject()->className());
        FocusByTab(C.Edit);
        C.Edit->selectAll();
        C.Edit->del();
        Type(C.Edit, C.Before);
        Type(C.Edit, "-");
        EXPECT_EQ(Shown(C.Edit), C.After);
    }
    // With the toggle off, "-" is an ordinary character typed at the caret, which gives "25-".
    UI->InputSettings().SetNegativeToggle(false);
    FocusByTab(Int);
    Retype(Int, "25");
    Type(Int, "-");
    EXPECT_EQ(Shown(Int), "25-");
}

TEST_F(NumericTest, NegativeToggleSetsTheSign) {
    Int->SetUICtrl(UI.get());
    UI->InputSettings().SetNegativeToggle(true);
    FocusByTab(Int);
    Retype(Int, "25");
    Type(Int, "-");
    // The toggle changes the held value at once, without the edit being left.
    EXPECT_EQ(Int->AsInteger(), -25);
    EXPECT_EQ(Int->Sign(), -1);
    EXPECT_EQ(Int->FontColorShowing(), TColor(0x0000FF));
}

TEST_F(NumericTest, AutoThousandsKeepsTheCaretAmongTheDigits) {
    LinkAll();
    UI->InputSettings().SetAutoThousands(true);
    Formatter->IntegerSettings()->SetShowThousands(true);
    FocusByTab(Int);
    Retype(Int, "1234567");
    EXPECT_EQ(Shown(Int), "1,234,567");
    // Caret position 9 is the end of the 9-character text "1,234,567".
    EXPECT_EQ(Int->cursorPosition(), 9);
    // A digit typed in the middle: the caret stays just after the same digits.
    Int->setCursorPosition(2); // after "1,"
    Type(Int, "9");
    EXPECT_EQ(Shown(Int), "19,234,567");
    // The caret stays after the two digits "19"; in "19,234,567" that is position 3, just past the
    // separator.
    EXPECT_EQ(Int->cursorPosition(), 3);
    // Deleting digits takes separators away again.
    Int->end(false);
    // Four backspaces from the end remove "7", "6", "5" and a comma, leaving the digits 19234;
    // typing "0" makes 192340, regrouped as "192,340".
    for (int I = 0; I < 4; ++I) QTest::keyClick(Int, Qt::Key_Backspace);
    Type(Int, "0");
    EXPECT_EQ(Shown(Int), "192,340");
    // Without the formatter's grouping the text stays as typed.
    Formatter->IntegerSettings()->SetShowThousands(false);
    Retype(Int, "12345");
    EXPECT_EQ(Shown(Int), "12345");
}

TEST_F(NumericTest, CtrlNInAFloatEdit) {
    Float->SetAsFloat(2.5L);
    FocusByTab(Float);
    QTest::keyClick(Float, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Shown(Float), "<empty>");
    // A null float edit reads 0 as a float while its nullable stays empty.
    EXPECT_EQ(Float->AsFloat(), 0);
    EXPECT_TRUE(Float->AsNullable().IsNull());
    Type(Float, "7");
    // While typing, the text stays as typed; the four places appear only when the edit is left.
    EXPECT_EQ(Shown(Float), "7");
    LeaveTo(Window.After);
    EXPECT_EQ(Float->AsFloat(), 7);
    EXPECT_EQ(Shown(Float), "7.0000");
}

TEST_F(NumericTest, FullAccuracySurvivesAVisit) {
    const Extended Third = 1.0L / 3.0L;
    Float->SetAsFloat(Third);
    EXPECT_EQ(Shown(Float), "0.3333");
    FocusByTab(Float);
    LeaveTo(Window.After);
    // With full accuracy, a visit without typing keeps the exact third, not the 0.3333 shown.
    EXPECT_EQ(Float->AsFloat(), Third);
    Float->SetFullAccuracy(false);
    // Turning full accuracy off cuts the value to the four places shown.
    EXPECT_EQ(Float->AsFloat(), 0.3333L);
    Float->SetFullAccuracy(true);
    Float->SetAsFloat(Third);
    FocusByTab(Float);
    Retype(Float, "0.5");
    LeaveTo(Window.After);
    EXPECT_EQ(Float->AsFloat(), 0.5L);
}

TEST_F(NumericTest, ScaleFactor) {
    Float->SetScaleFactor(0);
    // A zero scale factor is taken as 1, and a negative one as its absolute value.
    EXPECT_EQ(Float->ScaleFactor(), 1);
    Float->SetScaleFactor(-100);
    EXPECT_EQ(Float->ScaleFactor(), 100);
    EXPECT_TRUE(Float->IsScaleFactorStored());
    Float->SetAsFloat(0.25L);
    EXPECT_EQ(Shown(Float), "0.2500");
    Float->SetDisplayScaled(true);
    // Shown scaled, the text is the value times 100: 0.25 x 100 = 25.
    EXPECT_EQ(Shown(Float), "25.0000");
    EXPECT_EQ(Float->AsScaledFloat(), 25);
    FocusByTab(Float);
    Retype(Float, "50");
    LeaveTo(Window.After);
    // Typed text is read as scaled too: 50 / 100 = 0.5.
    EXPECT_EQ(Float->AsFloat(), 0.5L);
    Float->SetAsScaledFloat(12.5L);
    // 12.5 / 100 = 0.125.
    EXPECT_EQ(Float->AsFloat(), 0.125L);
    EXPECT_EQ(Shown(Float), "12.5000");
}

TEST_F(NumericTest, DecimalPlacesAndOverride) {
    Float->SetFormatter(Formatter.get());
    Formatter->FloatSettings()->SetDecimalPlaces(2);
    Float->SetAsFloat(1.23456L);
    EXPECT_EQ(Shown(Float), "1.23");
    Float->SetDecimalPlaces(3);
    EXPECT_EQ(Shown(Float), "1.23"); // the formatter's places rule
    Float->SetDecimalOverride(true);
    // The override lets the edit's own 3 places win, so 1.23456 shows as 1.235, and it still does
    // after unlinking.
    EXPECT_EQ(Shown(Float), "1.235");
    Float->SetFormatter(nullptr);
    EXPECT_EQ(Shown(Float), "1.235");
}

TEST_F(NumericTest, BlankOverride) {
    Int->SetBlankOverride(true);
    EXPECT_EQ(Shown(Int), "");
    EXPECT_FALSE(Int->Null());
    Float->SetBlankOverride(true);
    EXPECT_EQ(Shown(Float), "");
    Hex->SetBlankOverride(true);
    EXPECT_EQ(Shown(Hex), "");
    // Blank override blanks only the zero; a value of 3 shows.
    Int->SetAsInteger(3);
    EXPECT_EQ(Shown(Int), "3");
}

TEST_F(NumericTest, AllowNegativesOffTurnsTheValuePositive) {
    Int->SetAsInteger(-12);
    Int->SetAllowNegatives(false);
    EXPECT_EQ(Int->AsInteger(), 12);
    EXPECT_EQ(Int->Sign(), 1);
    Int->SetAsInteger(-3);
    EXPECT_EQ(Int->AsInteger(), 3);
    Int->SetAllowNegatives(true);
    Int->SetAsInteger(std::numeric_limits<Integer>::min());
    Int->SetAllowNegatives(false);
    // The integer minimum has no positive counterpart, so it turns into the maximum.
    EXPECT_EQ(Int->AsInteger(), std::numeric_limits<Integer>::max());
    Float->SetAsFloat(-2.5L);
    Float->SetAllowNegatives(false);
    EXPECT_EQ(Float->AsFloat(), 2.5L);
    // Pasted text cannot bring a negative value in either.
    FocusByTab(Int);
    Int->selectAll();
    SetClipboard("-44");
    QTest::keyClick(Int, Qt::Key_V, Qt::ControlModifier);
    LeaveTo(Window.After);
    EXPECT_EQ(Int->AsInteger(), 44);
}

TEST_F(NumericTest, ValueAccessorsAndNullables) {
    Int->SetAsNullable(Nullable<Integer>());
    EXPECT_TRUE(Int->Null());
    // A null integer edit reads 0.
    EXPECT_EQ(Int->AsInteger(), 0);
    Int->SetAsNullable(Nullable<Integer>(9));
    EXPECT_EQ(Int->AsInteger(), 9);
    EXPECT_EQ(Int->AsVariant().toInt(), 9);
    Int->SetAsVariant(QVariant(-4));
    EXPECT_EQ(Int->AsInteger(), -4);
    Int64Ed->SetAsInt64(9000000000LL);
    // 9000000000 lies outside the 32-bit range, so this shows the 64-bit edit holds it whole.
    EXPECT_EQ(Shown(Int64Ed), "9000000000");
    EXPECT_EQ(Int64Ed->AsVariant().toLongLong(), 9000000000LL);
    Float->SetAsVariant(QVariant());
    EXPECT_TRUE(Float->Null());
    Float->SetAsVariant(QVariant(1.5));
    EXPECT_EQ(Float->AsFloat(), 1.5L);
}

TEST_F(NumericTest, TypedTextIsReadOnExit) {
    struct Case {
        QLineEdit* Edit;
        const char* Typed;
        std::function<bool()> Check;
    };
    Int->SetUICtrl(UI.get()); // allows thousands separators
    // "1,234" is read as 1234 and shown again without separators; the hex value is shown padded to
    // eight digits.
    const Case Cases[] = {
        {Int, "1,234", [this] { return Int->AsInteger() == 1234 && Shown(Int) == "1234"; }},
        {Int, "+17", [this] { return Int->AsInteger() == 17; }},
        {Int64Ed, "-9000000000", [this] { return Int64Ed->AsInt64() == -9000000000LL; }},
        {Float, "2.5", [this] { return Float->AsFloat() == 2.5L && Shown(Float) == "2.5000"; }},
        {Hex, "ff", [this] { return Hex->AsFixedUInt() == 255u && Shown(Hex) == "000000FF"; }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        FocusByTab(C.Edit);
        Retype(C.Edit, C.Typed);
        LeaveTo(Window.After);
        // The streamed text shows the edit's text when a check fails.
        EXPECT_TRUE(C.Check()) << Shown(C.Edit);
    }
}

TEST_F(NumericTest, HexTextsAndBinary) {
    Hex->SetAsFixedUInt(255);
    EXPECT_EQ(Shown(Hex), "000000FF");
    Hex->SetZeroPad(false);
    // Without zero padding only the significant digits show.
    EXPECT_EQ(Shown(Hex), "FF");
    Hex->SetAsFixedUInt(5);
    // 5 is 101 in binary; a null hex edit gives an empty binary text and reads 0.
    EXPECT_EQ(Hex->AsBinary(), "101");
    Hex->SetAsBinary("1111");
    EXPECT_EQ(Hex->AsFixedUInt(), 15u);
    Hex->SetNull(true);
    EXPECT_EQ(Hex->AsBinary(), "");
    EXPECT_EQ(Hex->AsFixedUInt(), 0u);
}

TEST_F(NumericTest, HexGroupedByTheFormatterKeepsEveryDigit) {
    Hex->SetFormatter(Formatter.get());
    Formatter->IntegerSettings()->SetGrouping(egByte);
    Hex->SetAsFixedUInt(0x12345678);
    // Byte grouping puts a blank between each pair of digits; leaving the edit must read all eight
    // digits back.
    EXPECT_EQ(Shown(Hex), "12 34 56 78");
    FocusByTab(Hex);
    LeaveTo(Window.After);
    EXPECT_EQ(Hex->AsFixedUInt(), 0x12345678u);
}

// Hexadecimal as people and programs write it is pasted whole: a prefix or blanks would
// otherwise push the last digits out of the eight characters the edit holds.
TEST_F(NumericTest, HexPasteTakesPrefixedAndSpacedNumbers) {
    // The prefixes 0x, 0X and $, blanks and a line break do not count against the edit's length,
    // so all eight digits arrive; short numbers are read as they are.
    const struct {
        const char* Clipboard;
        Cardinal Value;
    } Cases[] = {{"0xDEADBEEF", 0xDEADBEEF},
                 {"0XdeadBEEF", 0xDEADBEEF},
                 {"$DEADBEEF", 0xDEADBEEF},
                 {"DEAD BEEF", 0xDEADBEEF},
                 {" de ad be ef\n", 0xDEADBEEF},
                 {"0x1f", 0x1F},
                 {"12", 0x12}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Clipboard);
        SetClipboard(C.Clipboard);
        FocusByTab(Hex);
        // Selecting all first makes the paste replace the previous case's value.
        Hex->selectAll();
        QTest::keyClick(Hex, Qt::Key_V, Qt::ControlModifier);
        LeaveTo(Window.After);
        EXPECT_EQ(Hex->AsFixedUInt(), C.Value);
    }
}

// ---------------------------------------------------------------------------
// Bounds on exit

TEST_F(NumericTest, IntegerBoundsForceOnExit) {
    Int->BoundsChecking().SetActive(true);
    // The default bounds force 150 down to 100 and -5 up to 0, while 42 lies inside and is kept.
    const struct {
        const char* Typed;
        Integer After;
    } Cases[] = {{"150", 100}, {"-5", 0}, {"42", 42}};
    for (const auto& C : Cases) {
        FocusByTab(Int);
        Retype(Int, C.Typed);
        LeaveTo(Window.After);
        EXPECT_EQ(Int->AsInteger(), C.After) << C.Typed;
        EXPECT_EQ(Shown(Int), std::to_string(C.After));
    }
}

TEST_F(NumericTest, BoundsExceptionFromLeavingAndFromExitNow) {
    ErrorRecorder Errors;
    Int->BoundsChecking().SetActive(true);
    Int->BoundsChecking().SetForceBounds(false);
    Int->BoundsChecking().SetUseException(true);
    FocusByTab(Int);
    Retype(Int, "150");
    LeaveTo(Window.After);
    ASSERT_EQ(Errors.Messages.size(), 1u);
    // Leaving the edit reports the error once through the recorder and keeps the value; ExitNow
    // raises the same message as an EMathError to its caller.
    EXPECT_EQ(Errors.Messages[0], Above + "100");
    EXPECT_EQ(Int->AsInteger(), 150); // kept
    ExpectError<EMathError>([&] { Int->ExitNow(); }, Above + "100");
}

TEST_F(NumericTest, BoundsHandlerReplacesTheValue) {
    Int->BoundsChecking().SetActive(true);
    // The handler returns the value to use in place of the out-of-range one, here 50.
    Int->SetOnBoundsError([](TObject*, Integer) { return std::optional<Integer>(50); });
    FocusByTab(Int);
    Retype(Int, "999");
    LeaveTo(Window.After);
    EXPECT_EQ(Int->AsInteger(), 50);
    EXPECT_EQ(Shown(Int), "50");
}

TEST_F(NumericTest, FloatBoundsAsDouble) {
    Float->BoundsChecking().SetActive(true);
    // Fourteen places let the typed text carry its tiny excess above 100 into the value.
    Float->SetDecimalPlaces(14);
    FocusByTab(Float);
    Retype(Float, "100.00000000000001");
    LeaveTo(Window.After);
    EXPECT_GT(Float->AsFloat(), 100.0L); // within the relative 1e-13: kept
    FocusByTab(Float);
    Retype(Float, "150");
    LeaveTo(Window.After);
    EXPECT_EQ(Float->AsFloat(), 100.0L);
    Float->SetDecimalPlaces(4);
    EXPECT_EQ(Shown(Float), "100.0000");
}

TEST_F(NumericTest, HexBounds) {
    Hex->BoundsChecking().SetActive(true);
    FocusByTab(Hex);
    Retype(Hex, "12345");
    LeaveTo(Window.After);
    // 0x12345 lies above the hex edit's default bound and is forced to 0xFFFF.
    EXPECT_EQ(Hex->AsFixedUInt(), 0xFFFFu);
}

TEST_F(NumericTest, EnterDoesExitRecomputesAndKeepsTheFocus) {
    Float->SetUICtrl(UI.get());
    UI->InputSettings().SetEnterDoesExit(true);
    Float->BoundsChecking().SetActive(true);
    Extended Seen = -1;
    // OnExit records the value at the moment it runs, to show that the bounds were applied before
    // it.
    Float->OnExit = [&](QWidget*) { Seen = Float->AsFloat(); };
    FocusByTab(Float);
    Retype(Float, "250");
    QTest::keyClick(Float, Qt::Key_Enter);
    // Enter ran the exit steps, so 250 was forced to 100 before OnExit saw it; yet the focus stays
    // in the edit and its new text is selected.
    EXPECT_EQ(Seen, 100);
    EXPECT_TRUE(Float->hasFocus());
    EXPECT_EQ(Float->selectedText().toStdString(), "100.0000");
}

} // namespace
