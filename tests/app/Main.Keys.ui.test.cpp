// The key tables and the expression-text rules: value texts that read back exactly, the
// text kept in step with C and backspace, and the modifier rules of the keyboard map.
#include "AppTestSupport.h"
#include "Main.Keys.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Math.Conversions.h"

#include <cmath>
#include <random>
#include <set>

namespace {

using quillon::FindChar;
using quillon::FindShortcut;
using quillon::TShortcutAction;
using vexl::Extended;

// Only the decimal and thousands marks change from the invariant settings, so each test states
// just the two marks it depends on; both are strings, so a mark may take more than one byte, as in
// the multi-byte test below.
vexl::TFormatSettings Separators(const char* Decimal, const char* Thousands) {
    vexl::TFormatSettings S = vexl::InvariantFormatSettings();
    S.DecimalSeparator = Decimal;
    S.ThousandSeparator = Thousands;
    return S;
}

// A value and the exact text ValueText must give for it.
struct ValueTextCase {
    Extended Value;
    const char* Text;
};

// Each case checks the text exactly and then parses it back with the same settings, expecting the
// identical Extended value. For example, 0.1L, which is not exact in binary, still gives "0.1"
// because that shortest text reads back to it. Negative zero gives "0", and reading "0" back
// compares equal to -0.0.
TEST(ValueText, IsTheShortestTextThatReadsBack) {
    const vexl::TFormatSettings S = Separators(".", ",");
    const ValueTextCase Cases[] = {
        {0.1L, "0.1"},
        {2.54L, "2.54"},
        {-2.5L, "-2.5"},
        {0, "0"},
        {-0.0L, "0"},
        {299792458.0L, "299792458"},
        {6371000.0L, "6371000"},
        // Far below the spin's places: the old fixed text with 4 places read 0.0000.
        {6.62607004E-34L, "6.62607004E-34"},
        {9.10938356E-31L, "9.10938356E-31"},
        {6.022140857E23L, "6.022140857E+23"},
        {1E100L, "1E+100"},
        {0.39370078740157480316L, "0.39370078740157480316"},
    };
    for (const auto& C : Cases) {
        const std::string Text = quillon::ValueText(C.Value, S);
        EXPECT_EQ(Text, C.Text);
        // Back starts at -1, so a parse that reports success without storing a value fails the
        // comparison, since no case holds -1.
        Extended Back = -1;
        ASSERT_TRUE(vexl::ParseFloatText(Text, S, Back)) << Text;
        EXPECT_EQ(Back, C.Value) << Text;
    }
}

TEST(ValueText, UsesTheDecimalSeparatorInForce) {
    // With a comma as the decimal mark, no "." thousands mark is put in, so 1234.5 reads "1234,5",
    // and the exponent form keeps the comma in its mantissa.
    EXPECT_EQ(quillon::ValueText(1234.5L, Separators(",", ".")), "1234,5");
    EXPECT_EQ(quillon::ValueText(1.5E-20L, Separators(",", ".")), "1,5E-20");
}

TEST(ValueText, EveryValueEvaluatesBackToItselfInTheEngine) {
    // The expression text must re-evaluate to what the calculator holds, also for values
    // with all 64 mantissa bits in use.
    std::mt19937_64 Random(12345);
    // A mantissa from [1, 10) times a power of ten from 1E-300 to 1E+300 spreads the values over
    // most of the range. The fixed seed gives the same 300 values on every run.
    std::uniform_real_distribution<double> Mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> Exponent(-300, 300);
    vexl::TVexlCalcEngine Engine;
    // The engine shows 4 places, yet the text must evaluate back to the full value.
    Engine.SetDecimalPlaces(4);
    const vexl::TFormatSettings S = vexl::DefaultFormatSettings();
    for (int I = 0; I < 300; ++I) {
        Extended Value = static_cast<Extended>(Mantissa(Random)) *
                         std::pow(10.0L, static_cast<Extended>(Exponent(Random)));
        // One Extended step toward 20 (up below 20, down above it) sets low mantissa bits beyond
        // the 53 of a double, so a text made through a double would not read back.
        Value = std::nextafter(Value, 20.0L); // a value no double can hold
        const std::string Text = quillon::ValueText(Value, S);
        EXPECT_EQ(Engine.EvaluateStr(Text), Value) << Text;
    }
}

// An expression text and what the entry clear (C) and backspace each leave of it.
struct EqnCase {
    const char* Before;
    const char* AfterClear;
    const char* AfterBackspace;
};

TEST(EqnRules, ClearRemovesTheEntryAndBackspaceOneCharacter) {
    const vexl::TFormatSettings S = Separators(".", ",");
    // For example, "12+1,234.5" clears to "12+", since the whole number goes with its thousands
    // mark, and backspaces to "12+1,234.". Function names such as " Sin " are left by both, and
    // "3E+5", all one number, clears to empty.
    const EqnCase Cases[] = {
        {"12+3", "12+", "12+"},
        {"12+1,234.5", "12+", "12+1,234."},
        {"7*1.", "7*", "7*1"},
        {" Sin ", " Sin ", " Sin "},
        {"", "", ""},
        {"2+", "2+", "2+"},
        // A number in exponent form goes whole, also with the exponent not typed yet; an
        // operator after an exponent mark, or "e" with no number before it, stays.
        {"5+1.38064852E-23", "5+", "5+1.38064852E-2"},
        {"3E+5", "", "3E+"},
        {"2*1e5", "2*", "2*1e"},
        {"2*1e", "2*", "2*1e"},
        {"2e-", "2e-", "2e-"},
        {" NaturalConstant ", " NaturalConstant ", " NaturalConstant "},
        {"e5", "e", "e"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(quillon::EqnAfterClear(C.Before, S), C.AfterClear) << C.Before;
        EXPECT_EQ(quillon::EqnAfterBackspace(C.Before, S), C.AfterBackspace) << C.Before;
    }
}

TEST(EqnRules, MultiByteSeparatorsLeaveWhole) {
    const vexl::TFormatSettings S = Separators(",", "\u202F");
    EXPECT_EQ(quillon::EqnAfterClear("5+1\u202F234,5", S), "5+");
    EXPECT_EQ(quillon::EqnAfterBackspace("5+1,", S), "5+1");
    EXPECT_EQ(quillon::EqnAfterBackspace("5+1\u202F", S), "5+1\u202F");
}

struct ShortcutCase {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    bool Keypad;
    const char* Expected; // target button or action name; null for no row
};

// Gives the target button for PressButton rows, a fixed label for the listed actions, "other" for
// any action not listed, and null when no row matched, so each case can expect a single string.
const char* Describe(const quillon::TShortcutDef* Row) {
    if (!Row) return nullptr;
    if (Row->Action == TShortcutAction::PressButton) return Row->Target;
    switch (Row->Action) {
    case TShortcutAction::KeypadDecimal: return "keypad-decimal";
    case TShortcutAction::DeleteEntry: return "delete";
    case TShortcutAction::SavePaper: return "save";
    case TShortcutAction::TransferPaper: return "transfer";
    case TShortcutAction::CloseWindow: return "close";
    case TShortcutAction::OpenInfoMenu: return "info";
    case TShortcutAction::OpenConstants: return "constants";
    case TShortcutAction::TogglePaper: return "paper";
    case TShortcutAction::ClearPaper: return "clear-paper";
    case TShortcutAction::CopyPaperLine: return "copy-line";
    case TShortcutAction::CopyPaperAll: return "copy-all";
    default: return "other";
    }
}

// Modifiers must match exactly: Ctrl+C maps but Ctrl+Shift+C does not. F2 matches both bare and
// with Ctrl+Shift. Period and Comma are the decimal only when they come from the keypad.
TEST(KeyboardMap, FirstLevelModifierRules) {
    const auto Ctrl = Qt::ControlModifier, Shift = Qt::ShiftModifier, Alt = Qt::AltModifier;
    const auto None = Qt::NoModifier;
    const ShortcutCase Cases[] = {
        {Qt::Key_C, Ctrl, false, "CopyBtn"},
        {Qt::Key_C, Ctrl | Shift, false, nullptr},
        {Qt::Key_Insert, Ctrl, false, "CopyBtn"},
        {Qt::Key_Insert, Shift, false, "PasteBtn"},
        {Qt::Key_Insert, None, false, nullptr},
        {Qt::Key_S, Ctrl, false, "save"},
        {Qt::Key_S, Ctrl | Shift, false, nullptr},
        {Qt::Key_X, Ctrl, false, "close"},
        {Qt::Key_P, Ctrl, false, "PrintBtn"},
        {Qt::Key_P, Alt, false, "paper"},
        {Qt::Key_2, Alt, false, "SquareBtn"},
        {Qt::Key_2, None, false, nullptr},
        {Qt::Key_F1, Shift, false, "HelpBtn"},
        {Qt::Key_F1, None, false, nullptr},
        {Qt::Key_F2, None, false, "clear-paper"},
        {Qt::Key_F2, Ctrl | Shift, false, "clear-paper"},
        {Qt::Key_F4, Alt, false, "copy-all"},
        {Qt::Key_F5, None, false, "CopyMemoryBtn"},
        {Qt::Key_F10, None, false, "OptionsBtn"},
        {Qt::Key_Return, Shift, false, "EqualsBtn"},
        {Qt::Key_Enter, None, true, "EqualsBtn"},
        {Qt::Key_Delete, Ctrl, false, "delete"},
        {Qt::Key_Period, None, true, "keypad-decimal"},
        {Qt::Key_Comma, None, true, "keypad-decimal"},
        {Qt::Key_Period, None, false, nullptr},
        {Qt::Key_Comma, None, false, nullptr},
    };
    for (const auto& C : Cases) {
        const char* Got = Describe(FindShortcut(C.Key, C.Modifiers, C.Keypad));
        // A null expectation is compared as a pointer, so any row found fails; otherwise the names
        // are compared by content.
        if (!C.Expected)
            EXPECT_EQ(Got, nullptr) << std::hex << C.Key;
        else
            EXPECT_STREQ(Got, C.Expected) << std::hex << C.Key;
    }
}

TEST(KeyboardMap, TypedCharactersIgnoreLetterCase) {
    // Both cases of a letter find the same row. Symbols such as '@' can name a follow-up button in
    // Then. Characters outside the table, 'k' or an accented letter, find nothing.
    for (char32_t Ch : {U's', U'S'}) EXPECT_STREQ(FindChar(Ch)->Target, "SinBtn");
    EXPECT_STREQ(FindChar(U'x')->Target, "MultiplyBtn");
    EXPECT_STREQ(FindChar(U'_')->Target, "ChangeSignBtn");
    EXPECT_STREQ(FindChar(U'@')->Then, "PowerBtn");
    EXPECT_EQ(FindChar(U'k'), nullptr);
    EXPECT_EQ(FindChar(U'.'), nullptr); // the separators are handled after the table
    EXPECT_EQ(FindChar(U'\u00E9'), nullptr);
}

TEST(KeyboardMap, EveryButtonTheMapsPressExists) {
    // Each key name must be new when inserted, so no two keys share one. Every Target and Then the
    // shortcut and character maps name must then be among them.
    std::set<std::string> Names;
    for (const auto& Key : quillon::KeyTable())
        EXPECT_TRUE(Names.insert(Key.Name).second) << Key.Name;
    for (const auto& Row : quillon::ShortcutTable())
        if (Row.Target) EXPECT_TRUE(Names.count(Row.Target)) << Row.Target;
    for (const auto& Row : quillon::CharTable()) {
        if (Row.Target) EXPECT_TRUE(Names.count(Row.Target)) << Row.Target;
        if (Row.Then) EXPECT_TRUE(Names.count(Row.Then)) << Row.Then;
    }
}

TEST(KeyArrangement, RowsFillTheirColumnsOnce) {
    // Rows 1 to 3 fill eight columns (the spin takes two of row 1); rows 4 to 8 seven.
    std::map<int, std::set<int>> Taken;
    // Taken maps a row to its columns in use, with row 1 starting from the two the spin holds.
    // Each key claims Column through Column+ColumnSpan-1, and a failed insert means two keys
    // overlap.
    Taken[1] = {quillon::SpinColumn, quillon::SpinColumn + 1};
    for (const auto& Key : quillon::KeyTable())
        for (int C = Key.Column; C < Key.Column + Key.ColumnSpan; ++C)
            EXPECT_TRUE(Taken[Key.Row].insert(C).second) << Key.Name;
    // A row no key uses gets an empty set from the map, size 0, and fails its count.
    for (int Row = 1; Row <= 8; ++Row)
        EXPECT_EQ(Taken[Row].size(), Row <= 3 ? 8u : 7u) << "row " << Row;
}

} // namespace
