// Loading and saving the preferences, and the two presets.
//
// Every preference lives in section "Defaults" of the preferences file, read and written
// through the data module's store control. The preferences are held by the shared state
// (TGeneralDS), the shared formatter's float settings, the shared edit look's colour
// settings and the calculator component; these operations touch no window.
//
// Loading reads every key with the value in force as its default, except the keys with a
// fixed default ("Initial" true, "Prefix Functions" true, "Precedence" true, "Binary
// Percent" false, "Radians" true, "History Count" 0 and each history entry 0). A key that is
// absent, unreadable or outside its range keeps the value in force. "Paper Visible" and
// "Memory" are read at start-up only (LoadStartupPaperVisible, LoadStartupMemory).
//
// Ranges (a stored value outside is ignored): "Decimal Places" 0..18; "Hint State" 0..1;
// "Hint Pause" and "Hint Short Pause" 0..10000, "Hint Hide Pause" 0..50000 (ms);
// "FontSize", "PaperFontSize", "Printer FontSize" and "PaperLines" 0..100; margins
// 0..10000 pixels; "Start Display" 0..15; "Proxy Port" 0..65535; "SciMax" and "SciMin"
// finite in double precision; the font names not empty. "History Count" reads at most the
// ten entries the history keeps. "Window Style" and "Show Calc Key" keep any value: the
// style mapping and the hot-key table have a fallback for the others.
//
// The proxy password is stored scrambled: its UTF-8 bytes, each taken as one character,
// are combined with ProxyPasswordKey by vexl::XorText (for a password of ASCII characters
// that is XorText of the password itself). Unscrambling applies the same operation and
// takes the characters back as bytes; a stored text that does not unscramble to UTF-8
// keeps the password in force.
#pragma once

#include "General.DM.h"
#include "General.DS.h"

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
