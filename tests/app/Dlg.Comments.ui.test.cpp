// The comment dialog: filling from and writing back the comment settings, the enabling of
// the edits, "Clear", and the keys (Enter anywhere is "Done", Esc cancels, Alt+L clears).
#include "UiTestSupport.h"

#include "Dlg.Comments.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

using namespace quillon;

const TPaperComments Initial{false, "", false, "tester", 0, false};

TEST(CommentForm, ShowsTheDesignedControls) {
    TCommentForm F;
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Add Comment"));
    EXPECT_EQ(F.TitleCB->text(), QStringLiteral("Include Title?"));
    EXPECT_EQ(F.AuthorCB->text(), QStringLiteral("Include Author?"));
    EXPECT_EQ(F.TimeStampRG->title(), QStringLiteral("Time Stamp"));
    EXPECT_EQ(F.NoTimeStampRB->text(), QStringLiteral("No Time Stamp"));
    EXPECT_EQ(F.DateTimeStampRB->text(), QStringLiteral("Date Only Time Stamp"));
    EXPECT_EQ(F.FullTimeStampRB->text(), QStringLiteral("Full Time Stamp"));
    EXPECT_EQ(F.DividerCB->text(), QStringLiteral("Include Divider?"));
    EXPECT_EQ(F.ExitBtn->text(), QStringLiteral("Done"));
    EXPECT_EQ(F.CancelBtn->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(F.ClearBtn->text(), QStringLiteral("C&lear"));
    EXPECT_EQ(F.HelpBtn->text(), QStringLiteral("Help"));
    EXPECT_TRUE(F.ExitBtn->isDefault());
    for (const char* Name : {"TitleCB", "Title", "AuthorCB", "Author", "TimeStampRG", "DividerCB",
                             "ClearBtn", "CancelBtn", "ExitBtn", "HelpBtn"})
        EXPECT_NE(F.findChild<QWidget*>(QString::fromLatin1(Name)), nullptr) << Name;
}

TEST(CommentForm, FillsFromTheSettingsAndGivesThemBack) {
    const TPaperComments Cases[] = {
        Initial,
        {true, "Budget", false, "Ann", 1, true},
        {false, "kept", true, "Bob", 2, false},
        {true, "", true, "", 0, true},
    };
    for (const TPaperComments& C : Cases) {
        TCommentForm F;
        F.LoadFrom(C);
        EXPECT_EQ(F.Settings(), C);
        EXPECT_EQ(F.Title->isEnabled(), C.UseTitle);
        EXPECT_EQ(F.Author->isEnabled(), C.UseAuthor);
    }
}

TEST(CommentForm, CheckBoxesEnableTheirEdits) {
    TCommentForm F;
    F.LoadFrom(Initial);
    EXPECT_FALSE(F.Title->isEnabled());
    EXPECT_FALSE(F.Author->isEnabled());
    F.TitleCB->setChecked(true);
    EXPECT_TRUE(F.Title->isEnabled());
    EXPECT_FALSE(F.Author->isEnabled());
    F.AuthorCB->setChecked(true);
    EXPECT_TRUE(F.Author->isEnabled());
    F.TitleCB->setChecked(false);
    EXPECT_FALSE(F.Title->isEnabled());
}

TEST(CommentForm, ClearEmptiesTitleAndAuthorAndChecksTheDivider) {
    TCommentForm F;
    F.LoadFrom({true, "Budget", true, "Ann", 2, false});
    F.ClearBtnClick();
    EXPECT_EQ(F.Settings(), (TPaperComments{false, "", false, "", 0, true}));
    EXPECT_FALSE(F.Title->isEnabled());
    EXPECT_FALSE(F.Author->isEnabled());
}

// The dialog shown and active, as the user meets it.
class CommentFormKeys : public testing::Test {
protected:
    std::unique_ptr<TCommentForm> F;
    void SetUp() override {
        F = std::make_unique<TCommentForm>();
        F->LoadFrom({true, "Budget", true, "Ann", 1, false});
        F->show();
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    }
};

TEST_F(CommentFormKeys, EnterAnywherePressesDone) {
    for (QWidget* Target :
         std::initializer_list<QWidget*>{F->Title, F->Author, F->TitleCB, F->DateTimeStampRB,
                                         F->CancelBtn, F->ClearBtn, F->HelpBtn}) {
        F->setResult(-1);
        F->show();
        Target->setFocus();
        QTest::keyClick(Target, Qt::Key_Return);
        EXPECT_EQ(F->result(), QDialog::Accepted) << Target->objectName().toStdString();
        EXPECT_FALSE(F->isVisible()) << Target->objectName().toStdString();
    }
    // The settings were not cleared on the way.
    EXPECT_EQ(F->Settings(), (TPaperComments{true, "Budget", true, "Ann", 1, false}));
}

TEST_F(CommentFormKeys, EscCancels) {
    F->Title->setFocus();
    QTest::keyClick(F->Title, Qt::Key_Escape);
    EXPECT_EQ(F->result(), QDialog::Rejected);
    EXPECT_FALSE(F->isVisible());
}

TEST_F(CommentFormKeys, AltLMovesTheFocusToClearAndPressesIt) {
    F->Title->setFocus();
    QTest::keyClick(F->Title, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(uitest::WaitFor([&] { return F->DividerCB->isChecked(); }));
    EXPECT_EQ(F->focusWidget(), F->ClearBtn);
    EXPECT_EQ(F->Settings(), (TPaperComments{false, "", false, "", 0, true}));
    EXPECT_TRUE(F->isVisible());
}

TEST(ExecuteCommentDialog, DoneWritesTheChoicesBack) {
    TPaperComments Comments = Initial;
    uitest::WhenModal<TCommentForm>([](TCommentForm* F) {
        // A first opening: title and author unchecked, their edits disabled.
        EXPECT_FALSE(F->TitleCB->isChecked());
        EXPECT_FALSE(F->Title->isEnabled());
        EXPECT_FALSE(F->AuthorCB->isChecked());
        EXPECT_FALSE(F->Author->isEnabled());
        EXPECT_EQ(F->Author->text(), QStringLiteral("tester"));
        EXPECT_TRUE(F->NoTimeStampRB->isChecked());
        F->AuthorCB->setChecked(true);
        F->FullTimeStampRB->setChecked(true);
        QTest::mouseClick(F->ExitBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(ExecuteCommentDialog(Comments));
    EXPECT_EQ(Comments, (TPaperComments{false, "", true, "tester", 2, false}));
}

TEST(ExecuteCommentDialog, CancelKeepsThePreviousChoices) {
    TPaperComments Comments{true, "Budget", false, "Ann", 1, true};
    const TPaperComments Before = Comments;
    uitest::WhenModal<TCommentForm>([](TCommentForm* F) {
        F->ClearBtnClick();
        QTest::mouseClick(F->CancelBtn, Qt::LeftButton);
    });
    EXPECT_FALSE(ExecuteCommentDialog(Comments));
    EXPECT_EQ(Comments, Before);

    // The next opening shows them again.
    uitest::WhenModal<TCommentForm>([&](TCommentForm* F) {
        EXPECT_EQ(F->Settings(), Before);
        QTest::mouseClick(F->CancelBtn, Qt::LeftButton);
    });
    EXPECT_FALSE(ExecuteCommentDialog(Comments));
}

TEST(ExecuteCommentDialog, TakesTheOwnersFont) {
    QWidget Owner;
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPointSize(11);
    Owner.setFont(Font);
    TPaperComments Comments = Initial;
    int Size = 0;
    uitest::WhenModal<TCommentForm>([&](TCommentForm* F) {
        Size = F->font().pointSize();
        EXPECT_EQ(F->parentWidget(), &Owner);
    });
    EXPECT_FALSE(ExecuteCommentDialog(Comments, &Owner));
    EXPECT_EQ(Size, 11);
}

} // namespace
