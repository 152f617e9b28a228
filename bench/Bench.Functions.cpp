// Cost of the calculator's functions: each function key pressed on the engine (postfix, the
// argument entered as a value, the result formatted for the display and written to the
// trail), and the bare library functions behind them. The counters report function values
// per second.
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Math.Hyperbolics.h"
#include "Vexl.Math.Special.h"
#include "Vexl.Math.Tools.h"
#include "Vexl.SysUtils.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

namespace {

using vexl::Extended;
using vexl::TVexlCalcEngine;

// One function key with its toggles, and a few arguments spread over its domain.
struct TFunctionKey {
    // The label the benchmark reports for this key.
    const char* Name;
    // The angle mode set on the engine before timing starts: the sin and arccos rows use degrees,
    // every other row radians.
    vexl::TVexlAngleMode Mode;
    // Presses the key on the engine. Inv and Hyp are pressed first, so the function key then acts
    // as its inverse or hyperbolic form.
    void (*Press)(TVexlCalcEngine&);
    // Four arguments, used in turn, one per iteration.
    std::array<Extended, 4> Args;
};

// The table holds 12 keys, and BM_FunctionKey's DenseRange(0, 11) indexes every one of them.
// Adding a row means widening both the array size and that range.
const std::array<TFunctionKey, 12>& FunctionKeys() {
    static const std::array<TFunctionKey, 12> Keys = {{
        {"sin (deg)",
         vexl::amDegrees,
         [](TVexlCalcEngine& E) { E.DoSin(); },
         {30.5L, 179.25L, -1234.5L, 7.125L}},
        {"tan (rad)",
         vexl::amRadians,
         [](TVexlCalcEngine& E) { E.DoTan(); },
         {0.5L, 1.25L, -3.0L, 100.75L}},
        {"arcsin (rad)",
         vexl::amRadians,
         [](TVexlCalcEngine& E) {
             // Inv before Sin selects the inverse, so this row computes arcsin of the entered
             // value.
             E.DoInv();
             E.DoSin();
         },
         {-0.330049L, 0.5L, 0.9999L, 0.125L}},
        {"arccos (deg)",
         vexl::amDegrees,
         [](TVexlCalcEngine& E) {
             E.DoInv();
             E.DoCos();
         },
         {-0.330049L, 0.5L, 0.9999L, 0.125L}},
        {"sinh",
         vexl::amRadians,
         [](TVexlCalcEngine& E) {
             E.DoHyp();
             E.DoSin();
         },
         {1e-10L, 0.75L, 20.5L, -300.25L}},
        {"tanh",
         vexl::amRadians,
         [](TVexlCalcEngine& E) {
             E.DoHyp();
             E.DoTan();
         },
         {1e-10L, 0.75L, 20.5L, -300.25L}},
        {"artanh",
         vexl::amRadians,
         [](TVexlCalcEngine& E) {
             // Inv and Hyp together before Tan select the inverse hyperbolic tangent.
             E.DoInv();
             E.DoHyp();
             E.DoTan();
         },
         {1e-10L, 0.75L, -0.5L, 0.999L}},
        {"ln",
         vexl::amRadians,
         [](TVexlCalcEngine& E) { E.DoLN(); },
         {1e-10L, 0.75L, 20.5L, 3e300L}},
        {"10^x",
         vexl::amRadians,
         [](TVexlCalcEngine& E) {
             E.DoInv();
             E.DoLog();
         },
         {0.5L, -7.25L, 20.125L, 300.5L}},
        {"2^x",
         vexl::amRadians,
         [](TVexlCalcEngine& E) {
             E.DoInv();
             E.DoLg2();
         },
         {0.5L, -7.25L, 20.125L, 1000.5L}},
        {"gamma",
         vexl::amRadians,
         [](TVexlCalcEngine& E) { E.DoGamma(); },
         {0.5L, 28.157414L, 150.25L, -10.3L}},
        {"lngamma",
         vexl::amRadians,
         [](TVexlCalcEngine& E) { E.DoLnGamma(); },
         {0.5L, 28.157414L, 150.25L, 1e10L}},
    }};
    return Keys;
}

// The default format settings become the invariant ones, so the separators the engine formats with
// do not depend on the machine's locale.
void PinSettings() {
    vexl::DefaultFormatSettings() = vexl::InvariantFormatSettings();
}

// Function keys per second (argument: the index of the key in the table), at 18 places.
void BM_FunctionKey(benchmark::State& State) {
    PinSettings();
    const TFunctionKey& Key = FunctionKeys().at(static_cast<size_t>(State.range(0)));
    TVexlCalcEngine Engine;
    // Functions act postfix: InputValue then Press gives the function of Args[I], not of a later
    // entry.
    Engine.SetPrefixFunctions(false);
    Engine.SetDecimalPlaces(18);
    Engine.SetAngleMode(Key.Mode);
    size_t I = 0;
    for (auto _ : State) {
        // Each iteration starts from a cleared engine, so one result never feeds the next press.
        Engine.AllClear();
        Engine.InputValue(Key.Args[I]);
        Key.Press(Engine);
        benchmark::DoNotOptimize(Engine.GetAsFloat());
        // The index cycles 0, 1, 2, 3, 0 through the arguments.
        I = (I + 1) % Key.Args.size();
    }
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations()));
    State.SetLabel(Key.Name);
}
BENCHMARK(BM_FunctionKey)->DenseRange(0, 11);

// x ^ y per second: the binary power key with an integral and a fractional exponent.
void BM_PowerKey(benchmark::State& State) {
    PinSettings();
    // Argument 0 selects integral exponents; any other argument selects fractional ones.
    const bool Integral = State.range(0) == 0;
    const std::array<Extended, 4> Bases = {2.0L, 28.587479L, 0.75L, 1.0009765625L};
    // Bases and exponents pair by index: iteration 1 computes 28.587479 ^ 17 in the integral case
    // and 28.587479 ^ -7.134914 in the fractional one.
    const std::array<Extended, 4> Exponents =
        Integral ? std::array<Extended, 4>{2, 17, -7, 1000}
                 : std::array<Extended, 4>{0.5L, -7.134914L, 3.25L, 1000.5L};
    TVexlCalcEngine Engine;
    Engine.SetDecimalPlaces(18);
    size_t I = 0;
    for (auto _ : State) {
        Engine.AllClear();
        Engine.InputValue(Bases[I]);
        Engine.DoPower();
        Engine.InputValue(Exponents[I]);
        Engine.DoEquals();
        benchmark::DoNotOptimize(Engine.GetAsFloat());
        I = (I + 1) % Bases.size();
    }
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations()));
    State.SetLabel(Integral ? "x ^ n" : "x ^ y");
}
BENCHMARK(BM_PowerKey)->Arg(0)->Arg(1);

// The bare library functions, without the engine (argument: which one).
void BM_MathFunction(benchmark::State& State) {
    static const std::array<Extended, 4> Args = {0.5L, 0.330049L, 0.75L, 0.125L};
    static const std::array<Extended, 4> Larger = {0.5L, 28.157414L, 150.25L, 7.5L};
    const int Which = static_cast<int>(State.range(0));
    size_t I = 0;
    Extended Sum = 0;
    for (auto _ : State) {
        switch (Which) {
        // Larger[I] raised to ten times Args[I]; for I = 1 that is 28.157414 ^ 3.30049.
        case 0: Sum += vexl::FloatXtoY(Larger[I], Args[I] * 10); break;
        case 1: Sum += vexl::FloatArcSin(Args[I]); break;
        case 2: Sum += vexl::Gamma(Larger[I]); break;
        case 3: Sum += vexl::LnGamma(Larger[I]); break;
        // Argument 4, or any value outside 0 to 3, runs Tanh.
        default: Sum += vexl::Tanh(Larger[I]); break;
        }
        // Args and Larger both hold four values, so one index serves both arrays.
        I = (I + 1) % Args.size();
    }
    // Summing the results and passing the sum out keeps the optimiser from dropping the calls.
    benchmark::DoNotOptimize(Sum);
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations()));
    // The names follow the switch cases 0 to 4, and DenseRange(0, 4) keeps Which within this
    // array.
    static const char* const Names[] = {"FloatXtoY", "FloatArcSin", "Gamma", "LnGamma", "Tanh"};
    State.SetLabel(Names[Which]);
}
BENCHMARK(BM_MathFunction)->DenseRange(0, 4);

} // namespace
