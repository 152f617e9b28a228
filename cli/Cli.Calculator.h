// The calculator command of quillon-cli: one engine, set up from the options, driven
// by expressions, by --keys runs or by lines of standard input, with one display line
// (or one --report block) per expression or run.
#pragma once

#include "Cli.Args.h"

#include <iosfwd>

namespace quillon::cli {

// Runs the calculator command. Interactive: standard input is a terminal, so a prompt
// is shown before each line. Returns the exit status. Raises EUsage for an unknown key,
// before anything is printed.
int RunCalculator(const TCliOptions& Options, std::istream& In, std::ostream& Out,
                  bool Interactive);

} // namespace quillon::cli
