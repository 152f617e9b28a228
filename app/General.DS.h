// The application's shared state: the preference values that belong to the application
// itself (the number-format preferences live in the shared formatter, the edit colours in
// the shared edit look and the calculator settings in the calculator component, all on the
// data module TGeneralDM), the folders and the login name fixed at start, the custom
// constants list, the result history, the paper-comment settings and the tool-tip look of
// the current run. It holds no window code; the windows read and write it directly.
#pragma once

#include "Vexl.Colors.h"
#include "Vexl.SysUtils.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

using vexl::Extended;
using vexl::TColor;
using vexl::TDateTime;

// The font pair of the presets and the initial window and paper-trail font.
inline constexpr const char* DefaultFontName = "Segoe UI";
inline constexpr int32_t DefaultFontSize = 9;

// The result history keeps the newest results only.
inline constexpr size_t MaxResultHistory = 10;

// Bits of the "Start Display" preference: the paper-trail lines written at start.
inline constexpr int32_t sdPrecedence = 1;
inline constexpr int32_t sdPrefixFunctions = 2;
inline constexpr int32_t sdAngleMode = 4;
inline constexpr int32_t sdBinaryPercent = 8;

// What the comment dialog adds to the paper trail. Kept for the whole run, never stored.
struct TPaperComments {
    bool UseTitle = false;
    std::string Title;
    bool UseAuthor = false;
    std::string Author;        // the login name, set when the data module is created
    int32_t TimeStampType = 0; // 0 none, 1 date only, 2 date and time
    bool UseDivider = false;

    bool operator==(const TPaperComments&) const = default;
};

// The tool-tip look: changed by the preferences dialog and the presets, never stored, so it
// lasts for the current run only.
struct THintLook {
    TColor Color = vexl::clInfoBk;
    TColor FontColor = vexl::clInfoText;
    std::string FontName = "Tahoma";

    bool operator==(const THintLook&) const = default;
};

// The stored preferences kept by the application itself, with their initial values. The
// key each one is stored under, its range and how it is read are declared once, in
// General.Preferences (PreferenceTable).
struct TPreferences {
    // Window and look
    bool Initial = true;          // first-run marker, always stored as false
    int32_t HintState = 1;        // 1 tool tips shown, 0 not
    int32_t HintPause = 500;      // milliseconds
    int32_t HintHidePause = 5000; // milliseconds
    int32_t HintShortPause = 50;  // milliseconds
    bool StayOnTop = false;
    int32_t WindowLeft = 0;
    int32_t WindowTop = 0;
    bool WindowPositionKnown = false; // set once a file held "Window Left"; not stored
    int32_t WindowStyle = 2;          // display style index (General.DM)
    std::string Font = DefaultFontName;
    int32_t FontSize = DefaultFontSize; // points
    bool AllowACBtnColour = false;

    // Numbers and calculator (the others are formatter and calculator properties)
    bool UseMemory = true; // the memory is restored at start
    bool ACMemory = false; // AC and the paper clear also clear the memory

    // Paper trail, printing and start-up
    bool PaperVisible = true;
    TColor PaperColour = vexl::clInfoBk;
    TColor PaperFontColour = vexl::clInfoText;
    std::string PaperFont = DefaultFontName;
    int32_t PaperFontSize = DefaultFontSize;
    int32_t PaperLines = 12;
    std::string PrinterFont = "Courier New";
    int32_t PrinterFontSize = 10;
    int32_t MarginTop = 50; // pixels
    int32_t MarginBottom = 50;
    int32_t MarginLeft = 50;
    int32_t StartDisplay = sdPrecedence | sdPrefixFunctions; // bit set
    int32_t FractionDecimals = 9;                            // kept only
    bool UseTrayIcon = false;
    bool EscAsExit = true;
    int32_t ShowCalcKey = 0; // global hot key 0..3

    // Version check
    bool UpdateCheck = false;
    TDateTime LastUpdate = 0; // stored as yyyymmdd
    bool BrowserDefault = true;
    bool UseProxy = false;
    std::string ProxyName;
    std::string ProxyUser;
    std::string ProxyPassword; // stored scrambled
    int32_t ProxyPort = 8080;

    bool operator==(const TPreferences&) const = default;
};

class TGeneralDS {
public:
    TPreferences Preferences;
    // Results of "=", newest first, at most MaxResultHistory entries.
    std::vector<Extended> ResultHistory;
    THintLook HintLook;
    TPaperComments PaperComments;
    // The custom constants: lines of a name, "=" and a value text (General.CustomConsts).
    std::vector<std::string> CustomConstants;

    // Fixed when the data module is created (General.DM). Folders end in "/".
    std::string ExeFolder;
    std::string DataFolder;
    std::string LoginName; // "Orv" when the system gives none
    std::string PreferencesFile;
    std::string CustomConstantsFile;

    // Puts Value at the front of the result history; the oldest entry beyond
    // MaxResultHistory is dropped.
    void AddResult(Extended Value);
    void ClearResultHistory() { ResultHistory.clear(); }
};

// ---------------------------------------------------------------------------
// Helpers shared by the settings units

// Whether Text is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF): the library's check.
using vexl::IsValidUtf8;

} // namespace quillon
