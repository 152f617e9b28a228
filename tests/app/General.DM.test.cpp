/*
 * Tests the general data module. Building it fills a shared-state object with the data folder,
 * login name and file paths, and creates the folder. It then reads the preferences and
 * custom-constants files, and renames damaged, oversized or unreadable ones to a ".bad" copy.
 * Fixture tests make the module through Create, bound to the fixture's DS, and then read DS to see
 * what construction filled in. Preferences are buffered in the store control and reach disk on
 * FlushPreferences or when the module is destroyed. The last test replays the command line's
 * format golden file on the module's own calculator.
 */
#include "General.DM.h"

#include "AppTestSupport.h"
#include "General.CustomConsts.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.VCL.Calculators.h"
#include "Vexl.VCL.StoreCtrls.h"
#include "Vexl.VCL.UICtrl.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <unistd.h>

using namespace quillon;
using apptest::ReadFile;
using apptest::WriteFile;
using apptest::fs::exists;

namespace {

// The base fixture supplies the Root, Home and Config folders and the expected-path helpers. DS is
// declared before any module is made, so it exists for the whole life of each module.
class DataModuleTest : public apptest::SettingsFolderTest {
protected:
    TGeneralDS DS;
    // Returns the module by unique_ptr so a test can reset it, and so choose when the destructor's
    // preference write happens.
    std::unique_ptr<TGeneralDM> Create() { return std::make_unique<TGeneralDM>(DS); }
};

} // namespace

TEST_F(DataModuleTest, DataFolderIsCreatedUnderTheConfigFolder) {
    apptest::fs::remove(Config); // the whole chain is made
    ASSERT_FALSE(exists(Config));
    // Construction alone must create every missing folder down to the data folder and fill DS with
    // the paths derived from it.
    const auto DM = Create();
    EXPECT_EQ(DS.DataFolder, DataFolder());
    EXPECT_TRUE(apptest::fs::is_directory(DataFolder()));
    EXPECT_EQ(DS.LoginName, "tester");
    EXPECT_EQ(DS.PreferencesFile, PrefsFile());
    EXPECT_EQ(DS.CustomConstantsFile, ConstsFile());
    EXPECT_EQ(DS.PaperComments.Author, "tester");
    // A clean start with no preferences file sets nothing aside.
    EXPECT_FALSE(DM->CorruptFileSetAside());
}

TEST_F(DataModuleTest, WithoutXdgConfigHomeTheFolderIsInHomeConfig) {
    // With XDG_CONFIG_HOME unset, the data folder falls back to Home/.config.
    unsetenv("XDG_CONFIG_HOME");
    const auto DM = Create();
    EXPECT_EQ(DS.DataFolder, Home + "/.config/QuillonPro/");
    EXPECT_TRUE(apptest::fs::is_directory(DS.DataFolder));
}

TEST_F(DataModuleTest, RelativeXdgConfigHomeIsIgnored) {
    // An XDG_CONFIG_HOME that is not absolute is treated as unset, not resolved against the
    // working folder.
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    const auto DM = Create();
    EXPECT_EQ(DS.DataFolder, Home + "/.config/QuillonPro/");
}

TEST_F(DataModuleTest, EmptyLoginNameBecomesOrv) {
    // The override makes the login-name lookup return an empty string, so every value derived from
    // the name must switch to the fallback "Orv".
    vexl::SetUserLoginNameOverride([] { return std::string(); });
    const auto DM = Create();
    EXPECT_EQ(DS.LoginName, "Orv");
    EXPECT_EQ(DS.PreferencesFile, DataFolder() + "Orv.cfg");
    EXPECT_EQ(DS.PaperComments.Author, "Orv");
}

TEST(DataFolderRules, ExecutableFolderIsTheFallback) {
    // An empty config home gives the executable folder unchanged. Otherwise QuillonPro/ is
    // appended, with a slash added only when one is missing, so "/cfg/" gives "/cfg/QuillonPro/"
    // with no doubled slash.
    EXPECT_EQ(DataFolderFor("", "/opt/quillon/"), "/opt/quillon/");
    EXPECT_EQ(DataFolderFor("/home/a/.config", "/opt/quillon/"), "/home/a/.config/QuillonPro/");
    EXPECT_EQ(DataFolderFor("/cfg/", "/opt/quillon/"), "/cfg/QuillonPro/");
    // PreferencesFileFor joins the folder, the name and ".cfg", and an empty name falls back to
    // Orv as in the module.
    EXPECT_EQ(PreferencesFileFor("/d/", "ann"), "/d/ann.cfg");
    EXPECT_EQ(PreferencesFileFor("/d/", ""), "/d/Orv.cfg");
}

TEST(DataFolderRules, ExecutableFolderIsTheRunningProgramsFolder) {
    // Resolving /proc/self/exe yields the real path of the running binary, so the expected value
    // is its folder plus a trailing slash, whatever the working folder.
    const std::string Expected =
        apptest::fs::canonical("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(ExecutableFolder(), Expected);
}

// The shipped text files are found beside the program in the build tree and under
// share/quillon/ of the prefix once installed; the build tree's copy wins when both exist.
TEST_F(DataModuleTest, ShippedFilesAreFoundInTheBuildTreeAndInstalled) {
    // The prefix copies an install layout: bin/ holds the program and share/quillon/ holds the
    // shipped files.
    const std::string Prefix = Root + "/prefix";
    const std::string Bin = Prefix + "/bin/";
    const std::string Share = Prefix + "/share/quillon/";
    apptest::fs::create_directories(Bin);
    apptest::fs::create_directories(Share);

    // Nowhere: the path beside the program, so the viewer names the missing file.
    EXPECT_EQ(ShippedFilePath(Bin, "Readme.txt"), Bin + "Readme.txt");

    // Only the installed copy exists, so it is chosen. A file found in neither place still maps
    // beside the program.
    WriteFile(Share + "Readme.txt", "installed");
    EXPECT_EQ(ShippedFilePath(Bin, "Readme.txt"), Share + "Readme.txt");
    EXPECT_EQ(ShippedFilePath(Bin, "whatsnew.txt"), Bin + "whatsnew.txt");

    // Once both copies exist, the one beside the program takes priority.
    WriteFile(Bin + "Readme.txt", "build tree");
    EXPECT_EQ(ShippedFilePath(Bin, "Readme.txt"), Bin + "Readme.txt");

    // A folder of that name is not the file.
    apptest::fs::create_directories(Share + "whatsnew.txt");
    EXPECT_EQ(ShippedFilePath(Bin, "whatsnew.txt"), Bin + "whatsnew.txt");
}

TEST_F(DataModuleTest, ComponentsStartWithTheApplicationsSettings) {
    const auto DM = Create();
    // The store control uses a buffered INI file at the preferences path, under the section
    // Defaults.
    const vexl::TVexlStoreCtrl& Store = *DM->StoreCtrl;
    EXPECT_EQ(Store.StorageType(), vexl::stBufferedIniFile);
    EXPECT_FALSE(Store.StoreValue());
    EXPECT_EQ(Store.IniFile(), PrefsFile());
    EXPECT_EQ(Store.IniSection(), "Defaults");

    // Float formatting uses four places, trims trailing zeros, drops leading zeros and groups
    // thousands, with scientific notation outside 1e-7 to 1e9. For example, 1234.5 becomes
    // 1234.5000, is trimmed to 1234.5 and is grouped as 1,234.5.
    const vexl::TVexlFloatSection& F = *DM->DefFormatter->FloatSettings();
    EXPECT_EQ(F.DecimalPlaces(), 4);
    EXPECT_TRUE(F.TrimTrailingZeroes());
    EXPECT_FALSE(F.LeadingZeroes());
    EXPECT_TRUE(F.ShowThousands());
    EXPECT_FALSE(F.LakhFormatting());
    EXPECT_TRUE(F.SciRange());
    EXPECT_EQ(F.SciMax(), 1e9);
    EXPECT_EQ(F.SciMin(), 1e-7);
    EXPECT_EQ(DM->DefFormatter->PercentSettings()->DecimalPlaces(), 2);
    // The display rule these give: grouped, trimmed, scientific beyond 1E9.
    EXPECT_EQ(F.ExtendedToStr(1234.5L), "1,234.5");

    // The UI colours are compared as raw integers. Hot tracking and sign-difference display are
    // off, and Enter acts as exit.
    const vexl::TVexlColorSettings& C = DM->DefUICtrl->ColorSettings();
    EXPECT_EQ(C.ReadOnlyColor(), 0xFFFFF0);
    EXPECT_EQ(C.FocusColor(), 0xE0FFFF);
    EXPECT_EQ(C.HotColor(), 0xD4FF7F);
    EXPECT_FALSE(C.ShowHotTracking());
    EXPECT_FALSE(C.ShowSignDifference());
    EXPECT_TRUE(DM->DefUICtrl->InputSettings().EnterDoesExit());

    // The calculator shares the module's own formatter and UI control (pointer equality) but has
    // no store control, and it reports CalculatorType as a stored property.
    const vexl::TVexlCalculator& Calc = *DM->VexlCalculator;
    EXPECT_EQ(Calc.Formatter(), DM->DefFormatter);
    EXPECT_EQ(Calc.UICtrl(), DM->DefUICtrl);
    EXPECT_EQ(Calc.StoreCtrl(), nullptr);
    EXPECT_EQ(Calc.DisplayFont(), "Arial");
    EXPECT_EQ(Calc.CalculatorType(), vexl::ctScientific);
    EXPECT_TRUE(Calc.IsStored("CalculatorType"));
}

TEST_F(DataModuleTest, DisplayStylesMapToFormStylerLooks) {
    const TFormStylerStyle Expected[] = {
        tsOffice2010Blue,   tsOffice2003Blue,  tsWindowsVista,   tsWindows7,
        tsOffice2003Silver, tsOffice2003Olive, tsOffice2007Luna, tsOffice2007Obsidian,
        tsOffice2010Black,  tsWindows8,        tsWindowsXP,      tsOffice2013LightGray,
        tsOffice2016White,  tsOffice2016Black};
    for (int I = 0; I < 14; ++I) EXPECT_EQ(TGeneralDM::OrvStyle2TMSStyle(I), Expected[I]) << I;
    // Any number outside 0..13, whether negative or very large, falls back to the same look as
    // index 1.
    for (int Other : {-1, 14, 255, 1000000})
        EXPECT_EQ(TGeneralDM::OrvStyle2TMSStyle(Other), tsOffice2003Blue) << Other;
    // The captions are indexed by the same style numbers.
    EXPECT_STREQ(DisplayStyleCaptions[2], "Light Blue");
    EXPECT_STREQ(DisplayStyleCaptions[8], "Black");
    EXPECT_STREQ(DisplayStyleCaptions[13], "New Black");
}

TEST_F(DataModuleTest, CustomConstantsAreLoadedFromTheDataFolder) {
    apptest::fs::create_directories(DataFolder());
    // The file holds one constant. The list is padded to ten entries, and each missing entry at
    // index i reads "Constant i+1=0", so index 1 is "Constant 2=0".
    WriteFile(ConstsFile(), "Yard=0.9144\n");
    const auto DM = Create();
    ASSERT_EQ(DS.CustomConstants.size(), 10u);
    EXPECT_EQ(DS.CustomConstants[0], "Yard=0.9144");
    EXPECT_EQ(DS.CustomConstants[1], "Constant 2=0");
}

TEST_F(DataModuleTest, PreferencesReachTheDiskWhenTheModuleIsDestroyed) {
    auto DM = Create();
    // WriteInteger only updates the buffer. The file appears once the module is destroyed, in INI
    // form under the Defaults header.
    DM->StoreCtrl->WriteInteger("PaperLines", 20);
    EXPECT_FALSE(exists(PrefsFile())); // buffered until the end
    DM.reset();
    EXPECT_EQ(ReadFile(PrefsFile()), "[Defaults]\nPaperLines=20\n");
}

TEST_F(DataModuleTest, FlushWritesNowAndReportsAFailure) {
    auto DM = Create();
    DM->StoreCtrl->WriteInteger("PaperLines", 20);
    // FlushPreferences writes the buffer at once, without destroying the module.
    DM->FlushPreferences();
    EXPECT_EQ(ReadFile(PrefsFile()), "[Defaults]\nPaperLines=20\n");

    // The first module is destroyed before the path is replaced, so its shutdown write lands on a
    // real file first.
    DM.reset();
    // A folder in place of the preferences file: the write fails and says so.
    apptest::fs::remove(PrefsFile());
    apptest::fs::create_directories(PrefsFile());
    DM = Create();
    DM->StoreCtrl->WriteInteger("PaperLines", 30);
    EXPECT_THROW(DM->FlushPreferences(), vexl::EIniFileException);
}

TEST_F(DataModuleTest, DamagedPreferencesFileIsSetAside) {
    // Each case gives the file contents and whether the module must set the file aside.
    struct Case {
        const char* Name;
        std::string Text;
        bool SetAside;
    };
    // Two rows are corrupt (NUL bytes, and bytes that are not valid UTF-8). Two must be kept:
    // valid UTF-8 with a two-byte character, and an empty file.
    const Case Cases[] = {
        {"NUL bytes", "[Defaults]\nFontSize=33\n" + std::string("\0\0\x01\x02", 4), true},
        {"malformed UTF-8", "[Defaults]\nFont=Ar\xE9\xFF\n", true},
        {"text", "[Defaults]\nFont=Caf\xC3\xA9\nFontSize=33\n", false},
        {"empty", "", false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        apptest::fs::create_directories(DataFolder());
        // Removing any .bad copy left by an earlier row keeps each row's existence checks
        // independent.
        apptest::fs::remove(PrefsFile() + ".bad");
        WriteFile(PrefsFile(), C.Text);
        {
            // A fresh DS and a module in an inner scope, so the destructor has run before the
            // files are checked.
            TGeneralDS Fresh;
            TGeneralDM DM(Fresh);
            EXPECT_EQ(DM.CorruptFileSetAside(), C.SetAside);
        }
        // Setting aside means renaming: the original path is gone and .bad holds the exact bytes.
        // A kept file stays where it is, with no .bad beside it.
        EXPECT_EQ(exists(PrefsFile()), !C.SetAside);
        EXPECT_EQ(exists(PrefsFile() + ".bad"), C.SetAside);
        if (C.SetAside) {
            EXPECT_EQ(ReadFile(PrefsFile() + ".bad"), C.Text);
        }
    }
}

TEST_F(DataModuleTest, OversizedPreferencesFileIsSetAside) {
    apptest::fs::create_directories(DataFolder());
    WriteFile(PrefsFile(), "[Defaults]\n");
    // Growing the file to one byte past MaxSettingsFileSize puts it over the limit without writing
    // that much data.
    apptest::fs::resize_file(PrefsFile(), vexl::MaxSettingsFileSize + 1); // sparse
    const auto DM = Create();
    EXPECT_TRUE(DM->CorruptFileSetAside());
    EXPECT_FALSE(exists(PrefsFile()));
    EXPECT_TRUE(exists(PrefsFile() + ".bad"));
}

// A constants file too large to read is set aside, not shown as placeholders and then
// overwritten by the next save.
TEST_F(DataModuleTest, OversizedCustomConstantsFileIsSetAside) {
    apptest::fs::create_directories(DataFolder());
    std::string Big = "Kept=42\n";
    // Padding with newlines to one byte past the limit keeps the first line a valid constant, so
    // only the size is wrong.
    Big.resize(MaxCustomConstantsFileSize + 1, '\n');
    WriteFile(ConstsFile(), Big);
    const auto DM = Create();
    EXPECT_TRUE(DM->CustomConstantsSetAside());
    // Once the file is set aside, the list holds only placeholders; the Kept=42 line is not
    // loaded.
    EXPECT_EQ(DS.CustomConstants, CustomConstantPlaceholders());
    // Saving the placeholders writes a new constants file but leaves the .bad copy with the
    // original bytes.
    SaveCustomConstants(ConstsFile(), DS.CustomConstants);
    EXPECT_EQ(ReadFile(ConstsFile() + ".bad"), Big);

    // A second module finds the new, small file and sets nothing aside, so the flag describes only
    // its own start.
    TGeneralDS Fresh;
    EXPECT_FALSE(TGeneralDM(Fresh).CustomConstantsSetAside());
}

// Temporary files that saves killed midway left in the data folder go at the next start;
// other hidden files stay.
TEST_F(DataModuleTest, StartRemovesStaleTemporaryFilesOfItsFiles) {
    apptest::fs::create_directories(DataFolder());
    // Each stale name is a dot, the name of a file the module owns, ".tmp" and a suffix. Here they
    // cover the preferences and constants files.
    const std::vector<std::string> Stale = {".tester.cfg.tmpAbCd12", ".customconsts.cfg.tmpx9Y8z7"};
    for (const std::string& Name : Stale) WriteFile(DataFolder() + Name, "half");
    // Same suffix pattern, but the base name is not one of the module's files, so it must survive.
    WriteFile(DataFolder() + ".keep.tmpAbCd12", "other");
    const auto DM = Create();
    for (const std::string& Name : Stale) EXPECT_FALSE(exists(DataFolder() + Name)) << Name;
    EXPECT_TRUE(exists(DataFolder() + ".keep.tmpAbCd12"));
}

// A preferences file its owner cannot read (here: no permissions at all). The store would
// read it as empty and the save at shutdown would replace it, so it is set aside instead.
// Root reads every file, so under root the module is created with an ordinary effective
// user.
TEST_F(DataModuleTest, UnreadablePreferencesFileIsSetAsideNotReplaced) {
    namespace fs = apptest::fs;
    const std::string Old = "[Defaults]\nFontSize=33\n";
    fs::create_directories(DataFolder());
    WriteFile(PrefsFile(), Old);
    // perms::none leaves even the owner unable to read the file.
    fs::permissions(PrefsFile(), fs::perms::none);

    std::unique_ptr<TGeneralDM> DM;
    // Under root the folders are opened to everyone first, so the switched effective user can
    // still create and rename files in them.
    if (geteuid() == 0) {
        for (const std::string& Folder : {Root, Config, DataFolder()})
            fs::permissions(Folder, fs::perms::all, fs::perm_options::add);
        ASSERT_EQ(seteuid(65534), 0);
        // The effective user is restored even if Create throws, so the rest of the test and later
        // tests do not run as that user.
        try {
            DM = Create();
        } catch (...) {
            ASSERT_EQ(seteuid(0), 0);
            throw;
        }
        ASSERT_EQ(seteuid(0), 0);
    } else {
        DM = Create();
    }
    EXPECT_TRUE(DM->CorruptFileSetAside());
    EXPECT_FALSE(exists(PrefsFile()));
    ASSERT_TRUE(exists(PrefsFile() + ".bad"));
    // Read permission is added back only so the test can check that the .bad copy holds the
    // original bytes.
    fs::permissions(PrefsFile() + ".bad", fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadFile(PrefsFile() + ".bad"), Old);

    // The next save writes a new file the owner can read.
    DM->StoreCtrl->WriteInteger("FontSize", 10);
    DM->FlushPreferences();
    // The flush creates a new file at the original path and leaves the set-aside copy untouched.
    EXPECT_EQ(ReadFile(PrefsFile()), "[Defaults]\nFontSize=10\n");
    EXPECT_EQ(ReadFile(PrefsFile() + ".bad"), Old);
}

TEST(SettingsText, CorruptMeansNulOrMalformedUtf8) {
    // Empty text and CRLF line endings are not corrupt.
    EXPECT_FALSE(IsCorruptSettingsText(""));
    EXPECT_FALSE(IsCorruptSettingsText("[Defaults]\r\nFont=Segoe UI\r\n"));
    // A UTF-8 byte order mark and a three-byte character are valid.
    EXPECT_FALSE(IsCorruptSettingsText("\xEF\xBB\xBF[Defaults]\nFont=\xE2\x82\xAC"));
    // The explicit length keeps the NUL inside the string.
    EXPECT_TRUE(IsCorruptSettingsText(std::string("[Defaults]\0", 11)));
    // A lead byte with no continuation byte at the end is malformed.
    EXPECT_TRUE(IsCorruptSettingsText("[Defaults]\nFont=\xC3"));
}

// The cases of the command line's --app-format golden file, pressed on the data module's
// own calculator: the window shows the same display as the record says, so the two
// number-format set-ups cannot drift apart. Cases with options other than --places,
// --separators and --memory are the command line's own and are passed over.
TEST_F(DataModuleTest, CalculatorShowsTheAppFormatGoldenCases) {
    // This file's path as the compiler saw it, relative to the build folder when it is not
    // absolute: the build folder is one of the folders the test program lies in.
    apptest::fs::path Source = __FILE__;
    // A relative path is tried against the program's folder and each parent in turn, stopping
    // before the root. The first folder where the file exists gives the absolute path.
    if (Source.is_relative()) {
        for (apptest::fs::path Dir = apptest::fs::read_symlink("/proc/self/exe").parent_path();
             Dir.has_relative_path(); Dir = Dir.parent_path())
            if (apptest::fs::exists(Dir / Source)) {
                Source = Dir / Source;
                break;
            }
    }
    // The golden file lies at ../cli/format.keys relative to this test's folder.
    const std::string Golden = Source.parent_path() / "../cli/format.keys";
    std::istringstream In(ReadFile(Golden));
    // Empty text means the file was not read, so the test stops rather than passing with no cases.
    ASSERT_FALSE(In.str().empty()) << Golden;

    struct Case {
        std::string Name, Keys, Display;
        std::vector<std::string> Options;
    };
    std::vector<std::string> FileOptions;
    std::vector<Case> Cases;
    std::string Line;
    // Lines are parsed by prefix. Options before the first case apply to all cases, and options
    // after a case add to that case. Keys and display lines fill the latest case and are dropped
    // if no case has started.
    while (std::getline(In, Line)) {
        // Value cuts the tag's length off the front of the line, and is called only after that tag
        // matched as a prefix.
        auto Value = [&](const char* Tag) { return Line.substr(std::string(Tag).size()); };
        if (Line.rfind("options: ", 0) == 0) {
            std::istringstream Words(Value("options: "));
            std::vector<std::string>& Into = Cases.empty() ? FileOptions : Cases.back().Options;
            for (std::string W; Words >> W;) Into.push_back(W);
        } else if (Line.rfind("case: ", 0) == 0) {
            Cases.push_back({Value("case: "), "", "", {}});
        } else if (Line.rfind("keys: ", 0) == 0 && !Cases.empty()) {
            Cases.back().Keys = Value("keys: ");
        } else if (Line.rfind("display: ", 0) == 0 && !Cases.empty()) {
            Cases.back().Display = Value("display: ");
        }
    }
    // The file must declare --app-format at file level, which marks it as the app-format record.
    ASSERT_NE(std::find(FileOptions.begin(), FileOptions.end(), "--app-format"), FileOptions.end());

    int Checked = 0;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A case's options come after the file's, so its --places overrides the file's value.
        std::vector<std::string> Options = FileOptions;
        Options.insert(Options.end(), C.Options.begin(), C.Options.end());
        // Defaults: four places, memory zero, "." as the decimal separator and "," for thousands.
        int Places = 4;
        Extended Memory = 0;
        std::string Separators = ".,";
        bool Supported = true;
        // Each supported option takes the next word as its value, so "--places 2" sets Places to
        // 2. Any other option, or one with no value after it, marks the case unsupported.
        for (size_t I = 0; I < Options.size(); ++I) {
            const std::string& O = Options[I];
            const bool HasValue = I + 1 < Options.size();
            if (O == "--app-format") continue;
            if (O == "--places" && HasValue)
                Places = std::stoi(Options[++I]);
            else if (O == "--separators" && HasValue)
                Separators = Options[++I];
            else if (O == "--memory" && HasValue)
                Memory = std::stold(Options[++I]);
            else
                Supported = false;
        }
        if (!Supported) continue;
        // The first character of Separators is the decimal separator and the second the thousands
        // separator. A one-character string leaves the thousands separator empty. Both global
        // settings are set before the module is made.
        vexl::DefaultFormatSettings().DecimalSeparator = Separators.substr(0, 1);
        vexl::DefaultFormatSettings().ThousandSeparator = Separators.substr(1, 1);

        const auto DM = Create();
        vexl::TVexlCalcEngine& Engine = *DM->VexlCalculator->CalcEngine();
        // The case's place count goes straight to the engine, cast to its byte type.
        Engine.SetDecimalPlaces(static_cast<vexl::Byte>(Places));
        Engine.SetMemory(Memory);
        std::vector<vexl::TVexlCalcKeyPress> Keys;
        std::string Error;
        // A key string that does not parse stops the test with the parser's message.
        ASSERT_TRUE(vexl::ParseCalcKeys(C.Keys, Keys, Error)) << Error;
        for (const vexl::TVexlCalcKeyPress& Key : Keys) vexl::PressKey(Engine, Key);
        EXPECT_EQ(Engine.GetDisplayStr(), C.Display) << C.Keys;
        // Only cases actually replayed are counted, so at least ten must use the supported
        // options.
        ++Checked;
    }
    // The record is read, not passed over whole.
    EXPECT_GE(Checked, 10);
}
