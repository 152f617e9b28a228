// Throughput of the calculator's hot paths: keys pressed on the engine, expressions
// evaluated by EvaluateStr, the fixed-point text every displayed value goes through, and
// long entries (typed, pasted, grouped) by their length. The counters report items per
// second (keys, expressions, conversions, digits).
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Formatters.Numeric.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.SysUtils.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using vexl::TVexlCalcEngine;

// A key sequence: each entry presses one key.
using TKeySequence = std::vector<void (*)(TVexlCalcEngine&)>;

void Digit(TVexlCalcEngine& E, int D) {
    E.InputDigit(static_cast<vexl::TVexlZeroToNine>(D));
}

// Typical sequences, each starting with AC so that the engine's trail store stays small:
// arithmetic with precedence, a bracketed expression with a prefix function, memory use.
const std::array<TKeySequence, 3>& Sequences() {
    static const std::array<TKeySequence, 3> All = {
        // AC 12.5 + 3 * 4 - 7 / 2 =
        TKeySequence{
            [](TVexlCalcEngine& E) { E.AllClear(); }, [](TVexlCalcEngine& E) { Digit(E, 1); },
            [](TVexlCalcEngine& E) { Digit(E, 2); },
            [](TVexlCalcEngine& E) { E.InputDecimalSeparator(); },
            [](TVexlCalcEngine& E) { Digit(E, 5); }, [](TVexlCalcEngine& E) { E.DoAdd(); },
            [](TVexlCalcEngine& E) { Digit(E, 3); }, [](TVexlCalcEngine& E) { E.DoMultiply(); },
            [](TVexlCalcEngine& E) { Digit(E, 4); }, [](TVexlCalcEngine& E) { E.DoSubtract(); },
            [](TVexlCalcEngine& E) { Digit(E, 7); }, [](TVexlCalcEngine& E) { E.DoDivide(); },
            [](TVexlCalcEngine& E) { Digit(E, 2); }, [](TVexlCalcEngine& E) { E.DoEquals(); }},
        // AC 2 * sin ( 30 + 15 ) ^ 2 =
        TKeySequence{
            [](TVexlCalcEngine& E) { E.AllClear(); }, [](TVexlCalcEngine& E) { Digit(E, 2); },
            [](TVexlCalcEngine& E) { E.DoMultiply(); }, [](TVexlCalcEngine& E) { E.DoSin(); },
            [](TVexlCalcEngine& E) { E.InputLeftBracket(); },
            [](TVexlCalcEngine& E) { Digit(E, 3); }, [](TVexlCalcEngine& E) { Digit(E, 0); },
            [](TVexlCalcEngine& E) { E.DoAdd(); }, [](TVexlCalcEngine& E) { Digit(E, 1); },
            [](TVexlCalcEngine& E) { Digit(E, 5); },
            [](TVexlCalcEngine& E) { E.InputRightBracket(); },
            [](TVexlCalcEngine& E) { E.DoPower(); }, [](TVexlCalcEngine& E) { Digit(E, 2); },
            [](TVexlCalcEngine& E) { E.DoEquals(); }},
        // AC 1234 M+ 56.78 sqrt M- MR 1/x =
        TKeySequence{
            [](TVexlCalcEngine& E) { E.AllClear(); }, [](TVexlCalcEngine& E) { Digit(E, 1); },
            [](TVexlCalcEngine& E) { Digit(E, 2); }, [](TVexlCalcEngine& E) { Digit(E, 3); },
            [](TVexlCalcEngine& E) { Digit(E, 4); }, [](TVexlCalcEngine& E) { E.MemoryAdd(); },
            [](TVexlCalcEngine& E) { Digit(E, 5); }, [](TVexlCalcEngine& E) { Digit(E, 6); },
            [](TVexlCalcEngine& E) { E.InputDecimalSeparator(); },
            [](TVexlCalcEngine& E) { Digit(E, 7); }, [](TVexlCalcEngine& E) { Digit(E, 8); },
            [](TVexlCalcEngine& E) { E.DoSqRoot(); },
            [](TVexlCalcEngine& E) { E.MemorySubtract(); },
            [](TVexlCalcEngine& E) { E.MemoryRecall(); }, [](TVexlCalcEngine& E) { E.DoInvert(); },
            [](TVexlCalcEngine& E) { E.DoEquals(); }},
    };
    return All;
}

void PinSettings() {
    vexl::DefaultFormatSettings() = vexl::InvariantFormatSettings();
}

// Keys per second for one typical sequence (argument: its index), with a trail listener
// as the window has one.
void BM_Keys(benchmark::State& State) {
    PinSettings();
    const TKeySequence& Keys = Sequences().at(static_cast<size_t>(State.range(0)));
    TVexlCalcEngine Engine;
    size_t Lines = 0;
    Engine.OnHistoryChange = [&](vexl::TObject*) { Lines += Engine.GetLastHistoryEntry().size(); };
    for (auto _ : State) {
        for (auto Press : Keys) Press(Engine);
        benchmark::DoNotOptimize(Engine.GetDisplayStr());
    }
    benchmark::DoNotOptimize(Lines);
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Keys.size()));
    State.SetLabel("keys");
}
BENCHMARK(BM_Keys)->DenseRange(0, 2);

// EvaluateStr per second for a typical expression of about 30 characters.
void BM_EvaluateStr(benchmark::State& State) {
    PinSettings();
    TVexlCalcEngine Engine;
    Engine.SetAngleMode(vexl::amDegrees);
    const std::string Expression = "2 x (3.5 + sin 30) - 1.25e2 / 4";
    for (auto _ : State) benchmark::DoNotOptimize(Engine.EvaluateStr(Expression));
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations()));
    State.SetLabel("expressions, " + std::to_string(Expression.size()) + " characters");
}
BENCHMARK(BM_EvaluateStr);

// The same with every trail line taken as it comes, as the window's paper trail takes it:
// each value line is then formatted at once.
void BM_EvaluateStrWithTrail(benchmark::State& State) {
    PinSettings();
    TVexlCalcEngine Engine;
    Engine.SetAngleMode(vexl::amDegrees);
    size_t Lines = 0;
    Engine.OnHistoryChange = [&](vexl::TObject*) { Lines += Engine.GetLastHistoryEntry().size(); };
    const std::string Expression = "2 x (3.5 + sin 30) - 1.25e2 / 4";
    for (auto _ : State) benchmark::DoNotOptimize(Engine.EvaluateStr(Expression));
    benchmark::DoNotOptimize(Lines);
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations()));
    State.SetLabel("expressions, trail lines taken");
}
BENCHMARK(BM_EvaluateStrWithTrail);

// FloatToFixedText per second over a spread of magnitudes (argument: decimal places).
void BM_FloatToFixedText(benchmark::State& State) {
    const vexl::TFormatSettings Settings = vexl::InvariantFormatSettings();
    static const std::array<vexl::Extended, 8> Values = {
        0.0L,  1.0L / 3.0L,  -2.25L,      1234567.891L, 3.14159265358979323846L,
        1e-7L, -98765.4321L, 299792458.0L};
    const int Places = static_cast<int>(State.range(0));
    size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(vexl::FloatToFixedText(Values[I], Places, Settings));
        I = (I + 1) % Values.size();
    }
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations()));
    State.SetLabel("conversions");
}
BENCHMARK(BM_FloatToFixedText)->Arg(4)->Arg(18);

// The shared formatter as the application sets it: thousands grouping on.
vexl::TVexlFloatFormatter& GroupingFormatter() {
    static vexl::TVexlFloatFormatter Formatter;
    Formatter.SetShowThousands(true);
    Formatter.SetTrimTrailingZeroes(true);
    return Formatter;
}

// Typing (or pasting, which presses the same keys) an entry of N digits with grouping on,
// then reading the display once, as quillon-cli does: the time should grow in proportion
// to N (argument: N).
void BM_TypeLongEntry(benchmark::State& State) {
    PinSettings();
    const int64_t Digits = State.range(0);
    TVexlCalcEngine Engine;
    Engine.SetFormatter(&GroupingFormatter());
    for (auto _ : State) {
        Engine.AllClear();
        for (int64_t I = 0; I < Digits; ++I) Digit(Engine, static_cast<int>(1 + I % 9));
        benchmark::DoNotOptimize(Engine.GetDisplayStr());
    }
    State.SetItemsProcessed(State.iterations() * Digits);
    State.SetComplexityN(Digits);
    State.SetLabel("digits typed");
}
BENCHMARK(BM_TypeLongEntry)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// One more digit on an entry of N digits with the display read after the key, as the window
// shows it: one grouping of the whole entry per key (argument: N).
void BM_KeyOnLongEntry(benchmark::State& State) {
    PinSettings();
    const int64_t Digits = State.range(0);
    TVexlCalcEngine Engine;
    Engine.SetFormatter(&GroupingFormatter());
    for (int64_t I = 0; I < Digits; ++I) Digit(Engine, static_cast<int>(1 + I % 9));
    for (auto _ : State) {
        Digit(Engine, 7);
        benchmark::DoNotOptimize(Engine.GetDisplayStr());
        State.PauseTiming();
        Engine.InputBackspace();
        State.ResumeTiming();
    }
    State.SetComplexityN(Digits);
    State.SetLabel("keys");
}
BENCHMARK(BM_KeyOnLongEntry)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// InsertThousandSeparators over a number text of N digits (argument: N).
void BM_GroupLongNumber(benchmark::State& State) {
    const vexl::TFormatSettings Settings = vexl::InvariantFormatSettings();
    const std::string Text = std::string(static_cast<size_t>(State.range(0)), '8') + ".25";
    for (auto _ : State) benchmark::DoNotOptimize(vexl::InsertThousandSeparators(Text, Settings));
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.SetComplexityN(State.range(0));
    State.SetLabel("digits");
}
BENCHMARK(BM_GroupLongNumber)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

// EvaluateStr over "var1" repeated N times, a long pasted text of variable names
// (argument: N).
void BM_EvaluateRepeatedVariable(benchmark::State& State) {
    PinSettings();
    TVexlCalcEngine Engine;
    Engine.SetFormatter(&GroupingFormatter());
    std::string Expression;
    for (int64_t I = 0; I < State.range(0); ++I) Expression += "var1";
    for (auto _ : State) benchmark::DoNotOptimize(Engine.EvaluateStr(Expression));
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.SetComplexityN(State.range(0));
    State.SetLabel("variables");
}
BENCHMARK(BM_EvaluateRepeatedVariable)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(45000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
