// The fractions dialog driven from the main window: what it shows for the calculator's
// value, its buttons and edits, and what "Transfer" and "Cancel" hand back.
#include "DialogTestSupport.h"
#include "Dlg.Fractions.h"
#include "Main.Tools.h"
#include "Vexl.VCL.Edits.Fraction.h"
#include "Vexl.VCL.Edits.h"

namespace apptest {
namespace {

using quillon::TFractionsForm;

// As in the other dialog tests, Eqn is emptied after the keys, so later text in Eqn comes from the
// transfer.
class FractionsTest : public MainFormTest {
protected:
    void Enter(const char* Keys) {
        Type("a");
        Type(Keys);
        Form->Eqn.clear();
    }
};

TEST_F(FractionsTest, OpensWithTheValueInThreeForms) {
    struct TCase {
        const char* Keys;
        const char* Improper;
        const char* Mixed;
    };
    // 0.75 is 3/4 in both forms. 2.5 is 5/2 improper and "2 1/2" mixed. The whole number 3 shows
    // as plain "3" in both.
    const TCase Cases[] = {{"0.75", "3/4", "3/4"}, {"2.5", "5/2", "2 1/2"}, {"3", "3", "3"}};
    for (const TCase& C : Cases) {
        Enter(C.Keys);
        std::string Improper, Mixed, Decimal;
        OnDialog<TFractionsForm>([&](TFractionsForm& D) {
            Improper = TextOf(D, "ImproperFraction");
            Mixed = TextOf(D, "MixedFraction");
            Decimal = TextOf(D, "DecimalValue");
            ClickOn(D, "CancelBtn");
        });
        quillon::FractionsClick(*Form);
        EXPECT_EQ(Improper, C.Improper) << C.Keys;
        EXPECT_EQ(Mixed, C.Mixed) << C.Keys;
        // The decimal edit is compared as a parsed Extended, not as text, so its formatting does
        // not matter.
        EXPECT_EQ(vexl::Extended(std::stold(Decimal)), vexl::Extended(std::stold(C.Keys)))
            << Decimal;
    }
}

TEST_F(FractionsTest, TransferHandsBackValueTrailLineAndExpressionText) {
    Enter("2.5");
    Mark(*Form);
    OnDialog<TFractionsForm>([&](TFractionsForm& D) {
        // Inverting 5/2 gives 2/5 in both edits. Transfer then enters 0.4, adds "Fraction: 2/5",
        // and writes text starting with "0.4" into Eqn.
        ClickOn(D, "InvertBtn");
        EXPECT_EQ(TextOf(D, "ImproperFraction"), "2/5");
        EXPECT_EQ(TextOf(D, "MixedFraction"), "2/5");
        ClickOn(D, "ExitBtn");
    });
    quillon::FractionsClick(*Form);
    EXPECT_DOUBLE_EQ(static_cast<double>(Engine().GetAsFloat()), 0.4);
    const std::vector<std::string> Added = SinceMark(*Form);
    ASSERT_EQ(Added.size(), 2u); // the tool's line, then the value entered
    EXPECT_EQ(Added[0], "Fraction: 2/5");
    // The value line is the display without its last character, the trailing blank seen as "5 " in
    // other tests.
    EXPECT_EQ(Added[1], Display().substr(0, Display().size() - 1));
    EXPECT_EQ(Form->Eqn.substr(0, 3), "0.4");
}

TEST_F(FractionsTest, CancelChangesNothing) {
    Enter("0.75");
    const auto Lines = Trail();
    const std::string Eqn = Form->Eqn, Shown = Display();
    OnDialog<TFractionsForm>([&](TFractionsForm& D) {
        // A fraction typed and then cancelled with Escape leaves the trail, Eqn, display and the
        // value 0.75 as they were.
        TypeInto(D, "ImproperFraction", "7/8");
        QTest::keyClick(D.focusWidget(), Qt::Key_Escape);
    });
    quillon::FractionsClick(*Form);
    EXPECT_EQ(Trail(), Lines);
    EXPECT_EQ(Form->Eqn, Eqn);
    EXPECT_EQ(Display(), Shown);
    EXPECT_DOUBLE_EQ(static_cast<double>(Engine().GetAsFloat()), 0.75);
}

TEST_F(FractionsTest, EditsRefreshEachOtherWhenLeft) {
    Enter("1");
    OnDialog<TFractionsForm>([&](TFractionsForm& D) {
        // "1 3/4" becomes 7/4 improper, and 0.5 becomes 1/2 in both forms. "6/8" typed into the
        // improper edit is copied unreduced to the mixed edit until Alt+R reduces it to 3/4.
        TypeInto(D, "MixedFraction", "1 3/4");
        EXPECT_EQ(TextOf(D, "ImproperFraction"), "7/4");
        TypeInto(D, "DecimalValue", "0.5");
        EXPECT_EQ(TextOf(D, "ImproperFraction"), "1/2");
        EXPECT_EQ(TextOf(D, "MixedFraction"), "1/2");
        TypeInto(D, "ImproperFraction", "6/8");
        EXPECT_EQ(TextOf(D, "MixedFraction"), "6/8");
        QTest::keyClick(D.focusWidget(), Qt::Key_R, Qt::AltModifier); // Reduce
        EXPECT_EQ(TextOf(D, "ImproperFraction"), "3/4");
        D.ImproperFraction->setFocus();
        // Alt+L needs the focus in the fraction edit. It zeroes only the numerator: the edit shows
        // "0" while the denominator stays 4.
        QTest::keyClick(D.ImproperFraction, Qt::Key_L, Qt::AltModifier); // Clear
        // The numerator goes, the denominator stays.
        EXPECT_EQ(TextOf(D, "ImproperFraction"), "0");
        EXPECT_EQ(D.ImproperFraction->Fraction().Denominator(), 4u);
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(D, "ImproperFraction"));
        TypeInto(D, "ImproperFraction", "9/4");
        // Enter in an edit is "Transfer" and takes the value typed.
        QTest::keyClick(D.focusWidget(), Qt::Key_Return);
    });
    // The mark is placed after the lambda is registered but before FractionsClick opens the
    // dialog. The first added line is the tool's "Fraction: 9/4", and 9/4 = 2.25 is entered.
    Mark(*Form);
    quillon::FractionsClick(*Form);
    EXPECT_EQ(SinceMark(*Form).at(0), "Fraction: 9/4");
    EXPECT_DOUBLE_EQ(static_cast<double>(Engine().GetAsFloat()), 2.25);
}

// Inverting 0 reports "Division by Zero". After that, Exit leaves the dialog open, so Cancel is
// needed to close it, and the trail is unchanged.
TEST_F(FractionsTest, InvertingZeroReportsDivisionByZeroAndKeepsTheDialogOpen) {
    std::vector<std::string> Errors;
    vexl::SetEditErrorHandler(
        [&](QWidget*, const vexl::Exception& E) { Errors.push_back(E.Message()); });
    Enter("0");
    const auto Lines = Trail();
    bool StillOpen = false;
    OnDialog<TFractionsForm>([&](TFractionsForm& D) {
        ClickOn(D, "InvertBtn");
        ClickOn(D, "ExitBtn");
        StillOpen = D.isVisible();
        ClickOn(D, "CancelBtn");
    });
    quillon::FractionsClick(*Form);
    // The handler is removed before the captured Errors vector goes out of scope.
    vexl::SetEditErrorHandler(nullptr);
    ASSERT_FALSE(Errors.empty());
    EXPECT_EQ(Errors.front(), "Division by Zero");
    EXPECT_TRUE(StillOpen);
    EXPECT_EQ(Trail(), Lines);
}

// 1e30 cannot be held as a fraction. It is reported exactly once, and the dialog opens with "0".
TEST_F(FractionsTest, ValueBeyondAFractionIsReportedAndOpensWithZero) {
    std::vector<std::string> Errors;
    vexl::SetEditErrorHandler(
        [&](QWidget*, const vexl::Exception& E) { Errors.push_back(E.Message()); });
    Enter("1e30");
    const auto Lines = Trail();
    std::string Shown;
    OnDialog<TFractionsForm>([&](TFractionsForm& D) {
        Shown = TextOf(D, "ImproperFraction");
        ClickOn(D, "CancelBtn");
    });
    quillon::FractionsClick(*Form);
    vexl::SetEditErrorHandler(nullptr);
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Shown, "0");
    EXPECT_EQ(Trail(), Lines);
}

} // namespace
} // namespace apptest
