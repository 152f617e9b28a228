#include "Main.Help.h"

#include "Main.Keys.h"
#include "Main.Menus.h"
#include "MainTestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

class HelpTest : public apptest::MainFormTest {
protected:
    void TearDown() override {
        delete HelpWindow();
        apptest::MainFormTest::TearDown();
    }
    QString PageText() { return HelpWindow()->Browser()->toPlainText(); }
    QString PageTitle() {
        return HelpWindow()->Browser()->document()->metaInformation(QTextDocument::DocumentTitle);
    }
};

} // namespace

// Every context number a window carries has a page, and that page exists and has a title.
TEST_F(HelpTest, EveryContextNumberOpensItsPage) {
    const struct {
        int Context;
        const char* Title;
        const char* Contains;
    } Cases[] = {
        {HelpContents, "Quillon Pro", "A first calculation"},
        {HelpKeys, "The keys", "Memory"},
        {HelpPaperTrail, "The paper trail", "Ctrl+T"},
        {HelpMenus, "The menus", "Last Error"},
        {HelpPreferences, "Preferences", "Display style"},
        {HelpDesktop, "Styles, printing, tray and hot key", "Print to PDF"},
        {HelpDms, "The tool dialogs", "Degrees, minutes and seconds"},
        {HelpRounding, "The tool dialogs", "Rounding"},
        {HelpHex, "The tool dialogs", "Hexadecimal"},
        {HelpFractions, "The tool dialogs", "Fractions"},
        {HelpStatistics, "The tool dialogs", "Descriptive statistics"},
        {HelpTimeBetween, "The tool dialogs", "Time between dates"},
        {HelpKeyboardShortcuts, "Keyboard shortcuts", "Ctrl+P"},
        {999999, "Quillon Pro", "Contents"}, // no page of its own: the contents
    };
    for (const auto& C : Cases) {
        ShowHelp(C.Context);
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_TRUE(HelpWindow()->isVisible());
        EXPECT_EQ(PageTitle().toStdString(), C.Title) << C.Context;
        EXPECT_TRUE(PageText().contains(QString::fromUtf8(C.Contains))) << C.Context;
    }
}

TEST_F(HelpTest, BackAndForwardWalkThePagesVisited) {
    ShowHelp(HelpKeys);
    ShowHelp(HelpMenus);
    ShowHelp(HelpKeyboardShortcuts);
    QTextBrowser* B = HelpWindow()->Browser();
    B->backward();
    EXPECT_EQ(PageTitle(), QStringLiteral("The menus"));
    B->backward();
    EXPECT_EQ(PageTitle(), QStringLiteral("The keys"));
    B->forward();
    EXPECT_EQ(PageTitle(), QStringLiteral("The menus"));
}

TEST_F(HelpTest, SearchKeepsThePagesHoldingEveryWord) {
    ShowHelp(HelpContents);
    QListWidget* Contents = HelpWindow()->Contents();
    auto Shown = [Contents] {
        QStringList Titles;
        for (int I = 0; I < Contents->count(); ++I)
            if (!Contents->item(I)->isHidden()) Titles << Contents->item(I)->text();
        return Titles;
    };
    const int All = Contents->count();
    EXPECT_EQ(All, 8);
    HelpWindow()->Search()->setText(QStringLiteral("hexadecimal"));
    EXPECT_TRUE(Shown().contains(QStringLiteral("The tool dialogs")));
    EXPECT_FALSE(Shown().contains(QStringLiteral("The paper trail")));
    HelpWindow()->Search()->setText(QStringLiteral("tray PDF"));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Styles, printing, tray and hot key")});
    HelpWindow()->Search()->setText(QStringLiteral("nosuchwordanywhere"));
    EXPECT_TRUE(Shown().isEmpty());
    HelpWindow()->Search()->clear();
    EXPECT_EQ(Shown().size(), All);
    // Choosing a page from the contents opens it.
    Contents->setCurrentRow(2);
    emit Contents->itemActivated(Contents->item(2));
    EXPECT_EQ(PageTitle(), Contents->item(2)->text());
}

// The shortcuts page lists every row of both levels of the keyboard map.
TEST(KeyboardShortcutsPage, ListsEveryKeyOfBothMaps) {
    QTextDocument Doc;
    Doc.setHtml(KeyboardShortcutsHtml());
    const QString Text = Doc.toPlainText();
    for (const TShortcutDef& S : ShortcutTable()) {
        const QString Key = QKeySequence(S.Key).toString(QKeySequence::NativeText);
        EXPECT_TRUE(Text.contains(Key)) << Key.toStdString();
    }
    int Rows = 0;
    for (const TCharDef& C : CharTable()) {
        ++Rows;
        if (C.Ch >= 'A' && C.Ch <= 'Z')
            EXPECT_TRUE(
                Text.contains(QStringLiteral("%1 or %2").arg(QChar(C.Ch), QChar(C.Ch + 32))))
                << C.Ch;
    }
    // One table row per map row, each with what it does.
    EXPECT_EQ(KeyboardShortcutsHtml().count(QStringLiteral("<tr>")),
              static_cast<qsizetype>(ShortcutTable().size()) + Rows);
    EXPECT_FALSE(KeyboardShortcutsHtml().contains(QStringLiteral("<td></td>")));
    EXPECT_TRUE(Text.contains(QStringLiteral("Print the paper trail")));
    EXPECT_TRUE(Text.contains(QStringLiteral("Add a comment to the paper trail")));
}

// F1 opens the page of the focused control; Shift+F1 and the Help key the window's page;
// the information menu's "Keyboard Shortcuts" its topic.
TEST_F(HelpTest, F1ShiftF1HelpKeyAndMenuOpenTheirPages) {
    Form->CalcPanel->setFocus();
    QTest::keyClick(Form->CalcPanel, Qt::Key_F1);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(PageTitle(), QStringLiteral("The keys"));

    Form->activateWindow();
    Form->LB->setFocus();
    QTest::keyClick(Form->LB, Qt::Key_F1);
    EXPECT_EQ(PageTitle(), QStringLiteral("The paper trail"));

    Click("HelpBtn");
    EXPECT_EQ(PageTitle(), QStringLiteral("Quillon Pro"));

    ShowHelp(HelpKeys);
    Form->activateWindow();
    Form->CalcPanel->setFocus();
    QTest::keyClick(Form->CalcPanel, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(PageTitle(), QStringLiteral("Quillon Pro"));

    QAction* Shortcuts = nullptr;
    for (QAction* A : Form->Menus().InfoPM()->actions())
        if (A->text() == QStringLiteral("&Keyboard Shortcuts")) Shortcuts = A;
    ASSERT_NE(Shortcuts, nullptr);
    EXPECT_TRUE(Shortcuts->isEnabled());
    Shortcuts->trigger();
    EXPECT_EQ(PageTitle(), QStringLiteral("Keyboard shortcuts"));
}
