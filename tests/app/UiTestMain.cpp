// The entry of the window tests: one QApplication (offscreen platform, set by the test
// environment) for every test of the program.
#include "MainTestSupport.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon Pro"));
    // A quiet desktop: no system tray, every hot key free. Tray tests set their own.
    apptest::UseFakeDesktop(std::make_shared<apptest::FakeDesktopState>());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
