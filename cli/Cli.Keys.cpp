#include "Cli.Keys.h"

#include "Cli.Args.h"
#include "Vexl.Calculator.Engine.h"

#include <map>
#include <sstream>

namespace quillon::cli {

namespace {

const std::map<std::string, TKeyCode>& NamedKeys() {
    static const std::map<std::string, TKeyCode> Table = {
        {"+", TKeyCode::Add},
        {"-", TKeyCode::Subtract},
        {"*", TKeyCode::Multiply},
        {"/", TKeyCode::Divide},
        {"^", TKeyCode::Power},
        {"%", TKeyCode::Percent},
        {"(", TKeyCode::LeftBracket},
        {")", TKeyCode::RightBracket},
        {"=", TKeyCode::Equals},
        {"E", TKeyCode::Exp},
        {"+/-", TKeyCode::ChangeSign},
        {"bs", TKeyCode::Backspace},
        {"C", TKeyCode::Clear},
        {"AC", TKeyCode::AllClear},
        {"inv", TKeyCode::Inv},
        {"hyp", TKeyCode::Hyp},
        {"sin", TKeyCode::Sin},
        {"cos", TKeyCode::Cos},
        {"tan", TKeyCode::Tan},
        {"log", TKeyCode::Log},
        {"ln", TKeyCode::Ln},
        {"lg2", TKeyCode::Lg2},
        {"sqrt", TKeyCode::SqRoot},
        {"sqr", TKeyCode::Square},
        {"1/x", TKeyCode::Invert},
        {"abs", TKeyCode::Abs},
        {"floor", TKeyCode::Floor},
        {"ceil", TKeyCode::Ceiling},
        {"sign", TKeyCode::Sign},
        {"gamma", TKeyCode::Gamma},
        {"lngamma", TKeyCode::LnGamma},
        {"angle", TKeyCode::ToggleAngle},
        {"pi", TKeyCode::Pi},
        {"econst", TKeyCode::NaturalConstant},
        {"euler", TKeyCode::EulerGamma},
        {"phi", TKeyCode::GoldenRatio},
        {"catalan", TKeyCode::Catalan},
        {"lightspeed", TKeyCode::SpeedOfLight},
        {"gravity", TKeyCode::Gravity},
        {"rnd", TKeyCode::Random},
        {"MC", TKeyCode::MemoryClear},
        {"MR", TKeyCode::MemoryRecall},
        {"M+", TKeyCode::MemoryAdd},
        {"M-", TKeyCode::MemorySubtract},
        {"line", TKeyCode::PaperLine},
    };
    return Table;
}

bool IsNumberRun(const std::string& Token) {
    for (char Ch : Token)
        if (!((Ch >= '0' && Ch <= '9') || Ch == '.' || Ch == ',')) return false;
    return !Token.empty();
}

} // namespace

std::vector<TKey> ParseKeys(const std::string& Run) {
    std::vector<TKey> Keys;
    std::istringstream Stream(Run);
    std::string Token;
    while (Stream >> Token) {
        if (IsNumberRun(Token)) {
            for (char Ch : Token) {
                TKey Key;
                if (Ch == '.')
                    Key.Code = TKeyCode::DecimalSeparator;
                else if (Ch == ',')
                    Key.Code = TKeyCode::ThousandSeparator;
                else {
                    Key.Code = TKeyCode::Digit;
                    Key.Number = Ch - '0';
                }
                Keys.push_back(Key);
            }
            continue;
        }
        if (auto It = NamedKeys().find(Token); It != NamedKeys().end()) {
            Keys.push_back(TKey{It->second, 0, 0});
            continue;
        }
        if (Token.rfind("round:", 0) == 0) {
            // The places of the rounding dialog: -18 to 18.
            std::string Text = Token.substr(6);
            vexl::Extended Places = 0;
            bool Whole =
                !Text.empty() && Text.find_first_not_of("-0123456789") == std::string::npos;
            if (!Whole || !ParseCNumber(Text, Places) || Places < -18 || Places > 18)
                throw EUsage("invalid key '" + Token + "': round:N needs N from -18 to 18");
            Keys.push_back(TKey{TKeyCode::Round, static_cast<int>(Places), 0});
            continue;
        }
        if (Token.rfind("value:", 0) == 0) {
            vexl::Extended X = 0;
            if (!ParseCNumber(Token.substr(6), X))
                throw EUsage("invalid key '" + Token +
                             "': value:X needs a finite number in C notation");
            Keys.push_back(TKey{TKeyCode::Value, 0, X});
            continue;
        }
        throw EUsage("unknown key '" + Token + "'");
    }
    return Keys;
}

void PressKey(vexl::TVexlCalcEngine& E, const TKey& Key) {
    switch (Key.Code) {
    case TKeyCode::Digit: E.InputDigit(static_cast<vexl::TVexlZeroToNine>(Key.Number)); break;
    case TKeyCode::DecimalSeparator: E.InputDecimalSeparator(); break;
    case TKeyCode::ThousandSeparator: E.InputThousandsSeparator(); break;
    case TKeyCode::Add: E.DoAdd(); break;
    case TKeyCode::Subtract: E.DoSubtract(); break;
    case TKeyCode::Multiply: E.DoMultiply(); break;
    case TKeyCode::Divide: E.DoDivide(); break;
    case TKeyCode::Power: E.DoPower(); break;
    case TKeyCode::Percent: E.DoPercent(); break;
    case TKeyCode::LeftBracket: E.InputLeftBracket(); break;
    case TKeyCode::RightBracket: E.InputRightBracket(); break;
    case TKeyCode::Equals: E.DoEquals(); break;
    case TKeyCode::Exp: E.DoExp(); break;
    case TKeyCode::ChangeSign: E.DoChangeSign(); break;
    case TKeyCode::Backspace: E.InputBackspace(); break;
    case TKeyCode::Clear: E.ClearDisplay(); break;
    case TKeyCode::AllClear: E.AllClear(); break;
    case TKeyCode::Inv: E.DoInv(); break;
    case TKeyCode::Hyp: E.DoHyp(); break;
    case TKeyCode::Sin: E.DoSin(); break;
    case TKeyCode::Cos: E.DoCos(); break;
    case TKeyCode::Tan: E.DoTan(); break;
    case TKeyCode::Log: E.DoLog(); break;
    case TKeyCode::Ln: E.DoLN(); break;
    case TKeyCode::Lg2: E.DoLg2(); break;
    case TKeyCode::SqRoot: E.DoSqRoot(); break;
    case TKeyCode::Square: E.DoSquare(); break;
    case TKeyCode::Invert: E.DoInvert(); break;
    case TKeyCode::Abs: E.DoAbs(); break;
    case TKeyCode::Floor: E.DoFloor(); break;
    case TKeyCode::Ceiling: E.DoCeiling(); break;
    case TKeyCode::Sign: E.DoSign(); break;
    case TKeyCode::Gamma: E.DoGamma(); break;
    case TKeyCode::LnGamma: E.DoLnGamma(); break;
    case TKeyCode::Round: E.DoRound(Key.Number); break;
    case TKeyCode::ToggleAngle: E.ToggleAngleMode(); break;
    case TKeyCode::Pi: E.InputPi(); break;
    case TKeyCode::NaturalConstant: E.InputNaturalConstant(); break;
    case TKeyCode::EulerGamma: E.InputGamma(); break;
    case TKeyCode::GoldenRatio: E.InputGoldenRatio(); break;
    case TKeyCode::Catalan: E.InputCatalansConstant(); break;
    case TKeyCode::SpeedOfLight: E.InputSpeedOfLight(); break;
    case TKeyCode::Gravity: E.InputGravity(); break;
    case TKeyCode::Random: E.InputRandom(); break;
    case TKeyCode::MemoryClear: E.MemoryClear(); break;
    case TKeyCode::MemoryRecall: E.MemoryRecall(); break;
    case TKeyCode::MemoryAdd: E.MemoryAdd(); break;
    case TKeyCode::MemorySubtract: E.MemorySubtract(); break;
    case TKeyCode::PaperLine: E.PaperLine(); break;
    case TKeyCode::Value: E.InputValue(Key.Value); break;
    }
}

} // namespace quillon::cli
