#include "Vexl.Calculator.Keys.h"

#include "Vexl.Calculator.Engine.h"
#include "Vexl.Math.Conversions.h"

#include <charconv>
#include <sstream>

namespace vexl {

namespace {

using K = TVexlCalcKey;
using A = TVexlCalcKeyArg;
using E = TVexlCalcEngine;

// One row per key, in the order of TVexlCalcKey (checked below).
constexpr TVexlCalcKeyInfo KeyTable[] = {
    {K::Digit, "digit", "", A::Digit,
     [](E& En, Integer N, Extended) { En.InputDigit(static_cast<TVexlZeroToNine>(N)); }},
    {K::DecimalSeparator, ".", "", A::None,
     [](E& En, Integer, Extended) { En.InputDecimalSeparator(); }},
    {K::ThousandsSeparator, ",", "", A::None,
     [](E& En, Integer, Extended) { En.InputThousandsSeparator(); }},
    {K::Exp, "E", "", A::None, [](E& En, Integer, Extended) { En.DoExp(); }},
    {K::ChangeSign, "+/-", "", A::None, [](E& En, Integer, Extended) { En.DoChangeSign(); }},
    {K::Backspace, "bs", "", A::None, [](E& En, Integer, Extended) { En.InputBackspace(); }},
    {K::Clear, "C", "", A::None, [](E& En, Integer, Extended) { En.ClearDisplay(); }},
    {K::AllClear, "AC", "", A::None, [](E& En, Integer, Extended) { En.AllClear(); }},
    {K::Value, "value", "", A::Value, [](E& En, Integer, Extended X) { En.InputValue(X); }},
    {K::Add, "+", "", A::None, [](E& En, Integer, Extended) { En.DoAdd(); }},
    {K::Subtract, "-", "", A::None, [](E& En, Integer, Extended) { En.DoSubtract(); }},
    {K::Multiply, "*", "", A::None, [](E& En, Integer, Extended) { En.DoMultiply(); }},
    {K::Divide, "/", "", A::None, [](E& En, Integer, Extended) { En.DoDivide(); }},
    {K::Power, "^", "", A::None, [](E& En, Integer, Extended) { En.DoPower(); }},
    {K::Percent, "%", "", A::None, [](E& En, Integer, Extended) { En.DoPercent(); }},
    {K::LeftBracket, "(", "", A::None, [](E& En, Integer, Extended) { En.InputLeftBracket(); }},
    {K::RightBracket, ")", "", A::None, [](E& En, Integer, Extended) { En.InputRightBracket(); }},
    {K::Equals, "=", "", A::None, [](E& En, Integer, Extended) { En.DoEquals(); }},
    {K::Inv, "inv", "", A::None, [](E& En, Integer, Extended) { En.DoInv(); }},
    {K::Hyp, "hyp", "", A::None, [](E& En, Integer, Extended) { En.DoHyp(); }},
    {K::ToggleAngle, "angle", "", A::None, [](E& En, Integer, Extended) { En.ToggleAngleMode(); }},
    {K::Radians, "rad", "", A::None, [](E& En, Integer, Extended) { En.SetAngleMode(amRadians); }},
    {K::Degrees, "deg", "", A::None, [](E& En, Integer, Extended) { En.SetAngleMode(amDegrees); }},
    {K::Grads, "gra", "", A::None, [](E& En, Integer, Extended) { En.SetAngleMode(amGradiants); }},
    {K::Sin, "sin", "", A::None, [](E& En, Integer, Extended) { En.DoSin(); }},
    {K::Cos, "cos", "", A::None, [](E& En, Integer, Extended) { En.DoCos(); }},
    {K::Tan, "tan", "", A::None, [](E& En, Integer, Extended) { En.DoTan(); }},
    {K::Log, "log", "", A::None, [](E& En, Integer, Extended) { En.DoLog(); }},
    {K::Ln, "ln", "", A::None, [](E& En, Integer, Extended) { En.DoLN(); }},
    {K::Lg2, "lg2", "", A::None, [](E& En, Integer, Extended) { En.DoLg2(); }},
    {K::SqRoot, "sqrt", "", A::None, [](E& En, Integer, Extended) { En.DoSqRoot(); }},
    {K::Square, "sqr", "", A::None, [](E& En, Integer, Extended) { En.DoSquare(); }},
    {K::Invert, "1/x", "", A::None, [](E& En, Integer, Extended) { En.DoInvert(); }},
    {K::Abs, "abs", "", A::None, [](E& En, Integer, Extended) { En.DoAbs(); }},
    {K::Floor, "floor", "", A::None, [](E& En, Integer, Extended) { En.DoFloor(); }},
    {K::Ceiling, "ceil", "", A::None, [](E& En, Integer, Extended) { En.DoCeiling(); }},
    {K::Sign, "sign", "", A::None, [](E& En, Integer, Extended) { En.DoSign(); }},
    {K::Gamma, "gamma", "", A::None, [](E& En, Integer, Extended) { En.DoGamma(); }},
    {K::LnGamma, "lngamma", "", A::None, [](E& En, Integer, Extended) { En.DoLnGamma(); }},
    {K::Round, "round", "", A::Places, [](E& En, Integer N, Extended) { En.DoRound(N); }},
    {K::Pi, "pi", "", A::None, [](E& En, Integer, Extended) { En.InputPi(); }},
    {K::NaturalConstant, "econst", "", A::None,
     [](E& En, Integer, Extended) { En.InputNaturalConstant(); }},
    {K::EulerGamma, "euler", "", A::None, [](E& En, Integer, Extended) { En.InputGamma(); }},
    {K::GoldenRatio, "phi", "", A::None, [](E& En, Integer, Extended) { En.InputGoldenRatio(); }},
    {K::Catalan, "catalan", "", A::None,
     [](E& En, Integer, Extended) { En.InputCatalansConstant(); }},
    {K::SpeedOfLight, "lightspeed", "light", A::None,
     [](E& En, Integer, Extended) { En.InputSpeedOfLight(); }},
    {K::Gravity, "gravity", "", A::None, [](E& En, Integer, Extended) { En.InputGravity(); }},
    {K::Random, "rnd", "", A::None, [](E& En, Integer, Extended) { En.InputRandom(); }},
    {K::MemoryClear, "MC", "", A::None, [](E& En, Integer, Extended) { En.MemoryClear(); }},
    {K::MemoryRecall, "MR", "", A::None, [](E& En, Integer, Extended) { En.MemoryRecall(); }},
    {K::MemoryAdd, "M+", "", A::None, [](E& En, Integer, Extended) { En.MemoryAdd(); }},
    {K::MemorySubtract, "M-", "", A::None, [](E& En, Integer, Extended) { En.MemorySubtract(); }},
    {K::PaperLine, "line", "", A::None, [](E& En, Integer, Extended) { En.PaperLine(); }},
};

constexpr bool TableInKeyOrder() {
    for (size_t I = 0; I < std::size(KeyTable); ++I)
        if (static_cast<size_t>(KeyTable[I].Key) != I) return false;
    return std::size(KeyTable) == static_cast<size_t>(K::PaperLine) + 1;
}
static_assert(TableInKeyOrder(), "one row per key, in the order of TVexlCalcKey");

// A run of digits, "." and "," is typed one key per character.
bool IsNumberRun(const std::string& Token) {
    return !Token.empty() && Token.find_first_not_of("0123456789.,") == std::string::npos;
}

} // namespace

std::span<const TVexlCalcKeyInfo> CalcKeyTable() {
    return KeyTable;
}

const TVexlCalcKeyInfo& CalcKeyInfo(TVexlCalcKey Key) {
    const auto Index = static_cast<size_t>(Key);
    return Index < std::size(KeyTable) ? KeyTable[Index] : KeyTable[static_cast<size_t>(K::Equals)];
}

bool FindCalcKey(const std::string& Name, TVexlCalcKey& Key) {
    if (Name.empty()) return false;
    for (const TVexlCalcKeyInfo& Info : KeyTable) {
        if (Info.Arg != A::None) continue;
        if (Name == Info.Name || Name == Info.Alias) {
            Key = Info.Key;
            return true;
        }
    }
    return false;
}

void PressKey(TVexlCalcEngine& Engine, TVexlCalcKey Key, Integer Number, Extended Value) {
    const auto Index = static_cast<size_t>(Key);
    if (Index < std::size(KeyTable)) KeyTable[Index].Press(Engine, Number, Value);
}

void PressKey(TVexlCalcEngine& Engine, const TVexlCalcKeyPress& Press) {
    PressKey(Engine, Press.Key, Press.Number, Press.Value);
}

std::string CalcKeyPressName(const TVexlCalcKeyPress& Press) {
    const TVexlCalcKeyInfo& Info = CalcKeyInfo(Press.Key);
    switch (Info.Arg) {
    case A::Digit: return std::to_string(Press.Number);
    case A::Places: return std::string(Info.Name) + ":" + std::to_string(Press.Number);
    case A::Value: {
        char Buffer[64];
        const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Press.Value);
        return std::string(Info.Name) + ":" +
               (Result.ec == std::errc() ? std::string(Buffer, Result.ptr) : std::string("?"));
    }
    default: return Info.Name;
    }
}

bool ParseCalcKeys(const std::string& Run, std::vector<TVexlCalcKeyPress>& Keys,
                   std::string& Error) {
    std::vector<TVexlCalcKeyPress> Read;
    std::istringstream Stream(Run);
    std::string Token;
    while (Stream >> Token) {
        if (IsNumberRun(Token)) {
            for (char Ch : Token) {
                if (Ch == '.')
                    Read.push_back({K::DecimalSeparator});
                else if (Ch == ',')
                    Read.push_back({K::ThousandsSeparator});
                else
                    Read.push_back({K::Digit, Ch - '0'});
            }
            continue;
        }
        if (TVexlCalcKey Key; FindCalcKey(Token, Key)) {
            Read.push_back({Key});
            continue;
        }
        if (Token.rfind("round:", 0) == 0) {
            // The places of the rounding tool: -18 to 18, a whole number.
            const std::string Text = Token.substr(6);
            Extended Places = 0;
            const bool Whole =
                !Text.empty() && Text.find_first_not_of("-0123456789") == std::string::npos;
            if (!Whole || !ParseCNumber(Text, Places) || Places < -18 || Places > 18) {
                Error = "invalid key '" + Token + "': round:N needs N from -18 to 18";
                return false;
            }
            Read.push_back({K::Round, static_cast<Integer>(Places)});
            continue;
        }
        if (Token.rfind("value:", 0) == 0) {
            Extended X = 0;
            if (!ParseCNumber(Token.substr(6), X)) {
                Error = "invalid key '" + Token + "': value:X needs a finite number in C notation";
                return false;
            }
            Read.push_back({K::Value, 0, X});
            continue;
        }
        Error = "unknown key '" + Token + "'";
        return false;
    }
    Keys.insert(Keys.end(), Read.begin(), Read.end());
    return true;
}

} // namespace vexl
