#include "General.Preferences.h"

#include "Vexl.Calculator.Engine.h"
#include "Vexl.Calendar.Convert.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.VCL.Calculators.h"
#include "Vexl.VCL.StoreCtrls.h"
#include "Vexl.VCL.UICtrl.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace quillon {

namespace {

using vexl::TVexlStoreCtrl;

// Bounds of the stored values; a value outside keeps the one in force.
constexpr int32_t MaxDecimalPlaces = 18;
constexpr int32_t MaxHintPause = 10000;
constexpr int32_t MaxHintHidePause = 50000;
constexpr int32_t MaxFontSize = 100;
constexpr int32_t MaxPaperLines = 100;
constexpr int32_t MaxMargin = 10000;
constexpr int32_t MaxStartDisplay =
    sdPrecedence | sdPrefixFunctions | sdAngleMode | sdBinaryPercent;
constexpr int32_t MaxProxyPort = 65535;
// Extended values are written with this many decimals.
constexpr int StoredDecimals = 18;

int32_t ReadIntegerIn(TVexlStoreCtrl& S, const char* Ident, int32_t Current, int32_t Min,
                      int32_t Max) {
    const int32_t Value = S.ReadInteger(Ident, Current);
    return (Value >= Min && Value <= Max) ? Value : Current;
}

// A text preference: one longer than MaxPreferenceTextLength keeps the one in force.
std::string ReadText(TVexlStoreCtrl& S, const char* Ident, const std::string& Current) {
    std::string Value = S.ReadString(Ident, Current);
    return FitsPreferenceText(Value) ? Value : Current;
}

// A font name: an empty or too long text keeps the one in force.
std::string ReadFontName(TVexlStoreCtrl& S, const char* Ident, const std::string& Current) {
    std::string Value = ReadText(S, Ident, Current);
    return vexl::Trim(Value).empty() ? Current : Value;
}

// A text preference as it is stored: one too long to be read back is stored empty, which
// reads back as "keep the value in force".
void WriteText(TVexlStoreCtrl& S, const char* Ident, const std::string& Value) {
    S.WriteString(Ident, FitsPreferenceText(Value) ? Value : std::string());
}

// "SciMax" and "SciMin": the formatter keeps them as doubles, so a value beyond the double
// range keeps the one in force.
vexl::Double ReadSciLimit(TVexlStoreCtrl& S, const char* Ident, vexl::Double Current) {
    const Extended Value = S.ReadExtended(Ident, Current);
    if (!std::isfinite(Value) || std::fabs(Value) > static_cast<Extended>(DBL_MAX)) return Current;
    return static_cast<vexl::Double>(Value);
}

// Each byte as one character (code points 0 to 255), and back.
std::string BytesAsChars(const std::string& Bytes) {
    std::string Chars;
    Chars.reserve(Bytes.size() * 2);
    for (char Ch : Bytes) {
        const auto B = static_cast<unsigned char>(Ch);
        if (B < 0x80) {
            Chars += Ch;
        } else {
            Chars += static_cast<char>(0xC0 | (B >> 6));
            Chars += static_cast<char>(0x80 | (B & 0x3F));
        }
    }
    return Chars;
}

bool CharsAsBytes(const std::string& Chars, std::string& Bytes) {
    Bytes.clear();
    for (size_t I = 0; I < Chars.size(); ++I) {
        const auto B = static_cast<unsigned char>(Chars[I]);
        if (B < 0x80) {
            Bytes += Chars[I];
            continue;
        }
        if ((B != 0xC2 && B != 0xC3) || I + 1 >= Chars.size()) return false;
        const auto Next = static_cast<unsigned char>(Chars[I + 1]);
        if ((Next & 0xC0) != 0x80) return false;
        Bytes += static_cast<char>(((B & 0x03) << 6) | (Next & 0x3F));
        ++I;
    }
    return true;
}

std::string HistoryIdent(size_t Index) {
    return "History " + std::to_string(Index);
}

// Holds the formatter's change passing back while several settings change, so its observers
// hear of them once.
class TFormatterUpdate {
public:
    explicit TFormatterUpdate(vexl::TVexlFormatter& Formatter) : FFormatter(Formatter) {
        FFormatter.BeginUpdate();
    }
    ~TFormatterUpdate() { FFormatter.EndUpdate(); }
    TFormatterUpdate(const TFormatterUpdate&) = delete;
    TFormatterUpdate& operator=(const TFormatterUpdate&) = delete;

private:
    vexl::TVexlFormatter& FFormatter;
};

// The settings in which the two presets differ.
struct TPreset {
    bool HotTracking;
    TColor ReadOnlyColor;
    TColor FocusColor;
    TColor HotColor;
    int32_t WindowStyle;
    bool TrimTrailingZeroes;
    bool ShowThousands;
    THintLook HintLook;
};

void ApplyPreset(TGeneralDM& DM, const TPreset& Preset) {
    TPreferences& P = DM.DS().Preferences;
    // Tool tips on first, as the dialog does.
    P.HintState = 1;

    vexl::TVexlColorSettings& C = DM.DefUICtrl->ColorSettings();
    C.SetShowHotTracking(Preset.HotTracking);
    C.SetReadOnlyColor(Preset.ReadOnlyColor);
    C.SetFocusColor(Preset.FocusColor);
    C.SetHotColor(Preset.HotColor);

    P.WindowStyle = Preset.WindowStyle;
    P.Font = DefaultFontName;
    P.FontSize = DefaultFontSize;
    DM.DefUICtrl->DrawSettings().SetHeaderFontName(P.Font);
    DM.DefUICtrl->DrawSettings().SetHeaderFontSize(P.FontSize);

    {
        TFormatterUpdate Update(*DM.DefFormatter);
        vexl::TVexlFloatSection& F = *DM.DefFormatter->FloatSettings();
        F.SetTrimTrailingZeroes(Preset.TrimTrailingZeroes);
        F.SetLeadingZeroes(false);
        F.SetLakhFormatting(false);
        F.SetShowThousands(Preset.ShowThousands);
        F.SetSciMax(1e9);
        F.SetSciMin(1e-7);
    }

    vexl::TVexlCalculator& Calc = *DM.VexlCalculator;
    Calc.SetPrecedence(true);
    Calc.SetPrefixFunctions(true);
    Calc.SetOperatorSameLine(false);
    Calc.CalcEngine()->SetMemoryHistory(false);
    Calc.SetBinaryPercent(false);

    P.HintPause = 500;
    P.HintHidePause = 5000;
    P.HintShortPause = 50;
    DM.DS().HintLook = Preset.HintLook;

    P.PaperColour = vexl::clInfoBk;
    P.PaperFontColour = vexl::clInfoText;
    P.PaperFont = DefaultFontName;
    P.PaperFontSize = DefaultFontSize;
    P.PaperLines = 12;
    P.PaperVisible = true;
    P.StartDisplay = sdPrecedence | sdPrefixFunctions;
    P.PrinterFont = "Courier New";
    P.PrinterFontSize = 10;
    P.MarginTop = 50;
    P.MarginLeft = 50;
    P.MarginBottom = 50;
    P.UseMemory = false;
    P.ACMemory = false;
    P.UseTrayIcon = false;
    P.EscAsExit = true;
    P.StayOnTop = false;
    P.ShowCalcKey = 0;
    P.AllowACBtnColour = false;
    P.BrowserDefault = true;
    P.UpdateCheck = false;
    P.ProxyPort = 8080;
}

} // namespace

bool FitsPreferenceText(const std::string& Text) {
    return Text.size() <= MaxPreferenceTextLength;
}

// ---------------------------------------------------------------------------
// Password scrambling and the date text

std::string ScramblePassword(const std::string& Password) {
    return vexl::XorText(BytesAsChars(Password), ProxyPasswordKey);
}

bool UnscramblePassword(const std::string& Scrambled, std::string& Password) {
    std::string Bytes;
    if (!CharsAsBytes(vexl::XorText(Scrambled, ProxyPasswordKey), Bytes)) return false;
    if (!IsValidUtf8(Bytes)) return false;
    Password = std::move(Bytes);
    return true;
}

std::string DateToDigits(TDateTime Date) {
    try {
        const vexl::TVexlYMD YMD = vexl::DateTimeToYMD(Date);
        if (YMD.Year() >= 1 && YMD.Year() <= 9999) {
            char Text[16];
            std::snprintf(Text, sizeof Text, "%04d%02d%02d", static_cast<int>(YMD.Year()),
                          static_cast<int>(YMD.Month()), static_cast<int>(YMD.Day()));
            return Text;
        }
    } catch (const vexl::Exception&) {
        // Not a date: written as the zero date below.
    }
    return "18991230";
}

bool DigitsToDate(const std::string& Text, TDateTime& Date) {
    const std::string Digits = vexl::Trim(Text);
    if (Digits.size() != 8 ||
        !std::all_of(Digits.begin(), Digits.end(), [](char Ch) { return Ch >= '0' && Ch <= '9'; }))
        return false;
    const int Year = std::stoi(Digits.substr(0, 4));
    const int Month = std::stoi(Digits.substr(4, 2));
    const int Day = std::stoi(Digits.substr(6, 2));
    // Year 0 has no place in the written form either.
    return Year >= 1 && vexl::TryEncodeDate(Year, Month, Day, Date);
}

// ---------------------------------------------------------------------------
// Load and save

void LoadPreferences(TGeneralDM& DM) {
    TGeneralDS& DS = DM.DS();
    TPreferences& P = DS.Preferences;
    TVexlStoreCtrl& S = *DM.StoreCtrl;
    vexl::TVexlColorSettings& C = DM.DefUICtrl->ColorSettings();
    vexl::TVexlCalculator& Calc = *DM.VexlCalculator;
    vexl::TVexlCalcEngine& Engine = *Calc.CalcEngine();
    S.SetIniSection(PreferencesSection);

    // Window and look
    P.Initial = S.ReadBoolean("Initial", true);
    P.HintState = ReadIntegerIn(S, "Hint State", P.HintState, 0, 1);
    P.HintPause = ReadIntegerIn(S, "Hint Pause", P.HintPause, 0, MaxHintPause);
    P.HintHidePause = ReadIntegerIn(S, "Hint Hide Pause", P.HintHidePause, 0, MaxHintHidePause);
    P.HintShortPause = ReadIntegerIn(S, "Hint Short Pause", P.HintShortPause, 0, MaxHintPause);
    P.StayOnTop = S.ReadBoolean("StayOnTop", P.StayOnTop);
    if (S.ValueExists("Window Left")) {
        P.WindowLeft = S.ReadInteger("Window Left", P.WindowLeft);
        P.WindowTop = S.ReadInteger("Window Top", P.WindowTop);
        P.WindowPositionKnown = true;
    }
    P.WindowStyle = S.ReadInteger("Window Style", P.WindowStyle);
    P.Font = ReadFontName(S, "Font", P.Font);
    P.FontSize = ReadIntegerIn(S, "FontSize", P.FontSize, 0, MaxFontSize);
    DM.DefUICtrl->DrawSettings().SetHeaderFontName(P.Font);
    DM.DefUICtrl->DrawSettings().SetHeaderFontSize(P.FontSize);
    C.SetReadOnlyColor(S.ReadColor("Read Only Color", C.ReadOnlyColor()));
    C.SetFocusColor(S.ReadColor("On Focus Color", C.FocusColor()));
    C.SetHotColor(S.ReadColor("Hot Color", C.HotColor()));
    P.AllowACBtnColour = S.ReadBoolean("Allow AC Btn Colour", P.AllowACBtnColour);

    // Numbers and calculator
    {
        TFormatterUpdate Update(*DM.DefFormatter);
        vexl::TVexlFloatSection& F = *DM.DefFormatter->FloatSettings();
        F.SetDecimalPlaces(static_cast<vexl::Byte>(
            ReadIntegerIn(S, "Decimal Places", F.DecimalPlaces(), 0, MaxDecimalPlaces)));
        Calc.SetDecimalPlaces(F.DecimalPlaces());
        F.SetTrimTrailingZeroes(S.ReadBoolean("Trim Trailing Zeroes", F.TrimTrailingZeroes()));
        F.SetLeadingZeroes(S.ReadBoolean("Leading Zeroes", F.LeadingZeroes()));
        F.SetShowThousands(S.ReadBoolean("Show Thousands", F.ShowThousands()));
        F.SetLakhFormatting(S.ReadBoolean("Lakh Formatting", F.LakhFormatting()));
        F.SetSciMax(ReadSciLimit(S, "SciMax", F.SciMax()));
        F.SetSciMin(ReadSciLimit(S, "SciMin", F.SciMin()));
    }
    Calc.SetPrefixFunctions(S.ReadBoolean("Prefix Functions", true));
    Calc.SetPrecedence(S.ReadBoolean("Precedence", true));
    Calc.SetBinaryPercent(S.ReadBoolean("Binary Percent", false));
    Calc.SetRadians(S.ReadBoolean("Radians", true));
    Calc.SetOperatorSameLine(S.ReadBoolean("Operator Same Line", Calc.OperatorSameLine()));
    Engine.SetMemoryHistory(S.ReadBoolean("Memory Paper", Engine.MemoryHistory()));
    P.UseMemory = S.ReadBoolean("Use Memory", P.UseMemory);
    P.ACMemory = S.ReadBoolean("AC Memory", P.ACMemory);

    // Paper trail, printing and start-up ("Paper Visible" is read at start-up only)
    P.PaperColour = S.ReadColor("PaperColour", P.PaperColour);
    P.PaperFontColour = S.ReadColor("PaperFontColour", P.PaperFontColour);
    P.PaperFont = ReadFontName(S, "PaperFont", P.PaperFont);
    P.PaperFontSize = ReadIntegerIn(S, "PaperFontSize", P.PaperFontSize, 0, MaxFontSize);
    P.PaperLines = ReadIntegerIn(S, "PaperLines", P.PaperLines, 0, MaxPaperLines);
    P.PrinterFont = ReadFontName(S, "Printer Font", P.PrinterFont);
    P.PrinterFontSize = ReadIntegerIn(S, "Printer FontSize", P.PrinterFontSize, 0, MaxFontSize);
    P.MarginTop = ReadIntegerIn(S, "Margin Top", P.MarginTop, 0, MaxMargin);
    P.MarginBottom = ReadIntegerIn(S, "Margin Bottom", P.MarginBottom, 0, MaxMargin);
    P.MarginLeft = ReadIntegerIn(S, "Margin Left", P.MarginLeft, 0, MaxMargin);
    P.StartDisplay = ReadIntegerIn(S, "Start Display", P.StartDisplay, 0, MaxStartDisplay);
    P.FractionDecimals = S.ReadInteger("Fraction Decimals", P.FractionDecimals);
    P.UseTrayIcon = S.ReadBoolean("Use Tray Icon", P.UseTrayIcon);
    P.EscAsExit = S.ReadBoolean("Esc as Exit", P.EscAsExit);
    P.ShowCalcKey = S.ReadInteger("Show Calc Key", P.ShowCalcKey);

    // Version check
    P.UpdateCheck = S.ReadBoolean("Update Check", P.UpdateCheck);
    if (S.ValueExists("Last Update")) {
        TDateTime Date = 0;
        P.LastUpdate = DigitsToDate(S.ReadString("Last Update", std::string()), Date) ? Date : 0;
    }
    P.BrowserDefault = S.ReadBoolean("Browser Default", P.BrowserDefault);
    P.UseProxy = S.ReadBoolean("UseProxy", P.UseProxy);
    P.ProxyName = ReadText(S, "Proxy Name", P.ProxyName);
    P.ProxyUser = ReadText(S, "Proxy User", P.ProxyUser);
    if (std::string Password;
        UnscramblePassword(S.ReadString("Proxy Password", ScramblePassword(P.ProxyPassword)),
                           Password) &&
        FitsPreferenceText(Password))
        P.ProxyPassword = Password;
    P.ProxyPort = ReadIntegerIn(S, "Proxy Port", P.ProxyPort, 0, MaxProxyPort);

    // Result history: at most the entries the history keeps.
    DS.ResultHistory.clear();
    const int32_t Count = std::clamp<int32_t>(S.ReadInteger("History Count", 0), 0,
                                              static_cast<int32_t>(MaxResultHistory));
    for (int32_t I = 0; I < Count; ++I)
        DS.ResultHistory.push_back(S.ReadExtended(HistoryIdent(static_cast<size_t>(I)), 0));

    S.ReadCustomColors();
}

void SavePreferences(TGeneralDM& DM) {
    const TGeneralDS& DS = DM.DS();
    const TPreferences& P = DS.Preferences;
    TVexlStoreCtrl& S = *DM.StoreCtrl;
    const vexl::TVexlColorSettings& C = DM.DefUICtrl->ColorSettings();
    const vexl::TVexlFloatSection& F = *DM.DefFormatter->FloatSettings();
    const vexl::TVexlCalculator& Calc = *DM.VexlCalculator;
    S.SetIniSection(PreferencesSection);

    // Window and look
    S.WriteBoolean("Initial", false);
    S.WriteInteger("Hint State", P.HintState);
    S.WriteInteger("Hint Pause", P.HintPause);
    S.WriteInteger("Hint Hide Pause", P.HintHidePause);
    S.WriteInteger("Hint Short Pause", P.HintShortPause);
    S.WriteBoolean("StayOnTop", P.StayOnTop);
    S.WriteInteger("Window Left", P.WindowLeft);
    S.WriteInteger("Window Top", P.WindowTop);
    S.WriteInteger("Window Style", P.WindowStyle);
    WriteText(S, "Font", P.Font);
    S.WriteInteger("FontSize", P.FontSize);
    S.WriteColor("Read Only Color", C.ReadOnlyColor());
    S.WriteColor("On Focus Color", C.FocusColor());
    S.WriteColor("Hot Color", C.HotColor());
    S.WriteBoolean("Allow AC Btn Colour", P.AllowACBtnColour);

    // Numbers and calculator
    S.WriteInteger("Decimal Places", F.DecimalPlaces());
    S.WriteBoolean("Trim Trailing Zeroes", F.TrimTrailingZeroes());
    S.WriteBoolean("Leading Zeroes", F.LeadingZeroes());
    S.WriteBoolean("Show Thousands", F.ShowThousands());
    S.WriteBoolean("Lakh Formatting", F.LakhFormatting());
    S.WriteExtended("SciMax", StoredDecimals, F.SciMax());
    S.WriteExtended("SciMin", StoredDecimals, F.SciMin());
    S.WriteBoolean("Prefix Functions", Calc.PrefixFunctions());
    S.WriteBoolean("Precedence", Calc.Precedence());
    S.WriteBoolean("Binary Percent", Calc.BinaryPercent());
    // Grads are not radians: the next start is in degrees.
    S.WriteBoolean("Radians", Calc.Radians());
    S.WriteBoolean("Operator Same Line", Calc.OperatorSameLine());
    S.WriteBoolean("Memory Paper", Calc.CalcEngine()->MemoryHistory());
    S.WriteExtended("Memory", StoredDecimals, Calc.Memory());
    S.WriteBoolean("Use Memory", P.UseMemory);
    S.WriteBoolean("AC Memory", P.ACMemory);

    // Paper trail, printing and start-up
    S.WriteBoolean("Paper Visible", P.PaperVisible);
    S.WriteColor("PaperColour", P.PaperColour);
    S.WriteColor("PaperFontColour", P.PaperFontColour);
    WriteText(S, "PaperFont", P.PaperFont);
    S.WriteInteger("PaperFontSize", P.PaperFontSize);
    S.WriteInteger("PaperLines", P.PaperLines);
    WriteText(S, "Printer Font", P.PrinterFont);
    S.WriteInteger("Printer FontSize", P.PrinterFontSize);
    S.WriteInteger("Margin Top", P.MarginTop);
    S.WriteInteger("Margin Bottom", P.MarginBottom);
    S.WriteInteger("Margin Left", P.MarginLeft);
    S.WriteInteger("Start Display", P.StartDisplay);
    S.WriteInteger("Fraction Decimals", P.FractionDecimals);
    S.WriteBoolean("Use Tray Icon", P.UseTrayIcon);
    S.WriteBoolean("Esc as Exit", P.EscAsExit);
    S.WriteInteger("Show Calc Key", P.ShowCalcKey);

    // Version check
    S.WriteBoolean("Update Check", P.UpdateCheck);
    S.WriteString("Last Update", DateToDigits(P.LastUpdate));
    S.WriteBoolean("Browser Default", P.BrowserDefault);
    S.WriteBoolean("UseProxy", P.UseProxy);
    WriteText(S, "Proxy Name", P.ProxyName);
    WriteText(S, "Proxy User", P.ProxyUser);
    S.WriteString(
        "Proxy Password",
        ScramblePassword(FitsPreferenceText(P.ProxyPassword) ? P.ProxyPassword : std::string()));
    S.WriteInteger("Proxy Port", P.ProxyPort);

    // Result history, newest first
    const size_t Count = std::min(DS.ResultHistory.size(), MaxResultHistory);
    S.WriteInteger("History Count", static_cast<int32_t>(Count));
    for (size_t I = 0; I < Count; ++I)
        S.WriteExtended(HistoryIdent(I), StoredDecimals, DS.ResultHistory[I]);

    S.WriteCustomColors();
}

// ---------------------------------------------------------------------------
// Presets

void ApplyFactoryPreset(TGeneralDM& DM) {
    ApplyPreset(DM, TPreset{true, 0xFFFFF0, 0xE0FFFF, 0xD4FF7F, 2, true, true,
                            THintLook{vexl::clInfoBk, vexl::clInfoText, "Tahoma"}});
}

void ApplyConservativePreset(TGeneralDM& DM) {
    ApplyPreset(DM, TPreset{false, vexl::clBtnFace, vexl::clWindow, vexl::clWindow, 8, false, false,
                            THintLook{vexl::clBtnFace, vexl::clCaptionText, "Arial"}});
}

// ---------------------------------------------------------------------------
// Start-up

void LoadStartupPaperVisible(TGeneralDM& DM, int32_t ScreenHeight) {
    TPreferences& P = DM.DS().Preferences;
    if (P.Initial) {
        P.Initial = false;
        P.PaperVisible = ScreenHeight > 499;
        return;
    }
    DM.StoreCtrl->SetIniSection(PreferencesSection);
    P.PaperVisible = DM.StoreCtrl->ReadBoolean("Paper Visible", P.PaperVisible);
}

Extended LoadStartupMemory(TGeneralDM& DM) {
    if (!DM.DS().Preferences.UseMemory) return 0;
    DM.StoreCtrl->SetIniSection(PreferencesSection);
    return DM.StoreCtrl->ReadExtended("Memory", 0);
}

} // namespace quillon
