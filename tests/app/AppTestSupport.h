// Test support for the application units, on top of the library's shared test helpers: a
// private folder per test that serves as HOME and XDG_CONFIG_HOME, a fixed login name, the
// invariant number format, and a plain reader of INI text. Nothing here touches the user's
// real settings.
#pragma once

#include "../vexl/Vexl.TestSupport.h"
#include "Vexl.System.Tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace apptest {

namespace fs = std::filesystem;

using vexl::test::ReadFile;
using vexl::test::WriteFile;

// The sections of an INI text with their keys and raw values, read plainly (no quote
// handling), to check what the program wrote independently of its own reader.
using IniSections = std::map<std::string, std::map<std::string, std::string>>;
inline IniSections ParseIni(const std::string& Text) {
    IniSections Result;
    std::string Section;
    std::istringstream In(Text);
    std::string Line;
    while (std::getline(In, Line)) {
        if (Line.empty()) continue;
        if (Line.front() == '[' && Line.back() == ']') {
            Section = Line.substr(1, Line.size() - 2);
            Result[Section];
            continue;
        }
        const size_t Eq = Line.find('=');
        if (Eq == std::string::npos) continue;
        Result[Section][Line.substr(0, Eq)] = Line.substr(Eq + 1);
    }
    return Result;
}

// HOME, XDG_CONFIG_HOME and TMPDIR in a private folder (the home and config folders exist
// from the start; the data folder does not), the login name "tester" and the invariant
// number format, all restored after the test.
class SettingsFolderTest : public vexl::test::InvariantSettingsTest {
protected:
    vexl::test::PrivateHome Private{"quillon-app-test"};
    const std::string Root = Private.Root();     // the test's private folder
    const std::string Home = Private.Home();     // HOME
    const std::string Config = Private.Config(); // XDG_CONFIG_HOME

    // Where the data module puts its files for the login name "tester".
    std::string DataFolder() const { return Config + "/QuillonPro/"; }
    std::string PrefsFile() const { return DataFolder() + "tester.cfg"; }
    std::string ConstsFile() const { return DataFolder() + "customconsts.cfg"; }

    void SetUp() override {
        vexl::SetUserLoginNameOverride([] { return std::string("tester"); });
    }
    void TearDown() override { vexl::SetUserLoginNameOverride({}); }
};

} // namespace apptest
