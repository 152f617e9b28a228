// Check helpers shared by the fuzz targets (and the engine's random-key test): a failed
// check prints what failed and aborts, so libFuzzer keeps the input; an exception that
// escapes the code under test is such a failure.
#pragma once

#include "Vexl.Calculator.Engine.h"
#include "Vexl.SysUtils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Fail(const char* What, const std::string& Detail = std::string()) {
    std::fprintf(stderr, "check failed: %s [%s]\n", What, Detail.c_str());
    std::abort();
}

inline void Check(bool Condition, const char* What, const std::string& Detail = std::string()) {
    if (!Condition) Fail(What, Detail);
}

// Runs Body; an exception that escapes it is a failure.
template <typename F>
void NoEscape(F&& Body) {
    try {
        Body();
    } catch (const std::exception& E) {
        Fail("exception escaped", E.what());
    } catch (...) {
        Fail("exception escaped", "unknown");
    }
}

// Whether a text shows an infinity or a NaN: "inf" or "nan", its letters in any case. The
// engine's checks run it after every key on every trail line, so it reads in place.
inline bool ShowsNonFinite(std::string_view Text) {
    auto Lower = [](char Ch) { return Ch >= 'A' && Ch <= 'Z' ? static_cast<char>(Ch + 32) : Ch; };
    for (size_t I = 0; I + 3 <= Text.size(); ++I) {
        const char First = Lower(Text[I]);
        if (First == 'i' && Lower(Text[I + 1]) == 'n' && Lower(Text[I + 2]) == 'f') return true;
        if (First == 'n' && Lower(Text[I + 1]) == 'a' && Lower(Text[I + 2]) == 'n') return true;
    }
    return false;
}

// The first of the engine's invariants that does not hold, blank when all do: the
// display, the memory text and every trail line show no infinity or NaN; the value on
// the display and the memory register are finite; the live parts of both stacks lie
// within their allocated slots.
inline std::string EngineFault(const vexl::TVexlCalcEngine& Engine) {
    if (ShowsNonFinite(Engine.GetDisplayStr()))
        return "display shows a non-finite value: " + Engine.GetDisplayStr();
    if (ShowsNonFinite(Engine.GetMemoryContents()))
        return "memory shows a non-finite value: " + Engine.GetMemoryContents();
    for (const std::string& Line : Engine.HistoryLines())
        if (ShowsNonFinite(Line)) return "trail line shows a non-finite value: " + Line;
    if (!std::isfinite(Engine.GetAsFloat())) return "value on the display is not finite";
    if (!std::isfinite(Engine.Memory())) return "memory is not finite";
    if (Engine.OperandCount() < 0 || Engine.OperandCount() > Engine.OperandCapacity())
        return "operand stack index outside its slots";
    if (Engine.OperatorCount() < 0 || Engine.OperatorCount() > Engine.OperatorCapacity())
        return "operator stack index outside its slots";
    return std::string();
}

} // namespace fuzz
