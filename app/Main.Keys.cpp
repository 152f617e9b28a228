/*
 * Holds the calculator's static tables. Keys lists the keypad's keys with their grid places,
 * actions and hints; Shortcuts lists the keys held with modifiers; Chars lists the typed
 * characters. Each shortcut or character row points at a key by its Name. The tables are reached
 * through spans for the keypad and the help page, and through FindKey, FindShortcut and FindChar,
 * which scan in table order and return the first match or null. ValueText turns an engine value
 * into display text with the settings' decimal separator, while EqnAfterClear and
 * EqnAfterBackspace trim the tail of an equation text the way C and Backspace trim the entry.
 */
#include "Main.Keys.h"

#include <array>
#include <charconv>
#include <cstring>

namespace quillon {

using K = vexl::TVexlCalcKey;
using A = TKeyAction;
using R = TKeyRole;

// Gives each role a lower-case name; a value outside the enumerators also gets "tool".
const char* KeyRoleName(TKeyRole Role) {
    switch (Role) {
    case R::Digit: return "digit";
    case R::Operator: return "operator";
    case R::Function: return "function";
    case R::Memory: return "memory";
    case R::Clear: return "clear";
    case R::Tool: return "tool";
    }
    return "tool";
}

namespace {

// clang-format off
const TKeyDef Keys[] = {
    // Name               Caption    Role          Row Col Span Action             Key                       Digit Eqn                Check  Hint
    {"CopyBtn",           "Copy",    R::Tool,      1,  0,  1,   A::Copy,           NoCalcKey,                  -1, nullptr,             false, "Copy the display (Ctrl+C)"},
    {"PasteBtn",          "Paste",   R::Tool,      1,  1,  1,   A::Paste,          NoCalcKey,                  -1, nullptr,             false, "Paste a number (Ctrl+V)"},
    {"HelpBtn",           "Help",    R::Tool,      1,  4,  1,   A::Help,           NoCalcKey,                  -1, nullptr,             false, "Help (Shift+F1)"},
    {"AboutBtn",          "Info",    R::Tool,      1,  5,  1,   A::InfoMenu,       NoCalcKey,                  -1, nullptr,             false, "Information (Alt+I)"},
    {"PrintBtn",          "Print",   R::Tool,      1,  6,  1,   A::Print,          NoCalcKey,                  -1, nullptr,             false, "Print the paper trail (Ctrl+P)"},
    {"HistoryBtn",        "History", R::Tool,      1,  7,  1,   A::HistoryMenu,    NoCalcKey,                  -1, nullptr,             false, "The last results (Alt+H)"},

    {"SinBtn",            "sin",     R::Function,  2,  0,  1,   A::Engine,         K::Sin,                -1, " Sin ",             false, "Sine (S)"},
    {"CosBtn",            "cos",     R::Function,  2,  1,  1,   A::Engine,         K::Cos,                -1, " Cos ",             false, "Cosine (B)"},
    {"TanBtn",            "tan",     R::Function,  2,  2,  1,   A::Engine,         K::Tan,                -1, " Tan ",             false, "Tangent (T)"},
    {"PercentBtn",        "%",       R::Operator,  2,  3,  1,   A::Engine,         K::Percent,            -1, "%",                 false, "Percent (%)"},
    {"RadBtn",            "rad",     R::Function,  2,  4,  1,   A::AngleMode,      K::ToggleAngle,      -1, nullptr,             false, "Angle mode (M)"},
    {"InvBtn",            "inv",     R::Function,  2,  5,  1,   A::Engine,         K::Inv,                -1, " Inv ",             true,  "Inverse functions (V)"},
    {"HypBtn",            "hyp",     R::Function,  2,  6,  1,   A::Engine,         K::Hyp,                -1, " Hyp ",             true,  "Hyperbolic functions (H)"},
    {"ExpressionBtn",     "Expr",    R::Tool,      2,  7,  1,   A::Expression,     NoCalcKey,                  -1, nullptr,             false, "Edit the expression (Q)"},

    {"PowerBtn",          "x\u02B8", R::Function,  3,  0,  1,   A::Engine,         K::Power,              -1, "^",                 false, "Power (^)"},
    {"SquareBtn",         "x\u00B2", R::Function,  3,  1,  1,   A::Engine,         K::Square,             -1, " Sqr ",             false, "Square (Alt+2)"},
    {"SqRootBtn",         "\u221Ax", R::Function,  3,  2,  1,   A::Engine,         K::SqRoot,             -1, " Sqrt ",            false, "Square root (R)"},
    {"InverseBtn",        "1/x",     R::Function,  3,  3,  1,   A::Engine,         K::Invert,             -1, " Invert ",          false, "Reciprocal (I)"},
    {"LogBtn",            "log",     R::Function,  3,  4,  1,   A::Engine,         K::Log,                -1, " Log ",             false, "Common logarithm (L)"},
    {"LNBtn",             "ln",      R::Function,  3,  5,  1,   A::Engine,         K::Ln,                 -1, " Ln ",              false, "Natural logarithm (N)"},
    {"Log2Btn",           "lg2",     R::Function,  3,  6,  1,   A::Engine,         K::Lg2,                -1, " Lg2 ",             false, "Binary logarithm (G)"},
    {"OptionsBtn",        "Options", R::Tool,      3,  7,  1,   A::Options,        NoCalcKey,                  -1, nullptr,             false, "Preferences (F10)"},

    {"SevenBtn",          "7",       R::Digit,     4,  0,  1,   A::Engine,         K::Digit,                   7, "7",                 false, nullptr},
    {"EightBtn",          "8",       R::Digit,     4,  1,  1,   A::Engine,         K::Digit,                   8, "8",                 false, nullptr},
    {"NineBtn",           "9",       R::Digit,     4,  2,  1,   A::Engine,         K::Digit,                   9, "9",                 false, nullptr},
    {"MultiplyBtn",       "\u00D7",  R::Operator,  4,  3,  1,   A::Engine,         K::Multiply,           -1, "*",                 false, "Multiply (* or X)"},
    {"PiBtn",             "\u03C0",  R::Function,  4,  4,  1,   A::Engine,         K::Pi,              -1, " Pi ",              false, "Pi (P)"},
    {"AllClearBtn",       "AC",      R::Clear,     4,  5,  1,   A::AllClear,       K::AllClear,                   -1, nullptr,             false, "All clear (A)"},
    {"MemoryClearBtn",    "MC",      R::Memory,    4,  6,  1,   A::Memory,         K::MemoryClear,          -1, " MC  ",             false, "Memory clear (F6)"},

    {"FourBtn",           "4",       R::Digit,     5,  0,  1,   A::Engine,         K::Digit,                   4, "4",                 false, nullptr},
    {"FiveBtn",           "5",       R::Digit,     5,  1,  1,   A::Engine,         K::Digit,                   5, "5",                 false, nullptr},
    {"SixBtn",            "6",       R::Digit,     5,  2,  1,   A::Engine,         K::Digit,                   6, "6",                 false, nullptr},
    {"DivideBtn",         "\u00F7",  R::Operator,  5,  3,  1,   A::Engine,         K::Divide,             -1, "/",                 false, "Divide (/)"},
    {"EBtn",              "e",       R::Function,  5,  4,  1,   A::Engine,         K::NaturalConstant, -1, " NaturalConstant ", false, "Euler's number (Ctrl+E)"},
    {"ClearBtn",          "C",       R::Clear,     5,  5,  1,   A::Clear,          K::Clear,         -1, nullptr,             false, "Clear the entry (C)"},
    {"MemoryAddBtn",      "M+",      R::Memory,    5,  6,  1,   A::Memory,         K::MemoryAdd,            -1, " MAdd ",            false, "Add to memory (F7)"},

    {"OneBtn",            "1",       R::Digit,     6,  0,  1,   A::Engine,         K::Digit,                   1, "1",                 false, nullptr},
    {"TwoBtn",            "2",       R::Digit,     6,  1,  1,   A::Engine,         K::Digit,                   2, "2",                 false, nullptr},
    {"ThreeBtn",          "3",       R::Digit,     6,  2,  1,   A::Engine,         K::Digit,                   3, "3",                 false, nullptr},
    {"AddBtn",            "+",       R::Operator,  6,  3,  1,   A::Engine,         K::Add,                -1, "+",                 false, "Add (+)"},
    {"ConstantsBtn",      "K",       R::Tool,      6,  4,  1,   A::ConstantsMenu,  NoCalcKey,                  -1, nullptr,             false, "Constants (Alt+K)"},
    {"BackSpaceBtn",      "\u2190",  R::Clear,     6,  5,  1,   A::Backspace,      K::Backspace,       -1, nullptr,             false, "Backspace"},
    {"MemorySubtractBtn", "M-",      R::Memory,    6,  6,  1,   A::Memory,         K::MemorySubtract,       -1, " MSub ",            false, "Subtract from memory (F8)"},

    {"ZeroBtn",           "0",       R::Digit,     7,  0,  1,   A::Engine,         K::Digit,                   0, "0",                 false, nullptr},
    {"PointBtn",          ".",       R::Digit,     7,  1,  1,   A::DecimalPoint,   K::DecimalSeparator,-1, nullptr,             false, "Decimal separator"},
    {"ChangeSignBtn",     "\u00B1",  R::Operator,  7,  2,  1,   A::Engine,         K::ChangeSign,         -1, " ChangeSign ",      false, "Change sign (Z or _)"},
    {"SubtractBtn",       "\u2212",  R::Operator,  7,  3,  1,   A::Engine,         K::Subtract,           -1, "-",                 false, "Subtract (-)"},
    {"DMSBtn",            "DMS",     R::Tool,      7,  4,  1,   A::Dms,            NoCalcKey,                  -1, nullptr,             false, "Degrees, minutes, seconds (Alt+D)"},
    {"FunctionBtn",       "Fns",     R::Tool,      7,  5,  1,   A::FunctionsMenu,  NoCalcKey,                  -1, nullptr,             false, "Functions (F)"},
    {"MemoryRecallBtn",   "MR",      R::Memory,    7,  6,  1,   A::Memory,         K::MemoryRecall,         -1, " MR ",              false, "Memory recall (F9)"},

    {"LeftBracketBtn",    "(",       R::Operator,  8,  0,  1,   A::Engine,         K::LeftBracket,     -1, " (",                false, "Left bracket"},
    {"RightBracketBtn",   ")",       R::Operator,  8,  1,  1,   A::Engine,         K::RightBracket,    -1, ") ",                false, "Right bracket"},
    {"ExpBtn",            "exp",     R::Operator,  8,  2,  1,   A::Engine,         K::Exp,                -1, "e",                 false, "Exponent (E)"},
    {"EqualsBtn",         "=",       R::Operator,  8,  3,  3,   A::Equals,         K::Equals,             -1, "=",                 false, "Equals (Enter or =)"},
    {"CopyMemoryBtn",     "M\u2192", R::Memory,    8,  6,  1,   A::CopyMemory,     NoCalcKey,                  -1, nullptr,             false, "Copy the memory (F5)"},
};

using S = TShortcutAction;
using M = TModifierRule;
// FindShortcut matches rows in this order, and one key can appear under different modifier rules.
// Insert is Copy with Ctrl and Paste with Shift; P is Print with Ctrl and the paper-trail toggle
// with Alt. A row with a Target presses that key of the Keys table, found by Name; the other
// actions need no key. Every row also becomes a line of the shortcuts help page.
const TShortcutDef Shortcuts[] = {
    {Qt::Key_Period,    M::Any,       S::KeypadDecimal,  nullptr},
    {Qt::Key_Comma,     M::Any,       S::KeypadDecimal,  nullptr},
    {Qt::Key_Delete,    M::Any,       S::DeleteEntry,    nullptr},
    {Qt::Key_Return,    M::Any,       S::PressButton,    "EqualsBtn"},
    {Qt::Key_Enter,     M::Any,       S::PressButton,    "EqualsBtn"},
    {Qt::Key_Insert,    M::CtrlOnly,  S::PressButton,    "CopyBtn"},
    {Qt::Key_C,         M::CtrlOnly,  S::PressButton,    "CopyBtn"},
    {Qt::Key_E,         M::CtrlOnly,  S::PressButton,    "EBtn"},
    {Qt::Key_P,         M::CtrlOnly,  S::PressButton,    "PrintBtn"},
    {Qt::Key_S,         M::CtrlOnly,  S::SavePaper,      nullptr},
    {Qt::Key_T,         M::CtrlOnly,  S::TransferPaper,  nullptr},
    {Qt::Key_V,         M::CtrlOnly,  S::PressButton,    "PasteBtn"},
    {Qt::Key_X,         M::CtrlOnly,  S::CloseWindow,    nullptr},
    {Qt::Key_Insert,    M::ShiftOnly, S::PressButton,    "PasteBtn"},
    {Qt::Key_F1,        M::ShiftOnly, S::PressButton,    "HelpBtn"},
    {Qt::Key_2,         M::AltOnly,   S::PressButton,    "SquareBtn"},
    {Qt::Key_D,         M::AltOnly,   S::PressButton,    "DMSBtn"},
    {Qt::Key_H,         M::AltOnly,   S::PressButton,    "HistoryBtn"},
    {Qt::Key_I,         M::AltOnly,   S::OpenInfoMenu,   nullptr},
    {Qt::Key_K,         M::AltOnly,   S::OpenConstants,  nullptr},
    {Qt::Key_P,         M::AltOnly,   S::TogglePaper,    nullptr},
    {Qt::Key_F2,        M::Any,       S::ClearPaper,     nullptr},
    {Qt::Key_F3,        M::Any,       S::CopyPaperLine,  nullptr},
    {Qt::Key_F4,        M::Any,       S::CopyPaperAll,   nullptr},
    {Qt::Key_F5,        M::Any,       S::PressButton,    "CopyMemoryBtn"},
    {Qt::Key_F6,        M::Any,       S::PressButton,    "MemoryClearBtn"},
    {Qt::Key_F7,        M::Any,       S::PressButton,    "MemoryAddBtn"},
    {Qt::Key_F8,        M::Any,       S::PressButton,    "MemorySubtractBtn"},
    {Qt::Key_F9,        M::Any,       S::PressButton,    "MemoryRecallBtn"},
    {Qt::Key_F10,       M::Any,       S::PressButton,    "OptionsBtn"},
};

// FindChar looks characters up after folding lower-case letters to upper case, so each letter row
// serves both cases and no lower-case rows are needed. A Then entry makes one character press two
// keys in turn: '@' presses inv, then the power key. Enter appears both here as '\r' and in the
// shortcut table as Key_Return.
const TCharDef Chars[] = {
    {'\b', S::PressButton,      "BackSpaceBtn",    nullptr},
    {'\r', S::PressButton,      "EqualsBtn",       nullptr},
    {'=',  S::PressButton,      "EqualsBtn",       nullptr},
    {'\x1b', S::EscapeKey,      nullptr,           nullptr},
    {'%',  S::PressButton,      "PercentBtn",      nullptr},
    {'(',  S::PressButton,      "LeftBracketBtn",  nullptr},
    {')',  S::PressButton,      "RightBracketBtn", nullptr},
    {'*',  S::PressButton,      "MultiplyBtn",     nullptr},
    {'X',  S::PressButton,      "MultiplyBtn",     nullptr},
    {'+',  S::PressButton,      "AddBtn",          nullptr},
    {'-',  S::PressButton,      "SubtractBtn",     nullptr},
    {'/',  S::PressButton,      "DivideBtn",       nullptr},
    {'0',  S::PressButton,      "ZeroBtn",         nullptr},
    {'1',  S::PressButton,      "OneBtn",          nullptr},
    {'2',  S::PressButton,      "TwoBtn",          nullptr},
    {'3',  S::PressButton,      "ThreeBtn",        nullptr},
    {'4',  S::PressButton,      "FourBtn",         nullptr},
    {'5',  S::PressButton,      "FiveBtn",         nullptr},
    {'6',  S::PressButton,      "SixBtn",          nullptr},
    {'7',  S::PressButton,      "SevenBtn",        nullptr},
    {'8',  S::PressButton,      "EightBtn",        nullptr},
    {'9',  S::PressButton,      "NineBtn",         nullptr},
    {'@',  S::PressButton,      "InvBtn",          "PowerBtn"},
    {'^',  S::PressButton,      "PowerBtn",        nullptr},
    {'A',  S::PressButton,      "AllClearBtn",     nullptr},
    {'B',  S::PressButton,      "CosBtn",          nullptr},
    {'C',  S::PressButton,      "ClearBtn",        nullptr},
    {'D',  S::RandomNumber,     nullptr,           nullptr},
    {'E',  S::PressButton,      "ExpBtn",          nullptr},
    {'F',  S::OpenFunctionMenu, nullptr,           nullptr},
    {'G',  S::PressButton,      "Log2Btn",         nullptr},
    {'H',  S::PressButton,      "HypBtn",          nullptr},
    {'I',  S::PressButton,      "InverseBtn",      nullptr},
    {'L',  S::PressButton,      "LogBtn",          nullptr},
    {'M',  S::PressButton,      "RadBtn",          nullptr},
    {'N',  S::PressButton,      "LNBtn",           nullptr},
    {'P',  S::PressButton,      "PiBtn",           nullptr},
    {'Q',  S::PressButton,      "ExpressionBtn",   nullptr},
    {'R',  S::PressButton,      "SqRootBtn",       nullptr},
    {'S',  S::PressButton,      "SinBtn",          nullptr},
    {'T',  S::PressButton,      "TanBtn",          nullptr},
    {'V',  S::PressButton,      "InvBtn",          nullptr},
    {'Y',  S::PaperComment,     nullptr,           nullptr},
    {'Z',  S::PressButton,      "ChangeSignBtn",   nullptr},
    {'_',  S::PressButton,      "ChangeSignBtn",   nullptr},
};
// clang-format on

bool ModifiersMatch(TModifierRule Rule, Qt::KeyboardModifiers Held) {
    // Keypad and other flags are masked off, so only Shift, Ctrl, Alt and Meta count, and a keypad
    // key meets the same rule as its main-keyboard twin.
    const Qt::KeyboardModifiers Relevant =
        Held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Any ignores the modifiers entirely. None needs no modifier, and each Only rule needs that
    // one modifier and no other, so Ctrl+Shift+C fails CtrlOnly, and Meta held alone fails every
    // rule but Any.
    switch (Rule) {
    case M::Any: return true;
    case M::None: return Relevant == Qt::NoModifier;
    case M::CtrlOnly: return Relevant == Qt::ControlModifier;
    case M::ShiftOnly: return Relevant == Qt::ShiftModifier;
    case M::AltOnly: return Relevant == Qt::AltModifier;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// Whether the text at the end of S is Tail.
bool EndsWith(const std::string& S, const std::string& Tail) {
    // An empty Tail never matches, so an empty separator in the settings cannot make
    // WithoutNumberRun loop without removing anything.
    return !Tail.empty() && S.size() >= Tail.size() &&
           S.compare(S.size() - Tail.size(), Tail.size(), Tail) == 0;
}

} // namespace

// The span views the static array, so it stays valid for the whole program; the same holds for the
// other two tables.
std::span<const TKeyDef> KeyTable() {
    return Keys;
}

// Exact, case-sensitive match on Name, which must not be null; an unknown name gives null.
const TKeyDef* FindKey(const char* Name) {
    for (const TKeyDef& Key : Keys)
        if (std::strcmp(Key.Name, Name) == 0) return &Key;
    return nullptr;
}

std::span<const TShortcutDef> ShortcutTable() {
    return Shortcuts;
}

// Returns the first row whose key and modifier rule both match, or null.
const TShortcutDef* FindShortcut(int Key, Qt::KeyboardModifiers Modifiers, bool Keypad) {
    for (const TShortcutDef& Row : Shortcuts) {
        if (Row.Key != Key) continue;
        // The keypad's decimal key only: the main keyboard's "." and "," are typed characters.
        if (Row.Action == S::KeypadDecimal && !Keypad) continue;
        // The KeypadDecimal rows take any modifiers, so a keypad Period held with Ctrl still
        // matches when Keypad is set.
        if (ModifiersMatch(Row.Modifiers, Modifiers)) return &Row;
    }
    return nullptr;
}

std::span<const TCharDef> CharTable() {
    return Chars;
}

// Takes a Unicode code point, though the table holds only ASCII.
const TCharDef* FindChar(char32_t Ch) {
    // After folding, 'x' finds the 'X' row and so presses the multiply key.
    if (Ch >= U'a' && Ch <= U'z') Ch = Ch - U'a' + U'A';
    // No character outside ASCII has a row.
    if (Ch > 0x7F) return nullptr;
    for (const TCharDef& Row : Chars)
        if (static_cast<char32_t>(static_cast<unsigned char>(Row.Ch)) == Ch) return &Row;
    return nullptr;
}

// With ',' as decimal separator, 1234.5 gives "1234,5" and 1.5e-07 gives "1,5E-7"; no thousand
// separators are inserted.
std::string ValueText(vexl::Extended Value, const vexl::TFormatSettings& Settings) {
    // The shortest decimal text that reads back as the same 64-bit-mantissa value, in plain
    // decimals or with an exponent, whichever is shorter.
    std::array<char, 64> Buffer{};
    const auto [End, Error] = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value);
    // A failed conversion shows as "0".
    if (Error != std::errc()) return "0";
    const std::string Raw(Buffer.data(), End);
    // Negative zero is shown without its sign.
    if (Raw == "-0") return "0";
    std::string Text;
    size_t Pos = 0;
    // Copies everything before the exponent mark, swapping '.' for the separator text, which may
    // be longer than one character.
    for (; Pos < Raw.size() && Raw[Pos] != 'e'; ++Pos) {
        if (Raw[Pos] == '.')
            Text += Settings.DecimalSeparator;
        else
            Text += Raw[Pos];
    }
    // Only exponent output has an 'e'; plain decimals skip this block.
    if (Pos < Raw.size()) {
        // "e+06" becomes "E+6": the exponent as the calculator's own scientific texts write it.
        Text += 'E';
        ++Pos;
        // The sign is kept, + included. Leading zeros are then dropped while at least one digit
        // remains: "e+00" becomes "E+0" and "e-07" becomes "E-7".
        if (Pos < Raw.size() && (Raw[Pos] == '+' || Raw[Pos] == '-')) Text += Raw[Pos++];
        while (Pos + 1 < Raw.size() && Raw[Pos] == '0') ++Pos;
        Text += Raw.substr(Pos);
    }
    return Text;
}

namespace {

// Text less its trailing run of digits and separators; Stripped tells whether any went.
std::string WithoutNumberRun(std::string Text, const vexl::TFormatSettings& Settings,
                             bool& Stripped) {
    // Strips from the end, one digit or one whole separator per pass, until something else is
    // last. With "." and "," as decimal and thousand separators, "12 + 3,456.7" becomes "12 + "
    // with Stripped true; text ending in a space or operator comes back unchanged with Stripped
    // false.
    Stripped = false;
    while (!Text.empty()) {
        if (Text.back() >= '0' && Text.back() <= '9')
            Text.pop_back();
        else if (EndsWith(Text, Settings.DecimalSeparator))
            Text.erase(Text.size() - Settings.DecimalSeparator.size());
        else if (EndsWith(Text, Settings.ThousandSeparator))
            Text.erase(Text.size() - Settings.ThousandSeparator.size());
        else
            break;
        // Set inside the loop, so it is true only when at least one pass removed something.
        Stripped = true;
    }
    return Text;
}

} // namespace

// Drops the last number of Eqn, exponent included. For "2 + 1.5e-7" the digit run goes, leaving "2
// + 1.5e-"; since digits went, the sign and then the 'e' are dropped, and the mantissa "1.5" goes,
// giving "2 + ". For "3 * 2e" nothing is stripped first, then the 'e' and the "2" go, giving "3 *
// ".
std::string EqnAfterClear(const std::string& Eqn, const vexl::TFormatSettings& Settings) {
    bool Stripped = false;
    std::string Text = WithoutNumberRun(Eqn, Settings, Stripped);
    // An exponent goes with its number: "1.5e-7" and "2e" (the exponent not typed yet) go
    // whole. The mark counts only right after a number, so " NaturalConstant " stays.
    std::string Mantissa = Text;
    // The sign counts as an exponent sign only when digits followed it, so a plain trailing
    // operator such as "5-" is left alone.
    if (!Mantissa.empty() && (Mantissa.back() == '+' || Mantissa.back() == '-') && Stripped)
        Mantissa.pop_back();
    if (!Mantissa.empty() && (Mantissa.back() == 'e' || Mantissa.back() == 'E')) {
        Mantissa.pop_back();
        bool MantissaStripped = false;
        std::string Rest = WithoutNumberRun(Mantissa, Settings, MantissaStripped);
        // With no digits before the mark it is not an exponent, and the first result stands: "e"
        // alone stays "e".
        if (MantissaStripped) return Rest;
    }
    return Text;
}

// Removes one digit, or the whole decimal separator when the text ends with it; anything else, the
// empty text included, comes back unchanged. With "," as separator, "3,5" becomes "3," and "3,"
// becomes "3".
std::string EqnAfterBackspace(const std::string& Eqn, const vexl::TFormatSettings& Settings) {
    std::string Text = Eqn;
    if (!Text.empty() && Text.back() >= '0' && Text.back() <= '9')
        Text.pop_back();
    else if (EndsWith(Text, Settings.DecimalSeparator))
        Text.erase(Text.size() - Settings.DecimalSeparator.size());
    return Text;
}

} // namespace quillon
