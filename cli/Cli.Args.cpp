#include "Cli.Args.h"

#include "Vexl.Math.Conversions.h"

#include <charconv>
#include <map>

namespace quillon::cli {

namespace {

// Which commands an option belongs to.
enum TScope : unsigned {
    scAll = 0,        // every command
    scCalculator = 1, // the calculator (expressions, keys, standard input)
    scDateTime = 2,   // date and time
    scDms = 4,
    scStats = 8,
    scBetween = 16
};

struct TOptionInfo {
    bool TakesValue;
    unsigned Scope;
};

const std::map<std::string, TOptionInfo>& OptionTable() {
    static const std::map<std::string, TOptionInfo> Table = {
        {"--help", {false, scAll}},
        {"--version", {false, scAll}},
        {"--separators", {true, scAll}},
        {"--places", {true, scCalculator}},
        {"--degrees", {false, scCalculator}},
        {"--radians", {false, scCalculator}},
        {"--grads", {false, scCalculator}},
        {"--postfix", {false, scCalculator}},
        {"--no-precedence", {false, scCalculator}},
        {"--binary-percent", {false, scCalculator}},
        {"--operator-same-line", {false, scCalculator}},
        {"--memory-paper", {false, scCalculator}},
        {"--ignore-error", {false, scCalculator}},
        {"--memory", {true, scCalculator}},
        {"--var", {true, scCalculator}},
        {"--trail", {false, scCalculator}},
        {"--report", {false, scCalculator}},
        {"--keys", {true, scCalculator}},
        {"--app-format", {false, scCalculator}},
        {"--date-order", {true, scDateTime}},
        {"--year-implied", {true, scDateTime}},
        {"--century-window", {true, scDateTime}},
        {"--parse", {false, scDms}},
        {"--population", {false, scStats}},
        {"--quartiles", {true, scStats}},
        {"--compare", {true, scBetween}},
        {"--unit", {true, scBetween}},
    };
    return Table;
}

const std::map<std::string, TCliCommand>& CommandTable() {
    static const std::map<std::string, TCliCommand> Table = {
        {"date", TCliCommand::Date},       {"time", TCliCommand::Time},
        {"frac", TCliCommand::Frac},       {"dms", TCliCommand::Dms},
        {"hex", TCliCommand::Hex},         {"stats", TCliCommand::Stats},
        {"between", TCliCommand::Between},
    };
    return Table;
}

unsigned ScopeOf(TCliCommand Command) {
    switch (Command) {
    case TCliCommand::Calculator: return scCalculator;
    case TCliCommand::Date:
    case TCliCommand::Time: return scDateTime;
    case TCliCommand::Dms: return scDms;
    case TCliCommand::Stats: return scStats;
    case TCliCommand::Between: return scBetween;
    case TCliCommand::Frac:
    case TCliCommand::Hex: return 0;
    }
    return 0;
}

std::string CommandName(TCliCommand Command) {
    for (const auto& [Name, Value] : CommandTable())
        if (Value == Command) return Name;
    return "calculator";
}

// A whole decimal integer within [Low, High]: digits only, an optional leading "-".
bool ParseBoundedInt(const std::string& Text, long Low, long High, int& Value) {
    if (Text.empty()) return false;
    long Result = 0;
    auto [Ptr, Ec] = std::from_chars(Text.data(), Text.data() + Text.size(), Result);
    if (Ec != std::errc() || Ptr != Text.data() + Text.size()) return false;
    if (Result < Low || Result > High) return false;
    Value = static_cast<int>(Result);
    return true;
}

// A separator must be one code point that cannot be mistaken for part of a number or
// an expression word.
bool AcceptableSeparator(const std::string& Sep) {
    if (vexl::CharLength(Sep) != 1) return false;
    if (Sep.size() > 1) return true; // a non-ASCII code point
    unsigned char Ch = static_cast<unsigned char>(Sep[0]);
    if (Ch < 32 || Ch == 127) return false;
    if ((Ch >= '0' && Ch <= '9') || (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z'))
        return false;
    return Ch != '+' && Ch != '-';
}

void ApplyOption(TCliOptions& Options, const std::string& Name, const std::string& Value) {
    auto Bad = [&](const std::string& Expected) {
        throw EUsage("invalid value '" + Value + "' for " + Name + ": expected " + Expected);
    };
    if (Name == "--help")
        Options.Help = true;
    else if (Name == "--version")
        Options.Version = true;
    else if (Name == "--separators") {
        std::string Decimal = vexl::CharAt(Value, 0);
        std::string Thousand = vexl::CharAt(Value, 1);
        if (vexl::CharLength(Value) != 2 || !AcceptableSeparator(Decimal) ||
            !AcceptableSeparator(Thousand) || Decimal == Thousand)
            Bad("two different separator characters, decimal then thousands (for example .,)");
        Options.DecimalSeparator = Decimal;
        Options.ThousandSeparator = Thousand;
    } else if (Name == "--places") {
        if (!ParseBoundedInt(Value, 0, 18, Options.Places)) Bad("a whole number from 0 to 18");
    } else if (Name == "--degrees")
        Options.AngleMode = vexl::amDegrees;
    else if (Name == "--radians")
        Options.AngleMode = vexl::amRadians;
    else if (Name == "--grads")
        Options.AngleMode = vexl::amGradiants;
    else if (Name == "--postfix")
        Options.Postfix = true;
    else if (Name == "--no-precedence")
        Options.NoPrecedence = true;
    else if (Name == "--binary-percent")
        Options.BinaryPercent = true;
    else if (Name == "--operator-same-line")
        Options.OperatorSameLine = true;
    else if (Name == "--memory-paper")
        Options.MemoryPaper = true;
    else if (Name == "--ignore-error")
        Options.IgnoreError = true;
    else if (Name == "--memory") {
        vexl::Extended X = 0;
        if (!ParseCNumber(Value, X)) Bad("a finite number in C notation (for example -12.5)");
        Options.Memory = X;
    } else if (Name == "--var") {
        auto Eq = Value.find('=');
        int Index = 0;
        vexl::Extended X = 0;
        if (Eq == std::string::npos || !ParseBoundedInt(Value.substr(0, Eq), 0, 9, Index) ||
            !ParseCNumber(Value.substr(Eq + 1), X))
            Bad("I=X with I from 0 to 9 and X a finite number in C notation");
        Options.Variables.emplace_back(Index, X);
    } else if (Name == "--trail")
        Options.Trail = true;
    else if (Name == "--report")
        Options.Report = true;
    else if (Name == "--keys")
        Options.KeyRuns.push_back(Value);
    else if (Name == "--app-format")
        Options.AppFormat = true;
    else if (Name == "--date-order") {
        if (Value == "dmy")
            Options.DateOrder = TCliDateOrder::DMY;
        else if (Value == "mdy")
            Options.DateOrder = TCliDateOrder::MDY;
        else if (Value == "ymd")
            Options.DateOrder = TCliDateOrder::YMD;
        else
            Bad("dmy, mdy or ymd");
    } else if (Name == "--year-implied") {
        if (Value == "cutoff")
            Options.YearImplied = vexl::yiCutOff;
        else if (Value == "historic")
            Options.YearImplied = vexl::yiHistoric;
        else if (Value == "future")
            Options.YearImplied = vexl::yiFuture;
        else if (Value == "asis")
            Options.YearImplied = vexl::yiAsIs;
        else
            Bad("cutoff, historic, future or asis");
    } else if (Name == "--century-window") {
        if (!ParseBoundedInt(Value, 0, 99, Options.CenturyWindow))
            Bad("a whole number from 0 to 99");
    } else if (Name == "--parse")
        Options.DmsParse = true;
    else if (Name == "--population")
        Options.StatsType = vexl::stPopulation;
    else if (Name == "--quartiles") {
        if (Value == "default")
            Options.QuartileType = vexl::qtDefault;
        else if (Value == "excel-inc")
            Options.QuartileType = vexl::qtExcelInc;
        else if (Value == "excel-exc")
            Options.QuartileType = vexl::qtExcelExc;
        else
            Bad("default, excel-inc or excel-exc");
    } else if (Name == "--compare") {
        if (Value == "date")
            Options.Compare = vexl::bcDate;
        else if (Value == "time")
            Options.Compare = vexl::bcTime;
        else if (Value == "datetime")
            Options.Compare = vexl::bcDateTime;
        else
            Bad("date, time or datetime");
    } else if (Name == "--unit") {
        if (Value == "days")
            Options.Unit = vexl::buDays;
        else if (Value == "hours")
            Options.Unit = vexl::buHours;
        else if (Value == "minutes")
            Options.Unit = vexl::buMinutes;
        else if (Value == "seconds")
            Options.Unit = vexl::buSeconds;
        else
            Bad("days, hours, minutes or seconds");
    }
}

// An argument that starts with "-" and a letter is an option; "-5", "-.5" and "-(2+3)"
// are operands (a negative number or an expression).
bool LooksLikeOption(const std::string& Arg) {
    if (Arg.size() < 2 || Arg[0] != '-') return false;
    if (Arg[1] == '-') return true;
    unsigned char Ch = static_cast<unsigned char>(Arg[1]);
    return (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z');
}

} // namespace

std::string FormatCNumber(vexl::Extended Value) {
    if (Value == 0) return "0";
    char Buffer[64];
    auto Result =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::general, 18);
    if (Result.ec != std::errc()) return "";
    return std::string(Buffer, Result.ptr);
}

TCliOptions ParseArguments(const std::vector<std::string>& Args) {
    TCliOptions Options;
    // Options are checked against the command only after all arguments are read, since
    // options may stand before the subcommand name.
    std::vector<std::string> Given;
    bool CommandSeen = false;
    bool OnlyOperands = false;
    for (size_t I = 0; I < Args.size(); ++I) {
        const std::string& Arg = Args[I];
        if (!OnlyOperands && Arg == "--") {
            OnlyOperands = true;
            continue;
        }
        if (!OnlyOperands && Arg == "-h") {
            Options.Help = true;
            continue;
        }
        if (!OnlyOperands && LooksLikeOption(Arg)) {
            std::string Name = Arg;
            std::optional<std::string> Value;
            if (auto Eq = Arg.find('='); Eq != std::string::npos && Arg.rfind("--", 0) == 0) {
                Name = Arg.substr(0, Eq);
                Value = Arg.substr(Eq + 1);
            }
            auto It = OptionTable().find(Name);
            if (It == OptionTable().end()) {
                if (Arg.rfind("--", 0) != 0)
                    throw EUsage("unknown option '" + Arg +
                                 "' (put -- before an operand that begins with a minus sign)");
                throw EUsage("unknown option '" + Name + "'");
            }
            if (It->second.TakesValue && !Value) {
                if (I + 1 >= Args.size()) throw EUsage("option " + Name + " needs a value");
                Value = Args[++I];
            } else if (!It->second.TakesValue && Value)
                throw EUsage("option " + Name + " takes no value");
            ApplyOption(Options, Name, Value.value_or(""));
            Given.push_back(Name);
            continue;
        }
        // After "--" every argument is an operand, also one named like a subcommand.
        if (!CommandSeen && !OnlyOperands && Options.Operands.empty()) {
            if (auto It = CommandTable().find(Arg); It != CommandTable().end()) {
                Options.Command = It->second;
                CommandSeen = true;
                continue;
            }
        }
        Options.Operands.push_back(Arg);
    }
    if (Options.Help || Options.Version) return Options;

    unsigned Scope = ScopeOf(Options.Command);
    for (const auto& Name : Given) {
        unsigned OptionScope = OptionTable().at(Name).Scope;
        if (OptionScope != scAll && (OptionScope & Scope) == 0) {
            if (Options.Command == TCliCommand::Calculator)
                throw EUsage("option " + Name + " belongs to a subcommand");
            throw EUsage("option " + Name + " does not apply to the " +
                         CommandName(Options.Command) + " command");
        }
    }

    switch (Options.Command) {
    case TCliCommand::Calculator:
        if (!Options.KeyRuns.empty() && !Options.Operands.empty())
            throw EUsage("give either expressions or --keys, not both");
        break;
    case TCliCommand::Date:
    case TCliCommand::Time:
        if (Options.Operands.empty())
            throw EUsage(CommandName(Options.Command) + " needs at least one text");
        break;
    case TCliCommand::Frac:
    case TCliCommand::Dms:
    case TCliCommand::Hex:
        if (Options.Operands.size() != 1)
            throw EUsage(CommandName(Options.Command) + " needs exactly one operand");
        break;
    case TCliCommand::Stats: break;
    case TCliCommand::Between:
        if (Options.Operands.size() != 2) throw EUsage("between needs START and END");
        break;
    }
    return Options;
}

std::string UsageText() {
    return R"(Usage:
  quillon-cli [OPTIONS] EXPRESSION...     evaluate each expression in turn
  quillon-cli [OPTIONS] --keys "K K ..."  press named keys, in order
  quillon-cli [OPTIONS]                   read expressions from standard input, one per
                                          line (an interactive prompt on a terminal)
  quillon-cli [--separators DT] date [--date-order dmy|mdy|ymd]
              [--year-implied cutoff|historic|future|asis] [--century-window N] TEXT...
  quillon-cli [--separators DT] time TEXT...
  quillon-cli [--separators DT] frac X
  quillon-cli [--separators DT] dms X  |  dms --parse TEXT
  quillon-cli [--separators DT] hex X
  quillon-cli [--separators DT] stats [--population]
              [--quartiles default|excel-inc|excel-exc] V...
  quillon-cli [--separators DT] between [--compare date|time|datetime]
              [--unit days|hours|minutes|seconds] START END   (YYYY-MM-DDTHH:MM[:SS])

Calculator options:
  --places N             decimal places, 0 to 18 (default 4)
  --degrees, --radians, --grads
                         angle unit of the circular functions (default radians)
  --postfix              functions apply to the value before them (prefix keys off)
  --no-precedence        evaluate strictly from left to right
  --binary-percent       percent is a binary operator (x % y = x percent of y)
  --operator-same-line   write operators on the trail line of the next value
  --memory-paper         memory keys also write the memory to the trail
  --ignore-error         do not report the errors that can be ignored
  --memory X             start with X in the memory (C notation, for example -1.5)
  --var I=X              set variable I (0 to 9) to X for expressions (varI)
  --app-format           show values as the application does (grouped, trimmed,
                         scientific below 1E-7 and above 1E9)
  --separators DT        decimal then thousands separator, for example ., or ,.
                         (default: from the locale)
  --trail                also print the paper-trail lines (trail=...)
  --report               print display=, error=, memory= (and trail=) per run
  --help, --version

Key names for --keys, separated by blanks:
  digits, "." (decimal separator) and "," (thousands separator), one key per character
  + - * / ^ % ( ) =   E (exponent)   +/- (change sign)   bs   C   AC   inv   hyp
  sin cos tan log ln lg2 sqrt sqr 1/x abs floor ceil sign gamma lngamma   round:N
  angle   pi econst euler phi catalan lightspeed gravity rnd   MC MR M+ M-   line
  value:X (enter the number X, C notation)
Exit status: 0, also when the calculation reported an error; 2 for a usage error.
)";
}

} // namespace quillon::cli
