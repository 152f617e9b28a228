/*
 * Drives TVexlEdit and TVexlIntEdit through a shown TestWindow with real key, mouse, focus and
 * clipboard events, and checks their text, null state, events and colours. Each test gets a fresh
 * fixture in which default settings are scoped, and a look component (TVexlUICtrl) and a formatter
 * are created. These reach an edit only when a test links them with SetUICtrl or SetFormatter. The
 * last tests destroy either side of such a link first and check that the observer registrations on
 * the formatter and look component are dropped from both ends.
 */
#include "Vexl.VCL.Edits.h"

#include "Vexl.Formatters.Components.h"
#include "Vexl.VCL.Edits.Numeric.h"
#include "Vexl.VCL.Tools.h"
#include "WidgetTestSupport.h"

#include <QEnterEvent>

using namespace vexl;
using namespace widgettest;

namespace {

// Members are built in declaration order, so Settings is in force before the window and its edits
// exist; the edits belong to Window, while UI and Formatter are held apart so a test can destroy
// them before the edits.
struct EditTest : ::testing::Test {
    ScopedDefaultSettings Settings;
    TestWindow Window;
    TVexlEdit* Edit = Window.Add<TVexlEdit>();
    TVexlIntEdit* Int = Window.Add<TVexlIntEdit>();
    std::unique_ptr<TVexlUICtrl> UI = std::make_unique<TVexlUICtrl>();
    std::unique_ptr<TVexlFormatter> Formatter = std::make_unique<TVexlFormatter>();

    void SetUp() override { Window.Show(); }
    TVexlInputSettings& Input() { return UI->InputSettings(); }
};

TEST_F(EditTest, PlainEditTakesEveryPrintableCharacter) {
    FocusByTab(Edit);
    Type(Edit, "a1 ,.-+éß");
    EXPECT_EQ(Edit->Text(), "a1 ,.-+éß");
    EXPECT_FALSE(Edit->Null());
}

TEST_F(EditTest, CtrlNMakesNullAndTypingStartsAfresh) {
    FocusByTab(Edit);
    Type(Edit, "abc");
    // The handler is set after "abc" is typed; Ctrl+N then counts one change and typing "x" out of
    // the null state a second, so the total is 2.
    int NullChanges = 0;
    Edit->OnNullChange = [&](QWidget* Sender) {
        EXPECT_EQ(Sender, Edit);
        ++NullChanges;
    };
    QTest::keyClick(Edit, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Edit->Null());
    // While null, the display shows a null text ("<empty>" with no formatter) but Text() is empty,
    // so the shown text and the value differ.
    EXPECT_EQ(Shown(Edit), "<empty>");
    EXPECT_EQ(Edit->Text(), "");
    EXPECT_TRUE(Edit->AsNullable().IsNull());
    EXPECT_TRUE(Edit->AsVariant().isNull());
    Type(Edit, "x");
    EXPECT_FALSE(Edit->Null());
    EXPECT_EQ(Shown(Edit), "x");
    EXPECT_EQ(NullChanges, 2);
}

TEST_F(EditTest, NullTextComesFromTheFormatter) {
    Edit->SetFormatter(Formatter.get());
    Formatter->NullSettings()->SetNullStr("n/a");
    Edit->SetNull(true);
    EXPECT_EQ(Shown(Edit), "n/a");
    // A change of the formatter reaches the edit at once.
    Formatter->NullSettings()->SetNullStr("none");
    EXPECT_EQ(Shown(Edit), "none");
    // With its null settings inactive the formatter supplies no null text, and the edit falls back
    // to "<empty>".
    Formatter->NullSettings()->SetActive(false);
    EXPECT_EQ(Shown(Edit), "<empty>");
}

TEST_F(EditTest, CtrlNNeedsAllowKbdNullAndWritability) {
    Edit->SetUICtrl(UI.get());
    Input().SetAllowKbdNull(false);
    Edit->SetText("keep");
    FocusByTab(Edit);
    // AllowKbdNull is off here, so Ctrl+N leaves "keep" alone.
    QTest::keyClick(Edit, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Edit->Null());
    Input().SetAllowKbdNull(true);
    // Allowed again but read-only: Ctrl+N is still ignored, and typed keys are not inserted
    // either.
    Edit->SetReadOnly(true);
    QTest::keyClick(Edit, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Edit->Null());
    Type(Edit, "zz");
    EXPECT_EQ(Edit->Text(), "keep");
}

TEST_F(EditTest, TextAndVariantWriters) {
    Edit->SetNull(true);
    Edit->SetText("hello");
    EXPECT_FALSE(Edit->Null());
    EXPECT_EQ(Shown(Edit), "hello");
    // An invalid QVariant makes the edit null; a string QVariant or a filled Nullable sets the
    // text and clears null.
    Edit->SetAsVariant(QVariant());
    EXPECT_TRUE(Edit->Null());
    Edit->SetAsVariant(QVariant(QStringLiteral("v")));
    EXPECT_EQ(Edit->AsString(), "v");
    Edit->SetAsNullable(Nullable<std::string>("n"));
    EXPECT_EQ(Edit->Text(), "n");
    // Unlike Ctrl+N, Clear marks the edit null but leaves the display empty instead of showing the
    // null text.
    Edit->Clear();
    EXPECT_TRUE(Edit->Null());
    EXPECT_EQ(Shown(Edit), "");
    EXPECT_EQ(Edit->Version(), "1.0.0 (Beta 3)");
}

// Enter under each input setting.
TEST_F(EditTest, EnterByInputSettings) {
    // Each row gives the two settings, whether Enter takes the focus away, how many OnExit calls
    // follow and whether the whole text ends up selected. With both settings on, EnterAsTab wins;
    // EnterDoesExit alone runs one exit but keeps the focus and selects everything.
    struct Case {
        const char* Name;
        bool EnterAsTab;
        bool EnterDoesExit;
        bool FocusMoves;
        int Exits;
        bool AllSelected;
    };
    const Case Cases[] = {
        {"as tab", true, false, true, 1, false},
        {"does exit", false, true, false, 1, true},
        {"as tab wins", true, true, true, 1, false},
        {"nothing", false, false, false, 0, false},
    };
    Int->SetUICtrl(UI.get());
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Input().SetEnterAsTab(C.EnterAsTab);
        Input().SetEnterDoesExit(C.EnterDoesExit);
        FocusByTab(Int);
        Retype(Int, "12");
        // The selection is cleared so that AllSelected reflects only what Enter did.
        Int->deselect();
        int Exits = 0;
        Int->OnExit = [&](QWidget*) {
            ++Exits;
            EXPECT_EQ(Int->AsInteger(), 12); // the value is read before OnExit
        };
        QTest::keyClick(Int, Qt::Key_Return);
        EXPECT_EQ(!Int->hasFocus(), C.FocusMoves);
        EXPECT_EQ(Exits, C.Exits);
        EXPECT_EQ(Int->selectedText() == Int->text(), C.AllSelected);
        // Cleared before the next pass: the lambda refers to this pass's Exits, and the next
        // pass's FocusByTab and Retype run before a new handler is set.
        Int->OnExit = nullptr;
    }
}

TEST_F(EditTest, EscapeUndoesWithEscAsUndo) {
    Edit->SetUICtrl(UI.get());
    Edit->SetText("start");
    FocusByTab(Edit);
    // The cursor goes after "start" with nothing selected, so "xyz" is appended.
    Edit->end(false);
    Type(Edit, "xyz");
    // Without EscAsUndo, Escape leaves the typed text as it is.
    QTest::keyClick(Edit, Qt::Key_Escape);
    EXPECT_EQ(Shown(Edit), "startxyz");
    Input().SetEscAsUndo(true);
    // With EscAsUndo the text goes back to what it was when the focus came in, "start".
    QTest::keyClick(Edit, Qt::Key_Escape);
    EXPECT_EQ(Shown(Edit), "start");
}

TEST_F(EditTest, ArrowsMoveTheFocusWithArrowsAsTab) {
    Edit->SetUICtrl(UI.get());
    FocusByTab(Edit);
    // Without ArrowsAsTab an arrow key keeps the focus in the edit.
    QTest::keyClick(Edit, Qt::Key_Down);
    EXPECT_TRUE(Edit->hasFocus());
    Input().SetArrowsAsTab(true);
    QTest::keyClick(Edit, Qt::Key_Down);
    EXPECT_TRUE(Int->hasFocus());
    FocusByTab(Edit);
    // Up moves to the widget before the edit, Window.Before.
    QTest::keyClick(Edit, Qt::Key_Up);
    EXPECT_TRUE(Window.Before->hasFocus());
    FocusByTab(Edit);
    QTest::keyClick(Edit, Qt::Key_Down, Qt::ShiftModifier); // a modifier: no move
    EXPECT_TRUE(Edit->hasFocus());
}

TEST_F(EditTest, TrimsBlanksOnExit) {
    struct Case {
        bool Trailing;
        bool Leading;
        const char* After;
    };
    // Each row gives trim trailing, trim leading and the text expected after leaving, when "  ab
    // " was typed.
    const Case Cases[] = {
        {true, false, "  ab"}, {false, true, "ab  "}, {true, true, "ab"}, {false, false, "  ab  "}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.After);
        Edit->SetTrimTrailing(C.Trailing);
        Edit->SetTrimLeading(C.Leading);
        FocusByTab(Edit);
        Retype(Edit, "  ab  ");
        // Trimming happens on exit, so the focus has to leave the edit.
        LeaveTo(Window.After);
        EXPECT_EQ(Edit->Text(), C.After);
    }
}

TEST_F(EditTest, PasteIntoANullEditReplacesTheNullText) {
    Edit->SetNull(true);
    FocusByTab(Edit);
    SetClipboard("pasted");
    // Ctrl+V replaces the shown null text instead of adding to it, and clears null.
    QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(Edit->Null());
    EXPECT_EQ(Shown(Edit), "pasted");
    Edit->SetReadOnly(true);
    Edit->selectAll();
    SetClipboard("other");
    // A read-only edit ignores PasteText and keeps "pasted".
    Edit->PasteText();
    EXPECT_EQ(Shown(Edit), "pasted");
}

// Text comes in by typing and pasting, each checked; a drop would pass by both (letters in a
// number, text into the null text), so the edits take none.
TEST_F(EditTest, TakesNoDroppedText) {
    EXPECT_FALSE(Edit->acceptDrops());
    EXPECT_FALSE(Int->acceptDrops());
}

TEST_F(EditTest, ModifiedWhenTheTextChangedSinceEntering) {
    Edit->SetText("a");
    Edit->setModified(false);
    FocusByTab(Edit);
    // Entering and leaving without typing keeps isModified false; typing "b" in between sets it.
    LeaveTo(Window.After);
    EXPECT_FALSE(Edit->isModified());
    FocusByTab(Edit);
    Type(Edit, "b");
    LeaveTo(Window.After);
    EXPECT_TRUE(Edit->isModified());
}

TEST_F(EditTest, OnChangeSeesTheNewValue) {
    std::vector<Integer> Seen;
    Int->OnChange = [&](QWidget*) { Seen.push_back(Int->AsInteger()); };
    FocusByTab(Int);
    // Each typed digit fires OnChange, and AsInteger already reads the new text then, so "47"
    // records 4 and then 47.
    Retype(Int, "47");
    EXPECT_EQ(Seen, (std::vector<Integer>{4, 47}));
}

// ---------------------------------------------------------------------------
// Colours

QColor Base(const QLineEdit* Edit) {
    // The Active Base role is the background a QLineEdit paints its text area with.
    return Edit->palette().color(QPalette::Active, QPalette::Base);
}
QColor Font(const QLineEdit* Edit) {
    return Edit->palette().color(QPalette::Active, QPalette::Text);
}

TEST_F(EditTest, BackgroundByState) {
    Edit->SetUICtrl(UI.get());
    TVexlColorSettings& Colors = UI->ColorSettings();
    // The order shown here, highest first: disabled, read-only, focus, mouse-over (hot tracking),
    // and otherwise clWindow.
    EXPECT_EQ(Edit->ColorShowing(), clWindow);
    FocusByTab(Edit);
    EXPECT_EQ(Edit->ColorShowing(), TColor(0xE0FFFF));
    // TColor keeps its low byte as the first QColor channel, so TColor(0xE0FFFF) becomes
    // QColor(0xFF, 0xFF, 0xE0).
    EXPECT_EQ(Base(Edit), QColor(0xFF, 0xFF, 0xE0));
    Edit->SetReadOnly(true); // read-only outranks focus
    EXPECT_EQ(Edit->ColorShowing(), TColor(0xFFFFF0));
    Edit->setEnabled(false); // disabled outranks everything
    EXPECT_EQ(Edit->ColorShowing(), clBtnFace);
    Edit->setEnabled(true);
    Edit->SetReadOnly(false);
    LeaveTo(Window.After);
    EXPECT_EQ(Edit->ColorShowing(), clWindow);

    // A synthetic enter event is enough to set MouseOver; the real pointer is never moved.
    QEnterEvent Enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(Edit, &Enter);
    EXPECT_TRUE(Edit->MouseOver());
    EXPECT_EQ(Edit->ColorShowing(), TColor(0xD4FF7F));
    Colors.SetShowHotTracking(false); // the change reaches the edit at once
    EXPECT_EQ(Edit->ColorShowing(), clWindow);
    Colors.SetShowHotTracking(true);
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Edit, &Leave);
    // The leave event clears MouseOver, so the plain colour returns.
    EXPECT_EQ(Edit->ColorShowing(), clWindow);

    Colors.SetFocusColor(clNone); // a switched-off colour skips its rule
    FocusByTab(Edit);
    EXPECT_EQ(Edit->ColorShowing(), clWindow);
}

TEST_F(EditTest, OwnColourWithoutAnActiveLook) {
    Edit->SetColor(clRed);
    EXPECT_EQ(Edit->ColorShowing(), clRed);
    EXPECT_EQ(Base(Edit), QColor(255, 0, 0));
    Edit->SetUICtrl(UI.get());
    // Once a look is linked and active it chooses the colour, and the edit's own colour is kept
    // but not shown.
    EXPECT_EQ(Edit->ColorShowing(), clWindow);
    Edit->SetColor(clLime); // stored, not shown while the look is active
    EXPECT_EQ(Edit->ColorShowing(), clWindow);
    UI->ColorSettings().SetActive(false);
    // Switching off the look's colour settings brings back the stored clLime.
    EXPECT_EQ(Edit->ColorShowing(), clLime);
}

TEST_F(EditTest, SignColoursTheFontOfNumericEdits) {
    Int->SetUICtrl(UI.get());
    Edit->SetUICtrl(UI.get());
    std::vector<int> Signs;
    Int->OnSignChange = [&](QWidget*) { Signs.push_back(Int->Sign()); };
    // Each row gives the value written and the font colour expected; -5 and -7 share a sign, so
    // together they make one sign change.
    const struct {
        Integer Value;
        TColor Font;
    } Cases[] = {{-5, 0x0000FF}, {-7, 0x0000FF}, {5, 0x800000}, {0, clWindowText}};
    for (const auto& C : Cases) {
        Int->SetAsInteger(C.Value);
        EXPECT_EQ(Int->FontColorShowing(), C.Font) << C.Value;
        EXPECT_EQ(Font(Int), ToQColor(C.Font));
    }
    EXPECT_EQ(Signs, (std::vector<int>{-1, 1, 0})); // once per change of sign
    Int->SetAsInteger(-1);
    // With sign difference off, a negative value gets the ordinary text colour.
    UI->ColorSettings().SetShowSignDifference(false);
    EXPECT_EQ(Int->FontColorShowing(), clWindowText);
    Edit->SetText("-5"); // the plain edit has no sign
    EXPECT_EQ(Edit->FontColorShowing(), clWindowText);
}

// ---------------------------------------------------------------------------
// Links to the formatter and the look component

TEST_F(EditTest, FormatterDestroyedFirst) {
    Int->SetFormatter(Formatter.get());
    Int->SetUICtrl(UI.get());
    Formatter->IntegerSettings()->SetShowThousands(true);
    Int->SetAsInteger(1234567);
    EXPECT_EQ(Shown(Int), "1,234,567");
    // Destroying the formatter clears the edit's pointer and repaints the value without thousands
    // separators.
    Formatter.reset();
    EXPECT_EQ(Int->Formatter(), nullptr);
    EXPECT_EQ(Shown(Int), "1234567"); // carries on with the defaults
    // Without a look the edit keeps working: the focus gives no colour, and typed values are still
    // read on exit.
    UI.reset();
    EXPECT_EQ(Int->UICtrl(), nullptr);
    FocusByTab(Int);
    EXPECT_EQ(Int->ColorShowing(), clWindow);
    Retype(Int, "5");
    LeaveTo(Window.After);
    EXPECT_EQ(Int->AsInteger(), 5);
}

TEST_F(EditTest, EditDestroyedFirst) {
    Int->SetFormatter(Formatter.get());
    Int->SetUICtrl(UI.get());
    Edit->SetFormatter(Formatter.get());
    // There is one registration per linked edit: Int and Edit on the formatter, and only Int on
    // the look.
    EXPECT_EQ(Formatter->ObserverCount(), 2);
    EXPECT_EQ(UI->ObserverCount(), 1);
    // The edit is deleted directly, not through Window, so its own destructor has to remove both
    // registrations.
    delete Int;
    EXPECT_EQ(Formatter->ObserverCount(), 1);
    EXPECT_EQ(UI->ObserverCount(), 0);
    // Changes after the edit went reach no one.
    Formatter->IntegerSettings()->SetShowThousands(true);
    UI->ColorSettings().SetFocusColor(clRed);
}

TEST_F(EditTest, RelinkingMovesTheRegistration) {
    TVexlFormatter Second;
    Edit->SetFormatter(Formatter.get());
    // Linking a second formatter moves the registration off the first, and nullptr removes it from
    // the second.
    Edit->SetFormatter(&Second);
    EXPECT_EQ(Formatter->ObserverCount(), 0);
    EXPECT_EQ(Second.ObserverCount(), 1);
    Edit->SetFormatter(nullptr);
    EXPECT_EQ(Second.ObserverCount(), 0);
}

TEST_F(EditTest, WindowDestroyedWithLinkedEdits) {
    auto Local = std::make_unique<TestWindow>();
    auto* A = Local->Add<TVexlIntEdit>();
    auto* B = Local->Add<TVexlEdit>();
    A->SetFormatter(Formatter.get());
    B->SetUICtrl(UI.get());
    // Destroying the window destroys both edits, which remove their registrations while Formatter
    // and UI are still alive.
    Local.reset();
    EXPECT_EQ(Formatter->ObserverCount(), 0);
    EXPECT_EQ(UI->ObserverCount(), 0);
}

} // namespace
