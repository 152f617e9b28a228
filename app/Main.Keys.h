// The main window's keys as data: the key arrangement (one row per button with its name,
// caption, style group and place), the engine operation each key presses with the text it
// appends to the expression text, and the two levels of the keyboard map. The window builds
// its keypad from these tables and dispatches through them; it holds no key list of its own.
//
// Also here, because the window must neither compute nor format numbers: the value text a
// value enters the expression text with, and the rules that keep the expression text in step
// with the entry (C, backspace).
#pragma once

#include "Vexl.Calculator.Keys.h"
#include "Vexl.SysUtils.h"

#include <Qt>

#include <cstdint>
#include <span>
#include <string>

namespace quillon {

// The style group of a key: the style sheets select keys by it (property "role").
enum class TKeyRole : uint8_t { Digit, Operator, Function, Memory, Clear, Tool };
// The property value of a role: "digit", "operator", "function", "memory", "clear", "tool".
const char* KeyRoleName(TKeyRole Role);

// What pressing a key does beyond its engine operation; the window handles these.
enum class TKeyAction : uint8_t {
    Engine,        // only the calculator key and the expression text of the row
    Equals,        // DoEquals, then the result enters the result history
    AngleMode,     // ToggleAngleMode; the caption and the text follow the new mode
    AllClear,      // memory clear when "AC Memory" is set, AllClear, PaperLine; text emptied
    Clear,         // ClearDisplay; the entry's characters leave the text
    Backspace,     // InputBackspace; the last digit or separator leaves the text
    Memory,        // a memory key: the memory display is refreshed
    DecimalPoint,  // InputDecimalSeparator; the separator is appended
    Copy,          // the value display to the clipboard
    CopyMemory,    // the memory display to the clipboard
    Paste,         // a number from the clipboard
    Dms,           // the degrees/minutes/seconds tool
    ConstantsMenu, // drop-down menus
    FunctionsMenu,
    HistoryMenu,
    InfoMenu,
    Expression, // the expression dialog
    Options,    // the preferences dialog
    Help,       // the help topic of the focused control
    Print,      // print the paper trail
};

// The key of a button that presses no calculator key (PressKey presses nothing for it).
inline constexpr vexl::TVexlCalcKey NoCalcKey = static_cast<vexl::TVexlCalcKey>(0xFF);

// One button of the keypad. Row 1 to 8 as arranged; the upper block (rows 1 to 3) has eight
// columns, the lower block (rows 4 to 8) seven, with a gap after the operator column (3) and
// before the memory column (6).
struct TKeyDef {
    const char* Name;    // objectName and C++ member name
    const char* Caption; // button text (the point key and the angle key take theirs at start)
    TKeyRole Role;
    int Row;
    int Column;
    int ColumnSpan;
    TKeyAction Action;
    vexl::TVexlCalcKey CalcKey; // the calculator key pressed; NoCalcKey for none
    int Digit;                  // 0..9 for the digit keys, -1 otherwise
    const char* EqnText;        // appended to the expression text; null for nothing
    bool Checkable;             // inv and hyp show the engine's toggles
    const char* Hint;           // tool tip
};

// Every button, in arrangement order (row by row, left to right).
std::span<const TKeyDef> KeyTable();
// The row of the button named Name; null when there is none.
const TKeyDef* FindKey(const char* Name);
inline constexpr int UpperColumns = 8;
inline constexpr int LowerColumns = 7;
// The decimal-places spin takes two columns of row 1, after Copy and Paste.
inline constexpr int SpinColumn = 2;
inline constexpr int SpinColumnSpan = 2;

// ---------------------------------------------------------------------------------------
// Keyboard map

// What a key-down of the first level does.
enum class TShortcutAction : uint8_t {
    PressButton,      // click the button named Target
    KeypadDecimal,    // the numeric keypad's decimal key
    DeleteEntry,      // Delete: ClearDisplay
    SavePaper,        // Ctrl+S
    TransferPaper,    // Ctrl+T
    CloseWindow,      // Ctrl+X
    OpenInfoMenu,     // Alt+I
    OpenConstants,    // Alt+K
    TogglePaper,      // Alt+P
    ClearPaper,       // F2
    CopyPaperLine,    // F3
    CopyPaperAll,     // F4
    RandomNumber,     // "D": the functions menu's random number
    PaperComment,     // "Y"
    EscapeKey,        // Esc: close when "Esc as Exit" is set
    OpenFunctionMenu, // "F"
};

// Which modifiers a first-level row accepts.
enum class TModifierRule : uint8_t {
    Any,       // whatever is held
    None,      // nothing held
    CtrlOnly,  // Ctrl and nothing else
    ShiftOnly, // Shift and nothing else
    AltOnly,   // Alt and nothing else
};

struct TShortcutDef {
    int Key; // Qt::Key
    TModifierRule Modifiers;
    TShortcutAction Action;
    const char* Target; // the button of PressButton
};

// First level: key-downs, seen before any control. The first matching row applies.
std::span<const TShortcutDef> ShortcutTable();
// The first row for Key with the modifiers held (Shift, Ctrl, Alt, Meta count; the keypad
// flag does not), or null. Keypad says whether the key came from the numeric keypad.
const TShortcutDef* FindShortcut(int Key, Qt::KeyboardModifiers Modifiers, bool Keypad);

// Second level: typed characters (letters already upper case).
struct TCharDef {
    char Ch;
    TShortcutAction Action; // PressButton with Target, or one of the other actions
    const char* Target;
    const char* Then; // a second button pressed after Target ("@" is inv, then power)
};
std::span<const TCharDef> CharTable();
// The row for a typed character (letters a to z taken as upper case), or null.
const TCharDef* FindChar(char32_t Ch);

// ---------------------------------------------------------------------------------------
// The expression text

// The text a value enters the expression text with: the shortest number text that reads
// back as the same Extended, in plain decimals where that is shortest, otherwise as mantissa
// and "E" exponent; the decimal separator of Settings; "-" in front of a negative value.
std::string ValueText(vexl::Extended Value, const vexl::TFormatSettings& Settings);
// The expression text after C or Delete: the trailing run of digits and separators removed,
// with the exponent mark and sign of a number in exponent form ("1.5e-7", "2e") and its
// mantissa.
std::string EqnAfterClear(const std::string& Eqn, const vexl::TFormatSettings& Settings);
// The expression text after backspace: the last character removed when it is a digit or
// the decimal separator.
std::string EqnAfterBackspace(const std::string& Eqn, const vexl::TFormatSettings& Settings);

} // namespace quillon
