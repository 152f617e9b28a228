// quillon-cli: the calculator engine and the conversion tools of Quillon Pro on the
// command line. The contract (options, output lines, exit status) is documented in
// README.md, section "Command line"; tests and scripts rely on it.
#include "Cli.Args.h"
#include "Cli.Calculator.h"
#include "Cli.Tools.h"

#include "Vexl.SysUtils.h"

#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#ifndef QUILLON_VERSION
#define QUILLON_VERSION "0.0.0"
#endif

namespace {

// A message on one line: what the user gave is quoted as given, so a control character in
// it (a newline in a value, say) is written as an escape.
std::string OneLine(std::string_view Message) {
    std::string Line;
    Line.reserve(Message.size());
    for (const char Ch : Message) {
        const auto Byte = static_cast<unsigned char>(Ch);
        if (Byte >= 0x20 && Byte != 0x7F) {
            Line += Ch;
        } else if (Ch == '\n') {
            Line += "\\n";
        } else if (Ch == '\r') {
            Line += "\\r";
        } else if (Ch == '\t') {
            Line += "\\t";
        } else {
            static constexpr char Hex[] = "0123456789ABCDEF";
            Line += "\\x";
            Line += Hex[Byte >> 4];
            Line += Hex[Byte & 15];
        }
    }
    return Line;
}

void ReportUsage(const std::exception& E) {
    std::cerr << "quillon-cli: " << OneLine(E.what()) << " (see quillon-cli --help)\n";
}

int Main(int argc, char** argv) {
    using namespace quillon::cli;
    std::vector<std::string> Args(argv + 1, argv + argc);
    TCliOptions Options;
    try {
        Options = ParseArguments(Args);
    } catch (const EUsage& E) {
        ReportUsage(E);
        return 2;
    }
    if (Options.Help) {
        std::cout << UsageText();
        return 0;
    }
    if (Options.Version) {
        std::cout << "quillon-cli " << QUILLON_VERSION << '\n';
        return 0;
    }

    // The separators replace those of the process-wide default settings before any
    // engine, formatter or conversion reads them.
    if (Options.DecimalSeparator) {
        vexl::TFormatSettings& Defaults = vexl::DefaultFormatSettings();
        Defaults.DecimalSeparator = *Options.DecimalSeparator;
        Defaults.ThousandSeparator = *Options.ThousandSeparator;
    }

    // Output is collected first, so that a usage error found on the way (an unknown
    // key, an operand that is not a number) leaves stdout empty. Lines read from standard
    // input are answered as they come; they cannot hold a usage error.
    bool FromInput = Options.Command == TCliCommand::Calculator && Options.KeyRuns.empty() &&
                     Options.Operands.empty();
    bool Interactive = FromInput && isatty(STDIN_FILENO);
    std::ostringstream Buffer;
    std::ostream& Out = FromInput ? std::cout : static_cast<std::ostream&>(Buffer);
    int Status = 0;
    try {
        if (Options.Command == TCliCommand::Calculator)
            Status = RunCalculator(Options, std::cin, Out, Interactive);
        else
            Status = RunTool(Options, Out);
    } catch (const EUsage& E) {
        ReportUsage(E);
        return 2;
    }
    if (!FromInput) std::cout << Buffer.str() << std::flush;
    return Status;
}

} // namespace

int main(int argc, char** argv) {
    // All input and output goes through the C++ streams: unsynchronised, they read and
    // write through their own buffers instead of one C stdio call per character.
    std::ios::sync_with_stdio(false);
    try {
        return Main(argc, argv);
    } catch (const std::exception& E) {
        std::cerr << "quillon-cli: internal error: " << OneLine(E.what()) << '\n';
        return 1;
    }
}
