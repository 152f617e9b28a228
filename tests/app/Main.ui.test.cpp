// The main window driven as a user drives it: keys typed into the window, buttons clicked by
// name, and what the window then shows (display, memory display, trail, toggles), what it
// keeps as expression text, what reaches the clipboard and what is written to the
// preferences file.
#include "Dlg.About.h"
#include "Dlg.Comments.h"
#include "General.Dlg.Msg.h"
#include "General.Preferences.h"
#include "Main.Menus.h"
#include "MainTestSupport.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.Math.Conversions.h"

#include "Vexl.VCL.SpinEdits.h"
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace {

using apptest::MainFormTest;

// A run of typed characters and named keys, then what the window must show.
struct KeyRun {
    // Characters handed to Type one by one; letters stand for keys as well as digits and
    // operators.
    const char* Typed;
    // Expected display text; every display value in this file carries a trailing space.
    const char* Display;
    const char* Eqn;
};

// Each run must leave exactly its own text in Eqn. The cases show how keys map: "x" and "X" both
// enter "*", "r" enters " Sqrt " before its argument, "z" and "_" both record " ChangeSign " after
// the value, "k" changes nothing, and "c" clears the entry back to "0 " with empty text.
// "(2+3)*4=" shows that parentheses are kept with a space before each.
TEST_F(MainFormTest, TypedKeysDriveTheCalculatorAndTheExpressionText) {
    const KeyRun Runs[] = {
        {"2+3*4=", "14 ", "2+3*4="},
        {"(2+3)*4=", "20 ", " (2+3) *4="},
        {"3x4=", "12 ", "3*4="},
        {"3X4=", "12 ", "3*4="},
        {"r9=", "3 ", " Sqrt 9="},
        {"1.5+1.5=", "3 ", "1.5+1.5="},
        {"2^10=", "1,024 ", "2^10="},
        {"5z", "-5 ", "5 ChangeSign "},
        {"5_", "-5 ", "5 ChangeSign "},
        {"12k", "12 ", "12"}, // "k" does nothing
        {"12c", "0 ", ""},
    };
    for (const auto& R : Runs) {
        // All clear first so that the engine and display start from zero, then Eqn is emptied so
        // the comparison covers only this run.
        Type("a");
        Form->Eqn.clear();
        Type(R.Typed);
        EXPECT_EQ(Display(), R.Display) << R.Typed;
        EXPECT_EQ(Form->Eqn, R.Eqn) << R.Typed;
    }
}

TEST_F(MainFormTest, SineByLowerAndUpperCase) {
    // Both cases must give " Sin 0=", with the function ahead of its argument.
    for (const char* Key : {"s", "S"}) {
        Type("a");
        Form->Eqn.clear();
        Type(Key);
        Type("0=");
        EXPECT_EQ(Form->Eqn, " Sin 0=") << Key;
        EXPECT_EQ(Display(), "0 ") << Key;
    }
}

// Buttons clicked by object name must give the same result and text as typed keys: 7, *, 6, =
// gives 42 and "7*6=".
TEST_F(MainFormTest, ClickedButtonsMatchTypedKeys) {
    for (const char* Name : {"SevenBtn", "MultiplyBtn", "SixBtn", "EqualsBtn"}) Click(Name);
    EXPECT_EQ(Display(), "42 ");
    EXPECT_EQ(Form->Eqn, "7*6=");
    // No button keeps the focus.
    EXPECT_EQ(QApplication::focusWidget(), Form->CalcPanel);
}

// Each Enter must count as a single equals, whether it reaches the window or the decimal-places
// spin as keypad Enter. The second "=" continues from the result 5, so the text reads "2+3=+1=".
// One result is stored per equals, so two presses give a history of two; a doubled equals would
// give three.
TEST_F(MainFormTest, EnterGivesOneEqualsFromAnyControl) {
    Type("2+3");
    Key(Qt::Key_Return);
    EXPECT_EQ(Display(), "5 ");
    EXPECT_EQ(Form->Eqn, "2+3=");

    Type("+1");
    QTest::keyClick(Form->DPSpin, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Display(), "6 ");
    EXPECT_EQ(Form->Eqn, "2+3=+1=");
    EXPECT_EQ(DS->ResultHistory.size(), 2u);
}

TEST_F(MainFormTest, DigitsTypedIntoTheSpinGoToTheCalculator) {
    // Digits typed into the spin are routed to the calculator. The places stay at the start-up
    // value of 4 rather than becoming 25.
    QTest::keyClicks(Form->DPSpin, QStringLiteral("25"));
    EXPECT_EQ(Display(), "25 ");
    EXPECT_EQ(Form->DPSpin->Value(), 4);
    // The arrows still change the places.
    QTest::keyClick(Form->DPSpin, Qt::Key_Up);
    EXPECT_EQ(Form->DPSpin->Value(), 5);
    EXPECT_EQ(Engine().DecimalPlaces(), 5);
    EXPECT_EQ(DM->DefFormatter->FloatSettings()->DecimalPlaces(), 5);
}

// Delete takes back only the current entry "12": the display goes to 0 and the text to "5+". Then
// "3=" gives 5+3 = 8, both on the display and when Eqn is evaluated.
TEST_F(MainFormTest, DeleteAndClearKeepTheExpressionTextInStep) {
    Type("5+12");
    Key(Qt::Key_Delete);
    EXPECT_EQ(Display(), "0 ");
    EXPECT_EQ(Form->Eqn, "5+");
    Type("3=");
    EXPECT_EQ(Display(), "8 ");
    EXPECT_EQ(Engine().EvaluateStr(Form->Eqn), 8);
}

// C and Delete take back a whole value entered from a menu or the history, also a negative
// one or one in exponent form, and Backspace leaves such a value (and the text) alone: what
// the expression text evaluates to is what the calculator shows.
TEST_F(MainFormTest, ClearAndBackspaceAfterAWholeValueKeepTheTextInStep) {
    struct TCase {
        const char* Before;
        vexl::Extended Value;
        Qt::Key Then; // Escape: the C key
        const char* Rest;
    };
    // Each value is entered whole, as from a menu or the history. For example, "3*" then 25 and
    // Backspace keeps the 25, and "+1=" gives 3*25+1 = 76 on the display. Eqn must evaluate to the
    // same 76. For the first case, Delete removes 300000, so "5=" must give 5 on both sides.
    const TCase Cases[] = {{"", 300000, Qt::Key_Delete, "5="},
                           {"", 1.38064852E-23L, Qt::Key_Escape, "5="},
                           {"", -5, Qt::Key_Delete, "2="},
                           {"3*", 25, Qt::Key_Backspace, "+1="},
                           {"3*", 1E+6, Qt::Key_Backspace, "+1="}};
    for (const TCase& C : Cases) {
        // The key code identifies the failing case in the trace output.
        SCOPED_TRACE(C.Then);
        Type("a");
        Type(C.Before);
        Form->EnterValue(C.Value);
        if (C.Then == Qt::Key_Escape)
            Click("ClearBtn");
        else
            Key(C.Then);
        Type(C.Rest);
        // The check compares the engine's float with the evaluated text, so differences in display
        // formatting do not matter.
        const vexl::Extended Shown = Engine().AsFloat();
        EXPECT_EQ(Engine().EvaluateStr(Form->Eqn), Shown) << Form->Eqn;
    }
}

// Backspace removes one character from both sides: "1.5" becomes "1." and then "1". The final
// "+2=" must evaluate to 3, so the dangling separator is gone too.
TEST_F(MainFormTest, BackspaceRemovesDigitsAndTheSeparator) {
    Type("1.5");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Form->Eqn, "1.");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Form->Eqn, "1");
    EXPECT_EQ(Display(), "1 ");
    Type("+2=");
    EXPECT_EQ(Engine().EvaluateStr(Form->Eqn), 3);
}

TEST_F(MainFormTest, KeypadDecimalEntersTheSeparatorAndTheText) {
    Type("1");
    // The keypad decimal key arrives as Key_Comma with KeypadModifier. It must enter the decimal
    // point, so 1, decimal key, 5 is 1.5 rather than a thousands comma.
    Key(Qt::Key_Comma, Qt::KeypadModifier);
    Type("5");
    EXPECT_EQ(Display(), "1.5 ");
    EXPECT_EQ(Form->Eqn, "1.5");
}

// With thousands shown, a typed comma is kept in the text and 1,234+1 displays "1,235 ". Once the
// formatter hides thousands, the typed comma is dropped, so "1,2" becomes "12".
TEST_F(MainFormTest, ThousandsSeparatorOnlyWhenTheFormatterShowsThousands) {
    Type("1,234+1=");
    EXPECT_EQ(Display(), "1,235 ");
    EXPECT_EQ(Form->Eqn, "1,234+1=");
    DM->DefFormatter->FloatSettings()->SetShowThousands(false);
    Type("a");
    Form->Eqn.clear();
    Type("1,2");
    EXPECT_EQ(Form->Eqn, "12");
}

TEST_F(MainFormTest, ToggleButtonsMirrorTheEngine) {
    QPushButton* Inv = Form->Button("InvBtn");
    Click("InvBtn");
    EXPECT_TRUE(Inv->isChecked());
    Click("InvBtn");
    EXPECT_FALSE(Inv->isChecked());
    // "v" sets the Inv toggle like a click. The inverse sine typed next uses the toggle up, so the
    // button must be unchecked afterwards.
    Type("v");
    EXPECT_TRUE(Inv->isChecked());
    Type("s0.5=");
    EXPECT_FALSE(Inv->isChecked()); // the function used the toggle up
    Type("h");
    EXPECT_TRUE(Form->Button("HypBtn")->isChecked());
}

TEST_F(MainFormTest, AngleKeyCaptionFollowsTheEngine) {
    QPushButton* Rad = Form->Button("RadBtn");
    EXPECT_EQ(Rad->text().toStdString(), Engine().GetAngleModeStr());
    // "m" switches the angle mode. The button caption is read from the engine each time, and the
    // text records the mode name between spaces.
    Type("m");
    EXPECT_EQ(Rad->text().toStdString(), Engine().GetAngleModeStr());
    EXPECT_EQ(Form->Eqn, " " + Engine().GetAngleModeStr() + " ");
}

TEST_F(MainFormTest, CopyPutsTheDisplayWithItsSpaceOnTheClipboard) {
    Type("2+3*4=");
    // The copied text keeps the display's trailing space, "14 ", and the trail notes the copy as
    // its last line.
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "14 ");
    EXPECT_EQ(Last(), "Copy to Clipboard");
    // The clipboard is emptied first so that only a fresh copy by Ctrl+Insert can pass.
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "14 ");
    // Ctrl+Shift+C is no copy.
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

// Traced values: F7 adds 5 to memory and records " MAdd ". F5 copies the memory. "2" then F8
// leaves 5-2 = 3 in memory. F9 brings 3 to the display, and F6 empties the memory to 0.
TEST_F(MainFormTest, MemoryKeysAndMemoryCopy) {
    Type("5");
    Key(Qt::Key_F7);
    EXPECT_EQ(Memory(), "5 ");
    EXPECT_EQ(Form->Eqn, "5 MAdd ");
    Key(Qt::Key_F5);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "5 ");
    Type("2");
    Key(Qt::Key_F8);
    EXPECT_EQ(Memory(), "3 ");
    Key(Qt::Key_F9);
    EXPECT_EQ(Display(), "3 ");
    Key(Qt::Key_F6);
    EXPECT_EQ(Memory(), "0 ");
}

TEST_F(MainFormTest, PasteEntersTheClipboardsNumber) {
    struct PasteCase {
        const char* Clip;
        const char* Display;
        const char* Eqn;
    };
    // Cases: the thousands comma is dropped from the text, parentheses read as a negative value,
    // and text without a number enters 0.
    const PasteCase Cases[] = {
        {"1,234.5", "1,234.5 ", "1234.5"},
        {"(12)", "-12 ", "-12"},
        {"no number", "0 ", "0"},
    };
    for (const auto& C : Cases) {
        Type("a");
        Form->Eqn.clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(C.Clip));
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Display(), C.Display) << C.Clip;
        EXPECT_EQ(Form->Eqn, C.Eqn) << C.Clip;
        // The paste note sits one line above the last trail line.
        EXPECT_EQ(Trail().at(Trail().size() - 2), "Paste from Clipboard");
    }
}

// All clear empties the text and the display and ends the trail with the divider.
TEST_F(MainFormTest, AllClearEmptiesTheTextAndDrawsALine) {
    Type("5+5");
    Type("a");
    EXPECT_EQ(Form->Eqn, "");
    EXPECT_EQ(Display(), "0 ");
    EXPECT_EQ(Last(), "- - - - - - - - - - -");
}

TEST_F(MainFormTest, StartUpFillsTheTrail) {
    // 12 lines: the roll of blanks, the two lines of "Start Display" 3, the divider.
    const std::vector<std::string> Trail = this->Trail();
    // With 12 lines, indices 0 to 8 are the blank roll, 9 and 10 are the start-up notes and 11 is
    // the divider.
    ASSERT_EQ(Trail.size(), 12u);
    EXPECT_EQ(Trail[8], "");
    EXPECT_EQ(Trail[9], "Precedence is ON");
    EXPECT_EQ(Trail[10], "Prefix Functions are ON");
    EXPECT_EQ(Trail[11], "- - - - - - - - - - -");
    EXPECT_EQ(Form->Button("PointBtn")->text(), QStringLiteral("."));
    EXPECT_EQ(Form->Eqn, "");
    EXPECT_EQ(Form->RndDP, 4);
    // The engine starts in grad mode.
    EXPECT_TRUE(Engine().GradMode());
}

TEST_F(MainFormTest, PaperClearKeyWithAnyModifiers) {
    for (auto Modifiers : {Qt::KeyboardModifiers(Qt::NoModifier),
                           Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
        Type("7+8");
        Key(Qt::Key_F2, Modifiers);
        const std::vector<std::string> Trail = this->Trail();
        // The paper clear must react to F2 whatever modifiers are held, and must leave the same 12
        // blank lines as the start-up roll.
        EXPECT_EQ(Trail, std::vector<std::string>(12, ""));
        EXPECT_EQ(Display(), "0 ");
        // The clear is an all clear: the text starts again with it.
        EXPECT_EQ(Form->Eqn, "");
    }
}

TEST_F(MainFormTest, CopyPaperTrailLineAndAll) {
    Key(Qt::Key_F2);
    Key(Qt::Key_F4);
    // Copy all gives one CR LF per trail line, so 12 blanks give twelve pairs.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("\r\n").repeated(12));
    Type("6=");
    Key(Qt::Key_F3);
    // F3 copies only the selected line, here the result "6".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("6"));
    Key(Qt::Key_F4);
    // The roll stays 12 lines long: the three new lines "6", "=" and "6" push out three blanks,
    // leaving 12 - 3 = 9.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString("\r\n").repeated(9) + QStringLiteral("6\r\n=\r\n6\r\n"));
}

// The trail shows the result as "1,234.5". Transfer reads it back and enters it with no thousands
// separator in the text, "1234.5".
TEST_F(MainFormTest, TransferTakesTheSelectedLinesValue) {
    Type("1234.5=");
    Type("a");
    Form->Eqn.clear();
    const auto Found = Form->LB->findItems(QStringLiteral("1,234.5"), Qt::MatchExactly);
    ASSERT_FALSE(Found.isEmpty());
    // The last match is chosen because an earlier line can carry the same text.
    Form->LB->setCurrentItem(Found.back());
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Display(), "1,234.5 ");
    EXPECT_EQ(Form->Eqn, "1234.5");
    EXPECT_EQ(Trail().at(Trail().size() - 2), "Transfer from Paper Trail");
}

// Hiding the paper clears PaperVisible and shrinks the window's size hint. Lines keep arriving
// while it is hidden, so "9" is the last line once it is shown again.
TEST_F(MainFormTest, AltPHidesAndShowsThePaperKeepingItsLines) {
    ASSERT_TRUE(DS->Preferences.PaperVisible);
    const int Shown = Form->sizeHint().height();
    Key(Qt::Key_P, Qt::AltModifier);
    EXPECT_FALSE(DS->Preferences.PaperVisible);
    EXPECT_FALSE(Form->PaperPanel->isVisible());
    EXPECT_LT(Form->sizeHint().height(), Shown);
    Type("9=");
    Key(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(Form->PaperPanel->isVisible());
    EXPECT_EQ(Last(), "9");
}

TEST_F(MainFormTest, PaperSizeFollowsFontAndLines) {
    // The window lays the panel out for "PaperLines" lines of the panel's item height.
    const int Item = Form->PaperPanel->ItemHeight();
    // Integer division applies here. For example, an item height of 15 gives 15*12 + 7 = 187 for
    // the list and 193 for the panel.
    EXPECT_EQ(Form->LB->height(), Item * 12 + Item / 2);
    EXPECT_EQ(Form->PaperPanel->height(), Form->LB->height() + 6);
}

TEST_F(MainFormTest, EscClosesOnlyWithEscAsExit) {
    // The preference is read when the key arrives; no UpdatePreferences call is made between the
    // two presses.
    DS->Preferences.EscAsExit = false;
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Form->isVisible());
    DS->Preferences.EscAsExit = true;
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Form->isVisible());
}

// Other tests reach controls through these object names, and the buttons' "role" property tells
// operator keys from digit keys.
TEST_F(MainFormTest, ControlsCarryTheirNames) {
    for (const char* Name : {"ValueDisplay", "MemoryDisplay", "DPSpin", "LB", "PaperPanel",
                             "CalcPanel", "EqualsBtn", "PointBtn", "RadBtn", "InvBtn"})
        EXPECT_NE(Form->findChild<QWidget*>(QString::fromLatin1(Name)), nullptr) << Name;
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quillon Pro"));
    EXPECT_EQ(Form->Button("AddBtn")->property("role").toString(), QStringLiteral("operator"));
    EXPECT_EQ(Form->Button("SevenBtn")->property("role").toString(), QStringLiteral("digit"));
}

// ---------------------------------------------------------------------------------------
// Start-up and shutdown with the real preferences file

TEST_F(MainFormTest, PreferencesSurviveARestart) {
    Form->DPSpin->SetValue(6);
    Type("5");
    Key(Qt::Key_F7);
    Key(Qt::Key_P, Qt::AltModifier);
    Type("2=3=");
    Form->move(40, 30);
    Restart();
    // The file is read after Restart has saved it: six places, hidden paper and two results in the
    // history. "Initial" is "0" once a file has been written.
    const auto Ini = apptest::ParseIni(apptest::ReadFile(PrefsFile()));
    const auto& Defaults = Ini.at("Defaults");
    EXPECT_EQ(Defaults.at("Initial"), "0");
    EXPECT_EQ(Defaults.at("Decimal Places"), "6");
    EXPECT_EQ(Defaults.at("Paper Visible"), "0");
    EXPECT_EQ(Defaults.at("History Count"), "2");

    EXPECT_EQ(Form->DPSpin->Value(), 6);
    EXPECT_EQ(Engine().DecimalPlaces(), 6);
    EXPECT_EQ(Memory(), "5 ");
    EXPECT_FALSE(Form->PaperPanel->isVisible());
    ASSERT_EQ(DS->ResultHistory.size(), 2u);
    // Index 0 holds 3, the later of the two results.
    EXPECT_EQ(DS->ResultHistory[0], 3);
    EXPECT_TRUE(DS->Preferences.WindowPositionKnown);
}

// With ACMemory set, the memory of 5 restored at start-up is cleared to 0.
TEST_F(MainFormTest, ACMemoryClearsARestoredMemory) {
    Type("5");
    Key(Qt::Key_F7);
    DS->Preferences.ACMemory = true;
    Restart();
    EXPECT_EQ(Memory(), "0 ");
}

// The data folder exists as soon as the window opens, but the preferences file is written only
// when the window closes.
TEST_F(MainFormTest, FirstStartCreatesTheDataFolderAndFile) {
    EXPECT_TRUE(apptest::fs::is_directory(DataFolder()));
    EXPECT_FALSE(apptest::fs::exists(PrefsFile()));
    EXPECT_FALSE(DS->Preferences.Initial);
    Close();
    EXPECT_TRUE(apptest::fs::exists(PrefsFile()));
}

// A stored position far beyond the screen is replaced: the window's centre, at half its frame
// width and height from the returned corner, must fall inside the primary screen's available area.
TEST_F(MainFormTest, OffScreenPositionIsCentredOnThePrimaryScreen) {
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint Far = Form->PlacementFor(Area.right() + 5000, Area.bottom() + 5000);
    EXPECT_TRUE(Area.contains(
        Far + QPoint(Form->frameGeometry().width() / 2, Form->frameGeometry().height() / 2)));
    // A position that leaves part of the window on a screen is taken as stored.
    EXPECT_EQ(Form->PlacementFor(Area.right() - 10, Area.top() + 10),
              QPoint(Area.right() - 10, Area.top() + 10));
}

// A shutdown whose save failed says so, and the next one tries again (the program then warns
// the user; a restart for a changed preference is not made on a failed save).
TEST_F(MainFormTest, AFailedShutdownSaveIsReportedAndTriedAgain) {
    Form->DPSpin->SetValue(7);
    // A folder where the preferences file should be: the file cannot be written.
    apptest::fs::remove(PrefsFile());
    // A directory at the file's path makes every write there fail.
    apptest::fs::create_directories(PrefsFile());
    // A failed save returns false each time, so a second call tries again.
    EXPECT_FALSE(Form->Shutdown());
    EXPECT_FALSE(Form->Shutdown());
    apptest::fs::remove_all(PrefsFile());
    EXPECT_TRUE(Form->Shutdown());
    EXPECT_EQ(apptest::ParseIni(apptest::ReadFile(PrefsFile())).at("Defaults").at("Decimal Places"),
              "7");
    // Done: a later call does not write again.
    apptest::fs::remove(PrefsFile());
    // After one successful save, further calls return true without writing, so the removed file
    // stays absent.
    EXPECT_TRUE(Form->Shutdown());
    EXPECT_FALSE(apptest::fs::exists(PrefsFile()));
}

class OffScreenStartTest : public MainFormTest {
protected:
    void BeforeStart() override {
        apptest::fs::create_directories(DataFolder());
        // The file is written before the window starts, with a position far off every screen and
        // two decimal places.
        apptest::WriteFile(PrefsFile(), "[Defaults]\nInitial=0\nWindow Left=-90000\nWindow "
                                        "Top=-90000\nDecimal Places=2\n");
    }
};

TEST_F(OffScreenStartTest, StoredPositionOffEveryScreenStartsInReach) {
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(Area.intersects(Form->frameGeometry()));
    // The window is moved into reach, but the stored value is left as read until the next save.
    EXPECT_EQ(DS->Preferences.WindowLeft, -90000); // kept until the next save
    EXPECT_EQ(Form->DPSpin->Value(), 2);
}

class DamagedPreferencesTest : public MainFormTest {
protected:
    void BeforeStart() override {
        apptest::fs::create_directories(DataFolder());
        // The explicit length of 29 (11 + 15 + 3 bytes) keeps the embedded NUL and the bytes after
        // it, which a plain C string would cut off at the NUL.
        apptest::WriteFile(PrefsFile(), std::string("[Defaults]\nDecimal Places=\0\xff\xfe", 29));
    }
};

TEST_F(DamagedPreferencesTest, StartsWithTheInitialValues) {
    // The unreadable value gives way to the initial 4 places, and the calculator still works.
    EXPECT_EQ(Form->DPSpin->Value(), 4);
    Type("1+1=");
    EXPECT_EQ(Display(), "2 ");
    // The damaged file is kept beside the new one under the ".bad" suffix.
    EXPECT_TRUE(apptest::fs::exists(PrefsFile() + ".bad"));
}

TEST_F(MainFormTest, NoSaveBeforeTheStartUpWork) {
    // A window closed before its start-up work never read the preferences: it must not
    // overwrite them with the initial values.
    Form->DPSpin->SetValue(7);
    Close();
    apptest::WriteFile(PrefsFile(), "[Defaults]\nDecimal Places=9\n");
    // The data store, module and form are built directly instead of through Open, so the start-up
    // work never runs and Shutdown must leave the file's 9 places untouched.
    DS = std::make_unique<quillon::TGeneralDS>();
    DM = std::make_unique<quillon::TGeneralDM>(*DS);
    Form = std::make_unique<quillon::TMainForm>(*DM);
    Form->Shutdown();
    Form.reset();
    DM.reset();
    EXPECT_EQ(apptest::ParseIni(apptest::ReadFile(PrefsFile())).at("Defaults").at("Decimal Places"),
              "9");
    // Open then runs the full start-up and reads the 9 places back.
    Open();
    EXPECT_EQ(Form->DPSpin->Value(), 9);
}

} // namespace

namespace {

TEST_F(MainFormTest, ADialogsOwnEnterHandlerTakesItsEnterOnly) {
    QWidget Dialog(nullptr, Qt::Dialog);
    QPushButton Inside(&Dialog);
    Dialog.show();
    int Pressed = 0;
    // The handler is registered for this dialog only. Return pressed inside the dialog reaches the
    // handler, and the calculator's text does not change.
    quillon::PushEnterHandler(&Dialog, [&] { ++Pressed; });
    Type("2+2");
    QTest::keyClick(&Inside, Qt::Key_Return);
    EXPECT_EQ(Pressed, 1);
    EXPECT_EQ(Form->Eqn, "2+2"); // the calculator saw nothing
    // Return on the main window is not taken by the dialog's handler, so it still gives 2+2 = 4.
    Key(Qt::Key_Return);
    EXPECT_EQ(Pressed, 1);
    EXPECT_EQ(Display(), "4 ");
    // Once the handler is popped, Return inside the dialog reaches neither the handler nor the
    // calculator; the text stays "2+2=".
    quillon::PopEnterHandler(&Dialog);
    QTest::keyClick(&Inside, Qt::Key_Return);
    EXPECT_EQ(Pressed, 1);
    EXPECT_EQ(Form->Eqn, "2+2="); // a dialog keeps its keys from the calculator
}

} // namespace

namespace {

// "FontSize" 0 (no size of its own) is the windows' 9 points, also after another size.
TEST_F(MainFormTest, FontSizeZeroIsNinePointsAgain) {
    // Going back to 0 after 14 must give 9 points again, not keep the previous 14.
    for (const auto& [Size, Shown] : {std::pair{14, 14}, std::pair{0, 9}, std::pair{11, 11}}) {
        DS->Preferences.FontSize = Size;
        Form->UpdatePreferences();
        EXPECT_EQ(Form->font().pointSize(), Shown) << Size;
    }
}

TEST_F(MainFormTest, HintStateSwitchesTheKeysToolTips) {
    EXPECT_FALSE(Form->Button("SinBtn")->toolTip().isEmpty());
    DS->Preferences.HintState = 0;
    Form->UpdateHintSettings();
    EXPECT_TRUE(Form->DPSpin->toolTip().isEmpty());
    // Every button of the window, the paper trail's too.
    const QList<QPushButton*> Buttons = Form->findChildren<QPushButton*>();
    // More than 40 buttons are required, so the loop below cannot pass vacuously on an almost
    // empty result.
    ASSERT_GT(Buttons.size(), 40);
    for (QPushButton* Btn : Buttons)
        EXPECT_TRUE(Btn->toolTip().isEmpty()) << Btn->objectName().toStdString();
    // HintState 1 restores the tooltips, including the shortcut text on the paper trail's save
    // button.
    DS->Preferences.HintState = 1;
    Form->UpdateHintSettings();
    EXPECT_FALSE(Form->Button("SinBtn")->toolTip().isEmpty());
    EXPECT_EQ(Form->findChild<QPushButton*>(QStringLiteral("SaveBtn"))->toolTip(),
              QStringLiteral("Save the Paper Trail to a Text File (Ctrl+S)"));
}

} // namespace

// ---------------------------------------------------------------------------------------
// The paper-trail panel and the dialogs joined to the window

namespace {

// Runs Act on the modal dialog of type T once the window has opened it (polled every 10 ms,
// given up after two seconds); Seen tells whether it came.
template <class T, class F>
void WhenModal(F Act, std::shared_ptr<bool> Seen, int Tries = 200) {
    // A modal dialog blocks in its own event loop, so the check runs from a timer. Each miss
    // schedules another try 10 ms later with one fewer try left; the default of 200 tries gives
    // about two seconds. Seen is held by shared_ptr and Act by copy, so both stay alive in the
    // pending timers.
    QTimer::singleShot(10, [Act, Seen, Tries]() mutable {
        if (auto* Dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            *Seen = true;
            Act(Dialog);
        } else if (Tries > 0) {
            WhenModal<T>(Act, Seen, Tries - 1);
        }
    });
}

// The comparison is on the exact caption, including any "&" mnemonic; nullptr is returned when no
// action matches.
QAction* MenuItem(QMenu* Menu, const char* Caption) {
    for (QAction* Action : Menu->actions())
        if (Action->text() == QString::fromUtf8(Caption)) return Action;
    return nullptr;
}

TEST_F(MainFormTest, CommentKeyAddsTheDialogsLines) {
    Type("5=");
    const auto Seen = std::make_shared<bool>(false);
    // The dialog handler must be armed before the key that opens the dialog, because that key
    // press does not return until the dialog closes.
    WhenModal<quillon::TCommentForm>(
        [](quillon::TCommentForm* Dialog) {
            Dialog->TitleCB->setChecked(true);
            Dialog->Title->setText(QStringLiteral("Budget 2026"));
            Dialog->DividerCB->setChecked(true);
            QTest::mouseClick(Dialog->ExitBtn, Qt::LeftButton);
        },
        Seen);
    Type("Y");
    ASSERT_TRUE(*Seen);
    const std::vector<std::string> Lines = Trail();
    ASSERT_GE(Lines.size(), 2u);
    // The checked title and the divider are added as the last two trail lines, and UseTitle is
    // stored in the data store.
    EXPECT_EQ(Lines[Lines.size() - 2], "Budget 2026");
    EXPECT_EQ(Lines.back(), "- - - - - - - - - - -");
    EXPECT_TRUE(DS->PaperComments.UseTitle);
    // The comment leaves the calculation as it was.
    EXPECT_EQ(Display(), "5 ");
    EXPECT_EQ(Form->Eqn, "5=");
}

TEST_F(MainFormTest, CancelledCommentAddsNothing) {
    Type("5=");
    const std::vector<std::string> Before = Trail();
    const auto Seen = std::make_shared<bool>(false);
    WhenModal<quillon::TCommentForm>(
        [](quillon::TCommentForm* Dialog) {
            Dialog->TitleCB->setChecked(true);
            QTest::mouseClick(Dialog->CancelBtn, Qt::LeftButton);
        },
        Seen);
    Click("PaperCommentsBtn");
    ASSERT_TRUE(*Seen);
    // Cancel discards the checked title: the trail is unchanged and UseTitle stays false.
    EXPECT_EQ(Trail(), Before);
    EXPECT_FALSE(DS->PaperComments.UseTitle);
    // The lower-case key opens the same dialog.
    const auto SeenAgain = std::make_shared<bool>(false);
    WhenModal<quillon::TCommentForm>(
        [](quillon::TCommentForm* Dialog) { Dialog->CancelBtn->click(); }, SeenAgain);
    Type("y");
    EXPECT_TRUE(*SeenAgain);
    EXPECT_EQ(Trail(), Before);
}

// The same actions are driven by the panel buttons instead of F2, F3, F4 and Ctrl+T, with the same
// results as the keys.
TEST_F(MainFormTest, PanelButtonsByMouseMatchTheirKeys) {
    Type("7+8");
    Click("ClearPaperBtn");
    EXPECT_EQ(Trail(), std::vector<std::string>(12, ""));
    EXPECT_EQ(Display(), "0 ");
    EXPECT_EQ(Form->Eqn, "");

    Type("6*7=");
    Click("CopySelBtn");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
    Click("CopyAllBtn");
    // Copy all ends with the three newest lines, each followed by CR LF.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("7\r\n=\r\n42\r\n")));

    Type("a");
    Form->Eqn.clear();
    const auto Found = Form->LB->findItems(QStringLiteral("42"), Qt::MatchExactly);
    ASSERT_FALSE(Found.isEmpty());
    Form->LB->setCurrentItem(Found.back());
    Click("TransferBtn");
    EXPECT_EQ(Display(), "42 ");
    EXPECT_EQ(Form->Eqn, "42");
    // No panel button keeps the focus: typed keys still reach the calculator.
    EXPECT_EQ(QApplication::focusWidget(), Form->CalcPanel);
    Type("+1=");
    EXPECT_EQ(Display(), "43 ");
    EXPECT_EQ(Engine().EvaluateStr(Form->Eqn), 43);
}

TEST_F(MainFormTest, DoubleClickTransfersTheLine) {
    Type("1234.5=a");
    Form->Eqn.clear();
    const auto Found = Form->LB->findItems(QStringLiteral("1,234.5"), Qt::MatchExactly);
    ASSERT_FALSE(Found.isEmpty());
    const QRect Rect = Form->LB->visualItemRect(Found.back());
    // The events of a real double-click: a click, then the second press as a double-click.
    QTest::mouseClick(Form->LB->viewport(), Qt::LeftButton, Qt::NoModifier, Rect.center());
    QTest::mouseDClick(Form->LB->viewport(), Qt::LeftButton, Qt::NoModifier, Rect.center());
    QTest::mouseRelease(Form->LB->viewport(), Qt::LeftButton, Qt::NoModifier, Rect.center());
    EXPECT_EQ(Display(), "1,234.5 ");
    EXPECT_EQ(Form->Eqn, "1234.5");
    EXPECT_EQ(Trail().at(Trail().size() - 2), "Transfer from Paper Trail");
}

TEST_F(MainFormTest, TransferReadsTheCalculatorsSeparators) {
    // A decimal comma and a thousands point: the line "1.234,5" is 1234.5, not 1.234.
    DM->DefFormatter->FormatSettings()->SetUseRegional(false);
    DM->DefFormatter->FormatSettings()->SetDecimalSeparator(",");
    DM->DefFormatter->FormatSettings()->SetThousandSeparator(".");
    Engine().InputValue(1234.5);
    Type("=a");
    Form->Eqn.clear();
    const auto Found = Form->LB->findItems(QStringLiteral("1.234,5"), Qt::MatchExactly);
    ASSERT_FALSE(Found.isEmpty()) << Form->TrailLines().join('|').toStdString();
    Form->LB->setCurrentItem(Found.back());
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Display(), "1.234,5 ");
    EXPECT_EQ(Form->Eqn, "1234,5");
}

TEST_F(MainFormTest, SaveKeyOpensTheSaveDialogInTheDocumentsFolder) {
    Type("3=");
    const std::vector<std::string> Before = Trail();
    const auto Seen = std::make_shared<bool>(false);
    QString Folder;
    QStringList Chosen;
    WhenModal<QFileDialog>(
        [&](QFileDialog* Dialog) {
            Folder = Dialog->directory().absolutePath();
            Chosen = Dialog->selectedFiles();
            Dialog->reject();
        },
        Seen);
    // The save dialog is only inspected and rejected: its folder must match the panel's save
    // folder, and the suggested file name is the default trail file name.
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(*Seen);
    EXPECT_EQ(Folder, QDir(Form->PaperPanel->SaveFolder()).absolutePath());
    ASSERT_EQ(Chosen.size(), 1);
    EXPECT_TRUE(Chosen.first().endsWith(QStringLiteral("quillon-papertrail.txt")));
    EXPECT_EQ(Trail(), Before); // cancelled: nothing written, nothing changed
}

TEST_F(MainFormTest, FailedSaveIsReportedInTheWarningDialog) {
    Type("3=");
    const std::vector<std::string> Before = Trail();
    const auto Seen = std::make_shared<bool>(false);
    QString Caption, Header, Body;
    WhenModal<quillon::TMsgForm>(
        [&](quillon::TMsgForm* Dialog) {
            Caption = Dialog->windowTitle();
            Header = Dialog->HeaderLbl->text();
            Body = Dialog->MsgLbl->text();
            QTest::mouseClick(Dialog->OkBtn, Qt::LeftButton);
        },
        Seen);
    QString Error;
    // This path is under a folder that does not exist, so SaveToFile fails and fills Error.
    const QString Blocked = QString::fromStdString(DataFolder()) + QStringLiteral("/no/such/x.txt");
    ASSERT_FALSE(Form->PaperPanel->SaveToFile(Blocked, Error));
    ASSERT_TRUE(Form->PaperPanel->OnSaveError);
    // The panel's error callback is invoked directly with that message; it must show a warning
    // dialog naming the file.
    Form->PaperPanel->OnSaveError(Error);
    ASSERT_TRUE(*Seen);
    EXPECT_TRUE(Caption.endsWith(QStringLiteral("- Warning"))) << Caption.toStdString();
    EXPECT_EQ(Header, QStringLiteral("Save Failed"));
    EXPECT_TRUE(Body.contains(QStringLiteral("x.txt"))) << Body.toStdString();
    EXPECT_EQ(Trail(), Before);
}

TEST_F(MainFormTest, LastErrorShowsTheInformationDialog) {
    // Dividing by zero leaves an error behind for the Last Error item to show.
    Type("1/0=");
    const auto Seen = std::make_shared<bool>(false);
    QString Caption, Header, Body;
    WhenModal<quillon::TMsgForm>(
        [&](quillon::TMsgForm* Dialog) {
            Caption = Dialog->windowTitle();
            Header = Dialog->HeaderLbl->text();
            Body = Dialog->MsgLbl->text();
            Dialog->OkBtn->click();
        },
        Seen);
    // The item is found by its caption, including the mnemonic, in the information menu.
    QAction* Item = MenuItem(Form->Menus().InfoPM(), "Last &Error");
    ASSERT_NE(Item, nullptr);
    Item->trigger();
    ASSERT_TRUE(*Seen);
    EXPECT_TRUE(Caption.endsWith(QStringLiteral("- Information")));
    EXPECT_EQ(Header, QStringLiteral("Information"));
    EXPECT_TRUE(Body.contains(QStringLiteral("Last Error: "))) << Body.toStdString();
}

TEST_F(MainFormTest, AboutIsEnabledAndOpensTheAboutBox) {
    QAction* Item = MenuItem(Form->Menus().InfoPM(), "&About");
    ASSERT_NE(Item, nullptr);
    // The About item must be enabled, and triggering it must open the About box, which is then
    // closed by its OK button.
    EXPECT_TRUE(Item->isEnabled());
    const auto Seen = std::make_shared<bool>(false);
    WhenModal<quillon::TAboutForm>([](quillon::TAboutForm* Dialog) { Dialog->OkBtn->click(); },
                                   Seen);
    Item->trigger();
    EXPECT_TRUE(*Seen);
}

} // namespace
