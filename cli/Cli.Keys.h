// The key names of --keys: a run of blank-separated names is read into engine keys
// first (an unknown name is a usage error before anything is pressed), then pressed
// one after the other.
#pragma once

#include "Vexl.SysUtils.h"

#include <string>
#include <vector>

namespace vexl {
class TVexlCalcEngine;
}

namespace quillon::cli {

// One engine operation.
enum class TKeyCode {
    Digit,             // InputDigit (Number)
    DecimalSeparator,  // InputDecimalSeparator
    ThousandSeparator, // InputThousandsSeparator
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Percent,
    LeftBracket,
    RightBracket,
    Equals,
    Exp,        // DoExp
    ChangeSign, // DoChangeSign
    Backspace,
    Clear,    // ClearDisplay
    AllClear, // AllClear
    Inv,
    Hyp,
    Sin,
    Cos,
    Tan,
    Log,
    Ln,
    Lg2,
    SqRoot,
    Square,
    Invert,
    Abs,
    Floor,
    Ceiling,
    Sign,
    Gamma,
    LnGamma,
    Round, // DoRound (Number)
    ToggleAngle,
    Pi,
    NaturalConstant,
    EulerGamma,
    GoldenRatio,
    Catalan,
    SpeedOfLight,
    Gravity,
    Random,
    MemoryClear,
    MemoryRecall,
    MemoryAdd,
    MemorySubtract,
    PaperLine,
    Value // InputValue (Value)
};

struct TKey {
    TKeyCode Code = TKeyCode::Equals;
    int Number = 0;           // the digit of Digit, the places of Round
    vexl::Extended Value = 0; // the value of Value
};

// Reads a run of key names. Raises EUsage (Cli.Args.h) for an unknown name or a bad
// round:N / value:X.
std::vector<TKey> ParseKeys(const std::string& Run);

// Presses one key on the engine.
void PressKey(vexl::TVexlCalcEngine& Engine, const TKey& Key);

} // namespace quillon::cli
