#include "General.Signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quillon {

namespace {

// The handler only writes a byte (all a signal handler may safely do); the event loop reads
// it and quits.
int SignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = ::write(SignalPipe[1], &Byte, 1);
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
        // Leaves every event loop, an open dialog's too. (quit() would first ask the
        // windows to close, and a window hiding to the tray refuses.)
        QCoreApplication::exit(0);
    });
    struct sigaction Action {};
    Action.sa_handler = OnTerminationSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (int Signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(Signal, &Action, nullptr);
}

} // namespace quillon
