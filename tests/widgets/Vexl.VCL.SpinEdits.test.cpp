/*
 * Exercises TVexlSpinEdit, an integer edit with an up/down button, on its defaults of 0 to 100,
 * step 1 and page step 10. Keys, buttons, typing and setters all pass the same range check.
 * Without Wrap a value past a limit is clamped to it, and with Wrap it goes to the opposite limit.
 * Typed text is read before stepping and on exit. With the editor disabled, every way of editing
 * the text by hand is blocked, but stepping still works.
 */
#include "Vexl.VCL.SpinEdits.h"

#include "WidgetTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>

using namespace vexl;
using namespace widgettest;

namespace {

struct SpinEditTest : ::testing::Test {
    ScopedDefaultSettings Settings;
    TestWindow Window;
    TVexlSpinEdit* Spin = Window.Add<TVexlSpinEdit>();

    void SetUp() override {
        Spin->setObjectName("DPSpin");
        Spin->resize(60, Spin->height());
        Window.Show();
        FocusByTab(Spin);
    }
    // Sends the key to the spin edit, which SetUp has focused.
    void Press(Qt::Key Key, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
        QTest::keyClick(Spin, Key, Mods);
    }
};

TEST_F(SpinEditTest, StartsAtZeroWithItsDefaults) {
    EXPECT_EQ(Spin->Value(), 0);
    EXPECT_EQ(Shown(Spin), "0");
    EXPECT_EQ(Spin->MinValue(), 0);
    EXPECT_EQ(Spin->MaxValue(), 100);
    EXPECT_EQ(Spin->Step(), 1);
    EXPECT_EQ(Spin->PageStep(), 10);
    EXPECT_FALSE(Spin->Wrap());
    EXPECT_TRUE(Spin->EditorEnabled());
    EXPECT_TRUE(Spin->alignment() & Qt::AlignRight);
}

// Keys from a starting value, with and without Wrap, on 0..100.
struct KeyCase {
    const char* Name;
    bool Wrap;
    Integer Start;
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    Integer After;
};

TEST_F(SpinEditTest, StepsByKeys) {
    // With Wrap, a step from a limit jumps to the other limit, while a step that would overshoot
    // from inside the range stops at the limit. So PageUp from 95 gives 100, and only a further
    // PageUp wraps to 0. Ctrl+PageUp and Ctrl+PageDown go straight to the maximum and the minimum.
    const KeyCase Cases[] = {
        {"up", false, 5, Qt::Key_Up, Qt::NoModifier, 6},
        {"down", false, 5, Qt::Key_Down, Qt::NoModifier, 4},
        {"up at max stays", false, 100, Qt::Key_Up, Qt::NoModifier, 100},
        {"down at min stays", false, 0, Qt::Key_Down, Qt::NoModifier, 0},
        {"page up", false, 50, Qt::Key_PageUp, Qt::NoModifier, 60},
        {"page up near max", false, 95, Qt::Key_PageUp, Qt::NoModifier, 100},
        {"page up at max", false, 100, Qt::Key_PageUp, Qt::NoModifier, 100},
        {"page down near min", false, 5, Qt::Key_PageDown, Qt::NoModifier, 0},
        {"ctrl page up", false, 7, Qt::Key_PageUp, Qt::ControlModifier, 100},
        {"ctrl page down", false, 7, Qt::Key_PageDown, Qt::ControlModifier, 0},
        {"wrap up at max", true, 100, Qt::Key_Up, Qt::NoModifier, 0},
        {"wrap down at min", true, 0, Qt::Key_Down, Qt::NoModifier, 100},
        {"wrap page up at max", true, 100, Qt::Key_PageUp, Qt::NoModifier, 0},
        {"wrap page up near max", true, 95, Qt::Key_PageUp, Qt::NoModifier, 100},
        {"wrap page down at min", true, 0, Qt::Key_PageDown, Qt::NoModifier, 100},
        {"wrap page down near min", true, 3, Qt::Key_PageDown, Qt::NoModifier, 0},
    };
    for (const KeyCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Spin->SetWrap(C.Wrap);
        Spin->SetValue(C.Start);
        Press(C.Key, C.Mods);
        EXPECT_EQ(Spin->Value(), C.After);
        EXPECT_EQ(Shown(Spin), std::to_string(C.After));
    }
}

TEST_F(SpinEditTest, PageUpTwiceFromNinetyFive) {
    Spin->SetValue(95);
    Press(Qt::Key_PageUp);
    EXPECT_EQ(Spin->Value(), 100);
    // Wrap is off, so the second PageUp stays at 100.
    Press(Qt::Key_PageUp);
    EXPECT_EQ(Spin->Value(), 100);
}

TEST_F(SpinEditTest, StepsFromTypedTextNotYetRead) {
    Retype(Spin, "42");
    // The typed 42 is read before stepping, so Up gives 43 and PageDown gives 42 - 10 = 32, not a
    // step from the old value.
    Press(Qt::Key_Up);
    EXPECT_EQ(Spin->Value(), 43);
    Retype(Spin, "42");
    Press(Qt::Key_PageDown);
    EXPECT_EQ(Spin->Value(), 32);
}

TEST_F(SpinEditTest, WritingPassesThroughCheckValue) {
    // Without Wrap an out-of-range value is clamped: 250 becomes 100 and -3 becomes 0. With Wrap,
    // above the maximum goes to the minimum and below the minimum goes to the maximum.
    Spin->SetValue(250);
    EXPECT_EQ(Spin->Value(), 100);
    Spin->SetValue(-3);
    EXPECT_EQ(Spin->Value(), 0);
    Spin->SetWrap(true);
    Spin->SetValue(250);
    EXPECT_EQ(Spin->Value(), 0);
    Spin->SetValue(-3);
    EXPECT_EQ(Spin->Value(), 100);
    Spin->SetMinValue(0);
    Spin->SetMaxValue(18);
    Spin->SetWrap(false);
    // SetAsInteger goes through the same check, so 19 on 0..18 gives 18.
    Spin->SetAsInteger(19);
    EXPECT_EQ(Spin->Value(), 18);
}

TEST_F(SpinEditTest, TypedValueIsCheckedOnExit) {
    struct Case {
        bool Wrap;
        const char* Typed;
        Integer After;
    };
    // Each row gives Wrap, the typed text and the value after leaving; a typed 250 is checked the
    // same way as SetValue(250).
    const Case Cases[] = {{false, "250", 100}, {true, "250", 0}, {false, "37", 37}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Spin->SetWrap(C.Wrap);
        FocusByTab(Spin);
        Retype(Spin, C.Typed);
        LeaveTo(Window.After);
        EXPECT_EQ(Spin->Value(), C.After);
        EXPECT_EQ(Shown(Spin), std::to_string(C.After));
    }
}

TEST_F(SpinEditTest, LettersAreNotTyped) {
    // Only digits are kept as typed; the letter and the point are dropped.
    Retype(Spin, "1x2.3");
    EXPECT_EQ(Shown(Spin), "123");
}

TEST_F(SpinEditTest, WithoutEditorOnlyStepping) {
    Spin->SetEditorEnabled(false);
    Spin->SetValue(12);
    // The cursor sits between the digits, so typing, Backspace or Delete would each change the
    // text if they were let through.
    Spin->setCursorPosition(2);
    Type(Spin, "7");
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Shown(Spin), "12");
    // The line edit's own editing keys, as the platform binds them (on X11 Ctrl+U clears the
    // line and Ctrl+K the rest of it), with the text X11 gives them: Ctrl and a letter give
    // the letter's control character.
    for (QKeySequence::StandardKey Edit :
         {QKeySequence::Delete, QKeySequence::Backspace, QKeySequence::DeleteCompleteLine,
          QKeySequence::DeleteEndOfLine, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfWord, QKeySequence::Undo, QKeySequence::Redo})
        for (const QKeySequence& Keys : QKeySequence::keyBindings(Edit)) {
            // Only the first key combination of each binding is sent.
            const QKeyCombination Combination = Keys[0];
            const Qt::Key Key = Combination.key();
            const Qt::KeyboardModifiers Mods = Combination.keyboardModifiers();
            QString Text;
            // Ctrl with a letter carries the control character Key - Key_A + 1; for example,
            // Ctrl+U gives character 21.
            if (Mods == Qt::ControlModifier && Key >= Qt::Key_A && Key <= Qt::Key_Z)
                Text = QChar(Key - Qt::Key_A + 1);
            // With the cursor at 1 there is text on both sides, so a deletion in either direction
            // would show.
            Spin->setCursorPosition(1);
            QKeyEvent Press(QEvent::KeyPress, Key, Mods, Text);
            QApplication::sendEvent(Spin, &Press);
            EXPECT_EQ(Shown(Spin), "12") << Keys.toString().toStdString();
        }
    // Ctrl+N (null) changes the text by hand too.
    QTest::keyClick(Spin, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Spin->Null());
    EXPECT_EQ(Spin->Value(), 12);
    // Drops are refused too, and a paste over the full selection keeps "12".
    EXPECT_FALSE(Spin->acceptDrops());
    SetClipboard("99");
    Spin->selectAll();
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(Spin), "12");
    Spin->selectAll();
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Shown(Spin), "12");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "12"); // cut became copy
    // Ctrl+C with the text X11 gives it still copies.
    SetClipboard("other");
    Spin->selectAll();
    QKeyEvent Copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    QApplication::sendEvent(Spin, &Copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "12");
    // Stepping still works with the editor off.
    Press(Qt::Key_Up);
    EXPECT_EQ(Spin->Value(), 13);
}

TEST_F(SpinEditTest, PasteWithEditor) {
    SetClipboard("64");
    Spin->selectAll();
    QTest::keyClick(Spin, Qt::Key_V, Qt::ControlModifier);
    LeaveTo(Window.After);
    // With the editor on, a pasted value is read like typed text when the focus leaves.
    EXPECT_EQ(Spin->Value(), 64);
}

TEST_F(SpinEditTest, ReadOnlyBeepsAndKeepsItsValue) {
    Spin->SetValue(10);
    // While read-only, the keys, UpClick and the up button all leave 10 and fire no OnUpClick.
    Spin->SetReadOnly(true);
    int Clicks = 0;
    Spin->OnUpClick = [&](QWidget*) { ++Clicks; };
    Press(Qt::Key_Up);
    Press(Qt::Key_PageUp);
    Spin->UpClick();
    QTest::mouseClick(Spin->Button()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->Value(), 10);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(SpinEditTest, ClickEventsInOrder) {
    std::vector<std::string> Log;
    Spin->OnUpClick = [&](QWidget* Sender) {
        EXPECT_EQ(Sender, Spin);
        Log.push_back("up " + std::to_string(Spin->Value()));
    };
    Spin->OnDownClick = [&](QWidget*) { Log.push_back("down " + std::to_string(Spin->Value())); };
    Spin->OnClick = [&](QWidget*) { Log.push_back("click"); };
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    // Each direction event comes after the step, so OnUpClick already sees 1, and OnClick follows
    // each direction event.
    EXPECT_EQ(Log, (std::vector<std::string>{"up 1", "click", "down 0", "click"}));
}

TEST_F(SpinEditTest, ArrowButtonsStepAndTakeTheFocus) {
    LeaveTo(Window.After);
    // The focus is elsewhere first, so the button click is what brings it back.
    QTest::mouseClick(Spin->Button()->UpButton(), Qt::LeftButton);
    QTest::mouseClick(Spin->Button()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->Value(), 2);
    EXPECT_TRUE(Spin->hasFocus());
    QTest::mouseClick(Spin->Button()->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->Value(), 1);
}

TEST_F(SpinEditTest, HeldButtonRepeats) {
    TVexlSpeedButton* Up = Spin->Button()->UpButton();
    Spin->Button()->SetInterval(30);
    EXPECT_EQ(Spin->Button()->Interval(), 30u);
    QTest::mousePress(Up, Qt::LeftButton);
    EXPECT_TRUE(Up->Repeating());
    // Held for about ten intervals: several repeats, each one step.
    QTest::qWait(330);
    QTest::mouseRelease(Up, Qt::LeftButton);
    EXPECT_FALSE(Up->Repeating());
    // At 30 ms an interval, 330 ms held is about eleven intervals; the check asks only for 4 to
    // leave room for timing slack.
    EXPECT_GE(Spin->Value(), 4);
    const Integer After = Spin->Value();
    QTest::qWait(100);
    EXPECT_EQ(Spin->Value(), After); // released: no more clicks
}

TEST_F(SpinEditTest, ButtonSitsInsideAtTheRight) {
    Spin->resize(80, 26);
    const QRect B = Spin->Button()->geometry();
    // The button is 16 wide and ends within the last 3 pixels of the right edge, and the right
    // text margin of 18 keeps the text from running under it.
    EXPECT_EQ(B.width(), 16);
    EXPECT_LE(B.right(), Spin->width() - 1);
    EXPECT_GE(B.right(), Spin->width() - 4);
    EXPECT_EQ(Spin->textMargins().right(), 18);
    EXPECT_GE(Spin->minimumHeight(), Spin->fontMetrics().height());
}

TEST_F(SpinEditTest, FoundByNameAsItsClass) {
    EXPECT_EQ(Window.Widget()->findChild<TVexlSpinEdit*>("DPSpin"), Spin);
    // findChild by TVexlIntEdit finds it as well, so the spin edit is a TVexlIntEdit.
    EXPECT_EQ(Window.Widget()->findChild<TVexlIntEdit*>("DPSpin"), Spin);
}

} // namespace
