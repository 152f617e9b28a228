// Command-line arguments of quillon-cli: the options, the run mode, the subcommand and
// its own options. Parsing only checks and records; nothing here touches the library's
// settings, so a usage error is found before anything is computed or printed.
#pragma once

#include "Vexl.Calendar.Globals.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.Globals.h"
#include "Vexl.SysUtils.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quillon::cli {

// A usage error: the message is printed as one line on stderr and the exit status is 2.
class EUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the program does.
enum class TCliCommand {
    Calculator, // expressions, --keys runs or standard input
    Date,       // date TEXT...
    Time,       // time TEXT...
    Frac,       // frac X
    Dms,        // dms X, dms --parse TEXT
    Hex,        // hex X
    Stats,      // stats V...
    Between     // between START END
};

// The short date pattern chosen by --date-order.
enum class TCliDateOrder { Locale, DMY, MDY, YMD };

struct TCliOptions {
    bool Help = false;
    bool Version = false;
    TCliCommand Command = TCliCommand::Calculator;

    // --separators DT: one code point each.
    std::optional<std::string> DecimalSeparator;
    std::optional<std::string> ThousandSeparator;

    // Calculator settings.
    int Places = 4;
    std::optional<vexl::TVexlAngleMode> AngleMode;
    bool Postfix = false;
    bool NoPrecedence = false;
    bool BinaryPercent = false;
    bool OperatorSameLine = false;
    bool MemoryPaper = false;
    bool IgnoreError = false;
    bool AppFormat = false;
    std::optional<vexl::Extended> Memory;
    std::vector<std::pair<int, vexl::Extended>> Variables;
    bool Trail = false;
    bool Report = false;
    // Each --keys argument is one run of key names, in the order given.
    std::vector<std::string> KeyRuns;

    // Expressions (calculator) or the subcommand's operands.
    std::vector<std::string> Operands;

    // date and time.
    TCliDateOrder DateOrder = TCliDateOrder::Locale;
    vexl::TVexlYearImplied YearImplied = vexl::yiCutOff;
    int CenturyWindow = 50;

    // dms --parse.
    bool DmsParse = false;

    // stats.
    vexl::TVexlStatsType StatsType = vexl::stSample;
    vexl::TVexlQuartileType QuartileType = vexl::qtDefault;

    // between.
    vexl::TVexlBetweenCompare Compare = vexl::bcDate;
    vexl::TVexlBetweenUnit Unit = vexl::buDays;
};

// Parses the arguments after the program name. Raises EUsage for anything it cannot
// accept: an unknown option, a missing or malformed option value, an option that does
// not belong to the chosen command, expressions together with --keys.
TCliOptions ParseArguments(const std::vector<std::string>& Args);

// Reads a number in C-locale notation ("-12.5", "1e-3"): the whole text must be the
// number and it must be finite. Used for value:X, --memory, --var and the numeric
// operands of the subcommands; the library's reader (Vexl.SysUtils).
using vexl::ParseCNumber;

// A number in C-locale notation with up to 18 significant digits, like printf's
// "%.18Lg" ("0" for zero of either sign).
std::string FormatCNumber(vexl::Extended Value);

// The usage text printed by --help.
std::string UsageText();

} // namespace quillon::cli
