/*
 * Unit tests for the calculator engine, most of them driving it through key names that the
 * library's key table parses and that are then pressed one by one. The EngineTest fixture pins the
 * process-wide format settings and default language, creates a fresh engine for each test and logs
 * every event it fires. Trail holds the announced trail lines and Events holds all events in
 * firing order, so a test can check both content and ordering. KeySequences and Expressions are
 * parameterised suites that apply a case's settings before its keys or expression text.
 * EngineFormatterTest attaches a float formatter to check grouping and separators. Several tests
 * change DefaultFormatSettings, so they depend on TearDown restoring what SetUp saved.
 */
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Calculator.Expressions.h"
#include "Vexl.Calculator.Keys.h"

#include "Vexl.Formatters.Numeric.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Resources.Calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace vexl;

namespace {

using Lines = std::vector<std::string>;

// Presses a blank-separated run of key names on the engine, named as the command line
// names them (the library's key table): digit runs such as "12.5", + - * / ^ % ( ) =,
// E +/- bs C AC inv hyp angle line, the function keys, round:N, the constants
// (light is the speed of light), MC MR M+ M-, value:X.
void Press(TVexlCalcEngine& E, const std::string& Keys) {
    // The whole string is parsed before anything is pressed. A misspelt key name therefore fails
    // the test and presses nothing, rather than running only part of the sequence.
    std::vector<TVexlCalcKeyPress> Presses;
    std::string Error;
    if (!ParseCalcKeys(Keys, Presses, Error)) {
        ADD_FAILURE() << "bad test keys: " << Error;
        return;
    }
    // Presses go to PressKey in the order they were written, so the engine sees the same sequence
    // a user would type.
    for (const TVexlCalcKeyPress& Key : Presses) PressKey(E, Key);
}

// An engine with pinned settings, whose events are written to a log the way a window
// would see them: trail lines as OnHistoryChange announces them (read through
// GetLastHistoryEntry), displays as OnDisplayChange announces them.
class EngineTest : public ::testing::Test {
protected:
    // The process-wide settings and language are saved before being replaced, and TearDown puts
    // them back. Without that, a comma separator or Danish texts set by one test would leak into
    // the tests after it.
    void SetUp() override {
        SavedSettings = DefaultFormatSettings();
        DefaultFormatSettings() = InvariantFormatSettings();
        SavedLanguage = DefaultLanguage;
        DefaultLanguage = elEnglishInt;
        // The engine is built only after DefaultLanguage is pinned to elEnglishInt, because an
        // engine takes the library default at construction
        // (LanguageIsTheLibraryDefaultAtCreation). The English error texts that the cases compare
        // against depend on this.
        E = std::make_unique<TVexlCalcEngine>();
        // The line is read through GetLastHistoryEntry at the moment the event fires, so Trail is
        // what a listening window would have collected. It can hold more than HistoryLines: after
        // an error report the stored trail keeps only the error lines, while Trail still has the
        // lines written before.
        E->OnHistoryChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, E.get());
            Trail.push_back(E->GetLastHistoryEntry());
            Events.push_back("history:" + E->GetLastHistoryEntry());
        };
        // Display events record the display text as it reads at that moment. This lets tests check
        // where a display change falls relative to trail lines and error reports.
        E->OnDisplayChange = [this](TObject*) {
            Events.push_back("display:" + E->GetDisplayStr());
        };
        // Counting errors lets the parameterised cases demand exactly one OnError when an error
        // text is expected and none otherwise.
        E->OnError = [this](TObject*) {
            ++ErrorCount;
            Events.push_back("error:" + E->GetLastError());
        };
        // Toggle, memory, places and angle events record only their kind. Tests check that they
        // happened, and in what order among the others, not any value.
        E->OnSetToggles = [this](TObject*) { Events.push_back("set-toggles"); };
        E->OnClearToggles = [this](TObject*) { Events.push_back("clear-toggles"); };
        E->OnMemoryChange = [this](TObject*) { Events.push_back("memory"); };
        E->OnDecimalPlacesChange = [this](TObject*) { Events.push_back("places"); };
        E->OnAngleModeChange = [this](TObject*) { Events.push_back("angle"); };
    }
    // Resetting here ends the engine while its handlers' targets still exist. Left to the
    // fixture's destructor, E would be destroyed after Trail, Events and ErrorCount, because
    // members are destroyed in reverse order of declaration and those fields are declared after E.
    void TearDown() override {
        E.reset();
        DefaultFormatSettings() = SavedSettings;
        DefaultLanguage = SavedLanguage;
    }

    // Keys is the short form every fixture test uses to press names on the fixture's own engine.
    void Keys(const std::string& K) { Press(*E, K); }
    // The trail lines announced since the last call.
    Lines NewLines() {
        // Returns Trail from index Seen to the end and moves Seen to the end. For example, with
        // five lines in Trail and Seen at 2, it returns the last three and sets Seen to 5, so the
        // next call sees only lines announced afterwards.
        Lines Result(Trail.begin() + static_cast<long>(Seen), Trail.end());
        Seen = Trail.size();
        return Result;
    }
    // Copies the operand stack from bottom to top through Operand(I). Comparing with a vector then
    // checks the count and the order in one go.
    std::vector<Extended> Operands() const {
        std::vector<Extended> Result;
        for (Integer I = 0; I < E->OperandCount(); ++I) Result.push_back(E->Operand(I));
        return Result;
    }
    // Joins the operator codes from bottom to top into one string. For example, "2 + 3 *" with
    // precedence on gives "+*", and a prefix function shows as its code letter, such as "S" for
    // sin.
    std::string Operators() const {
        std::string Result;
        for (Integer I = 0; I < E->OperatorCount(); ++I) Result += E->OperatorCode(I);
        return Result;
    }

    TFormatSettings SavedSettings;
    TVexlLanguage SavedLanguage = elEnglishInt;
    std::unique_ptr<TVexlCalcEngine> E;
    Lines Trail;
    // Seen is the index in Trail of the first line that NewLines has not yet returned.
    size_t Seen = 0;
    // Events holds every logged event in firing order, each prefixed with its kind: "history:",
    // "display:", "error:" or a bare name.
    std::vector<std::string> Events;
    int ErrorCount = 0;
};

// ---------------------------------------------------------------------------------------
// Creation

TEST_F(EngineTest, CreationDefaults) {
    // A new engine shows "0", with empty stacks of 20 slots each, an empty trail at position -1,
    // zero memory and variables 0 to 9 at zero. KeyCase's defaults mirror these settings.
    EXPECT_EQ(E->GetDisplayStr(), "0");
    EXPECT_EQ(E->DecimalPlaces(), 4);
    EXPECT_EQ(E->AngleMode(), amRadians);
    EXPECT_TRUE(E->Precedence());
    EXPECT_TRUE(E->PrefixFunctions());
    EXPECT_FALSE(E->BinaryPercent());
    EXPECT_FALSE(E->MemoryHistory());
    EXPECT_FALSE(E->OperatorSameLine());
    EXPECT_FALSE(E->GradMode());
    EXPECT_FALSE(E->IgnoreError);
    EXPECT_EQ(E->MaxDisplayLength(), 26);
    EXPECT_EQ(E->Formatter(), nullptr);
    EXPECT_EQ(E->Language(), elEnglishInt);
    EXPECT_EQ(E->OperandCount(), 0);
    EXPECT_EQ(E->OperatorCount(), 0);
    // Twenty slots is the starting point that StacksGrowToTopIndexPlusFive grows from.
    EXPECT_EQ(E->OperandCapacity(), 20);
    EXPECT_EQ(E->OperatorCapacity(), 20);
    EXPECT_EQ(E->HistoryLength(), 0);
    EXPECT_EQ(E->HistoryPosition(), -1);
    EXPECT_EQ(E->Memory(), 0);
    for (Integer I = 0; I <= 9; ++I) EXPECT_EQ(E->GetVariable(I), 0);
}

// This is not a fixture test, so the default language is set and put back by hand around the
// construction. The engine still reports Danish after the default is restored, which shows it took
// its own copy at creation.
TEST(EngineCreation, LanguageIsTheLibraryDefaultAtCreation) {
    const TVexlLanguage Saved = DefaultLanguage;
    DefaultLanguage = elDanish;
    TVexlCalcEngine Engine;
    DefaultLanguage = Saved;
    EXPECT_EQ(Engine.Language(), elDanish);
}

// ---------------------------------------------------------------------------------------
// The worked trace of 2 + 3 * 4 - 5 =

TEST_F(EngineTest, WorkedTraceWithPrecedence) {
    // Each step lists, after one key: the entry text, the operands from the bottom up, the
    // operator codes, the display and the trail lines that key added.
    struct Step {
        const char* Key;
        const char* Entry;
        std::vector<Extended> Operands;
        const char* Operators;
        const char* Display;
        Lines Added;
    };
    // Digits change only the entry and add no line. "2 +" commits 2 and writes "2.0000" and "+".
    // At "3 *", * binds tighter than +, so nothing is reduced and "+*" waits. "-" reduces 3*4 = 12
    // and then 2+12 = 14. "5 =" gives 14-5 = 9 and writes the last entry, "=" and the result.
    // While typing, the display shows the entry as typed; after a commit it shows the value with
    // the engine's four places.
    const std::vector<Step> Steps = {
        {"2", "2", {}, "", "2", {}},       {"+", "", {2}, "+", "2.0000", {"2.0000", "+"}},
        {"3", "3", {2}, "+", "3", {}},     {"*", "", {2, 3}, "+*", "3.0000", {"3.0000", "*"}},
        {"4", "4", {2, 3}, "+*", "4", {}}, {"-", "", {14}, "-", "14.0000", {"4.0000", "-"}},
        {"5", "5", {14}, "-", "5", {}},    {"=", "", {9}, "", "9.0000", {"5.0000", "=", "9.0000"}},
    };
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.Key);
        Keys(S.Key);
        EXPECT_EQ(E->Entry(), S.Entry);
        EXPECT_EQ(Operands(), S.Operands);
        EXPECT_EQ(Operators(), S.Operators);
        EXPECT_EQ(E->GetDisplayStr(), S.Display);
        EXPECT_EQ(NewLines(), S.Added);
    }
    // No error or clear happened, so the stored trail and the announced lines match line for line.
    EXPECT_EQ(E->HistoryLines(), Trail);
    EXPECT_EQ(ErrorCount, 0);
}

TEST_F(EngineTest, TrailOfTwelvePlusThreeTimesFourInBothLineModes) {
    // Two places make every value line read with two decimals, for example "12.00".
    E->SetDecimalPlaces(2);
    Keys("12 + 3 * 4 =");
    // Operator on its own line: each operator gets a line of its own, and 12 + 3*4 = 24 under
    // precedence.
    EXPECT_EQ(Trail, (Lines{"12.00", "+", "3.00", "*", "4.00", "=", "24.00"}));

    // Only the test's own record is emptied. The second comparison then covers just the lines of
    // the second run.
    Keys("AC");
    Trail.clear();
    E->SetOperatorSameLine(true);
    Keys("12 + 3 * 4 =");
    // Operator on the value's line: each operator is held and printed in front of the next value
    // line, so "+" joins "3.00" and "=" joins the result.
    EXPECT_EQ(Trail, (Lines{"12.00", "+ 3.00", "* 4.00", "= 24.00"}));
}

// ---------------------------------------------------------------------------------------
// Results of key sequences under the settings

struct KeyCase {
    // The defaults equal the engine's creation defaults: precedence and prefix functions on,
    // radians, four places, errors not ignored. A case therefore lists only what differs. An empty
    // Error means no error is expected.
    const char* Name;
    const char* Keys;
    const char* Display;
    const char* Error = "";
    bool Precedence = true;
    bool BinaryPercent = false;
    bool Prefix = true;
    TVexlAngleMode Angle = amRadians;
    int Places = 4;
    bool IgnoreError = false;
    bool GradMode = false;
};

// Each case gets a fresh fixture engine, so no case's state or settings reach the next one.
class KeySequences : public EngineTest, public ::testing::WithParamInterface<KeyCase> {};

// Every setting of the case is applied, defaults included, before any key. Afterwards the display,
// the last error text and the number of error events are all checked, so an error that is reported
// but ignored would still fail a case expecting none.
TEST_P(KeySequences, GiveTheDisplayAndError) {
    const KeyCase& C = GetParam();
    E->SetPrecedence(C.Precedence);
    E->SetBinaryPercent(C.BinaryPercent);
    E->SetPrefixFunctions(C.Prefix);
    E->SetAngleMode(C.Angle);
    // Places is an int in the case and narrowed to Byte here. The values used, 2 to 15, fit.
    E->SetDecimalPlaces(static_cast<Byte>(C.Places));
    E->SetGradMode(C.GradMode);
    E->IgnoreError = C.IgnoreError;
    Keys(C.Keys);
    EXPECT_EQ(E->GetDisplayStr(), C.Display);
    EXPECT_EQ(E->GetLastError(), C.Error);
    EXPECT_EQ(ErrorCount, std::string(C.Error).empty() ? 0 : 1);
}

// Each helper takes a case by value and returns a changed copy, so they nest; for example,
// Binary(Ignore({...})) sets both flags on one case.
KeyCase Prec(KeyCase C, bool P) {
    C.Precedence = P;
    return C;
}
KeyCase Binary(KeyCase C) {
    C.BinaryPercent = true;
    return C;
}
KeyCase Postfix(KeyCase C) {
    C.Prefix = false;
    return C;
}
KeyCase Angle(KeyCase C, TVexlAngleMode A) {
    C.Angle = A;
    return C;
}
KeyCase Places(KeyCase C, int P) {
    C.Places = P;
    return C;
}
KeyCase Ignore(KeyCase C) {
    C.IgnoreError = true;
    return C;
}

// The case's Name becomes the test name, so names must be unique within a suite and use only
// letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<KeyCase>& Info) {
    return Info.param.Name;
}

// Worked values: without precedence, 2+3 = 5 and then *4 gives 20, while with it 2+12 = 14. Powers
// bind over products, 2*3^2 = 18, and associate left, (2^3)^2 = 64. Percent takes 10% of the left
// operand, 200+20 = 220. Binary percent gives 200*10*0.01 = 20, and 2^3 is reduced first, so
// 8*50*0.01 = 4. The entry "1,234" reads as 1234. The cases place overflow between 1.1E4932 and
// 1.2E4932: "1,000 E 4930" is 1E4933 and overflows, while "1,000 E 4929" divided by 1E4932 gives
// 1.
INSTANTIATE_TEST_SUITE_P(
    Operators, KeySequences,
    ::testing::Values(
        Prec({"PrecedenceOn", "2 + 3 * 4 =", "14.0000"}, true),
        Prec({"PrecedenceOff", "2 + 3 * 4 =", "20.0000"}, false),
        Prec({"BracketsPrecedenceOn", "2 * ( 3 + 4 ) =", "14.0000"}, true),
        Prec({"BracketsPrecedenceOff", "2 * ( 3 + 4 ) =", "14.0000"}, false),
        Prec({"PowerOverProductOff", "2 * 3 ^ 2 =", "36.0000"}, false),
        KeyCase{"PowerOverProduct", "2 * 3 ^ 2 =", "18.0000"},
        KeyCase{"PowersAssociateLeft", "2 ^ 3 ^ 2 =", "64.0000"},
        Places({"PowerInDouble", "2 ^ 0.5 =", "1.41421356237310"}, 14),
        KeyCase{"InverseIsRoot", "27 inv ^ 3 =", "3.0000"},
        KeyCase{"RootWithoutOperandsIsDropped", "inv ^ =", "0"},
        KeyCase{"MinusMinusIsSign", "5 - - 3 =", "8.0000"},
        KeyCase{"UnclosedBracket", "( 2 + 3 =", "5.0000"},
        KeyCase{"UnmatchedRightBracket", "2 + 3 ) * 2 =", "10.0000"},
        KeyCase{"BracketAfterLoneMinus", "- ( 2 + 3 ) =", "-5.0000"},
        KeyCase{"NumberBeforeBracketIsDiscarded", "7 ( 2 ) =", "2.0000"},
        KeyCase{"NestedBrackets", "( ( 1 + 2 ) * ( 3 + 4 ) ) / 7 =", "3.0000"},
        KeyCase{"ResultContinues", "2 + 3 = * 4 =", "20.0000"},
        KeyCase{"DigitAfterResultStartsNew", "2 + 3 = 4 =", "4.0000"},
        KeyCase{"RepeatedEqualsKeepsResult", "2 + 3 = = =", "5.0000"},
        KeyCase{"ClearEntryKeepsCalculation", "2 + 3 C 5 =", "7.0000"},
        KeyCase{"AllClearDropsCalculation", "2 + 3 AC 5 =", "5.0000"},
        KeyCase{"PercentOfLeftOperand", "200 + 10 % =", "220.0000"},
        KeyCase{"PercentOfNothing", "10 % =", "0.0000"},
        Binary({"BinaryPercent", "200 % 10 =", "20.0000"}),
        Binary({"BinaryPercentAfterPower", "2 ^ 3 % 50 =", "4.0000"}),
        KeyCase{"ChangeSignOfResult", "5 = +/- =", "-5.0000"},
        KeyCase{"ChangeSignOfEntryTwice", "5 +/- +/- + 1 =", "6.0000"},
        KeyCase{"ChangeSignExponent", "1.5 E 3 +/- =", "0.0015"},
        KeyCase{"ExponentEntry", "2 E 3 + 1 =", "2001.0000"},
        KeyCase{"ThousandsSeparatorInEntry", "1,234 + 1 =", "1235.0000"},
        KeyCase{"UnfinishedExponentIgnored", "1.5 E =", "1.5000"},
        KeyCase{"ExponentWithSign", "1.5 E - 3 =", "0.0015"},
        KeyCase{"MinusAfterBackspacedExponentSubtracts", "1 E bs - 5 =", "-4.0000"},
        KeyCase{"PlusAfterBackspacedExponentAdds", "2 + 1 E bs + 5 =", "8.0000"},
        KeyCase{"MinusAfterBackspacedExponentOfAFraction", "1.5 E bs - 5 =", "-3.5000"},
        KeyCase{"DivideByZero", "7 / 0 =", "Error!", "Division by Zero"},
        Ignore({"DivideByZeroNotIgnored", "7 / 0 =", "Error!", "Division by Zero"}),
        KeyCase{"MissingOperand", "2 * =", "Error!", "Invalid Equation"},
        Ignore({"MissingOperandIgnored", "2 * =", "2.0000"}),
        KeyCase{"OperatorFirst", "* 3 =", "Error!", "Invalid Equation"},
        KeyCase{"NegativeBaseFractionalPower", "2 +/- ^ 0.5 =", "Error!", "Invalid XtoY"},
        KeyCase{"ZeroToNegativePower", "0 ^ 2 +/- =", "Error!",
                "Cannot Raise 0 to a Negative Power"},
        KeyCase{"ZeroRootIsDivisionByZero", "8 inv ^ 0 =", "Error!",
                "Floating point division by zero"},
        KeyCase{"ErrorInOperatorKeyShowsZero", "7 / 0 + ", "0", "Division by Zero"},
        KeyCase{"ErrorInsideBracketsShowsZero", "( 1 / 0 )", "0", "Division by Zero"},
        Ignore({"PowerErrorNotIgnored", "0 ^ 2 +/- =", "Error!",
                "Cannot Raise 0 to a Negative Power"}),
        Ignore({"OverflowNotIgnored", "1 E 4000 * 1 E 4000 =", "Error!",
                "Floating point overflow"}),
        Binary(Ignore({"BinaryPercentWithoutOperandsIgnored", "% 5 =", "5.0000"})),
        Binary({"BinaryPercentWithoutOperands", "% 5 =", "Error!", "Invalid Equation"}),
        KeyCase{"OverflowInProduct", "1 E 4000 * 1 E 4000 =", "Error!", "Floating point overflow"},
        KeyCase{"OverflowInSum", "1.1 E 4932 + 1.1 E 4932 =", "Error!", "Floating point overflow"},
        KeyCase{"OverflowInQuotient", "1 E 4000 / 1 E 4000 +/- =", "Error!",
                "Floating point overflow"},
        // Powers are taken in Extended: beyond the double range they have values.
        KeyCase{"PowerBeyondDouble", "2 ^ 10000 =", "1.9951E+3010"},
        KeyCase{"PowerOfExtendedBeyondDouble", "1 E 400 ^ 1 =", "1.0000E+400"},
        KeyCase{"PowerOverflow", "2 ^ 20000 =", "Error!", "Floating point overflow"},
        KeyCase{"RootOfExtendedBeyondDouble", "1 E 4000 inv ^ 2 =", "1.0000E+2000"},
        Binary({"PercentOverflow", "1 E 4000 % 1 E 4000 =", "Error!", "Floating point overflow"}),
        KeyCase{"EntryBeyondTheRangeOverflows", "9 E 4933 =", "Error!", "Floating point overflow"},
        KeyCase{"EntryJustBeyondTheRangeOverflows", "1.2 E 4932 =", "Error!",
                "Floating point overflow"},
        KeyCase{"GroupedDigitsCountInTheMagnitude", "1 ,000 E 4930 =", "Error!",
                "Floating point overflow"},
        KeyCase{"GroupedDigitsInsideTheRange", "1 ,000 E 4929 / 1 E 4932 =", "1.0000"},
        KeyCase{"FractionBeyondTheRangeOverflows", "0.5 E 4933 +", "Error!",
                "Floating point overflow"},
        Ignore({"EntryOverflowNotIgnored", "2 + 9 E 4933 =", "Error!", "Floating point overflow"}),
        KeyCase{"EntryInsideTheRangeConverts", "1.1 E 4932 / 1 E 4932 =", "1.1000"},
        KeyCase{"EntryThatUnderflowsReadsZero", "1 E - 99999 =", "0.0000"},
        KeyCase{"EntryThatUnderflowsAddsNothing", "1 E - 99999 + 2 =", "2.0000"},
        KeyCase{"EntryWithZeroMantissaAndHugeExponent", "0 E 99999 + 2 =", "2.0000"},
        KeyCase{"OverflowingEntryAtPercent", "5 + 9 E 4933 %", "Error!", "Floating point overflow"},
        Postfix({"OverflowingEntryAtPostfixFunction", "9 E 4933 cos", "Error!",
                 "Floating point overflow"}),
        Postfix({"OverflowingEntryAtPostfixRoot", "9 E 4933 sqrt", "Error!",
                 "Floating point overflow"}),
        KeyCase{"OverflowingEntryAtRightBracket", "( 9 E 4933 )", "Error!",
                "Floating point overflow"},
        KeyCase{"OverflowingEntryAtRound", "9 E 4933 round:2", "Error!",
                "Floating point overflow"}),
    CaseName);

// Worked values: 100 grads is a right angle, so sin gives 1, and arcsin 0.5 is 30 degrees, which
// is 33.333 grads. A prefix function binds tighter than *, so sin 30 * 4 = 0.5*4 = 2. In postfix
// mode, "2 + 9 sqrt" keeps 2 below and gives 2+3 = 5. "2 + ( 3 ) sqr" gives 2+9 = 11. Gamma 5 is
// 4! = 24. ln gamma 10 is ln 362880, about 12.8018. round:2 takes 2.125 up to 2.13, and rounding
// -2.5 to zero places moves away from zero to -3.
INSTANTIATE_TEST_SUITE_P(
    Functions, KeySequences,
    ::testing::Values(
        Postfix(Angle({"SinDegreesPostfix", "30 sin", "0.5000"}, amDegrees)),
        Angle({"SinDegreesPrefix", "sin 30 =", "0.5000"}, amDegrees),
        Postfix(Angle({"SinGrads", "100 sin", "1.0000"}, amGradiants)),
        Postfix(Angle({"ArcsinDegrees", "0.5 inv sin", "30.0000"}, amDegrees)),
        Postfix(Places({"ArcsinRadians", "0.5 inv sin", "0.523598775598299"}, 15)),
        Postfix(Angle(Places({"ArcsinGrads", "0.5 inv sin", "33.3333333333333"}, 13), amGradiants)),
        Postfix(Angle({"ArccosDegrees", "0.5 inv cos", "60.0000"}, amDegrees)),
        Postfix(Angle({"ArctanDegrees", "1 inv tan", "45.0000"}, amDegrees)),
        Postfix(Angle({"TanDegrees", "45 tan", "1.0000"}, amDegrees)),
        Postfix(Places({"Cosh", "1 hyp cos", "1.54308063481524"}, 14)),
        Postfix(Places({"Artanh", "0.5 inv hyp tan", "0.549306144334055"}, 15)),
        Postfix({"ArtanhOfOne", "1 inv hyp tan", "Error!", "Not Defined for that Value"}),
        Postfix(Ignore({"DomainErrorNotIgnored", "1 inv hyp tan", "Error!",
                        "Not Defined for that Value"})),
        Postfix(Ignore({"LogErrorNotIgnored", "0 log", "Error!", "Value must be > 0"})),
        Postfix(Ignore({"LnFailureNotIgnored", "0 ln", "Error!",
                        "Floating point division by zero"})),
        Postfix({"ArcoshBelowOne", "0.5 inv hyp cos", "Error!", "Not Defined for that Value"}),
        Postfix({"ArsinhOfZero", "0 inv hyp sin", "0.0000"}),
        Postfix({"SinhOverflow", "20000 hyp sin", "Error!", "Floating point overflow"}),
        Postfix({"ArcsinBeyondOne", "2 inv sin", "Error!", "Invalid Value"}),
        Postfix(Angle({"TanOfRightAngle", "90 tan", "Error!", "Division by Zero"}, amDegrees)),
        Angle({"PrefixSinAfterOperator", "2 * sin 30 =", "1.0000"}, amDegrees),
        Angle({"PrefixSinOfBracket", "sin ( 60 + 30 ) =", "1.0000"}, amDegrees),
        Angle({"PrefixArcsin", "inv sin 0.5 =", "30.0000"}, amDegrees),
        Angle({"PrefixFunctionBindsTightest", "sin 30 * 4 =", "2.0000"}, amDegrees),
        KeyCase{"PrefixCosWithoutArgument", "cos =", "1.0000"},
        KeyCase{"PrefixLnWithoutArgumentIsZero", "ln =", "0.0000"},
        KeyCase{"PrefixGammaWithoutArgumentIsZero", "gamma =", "0.0000"},
        Angle({"SignAfterPrefixFunction", "1 + sin - 30 =", "0.5000"}, amDegrees),
        Angle({"SignAfterPrefixSqrt", "2 * sqrt - 4 =", "Error!", "Square Root of Negative"},
              amDegrees),
        KeyCase{"PrefixSqrt", "sqrt 16 + 1 =", "5.0000"},
        KeyCase{"PrefixInverseSqrtIsSquare", "inv sqrt 3 =", "9.0000"},
        KeyCase{"PrefixLog", "log 1000 =", "3.0000"},
        KeyCase{"PrefixTenToX", "inv log 3 =", "1000.0000"},
        KeyCase{"PrefixLg2", "lg2 8 =", "3.0000"},
        KeyCase{"PrefixTwoToX", "inv lg2 10 =", "1024.0000"},
        KeyCase{"PrefixExp", "inv ln 1 =", "2.7183"}, KeyCase{"PrefixAbs", "abs 3 +/- =", "3.0000"},
        KeyCase{"PrefixFloor", "floor 2.5 +/- =", "-3.0000"},
        KeyCase{"PrefixCeiling", "ceil 2.1 =", "3.0000"},
        KeyCase{"PrefixSign", "sign 7 +/- =", "-1.0000"},
        KeyCase{"PrefixGamma", "gamma 5 =", "24.0000"},
        Places({"PrefixLnGamma", "lngamma 10 =", "12.8018274800815"}, 13),
        KeyCase{"PrefixGammaOfZero", "gamma 0 =", "Error!", "Not Defined for that Value"},
        KeyCase{"PrefixSqrtOfNegative", "sqrt 9 +/- =", "Error!", "Square Root of Negative"},
        Ignore({"PrefixSqrtOfNegativeIgnored", "sqrt 9 +/- =", "0.0000"}),
        KeyCase{"PrefixSquareIsImmediate", "3 sqr", "9.0000"},
        Postfix({"PostfixCosOfNothing", "cos", "1.0000"}),
        Postfix({"PostfixLnOfNothing", "ln", "0.0000"}),
        Postfix({"PostfixLogOfNothing", "log", "0.0000"}),
        Postfix({"PostfixAbsOfNothing", "abs", "0.0000"}),
        Postfix({"PostfixOnTopOperand", "4 = sqrt", "2.0000"}),
        Postfix({"PostfixKeepsOperandBelow", "2 + 9 sqrt =", "5.0000"}),
        Postfix({"PostfixSqrtOfNegative", "9 +/- sqrt", "Error!", "Square Root of Negative"}),
        Postfix(Ignore({"PostfixSqrtOfNegativeIgnored", "9 +/- sqrt", "0.0000"})),
        Postfix({"PostfixSqrtOfNegativeTop", "9 +/- = sqrt", "Error!", "Square Root of Negative"}),
        Postfix({"PostfixLnOfZero", "0 ln", "Error!", "Floating point division by zero"}),
        Postfix({"PostfixLnOfNegative", "1 +/- ln", "Error!", "Invalid floating point operation"}),
        Postfix({"PostfixLogOfZero", "0 log", "Error!", "Value must be > 0"}),
        Postfix({"PostfixLg2OfNegative", "2 +/- lg2", "Error!", "Value must be > 0"}),
        Postfix({"PostfixExpOverflow", "20000 inv ln", "Error!", "Floating point overflow"}),
        Postfix({"PostfixTenToXOverflow", "5000 inv log", "Error!", "Floating point overflow"}),
        // Gamma is taken in Extended: gamma 200 = 199! has a value, gamma 1756 overflows.
        Postfix({"PostfixGammaBeyondDouble200", "200 gamma", "3.9433E+372"}),
        Postfix({"PostfixGammaOverflow", "1756 gamma", "Error!", "Floating point overflow"}),
        Postfix({"PostfixTanhOfLargeArgument", "12000 hyp tan", "1.0000"}),
        Postfix({"PostfixGammaBeyondDouble", "1 E 400 gamma", "Error!", "Floating point overflow"}),
        Postfix({"PostfixFloorBeyondInt64", "1 E 30 floor", "Error!",
                 "Invalid floating point operation"}),
        Postfix({"PostfixInverseSquareIsRoot", "9 inv sqr", "3.0000"}),
        KeyCase{"InverseSquareInPrefixModeIsPrefixRoot", "inv sqr 9 =", "3.0000"},
        KeyCase{"SquareReplacesTop", "2 + ( 3 ) sqr =", "11.0000"},
        KeyCase{"SquareOverflow", "1 E 3000 sqr", "Error!", "Floating point overflow"},
        KeyCase{"Reciprocal", "4 1/x", "0.2500"},
        KeyCase{"ReciprocalOfZero", "0 1/x", "Error!", "Division by Zero"},
        Ignore({"ReciprocalOfZeroIgnored", "0 1/x", "0.0000"}),
        KeyCase{"ReciprocalOfNothing", "1/x", "Error!", "Division by Zero"},
        KeyCase{"ReciprocalOverflow", "1 E 4931 +/- / 1 E 10 = 1/x", "Error!",
                "Floating point overflow"},
        Places({"RoundHalfUp", "2.125 round:2", "2.13"}, 2),
        KeyCase{"RoundHalfAwayFromZero", "2.5 +/- round:0", "-3.0000"},
        KeyCase{"RoundOfNothing", "round:3", "0.0000"}),
    CaseName);

// ---------------------------------------------------------------------------------------
// Number entry

TEST_F(EngineTest, EntryTextsWhileTyping) {
    // Entry is the raw text the engine holds, and Display is what it shows. They differ where
    // leading zeros are reset in the entry but the display keeps the text of its key: "- 0 0"
    // holds "-0" yet shows "-00".
    struct Case {
        const char* Keys;
        const char* Entry;
        const char* Display;
    };
    const std::vector<Case> Cases = {
        {"0 0 7", "7", "7"},
        {"0 0", "0", "0"},
        {".", "0.", "0."},
        {"1 . . 5", "1.5", "1.5"},
        {"- 0 0", "-0", "-00"},
        {"- 0 0 5", "-05", "-05"},
        {"- -", "", ""},
        {"5 - - 3", "-3", "-3"},
        {"1 E E", "1E", "1E"},
        {"1 E bs", "1", "1"},
        {"1 2 bs bs bs", "", ""},
        {"0 +/-", "-", "-"},
        {"0 +/- 5", "-5", "-5"},
        {"5 +/-", "-5", "-5"},
        {"5 +/- +/-", "5", "5"},
        {"+ 5 +/-", "-5", "-5"},
        {"1.5 E 3 +/-", "1.5E-3", "1.5E-3"},
        {"1.5 E 3 +/- +/-", "1.5E3", "1.5E3"},
        {"1.5 E +/-", "1.5E-", "1.5E-"},
        {"1.5 E 9999999999 +/-", "1.5E-2147483647", "1.5E-2147483647"},
        // Only an entry of zeros is reset by a digit: an exponent that makes the value read
        // as 0 or overflow leaves the digits as typed.
        {"1 E - 99999", "1E-99999", "1E-99999"},
        {"1 E - 4951", "1E-4951", "1E-4951"},
        {"9 E 4933", "9E4933", "9E4933"},
        {"0 E 5", "0E5", "0E5"},
        {"0 , 0", "0", "0,0"},
        {"0 , 0 5", "5", "5"},
        {"+ 0", "0", "+0"},
        {"1 , 000", "1,000", "1,000"},
        {", 5", "5", "5"},
        {"2 + 3 = .", "0.", "0."},
    };
    // Each case starts from AC so no entry carries over. "2 + 3 = ." shows that a decimal key
    // after a result starts a fresh entry, "0.".
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        Keys("AC");
        Keys(C.Keys);
        EXPECT_EQ(E->Entry(), C.Entry);
        EXPECT_EQ(E->GetDisplayStr(), C.Display);
    }
}

// Digits 10 and 255 leave the entry "1" as it was, so only 0 to 9 reach the entry.
TEST_F(EngineTest, DigitsOutsideZeroToNinePressNoKey) {
    Keys("1");
    E->InputDigit(10);
    E->InputDigit(255);
    EXPECT_EQ(E->Entry(), "1");
}

// LastCh after the key. Keys that push a whole value or act on the top (sqr, pi, MR, +/-, C) leave
// a blank. Backspace leaves the entry's new last character, such as '.' after "1 . E bs". A prefix
// function leaves its operator code, for example 'S' for sin and 'q' for inverse sqrt.
TEST_F(EngineTest, LastKeyCodes) {
    struct Case {
        const char* Keys;
        char LastCh;
    };
    const std::vector<Case> Cases = {
        {"7", '7'},        {".", '.'},        {"1 ,", ','},      {"1 E", 'E'},    {"1 +", '+'},
        {"(", '('},        {")", ')'},        {"1 =", '='},      {"1 sqr", ' '},  {"pi", ' '},
        {"MR", ' '},       {"1 +/-", ' '},    {"1 C", ' '},      {"-", '-'},      {"1 bs", '1'},
        {"1 E bs", '1'},   {"1 . E bs", '.'}, {"1 , E bs", ','}, {"- E bs", '-'}, {"E bs", 'E'},
        {"1 E 2 bs", '2'}, {"sin", 'S'},      {"inv sqrt", 'q'}, {"3 abs", 'a'},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        Keys("AC");
        Keys(C.Keys);
        EXPECT_EQ(E->LastCh(), C.LastCh);
    }
}

// InputValue pushes 2.5 and writes its line. InputString reads "1,234.5" by skipping the thousands
// separator, and pushes without writing a line. Text that is no number pushes 0, so three operands
// stand afterwards, in that order.
TEST_F(EngineTest, ValuesEnteredWhole) {
    E->InputValue(2.5L);
    EXPECT_EQ(E->GetDisplayStr(), "2.5000");
    EXPECT_EQ(NewLines(), (Lines{"2.5000"}));
    EXPECT_EQ(E->LastCh(), ' ');

    E->InputString("1,234.5");
    EXPECT_EQ(E->GetDisplayStr(), "1234.5000");
    EXPECT_EQ(NewLines(), Lines{});
    E->InputString("not a number");
    EXPECT_EQ(E->GetDisplayStr(), "0.0000");
    EXPECT_EQ(Operands(), (std::vector<Extended>{2.5L, 1234.5L, 0}));

    E->SetAsFloat(7);
    EXPECT_EQ(E->AsFloat(), 7);
}

// Values that are not finite are never pushed. Infinity is reported as overflow and NaN as an
// invalid operation, and each call raises its own error event, which brings the count to three.
TEST_F(EngineTest, ValuesThatAreNoNumbersAreReported) {
    E->InputValue(INFINITY);
    EXPECT_EQ(E->GetDisplayStr(), "Error!");
    EXPECT_EQ(E->GetLastError(), "Floating point overflow");
    E->InputValue(NAN);
    EXPECT_EQ(E->GetLastError(), "Invalid floating point operation");
    E->InputConstant(-INFINITY);
    EXPECT_EQ(E->GetDisplayStr(), "Error!");
    EXPECT_EQ(E->OperandCount(), 0);
    EXPECT_EQ(ErrorCount, 3);
}

// GetAsFloat reads the entry if there is one, otherwise the top operand, otherwise 0.
TEST_F(EngineTest, GetAsFloatReadsEntryThenTopThenZero) {
    EXPECT_EQ(E->GetAsFloat(), 0);
    Keys("3 +");
    EXPECT_EQ(E->GetAsFloat(), 3);
    Keys("4.5");
    EXPECT_EQ(E->GetAsFloat(), 4.5L);
}

TEST_F(EngineTest, LongDigitRunsAtTheEdgesOfTheRange) {
    // 2 followed by 4932 zeros, typed without an exponent, lies beyond the largest Extended.
    Keys("2" + std::string(4932, '0') + " =");
    // The digit run 2 followed by 4932 zeros is 2E4932. "=" converts it without any exponent key
    // and reports overflow.
    EXPECT_EQ(E->GetDisplayStr(), "Error!");
    EXPECT_EQ(E->GetLastError(), "Floating point overflow");

    // A fraction with 5000 leading zeros reads as 0, but its digits are no zeros alone:
    // change sign puts a minus in front instead of replacing the entry by a lone "-".
    const std::string Tiny = "0." + std::string(5000, '0') + "1";
    // The entry keeps all 5002 characters even though its value reads as 0.
    Keys("AC " + Tiny);
    EXPECT_EQ(E->Entry(), Tiny);
    EXPECT_EQ(E->GetAsFloat(), 0);
    Keys("+/-");
    EXPECT_EQ(E->Entry(), "-" + Tiny);
    // The first +/- removes the minus, 0 is appended, and +/- adds the minus again, giving "-",
    // the tiny fraction, then "0".
    Keys("+/- 0 +/-");
    EXPECT_EQ(E->Entry(), "-" + Tiny + "0");
    Keys("AC 0.000 +/-"); // zeros only: the value is 0 and change sign leaves a lone "-"
    EXPECT_EQ(E->Entry(), "-");
}

TEST_F(EngineTest, OverflowingEntryIsReportedWhereItIsTakenAsAValue) {
    Keys("9 E 4933");
    EXPECT_EQ(E->GetAsFloat(), 0); // a query reports nothing
    EXPECT_EQ(ErrorCount, 0);
    Events.clear();
    E->SetDecimalPlaces(2); // re-shows the value, so the entry is converted
    EXPECT_EQ(E->GetDisplayStr(), "Error!");
    EXPECT_EQ(E->GetLastError(), "Floating point overflow");
    EXPECT_EQ(E->Entry(), "");
    // The places event fires after the error report that the conversion caused.
    EXPECT_EQ(Events.back(), "places");

    Keys("AC");
    E->SetMemory(3);
    // M+ converts the overflowing entry and reports the overflow. The memory keeps 3, and the
    // stored trail holds only the error line and "M+".
    Keys("9 E 4933 M+");
    EXPECT_EQ(E->Memory(), 3);
    EXPECT_EQ(E->GetLastError(), "Floating point overflow");
    EXPECT_EQ(E->HistoryLines(), (Lines{"- - - - ERROR - - - -", "M+"}));
}

// Three independent engines share no generator state. The same seed gives the same five draws, and
// a different seed gives different ones.
TEST(EngineRandom, SeededGeneratorReplaysItsSequence) {
    auto Draw = [](TVexlCalcEngine& Engine, int N) {
        std::vector<Extended> Values;
        for (int I = 0; I < N; ++I) {
            Engine.InputRandom();
            Values.push_back(Engine.GetAsFloat());
        }
        return Values;
    };
    TVexlCalcEngine A, B, C;
    A.SetRandomSeed(42);
    B.SetRandomSeed(42);
    C.SetRandomSeed(43);
    const std::vector<Extended> First = Draw(A, 5);
    EXPECT_EQ(Draw(B, 5), First);
    EXPECT_NE(Draw(C, 5), First);
    // The seeded generator moves on from draw to draw; seeding again restarts it.
    EXPECT_NE(First[0], First[1]);
    // Without reseeding, A continues its sequence, so its next five draws differ from the first
    // five.
    EXPECT_NE(Draw(A, 5), First);
    A.SetRandomSeed(42);
    EXPECT_EQ(Draw(A, 5), First);
    // Each draw lies in the half-open interval from 0 to 1.
    for (Extended R : First) {
        EXPECT_GE(R, 0);
        EXPECT_LT(R, 1);
    }
}

// Each constant key pushes its exact Extended value and writes one line equal to the display text,
// leaving LastCh blank.
TEST_F(EngineTest, ConstantsAreExactAndWrittenToTheTrail) {
    struct Case {
        const char* Key;
        Extended Value;
    };
    const std::vector<Case> Cases = {
        {"pi", 3.14159265358979323830L},
        {"econst", 2.71828182845904523543L},
        {"euler", 0.57721566490153286062L},
        {"phi", 1.61803398874989484821L},
        {"catalan", 0.91596559417721901510L},
        {"light", 299792458.0L},
        {"gravity", 9.80665L},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Key);
        Keys(C.Key);
        EXPECT_EQ(E->GetAsFloat(), C.Value);
        EXPECT_EQ(NewLines(), Lines{E->GetDisplayStr()});
        EXPECT_EQ(E->LastCh(), ' ');
    }
    // After AC, the stored trail holds only the line of the speed of light, shown with four
    // places.
    Keys("AC light");
    EXPECT_EQ(E->GetDisplayStr(), "299792458.0000");
    EXPECT_EQ(E->HistoryLines(), Lines{"299792458.0000"});
}

TEST_F(EngineTest, PiConstantIsTheListedBitPatternNotTheNearestValue) {
    Keys("pi");
    // The listed pattern ends in ...C234; the nearest Extended to pi ends in ...C235.
    EXPECT_LT(E->GetAsFloat(), 3.14159265358979323846264338327950288L);
}

// Two hundred presses of rnd write one trail line each, so the store's length reaches 200.
TEST_F(EngineTest, RandomValuesLieInTheUnitInterval) {
    for (int I = 0; I < 200; ++I) {
        Keys("rnd");
        const Extended R = E->GetAsFloat();
        EXPECT_GE(R, 0);
        EXPECT_LT(R, 1);
    }
    EXPECT_EQ(E->HistoryLength(), 200);
}

// A change of places re-shows the committed value and fires the display event before the places
// event. Setting the same places again fires nothing at all.
TEST_F(EngineTest, DecimalPlacesReshowTheValue) {
    Keys("3.14159 =");
    Events.clear();
    E->SetDecimalPlaces(2);
    EXPECT_EQ(E->GetDisplayStr(), "3.14");
    EXPECT_EQ(Events, (std::vector<std::string>{"display:3.14", "places"}));
    Events.clear();
    E->SetDecimalPlaces(2);
    EXPECT_TRUE(Events.empty());

    Keys("1.23456"); // an entry is shown formatted but kept as typed
    E->SetDecimalPlaces(3);
    // 1.23456 is shown rounded to three places, while the entry keeps every digit typed.
    EXPECT_EQ(E->GetDisplayStr(), "1.235");
    EXPECT_EQ(E->Entry(), "1.23456");
}

// Twenty-five left brackets push 25 operator codes, and thirty MR presses push 30 operands. AC
// empties the stacks but leaves their capacity as it was.
TEST_F(EngineTest, StacksGrowByFiveAndNeverShrink) {
    for (int I = 0; I < 25; ++I) Keys("(");
    EXPECT_EQ(E->OperatorCount(), 25);
    EXPECT_GE(E->OperatorCapacity(), 25);
    for (int I = 0; I < 30; ++I) Keys("MR");
    EXPECT_EQ(E->OperandCount(), 30);
    EXPECT_GE(E->OperandCapacity(), 30);
    const Integer Capacity = E->OperandCapacity();
    Keys("AC");
    EXPECT_EQ(E->OperandCount(), 0);
    EXPECT_EQ(E->OperandCapacity(), Capacity);
}

TEST_F(EngineTest, StacksGrowToTopIndexPlusFive) {
    // 20 slots at creation. A push that finds the top index at the last slot grows the
    // stack to top index + 5 slots: the 21st push to 24, the 25th to 28.
    for (int I = 0; I < 20; ++I) Keys("MR (");
    // After 20 pushes the top index is 19, the last slot, and the capacity is still 20.
    EXPECT_EQ(E->OperandCapacity(), 20);
    EXPECT_EQ(E->OperatorCapacity(), 20);
    Keys("MR (");
    // The 21st push finds the top at slot 19, so the stack grows to 19 + 5 = 24.
    EXPECT_EQ(E->OperandCapacity(), 24);
    EXPECT_EQ(E->OperatorCapacity(), 24);
    for (int I = 0; I < 3; ++I) Keys("MR (");
    EXPECT_EQ(E->OperandCapacity(), 24);
    // The 25th push finds the top at index 23, the last of 24 slots, so the stack grows to 23 + 5
    // = 28.
    Keys("MR (");
    EXPECT_EQ(E->OperandCount(), 25);
    EXPECT_EQ(E->OperandCapacity(), 28);
    EXPECT_EQ(E->OperatorCount(), 25);
    EXPECT_EQ(E->OperatorCapacity(), 28);
}

// "1 +" leaves operand 0 and operator 0. Indexes outside the stacks read as 0 and a blank rather
// than failing.
TEST_F(EngineTest, StateViewsOutsideTheStacksAreNeutral) {
    Keys("1 +");
    EXPECT_EQ(E->Operand(-1), 0);
    EXPECT_EQ(E->Operand(1), 0);
    EXPECT_EQ(E->OperatorCode(-1), ' ');
    EXPECT_EQ(E->OperatorCode(5), ' ');
}

// ---------------------------------------------------------------------------------------
// Operators: what the stacks hold

TEST_F(EngineTest, PercentLeavesBothOperandsAndThePendingOperator) {
    // With "+" pending, 10% is taken of the left operand 200 and replaces the entered 10 with 20.
    // The "+" stays for "=", which gives 220. The trail shows the entry "10" as it was typed.
    Keys("200 + 10 %");
    ASSERT_EQ(E->OperandCount(), 2);
    EXPECT_EQ(E->Operand(0), 200);
    EXPECT_NEAR(static_cast<double>(E->Operand(1)), 20, 1e-15);
    EXPECT_EQ(Operators(), "+");
    EXPECT_EQ(E->GetDisplayStr(), "20.0000");
    EXPECT_EQ(Trail, (Lines{"200.0000", "+", "10", "%"}));
    Keys("=");
    EXPECT_EQ(E->GetDisplayStr(), "220.0000");
}

// After "8 + ( 5 )" the stack holds 8 and 5 with "+". With no entry, % pushes 5% of 8 = 0.4 as a
// third operand and writes only "%". "=" then adds the top two, 5 + 0.4 = 5.4.
TEST_F(EngineTest, PercentWithoutEntryUsesTheTwoTopOperands) {
    Keys("8 + ( 5 )");
    NewLines();
    Keys("%");
    ASSERT_EQ(E->OperandCount(), 3);
    EXPECT_EQ(E->Operand(1), 5);
    EXPECT_NEAR(static_cast<double>(E->Operand(2)), 0.4, 1e-17);
    EXPECT_EQ(NewLines(), Lines{"%"});
    Keys("=");
    EXPECT_EQ(E->GetDisplayStr(), "5.4000");
    // With a single value and no left operand, percent leaves one operand, 0.
    Keys("AC 8 +/- %"); // one operand: 0
    EXPECT_EQ(Operands(), (std::vector<Extended>{0}));
}

// With the operator on the value's line, the percent entry joins the held "+" as "+ 10%".
TEST_F(EngineTest, PercentLinesWithOperatorSameLine) {
    E->SetOperatorSameLine(true);
    Keys("200 + 10 % =");
    EXPECT_EQ(Trail, (Lines{"200.0000", "+ 10%", "= 220.0000"}));
}

TEST_F(EngineTest, BinaryPercentSwitchedOffWhilePending) {
    E->SetBinaryPercent(true);
    Keys("200 % 10");
    // Binary percent is switched off while its operator waits on the stack. The result shows how
    // "=" then reduces the pending code.
    E->SetBinaryPercent(false);
    Keys("=");
    // b := b * a * 0.01 while a stays; the surplus operand is then dropped
    EXPECT_EQ(E->GetDisplayStr(), "20.0000");
    EXPECT_EQ(E->GetLastError(), "");
}

// With no entry, +/- keeps the top and pushes its negation, giving 5 then -5. On an empty stack it
// pushes 0.
TEST_F(EngineTest, ChangeSignWithoutEntryPushesTheNegatedTop) {
    Keys("5 =");
    NewLines();
    Keys("+/-");
    EXPECT_EQ(Operands(), (std::vector<Extended>{5, -5}));
    EXPECT_EQ(NewLines(), Lines{"+/-"});
    Keys("AC +/-");
    EXPECT_EQ(Operands(), (std::vector<Extended>{0}));
}

// Each repeated "=" writes "=" and the unchanged result again.
TEST_F(EngineTest, RepeatedEqualsWritesTheResultAgain) {
    Keys("2 + 3 = = =");
    EXPECT_EQ(Trail, (Lines{"2.0000", "+", "3.0000", "=", "5.0000", "=", "5.0000", "=", "5.0000"}));
}

// The first ")" closes the bracket with 3. The extra one finds no "(" and leaves the stacks
// without operators.
TEST_F(EngineTest, RightBracketWithoutLeftReducesAndPopsNothing) {
    Keys("( 1 + 2 ) ) ");
    EXPECT_EQ(Operators(), "");
    EXPECT_EQ(E->GetDisplayStr(), "3.0000");
    // The inner bracket gives 6. The unmatched ")" then reduces the rest, 1+6 = 7.
    Keys("1 + ( 2 * 3 ) )");
    EXPECT_EQ(Operators(), "");
    EXPECT_EQ(E->GetDisplayStr(), "7.0000");
}

// A lone minus before a bracket becomes -1 times the bracket, which is what BracketAfterLoneMinus
// relies on to give -5.
TEST_F(EngineTest, LeftBracketTrailAndStacks) {
    Keys("- (");
    EXPECT_EQ(Operands(), (std::vector<Extended>{-1}));
    EXPECT_EQ(Operators(), "*(");
    EXPECT_EQ(Trail, (Lines{"-1.0000", "*", "("}));
    EXPECT_EQ(E->GetDisplayStr(), "-1.0000");
}

// The error in reducing 7/0 empties the stacks and shows "0", yet the "+" is still pushed
// afterwards.
TEST_F(EngineTest, ErrorInOperatorKeyStillPushesTheOperator) {
    Keys("7 / 0 +");
    EXPECT_EQ(Operators(), "+");
    EXPECT_EQ(E->OperandCount(), 0);
    EXPECT_EQ(E->GetDisplayStr(), "0");
    EXPECT_EQ(E->HistoryLines(), (Lines{"- - - - ERROR - - - -", "+"}));
    EXPECT_EQ(E->GetLastError(), "Division by Zero");
}

// ---------------------------------------------------------------------------------------
// Error report

TEST_F(EngineTest, ErrorReportOfDivisionByZero) {
    // Pressing "=" first commits the entry: the "0.0000" line, then display "0". Error! is shown
    // next, the error line written, OnError fired, and finally "=" and "Error!" written. The
    // stored trail keeps only the lines from the error report on.
    Keys("1 / 0");
    Events.clear();
    Keys("=");
    EXPECT_EQ(E->GetDisplayStr(), "Error!");
    EXPECT_EQ(E->GetLastError(), "Division by Zero");
    EXPECT_EQ(ErrorCount, 1);
    EXPECT_EQ(E->HistoryLines(), (Lines{"- - - - ERROR - - - -", "=", "Error!"}));
    // The window saw the lines written before the report as well.
    EXPECT_EQ(Trail, (Lines{"1.0000", "/", "0.0000", "- - - - ERROR - - - -", "=", "Error!"}));
    EXPECT_EQ(Events,
              (std::vector<std::string>{"history:0.0000", "display:0", "display:Error!",
                                        "history:- - - - ERROR - - - -", "error:Division by Zero",
                                        "history:=", "history:Error!"}));
    EXPECT_EQ(E->OperandCount(), 0);
    EXPECT_EQ(E->OperatorCount(), 0);
    EXPECT_EQ(E->Entry(), "");
}

// Toggles still on at the error are cleared as part of the report, in the second event after the
// commit line.
TEST_F(EngineTest, ErrorReportClearsToggles) {
    Keys("1 / 0 inv hyp");
    Events.clear();
    Keys("=");
    EXPECT_FALSE(E->IsInv());
    EXPECT_FALSE(E->IsHyp());
    EXPECT_EQ(Events.at(1), "clear-toggles");
}

// With the operator on the value's line, the held "*" goes in front of the error line, and "=" in
// front of "Error!".
TEST_F(EngineTest, ErrorLineTakesTheHeldOperator) {
    E->SetOperatorSameLine(true);
    Keys("2 * =");
    EXPECT_EQ(E->HistoryLines(), (Lines{"* - - - - ERROR - - - -", "= Error!"}));
}

// The last error outlives later keys such as the digit 5, and only AC empties it.
TEST_F(EngineTest, LastErrorLastsUntilAllClear) {
    Keys("1 / 0 = 5");
    EXPECT_EQ(E->GetLastError(), "Division by Zero");
    Keys("AC");
    EXPECT_EQ(E->GetLastError(), "");
}

// The display and the trail's error line follow the engine's language. In Spanish the display is
// "¡Error!" while the line reads "ERROR".
TEST_F(EngineTest, ErrorTextsFollowTheEngineLanguage) {
    E->SetLanguage(elDanish);
    Keys("1 / 0 =");
    EXPECT_EQ(E->GetDisplayStr(), "Fejl!");
    EXPECT_EQ(E->HistoryLines().front(), "- - - - FEJL - - - -");
    E->SetLanguage(elSpanish);
    Keys("1 / 0 =");
    EXPECT_EQ(E->GetDisplayStr(), "¡Error!");
    EXPECT_EQ(E->HistoryLines().front(), "- - - - ERROR - - - -");
}

// In postfix mode a success writes the value, then the function name. Errors differ by function:
// sqrt of a negative writes the name and then the error line, 1/x and gamma write the error line
// and then the name, and ln of 0 writes only the error line.
TEST_F(EngineTest, PostfixFunctionLineOrderAroundErrors) {
    E->SetPrefixFunctions(false);
    struct Case {
        const char* Keys;
        Lines History;
    };
    const std::vector<Case> Cases = {
        {"4 sqrt", {"4.0000", "sqrt"}},
        {"4 +/- sqrt", {"sqrt", "- - - - ERROR - - - -"}},
        {"0 1/x", {"- - - - ERROR - - - -", "1/x"}},
        {"4 1/x", {"4.0000", "1/x"}},
        {"0 gamma", {"- - - - ERROR - - - -", "gamma"}},
        {"5 abs", {"5.0000", "abs"}},
        {"30 sin", {"30.0000", "sin"}},
        {"0 ln", {"- - - - ERROR - - - -"}},
        {"2 inv hyp cos", {"2.0000", "arcosh"}},
        {"2 inv log", {"2.0000", "10^x"}},
        {"3 inv lg2", {"3.0000", "2^x"}},
        {"3 inv ln", {"3.0000", "e^x"}},
        {"3 hyp tan", {"3.0000", "tanh"}},
        {"3 hyp log", {"3.0000", "log"}},
        {"3 sqr", {"3.0000", "x^2"}},
        {"2.125 round:2", {"2.1250", "round 2"}},
        {"2.5 round:0", {"2.5000", "round"}},
        {"2.5 round:-1", {"2.5000", "round -1"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        Keys("AC");
        Keys(C.Keys);
        EXPECT_EQ(E->HistoryLines(), C.History);
        EXPECT_EQ(E->LastCh(), ' ');
    }
}

// A prefix function drops the typed 12, pushes its code, writes only its name and shows 0. The
// toggles stay on after trigonometric, hyperbolic and exponential variants. They are cleared for
// x^2 and for codes that have no variant for the toggle pressed, such as abs, floor or gamma.
TEST_F(EngineTest, PrefixFunctionLinesAndToggles) {
    struct Case {
        const char* Keys;
        const char* Code;
        const char* Line;
        bool TogglesStay;
    };
    const std::vector<Case> Cases = {
        {"sin", "S", "sin", false},           {"inv sin", "s", "arcsin", true},
        {"hyp sin", "R", "sinh", true},       {"inv hyp sin", "r", "arsinh", true},
        {"inv cos", "c", "arccos", true},     {"hyp cos", "D", "cosh", true},
        {"hyp inv cos", "d", "arcosh", true}, {"inv tan", "t", "arctan", true},
        {"hyp tan", "U", "tanh", true},       {"inv hyp tan", "u", "artanh", true},
        {"inv log", "l", "10^x", true},       {"inv ln", "n", "e^x", true},
        {"inv lg2", "w", "2^x", true},        {"inv sqrt", "q", "x^2", false},
        {"inv abs", "a", "abs", false},       {"hyp floor", "f", "floor", false},
        {"inv ceil", "i", "ceiling", false},  {"inv sign", "g", "sign", false},
        {"inv gamma", "G", "gamma", false},   {"inv lngamma", "A", "ln gamma", false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        Keys("AC 12");
        Keys(C.Keys);
        EXPECT_EQ(E->Entry(), ""); // the number being typed is discarded
        EXPECT_EQ(Operators(), C.Code);
        EXPECT_EQ(E->HistoryLines(), Lines{C.Line});
        EXPECT_EQ(E->IsInv() || E->IsHyp(), C.TogglesStay);
        EXPECT_EQ(E->GetDisplayStr(), "0");
    }
}

// The digit cleared inverse, but reducing code 's' at "=" gives arcsin 0.5 = 30 degrees. The
// clear-toggles event after the value line shows inverse was switched on for the reduction and off
// again.
TEST_F(EngineTest, PrefixCodeReestablishesItsToggles) {
    E->SetAngleMode(amDegrees);
    Keys("inv sin 0.5"); // the digit clears the toggles
    EXPECT_FALSE(E->IsInv());
    Events.clear();
    Keys("=");
    EXPECT_EQ(E->GetDisplayStr(), "30.0000");
    EXPECT_FALSE(E->IsInv());
    EXPECT_EQ(Events.at(0), "history:0.5000");
    EXPECT_EQ(Events.at(1), "clear-toggles");
}

TEST_F(EngineTest, LowerCaseCodesAreReducedWithTheInverseToggleOn) {
    // Every lower-case code switches inverse on for its reduction, R D U r d u switch
    // hyperbolic on; the computation switches them off again, which the window sees.
    struct Case {
        const char* Keys;
        const char* Result;
        bool ClearsToggles;
    };
    // sqrt, gamma, lngamma, sin and log reduce upper-case codes, which switch no toggle on, so
    // they fire no clear-toggles. Worked values: inverse log of 2 is 100, and cosh 0 is 1.
    const std::vector<Case> Cases = {
        {"abs 5", "5.0000", true},      {"floor 5", "5.0000", true},
        {"ceil 5", "5.0000", true},     {"sign 5", "1.0000", true},
        {"inv sqrt 3", "9.0000", true}, {"inv log 2", "100.0000", true},
        {"hyp cos 0", "1.0000", true},  {"inv hyp sin 0", "0.0000", true},
        {"sqrt 4", "2.0000", false},    {"gamma 5", "24.0000", false},
        {"lngamma 1", "0.0000", false}, {"sin 0", "0.0000", false},
        {"log 100", "2.0000", false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        Keys("AC");
        Keys(C.Keys);
        Events.clear();
        Keys("=");
        EXPECT_EQ(E->GetDisplayStr(), C.Result);
        EXPECT_EQ(std::count(Events.begin(), Events.end(), "clear-toggles"),
                  C.ClearsToggles ? 1 : 0);
        EXPECT_FALSE(E->IsInv() || E->IsHyp());
    }
}

// cos with an empty stack pushes only its code. ")" then reduces it on 0, pushing cos 0 = 1. In
// the same way, sqrt then "=" gives 0 without an error.
TEST_F(EngineTest, PrefixFunctionWithEmptyStackUsesZero) {
    Keys("cos");
    EXPECT_EQ(E->OperandCount(), 0);
    Keys(")");
    EXPECT_EQ(Operands(), (std::vector<Extended>{1}));
    EXPECT_EQ(E->GetDisplayStr(), "1.0000");
    Keys("AC sqrt =");
    EXPECT_EQ(E->GetDisplayStr(), "0.0000");
    EXPECT_EQ(ErrorCount, 0);
}

// ---------------------------------------------------------------------------------------
// Toggles, angle modes, events

TEST_F(EngineTest, TogglesFireTheirEvents) {
    Keys("inv");
    EXPECT_TRUE(E->IsInv());
    Keys("hyp");
    EXPECT_TRUE(E->IsHyp());
    Keys("hyp");
    EXPECT_FALSE(E->IsHyp());
    Keys("1"); // a digit clears what is left
    EXPECT_FALSE(E->IsInv());
    Keys("2"); // nothing to clear: no event
    EXPECT_EQ(Events, (std::vector<std::string>{"set-toggles", "set-toggles", "clear-toggles",
                                                "display:1", "clear-toggles", "display:12"}));
}

// In the first list every key clears both toggles, including the comma after a digit. The second
// list leaves both on.
TEST_F(EngineTest, KeysThatClearTheToggles) {
    const std::vector<const char*> Clearing = {"1", ".",  "E",   "bs",  "+",       "-",  "*",
                                               "/", "^",  "=",   "MC",  "MR",      "M+", "M-",
                                               "C", "AC", "sqr", "1/x", "round:2", "1 ,"};
    for (const char* K : Clearing) {
        SCOPED_TRACE(K);
        Keys("AC 3 + inv hyp");
        Keys(K);
        EXPECT_FALSE(E->IsInv());
        EXPECT_FALSE(E->IsHyp());
    }
    const std::vector<const char*> Keeping = {"(", "line", "angle", "+/-", "%"};
    for (const char* K : Keeping) {
        SCOPED_TRACE(K);
        Keys("AC 3 + inv hyp");
        Keys(K);
        EXPECT_TRUE(E->IsInv());
        EXPECT_TRUE(E->IsHyp());
    }
}

TEST_F(EngineTest, EachFunctionCodeIsPushedByItsKeyUnderItsToggles) {
    // Every code of the table: its key, pressed with its toggles in prefix mode, pushes
    // exactly that code and writes that code's trail text; and the code's key and toggles
    // find the code again.
    std::string Seen;
    for (const TVexlFunctionCode& F : FunctionCodeTable()) {
        SCOPED_TRACE(std::string(1, F.Code));
        // Each code appears once in the table, and both lookups lead back to the same entry.
        EXPECT_EQ(Seen.find(F.Code), std::string::npos) << "code listed twice";
        Seen += F.Code;
        EXPECT_EQ(FindFunctionCode(F.Code), &F);
        EXPECT_EQ(FunctionCodeFor(F.Key, F.Inv, F.Hyp), &F);
        // Every lower-case code, and only those, is reduced with inverse on.
        EXPECT_EQ(F.InvOnReduce, F.Code >= 'a' && F.Code <= 'z');
        Keys("AC");
        Trail.clear();
        if (F.Inv) Keys("inv");
        if (F.Hyp) Keys("hyp");
        // The key is pressed with exactly its entry's toggles after an AC. It must then be the
        // only operator and become LastCh.
        PressKey(*E, F.Key);
        ASSERT_EQ(E->OperatorCount(), 1);
        EXPECT_EQ(E->OperatorCode(0), F.Code);
        EXPECT_EQ(E->LastCh(), F.Code);
        ASSERT_FALSE(Trail.empty());
        EXPECT_EQ(Trail.back(), E->GetName(F.Paper));
    }
    // Codes of plain operators have no entry in the function table.
    EXPECT_EQ(FindFunctionCode('+'), nullptr);
    EXPECT_EQ(FindFunctionCode('%'), nullptr);
    EXPECT_EQ(FunctionCodeFor(TVexlCalcKey::Add, false, false), nullptr);
    // Toggles a function has no variant for are passed over.
    EXPECT_EQ(FunctionCodeFor(TVexlCalcKey::Log, true, true)->Code, 'l');
    EXPECT_EQ(FunctionCodeFor(TVexlCalcKey::Abs, true, true)->Code, 'a');
}

// Inverse power pushes the root code '@', writes "x ^ 1/y" and clears inverse. A plain power
// writes "x ^ y".
TEST_F(EngineTest, InversePowerPushesTheRootOperator) {
    Keys("27 inv ^");
    EXPECT_EQ(Operators(), "@");
    EXPECT_EQ(Trail, (Lines{"27.0000", "x ^ 1/y"}));
    EXPECT_FALSE(E->IsInv());
    Keys("AC 2 ^");
    EXPECT_EQ(Trail.back(), "x ^ y");
}

// Without grad mode, the angle key moves from radians to degrees and back. With it on, it moves
// from radians to gradians and then to degrees. Each press writes the abbreviation as a line
// before the angle event.
TEST_F(EngineTest, ToggleAngleModeCycles) {
    Keys("angle");
    EXPECT_EQ(E->AngleMode(), amDegrees);
    Keys("angle");
    EXPECT_EQ(E->AngleMode(), amRadians);
    E->SetGradMode(true);
    Keys("angle");
    EXPECT_EQ(E->AngleMode(), amGradiants);
    Keys("angle");
    EXPECT_EQ(E->AngleMode(), amDegrees);
    EXPECT_EQ(Trail, (Lines{"deg", "rad", "gra", "deg"}));
    EXPECT_EQ(Events, (std::vector<std::string>{"history:deg", "angle", "history:rad", "angle",
                                                "history:gra", "angle", "history:deg", "angle"}));
    EXPECT_EQ(E->GetAngleModeStr(), "deg");
}

// The setter fires nothing for the mode already set and writes no trail line on a change.
TEST_F(EngineTest, SetAngleModeFiresOnlyOnChange) {
    E->SetAngleMode(amRadians);
    EXPECT_TRUE(Events.empty());
    E->SetAngleMode(amGradiants);
    EXPECT_EQ(Events, std::vector<std::string>{"angle"});
    EXPECT_EQ(E->GetAngleModeStr(), "gra");
    EXPECT_TRUE(Trail.empty());
}

// The handler receives the language by reference, so it can replace it. Setting the current
// language fires nothing. elUSER is replaced by Norwegian, and the texts follow, giving "Feil!".
TEST_F(EngineTest, LanguageChangeHandlerMayReplaceTheLanguage) {
    std::vector<TVexlLanguage> Seen;
    E->OnLanguageChange = [&](TObject* Sender, TVexlLanguage& Language) {
        EXPECT_EQ(Sender, E.get());
        Seen.push_back(Language);
        if (Language == elUSER) Language = elNorwegian;
    };
    E->SetLanguage(elEnglishInt);
    EXPECT_TRUE(Seen.empty());
    E->SetLanguage(elUSER);
    EXPECT_EQ(Seen, std::vector<TVexlLanguage>{elUSER});
    EXPECT_EQ(E->Language(), elNorwegian);
    EXPECT_EQ(E->GetName(ectErrorMsg), "Feil!");
}

// The name hook of the engine's string table overrides the error message for both the display and
// the trail line.
TEST_F(EngineTest, NameEventOfTheTableReachesTheEngine) {
    E->Strings().OnGetName = [](TObject*, TVexlLanguage, TVexlResCalc Key, std::string& Text) {
        if (Key == ectErrorMsg) Text = "Oops";
    };
    Keys("1 / 0 =");
    EXPECT_EQ(E->GetDisplayStr(), "Oops");
    EXPECT_EQ(E->HistoryLines().back(), "Oops");
}

// ---------------------------------------------------------------------------------------
// Memory, trail store, variables

TEST_F(EngineTest, MemoryAddFinishesThePendingCalculation) {
    // M+ finishes the pending 2+3 and adds 5 to memory. It writes "M+" without any "=" or result
    // line, and LastCh keeps '3'.
    Keys("2 + 3");
    Events.clear();
    Keys("M+");
    EXPECT_EQ(E->Memory(), 5);
    EXPECT_EQ(Trail, (Lines{"2.0000", "+", "3.0000", "M+"}));
    EXPECT_EQ(Events.back(), "memory");
    EXPECT_EQ(E->LastCh(), '3');
}

// After an operator, with no entry, M+ adds the top 2 and M- takes it away again. "+" stays
// pending.
TEST_F(EngineTest, MemoryKeysAfterAnOperatorUseTheTop) {
    Keys("2 + M+");
    EXPECT_EQ(E->Memory(), 2);
    EXPECT_EQ(Operators(), "+");
    Keys("M-");
    EXPECT_EQ(E->Memory(), 0);
    // The existing comment is borne out: the entry "5E" reads as 5, so memory becomes 5 and the
    // "5.0000" line is written.
    Keys("5 E M+"); // an entry after the exponent key: value line, entry kept
    EXPECT_EQ(E->Memory(), 5);
    EXPECT_EQ(E->Entry(), "5E");
    EXPECT_EQ(Trail, (Lines{"2.0000", "+", "M+", "M-", "5.0000", "M+"}));
}

// With no entry and no operand, neither memory key changes the register.
TEST_F(EngineTest, MemoryKeysWithNothingLeaveTheRegister) {
    E->SetMemory(3);
    Keys("M+ M-");
    EXPECT_EQ(E->Memory(), 3);
}

// M+ first finishes 1/0, so the error is reported and the memory keeps 3.
TEST_F(EngineTest, MemoryKeyAfterAnErrorInItsResult) {
    E->SetMemory(3);
    Keys("1 / 0 M+");
    EXPECT_EQ(E->Memory(), 3);
    EXPECT_EQ(E->GetDisplayStr(), "Error!");
    EXPECT_EQ(E->HistoryLines(), (Lines{"- - - - ERROR - - - -", "M+"}));
}

// 1E4932 + 1E4932 overflows. The register keeps its old value and the trail shows the error line
// and "M+".
TEST_F(EngineTest, MemoryOverflowKeepsTheRegisterAndReports) {
    E->SetMemory(1e4932L);
    Keys("1 E 4932 M+");
    EXPECT_EQ(E->Memory(), 1e4932L);
    EXPECT_EQ(E->GetLastError(), "Floating point overflow");
    EXPECT_EQ(E->HistoryLines(), (Lines{"- - - - ERROR - - - -", "M+"}));
}

// MR drops the typed 7 and pushes 4 without firing the memory event. MC fires it but leaves the
// calculation and the display alone.
TEST_F(EngineTest, MemoryClearAndRecall) {
    E->SetMemory(4);
    Events.clear();
    Keys("7 MR");
    EXPECT_EQ(E->Entry(), "");
    EXPECT_EQ(E->GetDisplayStr(), "4.0000");
    EXPECT_EQ(Operands(), (std::vector<Extended>{4}));
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "memory"), 0);
    Keys("MC");
    EXPECT_EQ(E->Memory(), 0);
    EXPECT_EQ(Events.back(), "memory");
    EXPECT_EQ(Trail, (Lines{"MR", "MC"}));
    EXPECT_EQ(E->GetDisplayStr(), "4.0000"); // the calculation is not touched
}

// With memory history on, each memory key adds a "[M: value ]" line at two places. M+ gives 1.5 +
// 2.5 = 4.
TEST_F(EngineTest, MemoryLinesWithMemoryHistory) {
    E->SetMemoryHistory(true);
    E->SetDecimalPlaces(2);
    E->SetMemory(1.5L);
    E->InputValue(2.5L);
    NewLines();
    Keys("M+");
    EXPECT_EQ(NewLines(), (Lines{"M+", "[M: 4.00 ]"}));
    Keys("MR");
    EXPECT_EQ(NewLines(), (Lines{"MR", "[M: 4.00 ]"}));
    Keys("MC");
    EXPECT_EQ(NewLines(), (Lines{"MC", "[M: 0.00 ]"}));
    EXPECT_EQ(E->GetMemoryContents(), "0.00");
}

// SetMemory fires even when the value is unchanged. For NaN it fires too, but the value is not
// stored.
TEST_F(EngineTest, SetMemoryAlwaysFires) {
    E->SetMemory(0);
    E->SetMemory(0);
    E->SetMemory(NAN); // no number: not stored
    EXPECT_EQ(E->Memory(), 0);
    EXPECT_EQ(Events, (std::vector<std::string>{"memory", "memory", "memory"}));
}

TEST_F(EngineTest, MemorySurvivesAllClearAndErrors) {
    E->SetMemory(9);
    Keys("AC 1 / 0 =");
    EXPECT_EQ(E->Memory(), 9);
}

// "1 + 2 line" writes "1.0000", "+" and a separator, while 2 is still the entry. After
// ClearHistory, "=" writes 2, "=" and 1+2 = 3.
TEST_F(EngineTest, HistoryStore) {
    EXPECT_EQ(E->GetLastHistoryEntry(), "");
    Keys("1 + 2 line");
    EXPECT_EQ(E->GetHistoryLength(), 3);
    EXPECT_EQ(E->GetLastHistoryEntry(), "- - - - - - - - - - -");
    E->SetHistoryPosition(2);
    EXPECT_EQ(E->HistoryPosition(), 2);
    E->ClearHistory();
    EXPECT_EQ(E->GetHistoryLength(), 0);
    EXPECT_EQ(E->GetHistoryPosition(), -1);
    Keys("=");
    EXPECT_EQ(E->HistoryLines(), (Lines{"2.0000", "=", "3.0000"}));
}

// With no handler taking each line, value lines get their text when the trail is read:
// the same lines a handler would have seen, with the places and decimal separator in force
// when each value was written, the held operator in front, and nothing of a cleared store.
TEST_F(EngineTest, TrailReadLaterHasTheLinesAHandlerWouldHaveSeen) {
    const std::string Keys1 = "12.5 + 3 * ( 4 - 1 ) =";
    const std::string Keys2 = "7 / 2 =";
    auto Run = [&](bool Listening, bool SameLine) {
        TVexlCalcEngine Engine;
        Lines Announced;
        if (Listening)
            Engine.OnHistoryChange = [&](TObject*) {
                Announced.push_back(Engine.GetLastHistoryEntry());
            };
        Engine.SetOperatorSameLine(SameLine);
        Engine.SetDecimalPlaces(2);
        Press(Engine, Keys1);
        // Between the two key runs the separator becomes ',' and the places 5. Before reading they
        // go back to '.' and 1. "3,50000" at the end therefore shows the second run's settings
        // were kept for its lines.
        DefaultFormatSettings().DecimalSeparator = ",";
        Engine.SetDecimalPlaces(5);
        Press(Engine, Keys2);
        DefaultFormatSettings().DecimalSeparator = ".";
        Engine.SetDecimalPlaces(1);
        const Lines Stored = Engine.HistoryLines();
        // A listening engine must store exactly the lines it announced.
        if (Listening) EXPECT_EQ(Stored, Announced);
        return Stored;
    };
    for (const bool SameLine : {false, true}) {
        SCOPED_TRACE(SameLine ? "operators on the value's line" : "operators on their own");
        const Lines Read = Run(false, SameLine);
        EXPECT_EQ(Read, Run(true, SameLine));
        EXPECT_EQ(Read.front(), "12.50");
        // 7/2 = 3.5 is written with five places and a comma. With the operator on the value's line
        // it carries the held "=".
        EXPECT_EQ(Read.back(), SameLine ? "= 3,50000" : "3,50000");
    }

    TVexlCalcEngine Engine;
    Press(Engine, "1 + 2 =");
    EXPECT_EQ(Engine.GetLastHistoryEntry(), "3.0000");
    Press(Engine, "5 +");
    Engine.ClearHistory();
    // The pending 5 + 6 gives 11, and the stored trail holds only what followed ClearHistory.
    Press(Engine, "6 =");
    EXPECT_EQ(Engine.HistoryLines(), (Lines{"6.0000", "=", "11.0000"}));
}

TEST_F(EngineTest, HeldOperatorSurvivesClearsAndIsReplaced) {
    E->SetOperatorSameLine(true);
    E->SetDecimalPlaces(2);
    Keys("2 + ( 3 + 4 ) =");
    // The "(" takes the place of the held "+" on its line, while ")" gets a line of its own. 2 +
    // (3+4) = 9.
    EXPECT_EQ(Trail, (Lines{"2.00", "( 3.00", "+ 4.00", ")", "= 9.00"}));
    Keys("5 +");
    EXPECT_EQ(E->HistoryHold(), "+");
    Keys("AC");
    EXPECT_EQ(E->HistoryHold(), "+");
    // AC kept the held "+", so the separator line is printed after it.
    Keys("line");
    EXPECT_EQ(Trail.back(), "+ - - - - - - - - - - -");
    Trail.clear();
    Keys("AC 5 =");
    // The separator line used up the hold, so after AC, "=" starts a line of its own.
    EXPECT_EQ(Trail, (Lines{"5.00", "= 5.00"}));
}

// Variables 0 to 9 take finite values. Indexes outside that range read 0 and ignore writes,
// infinity is not stored, and AC leaves all of them alone.
TEST_F(EngineTest, Variables) {
    E->SetVariable(3, 2.5L);
    EXPECT_EQ(E->GetVariable(3), 2.5L);
    EXPECT_EQ(E->GetVariable(10), 0);
    EXPECT_EQ(E->GetVariable(-1), 0);
    E->SetVariable(10, 5);
    E->SetVariable(-1, 5);
    E->SetVariable(4, INFINITY);
    for (Integer I = 0; I <= 9; ++I) EXPECT_EQ(E->GetVariable(I), I == 3 ? 2.5L : 0) << I;
    Keys("AC");
    EXPECT_EQ(E->GetVariable(3), 2.5L);
}

// ---------------------------------------------------------------------------------------
// Expressions

struct ExprCase {
    // The fields follow KeyCase's defaults. Value is the expected result and Error the expected
    // last error text.
    const char* Name;
    const char* Expression;
    Extended Value;
    const char* Error = "";
    bool Prefix = true;
    TVexlAngleMode Angle = amRadians;
    bool IgnoreError = false;
};

class Expressions : public EngineTest, public ::testing::WithParamInterface<ExprCase> {};

// Variables 1 and 2 are set to 2.5 and -4 before every case. The tolerance is 1e-12 times the
// larger of 1 and |Value|; for 1024 it is about 1.0e-9.
TEST_P(Expressions, Evaluate) {
    const ExprCase& C = GetParam();
    E->SetPrefixFunctions(C.Prefix);
    E->SetAngleMode(C.Angle);
    E->IgnoreError = C.IgnoreError;
    E->SetVariable(1, 2.5L);
    E->SetVariable(2, -4);
    const Extended R = E->EvaluateStr(C.Expression);
    EXPECT_NEAR(static_cast<double>(R), static_cast<double>(C.Value),
                1e-12 * std::max(1.0, std::fabs(static_cast<double>(C.Value))));
    EXPECT_EQ(E->GetLastError(), C.Error);
    if (std::string(C.Error).empty())
        EXPECT_EQ(ErrorCount, 0);
    else
        EXPECT_EQ(E->GetDisplayStr(), "Error!");
}

std::string ExprName(const ::testing::TestParamInfo<ExprCase>& Info) {
    return Info.param.Name;
}

// Worked values: "3x2" is 6, and "var1 x 2" is 2.5*2 = 5. "sin3" splits off one trailing digit,
// giving sin of 3 radians, about 0.1411. "sin30" splits off only one, leaving "sin3" unknown. In
// postfix mode, "sin 30" applies sin to nothing first, so 30 is the result. "5 madd mr + mr" is
// 5+5. "2 + * " ends in a blank, so the trailing operators stay and the equation is invalid.
INSTANTIATE_TEST_SUITE_P(
    Words, Expressions,
    ::testing::Values(
        ExprCase{"TimesBracket", "2 x (3 + 4)", 14}, ExprCase{"DigitAfterX", "3x2", 6},
        ExprCase{"XPi", "2xpi", 2 * 3.14159265358979323846L},
        ExprCase{"ExponentWithDigit", "2e3+1", 2001},
        ExprCase{"ExponentWithSign", "1.5e-3", 0.0015L},
        ExprCase{"PrefixSin", "sin 30", 0.5L, "", true, amDegrees},
        ExprCase{"PostfixSinBeforeNumber", "sin 30", 30, "", false, amDegrees},
        ExprCase{"PostfixSinAfterNumber", "30 sin", 0.5L, "", false, amDegrees},
        ExprCase{"TrailingOperatorRemoved", "2 +", 2},
        ExprCase{"TrailingOperatorsRemoved", "2+*x", 2},
        ExprCase{"BlankStopsTheRemoval", "2 + * ", 0, "Invalid Equation"},
        ExprCase{"UnknownWord", "foo + 1", 0, "Unknown Function - foo"},
        ExprCase{"UnknownWordIgnored", "foo + 1", 0, "", true, amRadians, true},
        ExprCase{"UpperCase", "SIN 30", 0.5L, "", true, amDegrees},
        ExprCase{"OneTrailingDigitSplit", "sin3", 0.14112000805986722L},
        ExprCase{"OnlyOneDigitSplit", "sin30", 0, "Unknown Function - sin3"},
        ExprCase{"Lg2StaysOneWord", "lg2 8", 3},
        ExprCase{"SignAfterPrefixFunction", "1 + sin -30", 0.5L, "", true, amDegrees},
        ExprCase{"Variable", "var1 x 2", 5}, ExprCase{"NegativeVariable", "3 x var2", -12},
        ExprCase{"Exp", "exp 1", 2.71828182845905L}, ExprCase{"ExponentMarkAlone", "e", 0},
        ExprCase{"Sqrt", "sqrt 16 + 1", 5},
        ExprCase{"ArcWords", "arcsin 1 + invcos 1", 90, "", true, amDegrees},
        ExprCase{"HypWords", "cosh 0 + hypsin 0 + tanh 0", 1},
        ExprCase{"InverseHypWords", "arcosh 1 + invhypsin 0 + hypinvtan 0", 0},
        ExprCase{"PlainFunctionWords", "abs -3 + floor 2.5 + ceil 2.5 + sgn -7", 7},
        ExprCase{"GammaWords", "gamma 5 + lngamma 1", 24}, ExprCase{"Log", "log 100", 2},
        ExprCase{"Ln", "ln 1", 0}, ExprCase{"Percent", "200 + 10%", 220},
        ExprCase{"Root", "27 @ 3", 3}, ExprCase{"Power", "2 ^ 10", 1024},
        ExprCase{"MemoryWords", "5 madd mr + mr", 10}, ExprCase{"Division", "7 / 2", 3.5L},
        ExprCase{"ThousandsSkipped", "1,234 + 1", 1235},
        ExprCase{"DivisionByZero", "1 / 0", 0, "Division by Zero"},
        ExprCase{"ErrorThenMoreKeys", "1 / 0 + 5", 0, "Invalid Equation"},
        ExprCase{"UnknownAfterNumber", "2 + 2abc", 0, "Unknown Function - abc"},
        ExprCase{"EmptyText", "", 0}, ExprCase{"BlanksOnly", " \t ", 0},
        ExprCase{"NonAsciiWord", "2 x \xC3\xA9", 0, "Unknown Function - \xC3\xA9"}),
    ExprName);

// EvaluateStr writes the lines the matching keys would, with "x" read as "*", and leaves LastCh
// '='. Later keys continue from 14.
TEST_F(EngineTest, EvaluateStrTrailAndState) {
    E->SetDecimalPlaces(2);
    const Extended R = E->EvaluateStr("2 x (3 + 4)");
    EXPECT_EQ(R, 14);
    EXPECT_EQ(E->HistoryLines(), (Lines{"2.00", "*", "(", "3.00", "+", "4.00", ")", "=", "14.00"}));
    EXPECT_EQ(E->LastCh(), '=');
    Keys("+ 1 =");
    EXPECT_EQ(E->GetDisplayStr(), "15.00");
}

// The angle names of the engine's language are read as the angle-mode words, looked up
// as the text is read (a later change of the table counts).
TEST_F(EngineTest, EvaluateStrReadsTheAngleNamesOfTheLanguage) {
    // The user abbreviation "Grd" is read in any case as the degree word and sets the mode.
    E->Strings().AddText(elUSER, ectDegAbbrev, "Grd");
    E->SetLanguage(elUSER);
    EXPECT_NEAR(E->EvaluateStr("grd sin 90"), 1, 1e-18L);
    EXPECT_EQ(E->AngleMode(), amDegrees);
    // The gradian text is added after the language was chosen and is still found, because lookup
    // happens as the text is read.
    E->Strings().AddText(elUSER, ectGraAbbrev, "Gon");
    EXPECT_NEAR(E->EvaluateStr("GON sin 100"), 1, 1e-18L);
    EXPECT_EQ(E->AngleMode(), amGradiants);
    // "bogen" is no angle name in the table, so it is reported as an unknown word.
    EXPECT_EQ(E->EvaluateStr("bogen sin 1"), 0);
    EXPECT_EQ(E->GetLastError(), "Unknown Function - bogen");
}

// The pending "5 + 7" is discarded. Memory keeps 3, which "mr" reads, giving 3*2 = 6.
TEST_F(EngineTest, EvaluateStrStartsWithAllClear) {
    Keys("5 + 7");
    E->SetMemory(3);
    E->EvaluateStr("mr x 2");
    EXPECT_EQ(E->GetDisplayStr(), "6.0000");
    EXPECT_EQ(E->Memory(), 3);
}

// The unknown word is reported before anything is pressed, so only the error line is announced,
// and the pending "1 +" is gone.
TEST_F(EngineTest, EvaluateStrUnknownWordReport) {
    Keys("1 +");
    Trail.clear();
    EXPECT_EQ(E->EvaluateStr("2 + foo"), 0);
    EXPECT_EQ(E->GetDisplayStr(), "Error!");
    EXPECT_EQ(E->HistoryLines(), Lines{"- - - - ERROR - - - -"});
    EXPECT_EQ(Trail, Lines{"- - - - ERROR - - - -"}); // nothing of the expression was pressed
    EXPECT_EQ(ErrorCount, 1);
    EXPECT_EQ(E->OperatorCount(), 0);
}

// The word list others show (the command-line prompt's help) is the reader's own: each
// word is read, in any case, and none is listed twice.
TEST_F(EngineTest, ExpressionWordsAreTheWordsTheReaderKnows) {
    // Each listed word, upper-cased after "1 ", must avoid the unknown-word error, and no word may
    // be listed twice.
    std::set<std::string> Seen;
    for (const auto& Entry : ExpressionWords()) {
        const std::string Word(Entry.Word);
        EXPECT_TRUE(Seen.insert(Word).second) << Word;
        std::string Upper = Word;
        for (char& C : Upper) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
        E->EvaluateStr("1 " + Upper);
        EXPECT_EQ(E->GetLastError().find("Unknown Function"), std::string::npos) << Word;
    }
    for (const char* Word : {"sqrt", "lngamma", "hypinvtan", "pi", "rnd", "mc", "madd", "x", "e"})
        EXPECT_EQ(Seen.count(Word), 1u) << Word;
    EXPECT_EQ(Seen.count("foo"), 0u);
    E->SetVariable(3, 2.5);
    // The variable prefix followed by 3 reads variable 3, so 2.5*2 = 5.
    EXPECT_EQ(E->EvaluateStr(std::string(VariableWordPrefix) + "3 x 2"), 5);
}

// The currency string is removed wherever it stands, in any case: "$12.50" becomes 12.5, and "eur"
// and "Eur" both go, leaving 12*2 = 24.
TEST_F(EngineTest, EvaluateStrRemovesTheCurrencyString) {
    DefaultFormatSettings().CurrencyString = "$";
    EXPECT_EQ(E->EvaluateStr("$12.50 x 2"), 25);
    DefaultFormatSettings().CurrencyString = "EUR";
    EXPECT_EQ(E->EvaluateStr("12 eur x 2 Eur"), 24);
}

// Letters beyond ASCII are lowered before lookup, so the error names the lower-case word. The
// currency "zł" matches "ZŁ".
TEST_F(EngineTest, EvaluateStrLowersLettersBeyondAscii) {
    EXPECT_EQ(E->EvaluateStr("2 x \u00C4\u00D6\u0141\u03A3\u0416"), 0);
    EXPECT_EQ(E->GetLastError(), "Unknown Function - \u00E4\u00F6\u0142\u03C3\u0436");
    DefaultFormatSettings().CurrencyString = "z\u0142";
    EXPECT_EQ(E->EvaluateStr("12 Z\u0141 x 2"), 24);
}

// Evaluating clears the error left by the earlier 1/0.
TEST_F(EngineTest, EvaluateStrEmptiesTheLastError) {
    Keys("1 / 0 =");
    E->EvaluateStr("1 + 1");
    EXPECT_EQ(E->GetLastError(), "");
}

// With a comma decimal, "1.234,5" reads as 1234.5, and doubled gives 2469. Without a formatter the
// display is ungrouped with four places. "var0" still reads variable 0.
TEST_F(EngineTest, EvaluateStrWithCommaDecimalSeparator) {
    TFormatSettings S = InvariantFormatSettings();
    S.DecimalSeparator = ",";
    S.ThousandSeparator = ".";
    DefaultFormatSettings() = S;
    EXPECT_EQ(E->EvaluateStr("1.234,5 x 2"), 2469);
    EXPECT_EQ(E->GetDisplayStr(), "2469,0000");
    E->SetVariable(0, 0.25L);
    EXPECT_EQ(E->EvaluateStr("var0 + 1"), 1.25L);
}

// ---------------------------------------------------------------------------------------
// Separators and the attached formatter

TEST_F(EngineTest, SystemSeparatorsWithoutFormatter) {
    // The decimal key inserts ',' and the comma key inserts the three-byte narrow no-break space.
    // One backspace removes all three bytes. 1.25*2 = 2.5.
    TFormatSettings S = InvariantFormatSettings();
    S.DecimalSeparator = ",";
    S.ThousandSeparator = "\xE2\x80\xAF"; // narrow no-break space
    DefaultFormatSettings() = S;
    Keys("1 . 25 ,");
    EXPECT_EQ(E->Entry(), "1,25\xE2\x80\xAF");
    Keys("bs");
    EXPECT_EQ(E->Entry(), "1,25");
    Keys("* 2 =");
    EXPECT_EQ(E->GetDisplayStr(), "2,5000");
}

class EngineFormatterTest : public EngineTest {
protected:
    // The formatter groups thousands, trims trailing zeros and uses scientific form outside 1e-7
    // to 1e9. Attaching it registers the engine as its observer.
    void SetUp() override {
        EngineTest::SetUp();
        F = std::make_unique<TVexlFloatFormatter>();
        F->SetShowThousands(true);
        F->SetTrimTrailingZeroes(true);
        F->SetSciRange(true);
        F->SetSciMax(1e9);
        F->SetSciMin(1e-7);
        E->SetFormatter(F.get());
    }
    // The engine goes first, unregistering from F. Then F is freed, and the base restores the
    // settings.
    void TearDown() override {
        E.reset();
        F.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<TVexlFloatFormatter> F;
};

TEST_F(EngineFormatterTest, DisplayRuleOfTheApplicationFormatter) {
    struct Case {
        const char* Keys;
        const char* Display;
    };
    // 1000000001 lies above 1e9 and shows "1E+9" once trimmed. 1e-7 is not below the minimum, so
    // it rounds to "0" at four places, while 1e-8 is below and shows "1E-8". -0.00012 rounds to
    // "-0.0001".
    const std::vector<Case> Cases = {
        {"0 =", "0"},
        {"1234567.5 =", "1,234,567.5"},
        {"2.25 +/- =", "-2.25"},
        {"1 / 3 =", "0.3333"},
        {"1000000000 =", "1,000,000,000"},
        {"1000000001 =", "1E+9"},
        {"12345678901 =", "1.2346E+10"},
        {"0.0000001 =", "0"},
        {"0.00000001 =", "1E-8"},
        {"0.00012 +/- =", "-0.0001"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        Keys("AC");
        Keys(C.Keys);
        EXPECT_EQ(E->GetDisplayStr(), C.Display);
    }
}

// Grouping is applied to the display only, never to the entry or the exponent's digits. Lakh
// formatting groups 1234567 as "12,34,567".
TEST_F(EngineFormatterTest, EntryIsGroupedOnTheDisplayOnly) {
    Keys("1234567");
    EXPECT_EQ(E->GetDisplayStr(), "1,234,567");
    EXPECT_EQ(E->Entry(), "1234567");
    Keys(". 25");
    EXPECT_EQ(E->GetDisplayStr(), "1,234,567.25");
    Keys("AC 12345 E 1234");
    EXPECT_EQ(E->GetDisplayStr(), "12,345E1234"); // exponent digits are not grouped
    F->SetLakhFormatting(true);
    Keys("AC 1234567");
    EXPECT_EQ(E->GetDisplayStr(), "12,34,567");
}

// The display is grouped when it is read, yet shows what SetDisplay was given with the
// grouping and separators in force at that key: later changes of the formatter wait for the
// next key, as they did when every key grouped at once.
TEST_F(EngineFormatterTest, DisplayKeepsTheGroupingOfItsKey) {
    // The display read after a formatter change still shows the grouping of its key; the next key
    // applies the change.
    Keys("1234567");
    F->SetShowThousands(false);
    EXPECT_EQ(E->GetDisplayStr(), "1,234,567");
    Keys("8");
    EXPECT_EQ(E->GetDisplayStr(), "12345678");
    F->SetShowThousands(true);
    Keys("9");
    TFormatSettings Own = InvariantFormatSettings();
    Own.ThousandSeparator = "'";
    F->Settings()->SetFormatSettings(Own);
    EXPECT_EQ(E->GetDisplayStr(), "123,456,789");
    Keys("0");
    EXPECT_EQ(E->GetDisplayStr(), "1'234'567'890");
}

// Keys that change or empty the entry without showing it again: the display keeps the text
// it had, read after the key.
TEST_F(EngineFormatterTest, DisplayKeepsItsTextWhenTheEntryChangesUnseen) {
    // Keys that commit, reset or empty the entry without re-showing it leave the display text of
    // the previous key.
    const struct {
        const char* Keys;
        const char* Display;
        const char* Entry;
    } Cases[] = {
        {"1234567 +", "1,234,567", ""}, // committed to the stack
        {"- 0 0", "-00", "-0"},         // leading zeros reset
        {"1234 M+", "1,234", ""},       // memory key
        {"9999 C", "0", ""},            // clear entry
        {"1234 . 5 bs bs", "1,234", "1234"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Keys);
        Keys("AC");
        Keys(C.Keys);
        EXPECT_EQ(E->GetDisplayStr(), C.Display);
        EXPECT_EQ(E->Entry(), C.Entry);
    }
}

// A long typed entry: every digit kept and grouped whole on the display.
TEST_F(EngineFormatterTest, LongEntryIsKeptAndGroupedWhole) {
    // Digits 1 to 9 repeat over 3000 places. Grouping 3000 digits in threes needs (3000-1)/3 = 999
    // separators.
    std::string Digits;
    for (int I = 0; I < 3000; ++I) {
        const int D = 1 + I % 9;
        E->InputDigit(static_cast<TVexlZeroToNine>(D));
        Digits += static_cast<char>('0' + D);
    }
    EXPECT_EQ(E->Entry(), Digits);
    const std::string Expected = InsertThousandSeparators(Digits, InvariantFormatSettings());
    EXPECT_EQ(E->GetDisplayStr(), Expected);
    EXPECT_EQ(std::count(Expected.begin(), Expected.end(), ','), 999);
}

// The result line carries the same grouping as the display.
TEST_F(EngineFormatterTest, ResultLineCarriesTheDisplayGrouping) {
    Keys("1234567 =");
    EXPECT_EQ(Trail, (Lines{"1,234,567", "=", "1,234,567"}));
}

// The formatter's own settings rule the keys too: the comma key inserts '.', and the decimal key
// inserts ','. 1234.5*2 = 2469 is shown "2.469" with the zeros trimmed.
TEST_F(EngineFormatterTest, FormatterSeparatorsRuleTheEngine) {
    TFormatSettings Own = InvariantFormatSettings();
    Own.DecimalSeparator = ",";
    Own.ThousandSeparator = ".";
    F->Settings()->SetFormatSettings(Own);
    Keys("1 , 234 . 5");
    EXPECT_EQ(E->Entry(), "1.234,5");
    EXPECT_EQ(E->GetDisplayStr(), "1.234,5");
    Keys("* 2 =");
    EXPECT_EQ(E->GetDisplayStr(), "2.469");
    EXPECT_EQ(E->GetAsFloat(), 2469);
    EXPECT_EQ(E->GetMemoryContents(), "0");
}

// Freeing the formatter clears the engine's link, and the engine falls back to four fixed places
// without grouping.
TEST_F(EngineFormatterTest, FreedFormatterDropsTheLink) {
    EXPECT_TRUE(F->IsObserver(E.get()));
    F.reset();
    EXPECT_EQ(E->Formatter(), nullptr);
    Keys("1234.5 =");
    EXPECT_EQ(E->GetDisplayStr(), "1234.5000");
}

// Setting another formatter or none moves the engine's registration. Destroying the engine leaves
// F with no observers.
TEST_F(EngineFormatterTest, ChangingTheFormatterMovesTheRegistration) {
    TVexlFloatFormatter Other;
    E->SetFormatter(&Other);
    EXPECT_FALSE(F->IsObserver(E.get()));
    EXPECT_TRUE(Other.IsObserver(E.get()));
    E->SetFormatter(nullptr);
    EXPECT_FALSE(Other.IsObserver(E.get()));
    E->SetFormatter(F.get());
    E.reset(); // destruction unregisters
    EXPECT_EQ(F->ObserverCount(), 0);
}

TEST_F(EngineFormatterTest, DecimalPlacesArePassedToTheFormatter) {
    F->SetTrimTrailingZeroes(false);
    E->SetDecimalPlaces(2);
    Keys("1 / 3 =");
    EXPECT_EQ(E->GetDisplayStr(), "0.33");
    E->SetDecimalPlaces(6);
    EXPECT_EQ(E->GetDisplayStr(), "0.333333");
}

// The exception from the handler is caught and reported as the engine's error, with the
// exception's message as the error text.
TEST_F(EngineFormatterTest, RaisingCustomSettingsHandlerIsReported) {
    F->OnCustomFormatting = [](TObject*, TFormatSettings&) { throw EConvertError("no settings"); };
    Keys("2 + 3 =");
    EXPECT_EQ(E->GetDisplayStr(), "Error!");
    EXPECT_EQ(E->GetLastError(), "no settings");
}

} // namespace
