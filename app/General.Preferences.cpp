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
#include <memory>
#include <type_traits>

namespace quillon {

namespace {

using vexl::TVexlStoreCtrl;

// Extended values are written with this many decimals.
constexpr int StoredDecimals = 18;

// Each byte as one character (code points 0 to 255), and back.
std::string BytesAsChars(const std::string& Bytes) {
    std::string Chars;
    Chars.reserve(Bytes.size() * 2);
    for (char Ch : Bytes) vexl::Utf8Append(Chars, static_cast<unsigned char>(Ch));
    return Chars;
}

bool CharsAsBytes(const std::string& Chars, std::string& Bytes) {
    Bytes.clear();
    size_t Pos = 0;
    while (Pos < Chars.size()) {
        char32_t C = 0;
        size_t Length = 0;
        if (!vexl::Utf8Decode(Chars, Pos, C, Length) || C > 0xFF) return false;
        Bytes += static_cast<char>(C);
        Pos += Length;
    }
    return true;
}

// The result history: its count, then one key per entry.
constexpr const char* HistoryCountKey = "History Count";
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

void LoadPreference(TGeneralDM& DM, const TPreference& Pref) {
    TVexlStoreCtrl& S = *DM.StoreCtrl;
    S.SetIniSection(PreferencesSection);
    if (Pref.OnlyWith && !S.ValueExists(Pref.OnlyWith)) return;
    const std::string Key = Pref.Key;
    switch (Pref.Kind) {
    case TPreferenceKind::Boolean: {
        const bool Default = Pref.FixedDefault ? *Pref.FixedDefault != 0 : Pref.GetInt(DM) != 0;
        Pref.SetInt(DM, S.ReadBoolean(Key, Default) ? 1 : 0);
        break;
    }
    case TPreferenceKind::Integer: {
        const int32_t Current = Pref.GetInt(DM);
        const int32_t Value = S.ReadInteger(Key, Pref.FixedDefault.value_or(Current));
        Pref.SetInt(DM, Value >= Pref.Min && Value <= Pref.Max ? Value : Current);
        break;
    }
    case TPreferenceKind::Colour: Pref.SetInt(DM, S.ReadColor(Key, Pref.GetInt(DM))); break;
    case TPreferenceKind::Text: {
        // A text too long to be written back, or one whose escapes give bytes that are no
        // UTF-8 text, keeps the one in force.
        const std::string Value = S.ReadString(Key, Pref.GetText(DM));
        if (FitsPreferenceText(Value) && IsValidUtf8(Value)) Pref.SetText(DM, Value);
        break;
    }
    case TPreferenceKind::FontName: {
        const std::string Current = Pref.GetText(DM);
        const std::string Value = S.ReadString(Key, Current);
        const bool Keep =
            vexl::Trim(Value).empty() || !FitsPreferenceText(Value) || !IsValidUtf8(Value);
        Pref.SetText(DM, Keep ? Current : Value);
        break;
    }
    case TPreferenceKind::Number: {
        const Extended Current = Pref.GetNumber(DM);
        const Extended Value = S.ReadExtended(Key, Current);
        const bool Fits =
            std::isfinite(Value) && std::fabs(Value) <= static_cast<Extended>(DBL_MAX);
        Pref.SetNumber(DM, Fits ? Value : Current);
        break;
    }
    case TPreferenceKind::Date: {
        TDateTime Date = 0;
        Pref.SetNumber(DM, DigitsToDate(S.ReadString(Key, std::string()), Date) ? Date : 0);
        break;
    }
    case TPreferenceKind::Password: {
        std::string Password;
        if (UnscramblePassword(S.ReadString(Key, ScramblePassword(Pref.GetText(DM))), Password) &&
            FitsPreferenceText(Password))
            Pref.SetText(DM, Password);
        break;
    }
    }
}

void SavePreference(TGeneralDM& DM, const TPreference& Pref) {
    TVexlStoreCtrl& S = *DM.StoreCtrl;
    S.SetIniSection(PreferencesSection);
    const std::string Key = Pref.Key;
    switch (Pref.Kind) {
    case TPreferenceKind::Boolean:
        S.WriteBoolean(Key, Pref.WrittenAs.value_or(Pref.GetInt(DM)) != 0);
        break;
    case TPreferenceKind::Integer:
        S.WriteInteger(Key, Pref.WrittenAs.value_or(Pref.GetInt(DM)));
        break;
    case TPreferenceKind::Colour: S.WriteColor(Key, Pref.GetInt(DM)); break;
    case TPreferenceKind::Text:
    case TPreferenceKind::FontName: {
        // One too long to be read back is stored empty, which reads back as "keep the
        // value in force".
        const std::string Value = Pref.GetText(DM);
        S.WriteString(Key, FitsPreferenceText(Value) ? Value : std::string());
        break;
    }
    case TPreferenceKind::Number: S.WriteExtended(Key, StoredDecimals, Pref.GetNumber(DM)); break;
    case TPreferenceKind::Date:
        S.WriteString(Key, DateToDigits(static_cast<TDateTime>(Pref.GetNumber(DM))));
        break;
    case TPreferenceKind::Password: {
        const std::string Password = Pref.GetText(DM);
        S.WriteString(Key,
                      ScramblePassword(FitsPreferenceText(Password) ? Password : std::string()));
        break;
    }
    }
}

void LoadPreferences(TGeneralDM& DM) {
    // The formatter's settings are read together, so its observers hear of them once.
    std::unique_ptr<TFormatterUpdate> Update;
    for (const TPreference& Pref : PreferenceTable()) {
        if (Pref.StartupOnly) continue;
        if (Pref.Formatter && !Update)
            Update = std::make_unique<TFormatterUpdate>(*DM.DefFormatter);
        if (!Pref.Formatter) Update.reset();
        LoadPreference(DM, Pref);
    }
    Update.reset();

    // Result history: at most the entries the history keeps.
    TGeneralDS& DS = DM.DS();
    TVexlStoreCtrl& S = *DM.StoreCtrl;
    DS.ResultHistory.clear();
    const int32_t Count = std::clamp<int32_t>(S.ReadInteger(HistoryCountKey, 0), 0,
                                              static_cast<int32_t>(MaxResultHistory));
    for (int32_t I = 0; I < Count; ++I)
        DS.ResultHistory.push_back(S.ReadExtended(HistoryIdent(static_cast<size_t>(I)), 0));

    S.ReadCustomColors();
}

void SavePreferences(TGeneralDM& DM) {
    for (const TPreference& Pref : PreferenceTable()) SavePreference(DM, Pref);

    // Result history, newest first
    const TGeneralDS& DS = DM.DS();
    TVexlStoreCtrl& S = *DM.StoreCtrl;
    const size_t Count = std::min(DS.ResultHistory.size(), MaxResultHistory);
    S.WriteInteger(HistoryCountKey, static_cast<int32_t>(Count));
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
    P.PaperVisible = DM.StoreCtrl->ReadBoolean(PaperVisibleKey, P.PaperVisible);
}

Extended LoadStartupMemory(TGeneralDM& DM) {
    if (!DM.DS().Preferences.UseMemory) return 0;
    DM.StoreCtrl->SetIniSection(PreferencesSection);
    return DM.StoreCtrl->ReadExtended(MemoryKey, 0);
}

// ---------------------------------------------------------------------------
// The declaration

namespace {

using K = TPreferenceKind;

// A field of the shared state's preferences as an integer or a text.
template <auto Field>
int32_t GetInt(TGeneralDM& DM) {
    return static_cast<int32_t>(DM.DS().Preferences.*Field);
}
template <auto Field>
void SetInt(TGeneralDM& DM, int32_t Value) {
    auto& Target = DM.DS().Preferences.*Field;
    Target = static_cast<std::remove_reference_t<decltype(Target)>>(Value);
}
template <auto Field>
std::string GetText(TGeneralDM& DM) {
    return DM.DS().Preferences.*Field;
}
template <auto Field>
void SetText(TGeneralDM& DM, const std::string& Value) {
    DM.DS().Preferences.*Field = Value;
}

vexl::TVexlFloatSection& Float(TGeneralDM& DM) {
    return *DM.DefFormatter->FloatSettings();
}
vexl::TVexlColorSettings& Colours(TGeneralDM& DM) {
    return DM.DefUICtrl->ColorSettings();
}
vexl::TVexlCalculator& Calc(TGeneralDM& DM) {
    return *DM.VexlCalculator;
}

constexpr int32_t MaxHintPause = 10000; // ms
constexpr int32_t MaxFontSize = 100;    // points
constexpr int32_t MaxMargin = 10000;    // pixels

// Keys, in the order of the file.
const TPreference Preferences[] = {
    // Window and look
    {.Key = "Initial",
     .Kind = K::Boolean,
     .FixedDefault = 1,
     // The next start is no first run.
     .WrittenAs = 0,
     .GetInt = GetInt<&TPreferences::Initial>,
     .SetInt = SetInt<&TPreferences::Initial>},
    {.Key = "Hint State",
     .Kind = K::Integer,
     .Min = 0,
     .Max = 1,
     .GetInt = GetInt<&TPreferences::HintState>,
     .SetInt = SetInt<&TPreferences::HintState>},
    {.Key = "Hint Pause",
     .Kind = K::Integer,
     .Min = 0,
     .Max = MaxHintPause,
     .GetInt = GetInt<&TPreferences::HintPause>,
     .SetInt = SetInt<&TPreferences::HintPause>},
    {.Key = "Hint Hide Pause",
     .Kind = K::Integer,
     .Min = 0,
     .Max = 50000,
     .GetInt = GetInt<&TPreferences::HintHidePause>,
     .SetInt = SetInt<&TPreferences::HintHidePause>},
    {.Key = "Hint Short Pause",
     .Kind = K::Integer,
     .Min = 0,
     .Max = MaxHintPause,
     .GetInt = GetInt<&TPreferences::HintShortPause>,
     .SetInt = SetInt<&TPreferences::HintShortPause>},
    {.Key = "StayOnTop",
     .Kind = K::Boolean,
     .GetInt = GetInt<&TPreferences::StayOnTop>,
     .SetInt = SetInt<&TPreferences::StayOnTop>},
    // The window position is read as a pair, and only when "Window Left" is stored.
    {.Key = "Window Left",
     .Kind = K::Integer,
     .OnlyWith = "Window Left",
     .GetInt = GetInt<&TPreferences::WindowLeft>,
     .SetInt =
         [](TGeneralDM& DM, int32_t Value) {
             DM.DS().Preferences.WindowLeft = Value;
             DM.DS().Preferences.WindowPositionKnown = true;
         }},
    {.Key = "Window Top",
     .Kind = K::Integer,
     .OnlyWith = "Window Left",
     .GetInt = GetInt<&TPreferences::WindowTop>,
     .SetInt = SetInt<&TPreferences::WindowTop>},
    // Any value: the style mapping has a fallback.
    {.Key = "Window Style",
     .Kind = K::Integer,
     .GetInt = GetInt<&TPreferences::WindowStyle>,
     .SetInt = SetInt<&TPreferences::WindowStyle>},
    // The window font is also the edit look's header font.
    {.Key = "Font",
     .Kind = K::FontName,
     .GetText = GetText<&TPreferences::Font>,
     .SetText =
         [](TGeneralDM& DM, const std::string& Value) {
             DM.DS().Preferences.Font = Value;
             DM.DefUICtrl->DrawSettings().SetHeaderFontName(Value);
         }},
    {.Key = "FontSize",
     .Kind = K::Integer,
     .Min = 0,
     .Max = MaxFontSize,
     .GetInt = GetInt<&TPreferences::FontSize>,
     .SetInt =
         [](TGeneralDM& DM, int32_t Value) {
             DM.DS().Preferences.FontSize = Value;
             DM.DefUICtrl->DrawSettings().SetHeaderFontSize(Value);
         }},
    {.Key = "Read Only Color",
     .Kind = K::Colour,
     .GetInt = [](TGeneralDM& DM) { return Colours(DM).ReadOnlyColor(); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Colours(DM).SetReadOnlyColor(Value); }},
    {.Key = "On Focus Color",
     .Kind = K::Colour,
     .GetInt = [](TGeneralDM& DM) { return Colours(DM).FocusColor(); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Colours(DM).SetFocusColor(Value); }},
    {.Key = "Hot Color",
     .Kind = K::Colour,
     .GetInt = [](TGeneralDM& DM) { return Colours(DM).HotColor(); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Colours(DM).SetHotColor(Value); }},
    {.Key = "Allow AC Btn Colour",
     .Kind = K::Boolean,
     .GetInt = GetInt<&TPreferences::AllowACBtnColour>,
     .SetInt = SetInt<&TPreferences::AllowACBtnColour>},

    // Numbers and calculator. The calculator shows the formatter's decimal places.
    {.Key = "Decimal Places",
     .Kind = K::Integer,
     .Min = 0,
     .Max = 18,
     .Formatter = true,
     .GetInt = [](TGeneralDM& DM) { return static_cast<int32_t>(Float(DM).DecimalPlaces()); },
     .SetInt =
         [](TGeneralDM& DM, int32_t Value) {
             Float(DM).SetDecimalPlaces(static_cast<vexl::Byte>(Value));
             Calc(DM).SetDecimalPlaces(Float(DM).DecimalPlaces());
         }},
    {.Key = "Trim Trailing Zeroes",
     .Kind = K::Boolean,
     .Formatter = true,
     .GetInt = [](TGeneralDM& DM) { return static_cast<int32_t>(Float(DM).TrimTrailingZeroes()); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Float(DM).SetTrimTrailingZeroes(Value != 0); }},
    {.Key = "Leading Zeroes",
     .Kind = K::Boolean,
     .Formatter = true,
     .GetInt = [](TGeneralDM& DM) { return static_cast<int32_t>(Float(DM).LeadingZeroes()); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Float(DM).SetLeadingZeroes(Value != 0); }},
    {.Key = "Show Thousands",
     .Kind = K::Boolean,
     .Formatter = true,
     .GetInt = [](TGeneralDM& DM) { return static_cast<int32_t>(Float(DM).ShowThousands()); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Float(DM).SetShowThousands(Value != 0); }},
    {.Key = "Lakh Formatting",
     .Kind = K::Boolean,
     .Formatter = true,
     .GetInt = [](TGeneralDM& DM) { return static_cast<int32_t>(Float(DM).LakhFormatting()); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Float(DM).SetLakhFormatting(Value != 0); }},
    {.Key = "SciMax",
     .Kind = K::Number,
     .Formatter = true,
     .GetNumber = [](TGeneralDM& DM) { return static_cast<Extended>(Float(DM).SciMax()); },
     .SetNumber = [](TGeneralDM& DM,
                     Extended Value) { Float(DM).SetSciMax(static_cast<vexl::Double>(Value)); }},
    {.Key = "SciMin",
     .Kind = K::Number,
     .Formatter = true,
     .GetNumber = [](TGeneralDM& DM) { return static_cast<Extended>(Float(DM).SciMin()); },
     .SetNumber = [](TGeneralDM& DM,
                     Extended Value) { Float(DM).SetSciMin(static_cast<vexl::Double>(Value)); }},
    {.Key = "Prefix Functions",
     .Kind = K::Boolean,
     .FixedDefault = 1,
     .GetInt = [](TGeneralDM& DM) { return static_cast<int32_t>(Calc(DM).PrefixFunctions()); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Calc(DM).SetPrefixFunctions(Value != 0); }},
    {.Key = "Precedence",
     .Kind = K::Boolean,
     .FixedDefault = 1,
     .GetInt = [](TGeneralDM& DM) { return static_cast<int32_t>(Calc(DM).Precedence()); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Calc(DM).SetPrecedence(Value != 0); }},
    {.Key = "Binary Percent",
     .Kind = K::Boolean,
     .FixedDefault = 0,
     .GetInt = [](TGeneralDM& DM) { return static_cast<int32_t>(Calc(DM).BinaryPercent()); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Calc(DM).SetBinaryPercent(Value != 0); }},
    // Grads are not radians: the next start is in degrees.
    {.Key = "Radians",
     .Kind = K::Boolean,
     .FixedDefault = 1,
     .GetInt = [](TGeneralDM& DM) { return static_cast<int32_t>(Calc(DM).Radians()); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Calc(DM).SetRadians(Value != 0); }},
    {.Key = "Operator Same Line",
     .Kind = K::Boolean,
     .GetInt = [](TGeneralDM& DM) { return static_cast<int32_t>(Calc(DM).OperatorSameLine()); },
     .SetInt = [](TGeneralDM& DM, int32_t Value) { Calc(DM).SetOperatorSameLine(Value != 0); }},
    {.Key = "Memory Paper",
     .Kind = K::Boolean,
     .GetInt =
         [](TGeneralDM& DM) {
             return static_cast<int32_t>(Calc(DM).CalcEngine()->MemoryHistory());
         },
     .SetInt = [](TGeneralDM& DM,
                  int32_t Value) { Calc(DM).CalcEngine()->SetMemoryHistory(Value != 0); }},
    {.Key = MemoryKey,
     .Kind = K::Number,
     .StartupOnly = true,
     .GetNumber = [](TGeneralDM& DM) { return Calc(DM).Memory(); },
     .SetNumber = [](TGeneralDM& DM, Extended Value) { Calc(DM).SetMemory(Value); }},
    {.Key = "Use Memory",
     .Kind = K::Boolean,
     .GetInt = GetInt<&TPreferences::UseMemory>,
     .SetInt = SetInt<&TPreferences::UseMemory>},
    {.Key = "AC Memory",
     .Kind = K::Boolean,
     .GetInt = GetInt<&TPreferences::ACMemory>,
     .SetInt = SetInt<&TPreferences::ACMemory>},

    // Paper trail, printing and start-up
    {.Key = PaperVisibleKey,
     .Kind = K::Boolean,
     .StartupOnly = true,
     .GetInt = GetInt<&TPreferences::PaperVisible>,
     .SetInt = SetInt<&TPreferences::PaperVisible>},
    {.Key = "PaperColour",
     .Kind = K::Colour,
     .GetInt = GetInt<&TPreferences::PaperColour>,
     .SetInt = SetInt<&TPreferences::PaperColour>},
    {.Key = "PaperFontColour",
     .Kind = K::Colour,
     .GetInt = GetInt<&TPreferences::PaperFontColour>,
     .SetInt = SetInt<&TPreferences::PaperFontColour>},
    {.Key = "PaperFont",
     .Kind = K::FontName,
     .GetText = GetText<&TPreferences::PaperFont>,
     .SetText = SetText<&TPreferences::PaperFont>},
    {.Key = "PaperFontSize",
     .Kind = K::Integer,
     .Min = 0,
     .Max = MaxFontSize,
     .GetInt = GetInt<&TPreferences::PaperFontSize>,
     .SetInt = SetInt<&TPreferences::PaperFontSize>},
    {.Key = "PaperLines",
     .Kind = K::Integer,
     .Min = 0,
     .Max = 100,
     .GetInt = GetInt<&TPreferences::PaperLines>,
     .SetInt = SetInt<&TPreferences::PaperLines>},
    {.Key = "Printer Font",
     .Kind = K::FontName,
     .GetText = GetText<&TPreferences::PrinterFont>,
     .SetText = SetText<&TPreferences::PrinterFont>},
    {.Key = "Printer FontSize",
     .Kind = K::Integer,
     .Min = 0,
     .Max = MaxFontSize,
     .GetInt = GetInt<&TPreferences::PrinterFontSize>,
     .SetInt = SetInt<&TPreferences::PrinterFontSize>},
    {.Key = "Margin Top",
     .Kind = K::Integer,
     .Min = 0,
     .Max = MaxMargin,
     .GetInt = GetInt<&TPreferences::MarginTop>,
     .SetInt = SetInt<&TPreferences::MarginTop>},
    {.Key = "Margin Bottom",
     .Kind = K::Integer,
     .Min = 0,
     .Max = MaxMargin,
     .GetInt = GetInt<&TPreferences::MarginBottom>,
     .SetInt = SetInt<&TPreferences::MarginBottom>},
    {.Key = "Margin Left",
     .Kind = K::Integer,
     .Min = 0,
     .Max = MaxMargin,
     .GetInt = GetInt<&TPreferences::MarginLeft>,
     .SetInt = SetInt<&TPreferences::MarginLeft>},
    {.Key = "Start Display",
     .Kind = K::Integer,
     .Min = 0,
     .Max = sdPrecedence | sdPrefixFunctions | sdAngleMode | sdBinaryPercent,
     .GetInt = GetInt<&TPreferences::StartDisplay>,
     .SetInt = SetInt<&TPreferences::StartDisplay>},
    {.Key = "Fraction Decimals",
     .Kind = K::Integer,
     .GetInt = GetInt<&TPreferences::FractionDecimals>,
     .SetInt = SetInt<&TPreferences::FractionDecimals>},
    {.Key = "Use Tray Icon",
     .Kind = K::Boolean,
     .GetInt = GetInt<&TPreferences::UseTrayIcon>,
     .SetInt = SetInt<&TPreferences::UseTrayIcon>},
    {.Key = "Esc as Exit",
     .Kind = K::Boolean,
     .GetInt = GetInt<&TPreferences::EscAsExit>,
     .SetInt = SetInt<&TPreferences::EscAsExit>},
    // Any value: the hot-key table has a fallback.
    {.Key = "Show Calc Key",
     .Kind = K::Integer,
     .GetInt = GetInt<&TPreferences::ShowCalcKey>,
     .SetInt = SetInt<&TPreferences::ShowCalcKey>},

    // Version check
    {.Key = "Update Check",
     .Kind = K::Boolean,
     .GetInt = GetInt<&TPreferences::UpdateCheck>,
     .SetInt = SetInt<&TPreferences::UpdateCheck>},
    {.Key = "Last Update",
     .Kind = K::Date,
     .OnlyWith = "Last Update",
     .GetNumber =
         [](TGeneralDM& DM) { return static_cast<Extended>(DM.DS().Preferences.LastUpdate); },
     .SetNumber =
         [](TGeneralDM& DM, Extended Value) {
             DM.DS().Preferences.LastUpdate = static_cast<TDateTime>(Value);
         }},
    {.Key = "Browser Default",
     .Kind = K::Boolean,
     .GetInt = GetInt<&TPreferences::BrowserDefault>,
     .SetInt = SetInt<&TPreferences::BrowserDefault>},
    {.Key = "UseProxy",
     .Kind = K::Boolean,
     .GetInt = GetInt<&TPreferences::UseProxy>,
     .SetInt = SetInt<&TPreferences::UseProxy>},
    {.Key = "Proxy Name",
     .Kind = K::Text,
     .GetText = GetText<&TPreferences::ProxyName>,
     .SetText = SetText<&TPreferences::ProxyName>},
    {.Key = "Proxy User",
     .Kind = K::Text,
     .GetText = GetText<&TPreferences::ProxyUser>,
     .SetText = SetText<&TPreferences::ProxyUser>},
    {.Key = "Proxy Password",
     .Kind = K::Password,
     .GetText = GetText<&TPreferences::ProxyPassword>,
     .SetText = SetText<&TPreferences::ProxyPassword>},
    {.Key = "Proxy Port",
     .Kind = K::Integer,
     .Min = 0,
     .Max = 65535,
     .GetInt = GetInt<&TPreferences::ProxyPort>,
     .SetInt = SetInt<&TPreferences::ProxyPort>},
};

} // namespace

std::span<const TPreference> PreferenceTable() {
    return Preferences;
}

const TPreference* FindPreference(const std::string& Key) {
    for (const TPreference& Pref : Preferences)
        if (Key == Pref.Key) return &Pref;
    return nullptr;
}

} // namespace quillon
