#include "Main.Help.h"

#include "Main.Keys.h"
#include "Main.Menus.h"
#include "MainTestSupport.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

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

namespace {

// Whether the help window is blocked by a modal dialog, as the application tells it.
class TBlockedWatch : public QObject {
public:
    TBlockedWatch() { qApp->installEventFilter(this); }
    ~TBlockedWatch() override { qApp->removeEventFilter(this); }
    bool Blocked = false;
    bool Told = false; // whether the application said either way

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        THelpWindow* Help = HelpWindow();
        if (Help && (Watched == Help || Watched == Help->windowHandle()) &&
            (Event->type() == QEvent::WindowBlocked || Event->type() == QEvent::WindowUnblocked)) {
            Blocked = Event->type() == QEvent::WindowBlocked;
            Told = true;
        }
        return false;
    }
};

} // namespace

// Help opened from a modal dialog can be used beside it (a modal dialog blocks the program's
// other windows), and stays open, where it was, once the dialog has closed.
TEST_F(HelpTest, HelpFromAModalDialogIsUsableAndOutlivesIt) {
    // Help already open before the dialog: blocked by it at first.
    ShowHelp(HelpContents);
    TBlockedWatch Watch;
    QDialog Dialog(Form.get());
    bool Ran = false;
    QPoint At;
    QTimer::singleShot(0, &Dialog, [&] {
        Ran = true;
        EXPECT_TRUE(Watch.Told && Watch.Blocked) << "the dialog did not block the help window";
        ShowHelp(HelpKeys);
        QApplication::processEvents();
        EXPECT_FALSE(Watch.Blocked);
        EXPECT_TRUE(HelpWindow()->isVisible());
        EXPECT_EQ(PageTitle(), QStringLiteral("The keys"));
        At = HelpWindow()->pos();
        Dialog.reject();
    });
    Dialog.exec();
    ASSERT_TRUE(Ran);
    ASSERT_NE(HelpWindow(), nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(HelpWindow()->isVisible());
    EXPECT_EQ(HelpWindow()->parentWidget(), nullptr);
    EXPECT_EQ(HelpWindow()->pos(), At);
    EXPECT_EQ(PageTitle(), QStringLiteral("The keys"));
}

// The help window left open does not keep the program running once the calculator closes:
// the application's loop ends with the calculator's window (and closes the help window).
TEST_F(HelpTest, HelpLeftOpenDoesNotKeepTheProgramRunning) {
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    ShowHelp(HelpKeys);
    bool StillRunning = false;
    QTimer::singleShot(0, Form.get(), [this] { Form->close(); });
    QTimer Limit;
    Limit.setSingleShot(true);
    QObject::connect(&Limit, &QTimer::timeout, [&] {
        StillRunning = true;
        QCoreApplication::quit();
    });
    Limit.start(3000);
    QApplication::exec();
    EXPECT_FALSE(StillRunning);
}
