// The interactive prompt of quillon-cli: what a user at a terminal sees when the
// program is started without expressions, --keys or piped input.
//
// On a terminal (standard input and output both) the line is read with libedit:
// cursor keys, recall of earlier lines, Ctrl-R to search them, Ctrl-C to abandon the
// line, Ctrl-D on an empty line to leave. The lines entered are kept between runs in
// the data folder ($XDG_CONFIG_HOME/QuillonPro/), bounded and written atomically.
// libedit is loaded only here, at run time; piped input and batch runs never load it,
// and where it is missing the prompt reads plain lines.
//
// Besides expressions the prompt knows "help" (or "?"), "quit" and "exit", and a few
// settings ("places 2", "degrees", "precedence off", ...). After a calculation ends in
// the error mark, the engine's reason follows on the next line.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace vexl {
class TVexlCalcEngine;
}

namespace quillon::cli {

// The calculator as the prompt drives it.
struct TPromptCalculator {
    // The engine, for its settings and its last error.
    vexl::TVexlCalcEngine* Engine = nullptr;
    // Evaluates one line and prints its output (the display line or --report block).
    std::function<void(const std::string& Line)> Evaluate;
    // The output already names the error (--report prints error=).
    bool ShowsError = false;
};

// The file that keeps the prompt's lines between runs: "cli-history" in the data
// folder; empty when there is no config folder.
std::string PromptHistoryFile();

// At most this many lines are kept in the history file, the newest.
inline constexpr size_t PromptHistoryLines = 1000;

// Runs the prompt until quit, exit, Ctrl-D or the end of input. In is read (and Out
// written) only when the line editor is not used. Returns the exit status (0).
int RunPrompt(const TPromptCalculator& Calculator, std::istream& In, std::ostream& Out);

} // namespace quillon::cli
