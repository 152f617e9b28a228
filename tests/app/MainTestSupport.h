// Test support for the window tests: a private settings folder (AppTestSupport), then the
// data module and the main window as the program builds them, shown on the offscreen
// platform with its start-up work done. Keys are typed into the calculator panel through
// the application, so the window's key filter sees them as it sees real ones.
#pragma once

#include "AppTestSupport.h"
#include "General.DM.h"
#include "General.DS.h"
#include "Main.PaperTrail.h"
#include "Main.Tray.h"
#include "Main.h"
#include "Vexl.Calculator.Engine.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace apptest {

// What the fake desktop offers and what the calculator asked of it; shared with the test,
// so it outlives the window.
struct FakeDesktopState {
    bool TrayAvailable = false;
    bool HotKeysFree = true;
    bool IconVisible = false;
    QKeySequence Grabbed; // empty when none is held
    int Grabs = 0;
    quillon::TDesktopHooks* Hooks = nullptr; // the window's, to press the icon and the keys
};

class FakeDesktop : public quillon::TDesktopHooks {
public:
    explicit FakeDesktop(std::shared_ptr<FakeDesktopState> State) : S(std::move(State)) {
        S->Hooks = this;
    }
    ~FakeDesktop() override {
        if (S->Hooks == this) S->Hooks = nullptr;
    }
    bool TrayAvailable() const override { return S->TrayAvailable; }
    void SetTrayIconVisible(bool Visible) override { S->IconVisible = Visible; }
    bool GrabHotKey(const QKeySequence& Key) override {
        ++S->Grabs;
        S->Grabbed = S->HotKeysFree ? Key : QKeySequence();
        return S->HotKeysFree;
    }
    void ReleaseHotKey() override { S->Grabbed = QKeySequence(); }

private:
    std::shared_ptr<FakeDesktopState> S;
};

// Windows created from now on get a fake desktop over State.
inline void UseFakeDesktop(std::shared_ptr<FakeDesktopState> State) {
    quillon::SetDesktopHooksFactory([State](QObject*) -> std::unique_ptr<quillon::TDesktopHooks> {
        return std::make_unique<FakeDesktop>(State);
    });
}

class MainFormTest : public SettingsFolderTest {
protected:
    std::unique_ptr<quillon::TGeneralDS> DS;
    std::unique_ptr<quillon::TGeneralDM> DM;
    std::unique_ptr<quillon::TMainForm> Form;

    void SetUp() override {
        SettingsFolderTest::SetUp();
        BeforeStart();
        Open();
    }
    void TearDown() override {
        Close();
        SettingsFolderTest::TearDown();
    }
    // Runs before the window is created (write files the start-up should find).
    virtual void BeforeStart() {}

    void Open() {
        DS = std::make_unique<quillon::TGeneralDS>();
        DM = std::make_unique<quillon::TGeneralDM>(*DS);
        Form = std::make_unique<quillon::TMainForm>(*DM);
        quillon::InstallKeyFilter(*Form);
        Form->show();
        Form->StartUp();
        Form->CalcPanel->setFocus();
    }
    // Shuts the window down as the program does and destroys it with the data module.
    void Close() {
        if (Form) Form->Shutdown();
        Form.reset();
        DM.reset();
        DS.reset();
    }
    void Restart() {
        Close();
        Open();
    }

    vexl::TVexlCalcEngine& Engine() { return Form->Engine(); }
    QWidget* Focus() {
        QWidget* W = QApplication::focusWidget();
        return W && W->window() == Form.get() ? W : Form->CalcPanel;
    }
    void Type(const char* Text) { QTest::keyClicks(Focus(), QString::fromUtf8(Text)); }
    void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QTest::keyClick(Focus(), K, M);
    }
    void Click(const char* Name) {
        QPushButton* Btn = Form->findChild<QPushButton*>(QString::fromLatin1(Name));
        ASSERT_NE(Btn, nullptr) << Name;
        QTest::mouseClick(Btn, Qt::LeftButton);
    }
    std::string Display() { return Form->ValueDisplay->text().toStdString(); }
    std::string Memory() { return Form->MemoryDisplay->text().toStdString(); }
    std::string Last() {
        const QStringList Lines = Form->TrailLines();
        return Lines.isEmpty() ? std::string() : Lines.back().toStdString();
    }
    std::vector<std::string> Trail() {
        std::vector<std::string> Lines;
        for (const QString& L : Form->TrailLines()) Lines.push_back(L.toStdString());
        return Lines;
    }
};

} // namespace apptest
