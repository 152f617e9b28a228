#include "Vexl.VCL.StoreCtrls.h"

#include "Vexl.System.Tools.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <limits>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace vexl;
using namespace vexl::test;
namespace fs = std::filesystem;

namespace {

// Each test gets its own folder under the test's TMPDIR, which also serves as HOME,
// XDG_CONFIG_HOME and TMPDIR, a fixed login name and the invariant number format.
struct StoreFixture : InvariantSettingsTest {
    PrivateHome Private{"storectrl"};
    const std::string Root = Private.Root(), Config = Private.Config();

    void SetUp() override {
        SetUserLoginNameOverride([] { return std::string("Ann"); });
    }
    void TearDown() override { SetUserLoginNameOverride({}); }

    std::string File(const std::string& Name = "prefs.ini") const { return Root + "/" + Name; }

    static std::unique_ptr<TVexlStoreCtrl> Store(TVexlStorageType Type,
                                                 const std::string& IniFile) {
        auto S = std::make_unique<TVexlStoreCtrl>();
        S->SetStorageType(Type);
        S->SetIniFile(IniFile);
        return S;
    }

    // Names in a folder that look like leftovers of a write (hidden temporary files).
    static std::vector<std::string> HiddenFiles(const std::string& Folder) {
        std::vector<std::string> Names;
        for (const auto& E : fs::directory_iterator(Folder))
            if (E.path().filename().string().front() == '.')
                Names.push_back(E.path().filename().string());
        return Names;
    }
};

} // namespace

TEST_F(StoreFixture, InitialValues) {
    TVexlStoreCtrl S;
    EXPECT_EQ(S.StorageType(), stIniFile);
    EXPECT_EQ(S.RegPath(), "\\Software\\Orvane");
    EXPECT_EQ(S.RegSection(), "Defaults");
    EXPECT_EQ(S.IniFile(), "%AppDir%\\orvdevlib.ini");
    EXPECT_EQ(S.IniSection(), "Defaults");
    EXPECT_TRUE(S.StoreValue());
    EXPECT_TRUE(S.CustomColors().empty());
    EXPECT_FALSE(S.Opened());
    EXPECT_EQ(S.Section(), "");
}

TEST_F(StoreFixture, IntegerTextRules) {
    struct Case {
        const char* Stored;
        int32_t Expected; // 7 is the default
    } Cases[] = {
        {"0x1F", 31},
        {"0X1f", 31},
        {"0x", 7},
        {"$1F", 31},
        {"$ff", 255},
        {"12abc", 7},
        {"-42", -42},
        {"+5", 5},
        {"", 7},
        {"-", 7},
        {"$", 7},
        {"1.5", 7},
        {"0x1G", 7},
        {"True", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 7},
        {"-2147483649", 7},
        {"99999999999999999999999999", 7},
        {"$FF000018", -16777192},
        {"$100000000", 7},
        {"0x00000000000000FF", 255},
    };
    std::string Text = "[Defaults]\n";
    for (size_t I = 0; I < std::size(Cases); ++I)
        Text += "K" + std::to_string(I) + "=" + Cases[I].Stored + "\n";
    WriteFile(File(), Text);
    auto S = Store(stIniFile, File());
    for (size_t I = 0; I < std::size(Cases); ++I)
        EXPECT_EQ(S->ReadInteger("K" + std::to_string(I), 7), Cases[I].Expected) << Cases[I].Stored;
    EXPECT_EQ(S->ReadInteger("Absent", 7), 7);
}

TEST_F(StoreFixture, BooleanAndColourRules) {
    WriteFile(File(), "[Defaults]\nOne=1\nZero=0\nTwo=2\nMinus=-1\nWord=True\nJunk=yes\n");
    auto S = Store(stIniFile, File());
    for (bool Default : {false, true}) {
        EXPECT_TRUE(S->ReadBoolean("One", Default));
        EXPECT_FALSE(S->ReadBoolean("Zero", Default));
        EXPECT_TRUE(S->ReadBoolean("Two", Default));
        EXPECT_TRUE(S->ReadBoolean("Minus", Default));
        EXPECT_EQ(S->ReadBoolean("Word", Default), Default);
        EXPECT_EQ(S->ReadBoolean("Junk", Default), Default);
        EXPECT_EQ(S->ReadBoolean("Absent", Default), Default);
    }

    S->WriteBoolean("On", true);
    S->WriteBoolean("Off", false);
    S->WriteColor("Tip", clInfoBk);
    S->WriteColor("Plain", 0xFFFFF0);
    S->WriteInteger("Neg", -12);
    const std::string Disk = ReadFile(File());
    EXPECT_NE(Disk.find("\nOn=1\n"), std::string::npos) << Disk;
    EXPECT_NE(Disk.find("\nOff=0\n"), std::string::npos) << Disk;
    EXPECT_NE(Disk.find("\nTip=-16777192\n"), std::string::npos) << Disk;
    EXPECT_NE(Disk.find("\nPlain=16777200\n"), std::string::npos) << Disk;
    EXPECT_NE(Disk.find("\nNeg=-12\n"), std::string::npos) << Disk;
    EXPECT_EQ(S->ReadColor("Tip", clBlack), clInfoBk);
    EXPECT_EQ(S->ReadColor("Plain", clBlack), 0xFFFFF0);
}

TEST_F(StoreFixture, ExtendedTextAndRoundTrip) {
    struct Case {
        Extended Value;
        int Decimals;
        const char* Text;
        bool Exact; // the text reads back as the very same value
    } Cases[] = {
        {0.1L, 18, "0.1", true},
        {12.0L, 18, "12", true},
        {-2.5L, 18, "-2.5", true},
        {0.0L, 18, "0", true},
        {1e9L, 18, "1000000000", true},
        {1e-7L, 18, "0.0000001", true},
        {123456789.125L, 18, "123456789.125", true},
        {1.0L / 3.0L, 18, "0.333333333333333333", false},
        // Small magnitudes keep their 18 significant digits in scientific notation rather
        // than losing them to the 18 places (down to "0" below 5E-19).
        {4e-19L, 18, "4E-19", true},
        {-4e-19L, 18, "-4E-19", true},
        {1e-25L, 18, "1E-25", true},
        {0.0123456789012345678L, 18, "1.23456789012345678E-2", false},
        // Below ExtendedZeroThreshold a magnitude counts as zero.
        {std::numeric_limits<Extended>::denorm_min(), 18, "0", false},
        {4e-19L, 17, "0", false}, // fewer places round as asked
        // A Double keeps the fixed text that gives it back; one that loses digits does not.
        {static_cast<Extended>(1e-7), 18, "0.0000001", false},
        {static_cast<Extended>(1.25e-30), 18, "1.24999999999999993E-30", false},
        {1e18L, 18, "1E+18", true},
        {-1.5e300L, 18, "-1.5E+300", true},
        {3.14159L, 2, "3.14", false},
        {2.5L, 0, "3", false},
        {2.5L, 40, "2.5", true}, // places are held at 18
        // The largest values: their 18 digits round up beyond the range, yet read back.
        {std::numeric_limits<Extended>::max(), 18, "1.18973149535723177E+4932", true},
        {-std::numeric_limits<Extended>::max(), 18, "-1.18973149535723177E+4932", true},
    };
    auto S = Store(stBufferedIniFile, File());
    for (size_t I = 0; I < std::size(Cases); ++I)
        S->WriteExtended("X" + std::to_string(I), Cases[I].Decimals, Cases[I].Value);
    S->ForceCloseStorage();

    auto R = Store(stBufferedIniFile, File());
    for (size_t I = 0; I < std::size(Cases); ++I) {
        const Case& C = Cases[I];
        const std::string Key = "X" + std::to_string(I);
        EXPECT_EQ(R->ReadString(Key, "?"), C.Text) << Key;
        const Extended Back = R->ReadExtended(Key, 99);
        if (C.Exact)
            EXPECT_EQ(Back, C.Value) << C.Text;
        else
            EXPECT_NE(Back, 99) << C.Text;
    }
    EXPECT_NEAR_EXT(R->ReadExtended("X7", 99), 1.0L / 3.0L, 1e-18L);
}

TEST_F(StoreFixture, ExtendedUsesTheSystemNumberFormatAndFallsBackToTheDefault) {
    DefaultFormatSettings().DecimalSeparator = ",";
    DefaultFormatSettings().ThousandSeparator = ".";
    WriteFile(File(), "[Defaults]\nGrouped=1.234,5\nEmpty=\nWord=abc\nHuge=1E99999\nBlank=   \n");
    auto S = Store(stIniFile, File());
    S->WriteExtended("Comma", 18, -2.75L);
    EXPECT_EQ(S->ReadString("Comma", ""), "-2,75");
    EXPECT_EQ(S->ReadExtended("Comma", 0), -2.75L);
    EXPECT_EQ(S->ReadExtended("Grouped", 0), 1234.5L);
    for (const char* Key : {"Empty", "Word", "Huge", "Blank", "Absent"})
        EXPECT_EQ(S->ReadExtended(Key, 42.5L), 42.5L) << Key;
}

TEST_F(StoreFixture, StringsRoundTripWhateverTheyHold) {
    const std::string Values[] = {
        "",
        "plain",
        " leading blank",
        "trailing blank ",
        "a=b=c",
        "\"quoted\"",
        "\"",
        "; not a comment",
        "[NotASection]",
        "line1\nline2",
        "cr\rlf\r\n",
        "tab\there",
        "back\\slash \\n stays",
        "C:\\Program Files\\new",
        "Ünïcödé €",
        std::string("nul\0byte", 8),
        "\x01\x1F\x7F\xFF\xFE",
        "x\n[Other]\nEvil=1",
        "caf\xC3\xA9 \xE9t\xE9", // UTF-8 and Latin-1 bytes mixed
        "cut \xE2\x82",          // a character cut short
    };
    for (TVexlStorageType Type : {stIniFile, stBufferedIniFile}) {
        fs::remove(File());
        {
            auto S = Store(Type, File());
            for (size_t I = 0; I < std::size(Values); ++I)
                S->WriteString("S" + std::to_string(I), Values[I]);
        }
        auto R = Store(stIniFile, File());
        for (size_t I = 0; I < std::size(Values); ++I)
            EXPECT_EQ(R->ReadString("S" + std::to_string(I), "?"), Values[I]) << I;
        // A value cannot smuggle in keys or sections of its own.
        EXPECT_FALSE(R->ValueExists("Evil"));
        R->SetIniSection("Other");
        EXPECT_FALSE(R->ValueExists("Evil"));
        // Plain values stay readable as they are.
        EXPECT_NE(ReadFile(File()).find("\nS1=plain\n"), std::string::npos);
        EXPECT_NE(ReadFile(File()).find("\nS13=C:\\Program Files\\new\n"), std::string::npos);
        // Bytes that are no UTF-8 are escaped, so the file stays text; UTF-8 stays as it is.
        EXPECT_TRUE(IsValidUtf8(ReadFile(File())));
        EXPECT_NE(ReadFile(File()).find("\nS18=\"caf\xC3\xA9 \\xE9t\\xE9\"\n"), std::string::npos);
    }
}

TEST_F(StoreFixture, CustomColours) {
    auto S = Store(stBufferedIniFile, File());
    std::vector<std::string> Twenty;
    for (int I = 0; I < 20; ++I)
        Twenty.push_back("Color" + std::to_string(I) + "=" + std::to_string(I));
    S->SetCustomColors(Twenty);
    S->WriteCustomColors();
    EXPECT_TRUE(S->ValueExists("CustomColour 0"));
    EXPECT_TRUE(S->ValueExists("CustomColour 15"));
    EXPECT_FALSE(S->ValueExists("CustomColour 16"));
    EXPECT_EQ(S->ReadString("CustomColour 3", ""), "Color3=3");

    // An empty list writes nothing and leaves the stored keys alone.
    S->SetCustomColors({});
    S->WriteCustomColors();
    S->ReadCustomColors();
    EXPECT_EQ(S->CustomColors().size(), 16u);
    EXPECT_EQ(S->CustomColors()[15], "Color15=15");

    WriteFile(File("c.ini"), "[Defaults]\nCustomColour 0=ColorA=1\nCustomColour 1=ColorB=2\n"
                             "CustomColour 3=\nCustomColour 5=ColorF=6\nCustomColour 16=X\n");
    auto R = Store(stBufferedIniFile, File("c.ini"));
    R->SetCustomColors({"stale"});
    R->ReadCustomColors();
    EXPECT_EQ(R->CustomColors(), (std::vector<std::string>{"ColorA=1", "ColorB=2", "ColorF=6"}));

    // Written back, the list reads as itself: the keys after its last entry are gone.
    R->WriteCustomColors();
    R->ForceCloseStorage();
    R->ReadCustomColors();
    EXPECT_EQ(R->CustomColors(), (std::vector<std::string>{"ColorA=1", "ColorB=2", "ColorF=6"}));
    EXPECT_FALSE(R->ValueExists("CustomColour 5"));
    R->SetCustomColors({"Only=1"});
    R->WriteCustomColors();
    R->ReadCustomColors();
    EXPECT_EQ(R->CustomColors(), (std::vector<std::string>{"Only=1"}));
}

TEST_F(StoreFixture, StorageTypeNone) {
    auto S = Store(stNone, File());
    EXPECT_EQ(S->ReadString("K", "x"), "");
    EXPECT_FALSE(S->ReadBoolean("K", true));
    EXPECT_EQ(S->ReadInteger("K", 5), 5);
    EXPECT_EQ(S->ReadExtended("K", 2.5L), 2.5L);
    EXPECT_FALSE(S->ValueExists("K"));
    S->WriteString("K", "v");
    S->WriteExtended("E", 18, 1);
    S->WriteBoolean("B", true);
    S->ForceCloseStorage();
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(StoreFixture, ClosedStorageGivesDefaultsAndIgnoresWrites) {
    for (auto Configure : {+[](TVexlStoreCtrl& S) { S.SetIniFile(""); },
                           +[](TVexlStoreCtrl& S) { S.SetIniSection(""); }}) {
        auto S = Store(stBufferedIniFile, File());
        Configure(*S);
        EXPECT_EQ(S->ReadString("K", "x"), "x");
        EXPECT_EQ(S->ReadInteger("K", 5), 5);
        S->WriteString("K", "v");
        S->OpenStorage();
        EXPECT_FALSE(S->Opened());
        S->ForceCloseStorage();
        EXPECT_FALSE(fs::exists(File()));
    }
}

TEST_F(StoreFixture, BufferedFileReachesTheDiskOnlyWhenForceClosedOrDestroyed) {
    WriteFile(File(), "[Defaults]\nA=old\n");
    auto S = Store(stBufferedIniFile, File());
    S->WriteString("A", "new");
    EXPECT_EQ(S->ReadString("A", ""), "new");
    S->CloseStorage(); // keeps the buffered file open
    EXPECT_TRUE(S->Opened());
    EXPECT_EQ(S->ReadString("A", ""), "new");
    EXPECT_EQ(ReadFile(File()), "[Defaults]\nA=old\n");
    // A change on disk is not seen by the memory copy.
    WriteFile(File(), "[Defaults]\nA=other\n");
    EXPECT_EQ(S->ReadString("A", ""), "new");

    // Another section is used at once, without reopening or writing the file.
    S->SetIniSection("Second");
    EXPECT_EQ(S->Section(), "Second");
    EXPECT_EQ(S->ReadString("A", "none"), "none");
    S->WriteString("B", "2");
    EXPECT_EQ(ReadFile(File()), "[Defaults]\nA=other\n");

    S->ForceCloseStorage();
    EXPECT_FALSE(S->Opened());
    EXPECT_EQ(ReadFile(File()), "[Defaults]\nA=new\n\n[Second]\nB=2\n");

    // Destruction writes it too; a new file name first writes the old one.
    S->WriteString("C", "3");
    S->SetIniFile(File("other.ini"));
    EXPECT_NE(ReadFile(File()).find("C=3"), std::string::npos);
    S->WriteString("D", "4");
    S.reset();
    EXPECT_EQ(ReadFile(File("other.ini")), "[Second]\nD=4\n");
}

TEST_F(StoreFixture, ChangingTheStorageTypeWritesTheBufferedFileFirst) {
    auto S = Store(stBufferedIniFile, File());
    S->WriteInteger("N", 1);
    S->SetStorageType(stIniFile);
    EXPECT_EQ(ReadFile(File()), "[Defaults]\nN=1\n");
    EXPECT_FALSE(S->Opened());
}

TEST_F(StoreFixture, DirectFileIsReadAndWrittenOnEveryAccess) {
    auto S = Store(stIniFile, File());
    S->WriteString("A", "1");
    EXPECT_EQ(ReadFile(File()), "[Defaults]\nA=1\n");
    WriteFile(File(), "[Defaults]\nA=2\n");
    EXPECT_EQ(S->ReadString("A", ""), "2");
    S->DeleteKey("A");
    EXPECT_FALSE(S->ValueExists("A"));
    S->CloseStorage();
    EXPECT_FALSE(S->Opened());
}

TEST_F(StoreFixture, PathMacrosAndUserName) {
    auto S = Store(stBufferedIniFile, "%AppDataDir%\\QuillonTest\\%USER%.cfg");
    S->SetIniSection("Prefs %user%");
    EXPECT_EQ(S->ExpandedIniFileName(), Config + "/QuillonTest/Ann.cfg");
    S->WriteInteger("N", 3);
    EXPECT_EQ(S->Section(), "Prefs Ann");
    S->ForceCloseStorage();
    EXPECT_EQ(ReadFile(Config + "/QuillonTest/Ann.cfg"), "[Prefs Ann]\nN=3\n");

    auto T = Store(stIniFile, "%TEMPDIR%\\t.ini");
    T->WriteInteger("N", 4);
    EXPECT_EQ(ReadFile(Root + "/t.ini"), "[Defaults]\nN=4\n");

    // A relative name still gets "%USER%" and folder separators.
    EXPECT_EQ(Store(stIniFile, "data\\%USER%.ini")->ExpandedIniFileName(), "data/Ann.ini");
}

// An absolute file name is a name the program worked out (the data folder, for example);
// a "%USER%" or "\" in one of its folder names is part of that name, not a macro.
TEST_F(StoreFixture, AbsoluteFileNameIsTakenAsItIs) {
    const std::string Folder = Root + "/a\\b %USER% c";
    const std::string Name = Folder + "/prefs %USER%.ini";
    fs::create_directories(Folder);
    for (TVexlStorageType Type : {stIniFile, stBufferedIniFile}) {
        fs::remove(Name);
        auto S = Store(Type, Name);
        EXPECT_EQ(S->ExpandedIniFileName(), Name);
        S->WriteInteger("N", 5);
        S->ForceCloseStorage();
        EXPECT_EQ(ReadFile(Name), "[Defaults]\nN=5\n");
        EXPECT_EQ(S->ReadInteger("N", 0), 5);
    }
    EXPECT_FALSE(fs::exists(Root + "/a"));
}

TEST_F(StoreFixture, RegistryIsAnIniFilePerKeyPathInTheConfigFolder) {
    auto S = std::make_unique<TVexlStoreCtrl>();
    S->SetStorageType(stRegistry);
    S->SetRegSection("Calc %USER%");
    S->WriteInteger("Decimal Places", 6);
    const std::string Name = Config + "/Software/Orvane.ini";
    EXPECT_EQ(S->RegistryFileName(), Name);
    EXPECT_EQ(ReadFile(Name), "[Calc Ann]\nDecimal Places=6\n");
    EXPECT_EQ(S->ReadInteger("Decimal Places", 0), 6);

    S->SetRegSection("Defaults");
    EXPECT_EQ(S->Section(), "Defaults");
    EXPECT_EQ(S->ReadInteger("Decimal Places", 0), 0);

    // A key path cannot leave the config folder.
    S->SetRegPath("\\..\\..\\Software\\.\\Evil");
    EXPECT_EQ(S->RegistryFileName(), Config + "/Software/Evil.ini");
    S->SetRegPath("\\..");
    EXPECT_EQ(S->RegistryFileName(), "");
    EXPECT_EQ(S->ReadInteger("Decimal Places", 9), 9);
}

TEST_F(StoreFixture, HostileFilesYieldWhatCanBeReadAndDefaultsForTheRest) {
    std::mt19937 Random(12345);
    std::string Binary;
    for (int I = 0; I < 100000; ++I) Binary += static_cast<char>(Random() & 0xFF);
    struct Case {
        const char* Name;
        std::string Text;
        int32_t Places; // "Decimal Places" read with default 4
    } Cases[] = {
        {"empty", "", 4},
        {"written", "[Defaults]\nDecimal Places=7\n", 7},
        {"bom and crlf", "\xEF\xBB\xBF[Defaults]\r\nDecimal Places=7\r\n", 7},
        {"cr only", "[Defaults]\rDecimal Places=7\r", 7},
        {"blanks", "  [ Defaults ]  \n \t Decimal Places   =   7  \t\n", 7},
        {"comments",
         "; c\n# c\n[Defaults]\n;Decimal Places=1\n#Decimal Places=2\nDecimal Places=7\n", 7},
        {"duplicate keys", "[Defaults]\nDecimal Places=1\nDecimal Places=7\n", 7},
        {"repeated section",
         "[Defaults]\nDecimal Places=1\n[X]\nDecimal Places=2\n[Defaults]\n"
         "Decimal Places=7\n",
         7},
        {"other case", "[DEFAULTS]\ndecimal places=7\n", 7},
        {"lines without =", "[Defaults]\njunk\n=\n=5\nDecimal Places=7\n", 7},
        {"missing section", "[Other]\nDecimal Places=7\n", 4},
        {"key before any section", "Decimal Places=7\n[Defaults]\n", 4},
        {"unterminated header", "[Defaults\nDecimal Places=7\n", 4},
        {"truncated after value", "[Defaults]\nDecimal Places=7", 7},
        {"truncated in value", "[Defaults]\nDecimal Places=", 4},
        {"truncated in header", "[Defaults]\nDecimal Places=7\n[Oth", 7},
        {"truncated in key", "[Defaults]\nDecimal Places=7\nDecim", 7},
        {"huge number", "[Defaults]\nDecimal Places=" + std::string(1000000, '9') + "\n", 4},
        {"binary", Binary, 4},
        {"binary around", Binary + "\n[Defaults]\nDecimal Places=7\n" + Binary, 7},
        {"nul in a name", std::string("[Def\0aults]\nDecimal Places=7\n", 29), 4},
    };
    for (const Case& C : Cases) {
        WriteFile(File(), C.Text);
        for (TVexlStorageType Type : {stIniFile, stBufferedIniFile}) {
            auto S = Store(Type, File());
            EXPECT_EQ(S->ReadInteger("Decimal Places", 4), C.Places) << C.Name;
            EXPECT_EQ(S->ReadString("Font", "Segoe UI"), "Segoe UI") << C.Name;
            EXPECT_EQ(S->ReadExtended("SciMax", 1e9L), 1e9L) << C.Name;
        }
    }

    // A corrupt file is replaced whole by the next save.
    WriteFile(File(), Binary);
    auto S = Store(stBufferedIniFile, File());
    S->SetIniSection("Fresh");
    S->WriteInteger("Decimal Places", 5);
    S->ForceCloseStorage();
    const std::string Disk = ReadFile(File());
    EXPECT_EQ(Disk.substr(Disk.find("[Fresh]")), "[Fresh]\nDecimal Places=5\n");
}

TEST_F(StoreFixture, HugeValuesAreKeptWhole) {
    const std::string Big(3000000, 'v');
    auto S = Store(stBufferedIniFile, File());
    S->WriteString("Big", Big);
    S->ForceCloseStorage();
    EXPECT_EQ(Store(stIniFile, File())->ReadString("Big", ""), Big);
}

TEST_F(StoreFixture, AFileTooLargeToBeSettingsIsNotReadNorReplacedUnlessWritten) {
    std::string Text = "[Defaults]\nDecimal Places=7\n";
    Text.resize(MaxSettingsFileSize + 10, '#');
    WriteFile(File(), Text);
    auto S = Store(stBufferedIniFile, File());
    EXPECT_EQ(S->ReadInteger("Decimal Places", 4), 4);
    S->ForceCloseStorage();
    EXPECT_EQ(fs::file_size(File()), Text.size());
}

// The limit of the readers holds for the writes too: a document whose text would not be read
// back is not written, and the file on disk stays as it was, readable.
TEST_F(StoreFixture, ADocumentTooLargeToBeReadBackIsNotWritten) {
    std::string Text = "[Defaults]\nDecimal Places=7\nPad=";
    Text.append(MaxSettingsFileSize - Text.size() - 10, 'p');
    Text += "\n";
    WriteFile(File(), Text);
    auto S = Store(stBufferedIniFile, File());
    EXPECT_EQ(S->ReadInteger("Decimal Places", 4), 7);
    S->WriteString("More", std::string(100, 'm'));
    EXPECT_THROW(S->ForceCloseStorage(), EIniFileException);
    EXPECT_EQ(fs::file_size(File()), Text.size());
    EXPECT_TRUE(HiddenFiles(Root).empty());
    EXPECT_EQ(Store(stIniFile, File())->ReadInteger("Decimal Places", 4), 7);
    // A direct file refuses the single write the same way.
    EXPECT_THROW(Store(stIniFile, File())->WriteString("More", std::string(100, 'm')),
                 EIniFileException);
    EXPECT_EQ(fs::file_size(File()), Text.size());
}

// A file read afresh for each access (direct INI, registry) that is there but cannot be
// read: a write would replace it with that one value, so it is refused and reported.
TEST_F(StoreFixture, WriteToAFileThatCannotBeReadIsRefused) {
    std::string Text = "[Defaults]\nDecimal Places=7\n";
    Text.resize(MaxSettingsFileSize + 10, '#');
    WriteFile(File(), Text);
    auto S = Store(stIniFile, File());
    EXPECT_EQ(S->ReadInteger("Decimal Places", 4), 4);
    EXPECT_THROW(S->WriteInteger("Decimal Places", 5), EIniFileException);
    EXPECT_THROW(S->DeleteKey("Decimal Places"), EIniFileException);
    EXPECT_EQ(ReadFile(File()), Text);

    auto R = std::make_unique<TVexlStoreCtrl>();
    R->SetStorageType(stRegistry);
    fs::create_directories(Config + "/Software");
    WriteFile(Config + "/Software/Orvane.ini", Text);
    EXPECT_THROW(R->WriteInteger("N", 1), EIniFileException);
    EXPECT_EQ(ReadFile(Config + "/Software/Orvane.ini"), Text);

    // Once the file reads again, writes go through.
    WriteFile(File(), "[Defaults]\nDecimal Places=7\n");
    S->WriteInteger("Other", 1);
    EXPECT_EQ(ReadFile(File()), "[Defaults]\nDecimal Places=7\nOther=1\n");
}

TEST_F(StoreFixture, InvalidNamesAreRefusedOnWriteAndGiveDefaultsOnRead) {
    auto S = Store(stBufferedIniFile, File());
    EXPECT_EQ(S->ReadString("a=b", "d"), "d");
    EXPECT_THROW(S->WriteString("a=b", "v"), EIniFileException);
    EXPECT_THROW(S->WriteString("line\nbreak", "v"), EIniFileException);
    EXPECT_THROW(S->WriteString("[x", "v"), EIniFileException);
    EXPECT_THROW(S->WriteString("  ", "v"), EIniFileException);
    S->SetIniSection("Bad]Name");
    EXPECT_EQ(S->ReadString("K", "d"), "d");
    EXPECT_THROW(S->WriteString("K", "v"), EIniFileException);
    // Blanks around an ident are not part of it.
    S->SetIniSection("Defaults");
    S->WriteString("  Spaced  ", "1");
    EXPECT_EQ(S->ReadString("Spaced", ""), "1");
}

TEST_F(StoreFixture, FailedWriteIntoADirectoryKeepsItAndReports) {
    const std::string Dir = File("taken");
    fs::create_directories(Dir + "/inside");
    for (TVexlStorageType Type : {stIniFile, stBufferedIniFile}) {
        auto S = Store(Type, Dir);
        EXPECT_EQ(S->ReadInteger("N", 4), 4);
        if (Type == stIniFile) {
            EXPECT_THROW(S->WriteInteger("N", 1), EIniFileException);
        } else {
            S->WriteInteger("N", 1);
            EXPECT_THROW(S->ForceCloseStorage(), EIniFileException);
            EXPECT_FALSE(S->Opened());
        }
        EXPECT_TRUE(fs::is_directory(Dir + "/inside"));
        EXPECT_TRUE(HiddenFiles(Root).empty());
    }
    // The destructor swallows the failure: nobody is left to tell.
    auto S = Store(stBufferedIniFile, Dir);
    S->WriteInteger("N", 1);
    EXPECT_NO_THROW(S.reset());
}

TEST_F(StoreFixture, MissingFolderIsReportedAtTheWrite) {
    // Only the file's own folder is created; here its parent is missing too.
    auto S = Store(stBufferedIniFile, Root + "/no/such/prefs.ini");
    S->WriteInteger("N", 1);
    try {
        S->ForceCloseStorage();
        ADD_FAILURE() << "no error";
    } catch (const EIniFileException& E) {
        EXPECT_NE(std::string(E.what()).find("Unable to write to " + Root + "/no/such/prefs.ini"),
                  std::string::npos)
            << E.what();
    }
    // One missing level is created.
    auto T = Store(stBufferedIniFile, Root + "/made/prefs.ini");
    T->WriteInteger("N", 1);
    T->ForceCloseStorage();
    EXPECT_EQ(ReadFile(Root + "/made/prefs.ini"), "[Defaults]\nN=1\n");
}

// A full disk during the write: the file-size limit applies to root too. The write of
// the temporary file fails half-way; the old file must stay whole.
TEST_F(StoreFixture, FullDiskDuringTheWriteKeepsTheOldFile) {
    const std::string Old = "[Defaults]\nN=1\n";
    WriteFile(File(), Old);
    WriteFile(File("direct.ini"), Old);
    auto Buffered = Store(stBufferedIniFile, File());
    Buffered->WriteString("Big", std::string(100000, 'x'));
    auto Direct = Store(stIniFile, File("direct.ini"));

    struct rlimit Saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Saved), 0);
    auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit Small = Saved;
    Small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    bool BufferedFailed = false, DirectFailed = false;
    try {
        Buffered->ForceCloseStorage();
    } catch (const EIniFileException&) {
        BufferedFailed = true;
    }
    try {
        Direct->WriteString("Big", std::string(100000, 'y'));
    } catch (const EIniFileException&) {
        DirectFailed = true;
    }
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);

    EXPECT_TRUE(BufferedFailed);
    EXPECT_TRUE(DirectFailed);
    EXPECT_EQ(ReadFile(File()), Old);
    EXPECT_EQ(ReadFile(File("direct.ini")), Old);
    EXPECT_TRUE(HiddenFiles(Root).empty());
    EXPECT_EQ(Direct->ReadInteger("N", 0), 1);
}

TEST_F(StoreFixture, ReplacedFileKeepsItsPermissionsAndLinks) {
    WriteFile(File("real.ini"), "[Defaults]\nN=1\n");
    fs::permissions(File("real.ini"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(File("real.ini"), File("link.ini"));
    auto S = Store(stIniFile, File("link.ini"));
    S->WriteInteger("N", 2);
    EXPECT_TRUE(fs::is_symlink(File("link.ini")));
    EXPECT_EQ(ReadFile(File("real.ini")), "[Defaults]\nN=2\n");
    EXPECT_EQ(fs::status(File("real.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A file its owner could not read back gets the owner's read and write rights.
    WriteFile(File("locked.ini"), "[Defaults]\nN=1\n");
    fs::permissions(File("locked.ini"), fs::perms::owner_read | fs::perms::group_read);
    Store(stIniFile, File("locked.ini"))->WriteInteger("N", 2);
    EXPECT_EQ(ReadFile(File("locked.ini")), "[Defaults]\nN=2\n");
    EXPECT_EQ(fs::status(File("locked.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A new file is private to its owner (it may hold a password).
    Store(stIniFile, File("new.ini"))->WriteInteger("N", 1);
    EXPECT_EQ(fs::status(File("new.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// Every byte-order mark at the start is dropped, so that a file with two of them reads the
// same before and after a save.
TEST(TVexlIniFile, EveryLeadingByteOrderMarkIsDropped) {
    const std::string Bom = "\xEF\xBB\xBF";
    for (const std::string& Text :
         {Bom + "[A]\nx=1\n", Bom + Bom + "[A]\nx=1\n", Bom + Bom + Bom + "\n[A]\nx=1\n"}) {
        TVexlIniFile Ini;
        Ini.LoadFromText(Text);
        EXPECT_EQ(Ini.ReadSections(), std::vector<std::string>{"A"});
        EXPECT_EQ(Ini.ReadString("A", "x", ""), "1");
        TVexlIniFile Again;
        Again.LoadFromText(Ini.SaveToText());
        EXPECT_EQ(Again.SaveToText(), Ini.SaveToText());
    }
}

TEST(TVexlIniFile, WritesWhatItReads) {
    TVexlIniFile Ini;
    Ini.LoadFromText("; header\n[A]\nx = 1\n y=2\n\n[b]\nz=\"  padded  \"\n[a]\nX=3\n");
    EXPECT_EQ(Ini.ReadSections(), (std::vector<std::string>{"A", "b"}));
    EXPECT_EQ(Ini.ReadSection("a"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Ini.ReadString("A", "x", ""), "3");
    EXPECT_EQ(Ini.ReadString("B", "z", ""), "  padded  ");
    EXPECT_FALSE(Ini.Modified());
    EXPECT_EQ(Ini.SaveToText(), "[A]\nx=3\ny=2\n\n[b]\nz=\"  padded  \"\n");
    Ini.WriteString("A", "x", "3");
    EXPECT_FALSE(Ini.Modified());
    Ini.WriteString("A", "x", "4");
    EXPECT_TRUE(Ini.Modified());
    Ini.EraseSection("B");
    EXPECT_EQ(Ini.SaveToText(), "[A]\nx=4\ny=2\n");
}
