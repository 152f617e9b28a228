// The expression dialog (Q) and the main window's evaluation of the edited text.
#include "DialogTestSupport.h"
#include "Dlg.Expressions.h"
#include "Vexl.VCL.Edits.h"

namespace apptest {
namespace {

using quillon::TExpressionForm;

TEST(TrimExpression, TrailingOperatorsThenBlanks) {
    struct TCase {
        const char* In;
        const char* Out;
    };
    const TCase Cases[] = {
        {"2+3*", "2+3"}, {"3x", "3"}, {" 2 + 3 ", "2 + 3"}, {"1+-*/^@x", "1"},
        {"", ""},        {"+-", ""},  {"\t5\n", "5"},       {"sin 30 + ", "sin 30 +"}};
    for (const TCase& C : Cases) EXPECT_EQ(quillon::TrimExpression(C.In), C.Out) << C.In;
}

class ExpressionTest : public MainFormTest {
protected:
    // Unlike the other dialogs' fixtures, Eqn is emptied before the keys are typed. Eqn therefore
    // holds exactly the typed keys as the expression the dialog opens with.
    void Start(const char* Keys) {
        Type("a");
        Form->Eqn.clear();
        Type(Keys);
    }
};

TEST_F(ExpressionTest, TransferEvaluatesWithoutEngineTrailLines) {
    Start("2+3*");
    Mark(*Form);
    std::string Shown;
    OnDialog<TExpressionForm>([&](TExpressionForm& D) {
        Shown = TextOf(D, "Expression");
        // Return goes to the focused widget, or to the dialog itself if nothing has the focus.
        QTest::keyClick(D.focusWidget() ? D.focusWidget() : &D, Qt::Key_Return);
    });
    Type("q");
    // "2+3*" is shown trimmed as "2+3" and evaluates to 5. The trail gets the expression and the
    // value only, not the keys the evaluation replays.
    EXPECT_EQ(Shown, "2+3");
    EXPECT_EQ(Form->Eqn, "2+3");
    EXPECT_EQ(Engine().GetAsFloat(), 5);
    // The expression line, then the value entered; nothing of the evaluation's own keys.
    EXPECT_EQ(SinceMark(*Form), (std::vector<std::string>{"2+3", "5"}));
    EXPECT_EQ(Display(), "5 ");
}

TEST_F(ExpressionTest, EditedTextIsEvaluated) {
    Start("7");
    OnDialog<TExpressionForm>([&](TExpressionForm& D) {
        // After Alt+L the edit is empty and has the focus, so the typed text replaces the
        // expression.
        QTest::keyClick(&D, Qt::Key_L, Qt::AltModifier); // Clear
        EXPECT_EQ(TextOf(D, "Expression"), "");
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(D, "Expression"));
        QTest::keyClicks(D.Expression, QStringLiteral("(1+2)*4-"));
        ClickOn(D, "ExitBtn");
    });
    Type("q");
    EXPECT_EQ(Form->Eqn, "(1+2)*4");
    EXPECT_EQ(Engine().GetAsFloat(), 12);
}

TEST_F(ExpressionTest, CancelKeepsTheTrimmedTextOnly) {
    Start("3x");
    const auto Lines = Trail();
    OnDialog<TExpressionForm>([&](TExpressionForm& D) {
        // "3x" opens as "3". On Escape, Eqn keeps that trimmed text, not the typed "+100", and the
        // value stays 3.
        EXPECT_EQ(TextOf(D, "Expression"), "3");
        QTest::keyClicks(D.Expression, QStringLiteral("+100"));
        QTest::keyClick(D.Expression, Qt::Key_Escape);
    });
    Type("q");
    EXPECT_EQ(Form->Eqn, "3");
    EXPECT_EQ(Trail(), Lines);
    EXPECT_EQ(Engine().GetAsFloat(), 3);
}

TEST_F(ExpressionTest, EmptyExpressionAddsAnEmptyLine) {
    Start("");
    Mark(*Form);
    OnDialog<TExpressionForm>([&](TExpressionForm& D) { ClickOn(D, "ExitBtn"); });
    Type("q");
    // An empty expression adds an empty line and enters 0.
    EXPECT_EQ(SinceMark(*Form), (std::vector<std::string>{"", "0"}));
    EXPECT_EQ(Engine().GetAsFloat(), 0);
}

TEST_F(ExpressionTest, FailingEvaluationShowsTheErrorInsteadOfEnteringZero) {
    // An unknown name, and a division by zero whether at the end or inside a longer expression,
    // each leave an engine error and the error line in the trail. The display shows "Error! ", and
    // the trail pause flag ends cleared.
    const char* Failing[] = {"foo + 1", "1/0", "2+1/0*3"};
    for (const char* Text : Failing) {
        Start("8");
        Mark(*Form);
        OnDialog<TExpressionForm>([&](TExpressionForm& D) {
            D.Expression->SetText(Text);
            ClickOn(D, "ExitBtn");
        });
        Type("q");
        EXPECT_FALSE(Engine().GetLastError().empty()) << Text;
        EXPECT_EQ(SinceMark(*Form), (std::vector<std::string>{Text, "- - - - ERROR - - - -"}));
        EXPECT_EQ(Display(), "Error! ") << Text;
        EXPECT_FALSE(Form->FPauseTrail);
    }
}

} // namespace
} // namespace apptest
