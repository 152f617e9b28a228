// Loading and saving the preferences, and the two presets.
//
// Every preference lives in section "Defaults" of the preferences file, read and written
// through the data module's store control. The preferences are held by the shared state
// (TGeneralDS), the shared formatter's float settings, the shared edit look's colour
// settings and the calculator component; these operations touch no window.
//
// Each preference is declared once, in PreferenceTable: its key, its kind, its range, its
// default when loading, and how it reads and writes the state in force. Loading and saving
// (and the preferences dialog) work from that table. Loading reads every key with the value
// in force as its default, except the keys with a fixed default; a key that is absent,
// unreadable or outside its range keeps the value in force. The start-up keys are written
// with the others but read at start-up only (LoadStartupPaperVisible, LoadStartupMemory).
// The result history ("History Count" and one key per entry) and the store's custom
// colours follow the table in the file.
//
// The proxy password is stored scrambled: its UTF-8 bytes, each taken as one character,
// are combined with ProxyPasswordKey by vexl::XorText (for a password of ASCII characters
// that is XorText of the password itself). Unscrambling applies the same operation and
// takes the characters back as bytes; a stored text that does not unscramble to UTF-8
// keeps the password in force.
#pragma once

#include "General.DM.h"
#include "General.DS.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quillon {

// The longest text preference (font names, proxy name, user and password), in bytes. A
// longer text is refused wherever it is set: loading keeps the value in force, saving stores
// it empty, and the preferences dialog is to refuse it (FitsPreferenceText). Together with the
// store's limit on the whole file this keeps every saved preferences file readable at the next
// start.
inline constexpr size_t MaxPreferenceTextLength = 1024;
bool FitsPreferenceText(const std::string& Text);

// The scrambling key of the proxy password (10 characters).
inline constexpr const char* ProxyPasswordKey = "qL7#vW2!xZ";

std::string ScramblePassword(const std::string& Password);
// False (Password untouched) when Scrambled does not give UTF-8 text.
bool UnscramblePassword(const std::string& Scrambled, std::string& Password);

// "Last Update" text: year (4), month (2), day (2) of the date part; 0 is «18991230».
std::string DateToDigits(TDateTime Date);
// False (Date untouched) when Text is not eight digits of a valid date from year 1 on.
bool DigitsToDate(const std::string& Text, TDateTime& Date);

// ---------------------------------------------------------------------------
// The declaration of the preferences

// How a preference is written in the file.
enum class TPreferenceKind : uint8_t {
    Boolean,  // 0 or 1
    Integer,  // a whole number within [Min, Max]
    Colour,   // a colour number
    Text,     // any UTF-8 text; one that is not (through the store's escapes) keeps the
              // text in force
    FontName, // a text as Text; an empty one keeps the font in force too
    Number,   // a number with 18 decimals in the number format in force; one that the
              // double range cannot hold keeps the value in force
    Date,     // eight digits yyyymmdd (DateToDigits); one that is no date reads as 0
    Password, // the scrambled text of ScramblePassword
};

struct TPreference {
    const char* Key;
    TPreferenceKind Kind;
    // Integer: a stored value outside keeps the value in force.
    int32_t Min = INT32_MIN;
    int32_t Max = INT32_MAX;
    // Loading reads the key with this default rather than the value in force.
    std::optional<int32_t> FixedDefault = std::nullopt;
    // Saving writes this rather than the state in force.
    std::optional<int32_t> WrittenAs = std::nullopt;
    // Read only when this key is in the file (the window position is read as a pair).
    const char* OnlyWith = nullptr;
    // Written with the others, read at start-up only.
    bool StartupOnly = false;
    // A setting of the shared formatter: those read together tell its observers once.
    bool Formatter = false;
    // The state in force. Boolean, Integer and Colour go through GetInt/SetInt, Text,
    // FontName and Password through GetText/SetText, Number and Date through
    // GetNumber/SetNumber.
    int32_t (*GetInt)(TGeneralDM&) = nullptr;
    void (*SetInt)(TGeneralDM&, int32_t) = nullptr;
    std::string (*GetText)(TGeneralDM&) = nullptr;
    void (*SetText)(TGeneralDM&, const std::string&) = nullptr;
    Extended (*GetNumber)(TGeneralDM&) = nullptr;
    void (*SetNumber)(TGeneralDM&, Extended) = nullptr;
};

// Every preference, in the order of the file.
std::span<const TPreference> PreferenceTable();
// The declaration of Key; nullptr for a key that is none.
const TPreference* FindPreference(const std::string& Key);

// The keys read at start-up.
inline constexpr const char* PaperVisibleKey = "Paper Visible";
inline constexpr const char* MemoryKey = "Memory";

// Reads one preference from the store (section "Defaults") into the state in force, as
// LoadPreferences does; a start-up key is read too.
void LoadPreference(TGeneralDM& DM, const TPreference& Preference);
// Writes one preference into the store (section "Defaults").
void SavePreference(TGeneralDM& DM, const TPreference& Preference);

// ---------------------------------------------------------------------------
// Load and save

// Reads every preference from the store into the shared state, the formatter, the edit look
// and the calculator (section "Defaults"), then the store's custom colours.
void LoadPreferences(TGeneralDM& DM);
// Writes every preference into the store (section "Defaults"): "Initial" as false, "Paper
// Visible", the calculator's memory as "Memory", "Radians" from the calculator's angle mode
// (grads count as not radians), the result history and the store's custom colours. The
// store keeps them in memory until it is flushed or destroyed.
void SavePreferences(TGeneralDM& DM);

// The presets of the preferences dialog. They leave "Decimal Places", "Radians", the window
// position, the memory, the history, "UseProxy", "Proxy Name", "Proxy User", "Proxy
// Password", "Last Update", "Fraction Decimals" and "Initial" alone. Applying the display
// style and refreshing the dialog is the window code's part.
void ApplyFactoryPreset(TGeneralDM& DM);
void ApplyConservativePreset(TGeneralDM& DM);

// Start-up (first activation of the main window, after LoadPreferences):
// On the first run ("Initial" read true) "Initial" becomes false and the paper trail is
// visible when the screen is more than 499 pixels high; otherwise "Paper Visible" is read
// from the store with the value in force as default.
void LoadStartupPaperVisible(TGeneralDM& DM, int32_t ScreenHeight);
// The memory to start with: "Memory" from the store (default 0) when "Use Memory" is set,
// otherwise 0.
Extended LoadStartupMemory(TGeneralDM& DM);

} // namespace quillon
