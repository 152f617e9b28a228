// The expression reader: an expression text ("2 x (3 + 4)", "sin 30", "var1 * 2") read
// into the calculator keys that evaluate it. A pure function: it presses nothing; the
// engine's EvaluateStr presses what it returns, then "=".
//
// The text is read without regard to letter case. Blanks and control characters separate
// words; digits, the decimal separator and the signs + - * / ^ % ( ) = are keys of their
// own; "@" is the root (inv then ^); the thousands separator and the currency string are
// dropped. "var0" to "var9" stand for the engine's variables. A word is a function
// ("sin", "arcsin", "hypcos", ...), a constant or memory key ("pi", "mr", ...), "x" for
// times, "e" for the exponent mark, or one of the words the main window writes into its
// expression text (" Sqr ", " Invert ", " ChangeSign ", " Inv ", " Hyp ",
// " NaturalConstant ", and the angle-mode names, which set that mode). A word that ends
// in a digit is also read as the word and the digit ("x3", "sin3"), one that starts with
// "x" as times and the rest ("xpi").
#pragma once

#include "Vexl.Calculator.Keys.h"
#include "Vexl.SysUtils.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexl {

// What the reader needs of the engine that will press the keys.
struct TVexlExpressionContext {
    // The decimal and thousands separators of the separator keys (one code point each).
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator = ",";
    // Dropped from the text wherever it stands, letters compared without case.
    std::string CurrencyString;
    // The variables var0 to var9, written into the text in fixed notation with the
    // separators of Settings.
    std::array<Extended, 10> Variables{};
    const TFormatSettings* Settings = nullptr; // nullptr: DefaultFormatSettings()
    // Names of radians, degrees and grads besides "rad", "deg", "gra" (the engine's
    // language may name them otherwise); blank for none.
    std::array<std::string, 3> AngleNames;
    // When set, gives those names (0 radians, 1 degrees, 2 grads) in place of AngleNames,
    // asked only for a word the reader does not otherwise know.
    std::function<std::string(int)> AngleName;
};

// A word of the expression language: a function code of the engine's table (its key
// pressed under its toggles), or else one key.
struct TVexlExpressionWord {
    std::string_view Word; // lower case; any case is read
    char FunctionCode;     // 0: the word is Key
    TVexlCalcKey Key;
};

// The words the reader knows, in table order (the prompt's help lists them from here).
std::span<const TVexlExpressionWord> ExpressionWords();

// In an expression, this prefix and a digit 0 to 9 stand for that variable's value.
inline constexpr const char* VariableWordPrefix = "var";

// Reads Text into Keys (replacing what it held), without the final "=". On a word it
// does not know, returns false with the word (as lowered) in UnknownWord and no keys.
bool ReadExpression(const std::string& Text, const TVexlExpressionContext& Context,
                    std::vector<TVexlCalcKeyPress>& Keys, std::string& UnknownWord);

} // namespace vexl
