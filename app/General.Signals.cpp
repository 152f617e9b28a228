#include "General.Signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quillon {

namespace {

// The handler only writes a byte (as little as a signal handler may safely do); the event
// loop reads it and quits. A second signal, while the loop has not got round to it, ends the
// program the signal's default way.
int SignalPipe[2] = {-1, -1};
volatile sig_atomic_t SignalsSeen = 0;

void OnTerminationSignal(int Signal) {
    const int SavedErrno = errno;
    if (SignalsSeen++ > 0) {
        struct sigaction Default {};
        Default.sa_handler = SIG_DFL;
        sigemptyset(&Default.sa_mask);
        ::sigaction(Signal, &Default, nullptr);
        ::raise(Signal);
    }
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = ::write(SignalPipe[1], &Byte, 1);
    errno = SavedErrno;
}

} // namespace

void QuitOnTerminationSignals() {
    auto* App = QCoreApplication::instance();
    if (!App || SignalPipe[0] >= 0) return;
    if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* Notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, App);
    QObject::connect(Notifier, &QSocketNotifier::activated, App, [] {
        char Bytes[16];
        while (::read(SignalPipe[0], Bytes, sizeof Bytes) > 0) {
        }
        SignalsSeen = 0;
        // Leaves every event loop, an open dialog's too. (quit() would first ask the
        // windows to close, and a window hiding to the tray refuses.)
        QCoreApplication::exit(0);
    });
    struct sigaction Action {};
    Action.sa_handler = OnTerminationSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (int Signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal the program was started to ignore (nohup, a background job) stays ignored.
        struct sigaction Old {};
        if (::sigaction(Signal, nullptr, &Old) == 0 && Old.sa_handler == SIG_IGN) continue;
        ::sigaction(Signal, &Action, nullptr);
    }
}

} // namespace quillon
