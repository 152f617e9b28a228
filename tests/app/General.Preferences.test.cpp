/*
 * Tests how the general data module loads and saves preferences, applies presets, scrambles the
 * proxy password, writes the update date as text and reads the start-up keys. Each test uses
 * Open() to build a fresh shared state and data module, the way a program start does. WritePrefs
 * puts the preferences file in place before that, and SaveToDisk reads back what SavePreferences
 * and FlushPreferences wrote. Take copies the values the preferences reach into a Model, and
 * ExpectSame compares two such copies member by member, so a test names only the fields it expects
 * to move. The table-driven tests at the end walk PreferenceTable, so they cover a newly declared
 * key without edits here.
 */
#include "General.Preferences.h"

#include "AppTestSupport.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.VCL.Calculators.h"
#include "Vexl.VCL.StoreCtrls.h"
#include "Vexl.VCL.UICtrl.h"

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <sstream>

using namespace quillon;
using apptest::ParseIni;
using apptest::ReadFile;
using apptest::WriteFile;
using vexl::TColor;

namespace {

// Everything the preferences reach, in one record, so that two models can be compared.
struct Model {
    // The preference record as the shared state holds it. ExpectSame compares its listed members
    // one by one, not the record as a unit.
    TPreferences P;
    // The result history, compared as a whole vector, so both its length and its order count.
    std::vector<Extended> History;
    // The formatter's decimal places. CalcDecimalPlaces below holds the calculator's own count,
    // and one "Decimal Places" key sets both on load.
    int DecimalPlaces = 0;
    bool Trim = false, Leading = false, Thousands = false, Lakh = false;
    double SciMax = 0, SciMin = 0;
    // The default UI control's colours, read back as TColor values.
    TColor ReadOnly = 0, Focus = 0, Hot = 0;
    // No key stores this, but it is kept in the snapshot so tests can show that loading leaves it
    // alone while presets set it.
    bool HotTracking = false;
    // The calculator's flags. MemoryPaper comes from the calc engine rather than from the
    // calculator.
    bool Prefix = false, Precedence = false, BinaryPercent = false, Radians = false;
    bool OperatorSameLine = false, MemoryPaper = false;
    int CalcDecimalPlaces = 0;
    // The edit look's header font, which loading sets from the Font preference.
    std::string HeaderFont;
    int HeaderFontSize = 0;
    // The store control's custom colour entries, each a whole Name=value text.
    std::vector<std::string> CustomColors;
    // The hint colours and font from the shared state. ExpectSame compares them through their
    // three members.
    THintLook HintLook;
};

// Reads each value from the object that owns it (shared state, formatter, UI control, calculator,
// store control). A comparison therefore catches a value that reached the preference record but
// not its control, or the other way round.
Model Take(TGeneralDM& DM) {
    Model M;
    M.P = DM.DS().Preferences;
    M.History = DM.DS().ResultHistory;
    const vexl::TVexlFloatSection& F = *DM.DefFormatter->FloatSettings();
    M.DecimalPlaces = F.DecimalPlaces();
    M.Trim = F.TrimTrailingZeroes();
    M.Leading = F.LeadingZeroes();
    M.Thousands = F.ShowThousands();
    M.Lakh = F.LakhFormatting();
    M.SciMax = F.SciMax();
    M.SciMin = F.SciMin();
    const vexl::TVexlColorSettings& C = DM.DefUICtrl->ColorSettings();
    M.ReadOnly = C.ReadOnlyColor();
    M.Focus = C.FocusColor();
    M.Hot = C.HotColor();
    M.HotTracking = C.ShowHotTracking();
    const vexl::TVexlCalculator& Calc = *DM.VexlCalculator;
    M.Prefix = Calc.PrefixFunctions();
    M.Precedence = Calc.Precedence();
    M.BinaryPercent = Calc.BinaryPercent();
    M.Radians = Calc.Radians();
    M.OperatorSameLine = Calc.OperatorSameLine();
    // Read from the engine, not the calculator. SetNonDefaults sets it the same way.
    M.MemoryPaper = Calc.CalcEngine()->MemoryHistory();
    M.CalcDecimalPlaces = Calc.DecimalPlaces();
    M.HeaderFont = DM.DefUICtrl->DrawSettings().HeaderFont().Name;
    M.HeaderFontSize = DM.DefUICtrl->DrawSettings().HeaderFont().Size;
    M.CustomColors = DM.StoreCtrl->CustomColors();
    M.HintLook = DM.DS().HintLook;
    return M;
}

// Streams the field's own spelling after the comparison, so a failure names the member that
// differed, for example "P.FontSize".
#define EXPECT_FIELD(A, B, Field) EXPECT_EQ(A.Field, B.Field) << #Field
// Compares only the members listed. The calculator's memory register is not in Model, so tests
// that care about it read Calc().Memory() or LoadStartupMemory themselves.
void ExpectSame(const Model& A, const Model& B) {
    EXPECT_FIELD(A, B, P.Initial);
    EXPECT_FIELD(A, B, P.HintState);
    EXPECT_FIELD(A, B, P.HintPause);
    EXPECT_FIELD(A, B, P.HintHidePause);
    EXPECT_FIELD(A, B, P.HintShortPause);
    EXPECT_FIELD(A, B, P.StayOnTop);
    EXPECT_FIELD(A, B, P.WindowLeft);
    EXPECT_FIELD(A, B, P.WindowTop);
    EXPECT_FIELD(A, B, P.WindowPositionKnown);
    EXPECT_FIELD(A, B, P.WindowStyle);
    EXPECT_FIELD(A, B, P.Font);
    EXPECT_FIELD(A, B, P.FontSize);
    EXPECT_FIELD(A, B, P.AllowACBtnColour);
    EXPECT_FIELD(A, B, P.UseMemory);
    EXPECT_FIELD(A, B, P.ACMemory);
    EXPECT_FIELD(A, B, P.PaperVisible);
    EXPECT_FIELD(A, B, P.PaperColour);
    EXPECT_FIELD(A, B, P.PaperFontColour);
    EXPECT_FIELD(A, B, P.PaperFont);
    EXPECT_FIELD(A, B, P.PaperFontSize);
    EXPECT_FIELD(A, B, P.PaperLines);
    EXPECT_FIELD(A, B, P.PrinterFont);
    EXPECT_FIELD(A, B, P.PrinterFontSize);
    EXPECT_FIELD(A, B, P.MarginTop);
    EXPECT_FIELD(A, B, P.MarginBottom);
    EXPECT_FIELD(A, B, P.MarginLeft);
    EXPECT_FIELD(A, B, P.StartDisplay);
    EXPECT_FIELD(A, B, P.FractionDecimals);
    EXPECT_FIELD(A, B, P.UseTrayIcon);
    EXPECT_FIELD(A, B, P.EscAsExit);
    EXPECT_FIELD(A, B, P.ShowCalcKey);
    EXPECT_FIELD(A, B, P.UpdateCheck);
    EXPECT_FIELD(A, B, P.LastUpdate);
    EXPECT_FIELD(A, B, P.BrowserDefault);
    EXPECT_FIELD(A, B, P.UseProxy);
    EXPECT_FIELD(A, B, P.ProxyName);
    EXPECT_FIELD(A, B, P.ProxyUser);
    EXPECT_FIELD(A, B, P.ProxyPassword);
    EXPECT_FIELD(A, B, P.ProxyPort);
    EXPECT_FIELD(A, B, History);
    EXPECT_FIELD(A, B, DecimalPlaces);
    EXPECT_FIELD(A, B, Trim);
    EXPECT_FIELD(A, B, Leading);
    EXPECT_FIELD(A, B, Thousands);
    EXPECT_FIELD(A, B, Lakh);
    EXPECT_FIELD(A, B, SciMax);
    EXPECT_FIELD(A, B, SciMin);
    EXPECT_FIELD(A, B, ReadOnly);
    EXPECT_FIELD(A, B, Focus);
    EXPECT_FIELD(A, B, Hot);
    EXPECT_FIELD(A, B, HotTracking);
    EXPECT_FIELD(A, B, Prefix);
    EXPECT_FIELD(A, B, Precedence);
    EXPECT_FIELD(A, B, BinaryPercent);
    EXPECT_FIELD(A, B, Radians);
    EXPECT_FIELD(A, B, OperatorSameLine);
    EXPECT_FIELD(A, B, MemoryPaper);
    EXPECT_FIELD(A, B, CalcDecimalPlaces);
    EXPECT_FIELD(A, B, HeaderFont);
    EXPECT_FIELD(A, B, HeaderFontSize);
    EXPECT_FIELD(A, B, CustomColors);
    EXPECT_FIELD(A, B, HintLook.Color);
    EXPECT_FIELD(A, B, HintLook.FontColor);
    EXPECT_FIELD(A, B, HintLook.FontName);
}
#undef EXPECT_FIELD

// Every setting the preferences reach, away from its initial value.
void SetNonDefaults(TGeneralDM& DM) {
    // The values differ from the initial ones that SaveWritesEveryKeyWithItsInitialValue lists,
    // for example Hint Pause 750 against 500. A key that is not read or not written then shows up
    // as a mismatch.
    TPreferences& P = DM.DS().Preferences;
    P.HintState = 0;
    P.HintPause = 750;
    P.HintHidePause = 9000;
    P.HintShortPause = 75;
    P.StayOnTop = true;
    // A negative left and a large top check that positions are stored as given.
    // WindowPositionIsReadOnlyWhenWindowLeftExists shows that loading keeps off-screen values too.
    P.WindowLeft = -120;
    P.WindowTop = 2400;
    P.WindowStyle = 13;
    P.Font = "DejaVu Sans";
    P.FontSize = 12;
    P.AllowACBtnColour = true;
    P.UseMemory = false;
    P.ACMemory = true;
    P.PaperVisible = false;
    // A system colour rather than an RGB one. The saved file shows it as -16777201, which is
    // 0xFF00000F read as a signed 32-bit value.
    P.PaperColour = vexl::clBtnFace;
    // Written to the file in decimal, as 1193046.
    P.PaperFontColour = 0x123456;
    P.PaperFont = "Liberation Serif";
    P.PaperFontSize = 14;
    P.PaperLines = 40;
    P.PrinterFont = "Liberation Mono";
    P.PrinterFontSize = 8;
    P.MarginTop = 11;
    P.MarginBottom = 22;
    P.MarginLeft = 33;
    P.StartDisplay = 12;
    P.FractionDecimals = 6;
    P.UseTrayIcon = true;
    P.EscAsExit = false;
    P.ShowCalcKey = 3;
    P.UpdateCheck = true;
    // A whole serial day number, so the eight-digit text saved for it reads back as the same
    // number, 45366.
    P.LastUpdate = 45366; // 15 March 2024
    P.BrowserDefault = false;
    P.UseProxy = true;
    P.ProxyName = "proxy.example.org";
    P.ProxyUser = "ann smith";
    // Non-ASCII bytes mixed with '=', ';', '#' and brackets. The byte-exact test expects this only
    // in its scrambled, escaped form.
    P.ProxyPassword = "p\xC3\xA4ss w\xC3\xB6rd \xE2\x82\xAC=;#[x]";
    // A fraction, a negative, a value needing an exponent, and zero. The saved file shows them as
    // 12.5, -0.0625, 1E+25 and 0.
    DM.DS().ResultHistory = {12.5L, -0.0625L, 1e25L, 0};

    // Show Thousands is not set here, so it keeps its initial on-state, and the byte-exact file
    // shows 1 for it.
    vexl::TVexlFloatSection& F = *DM.DefFormatter->FloatSettings();
    F.SetDecimalPlaces(9);
    F.SetTrimTrailingZeroes(false);
    F.SetLeadingZeroes(true);
    F.SetLakhFormatting(true);
    F.SetSciMax(123456.789);
    F.SetSciMin(0.00025);
    vexl::TVexlColorSettings& C = DM.DefUICtrl->ColorSettings();
    C.SetReadOnlyColor(vexl::clBtnFace);
    C.SetFocusColor(0x00AA55);
    C.SetHotColor(vexl::clWindow);
    // The same 9 as the formatter, because one key feeds both on load.
    vexl::TVexlCalculator& Calc = *DM.VexlCalculator;
    Calc.SetDecimalPlaces(9);
    Calc.SetPrefixFunctions(false);
    Calc.SetPrecedence(false);
    Calc.SetBinaryPercent(true);
    Calc.SetRadians(false);
    Calc.SetOperatorSameLine(true);
    Calc.CalcEngine()->SetMemoryHistory(true);
    // Saved under "Memory", but only LoadStartupMemory gives it back, and only with "Use Memory"
    // on, which this function turns off.
    Calc.SetMemory(-1234.75L);
    // Each entry has a second '=' inside its value, which has to survive as part of the value.
    DM.StoreCtrl->SetCustomColors({"ColorA=FFFFFF", "ColorB=00FF00"});
}

// Holds one shared state and one data module at a time. Each Open() replaces both, which is how a
// test simulates a restart.
class PreferencesTest : public apptest::SettingsFolderTest {
protected:
    // DM is built from *DS and hands it back through DM->DS(), so DS must outlive DM.
    std::unique_ptr<TGeneralDS> DS;
    std::unique_ptr<TGeneralDM> DM;

    // A fresh shared state and data module, as at program start (the previous module, if
    // any, is destroyed first and writes its buffered file).
    TGeneralDM& Open() {
        // Destroys the old module before replacing the state it was built from, so no module ever
        // runs against a freed state.
        DM.reset();
        DS = std::make_unique<TGeneralDS>();
        DM = std::make_unique<TGeneralDM>(*DS);
        return *DM;
    }
    // Dropping the module writes its buffered file. Tests that call SavePreferences and then
    // Close() therefore find the file on disk without calling FlushPreferences.
    void Close() { DM.reset(); }
    // Writes the preferences file before the data module is created.
    void WritePrefs(const std::string& Text) {
        // The folder may not exist yet. The file has to be in place before Open(), because
        // CorruptFileSetAside already answers straight after Open().
        apptest::fs::create_directories(DataFolder());
        WriteFile(PrefsFile(), Text);
    }
    // SavePreferences, then the file as it is on disk.
    apptest::IniSections SaveToDisk() {
        // The save is buffered. FlushPreferences forces the write so the file can be read while
        // the module stays alive.
        SavePreferences(*DM);
        DM->FlushPreferences();
        return ParseIni(ReadFile(PrefsFile()));
    }
    TPreferences& P() { return DS->Preferences; }
    vexl::TVexlFloatSection& F() { return *DM->DefFormatter->FloatSettings(); }
    vexl::TVexlColorSettings& C() { return DM->DefUICtrl->ColorSettings(); }
    vexl::TVexlCalculator& Calc() { return *DM->VexlCalculator; }
};

// The file text of a value as the store writes it: in double quotes with \xHH escapes when
// it holds control characters.
std::string StoredText(const std::string& Value) {
    // First pass: only a value with a byte below 32 gets the quoted form. Any other value comes
    // back unchanged, backslashes included.
    bool Control = false;
    // Casting to unsigned char keeps bytes 128 to 255 from counting as control characters.
    for (char Ch : Value) Control = Control || static_cast<unsigned char>(Ch) < 32;
    if (!Control) return Value;
    std::string Out = "\"";
    for (char Ch : Value) {
        const auto B = static_cast<unsigned char>(Ch);
        // Inside the quotes a backslash starts an escape, so a literal one is doubled. For
        // example, a, tab, b becomes "a\x09b" with the quotes.
        if (B == '\\') {
            Out += "\\\\";
        } else if (B < 32) {
            char Hex[8];
            // Two upper-case hex digits: byte 9 gives \x09 and byte 31 gives \x1F.
            std::snprintf(Hex, sizeof Hex, "\\x%02X", B);
            Out += Hex;
        } else {
            Out += Ch;
        }
    }
    return Out + "\"";
}

} // namespace

// ---------------------------------------------------------------------------
// Keys, defaults and the fixed-default rule

TEST_F(PreferencesTest, SaveWritesEveryKeyWithItsInitialValue) {
    // A fresh module with no file saves 55 declared keys plus "History Count". Nothing is written
    // for history entries or custom colours because both are empty, hence the 56 entries checked
    // in other tests.
    Open();
    // Colours are written as signed decimals. 16777200 is 0xFFFFF0, the Factory preset's read-only
    // colour, while the paper colours, whose high byte is set, come out negative.
    const std::map<std::string, std::string> Expected = {
        {"Initial", "0"},
        {"Hint State", "1"},
        {"Hint Pause", "500"},
        {"Hint Hide Pause", "5000"},
        {"Hint Short Pause", "50"},
        {"StayOnTop", "0"},
        {"Window Left", "0"},
        {"Window Top", "0"},
        {"Window Style", "2"},
        {"Font", "Segoe UI"},
        {"FontSize", "9"},
        {"Read Only Color", "16777200"},
        {"On Focus Color", "14745599"},
        {"Hot Color", "13959039"},
        {"Allow AC Btn Colour", "0"},
        {"Decimal Places", "4"},
        {"Trim Trailing Zeroes", "1"},
        {"Leading Zeroes", "0"},
        {"Show Thousands", "1"},
        {"Lakh Formatting", "0"},
        {"SciMax", "1000000000"},
        {"SciMin", "0.0000001"},
        {"Prefix Functions", "1"},
        {"Precedence", "1"},
        {"Binary Percent", "0"},
        {"Radians", "1"},
        {"Operator Same Line", "0"},
        {"Memory Paper", "0"},
        {"Memory", "0"},
        {"Use Memory", "1"},
        {"AC Memory", "0"},
        {"Paper Visible", "1"},
        {"PaperColour", "-16777192"},
        {"PaperFontColour", "-16777193"},
        {"PaperFont", "Segoe UI"},
        {"PaperFontSize", "9"},
        {"PaperLines", "12"},
        {"Printer Font", "Courier New"},
        {"Printer FontSize", "10"},
        {"Margin Top", "50"},
        {"Margin Bottom", "50"},
        {"Margin Left", "50"},
        {"Start Display", "3"},
        {"Fraction Decimals", "9"},
        {"Use Tray Icon", "0"},
        {"Esc as Exit", "1"},
        {"Show Calc Key", "0"},
        {"Update Check", "0"},
        {"Last Update", "18991230"},
        {"Browser Default", "1"},
        {"UseProxy", "0"},
        {"Proxy Name", ""},
        {"Proxy User", ""},
        {"Proxy Password", ""},
        {"Proxy Port", "8080"},
        {"History Count", "0"},
    };
    // Parsed into maps, so this checks names and values but not order. The next test checks order
    // byte for byte.
    const apptest::IniSections File = SaveToDisk();
    // The save must write exactly one section, named Defaults.
    ASSERT_EQ(File.size(), 1u);
    ASSERT_EQ(File.count("Defaults"), 1u);
    EXPECT_EQ(File.at("Defaults"), Expected);
}

TEST_F(PreferencesTest, SavedFileIsTheSameByteForByte) {
    // The file as it stands for these values; every change of order, spelling or number
    // form shows here.
    const std::string Expected = "[Defaults]\n"
                                 "Initial=0\n"
                                 "Hint State=0\n"
                                 "Hint Pause=750\n"
                                 "Hint Hide Pause=9000\n"
                                 "Hint Short Pause=75\n"
                                 "StayOnTop=1\n"
                                 "Window Left=-120\n"
                                 "Window Top=2400\n"
                                 "Window Style=13\n"
                                 "Font=DejaVu Sans\n"
                                 "FontSize=12\n"
                                 "Read Only Color=-16777201\n"
                                 "On Focus Color=43605\n"
                                 "Hot Color=-16777211\n"
                                 "Allow AC Btn Colour=1\n"
                                 "Decimal Places=9\n"
                                 "Trim Trailing Zeroes=0\n"
                                 "Leading Zeroes=1\n"
                                 "Show Thousands=1\n"
                                 "Lakh Formatting=1\n"
                                 "SciMax=123456.789000000004\n"
                                 "SciMin=0.00025\n"
                                 "Prefix Functions=0\n"
                                 "Precedence=0\n"
                                 "Binary Percent=1\n"
                                 "Radians=0\n"
                                 "Operator Same Line=1\n"
                                 "Memory Paper=1\n"
                                 "Memory=-1234.75\n"
                                 "Use Memory=0\n"
                                 "AC Memory=1\n"
                                 "Paper Visible=0\n"
                                 "PaperColour=-16777201\n"
                                 "PaperFontColour=1193046\n"
                                 "PaperFont=Liberation Serif\n"
                                 "PaperFontSize=14\n"
                                 "PaperLines=40\n"
                                 "Printer Font=Liberation Mono\n"
                                 "Printer FontSize=8\n"
                                 "Margin Top=11\n"
                                 "Margin Bottom=22\n"
                                 "Margin Left=33\n"
                                 "Start Display=12\n"
                                 "Fraction Decimals=6\n"
                                 "Use Tray Icon=1\n"
                                 "Esc as Exit=0\n"
                                 "Show Calc Key=3\n"
                                 "Update Check=1\n"
                                 "Last Update=20240315\n"
                                 "Browser Default=0\n"
                                 "UseProxy=1\n"
                                 "Proxy Name=proxy.example.org\n"
                                 "Proxy User=ann smith\n"
                                 "Proxy "
                                 "Password=\"\\x01\xC2\x8F\xC2\x93P\\x05wE\xC3\xA2\xC3\x8E("
                                 "\\x15l\xC3\x95\xC2\xA1\xC3\x9Aj\\t\\x02#\",\"\n"
                                 "Proxy Port=8080\n"
                                 "History Count=4\n"
                                 "History 0=12.5\n"
                                 "History 1=-0.0625\n"
                                 "History 2=1E+25\n"
                                 "History 3=0\n"
                                 "CustomColour 0=ColorA=FFFFFF\n"
                                 "CustomColour 1=ColorB=00FF00\n";
    // Starts from SetNonDefaults. History keys follow the declared keys, and CustomColour keys
    // come last, numbered from 0. SciMax appears with more digits than were set, so the text
    // carries the double as stored, not the literal used.
    Open();
    SetNonDefaults(*DM);
    SavePreferences(*DM);
    DM->FlushPreferences();
    // Compares the whole text, so a reordered key, a respelled key or a different number form
    // fails here even where ParseIni would give the same map.
    EXPECT_EQ(ReadFile(PrefsFile()), Expected);
}

TEST_F(PreferencesTest, LoadReadsEveryKey) {
    // Every value differs from its initial one, and several use forms the loader must accept: a
    // '$' hex colour, a negative system colour, an exponent in "History 1", and a password written
    // the way the store writes scrambled text.
    WritePrefs("[Defaults]\n"
               "Initial=0\nHint State=0\nHint Pause=700\nHint Hide Pause=9000\n"
               "Hint Short Pause=80\nStayOnTop=1\nWindow Left=120\nWindow Top=-40\n"
               "Window Style=11\nFont=DejaVu Sans\nFontSize=12\nRead Only Color=12632256\n"
               "On Focus Color=-16777211\nHot Color=$00FF00\nAllow AC Btn Colour=1\n"
               "Decimal Places=7\nTrim Trailing Zeroes=0\nLeading Zeroes=1\nShow Thousands=1\n"
               "Lakh Formatting=1\nSciMax=1000000\nSciMin=0.001\nPrefix Functions=0\n"
               "Precedence=0\nBinary Percent=1\nRadians=0\nOperator Same Line=1\n"
               "Memory Paper=1\nMemory=42.5\nUse Memory=0\nAC Memory=1\nPaper Visible=0\n"
               "PaperColour=16777215\nPaperFontColour=128\nPaperFont=Liberation Serif\n"
               "PaperFontSize=11\nPaperLines=30\nPrinter Font=Liberation Mono\n"
               "Printer FontSize=8\nMargin Top=10\nMargin Bottom=20\nMargin Left=30\n"
               "Start Display=15\nFraction Decimals=6\nUse Tray Icon=1\nEsc as Exit=0\n"
               "Show Calc Key=7\nUpdate Check=1\nLast Update=20240315\nBrowser Default=0\n"
               "UseProxy=1\nProxy Name=proxy.example\nProxy User=ann\n"
               "Proxy Password=" +
               StoredText(vexl::XorText("secret", ProxyPasswordKey)) +
               "\nProxy Port=3128\nHistory Count=2\nHistory 0=3.25\nHistory 1=-1E20\n"
               "CustomColour 0=ColorA=FFFFFF\nCustomColour 2=ColorC=00FF00\n");
    Open();
    LoadPreferences(*DM);

    EXPECT_FALSE(P().Initial);
    EXPECT_EQ(P().HintState, 0);
    EXPECT_EQ(P().HintPause, 700);
    EXPECT_EQ(P().HintHidePause, 9000);
    EXPECT_EQ(P().HintShortPause, 80);
    EXPECT_TRUE(P().StayOnTop);
    // Known because "Window Left" is present.
    EXPECT_TRUE(P().WindowPositionKnown);
    EXPECT_EQ(P().WindowLeft, 120);
    EXPECT_EQ(P().WindowTop, -40);
    EXPECT_EQ(P().WindowStyle, 11);
    EXPECT_EQ(P().Font, "DejaVu Sans");
    EXPECT_EQ(P().FontSize, 12);
    // The Font key also sets the edit look's header font name and size.
    EXPECT_EQ(DM->DefUICtrl->DrawSettings().HeaderFont().Name, "DejaVu Sans");
    EXPECT_EQ(DM->DefUICtrl->DrawSettings().HeaderFont().Size, 12);
    // The file held 12632256, which is 0xC0C0C0.
    EXPECT_EQ(C().ReadOnlyColor(), 0xC0C0C0);
    // -16777211 in the file reads back as clWindow. The byte-exact test shows clWindow saved as
    // the same number.
    EXPECT_EQ(C().FocusColor(), vexl::clWindow);
    // A '$' prefix marks a hex colour.
    EXPECT_EQ(C().HotColor(), 0x00FF00);
    EXPECT_TRUE(P().AllowACBtnColour);

    // A single "Decimal Places" key sets both the formatter and the calculator.
    EXPECT_EQ(F().DecimalPlaces(), 7);
    EXPECT_EQ(Calc().DecimalPlaces(), 7);
    EXPECT_FALSE(F().TrimTrailingZeroes());
    EXPECT_TRUE(F().LeadingZeroes());
    EXPECT_TRUE(F().ShowThousands());
    EXPECT_TRUE(F().LakhFormatting());
    EXPECT_EQ(F().SciMax(), 1e6);
    EXPECT_EQ(F().SciMin(), 0.001);
    EXPECT_FALSE(Calc().PrefixFunctions());
    EXPECT_FALSE(Calc().Precedence());
    EXPECT_TRUE(Calc().BinaryPercent());
    // "Radians=0" selects degrees, not grads.
    EXPECT_EQ(Calc().CalcEngine()->AngleMode(), vexl::amDegrees);
    EXPECT_TRUE(Calc().OperatorSameLine());
    EXPECT_TRUE(Calc().CalcEngine()->MemoryHistory());
    EXPECT_FALSE(P().UseMemory);
    EXPECT_TRUE(P().ACMemory);
    // "Memory" and "Paper Visible" are start-up keys: loading leaves them alone.
    EXPECT_EQ(Calc().Memory(), 0);
    EXPECT_TRUE(P().PaperVisible);

    EXPECT_EQ(P().PaperColour, 0xFFFFFF);
    EXPECT_EQ(P().PaperFontColour, 0x80);
    EXPECT_EQ(P().PaperFont, "Liberation Serif");
    EXPECT_EQ(P().PaperFontSize, 11);
    EXPECT_EQ(P().PaperLines, 30);
    EXPECT_EQ(P().PrinterFont, "Liberation Mono");
    EXPECT_EQ(P().PrinterFontSize, 8);
    EXPECT_EQ(P().MarginTop, 10);
    EXPECT_EQ(P().MarginBottom, 20);
    EXPECT_EQ(P().MarginLeft, 30);
    EXPECT_EQ(P().StartDisplay, 15);
    EXPECT_EQ(P().FractionDecimals, 6);
    EXPECT_TRUE(P().UseTrayIcon);
    EXPECT_FALSE(P().EscAsExit);
    EXPECT_EQ(P().ShowCalcKey, 7); // kept; the hot-key table falls back to Ctrl+Alt+M

    EXPECT_TRUE(P().UpdateCheck);
    // The eight-digit text turns back into serial day 45366.
    EXPECT_EQ(P().LastUpdate, 45366);
    EXPECT_FALSE(P().BrowserDefault);
    EXPECT_TRUE(P().UseProxy);
    EXPECT_EQ(P().ProxyName, "proxy.example");
    EXPECT_EQ(P().ProxyUser, "ann");
    // The file held the XorText form, escaped by StoredText, and loading undoes both steps.
    EXPECT_EQ(P().ProxyPassword, "secret");
    EXPECT_EQ(P().ProxyPort, 3128);

    // Only the two entries the count announces are read, in file order.
    EXPECT_EQ(DS->ResultHistory, (std::vector<Extended>{3.25L, -1e20L}));
    // Keys 0 and 2 are read in order and packed into a two-entry list, with no gap left for the
    // missing 1.
    EXPECT_EQ(DM->StoreCtrl->CustomColors(),
              (std::vector<std::string>{"ColorA=FFFFFF", "ColorC=00FF00"}));
}

TEST_F(PreferencesTest, MissingKeysKeepTheValuesInForceExceptFixedDefaults) {
    // Only PaperLines is in the file. Each absent key keeps the value in force, except the
    // fixed-default keys, which take their fixed value when absent.
    WritePrefs("[Defaults]\nPaperLines=20\n");
    Open();
    SetNonDefaults(*DM);
    // Initial set false and hot tracking set on make both visible. Initial is a fixed default and
    // flips back, while hot tracking has no key and stays.
    P().Initial = false;
    C().SetShowHotTracking(true);
    // Snapshot taken before loading. The lines below adjust only what the load may change.
    Model Expected = Take(*DM);
    LoadPreferences(*DM);

    Expected.P.PaperLines = 20;
    // Fixed defaults: these do not keep the value in force.
    Expected.P.Initial = true;
    Expected.Prefix = true;
    Expected.Precedence = true;
    Expected.BinaryPercent = false;
    Expected.Radians = true;
    // "History Count" is absent, so its fixed default of 0 empties the history.
    Expected.History.clear();
    // Loading hands the font to the edit look's header font.
    Expected.HeaderFont = "DejaVu Sans";
    Expected.HeaderFontSize = 12;
    Expected.CustomColors.clear(); // the list is read afresh from the file
    ExpectSame(Take(*DM), Expected);
}

// A round trip through a new state and module, where only what the file carries can come back.
TEST_F(PreferencesTest, SaveThenLoadIntoAFreshModelRestoresEveryPreference) {
    Open();
    SetNonDefaults(*DM);
    C().SetShowHotTracking(true); // not stored
    Model Saved = Take(*DM);
    SavePreferences(*DM);
    // Closing writes the buffered save, so no flush is needed.
    Close();

    Open();
    LoadPreferences(*DM);
    // 1080 is above the first-run height threshold. But the reloaded "Initial=0" makes this a
    // later run, so the stored "Paper Visible=0" applies instead.
    LoadStartupPaperVisible(*DM, 1080);
    const Extended Memory = LoadStartupMemory(*DM);

    // The save wrote "Initial=0" and "Window Left", so after reloading Initial is false and the
    // position is known.
    Saved.P.Initial = false;
    Saved.P.WindowPositionKnown = true;
    // Hot tracking has no key, so the new module's own value stands.
    Saved.HotTracking = false;
    // The header font follows the loaded Font.
    Saved.HeaderFont = "DejaVu Sans";
    Saved.HeaderFontSize = 12;
    ExpectSame(Take(*DM), Saved);
    EXPECT_EQ(Memory, 0) << "\"Use Memory\" was off";

    // With "Use Memory" on the stored memory comes back.
    P().UseMemory = true;
    // Only the in-memory switch changed. LoadStartupMemory still finds the stored -1234.75 and now
    // returns it.
    EXPECT_EQ(LoadStartupMemory(*DM), -1234.75L);
}

TEST_F(PreferencesTest, CorruptFileStartsWithDefaultsAndIsReplacedWholeAtTheNextSave) {
    // A readable section holding FontSize=33, then a header and a key made of control and invalid
    // bytes, then 256 computed bytes.
    std::string Binary = "[Defaults]\nFontSize=33\n[\x01\x02]\nA\x03=\xFF\xFE\n";
    for (int I = 0; I < 256; ++I) Binary += static_cast<char>((I * 37) & 0xFF);
    WritePrefs(Binary);
    Open();
    const Model Initial = Take(*DM);
    LoadPreferences(*DM);
    // Nothing from the file is taken, not even FontSize=33, although it comes before the damage.
    ExpectSame(Take(*DM), Initial);
    EXPECT_TRUE(P().Initial);

    const apptest::IniSections File = SaveToDisk();
    EXPECT_EQ(File.size(), 1u);
    // The replacement is a full save of 56 entries, not a patch of the old text.
    EXPECT_EQ(File.at("Defaults").size(), 56u);
    EXPECT_EQ(File.at("Defaults").at("FontSize"), "9");
    const std::string Text = ReadFile(PrefsFile());
    EXPECT_TRUE(IsValidUtf8(Text));
    // rfind from position 0 checks that the text starts with these lines, so it is a new file
    // rather than the old text with keys added.
    EXPECT_EQ(Text.rfind("[Defaults]\nInitial=0\n", 0), 0u);
    // The corrupt file is kept byte for byte beside the new one, under a ".bad" suffix.
    EXPECT_EQ(ReadFile(PrefsFile() + ".bad"), Binary);
}

// A file just under the store's limit whose font name is most of it: loading refuses the
// name (the one in force stays), so the save stays small and the next start reads it.
TEST_F(PreferencesTest, OverlongTextsAreRefusedSoTheSavedFileStaysReadable) {
    // The filler leaves 2000 bytes below MaxSettingsFileSize for the "Proxy Name" line, whose text
    // is one character too long. The ASSERT confirms the file still fits, so the file is read and
    // only those two texts are refused.
    std::string Text = "[Defaults]\nFontSize=33\nFont=";
    Text.append(vexl::MaxSettingsFileSize - Text.size() - 2000, 'F');
    Text += "\nProxy Name=" + std::string(MaxPreferenceTextLength + 1, 'p') + "\n";
    ASSERT_LT(Text.size(), vexl::MaxSettingsFileSize);
    WritePrefs(Text);
    Open();
    const std::string FontInForce = P().Font;
    LoadPreferences(*DM);
    EXPECT_EQ(P().FontSize, 33);
    // The font is refused and the name in force stays, so the save writes that short name instead
    // of the long one.
    EXPECT_EQ(P().Font, FontInForce);
    // The overlong proxy name is refused and the initial empty name stays.
    EXPECT_EQ(P().ProxyName, "");
    const apptest::IniSections File = SaveToDisk();
    EXPECT_EQ(File.at("Defaults").at("Font"), FontInForce);
    // The saved file is far below the size limit, so the next start reads it instead of setting it
    // aside.
    EXPECT_LT(apptest::fs::file_size(PrefsFile()), 100000u);

    Open();
    // False means the file saved above was accepted when the module opened.
    EXPECT_FALSE(DM->CorruptFileSetAside());
    LoadPreferences(*DM);
    EXPECT_EQ(P().FontSize, 33);

    // Texts at the limit are kept; longer ones set in memory are stored empty, which reads
    // back as the value in force.
    EXPECT_TRUE(FitsPreferenceText(std::string(MaxPreferenceTextLength, 'x')));
    EXPECT_FALSE(FitsPreferenceText(std::string(MaxPreferenceTextLength + 1, 'x')));
    // Exactly MaxPreferenceTextLength survives a save. One character more is written as an empty
    // value.
    P().PaperFont = std::string(MaxPreferenceTextLength, 'q');
    P().ProxyUser = std::string(MaxPreferenceTextLength + 1, 'u');
    P().ProxyPassword = std::string(MaxPreferenceTextLength + 1, 'w');
    const apptest::IniSections Again = SaveToDisk();
    EXPECT_EQ(Again.at("Defaults").at("PaperFont"), std::string(MaxPreferenceTextLength, 'q'));
    EXPECT_EQ(Again.at("Defaults").at("Proxy User"), "");
    EXPECT_EQ(Again.at("Defaults").at("Proxy Password"), "");
}

TEST_F(PreferencesTest, TextsThatAreNoUtf8KeepTheTextInForceAndTheFileStaysReadable) {
    // The store's escapes can give any bytes; the file itself is UTF-8 text.
    WritePrefs("[Defaults]\nFontSize=33\nPrinter Font=\"quoted\\x96\"\nProxy Name=\"a\\xFFb\"\n"
               "Proxy User=\"\\xC3\\xA9t\\xC3\\xA9\"\n");
    // Printer Font and Proxy Name escape to bytes that are not UTF-8 and are refused. Proxy User's
    // escapes form valid UTF-8 and are taken.
    Open();
    // Escapes that decode to non-UTF-8 bytes do not mark the file as corrupt, since the file text
    // itself is UTF-8.
    EXPECT_FALSE(DM->CorruptFileSetAside());
    const std::string PrinterFont = P().PrinterFont;
    LoadPreferences(*DM);
    EXPECT_EQ(P().FontSize, 33);
    EXPECT_EQ(P().PrinterFont, PrinterFont);
    // Refused, so the initial empty name stays.
    EXPECT_EQ(P().ProxyName, "");
    EXPECT_EQ(P().ProxyUser, "\xC3\xA9t\xC3\xA9"); // "été" through escapes is text
    // The accepted text is saved again and read on a fresh start without the file being set aside.
    SaveToDisk();
    Open();
    EXPECT_FALSE(DM->CorruptFileSetAside());
    LoadPreferences(*DM);
    EXPECT_EQ(P().FontSize, 33);
    EXPECT_EQ(P().ProxyUser, "\xC3\xA9t\xC3\xA9");
}

// A memory register and history entries at the ends of the range survive a restart.
TEST_F(PreferencesTest, LargestValuesSurviveARestart) {
    // Checked with exact equality, so the written form must carry every digit needed to read the
    // largest finite Extended back unchanged.
    const Extended Max = std::numeric_limits<Extended>::max();
    Open();
    // With "Use Memory" off, LoadStartupMemory would give 0 whatever the register held.
    P().UseMemory = true;
    Calc().SetMemory(-Max);
    DS->ResultHistory = {Max, -Max};
    SaveToDisk();
    Open();
    LoadPreferences(*DM);
    EXPECT_EQ(LoadStartupMemory(*DM), -Max);
    EXPECT_EQ(DS->ResultHistory, (std::vector<Extended>{Max, -Max}));
}

TEST_F(PreferencesTest, SmallValuesSurviveARestart) {
    // Eighteen places alone would write these as "0" or with fewer digits than they have.
    Open();
    P().UseMemory = true;
    // Saved as "1E-25", an exponent form, where a fixed count of places would lose it.
    Calc().SetMemory(1e-25L);
    F().SetSciMin(1.5e-30);
    DS->ResultHistory = {-4e-19L, 0.0123456789012345678L, 6.02214076e-23L};
    const std::vector<Extended> History = DS->ResultHistory;
    const auto Stored = SaveToDisk();
    EXPECT_EQ(Stored.at("Defaults").at("Memory"), "1E-25");
    Open();
    LoadPreferences(*DM);
    EXPECT_EQ(LoadStartupMemory(*DM), 1e-25L);
    EXPECT_EQ(F().SciMin(), 1.5e-30);
    ASSERT_EQ(DS->ResultHistory.size(), History.size());
    // Checked as a ratio, so the bound is relative: entries that differ by less than one part in
    // 1e17 pass, whatever their size.
    for (size_t I = 0; I < History.size(); ++I)
        EXPECT_LE(std::fabs(DS->ResultHistory[I] / History[I] - 1), 1e-17L) << I; // 18 digits
}

TEST_F(PreferencesTest, CustomColoursAreReadAndWritten) {
    // Indices 0, 1 and 5 leave a gap. The list is packed on load and renumbered from 0 on save, so
    // the third entry becomes "CustomColour 2".
    WritePrefs("[Defaults]\nCustomColour 0=ColorA=112233\nCustomColour 1=ColorB=445566\n"
               "CustomColour 5=ColorF=778899\n");
    Open();
    LoadPreferences(*DM);
    EXPECT_EQ(DM->StoreCtrl->CustomColors(),
              (std::vector<std::string>{"ColorA=112233", "ColorB=445566", "ColorF=778899"}));
    const apptest::IniSections File = SaveToDisk();
    EXPECT_EQ(File.at("Defaults").at("CustomColour 2"), "ColorF=778899");
}

// ---------------------------------------------------------------------------
// Window position, angle mode, history

TEST_F(PreferencesTest, WindowPositionIsReadOnlyWhenWindowLeftExists) {
    // Each case gives the keys present, whether the position becomes known, and the expected left
    // and top.
    struct Case {
        const char* Keys;
        bool Known;
        int32_t Left, Top;
    };
    // Top alone is ignored, so both stay at their initial 0 and the position stays unknown. Left
    // alone leaves Top at 0.
    const Case Cases[] = {
        {"Window Top=300\n", false, 0, 0},
        {"Window Left=15\nWindow Top=300\n", true, 15, 300},
        {"Window Left=15\n", true, 15, 0},
        {"Window Left=-3000\nWindow Top=-20\n", true, -3000, -20}, // off screen: as stored
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        // Close before WritePrefs, so a write from the previous module cannot land on top of the
        // new text.
        Close();
        WritePrefs(std::string("[Defaults]\n") + C.Keys);
        Open();
        LoadPreferences(*DM);
        EXPECT_EQ(P().WindowPositionKnown, C.Known);
        EXPECT_EQ(P().WindowLeft, C.Left);
        EXPECT_EQ(P().WindowTop, C.Top);
    }
}

TEST_F(PreferencesTest, GradsAtShutdownStartInDegrees) {
    Open();
    vexl::TVexlCalcEngine& Engine = *Calc().CalcEngine();
    // Grads, even with grad mode on, save as "Radians=0", and loading turns that into degrees.
    Engine.SetGradMode(true);
    Engine.SetAngleMode(vexl::amGradiants);
    EXPECT_EQ(SaveToDisk().at("Defaults").at("Radians"), "0");
    Close();

    Open();
    LoadPreferences(*DM);
    EXPECT_EQ(Calc().CalcEngine()->AngleMode(), vexl::amDegrees);
}

TEST_F(PreferencesTest, HistoryKeys) {
    struct Case {
        const char* Name;
        const char* Keys;
        std::vector<Extended> Expected;
    };
    // A count of INT32_MAX with twelve entries. Loading reads only entries 0 to 9, so the result
    // holds the ten values 1 to 10.
    std::string Twelve = "History Count=2147483647\n";
    for (int I = 0; I < 12; ++I)
        Twelve += "History " + std::to_string(I) + "=" + std::to_string(I + 1) + "\n";
    // A missing or unreadable entry inside the count reads as 0 and keeps its place. A count that
    // is zero, negative, unreadable or absent gives an empty history.
    const Case Cases[] = {
        {"missing middle entry", "History Count=3\nHistory 0=5\nHistory 2=7\n", {5, 0, 7}},
        {"unreadable entry", "History Count=2\nHistory 0=abc\nHistory 1=1.5\n", {0, 1.5L}},
        {"count 0", "History Count=0\nHistory 0=5\n", {}},
        {"negative count", "History Count=-4\nHistory 0=5\n", {}},
        {"unreadable count", "History Count=many\nHistory 0=5\n", {}},
        {"no count", "History 0=5\n", {}},
        {"huge count", Twelve.c_str(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Close();
        WritePrefs(std::string("[Defaults]\n") + C.Keys);
        Open();
        DS->ResultHistory = {99, 98}; // "History Count" has the fixed default 0
        LoadPreferences(*DM);
        EXPECT_EQ(DS->ResultHistory, C.Expected);
    }
}

TEST_F(PreferencesTest, HistoryIsWrittenNewestFirstWithItsCount) {
    Open();
    // Twelve results, 0.5 to 6, in the order added. Only the last ten are saved, newest first:
    // History 0 is 12 × 0.5 = 6, History 9 is 3 × 0.5 = 1.5, and 0.5 and 1 are dropped.
    for (int I = 1; I <= 12; ++I) DS->AddResult(I * 0.5L);
    const auto Keys = SaveToDisk().at("Defaults");
    EXPECT_EQ(Keys.at("History Count"), "10");
    EXPECT_EQ(Keys.at("History 0"), "6");
    EXPECT_EQ(Keys.at("History 1"), "5.5");
    EXPECT_EQ(Keys.at("History 9"), "1.5");
    EXPECT_EQ(Keys.count("History 10"), 0u);
}

// ---------------------------------------------------------------------------
// Values in the system's number format

TEST_F(PreferencesTest, ExtendedValuesUseTheNumberFormatInForce) {
    // The format is replaced before Open(), so this module saves and loads with ',' as the decimal
    // separator and '.' for thousands.
    vexl::TFormatSettings Comma = vexl::InvariantFormatSettings();
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = ".";
    vexl::DefaultFormatSettings() = Comma;
    Open();
    Calc().SetMemory(1234.5L);
    P().UseMemory = true;
    DS->ResultHistory = {-0.25L};
    const auto Keys = SaveToDisk().at("Defaults");
    // The initial SciMin of 1e-7 gets the comma. No thousands separator appears in "1234,5".
    EXPECT_EQ(Keys.at("SciMin"), "0,0000001");
    EXPECT_EQ(Keys.at("Memory"), "1234,5");
    EXPECT_EQ(Keys.at("History 0"), "-0,25");
    Close();

    // The same format is still in force, so the comma texts parse back to the same values.
    Open();
    LoadPreferences(*DM);
    EXPECT_EQ(F().SciMin(), 1e-7);
    EXPECT_EQ(DS->ResultHistory, (std::vector<Extended>{-0.25L}));
    EXPECT_EQ(LoadStartupMemory(*DM), 1234.5L);
}

// ---------------------------------------------------------------------------
// Hostile files

TEST_F(PreferencesTest, EmptyFileGivesTheInitialValues) {
    // An empty file has no section, so loading changes nothing and the save writes all 56 entries.
    WritePrefs("");
    Open();
    const Model Initial = Take(*DM);
    LoadPreferences(*DM);
    ExpectSame(Take(*DM), Initial);
    EXPECT_EQ(SaveToDisk().at("Defaults").size(), 56u);
}

TEST_F(PreferencesTest, MissingSectionGivesTheInitialValues) {
    // No header, another section, and a header missing its ']'. None counts as [Defaults], so even
    // Decimal Places=9 is ignored and 4 is saved.
    for (const char* Text : {"Decimal Places=9\nFontSize=20\n", "[Other]\nDecimal Places=9\n",
                             "[Defaults\nDecimal Places=9\n"}) {
        SCOPED_TRACE(Text);
        Close();
        WritePrefs(Text);
        Open();
        const Model Initial = Take(*DM);
        LoadPreferences(*DM);
        ExpectSame(Take(*DM), Initial);
        EXPECT_EQ(SaveToDisk().at("Defaults").at("Decimal Places"), "4");
    }
}

TEST_F(PreferencesTest, TruncatedFileKeepsWhatItHoldsAndTheRestInForce) {
    Open();
    SetNonDefaults(*DM);
    SavePreferences(*DM);
    Close();
    // The text SetNonDefaults produced, written to disk by Close.
    const std::string Whole = ReadFile(PrefsFile());
    // Cut inside the value of "Decimal Places" (9 becomes nothing) and lose what follows.
    const size_t Cut = Whole.find("Decimal Places=") + std::string("Decimal Places=").size();
    // The file now ends right after "Decimal Places=", with no value and no newline.
    WritePrefs(Whole.substr(0, Cut));

    Open();
    const Model Initial = Take(*DM);
    LoadPreferences(*DM);
    EXPECT_EQ(P().HintPause, 750);      // before the cut
    EXPECT_EQ(P().Font, "DejaVu Sans"); // before the cut
    EXPECT_EQ(F().DecimalPlaces(), 4);  // cut: the value in force
    EXPECT_EQ(F().SciMax(), 1e9);       // lost
    EXPECT_EQ(P().ProxyPort, 8080);     // lost
    EXPECT_EQ(P().ProxyPassword, "");   // lost
    // "History Count" was lost with the rest, so its fixed default of 0 leaves the history as in
    // the snapshot taken before loading.
    EXPECT_EQ(Take(*DM).History, Initial.History);
}

TEST_F(PreferencesTest, ValuesOutOfRangeKeepTheValueInForce) {
    // Each text is written alone into the section. The list covers values outside their range,
    // integers too long for 64 bits, doubles beyond range, empty and blank font names, and integer
    // texts with an exponent or a bare hex prefix.
    const char* Keys[] = {
        "Decimal Places=19",
        "Decimal Places=-1",
        "Decimal Places=99999999999999999999",
        "Hint State=2",
        "Hint Pause=10001",
        "Hint Hide Pause=50001",
        "Hint Short Pause=-1",
        "FontSize=101",
        "FontSize=-5",
        "PaperFontSize=2147483647",
        "PaperLines=101",
        "PaperLines=1000000",
        "Printer FontSize=-2147483648",
        "Margin Top=2147483647",
        "Margin Bottom=-1",
        "Margin Left=10001",
        "Start Display=16",
        "Proxy Port=65536",
        "Proxy Port=-1",
        "SciMax=1E400",
        "SciMin=1E5000",
        "SciMax=",
        "Font=",
        "PaperFont=   ",
        "Printer Font=",
        "Hint Pause=1e3",
        "Window Style=0x",
    };
    for (const char* Key : Keys) {
        SCOPED_TRACE(Key);
        Close();
        WritePrefs(std::string("[Defaults]\n") + Key + "\n");
        Open();
        const Model Initial = Take(*DM);
        LoadPreferences(*DM);
        // Nothing may move: a refused value is not replaced by a default either.
        ExpectSame(Take(*DM), Initial);
    }
}

TEST_F(PreferencesTest, UnreadableStartupMemoryIsZero) {
    // "Use Memory" is on, but the stored memory overflows Extended, so start-up memory falls back
    // to 0.
    WritePrefs("[Defaults]\nUse Memory=1\nMemory=1E5000\n");
    Open();
    LoadPreferences(*DM);
    EXPECT_EQ(LoadStartupMemory(*DM), 0);
}

// ---------------------------------------------------------------------------
// Presets

namespace {

// The expected values a preset sets where the two presets differ. Values both presets share are
// checked inline in the Presets test.
struct PresetExpectation {
    const char* Name;
    void (*Apply)(TGeneralDM&);
    bool HotTracking;
    TColor ReadOnly, Focus, Hot;
    int32_t WindowStyle;
    bool Trim, Thousands;
    THintLook Hint;
};

// The Factory colours 0xFFFFF0, 0xE0FFFF and 0xD4FF7F are the same numbers as the initial saved
// values 16777200, 14745599 and 13959039.
const PresetExpectation Presets[] = {
    {"Factory", ApplyFactoryPreset, true, 0xFFFFF0, 0xE0FFFF, 0xD4FF7F, 2, true, true,
     THintLook{vexl::SystemColor(24), vexl::SystemColor(23), "Tahoma"}},
    {"Conservative", ApplyConservativePreset, false, vexl::SystemColor(15), vexl::SystemColor(5),
     vexl::SystemColor(5), 8, false, false,
     THintLook{vexl::SystemColor(15), vexl::SystemColor(9), "Arial"}},
};

} // namespace

TEST_F(PreferencesTest, Presets) {
    for (const PresetExpectation& E : Presets) {
        SCOPED_TRACE(E.Name);
        // A new module for each preset, so one preset's result cannot feed the next.
        Open();
        SetNonDefaults(*DM);
        // Hot tracking starts opposite to the preset's value, so keeping it would fail the check.
        C().SetShowHotTracking(!E.HotTracking);
        P().Initial = false;
        P().WindowPositionKnown = true;
        // A hint look that neither preset uses.
        DS->HintLook = THintLook{0x111111, 0x222222, "Impact"};
        const Model Before = Take(*DM);
        E.Apply(*DM);
        const Model After = Take(*DM);

        EXPECT_EQ(After.HotTracking, E.HotTracking);
        EXPECT_EQ(After.ReadOnly, E.ReadOnly);
        EXPECT_EQ(After.Focus, E.Focus);
        EXPECT_EQ(After.Hot, E.Hot);
        EXPECT_EQ(After.P.WindowStyle, E.WindowStyle);
        // From here on, values both presets reset to the same value.
        EXPECT_EQ(After.P.Font, "Segoe UI");
        EXPECT_EQ(After.P.FontSize, 9);
        EXPECT_EQ(After.Trim, E.Trim);
        EXPECT_FALSE(After.Leading);
        EXPECT_FALSE(After.Lakh);
        EXPECT_EQ(After.Thousands, E.Thousands);
        EXPECT_EQ(After.SciMax, 1e9);
        EXPECT_EQ(After.SciMin, 1e-7);
        EXPECT_TRUE(After.Precedence);
        EXPECT_TRUE(After.Prefix);
        EXPECT_EQ(After.P.HintState, 1);
        EXPECT_EQ(After.P.HintPause, 500);
        EXPECT_EQ(After.P.HintHidePause, 5000);
        EXPECT_EQ(After.P.HintShortPause, 50);
        EXPECT_EQ(After.HintLook, E.Hint);
        EXPECT_EQ(After.P.PaperColour, vexl::SystemColor(24));
        EXPECT_EQ(After.P.PaperFontColour, vexl::SystemColor(23));
        EXPECT_EQ(After.P.PaperFont, "Segoe UI");
        EXPECT_EQ(After.P.PaperFontSize, 9);
        EXPECT_EQ(After.P.PaperLines, 12);
        EXPECT_TRUE(After.P.PaperVisible);
        EXPECT_FALSE(After.OperatorSameLine);
        EXPECT_FALSE(After.MemoryPaper);
        EXPECT_EQ(After.P.StartDisplay, 3);
        EXPECT_EQ(After.P.PrinterFont, "Courier New");
        EXPECT_EQ(After.P.PrinterFontSize, 10);
        EXPECT_EQ(After.P.MarginTop, 50);
        EXPECT_EQ(After.P.MarginLeft, 50);
        EXPECT_EQ(After.P.MarginBottom, 50);
        EXPECT_FALSE(After.P.UseMemory);
        EXPECT_FALSE(After.P.ACMemory);
        EXPECT_FALSE(After.P.UseTrayIcon);
        EXPECT_TRUE(After.P.EscAsExit);
        EXPECT_FALSE(After.BinaryPercent);
        EXPECT_FALSE(After.P.StayOnTop);
        EXPECT_EQ(After.P.ShowCalcKey, 0);
        EXPECT_FALSE(After.P.AllowACBtnColour);
        EXPECT_TRUE(After.P.BrowserDefault);
        EXPECT_FALSE(After.P.UpdateCheck);
        EXPECT_EQ(After.P.ProxyPort, 8080);

        // Left alone.
        EXPECT_EQ(After.DecimalPlaces, Before.DecimalPlaces);
        EXPECT_EQ(After.CalcDecimalPlaces, Before.CalcDecimalPlaces);
        EXPECT_EQ(After.Radians, Before.Radians);
        EXPECT_EQ(After.P.WindowLeft, Before.P.WindowLeft);
        EXPECT_EQ(After.P.WindowTop, Before.P.WindowTop);
        EXPECT_TRUE(After.P.WindowPositionKnown);
        // Read from the live calculator, because Model does not hold the register.
        EXPECT_EQ(Calc().Memory(), -1234.75L);
        EXPECT_EQ(After.History, Before.History);
        EXPECT_EQ(After.P.UseProxy, Before.P.UseProxy);
        EXPECT_EQ(After.P.ProxyName, Before.P.ProxyName);
        EXPECT_EQ(After.P.ProxyUser, Before.P.ProxyUser);
        EXPECT_EQ(After.P.ProxyPassword, Before.P.ProxyPassword);
        EXPECT_EQ(After.P.LastUpdate, Before.P.LastUpdate);
        // Initial was set false above, and a preset leaves it false.
        EXPECT_FALSE(After.P.Initial);
    }
}

TEST_F(PreferencesTest, RestoreAfterAPresetBringsBackTheStoredValues) {
    // The file holds two values that differ from the Factory preset. PaperLines is changed in
    // memory only.
    WritePrefs("[Defaults]\nWindow Style=5\nShow Thousands=0\n");
    Open();
    LoadPreferences(*DM);
    P().PaperLines = 40;
    ApplyFactoryPreset(*DM);
    EXPECT_EQ(P().WindowStyle, 2);
    EXPECT_EQ(P().PaperLines, 12);
    // Loading again puts the file's values back over the preset.
    LoadPreferences(*DM);
    EXPECT_EQ(P().WindowStyle, 5);
    EXPECT_FALSE(F().ShowThousands());
    EXPECT_EQ(P().PaperLines, 12); // not in the file: the preset's value stays
}

// ---------------------------------------------------------------------------
// Proxy password and the date text

TEST(ProxyPassword, KeyHasTenCharacters) {
    // Built from the char pointer, so this is the length up to the first zero byte.
    EXPECT_EQ(std::string(ProxyPasswordKey).size(), 10u);
}

TEST(ProxyPassword, AsciiPasswordIsXorTextWithTheKey) {
    // For ASCII the scrambled form equals XorText with the key. It must differ from the input, and
    // an empty password stays empty.
    EXPECT_EQ(ScramblePassword("secret"), vexl::XorText("secret", ProxyPasswordKey));
    EXPECT_NE(ScramblePassword("secret"), "secret");
    EXPECT_EQ(ScramblePassword(""), "");
}

TEST(ProxyPassword, EveryPasswordUnscramblesToItself) {
    // The cases include input longer than the key, so the key must repeat, multi-byte characters,
    // and outer spaces that must not be trimmed.
    const std::string Passwords[] = {
        "",
        "secret",
        ProxyPasswordKey, // every character gives 0
        "a much longer password than the key",
        "p\xC3\xA4ss w\xC3\xB6rd",              // Latin-1 letters
        "\xD0\xBF\xD0\xB0\xD1\x80\xE2\x82\xAC", // beyond Latin-1
        "\xF0\x9F\x94\x91 key",
        " leading and trailing ",
    };
    for (const std::string& Password : Passwords) {
        // "untouched" is overwritten only on success, and the ASSERT stops at the first password
        // that is refused.
        std::string Back = "untouched";
        ASSERT_TRUE(UnscramblePassword(ScramblePassword(Password), Back)) << Password;
        EXPECT_EQ(Back, Password);
    }
}

TEST(ProxyPassword, TextThatIsNoScrambledUtf8IsRefused) {
    std::string Password = "in force";
    // Refused, and the output argument keeps its old value.
    EXPECT_FALSE(UnscramblePassword(ScramblePassword("\xFF\xFE"), Password));
    EXPECT_EQ(Password, "in force");
}

TEST_F(PreferencesTest, PasswordIsStoredScrambledAndReadBack) {
    // The key itself, and a text with quotes and non-ASCII characters. Neither may appear in the
    // file as plain text.
    for (const std::string& Password :
         {std::string(ProxyPasswordKey), std::string("p\xC3\xA4ss \xE2\x82\xAC\"quoted\"")}) {
        SCOPED_TRACE(Password);
        Close();
        Open();
        P().ProxyPassword = Password;
        SavePreferences(*DM);
        Close();
        // Close wrote the file, and the plain password must not occur anywhere in it.
        EXPECT_EQ(ReadFile(PrefsFile()).find(Password), std::string::npos);
        Open();
        LoadPreferences(*DM);
        EXPECT_EQ(P().ProxyPassword, Password);
    }
}

TEST_F(PreferencesTest, UnreadablePasswordKeepsTheOneInForce) {
    // A scrambled byte that does not unscramble to UTF-8.
    WritePrefs("[Defaults]\nProxy Password=" + ScramblePassword("\xFF") + "\n");
    Open();
    P().ProxyPassword = "in force";
    LoadPreferences(*DM);
    EXPECT_EQ(P().ProxyPassword, "in force");
}

TEST(LastUpdateText, DatesAsEightDigits) {
    // Day 0 is the base of the numbering, negative days count back from it, and a fraction of a
    // day is dropped, so 45366.75 prints like 45366.
    EXPECT_EQ(DateToDigits(0), "18991230");
    EXPECT_EQ(DateToDigits(45366.75), "20240315");
    EXPECT_EQ(DateToDigits(-1), "18991229");
    // 2958465 is the last day with an eight-digit form. One day later falls back to the text for
    // day 0.
    EXPECT_EQ(DateToDigits(2958465), "99991231");
    EXPECT_EQ(DateToDigits(2958466), "18991230"); // year 10000 has no eight-digit form

    struct Case {
        const char* Text;
        bool Ok;
        TDateTime Date;
    };
    // Outer spaces are accepted. An impossible day, seven or nine digits, separators, letters,
    // empty text, year 0000 and a sign are refused.
    const Case Cases[] = {
        {"20240315", true, 45366}, {"18991230", true, 0},  {" 20240315 ", true, 45366},
        {"20240230", false, 0},    {"2024315", false, 0},  {"202403150", false, 0},
        {"2024-3-15", false, 0},   {"abcdefgh", false, 0}, {"", false, 0},
        {"00000101", false, 0},    {"+2024031", false, 0},
    };
    for (const Case& C : Cases) {
        // -7 is a sentinel, which the output must keep on refusal.
        TDateTime Date = -7;
        EXPECT_EQ(DigitsToDate(C.Text, Date), C.Ok) << C.Text;
        EXPECT_EQ(Date, C.Ok ? C.Date : -7) << C.Text;
    }
}

TEST_F(PreferencesTest, LastUpdateThatIsNoDateReadsAsZeroAndAbsentKeepsTheValueInForce) {
    // A present but unreadable date resets to 0. Most keys keep the value in force on an
    // unreadable value.
    WritePrefs("[Defaults]\nLast Update=yesterday\n");
    Open();
    P().LastUpdate = 45000;
    LoadPreferences(*DM);
    EXPECT_EQ(P().LastUpdate, 0);
    Close();

    WritePrefs("[Defaults]\n");
    Open();
    // The fractional value shows that an absent key leaves the value in force untouched, not
    // rounded to a whole day.
    P().LastUpdate = 45000.5;
    LoadPreferences(*DM);
    EXPECT_EQ(P().LastUpdate, 45000.5);
}

// ---------------------------------------------------------------------------
// Start-up keys

TEST_F(PreferencesTest, FirstRunChoosesThePaperTrailByScreenHeight) {
    // Heights around 500: 499 and below hide the paper trail, and 500 and above show it, whatever
    // the stored "Paper Visible" says.
    for (const auto& [Height, Visible] : {std::pair{480, false}, std::pair{499, false},
                                          std::pair{500, true}, std::pair{1080, true}}) {
        SCOPED_TRACE(Height);
        Close();
        WritePrefs("[Defaults]\nPaper Visible=0\n"); // no "Initial": a first run
        Open();
        LoadPreferences(*DM);
        ASSERT_TRUE(P().Initial);
        // Set opposite to the expected result, so the call has to decide it.
        P().PaperVisible = !Visible;
        LoadStartupPaperVisible(*DM, Height);
        EXPECT_EQ(P().PaperVisible, Visible);
        // The call also ends the first run.
        EXPECT_FALSE(P().Initial);
    }
}

TEST_F(PreferencesTest, LaterRunsReadThePaperTrailFromTheStore) {
    struct Case {
        const char* Keys;
        bool InForce, Expected;
    };
    // With "Initial=0" the stored key wins, even at height 200, where a first run would hide the
    // paper trail. With the key absent, the value in force stays.
    const Case Cases[] = {
        {"Initial=0\nPaper Visible=0\n", true, false},
        {"Initial=0\nPaper Visible=1\n", false, true},
        {"Initial=0\n", false, false}, // absent: the value in force
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        Close();
        WritePrefs(std::string("[Defaults]\n") + C.Keys);
        Open();
        LoadPreferences(*DM);
        P().PaperVisible = C.InForce;
        LoadStartupPaperVisible(*DM, 200);
        EXPECT_EQ(P().PaperVisible, C.Expected);
    }
}

TEST_F(PreferencesTest, StartupMemory) {
    struct Case {
        const char* Keys;
        Extended Expected;
    };
    // Memory comes back only with "Use Memory" on and a "Memory" key stored. A missing "Use
    // Memory" counts as its initial on-state.
    const Case Cases[] = {
        {"Use Memory=1\nMemory=12.5\n", 12.5L},
        {"Use Memory=0\nMemory=12.5\n", 0},
        {"Use Memory=1\n", 0},
        {"Memory=-3.75\n", -3.75L}, // "Use Memory" starts on
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        Close();
        WritePrefs(std::string("[Defaults]\n") + C.Keys);
        Open();
        LoadPreferences(*DM);
        EXPECT_EQ(LoadStartupMemory(*DM), C.Expected);
    }
}

// ---------------------------------------------------------------------------
// The declaration drives loading and saving

TEST_F(PreferencesTest, SaveWritesTheDeclaredKeysInTheirOrderThenTheHistory) {
    Open();
    // One history entry, so the list ends with "History Count" and "History 0". No custom colours
    // are set, so no CustomColour keys follow.
    DS->ResultHistory = {1.5L};
    SavePreferences(*DM);
    DM->FlushPreferences();
    std::vector<std::string> Written;
    std::istringstream In(ReadFile(PrefsFile()));
    std::string Line;
    // The key is the text before the first '=', so values holding '=' cannot confuse it. Lines
    // without '=', such as the section header, are skipped.
    while (std::getline(In, Line))
        if (const size_t Eq = Line.find('='); Eq != std::string::npos)
            Written.push_back(Line.substr(0, Eq));
    std::vector<std::string> Declared;
    for (const TPreference& Pref : PreferenceTable()) Declared.push_back(Pref.Key);
    Declared.push_back("History Count");
    Declared.push_back("History 0");
    // The written keys must follow PreferenceTable's order exactly.
    EXPECT_EQ(Written, Declared);
}

TEST_F(PreferencesTest, EachKeyIsDeclaredOnceAndFoundByItsText) {
    std::set<std::string> Keys;
    for (const TPreference& Pref : PreferenceTable()) {
        // Set insertion fails on a repeated key.
        EXPECT_TRUE(Keys.insert(Pref.Key).second) << Pref.Key;
        // The lookup must return the very same table entry, compared by address.
        EXPECT_EQ(FindPreference(Pref.Key), &Pref);
        // Each kind has the accessors it is read and written through.
        switch (Pref.Kind) {
        case TPreferenceKind::Boolean:
        case TPreferenceKind::Integer:
        case TPreferenceKind::Colour: EXPECT_TRUE(Pref.GetInt && Pref.SetInt) << Pref.Key; break;
        case TPreferenceKind::Text:
        case TPreferenceKind::FontName:
        case TPreferenceKind::Password:
            EXPECT_TRUE(Pref.GetText && Pref.SetText) << Pref.Key;
            break;
        case TPreferenceKind::Number:
        case TPreferenceKind::Date:
            EXPECT_TRUE(Pref.GetNumber && Pref.SetNumber) << Pref.Key;
            break;
        }
        EXPECT_LE(Pref.Min, Pref.Max) << Pref.Key;
    }
    // "History Count" is written by the save but is not a table entry. Lookups are case-sensitive,
    // and an empty key matches nothing.
    EXPECT_EQ(FindPreference("History Count"), nullptr);
    EXPECT_EQ(FindPreference("hint state"), nullptr);
    EXPECT_EQ(FindPreference(""), nullptr);
}

TEST_F(PreferencesTest, EveryRangeAcceptsItsBoundsAndKeepsTheValueInForceOutside) {
    for (const TPreference& Pref : PreferenceTable()) {
        // Only plain Integer entries are checked here. Entries with OnlyWith are skipped.
        if (Pref.Kind != TPreferenceKind::Integer || Pref.OnlyWith) continue;
        SCOPED_TRACE(Pref.Key);
        // Each bound and one past it, widened to int64_t so that Min - 1 and Max + 1 cannot
        // overflow when a bound is an int32 extreme.
        const struct {
            int64_t Stored;
            bool Taken;
        } Cases[] = {{Pref.Min, true},
                     {Pref.Max, true},
                     {int64_t{Pref.Min} - 1, false},
                     {int64_t{Pref.Max} + 1, false}};
        for (const auto& C : Cases) {
            Close();
            WritePrefs("[Defaults]\n" + std::string(Pref.Key) + "=" + std::to_string(C.Stored) +
                       "\n");
            Open();
            // Read from the new module before loading, so a refused value is expected to equal the
            // value the module starts with.
            const int32_t InForce = Pref.GetInt(*DM);
            LoadPreferences(*DM);
            EXPECT_EQ(Pref.GetInt(*DM), C.Taken ? C.Stored : InForce) << C.Stored;
        }
    }
}

TEST_F(PreferencesTest, FixedDefaultsApplyWhateverIsInForce) {
    for (const TPreference& Pref : PreferenceTable()) {
        // Only entries with a fixed default.
        if (!Pref.FixedDefault) continue;
        SCOPED_TRACE(Pref.Key);
        Close();
        WritePrefs("[Defaults]\n");
        Open();
        // Sets the opposite of the fixed default, 0 when it is non-zero and 1 when it is 0, so the
        // check fails if the absent key kept the value in force.
        Pref.SetInt(*DM, *Pref.FixedDefault ? 0 : 1);
        // Loads this one entry from a section that holds no keys.
        LoadPreference(*DM, Pref);
        EXPECT_EQ(Pref.GetInt(*DM), *Pref.FixedDefault);
    }
}
