// Helpers of the widget tests: a window holding the controls under test, shown and active
// so that real key events and focus moves reach them; typing and focus helpers; and the
// process-wide settings pinned to the invariant record ("." decimal, "," thousands).
#pragma once

#include "../vexl/Vexl.TestSupport.h"
#include "Vexl.VCL.Edits.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace widgettest {

using vexl::test::ScopedDefaultSettings;

// A shown, active window; controls are created as its children. Two plain line edits
// ("Before" and "After") stand before and after the controls in the focus chain, so
// leaving a control by Tab has somewhere to go.
class TestWindow {
public:
    TestWindow() : FWindow(std::make_unique<QWidget>()) {
        FWindow->resize(400, 300);
        Before = new QLineEdit(FWindow.get());
        Before->setObjectName("Before");
        Before->setGeometry(5, 5, 60, 22);
    }

    QWidget* Widget() const { return FWindow.get(); }

    // Creates a control and places it under the last one; After follows it in the
    // focus chain.
    template <typename T>
    T* Add() {
        T* Control = new T(FWindow.get());
        Control->move(100, FNextTop);
        FNextTop += 40;
        return Control;
    }

    // Shows the window, adds After and waits until it is active.
    void Show() {
        After = new QLineEdit(FWindow.get());
        After->setObjectName("After");
        After->setGeometry(5, 270, 60, 22);
        FWindow->show();
        FWindow->activateWindow();
        QApplication::setActiveWindow(FWindow.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
    }

    QLineEdit* Before = nullptr;
    QLineEdit* After = nullptr;

private:
    std::unique_ptr<QWidget> FWindow;
    int FNextTop = 40;
};

// Gives the control the focus as the Tab key would.
inline void FocusByTab(QWidget* Control) {
    Control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// Moves the focus to Target as the Tab key would (the control that had it is left).
inline void LeaveTo(QWidget* Target) {
    Target->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

inline std::string Shown(const QLineEdit* Edit) {
    return Edit->text().toStdString();
}

// Types Keys as key clicks; a character beyond ASCII goes as a key event carrying its text
// (as an input method or a national keyboard delivers it).
inline void Type(QWidget* Control, const std::string& Keys) {
    for (const QChar Ch : QString::fromStdString(Keys)) {
        if (Ch.unicode() < 128)
            QTest::keyClick(Control, Ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, Control, Qt::Key_unknown, QString(Ch),
                                Qt::NoModifier);
    }
}

// Selects all and types Keys, as a user replacing the text would.
inline void Retype(QLineEdit* Edit, const std::string& Keys) {
    Edit->selectAll();
    Type(Edit, Keys);
}

inline void SetClipboard(const std::string& Text) {
    QApplication::clipboard()->setText(QString::fromStdString(Text));
}

// Records the errors an edit hands to the edit error handler while it lives.
class ErrorRecorder {
public:
    ErrorRecorder() {
        vexl::SetEditErrorHandler([this](QWidget*, const vexl::Exception& Error) {
            Messages.push_back(Error.Message());
        });
    }
    ~ErrorRecorder() { vexl::SetEditErrorHandler(nullptr); }
    std::vector<std::string> Messages;
};

} // namespace widgettest
