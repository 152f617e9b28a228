// libFuzzer target for the command line's readers: the arguments of quillon-cli
// (ParseArguments) and the key names of its --keys runs (ParseKeys). The input is the
// argument vector, the arguments separated by NUL bytes (which no real argument holds).
//
// Checked for every input:
//  * nothing but a usage error (EUsage) escapes, and a usage error carries a message;
//  * accepted options lie within their ranges: places 0 to 18, century window 0 to 99,
//    variables 0 to 9 with finite values, a finite memory, two different separators of
//    one code point each; the operands fit the command (one for frac, dms and hex, two for
//    between, at least one for date and time, never both expressions and --keys);
//  * the accepted options written back as canonical arguments (options, then "--" and the
//    operands) read as the same options;
//  * numbers in C notation: FormatCNumber writes a text that ParseCNumber reads back within
//    the 18 digits written, and writing that value again gives the same text;
//  * every --keys run either reads as keys or raises a usage error with a message, exactly
//    when the library's reader refuses it, and the keys read are the library's.
#include "Cli.Args.h"
#include "Cli.Keys.h"
#include "FuzzSupport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace quillon::cli;
using fuzz::Check;
using fuzz::Fail;
using vexl::Extended;

namespace {

// Runs Body; a usage error is an allowed outcome (false) and must say what is wrong, any
// other exception is a failure.
template <typename F>
bool AllowUsageError(F&& Body, const std::string& Input) {
    try {
        Body();
        return true;
    } catch (const EUsage& E) {
        Check(std::string(E.what()).size() > 0, "a usage error without a message", Input);
        return false;
    } catch (const std::exception& E) {
        Fail("exception other than a usage error escaped", E.what());
    } catch (...) {
        Fail("exception other than a usage error escaped", "unknown");
    }
}

// The exact C-notation text of a value (21 significant digits hold every Extended).
std::string ExactText(Extended X) {
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.20Le", X);
    return Buffer;
}

const char* CommandName(TCliCommand C) {
    switch (C) {
    case TCliCommand::Calculator: return nullptr;
    case TCliCommand::Date: return "date";
    case TCliCommand::Time: return "time";
    case TCliCommand::Frac: return "frac";
    case TCliCommand::Dms: return "dms";
    case TCliCommand::Hex: return "hex";
    case TCliCommand::Stats: return "stats";
    case TCliCommand::Between: return "between";
    }
    return nullptr;
}

// The options as canonical arguments: the command, each option that differs from its
// default in "--name=value" form, then "--" and the operands.
std::vector<std::string> Canonical(const TCliOptions& O) {
    std::vector<std::string> A;
    if (const char* Name = CommandName(O.Command)) A.push_back(Name);
    if (O.Help) A.push_back("--help");
    if (O.Version) A.push_back("--version");
    if (O.DecimalSeparator)
        A.push_back("--separators=" + *O.DecimalSeparator + O.ThousandSeparator.value_or(""));
    if (O.Places != 4) A.push_back("--places=" + std::to_string(O.Places));
    if (O.AngleMode) {
        const char* Modes[] = {"--degrees", "--radians", "--grads"};
        A.push_back(Modes[*O.AngleMode]);
    }
    if (O.Postfix) A.push_back("--postfix");
    if (O.NoPrecedence) A.push_back("--no-precedence");
    if (O.BinaryPercent) A.push_back("--binary-percent");
    if (O.OperatorSameLine) A.push_back("--operator-same-line");
    if (O.MemoryPaper) A.push_back("--memory-paper");
    if (O.IgnoreError) A.push_back("--ignore-error");
    if (O.AppFormat) A.push_back("--app-format");
    if (O.Memory) A.push_back("--memory=" + ExactText(*O.Memory));
    for (const auto& [Index, X] : O.Variables)
        A.push_back("--var=" + std::to_string(Index) + "=" + ExactText(X));
    if (O.Trail) A.push_back("--trail");
    if (O.Report) A.push_back("--report");
    for (const std::string& Run : O.KeyRuns) A.push_back("--keys=" + Run);
    const char* Orders[] = {nullptr, "dmy", "mdy", "ymd"};
    if (O.DateOrder != TCliDateOrder::Locale)
        A.push_back(std::string("--date-order=") + Orders[static_cast<int>(O.DateOrder)]);
    if (O.YearImplied != vexl::yiCutOff) {
        const char* Name = O.YearImplied == vexl::yiHistoric ? "historic"
                           : O.YearImplied == vexl::yiFuture ? "future"
                                                             : "asis";
        A.push_back(std::string("--year-implied=") + Name);
    }
    if (O.CenturyWindow != 50) A.push_back("--century-window=" + std::to_string(O.CenturyWindow));
    if (O.DmsParse) A.push_back("--parse");
    if (O.StatsType != vexl::stSample) A.push_back("--population");
    if (O.QuartileType != vexl::qtDefault)
        A.push_back(O.QuartileType == vexl::qtExcelInc ? "--quartiles=excel-inc"
                                                       : "--quartiles=excel-exc");
    if (O.Compare != vexl::bcDate)
        A.push_back(O.Compare == vexl::bcTime ? "--compare=time" : "--compare=datetime");
    if (O.Unit != vexl::buDays) {
        const char* Name = O.Unit == vexl::buHours     ? "hours"
                           : O.Unit == vexl::buMinutes ? "minutes"
                                                       : "seconds";
        A.push_back(std::string("--unit=") + Name);
    }
    if (!O.Operands.empty()) {
        A.push_back("--");
        A.insert(A.end(), O.Operands.begin(), O.Operands.end());
    }
    return A;
}

// The first field in which two option records differ; blank when none does.
std::string Difference(const TCliOptions& A, const TCliOptions& B) {
#define QUILLON_SAME(Field)                                                                        \
    if (!(A.Field == B.Field)) return #Field;
    QUILLON_SAME(Help)
    QUILLON_SAME(Version)
    QUILLON_SAME(Command)
    QUILLON_SAME(DecimalSeparator)
    QUILLON_SAME(ThousandSeparator)
    QUILLON_SAME(Places)
    QUILLON_SAME(AngleMode)
    QUILLON_SAME(Postfix)
    QUILLON_SAME(NoPrecedence)
    QUILLON_SAME(BinaryPercent)
    QUILLON_SAME(OperatorSameLine)
    QUILLON_SAME(MemoryPaper)
    QUILLON_SAME(IgnoreError)
    QUILLON_SAME(AppFormat)
    QUILLON_SAME(Memory)
    QUILLON_SAME(Variables)
    QUILLON_SAME(Trail)
    QUILLON_SAME(Report)
    QUILLON_SAME(KeyRuns)
    QUILLON_SAME(Operands)
    QUILLON_SAME(DateOrder)
    QUILLON_SAME(YearImplied)
    QUILLON_SAME(CenturyWindow)
    QUILLON_SAME(DmsParse)
    QUILLON_SAME(StatsType)
    QUILLON_SAME(QuartileType)
    QUILLON_SAME(Compare)
    QUILLON_SAME(Unit)
#undef QUILLON_SAME
    return std::string();
}

std::string Joined(const std::vector<std::string>& Args) {
    std::string Out;
    for (const std::string& Arg : Args) Out += "[" + Arg + "]";
    return Out;
}

void CheckRanges(const TCliOptions& O, const std::string& Input) {
    Check(O.Places >= 0 && O.Places <= 18, "places outside 0 to 18", Input);
    Check(O.CenturyWindow >= 0 && O.CenturyWindow <= 99, "century window outside 0 to 99", Input);
    for (const auto& [Index, X] : O.Variables) {
        Check(Index >= 0 && Index <= 9, "variable index outside 0 to 9", Input);
        Check(std::isfinite(X), "variable value not finite", Input);
    }
    if (O.Memory) Check(std::isfinite(*O.Memory), "memory not finite", Input);
    Check(O.DecimalSeparator.has_value() == O.ThousandSeparator.has_value(),
          "only one of the separators set", Input);
    if (O.DecimalSeparator) {
        Check(vexl::CharLength(*O.DecimalSeparator) == 1 &&
                  vexl::CharLength(*O.ThousandSeparator) == 1,
              "a separator that is not one character", Input);
        Check(*O.DecimalSeparator != *O.ThousandSeparator, "the same separator twice", Input);
    }
    if (O.Help || O.Version) return;
    const size_t N = O.Operands.size();
    switch (O.Command) {
    case TCliCommand::Calculator:
        Check(O.KeyRuns.empty() || N == 0, "expressions together with --keys", Input);
        break;
    case TCliCommand::Date:
    case TCliCommand::Time: Check(N >= 1, "date or time without a text", Input); break;
    case TCliCommand::Frac:
    case TCliCommand::Dms:
    case TCliCommand::Hex: Check(N == 1, "not exactly one operand", Input); break;
    case TCliCommand::Stats: break;
    case TCliCommand::Between: Check(N == 2, "between without two operands", Input); break;
    }
    if (O.Command != TCliCommand::Calculator)
        Check(O.KeyRuns.empty() && O.Variables.empty() && !O.Memory && O.Places == 4,
              "calculator options accepted for a subcommand", Input);
}

void CheckNumberText(Extended X) {
    const std::string Text = FormatCNumber(X);
    Check(!Text.empty(), "FormatCNumber gave no text", ExactText(X));
    Extended Back = 0;
    Check(ParseCNumber(Text, Back), "FormatCNumber text does not read back", Text);
    Check(std::fabs(Back - X) <= 5e-18L * std::fabs(X), "FormatCNumber text lost the value",
          ExactText(X) + " -> " + Text);
    Check(FormatCNumber(Back) == Text, "the value read back writes another text", Text);
}

void CheckKeyRun(const std::string& Run) {
    std::vector<TKey> Keys;
    const bool Accepted = AllowUsageError([&] { Keys = ParseKeys(Run); }, Run);
    std::vector<TKey> Library;
    std::string Error;
    const bool LibraryAccepted = vexl::ParseCalcKeys(Run, Library, Error);
    Check(Accepted == LibraryAccepted, "the command line and the library disagree on a run", Run);
    if (!Accepted) return;
    Check(Keys == Library, "the command line read other keys than the library", Run);
    for (const TKey& Key : Keys)
        if (Key.Key == vexl::TVexlCalcKey::Value) CheckNumberText(Key.Value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    std::vector<std::string> Args;
    size_t Start = 0;
    while (Start <= Input.size()) {
        size_t End = Input.find('\0', Start);
        if (End == std::string::npos) End = Input.size();
        Args.push_back(Input.substr(Start, End - Start));
        Start = End + 1;
    }
    if (Input.empty()) Args.clear();

    TCliOptions Options;
    if (!AllowUsageError([&] { Options = ParseArguments(Args); }, Joined(Args))) return 0;
    CheckRanges(Options, Joined(Args));

    const std::vector<std::string> Again = Canonical(Options);
    TCliOptions Reread;
    Check(AllowUsageError([&] { Reread = ParseArguments(Again); }, Joined(Again)),
          "the canonical arguments were refused", Joined(Args) + " -> " + Joined(Again));
    const std::string Field = Difference(Options, Reread);
    Check(Field.empty(), "the canonical arguments read as other options",
          Field + ": " + Joined(Args) + " -> " + Joined(Again));

    if (Options.Memory) CheckNumberText(*Options.Memory);
    for (const auto& Variable : Options.Variables) CheckNumberText(Variable.second);
    for (const std::string& Run : Options.KeyRuns) CheckKeyRun(Run);
    return 0;
}
