#include "Cli.Calculator.h"

#include "Cli.Keys.h"
#include "Cli.Prompt.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Formatters.Components.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quillon::cli {

namespace {

class TCliCalculator {
public:
    explicit TCliCalculator(const TCliOptions& Options) : FOptions(Options) {
        FEngine = std::make_unique<vexl::TVexlCalcEngine>();
        if (Options.AppFormat) {
            // The application's shared formatter: grouped, trailing zeroes trimmed,
            // scientific outside 1E-7 .. 1E9; its separators are the defaults in force.
            FFormatter = std::make_unique<vexl::TVexlFormatter>();
            vexl::SetCalculatorNumberFormat(*FFormatter);
            FEngine->SetFormatter(FFormatter->FloatFormatter());
        }
        vexl::TVexlCalcEngine& E = *FEngine;
        E.SetDecimalPlaces(static_cast<vexl::Byte>(Options.Places));
        if (Options.AngleMode) E.SetAngleMode(*Options.AngleMode);
        E.SetPrefixFunctions(!Options.Postfix);
        E.SetPrecedence(!Options.NoPrecedence);
        E.SetBinaryPercent(Options.BinaryPercent);
        E.SetOperatorSameLine(Options.OperatorSameLine);
        E.SetMemoryHistory(Options.MemoryPaper);
        E.IgnoreError = Options.IgnoreError;
        if (Options.Memory) E.SetMemory(*Options.Memory);
        for (const auto& [Index, Value] : Options.Variables) E.SetVariable(Index, Value);
        // The window's paper trail: every line as it is announced, also the lines an
        // error report later removes from the engine's own store. Only taken when it is
        // printed: unread, the engine does not write its value lines' texts at all.
        if (Options.Trail)
            E.OnHistoryChange = [this](vexl::TObject*) {
                FTrail.push_back(FEngine->GetLastHistoryEntry());
            };
    }

    ~TCliCalculator() {
        // The engine goes first: it unregisters from the formatter it links to.
        FEngine.reset();
        FFormatter.reset();
    }

    void Evaluate(const std::string& Expression, std::ostream& Out) {
        // The engine's own line store serves nothing here: emptied per run, so that a long
        // batch does not grow it without end.
        FEngine->ClearHistory();
        FTrail.clear();
        FEngine->EvaluateStr(Expression);
        Print(Out);
    }

    void Press(const std::vector<TKey>& Keys, std::ostream& Out) {
        FEngine->ClearHistory();
        FTrail.clear();
        for (const TKey& Key : Keys) PressKey(*FEngine, Key);
        Print(Out);
    }

    vexl::TVexlCalcEngine& Engine() { return *FEngine; }

private:
    void Print(std::ostream& Out) {
        if (FOptions.Report) {
            if (FBlocks++ > 0) Out << '\n';
            Out << "display=" << FEngine->GetDisplayStr() << '\n';
            Out << "error=" << FEngine->GetLastError() << '\n';
            Out << "memory=" << FEngine->GetMemoryContents() << '\n';
        } else
            Out << FEngine->GetDisplayStr() << '\n';
        if (FOptions.Trail)
            for (const auto& Line : FTrail) Out << "trail=" << Line << '\n';
    }

    const TCliOptions& FOptions;
    std::unique_ptr<vexl::TVexlFormatter> FFormatter;
    std::unique_ptr<vexl::TVexlCalcEngine> FEngine;
    std::vector<std::string> FTrail;
    int FBlocks = 0;
};

} // namespace

int RunCalculator(const TCliOptions& Options, std::istream& In, std::ostream& Out,
                  bool Interactive) {
    // Every run is read first, so that an unknown key stops the program before it
    // prints anything.
    std::vector<std::vector<TKey>> Runs;
    for (const auto& Run : Options.KeyRuns) Runs.push_back(ParseKeys(Run));

    TCliCalculator Calculator(Options);
    if (!Runs.empty()) {
        for (const auto& Keys : Runs) Calculator.Press(Keys, Out);
        return 0;
    }
    if (!Options.Operands.empty()) {
        for (const auto& Expression : Options.Operands) Calculator.Evaluate(Expression, Out);
        return 0;
    }
    if (Interactive) {
        TPromptCalculator Prompt;
        Prompt.Engine = &Calculator.Engine();
        Prompt.Evaluate = [&](const std::string& Line) {
            Calculator.Evaluate(Line, Out);
            Out.flush();
        };
        Prompt.ShowsError = Options.Report;
        return RunPrompt(Prompt, In, Out);
    }
    std::string Line;
    while (std::getline(In, Line)) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Calculator.Evaluate(Line, Out);
        // Each answer leaves as soon as no further line is waiting, so that a program
        // that writes one line and waits for its answer gets it; a batch fed through a
        // pipe is written in large blocks instead of one write per line.
        if (In.rdbuf()->in_avail() <= 0) Out.flush();
    }
    Out.flush();
    return 0;
}

} // namespace quillon::cli
