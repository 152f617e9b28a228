// The rounding dialog driven from the functions menu's tool.
#include "DialogTestSupport.h"
#include "Dlg.Round.h"
#include "Main.Tools.h"
#include "Vexl.VCL.Edits.Numeric.h"
#include "Vexl.VCL.SpinEdits.h"

namespace apptest {
namespace {

using quillon::TRoundForm;

class RoundTest : public MainFormTest {
protected:
    // Types "a" ahead of the keys, then empties Form->Eqn so a later test can check that the
    // dialog appended nothing to it.
    void Enter(const char* Keys) {
        Type("a");
        Type(Keys);
        Form->Eqn.clear();
    }
};

TEST_F(RoundTest, ShowsTheRoundedValueForThePlaces) {
    Enter("123.456");
    OnDialog<TRoundForm>([&](TRoundForm& D) {
        EXPECT_EQ(D.RoundSE->Value(), 4); // the formatter's places
        struct TCase {
            int Places;
            const char* Shown;
        };
        // Worked on 123.456: -1 rounds to tens and shows 120, -2 gives 100, and -3 gives 0 because
        // 123 is under half of a thousand.
        for (const TCase& C : {TCase{-2, "100"}, TCase{2, "123.46"}, TCase{0, "123"},
                               TCase{-3, "0"}, TCase{-1, "120"}}) {
            TypeInto(D, "RoundSE", std::to_string(C.Places).c_str());
            EXPECT_EQ(TextOf(D, "RoundEdit"), C.Shown) << C.Places;
        }
        // The value kept is the original one, not the rounded display.
        TypeInto(D, "RoundSE", "2");
        // The edit shows 123.46 here but still holds 123.456.
        EXPECT_DOUBLE_EQ(static_cast<double>(D.RoundEdit->AsFloat()), 123.456);
        ClickOn(D, "CancelBtn");
    });
    // The handler registered above drives the dialog that this call opens.
    quillon::RoundClick(*Form);
}

TEST_F(RoundTest, PlacesStopAtMinusAndPlusEighteen) {
    Enter("1");
    OnDialog<TRoundForm>([&](TRoundForm& D) {
        // Thirty up-clicks from 4 would reach 34 and fifty down-clicks would reach -32, so the
        // spin edit must clamp at 18 and -18; at -18 places, 1 shows as 0.
        for (int I = 0; I < 30; ++I) D.RoundSE->UpClick();
        EXPECT_EQ(D.RoundSE->Value(), 18);
        for (int I = 0; I < 50; ++I) D.RoundSE->DownClick();
        EXPECT_EQ(D.RoundSE->Value(), -18);
        EXPECT_EQ(TextOf(D, "RoundEdit"), "0");
        // Alt+L puts the places back to 4, the value the dialog opened with.
        QTest::keyClick(D.focusWidget() ? D.focusWidget() : &D, Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(D.RoundSE->Value(), 4);
        ClickOn(D, "CancelBtn");
    });
    quillon::RoundClick(*Form);
}

TEST_F(RoundTest, TransferRoundsTheCalculatorsValueAndKeepsThePlaces) {
    Enter("2.125");
    const std::string Eqn = Form->Eqn;
    OnDialog<TRoundForm>([&](TRoundForm& D) {
        TypeInto(D, "RoundSE", "2");
        ClickOn(D, "ExitBtn");
    });
    quillon::RoundClick(*Form);
    // 2.125 at 2 places comes back as 2.13, and "round 2" is logged.
    EXPECT_DOUBLE_EQ(static_cast<double>(Engine().GetAsFloat()), 2.13);
    EXPECT_EQ(Form->RndDP, 2);
    EXPECT_EQ(Last(), "round 2");
    EXPECT_EQ(Form->Eqn, Eqn); // nothing appended
}

TEST_F(RoundTest, CancelChangesNothing) {
    Enter("2.125");
    const auto Lines = Trail();
    const int Places = Form->RndDP;
    OnDialog<TRoundForm>([&](TRoundForm& D) {
        TypeInto(D, "RoundSE", "1");
        // Escape leaves the trail, RndDP and the value as they were, though 1 was typed.
        QTest::keyClick(D.focusWidget(), Qt::Key_Escape);
    });
    quillon::RoundClick(*Form);
    EXPECT_EQ(Trail(), Lines);
    EXPECT_EQ(Form->RndDP, Places);
    EXPECT_DOUBLE_EQ(static_cast<double>(Engine().GetAsFloat()), 2.125);
}

} // namespace
} // namespace apptest
