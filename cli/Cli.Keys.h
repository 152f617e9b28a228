// The key names of --keys: a run of blank-separated names is read into engine keys
// first (an unknown name is a usage error before anything is pressed), then pressed
// one after the other. The names and what each key does are the library's key table
// (Vexl.Calculator.Keys).
#pragma once

#include "Vexl.Calculator.Keys.h"

#include <string>
#include <vector>

namespace quillon::cli {

using TKey = vexl::TVexlCalcKeyPress;

// Reads a run of key names. Raises EUsage (Cli.Args.h) for an unknown name or a bad
// round:N / value:X.
std::vector<TKey> ParseKeys(const std::string& Run);

// Presses one key on the engine.
using vexl::PressKey;

} // namespace quillon::cli
