// Termination signals end the application as an orderly quit: the event loop returns 0 and
// the work after it runs, with a dialog open or a window that hides to the tray on close; a
// signal the program was started to ignore stays ignored.
#include "General.Signals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// A window that refuses to close, as the calculator does when it hides to the tray.
class TStaysOpen : public QWidget {
protected:
    void closeEvent(QCloseEvent* Event) override { Event->ignore(); }
};

TEST(TerminationSignals, EndTheEventLoopsInOrder) {
    // Started to ignore hang-ups (as under nohup): that stays so.
    ::signal(SIGHUP, SIG_IGN);
    quillon::QuitOnTerminationSignals();
    TStaysOpen Window;
    Window.show();
    for (int Signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(Signal);
        bool DialogShown = false;
        QTimer::singleShot(0, [&] {
            QDialog Dialog;
            QTimer::singleShot(0, [&] {
                DialogShown = Dialog.isVisible();
                ::raise(Signal);
            });
            Dialog.exec();
        });
        // A signal that went unanswered ends the loop with 7 after ten seconds.
        QTimer Guard;
        Guard.setSingleShot(true);
        QObject::connect(&Guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        Guard.start(10000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(DialogShown);
        EXPECT_TRUE(Window.isVisible());
    }
    QTimer::singleShot(0, [] { ::raise(SIGHUP); });
    QTimer::singleShot(300, [] { QCoreApplication::exit(5); });
    EXPECT_EQ(QApplication::exec(), 5);
}

} // namespace
