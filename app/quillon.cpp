// The program entry of the desktop calculator: the application (title "Quillon Pro"), the
// data module, the main window, the message loop; at the end the window's position and every
// preference are saved and the data module writes the preferences file (the user is told
// when it cannot be written).
#include "Dlg.Preferences.h"
#include "General.DM.Ui.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Signals.h"
#include "Main.Tray.h"
#include "Main.h"

#include <QApplication>
#include <QSessionManager>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon Pro"));
    // The desktop entry this program is started from (task bars match windows to it).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillonpro.QuillonPro"));
    QApplication::setWindowIcon(quillon::ApplicationIcon());

    quillon::TGeneralDS DS;
    auto DM = std::make_unique<quillon::TGeneralDM>(DS);
    // The default look before the first paint; the preferences refine it at start-up.
    quillon::InstallAppStyle();
    quillon::UpdateStyle(*DM);

    auto Form = std::make_unique<quillon::TMainForm>(*DM);
    quillon::InstallKeyFilter(*Form);
    // A desktop session that ends the application still keeps every preference.
    QObject::connect(&App, &QGuiApplication::commitDataRequest, Form.get(),
                     [&Form](QSessionManager&) { Form->SaveState(); });
    QObject::connect(&App, &QCoreApplication::aboutToQuit, Form.get(),
                     [&Form] { Form->Shutdown(); });
    // Killed politely (SIGTERM, SIGINT, SIGHUP): the same orderly end.
    quillon::QuitOnTerminationSignals();
    Form->show();
    const int Result = App.exec();
    // Settings that could not be written are not lost without a word.
    if (!Form->Shutdown()) quillon::ShowPreferencesNotSaved(*DM);
    Form.reset();
    DM.reset(); // the store writes the buffered preferences file
    return Result;
}
