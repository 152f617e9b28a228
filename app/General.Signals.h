// Termination signals as an orderly end: SIGTERM (a logout without a session manager, kill),
// SIGINT (Ctrl+C in the terminal the calculator was started from) and SIGHUP (that terminal
// closed) quit the application from its event loop, so that the shutdown work runs and the
// preferences are saved, as when the window is closed.
#pragma once

namespace quillon {

// Installs the handlers (once per process; needs the QApplication).
void QuitOnTerminationSignals();

} // namespace quillon
