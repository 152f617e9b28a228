// The main of the window units' test programs: one QApplication for the whole run, on the
// offscreen platform unless the environment names another, so the tests need no display
// (also when ctest lists them at build time).
#include "MainTestSupport.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication App(argc, argv);
    QApplication::setApplicationName("Quillon Pro");
    // A quiet desktop: no system tray, every hot key free. Tray tests set their own.
    apptest::UseFakeDesktop(std::make_shared<apptest::FakeDesktopState>());
    return RUN_ALL_TESTS();
}
