// The calculator's keys: one table that names every key a front end can press on the
// engine (the keypad and menus of the window, the command line's --keys, the tests'
// key drivers), with the engine operation each key stands for and the argument it
// takes where it has one. A front end keeps its own look (captions, the expression
// text it writes, its keyboard map) over this vocabulary and presses a key with
// PressKey; it never spells out the engine operations itself.
//
// The names are those the command line accepts: "sin", "M+", "lightspeed", ... Digits,
// "." and "," are written as runs ("12.5", "1,234"), one key per character; the two
// keys with a number are written "round:N" and "value:X".
#pragma once

#include "Vexl.SysUtils.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vexl {

class TVexlCalcEngine;

enum class TVexlCalcKey : uint8_t {
    // Number entry
    Digit,              // InputDigit(Number), Number 0 to 9
    DecimalSeparator,   // InputDecimalSeparator
    ThousandsSeparator, // InputThousandsSeparator
    Exp,                // DoExp: the exponent mark
    ChangeSign,         // DoChangeSign
    Backspace,          // InputBackspace
    Clear,              // ClearDisplay
    AllClear,           // AllClear
    Value,              // InputValue(Value)
    // Operators, brackets, result
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Percent,
    LeftBracket,
    RightBracket,
    Equals,
    // Toggles and angle modes
    Inv,
    Hyp,
    ToggleAngle, // ToggleAngleMode: steps radians -> degrees (-> grads) -> radians
    Radians,     // SetAngleMode(amRadians)
    Degrees,     // SetAngleMode(amDegrees)
    Grads,       // SetAngleMode(amGradiants)
    // Functions
    Sin,
    Cos,
    Tan,
    Log,
    Ln,
    Lg2,
    SqRoot,
    Square,
    Invert, // 1/x
    Abs,
    Floor,
    Ceiling,
    Sign,
    Gamma,
    LnGamma,
    Round, // DoRound(Number): Number places, -18 to 18 as the command line reads it
    // Constants and the random number
    Pi,
    NaturalConstant,
    EulerGamma,
    GoldenRatio,
    Catalan,
    SpeedOfLight,
    Gravity,
    Random,
    // Memory and trail
    MemoryClear,
    MemoryRecall,
    MemoryAdd,
    MemorySubtract,
    PaperLine,
};

// What a key takes besides itself.
enum class TVexlCalcKeyArg : uint8_t {
    None,
    Digit,  // Number: the digit 0 to 9
    Places, // Number: the places to round to
    Value,  // Value: the number to enter
};

// One key pressed, with its argument.
struct TVexlCalcKeyPress {
    TVexlCalcKey Key = TVexlCalcKey::Equals;
    Integer Number = 0; // the digit of Digit, the places of Round
    Extended Value = 0; // the number of Value

    bool operator==(const TVexlCalcKeyPress&) const = default;
};

struct TVexlCalcKeyInfo {
    TVexlCalcKey Key;
    // The command-line name; for Round and Value the prefix before ":", for Digit "digit"
    // (digits are written as themselves).
    const char* Name;
    // A second name the command line also accepts; blank for none.
    const char* Alias;
    TVexlCalcKeyArg Arg;
    // The engine operation.
    void (*Press)(TVexlCalcEngine& Engine, Integer Number, Extended Value);
};

// Every key, in the order of TVexlCalcKey.
std::span<const TVexlCalcKeyInfo> CalcKeyTable();
// The row of Key; a value outside the enumeration gets the row of Equals (and PressKey
// presses nothing for it).
const TVexlCalcKeyInfo& CalcKeyInfo(TVexlCalcKey Key);

// The key a name or alias stands for, among the keys without an argument (case matters:
// "C" clears, "c" is no key).
bool FindCalcKey(const std::string& Name, TVexlCalcKey& Key);

// Presses one key on the engine. Number is the digit of Digit and the places of Round,
// Value the number of Value; keys without an argument ignore both.
void PressKey(TVexlCalcEngine& Engine, TVexlCalcKey Key, Integer Number = 0, Extended Value = 0);
void PressKey(TVexlCalcEngine& Engine, const TVexlCalcKeyPress& Press);

// The name of a pressed key as the command line writes it: "7", ".", "sin", "round:3",
// "value:1.5".
std::string CalcKeyPressName(const TVexlCalcKeyPress& Press);

// Reads a run of blank-separated key names into Keys (appended). On a name that is no
// key, or a round:N / value:X whose number is bad, returns false with the reason in
// Error ("unknown key 'foo'") and leaves Keys as it was.
bool ParseCalcKeys(const std::string& Run, std::vector<TVexlCalcKeyPress>& Keys,
                   std::string& Error);

} // namespace vexl
