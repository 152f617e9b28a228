// The conversion subcommands of quillon-cli: date, time, frac, dms, hex, stats and
// between. Each prints name=value lines; numbers in C notation with up to 18
// significant digits, an absent result as an empty value.
#pragma once

#include "Cli.Args.h"

#include <iosfwd>

namespace quillon::cli {

// Runs the subcommand of Options. Returns the exit status; raises EUsage for an operand
// it cannot read (before anything is printed).
int RunTool(const TCliOptions& Options, std::ostream& Out);

} // namespace quillon::cli
