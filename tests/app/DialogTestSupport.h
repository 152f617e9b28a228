// Test support for the dialogs: the main window fixture, and a driver that works a modal
// dialog while its launcher waits in exec().
#pragma once

#include "MainTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace apptest {

// Once the next modal dialog of type T is open, runs Drive on it. A dialog Drive leaves
// open is cancelled, so a failed check never leaves the launcher waiting.
template <typename T>
void OnDialog(std::function<void(T&)> Drive) {
    QTimer::singleShot(0, [Drive] {
        QPointer<QWidget> Modal = QApplication::activeModalWidget();
        auto* Dlg = qobject_cast<T*>(Modal.data());
        if (!Dlg) {
            ADD_FAILURE() << "the expected dialog is not open";
            if (auto* Other = qobject_cast<QDialog*>(Modal.data())) Other->reject();
            return;
        }
        // The first activation's work runs first.
        QApplication::processEvents();
        Drive(*Dlg);
        if (Modal && Modal->isVisible()) qobject_cast<QDialog*>(Modal.data())->reject();
    });
}

// The trail lines added since Mark was called (the trail starts padded with blank lines,
// so counts of lines say nothing).
inline const QString TrailMark = QStringLiteral("-- mark --");
inline void Mark(quillon::TMainForm& Form) {
    Form.AddLB(TrailMark);
}
inline std::vector<std::string> SinceMark(quillon::TMainForm& Form) {
    const QStringList Lines = Form.TrailLines();
    std::vector<std::string> After;
    const int At = Lines.lastIndexOf(TrailMark);
    if (At < 0) ADD_FAILURE() << "no mark on the trail";
    for (int I = At + 1; I < Lines.size(); ++I) After.push_back(Lines[I].toStdString());
    return After;
}

// A control of a dialog by its objectName; fails the test when missing.
template <typename T>
T* Find(QWidget& Dialog, const char* Name) {
    T* W = Dialog.findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(W, nullptr) << Name;
    return W;
}

inline void ClickOn(QWidget& Dialog, const char* Name) {
    if (auto* Btn = Find<QAbstractButton>(Dialog, Name)) QTest::mouseClick(Btn, Qt::LeftButton);
}

// Types Text into the edit Name (replacing what it shows) and leaves it with Tab.
inline void TypeInto(QWidget& Dialog, const char* Name, const char* Text) {
    auto* Edit = Find<QLineEdit>(Dialog, Name);
    if (!Edit) return;
    Edit->setFocus();
    Edit->selectAll();
    QTest::keyClicks(Edit, QString::fromUtf8(Text));
    QTest::keyClick(Edit, Qt::Key_Tab);
}

inline std::string TextOf(QWidget& Dialog, const char* Name) {
    auto* Edit = Find<QLineEdit>(Dialog, Name);
    return Edit ? Edit->text().toStdString() : std::string();
}

} // namespace apptest
