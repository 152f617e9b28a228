#include "Main.Tray.h"

#include "MainTestSupport.h"

#include <gtest/gtest.h>

using namespace quillon;

namespace {

class TrayTest : public apptest::MainFormTest {
protected:
    std::shared_ptr<apptest::FakeDesktopState> Desktop =
        std::make_shared<apptest::FakeDesktopState>();

    void BeforeStart() override {
        Desktop->TrayAvailable = true;
        ConfigureDesktop();
        apptest::UseFakeDesktop(Desktop);
    }
    virtual void ConfigureDesktop() {}
    void TearDown() override {
        apptest::MainFormTest::TearDown();
        apptest::UseFakeDesktop(std::make_shared<apptest::FakeDesktopState>());
    }
    void UseTrayIcon(bool Use) {
        DS->Preferences.UseTrayIcon = Use;
        Form->UpdatePreferences();
    }
    void Settle() {
        for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
    }
};

class NoTrayTest : public TrayTest {
    void ConfigureDesktop() override { Desktop->TrayAvailable = false; }
};

class TakenHotKeyTest : public TrayTest {
    void ConfigureDesktop() override { Desktop->HotKeysFree = false; }
};

} // namespace

TEST(HotKey, ShowCalcKeyPicksTheCombination) {
    const struct {
        int ShowCalcKey;
        const char* Combination;
    } Cases[] = {{0, "Ctrl+Alt+M"},     {1, "Ctrl+Alt+C"}, {2, "Ctrl+F12"},
                 {3, "Ctrl+Shift+F12"}, {7, "Ctrl+Alt+M"}, {-1, "Ctrl+Alt+M"}};
    for (const auto& C : Cases)
        EXPECT_EQ(HotKeyFor(C.ShowCalcKey).toString(QKeySequence::PortableText).toStdString(),
                  C.Combination)
            << C.ShowCalcKey;
}

// While the icon is up, closing another window (the help) does not end the application.
TEST_F(TrayTest, IconFollowsUseTrayIcon) {
    EXPECT_FALSE(Desktop->IconVisible); // "Use Tray Icon" is off by default
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    UseTrayIcon(true);
    EXPECT_TRUE(Form->Tray().Active());
    EXPECT_TRUE(Desktop->IconVisible);
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    UseTrayIcon(false);
    EXPECT_FALSE(Desktop->IconVisible);
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(TrayTest, ClosingHidesToTheTrayAndExitEnds) {
    UseTrayIcon(true);
    EXPECT_FALSE(Form->close()); // refused: hidden to the tray
    EXPECT_TRUE(Form->isHidden());
    EXPECT_TRUE(Desktop->IconVisible);

    Desktop->Hooks->OnShowItem(); // "&Show" on a hidden calculator shows it
    EXPECT_TRUE(Form->isVisible());
    Desktop->Hooks->OnShowItem(); // and on a shown one hides it
    EXPECT_TRUE(Form->isHidden());
    Desktop->Hooks->OnIconDoubleClicked();
    EXPECT_TRUE(Form->isVisible());

    Desktop->Hooks->OnExitItem(); // "e&xit" ends for real
    EXPECT_FALSE(Desktop->IconVisible);
    EXPECT_TRUE(Form->isHidden());
    EXPECT_FALSE(Form->Tray().Active());
}

TEST_F(TrayTest, WithoutUseTrayIconClosingEnds) {
    EXPECT_TRUE(Form->close());
    EXPECT_TRUE(Form->isHidden());
}

TEST_F(TrayTest, MinimisingGoesToTheTrayAndTheHotKeyBringsItBack) {
    UseTrayIcon(true);
    Form->setWindowState(Qt::WindowMinimized);
    Settle();
    EXPECT_TRUE(Form->isHidden());
    Desktop->Hooks->OnHotKey();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(Form->isMinimized());
}

// Without a system tray the calculator must never be hidden beyond reach: the icon stays off
// and closing ends the application even with "Use Tray Icon" set.
TEST_F(NoTrayTest, ClosingEndsWhenTheDesktopHasNoTray) {
    UseTrayIcon(true);
    EXPECT_FALSE(Form->Tray().Active());
    EXPECT_FALSE(Desktop->IconVisible);
    Form->setWindowState(Qt::WindowMinimized);
    Settle();
    EXPECT_TRUE(Form->isVisible()); // minimised, not hidden
    EXPECT_TRUE(Form->close());
}

TEST_F(TrayTest, HotKeyOfShowCalcKeyIsGrabbedAndReleasedAtExit) {
    EXPECT_EQ(Desktop->Grabbed, HotKeyFor(0)); // at start-up
    Form->Tray().SetShowCalcKey(3);
    EXPECT_EQ(Desktop->Grabbed, HotKeyFor(3));
    EXPECT_TRUE(Form->Tray().HotKeyRegistered());
    for (const std::string& Line : Trail()) EXPECT_EQ(Line.find("Hot key"), std::string::npos);
    Close();
    EXPECT_TRUE(Desktop->Grabbed.isEmpty());
}

// A combination another program holds: one line on the trail, however often it is tried.
TEST_F(TakenHotKeyTest, UnavailableHotKeyIsReportedOnceOnTheTrail) {
    EXPECT_FALSE(Form->Tray().HotKeyRegistered());
    Form->Tray().SetShowCalcKey(2);
    int Reports = 0;
    for (const std::string& Line : Trail())
        if (Line.find("Hot key Ctrl+Alt+M could not be registered") != std::string::npos) ++Reports;
    EXPECT_EQ(Reports, 1);
    EXPECT_EQ(Desktop->Grabs, 2);
    // The calculator goes on.
    Type("2+3=");
    EXPECT_EQ(Display().find('5') != std::string::npos, true) << Display();
}
