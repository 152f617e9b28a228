// Every function of the calculator against a reference table computed at 50 digits
// (tests/vexl/reference/functions.ref, written by make-reference.py beside it).
//
// Each row names a function, the angle mode, exact 64-bit arguments and the exact value.
// The arguments go into the engine as values, the function's keys are pressed, and the
// result's 18 significant digits (as the display shows them at 18 places) must lie within
// the row's number of units of the 18th digit of the exact value: one, or two where the
// argument's own rounding to 64 bits moves the exact value by a unit or more.
#include "Vexl.Calculator.Engine.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vexl;
using namespace vexl::test;

namespace {

struct TReferenceRow {
    int Line = 0;
    std::string Name;
    std::string Mode;
    std::vector<Extended> Args;
    std::vector<std::string> ArgTexts;
    std::string Exact;
    int Units = 1;
};

Extended ParseHexFloat(const std::string& Text) {
    char* End = nullptr;
    const Extended X = std::strtold(Text.c_str(), &End);
    if (End != Text.c_str() + Text.size()) ADD_FAILURE() << "bad argument " << Text;
    return X;
}

std::vector<TReferenceRow> ReadReference() {
    std::vector<TReferenceRow> Rows;
    std::ifstream In(QUILLON_REFERENCE_FILE);
    if (!In) {
        ADD_FAILURE() << "cannot read " << QUILLON_REFERENCE_FILE;
        return Rows;
    }
    std::string Text;
    int Line = 0;
    while (std::getline(In, Text)) {
        ++Line;
        if (Text.empty() || Text[0] == '#') continue;
        std::istringstream Fields(Text);
        std::vector<std::string> Tokens;
        for (std::string T; Fields >> T;) Tokens.push_back(T);
        if (Tokens.size() < 4) {
            ADD_FAILURE() << "line " << Line << ": too few fields";
            continue;
        }
        TReferenceRow Row;
        Row.Line = Line;
        Row.Name = Tokens[0];
        Row.Mode = Tokens[1];
        for (size_t I = 2; I + 2 < Tokens.size(); ++I) {
            Row.ArgTexts.push_back(Tokens[I]);
            Row.Args.push_back(ParseHexFloat(Tokens[I]));
        }
        Row.Exact = Tokens[Tokens.size() - 2];
        Row.Units = std::stoi(Tokens.back());
        Rows.push_back(std::move(Row));
    }
    return Rows;
}

// A decimal number as sign, integer digits and a power of ten: Value = Digits * 10^Power.
struct TDecimal {
    bool Negative = false;
    __int128 Digits = 0;
    int Power = 0;
};

TDecimal ParseDecimal(const std::string& Text) {
    TDecimal D;
    size_t I = 0;
    if (Text[I] == '-') {
        D.Negative = true;
        ++I;
    }
    int Fraction = 0;
    bool InFraction = false;
    for (; I < Text.size() && Text[I] != 'e' && Text[I] != 'E'; ++I) {
        if (Text[I] == '.') {
            InFraction = true;
            continue;
        }
        D.Digits = D.Digits * 10 + (Text[I] - '0');
        if (InFraction) ++Fraction;
    }
    int Exponent = 0;
    if (I < Text.size()) Exponent = std::stoi(Text.substr(I + 1));
    D.Power = Exponent - Fraction;
    return D;
}

__int128 Pow10(int N) {
    __int128 R = 1;
    for (int I = 0; I < N; ++I) R *= 10;
    return R;
}

// The distance of X's 18 significant digits from the exact value, in units of the 18th
// digit; -1 when the signs differ. Both are brought to a common power of ten and compared
// as integers, so nothing is lost to rounding on the way.
double UnitsOff(Extended X, const std::string& ExactText) {
    char Buffer[64];
    const auto Result =
        std::to_chars(Buffer, Buffer + sizeof Buffer, X, std::chars_format::scientific, 17);
    const TDecimal Shown = ParseDecimal(std::string(Buffer, Result.ptr));
    const TDecimal Exact = ParseDecimal(ExactText);
    if (Shown.Digits != 0 && Exact.Digits != 0 && Shown.Negative != Exact.Negative) return -1;
    const int Common = std::min(Shown.Power, Exact.Power);
    if (Shown.Power - Common > 30 || Exact.Power - Common > 30) return 1e30;
    const __int128 A = Shown.Digits * Pow10(Shown.Power - Common);
    const __int128 B = Exact.Digits * Pow10(Exact.Power - Common);
    const __int128 Diff = A > B ? A - B : B - A;
    return static_cast<double>(Diff) / static_cast<double>(Pow10(Shown.Power - Common));
}

void Press(TVexlCalcEngine& E, const std::string& Name) {
    static const std::map<std::string, std::function<void(TVexlCalcEngine&)>> Keys = {
        {"sin", [](TVexlCalcEngine& E) { E.DoSin(); }},
        {"cos", [](TVexlCalcEngine& E) { E.DoCos(); }},
        {"tan", [](TVexlCalcEngine& E) { E.DoTan(); }},
        {"arcsin", [](TVexlCalcEngine& E) { E.DoInv(), E.DoSin(); }},
        {"arccos", [](TVexlCalcEngine& E) { E.DoInv(), E.DoCos(); }},
        {"arctan", [](TVexlCalcEngine& E) { E.DoInv(), E.DoTan(); }},
        {"sinh", [](TVexlCalcEngine& E) { E.DoHyp(), E.DoSin(); }},
        {"cosh", [](TVexlCalcEngine& E) { E.DoHyp(), E.DoCos(); }},
        {"tanh", [](TVexlCalcEngine& E) { E.DoHyp(), E.DoTan(); }},
        {"arsinh", [](TVexlCalcEngine& E) { E.DoInv(), E.DoHyp(), E.DoSin(); }},
        {"arcosh", [](TVexlCalcEngine& E) { E.DoInv(), E.DoHyp(), E.DoCos(); }},
        {"artanh", [](TVexlCalcEngine& E) { E.DoInv(), E.DoHyp(), E.DoTan(); }},
        {"log", [](TVexlCalcEngine& E) { E.DoLog(); }},
        {"ln", [](TVexlCalcEngine& E) { E.DoLN(); }},
        {"lg2", [](TVexlCalcEngine& E) { E.DoLg2(); }},
        {"10^x", [](TVexlCalcEngine& E) { E.DoInv(), E.DoLog(); }},
        {"e^x", [](TVexlCalcEngine& E) { E.DoInv(), E.DoLN(); }},
        {"2^x", [](TVexlCalcEngine& E) { E.DoInv(), E.DoLg2(); }},
        {"sqrt", [](TVexlCalcEngine& E) { E.DoSqRoot(); }},
        {"sqr", [](TVexlCalcEngine& E) { E.DoSquare(); }},
        {"gamma", [](TVexlCalcEngine& E) { E.DoGamma(); }},
        {"lngamma", [](TVexlCalcEngine& E) { E.DoLnGamma(); }},
        {"pow", [](TVexlCalcEngine& E) { E.DoPower(); }},
        {"root", [](TVexlCalcEngine& E) { E.DoInv(), E.DoPower(); }},
        {"pi", [](TVexlCalcEngine& E) { E.InputPi(); }},
        {"econst", [](TVexlCalcEngine& E) { E.InputNaturalConstant(); }},
        {"euler", [](TVexlCalcEngine& E) { E.InputGamma(); }},
        {"phi", [](TVexlCalcEngine& E) { E.InputGoldenRatio(); }},
        {"catalan", [](TVexlCalcEngine& E) { E.InputCatalansConstant(); }},
        {"lightspeed", [](TVexlCalcEngine& E) { E.InputSpeedOfLight(); }},
        {"gravity", [](TVexlCalcEngine& E) { E.InputGravity(); }},
    };
    const auto Key = Keys.find(Name);
    ASSERT_NE(Key, Keys.end()) << "unknown function " << Name;
    Key->second(E);
}

// The engine's value after the row's keys: the arguments entered as values, the function
// applied after its argument (postfix), a binary function completed with "=".
Extended Evaluate(const TReferenceRow& Row, std::string& Error) {
    TVexlCalcEngine E;
    E.SetPrefixFunctions(false);
    E.SetDecimalPlaces(18);
    E.SetAngleMode(Row.Mode == "deg" ? amDegrees : Row.Mode == "gra" ? amGradiants : amRadians);
    if (Row.Args.size() == 2) {
        E.InputValue(Row.Args[0]);
        Press(E, Row.Name);
        E.InputValue(Row.Args[1]);
        E.DoEquals();
    } else {
        if (Row.Args.size() == 1) E.InputValue(Row.Args[0]);
        Press(E, Row.Name);
    }
    Error = E.GetLastError();
    return E.GetAsFloat();
}

class ReferenceTest : public testing::TestWithParam<std::string> {};

const std::vector<TReferenceRow>& AllRows() {
    static const std::vector<TReferenceRow> Rows = ReadReference();
    return Rows;
}

std::vector<std::string> FunctionGroups() {
    std::vector<std::string> Groups;
    for (const TReferenceRow& Row : AllRows()) {
        const std::string Group = Row.Name + "_" + Row.Mode;
        if (std::find(Groups.begin(), Groups.end(), Group) == Groups.end()) Groups.push_back(Group);
    }
    return Groups;
}

TEST_P(ReferenceTest, EveryDigitShownIsRight) {
    ScopedDefaultSettings Settings;
    int Rows = 0;
    for (const TReferenceRow& Row : AllRows()) {
        if (Row.Name + "_" + Row.Mode != GetParam()) continue;
        ++Rows;
        std::string Error;
        const Extended X = Evaluate(Row, Error);
        std::ostringstream Where;
        Where << "line " << Row.Line << ": " << Row.Name << " (" << Row.Mode << ")";
        for (const std::string& A : Row.ArgTexts) Where << " " << A;
        if (!Error.empty()) {
            ADD_FAILURE() << Where.str() << " fails with \"" << Error << "\", exact " << Row.Exact;
            continue;
        }
        const double Off = UnitsOff(X, Row.Exact);
        char Shown[64];
        const auto R =
            std::to_chars(Shown, Shown + sizeof Shown, X, std::chars_format::scientific, 17);
        EXPECT_TRUE(Off >= 0 && Off <= Row.Units)
            << Where.str() << "\n  shown " << std::string(Shown, R.ptr) << "\n  exact " << Row.Exact
            << "\n  off by " << Off << " units (allowed " << Row.Units << ")";
    }
    EXPECT_GT(Rows, 0);
}

INSTANTIATE_TEST_SUITE_P(Functions, ReferenceTest, testing::ValuesIn(FunctionGroups()),
                         [](const testing::TestParamInfo<std::string>& Info) {
                             std::string Name;
                             for (char C : Info.param)
                                 Name += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
                             return Name;
                         });

} // namespace
