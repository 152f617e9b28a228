// The yes/no confirmation: its look, and which answers give true.
#include "UiTestSupport.h"

#include "General.Dlg.ConfirmMsg.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using namespace quillon;

// Every case shows the same question, which MsgLbl wraps in a centred paragraph.
const QString Question = QStringLiteral("Do you wish to CLEAR the History List?");

TEST(ConfirmMsgForm, HasTheDesignedLook) {
    TConfirmMsgForm F(Question);
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Quillon Pro- Confirmation"));
    EXPECT_EQ(F.HeaderImg->accessibleName(), QStringLiteral("Question32"));
    EXPECT_EQ(F.HeaderLbl->text(), QStringLiteral("Please Confirm"));
    EXPECT_EQ(F.MsgLbl->text(),
              QStringLiteral("<P align=\"center\">Do you wish to CLEAR the History List?</P>"));
    EXPECT_EQ(F.YesBtn->text(), QStringLiteral("Yes"));
    EXPECT_EQ(F.NoBtn->text(), QStringLiteral("No"));
    EXPECT_TRUE(F.YesBtn->isDefault());
    EXPECT_FALSE(F.NoBtn->isDefault());
}

// One scripted way of answering the dialog, and the value Confirm must return for it.
struct AnswerCase {
    const char* Name;
    std::function<void(TConfirmMsgForm*)> Answer;
    bool Expected;
};

TEST(Confirm, TrueOnlyForYes) {
    // Only Yes, by click or by Enter, gives true. Enter with focus on No presses No, not the
    // default Yes. Esc and closing the window both count as no.
    const AnswerCase Cases[] = {
        {"click Yes", [](TConfirmMsgForm* F) { QTest::mouseClick(F->YesBtn, Qt::LeftButton); },
         true},
        {"click No", [](TConfirmMsgForm* F) { QTest::mouseClick(F->NoBtn, Qt::LeftButton); },
         false},
        {"Enter", [](TConfirmMsgForm* F) { QTest::keyClick(F->YesBtn, Qt::Key_Return); }, true},
        {"Esc", [](TConfirmMsgForm* F) { QTest::keyClick(F, Qt::Key_Escape); }, false},
        {"Enter on No",
         [](TConfirmMsgForm* F) {
             F->NoBtn->setFocus();
             QTest::keyClick(F->NoBtn, Qt::Key_Return);
         },
         false},
        {"window closed", [](TConfirmMsgForm* F) { F->close(); }, false},
    };
    for (const AnswerCase& C : Cases) {
        // The answer is set up before Confirm is called, because Confirm returns the answer the
        // dialog was closed with.
        uitest::WhenModal<TConfirmMsgForm>(C.Answer);
        EXPECT_EQ(Confirm(Question), C.Expected) << C.Name;
    }
}

} // namespace
