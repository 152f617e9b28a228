// Shared test support for the application units: a private folder per test that serves as
// HOME and XDG_CONFIG_HOME, a fixed login name, the invariant number format, and small
// file helpers. Nothing here touches the user's real settings.
#pragma once

#include "Vexl.SysUtils.h"
#include "Vexl.System.Tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

namespace fs = std::filesystem;

inline std::string ReadFile(const std::string& Name) {
    std::ifstream In(Name, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

inline void WriteFile(const std::string& Name, const std::string& Text) {
    std::ofstream Out(Name, std::ios::binary | std::ios::trunc);
    Out << Text;
}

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

class SettingsFolderTest : public ::testing::Test {
protected:
    std::string Root;   // the test's private folder
    std::string Home;   // HOME
    std::string Config; // XDG_CONFIG_HOME
    // Where the data module puts its files for the login name "tester".
    std::string DataFolder() const { return Config + "/QuillonPro/"; }
    std::string PrefsFile() const { return DataFolder() + "tester.cfg"; }
    std::string ConstsFile() const { return DataFolder() + "customconsts.cfg"; }

    void SetUp() override {
        OldHome = Env("HOME", HadHome);
        OldXdg = Env("XDG_CONFIG_HOME", HadXdg);
        const char* Tmp = std::getenv("TMPDIR");
        std::string Template = std::string(Tmp != nullptr && Tmp[0] == '/' ? Tmp : "/tmp") +
                               "/quillon-app-test.XXXXXX";
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Root = fs::canonical(Template).string();
        Home = Root + "/home";
        Config = Root + "/config";
        fs::create_directories(Home);
        setenv("HOME", Home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
        vexl::SetUserLoginNameOverride([] { return std::string("tester"); });
        OldSettings = vexl::DefaultFormatSettings();
        vexl::DefaultFormatSettings() = vexl::InvariantFormatSettings();
    }

    void TearDown() override {
        vexl::DefaultFormatSettings() = OldSettings;
        vexl::SetUserLoginNameOverride({});
        Restore("HOME", HadHome, OldHome);
        Restore("XDG_CONFIG_HOME", HadXdg, OldXdg);
        std::error_code Ignored;
        fs::remove_all(Root, Ignored);
    }

private:
    static std::string Env(const char* Name, bool& Had) {
        const char* V = std::getenv(Name);
        Had = V != nullptr;
        return V != nullptr ? V : "";
    }
    static void Restore(const char* Name, bool Had, const std::string& Value) {
        if (Had)
            setenv(Name, Value.c_str(), 1);
        else
            unsetenv(Name);
    }

    std::string OldHome, OldXdg;
    bool HadHome = false, HadXdg = false;
    vexl::TFormatSettings OldSettings;
};

} // namespace apptest
