/*
 * Runs TVexlMemo through key, clipboard and focus events with a linked look component. It checks
 * how Enter, Tab and Escape act in a multi-line editor, its null state and null text, trimming on
 * exit, and its colours. SetUp links UI and gives the memo the focus, so every test starts focused
 * with the look's input and colour settings in force.
 */
#include "Vexl.VCL.Memos.h"

#include "Vexl.Formatters.Components.h"
#include "WidgetTestSupport.h"

using namespace vexl;
using namespace widgettest;

namespace {

struct MemoTest : ::testing::Test {
    ScopedDefaultSettings Settings;
    TestWindow Window;
    TVexlMemo* Memo = Window.Add<TVexlMemo>();
    std::unique_ptr<TVexlUICtrl> UI = std::make_unique<TVexlUICtrl>();

    void SetUp() override {
        Memo->resize(150, 80);
        Memo->SetUICtrl(UI.get());
        Window.Show();
        FocusByTab(Memo);
    }
    // This is the displayed text, which shows the null text while the memo is null, unlike Text().
    std::string Shown() const { return Memo->toPlainText().toStdString(); }
};

TEST_F(MemoTest, EnterIsANewLineUnlessEnterAsTab) {
    struct Case {
        bool EnterAsTab;
        bool EnterDoesExit;
        const char* Text;
        bool KeepsFocus;
    };
    // Each row gives EnterAsTab, EnterDoesExit, the text after typing "1", Enter and then "2" at
    // the end, and whether Enter kept the focus.
    const Case Cases[] = {{false, false, "1\n2", true},
                          {false, true, "1\n2", true}, // EnterDoesExit plays no part
                          {true, false, "12", false}};
    for (const Case& C : Cases) {
        UI->InputSettings().SetEnterAsTab(C.EnterAsTab);
        UI->InputSettings().SetEnterDoesExit(C.EnterDoesExit);
        Memo->SetText("");
        FocusByTab(Memo);
        Type(Memo, "1");
        QTest::keyClick(Memo, Qt::Key_Return);
        EXPECT_EQ(Memo->hasFocus(), C.KeepsFocus) << C.Text;
        // The focus is taken back and the cursor moved to the end, so "2" is appended even after
        // EnterAsTab moved away.
        FocusByTab(Memo);
        Memo->moveCursor(QTextCursor::End);
        Type(Memo, "2");
        EXPECT_EQ(Shown(), C.Text);
    }
}

TEST_F(MemoTest, NullStateByCtrlNAndTyping) {
    Type(Memo, "abc");
    QTest::keyClick(Memo, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Memo->Null());
    EXPECT_EQ(Shown(), "<empty>");
    EXPECT_TRUE(Memo->AsNullable().IsNull());
    EXPECT_EQ(Memo->Text(), "");
    Type(Memo, "x");
    EXPECT_FALSE(Memo->Null());
    EXPECT_EQ(Shown(), "x");
    // With AllowKbdNull off, Ctrl+N no longer makes the memo null.
    UI->InputSettings().SetAllowKbdNull(false);
    QTest::keyClick(Memo, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Memo->Null());
}

TEST_F(MemoTest, NullTextOfTheFormatterAndItsDestruction) {
    auto Formatter = std::make_unique<TVexlFormatter>();
    Formatter->NullSettings()->SetNullStr("(none)");
    Memo->SetFormatter(Formatter.get());
    Memo->SetNull(true);
    EXPECT_EQ(Shown(), "(none)");
    // Destroying the formatter unlinks it, and the null text falls back to "<empty>".
    Formatter.reset();
    EXPECT_EQ(Memo->Formatter(), nullptr);
    EXPECT_EQ(Shown(), "<empty>");
}

TEST_F(MemoTest, PasteRespectsNullAndReadOnly) {
    Memo->SetNull(true);
    SetClipboard("1\n2\n3");
    QTest::keyClick(Memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(Memo->Null());
    // A multi-line paste replaces the null text, and Lines splits it at the newlines.
    EXPECT_EQ(Memo->Lines(), (std::vector<std::string>{"1", "2", "3"}));
    Memo->SetReadOnly(true);
    SetClipboard("other");
    QTest::keyClick(Memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "1\n2\n3");
    EXPECT_EQ(Memo->ColorShowing(), TColor(0xFFFFF0));
}

TEST_F(MemoTest, EscapeUndoesAndExitTrims) {
    UI->InputSettings().SetEscAsUndo(true);
    Type(Memo, "ab");
    // EscAsUndo takes the text back to what it was when the focus came in, here empty.
    QTest::keyClick(Memo, Qt::Key_Escape);
    EXPECT_EQ(Shown(), "");
    Type(Memo, "  value  ");
    int Exits = 0;
    Memo->OnExit = [&](QWidget*) { ++Exits; };
    LeaveTo(Window.After);
    // With no trim settings changed, leaving trims only the trailing blanks, and OnExit runs once.
    EXPECT_EQ(Memo->Text(), "  value");
    EXPECT_EQ(Exits, 1);
}

TEST_F(MemoTest, TabLeavesTheMemo) {
    // Tab moves the focus on instead of inserting a tab character.
    QTest::keyClick(Memo, Qt::Key_Tab);
    EXPECT_FALSE(Memo->hasFocus());
    EXPECT_EQ(Shown(), "");
}

TEST_F(MemoTest, ColoursAndLinkDropping) {
    EXPECT_EQ(Memo->ColorShowing(), TColor(0xE0FFFF)); // focused
    LeaveTo(Window.After);
    EXPECT_EQ(Memo->ColorShowing(), clWindow);
    // Once the look is destroyed, the memo shows its own colour.
    UI.reset();
    EXPECT_EQ(Memo->UICtrl(), nullptr);
    Memo->SetColor(clSilver);
    EXPECT_EQ(Memo->ColorShowing(), clSilver);
}

TEST_F(MemoTest, LinesAndVariant) {
    Memo->SetLines({"a", "b"});
    EXPECT_EQ(Memo->Text(), "a\nb");
    Memo->SetAsVariant(QVariant());
    EXPECT_TRUE(Memo->Null());
    EXPECT_TRUE(Memo->Lines().empty());
    Memo->SetAsNullable(Nullable<std::string>("z"));
    EXPECT_EQ(Memo->AsVariant().toString().toStdString(), "z");
}

} // namespace
