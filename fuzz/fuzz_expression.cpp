// libFuzzer target for the calculator engine. The first input byte sets the engine up
// (prefix or postfix functions, precedence, binary percent, IgnoreError, the angle mode,
// a formatter with multi-byte separators and a currency string, and the mode); the
// second byte the decimal places, OperatorSameLine, MemoryHistory and which hostile value
// the memory and the variables hold; a value mixed from the two picks the message
// language, the longest entry (MaxDisplayLength, 0 and 255 included) and the formatter's
// lakh grouping, leading zeroes and brackets for negatives. The rest is either an
// expression text for EvaluateStr or, in key mode, a sequence of keys of the calculator's
// key table, one byte per key. A text that begins with "#" is arithmetic mode: the bytes
// after it generate a whole-number expression (numbers, "+", "-", "*", brackets).
//
// Checked after every call: no exception escapes; the display, the memory text and every
// trail line show no infinity or NaN; the value on the display and the memory register
// are finite; the live parts of both stacks lie within their allocated slots. In
// arithmetic mode the result of EvaluateStr equals the value an independent evaluator
// gives the expression, with and without precedence, whenever that is exact.
#include "FuzzSupport.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Calculator.Keys.h"
#include "Vexl.Formatters.Numeric.h"
#include "Vexl.Globals.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace vexl;

namespace {

void CheckEngine(const TVexlCalcEngine& Engine) {
    if (const std::string Fault = fuzz::EngineFault(Engine); !Fault.empty())
        fuzz::Fail("engine invariant", Fault);
}

// Values at the edges of the Extended range for the memory and the variables.
Extended HostileValue(int Index) {
    switch (Index % 4) {
    case 0: return 0;
    case 1: return std::numeric_limits<Extended>::max();
    case 2: return -std::numeric_limits<Extended>::denorm_min();
    default: return 1e4000L;
    }
}

TFormatSettings MultiByteSettings() {
    TFormatSettings S = InvariantFormatSettings();
    S.DecimalSeparator = ",";
    S.ThousandSeparator = "\xE2\x80\xAF"; // U+202F NARROW NO-BREAK SPACE
    S.CurrencyString = "\xE2\x82\xAC";    // €
    return S;
}

// One key per byte: the ten digits, every other key of the calculator's key table, then
// the engine operations that no key stands for. The byte's high part picks the argument.
void PressKeyByte(TVexlCalcEngine& E, uint8_t Code) {
    const auto Table = CalcKeyTable();
    const size_t Keys = Table.size() - 1; // the digit key counts ten times
    const size_t Slots = 10 + Keys + 6;
    const size_t Slot = Code % Slots;
    const int Variant = static_cast<int>(Code / Slots);
    if (Slot < 10) {
        PressKey(E, TVexlCalcKey::Digit, static_cast<Integer>(Slot));
        return;
    }
    if (Slot < 10 + Keys) {
        // The table without its first row, the digit key.
        const TVexlCalcKeyInfo& Info = Table[Slot - 10 + 1];
        PressKey(E, Info.Key, Variant * 6 - 2, HostileValue(Variant));
        return;
    }
    switch (Slot - 10 - Keys) {
    case 0: E.DoResult(); break;
    case 1: E.InputConstant(HostileValue(Variant + 1)); break;
    case 2: E.InputString(Variant % 2 ? "1e4933" : "-1.5e-4950"); break;
    case 3: E.SetVariable(Variant, E.GetAsFloat()); break;
    case 4: E.SetDecimalPlaces(static_cast<Byte>(Variant * 6)); break;
    default: E.SetMemory(E.GetAsFloat()); break;
    }
}

// Whole-number arithmetic generated from bytes, as an expression text and as the value an
// independent evaluator gives it: numbers 0 to 255, "+", "-" and "*", brackets up to three
// deep, with or without precedence (without it, strictly from left to right, a bracket
// still a group). Exact: any value beyond 2^62 on the way makes the text unusable.
struct TArithmetic {
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
    int Terms = 0;
    std::vector<std::string> Tokens;

    uint8_t Next() { return Pos < Size ? Data[Pos++] : 0; }

    void Expression(int Depth) {
        Term(Depth);
        while (Pos < Size && Terms < 12) {
            const uint8_t B = Next();
            if (B % 4 == 3) break;
            Tokens.push_back(std::string(1, "+-*"[B % 3]));
            Term(Depth);
        }
    }
    void Term(int Depth) {
        ++Terms;
        const uint8_t B = Next();
        if (Depth < 3 && B % 5 == 0 && Pos < Size) {
            Tokens.push_back("(");
            Expression(Depth + 1);
            Tokens.push_back(")");
        } else {
            Tokens.push_back(std::to_string(Next()));
        }
    }
};

struct TEvaluator {
    const std::vector<std::string>& Tokens;
    bool Precedence;
    size_t Pos = 0;
    bool Exact = true;

    __int128 Apply(__int128 A, const std::string& Op, __int128 B) {
        const __int128 R = Op == "+" ? A + B : Op == "-" ? A - B : A * B;
        const __int128 Limit = static_cast<__int128>(1) << 62;
        if (R > Limit || R < -Limit) Exact = false;
        return Exact ? R : 0;
    }
    __int128 Factor() {
        if (Tokens[Pos] == "(") {
            ++Pos;
            const __int128 V = Sum();
            ++Pos; // ")"
            return V;
        }
        return std::stoi(Tokens[Pos++]);
    }
    __int128 Product() {
        __int128 V = Factor();
        while (Pos < Tokens.size() && Tokens[Pos] == "*") {
            ++Pos;
            V = Apply(V, "*", Factor());
        }
        return V;
    }
    __int128 Sum() {
        __int128 V = Precedence ? Product() : Factor();
        while (Pos < Tokens.size() && Tokens[Pos] != ")") {
            const std::string Op = Tokens[Pos++];
            V = Apply(V, Op, Precedence ? Product() : Factor());
        }
        return V;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 2) return 0;
    const uint8_t Setup = Data[0];
    const uint8_t More = Data[1];
    const bool KeyMode = (Setup & 0x80) != 0;
    fuzz::NoEscape([&] {
        TVexlFloatFormatter Formatter;
        TVexlCalcEngine Engine;
        Engine.SetPrefixFunctions((Setup & 0x01) != 0);
        Engine.SetPrecedence((Setup & 0x02) == 0);
        Engine.SetBinaryPercent((Setup & 0x04) != 0);
        Engine.IgnoreError = (Setup & 0x08) != 0;
        Engine.SetGradMode((Setup & 0x10) != 0);
        Engine.SetAngleMode(static_cast<TVexlAngleMode>((Setup >> 4) % 3));
        // Every combination of the two bytes gives one of these settings.
        const auto Mixed = static_cast<uint8_t>(Setup * 31 + More);
        Engine.SetLanguage(static_cast<TVexlLanguage>(Mixed % VexlLanguageCount));
        const Byte Lengths[] = {26, 0, 12, 255};
        Engine.SetMaxDisplayLength(Lengths[(Mixed >> 4) & 3]);
        if ((Setup & 0x40) != 0) {
            Formatter.Settings()->SetFormatSettings(MultiByteSettings());
            Formatter.SetShowThousands(true);
            Formatter.SetSciRange((More & 0x80) != 0);
            Formatter.SetTrimTrailingZeroes(true);
            Formatter.SetLakhFormatting((Mixed & 0x40) != 0);
            Formatter.SetLeadingZeroes((Mixed & 0x80) != 0);
            Formatter.SetBracketsForNegative((Mixed & 0x08) != 0);
            Engine.SetFormatter(&Formatter);
        }
        Engine.SetDecimalPlaces(static_cast<Byte>(More % 19));
        Engine.SetOperatorSameLine((More & 0x20) != 0);
        Engine.SetMemoryHistory((More & 0x40) != 0);
        Engine.SetMemory(HostileValue(More / 19));
        for (Integer I = 0; I < 10; ++I) Engine.SetVariable(I, HostileValue(I + More));
        CheckEngine(Engine);

        if (KeyMode) {
            for (size_t I = 2; I < Size; ++I) {
                PressKeyByte(Engine, Data[I]);
                CheckEngine(Engine);
            }
        } else if (Size > 2 && Data[2] == '#') {
            // Arithmetic mode: the engine's result agrees with the independent evaluation.
            TArithmetic Gen{Data + 3, Size - 3};
            Gen.Expression(0);
            std::string Text;
            for (const std::string& Token : Gen.Tokens) Text += Token + ((More & 1) ? " " : "");
            TEvaluator Eval{Gen.Tokens, Engine.Precedence()};
            const __int128 Expected = Eval.Sum();
            const Extended Result = Engine.EvaluateStr(Text);
            CheckEngine(Engine);
            // An entry shorter than a number's digits cannot take them.
            if (Eval.Exact && Engine.MaxDisplayLength() >= 12 &&
                Result != static_cast<Extended>(Expected))
                fuzz::Fail("EvaluateStr differs from the independent evaluation",
                           Text + " = " + std::to_string(static_cast<long long>(Expected)) +
                               ", engine " + std::to_string(static_cast<double>(Result)));
        } else {
            const std::string Text(reinterpret_cast<const char*>(Data + 2), Size - 2);
            const Extended Result = Engine.EvaluateStr(Text);
            if (!std::isfinite(Result)) fuzz::Fail("EvaluateStr result is not finite", Text);
            CheckEngine(Engine);
            // The engine holds the result as after "=": an operator continues from it.
            Engine.DoAdd();
            Engine.InputDigit(1);
            Engine.DoEquals();
            CheckEngine(Engine);
        }
        Engine.SetFormatter(nullptr);
    });
    return 0;
}
