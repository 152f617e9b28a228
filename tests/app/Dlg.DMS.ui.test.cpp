// The degrees/minutes/seconds dialog (DMS key, Alt+D) driven from the main window.
#include "DialogTestSupport.h"
#include "Dlg.DMS.h"
#include "Vexl.VCL.Edits.DMS.h"

#include <cmath>

namespace apptest {
namespace {

using quillon::TDMSForm;

// Each test starts with Enter: it types "a", then the test's keys, then empties Form->Eqn. The
// calculator then holds the value but no expression text, so any text in Eqn afterwards was
// written by the dialog's transfer.
class DMSTest : public MainFormTest {
protected:
    void Enter(const char* Keys) {
        Type("a");
        Type(Keys);
        Form->Eqn.clear();
    }
};

// 12.5 degrees is 12 degrees and 0.5 × 60 = 30 minutes, which gives 12° 30' 0" and 12° 30'. In
// radians it is 12.5 × π / 180 ≈ 0.218166. The "Degrees" choice is preset.
TEST_F(DMSTest, OpensWithTheAngleInFourStyles) {
    Enter("12.5");
    OnDialog<TDMSForm>([&](TDMSForm& D) {
        EXPECT_EQ(TextOf(D, "DMSEdit"), "12° 30' 0\"");
        EXPECT_EQ(TextOf(D, "DMEdit"), "12° 30'");
        EXPECT_EQ(TextOf(D, "Degrees"), "12.5°");
        EXPECT_NEAR(static_cast<double>(D.Radians->AsRadians()), 0.218166, 1e-6);
        EXPECT_TRUE(Find<QRadioButton>(D, "DegreesRB")->isChecked());
        ClickOn(D, "CancelBtn");
    });
    // The lambda above runs while the dialog opened by Alt+D is on screen. It must be registered
    // before this key, and the checks after the key see what the dialog handed back.
    Key(Qt::Key_D, Qt::AltModifier);
}

TEST_F(DMSTest, TransferInDegreesAndInRadians) {
    struct TCase {
        const char* Choice;
        double Value;
        const char* Line;
    };
    // The same angle comes back as 12.5 with the degrees choice and as 12.5π/180 with the radians
    // choice. The trail line of the radians choice ends in " (R)".
    const TCase Cases[] = {{"DegreesRB", 12.5, "DMS: 12° 30' 0\""},
                           {"RadiansRB", 12.5 * M_PI / 180, "DMS: 12° 30' 0\" (R)"}};
    for (const TCase& C : Cases) {
        Enter("12.5");
        // The mark goes before the dialog opens, so SinceMark counts only the lines the transfer
        // adds.
        Mark(*Form);
        OnDialog<TDMSForm>([&](TDMSForm& D) {
            ClickOn(D, C.Choice);
            ClickOn(D, "ExitBtn");
        });
        Key(Qt::Key_D, Qt::AltModifier);
        EXPECT_NEAR(static_cast<double>(Engine().GetAsFloat()), C.Value, 1e-12) << C.Choice;
        const auto Added = SinceMark(*Form);
        // Two lines are added: the tool's line first, then the value entered.
        ASSERT_EQ(Added.size(), 2u);
        EXPECT_EQ(Added[0], C.Line);
        // Enter emptied Eqn, so any text here came from the transfer.
        EXPECT_FALSE(Form->Eqn.empty());
    }
}

TEST_F(DMSTest, EditsRefreshTheOthersClearAndCancel) {
    Enter("1");
    const auto Lines = Trail();
    OnDialog<TDMSForm>([&](TDMSForm& D) {
        // 45.25° gives 0.25 × 60 = 15 minutes. "10 30 36" gives 10 + 30/60 + 36/3600 = 10.51°.
        // Each edit refreshes the others once it is left.
        TypeInto(D, "Degrees", "45.25");
        EXPECT_EQ(TextOf(D, "DMSEdit"), "45° 15' 0\"");
        EXPECT_EQ(TextOf(D, "DMEdit"), "45° 15'");
        TypeInto(D, "DMSEdit", "10 30 36");
        EXPECT_EQ(TextOf(D, "Degrees"), "10.51°");
        // Alt+L clears all the edits to 0° and puts the focus back in the DMS edit.
        QTest::keyClick(D.focusWidget(), Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(TextOf(D, "Degrees"), "0°");
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(D, "DMSEdit"));
        QTest::keyClick(D.focusWidget(), Qt::Key_Escape);
    });
    Key(Qt::Key_D, Qt::AltModifier);
    // Escape cancels, so the trail and the value 1 are untouched.
    EXPECT_EQ(Trail(), Lines);
    EXPECT_EQ(Engine().GetAsFloat(), 1);
}

TEST_F(DMSTest, AngleTooLargeIsReportedAndOpensWithZero) {
    std::vector<std::string> Errors;
    vexl::SetEditErrorHandler(
        [&](QWidget*, const vexl::Exception& E) { Errors.push_back(E.Message()); });
    // 1e30 degrees is reported once through the edit error handler, and the dialog opens showing
    // 0°.
    Enter("1e30");
    const auto Lines = Trail();
    std::string Shown;
    OnDialog<TDMSForm>([&](TDMSForm& D) {
        Shown = TextOf(D, "Degrees");
        ClickOn(D, "CancelBtn");
    });
    Key(Qt::Key_D, Qt::AltModifier);
    // The handler captures the local Errors by reference, so it is removed before Errors goes out
    // of scope.
    vexl::SetEditErrorHandler(nullptr);
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Shown, "0°");
    EXPECT_EQ(Trail(), Lines);
}

} // namespace
} // namespace apptest
