#include "Cli.Prompt.h"

#include "Vexl.Calculator.Engine.h"
#include "Vexl.Calculator.Expressions.h"
#include "Vexl.SysUtils.h"
#include "Vexl.System.Tools.h"
#include "Vexl.VCL.StoreCtrls.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>
#include <locale.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifdef QUILLON_HAVE_LIBEDIT
#include <dlfcn.h>
#include <histedit.h>
#endif

namespace quillon::cli {

namespace {

constexpr const char* HistoryFileName = "cli-history";
constexpr const char* DataFolderName = "QuillonPro";
// A history file larger than this is not ours to rewrite: it is left alone.
constexpr size_t MaxHistoryFileSize = 4u * 1024u * 1024u;
constexpr const char* PromptText = "> ";

std::string LowerAscii(std::string Text) {
    for (char& C : Text)
        if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
    return Text;
}

// ---------------------------------------------------------------------------------------
// The history kept between runs: plain UTF-8 text, one line per entry, oldest first.

class TPromptHistory {
public:
    explicit TPromptHistory(std::string FileName) : FFileName(std::move(FileName)) {
        if (FFileName.empty()) return;
        std::string Text;
        if (vexl::ReadSmallTextFile(FFileName, MaxHistoryFileSize, Text)) {
            size_t Start = 0;
            while (Start < Text.size()) {
                size_t End = Text.find('\n', Start);
                if (End == std::string::npos) End = Text.size();
                std::string Line = Text.substr(Start, End - Start);
                if (!Line.empty() && Line.back() == '\r') Line.pop_back();
                if (!vexl::Trim(Line).empty()) Keep(Line);
                Start = End + 1;
            }
            FWritable = true;
        } else {
            // A file that exists but cannot be read is not replaced by this session's
            // few lines.
            struct stat St {};
            FWritable =
                ::stat(FFileName.c_str(), &St) != 0 && (errno == ENOENT || errno == ENOTDIR);
            if (!FWritable)
                Warn("the history file " + FFileName +
                     " cannot be read; this session's lines are not kept");
        }
    }

    const std::deque<std::string>& Lines() const { return FLines; }

    // Adds Line, unless it repeats the newest entry, and writes the file at once, so a
    // session that ends abruptly keeps what was entered.
    void Add(const std::string& Line) {
        if (!FLines.empty() && FLines.back() == Line) return;
        Keep(Line);
        Save();
    }

private:
    void Keep(const std::string& Line) {
        FLines.push_back(Line);
        while (FLines.size() > PromptHistoryLines) FLines.pop_front();
    }

    void Save() {
        if (!FWritable) return;
        std::string Text;
        for (const auto& Line : FLines) Text += Line + '\n';
        try {
            std::error_code Ignored;
            std::filesystem::create_directories(std::filesystem::path(FFileName).parent_path(),
                                                Ignored);
            vexl::SaveTextFileAtomic(FFileName, Text);
        } catch (const vexl::Exception& E) {
            Warn(std::string("the history is not kept: ") + E.what());
            FWritable = false;
        }
    }

    static void Warn(const std::string& Text) { std::cerr << "quillon-cli: " << Text << '\n'; }

    std::string FFileName;
    bool FWritable = false;
    std::deque<std::string> FLines;
};

// ---------------------------------------------------------------------------------------
// The line editor: libedit, loaded when the prompt starts.

#ifdef QUILLON_HAVE_LIBEDIT

// The functions of libedit the prompt uses, looked up once.
struct TEditLineLibrary {
    decltype(&::el_init) Init = nullptr;
    decltype(&::el_end) End = nullptr;
    decltype(&::el_set) Set = nullptr;
    decltype(&::el_wset) WSet = nullptr;
    decltype(&::el_get) Get = nullptr;
    decltype(&::el_gets) Gets = nullptr;
    decltype(&::el_line) Line = nullptr;
    decltype(&::el_source) Source = nullptr;
    decltype(&::history_init) HistoryInit = nullptr;
    decltype(&::history_end) HistoryEnd = nullptr;
    decltype(&::history) History = nullptr;

    // The library, or nullptr when it is not installed.
    static const TEditLineLibrary* Load() {
        static const std::optional<TEditLineLibrary> Library = []() {
            std::optional<TEditLineLibrary> Result;
            void* Handle = ::dlopen("libedit.so.2", RTLD_NOW | RTLD_LOCAL);
            if (Handle == nullptr) return Result;
            TEditLineLibrary L;
            bool Complete = true;
            auto Bind = [&](auto& Function, const char* Name) {
                Function = reinterpret_cast<std::remove_reference_t<decltype(Function)>>(
                    ::dlsym(Handle, Name));
                Complete = Complete && Function != nullptr;
            };
            Bind(L.Init, "el_init");
            Bind(L.End, "el_end");
            Bind(L.Set, "el_set");
            Bind(L.WSet, "el_wset");
            Bind(L.Get, "el_get");
            Bind(L.Gets, "el_gets");
            Bind(L.Line, "el_line");
            Bind(L.Source, "el_source");
            Bind(L.HistoryInit, "history_init");
            Bind(L.HistoryEnd, "history_end");
            Bind(L.History, "history");
            if (Complete) Result = L;
            return Result;
        }();
        return Library ? &*Library : nullptr;
    }
};

// libedit decodes the keys typed by the character set of the user's locale; the
// program's own locale stays "C", so that locale is set for the editor's calls only.
class TScopedLocale {
public:
    explicit TScopedLocale(locale_t Locale)
        : FOld(Locale != static_cast<locale_t>(0) ? ::uselocale(Locale)
                                                  : static_cast<locale_t>(0)) {}
    ~TScopedLocale() {
        if (FOld != static_cast<locale_t>(0)) ::uselocale(FOld);
    }
    TScopedLocale(const TScopedLocale&) = delete;
    TScopedLocale& operator=(const TScopedLocale&) = delete;

private:
    locale_t FOld;
};

class TEditLineReader {
public:
    // The editor with History loaded, or nullptr when libedit is missing or does not
    // start.
    static std::unique_ptr<TEditLineReader> Open(const std::deque<std::string>& History) {
        const TEditLineLibrary* Lib = TEditLineLibrary::Load();
        if (Lib == nullptr) return nullptr;
        std::unique_ptr<TEditLineReader> Reader(new TEditLineReader(*Lib));
        if (!Reader->Start(History)) return nullptr;
        return Reader;
    }

    ~TEditLineReader() {
        TScopedLocale Locale(FCType);
        if (FEl != nullptr) FLib.End(FEl);
        if (FHistory != nullptr) FLib.HistoryEnd(FHistory);
        if (FCType != static_cast<locale_t>(0)) ::freelocale(FCType);
    }

    // Reads one line into Line. False at the end of input (Ctrl-D on an empty line).
    // Abandoned: Ctrl-C dropped the line being typed.
    bool ReadLine(std::string& Line, bool& Abandoned) {
        Abandoned = false;
        while (true) {
            FAbandoned = false;
            int Count = 0;
            const char* Text = nullptr;
            {
                TScopedLocale Locale(FCType);
                errno = 0;
                Text = FLib.Gets(FEl, &Count);
            }
            if (FAbandoned) {
                std::fputs("\n", stdout);
                std::fflush(stdout);
                Abandoned = true;
                Line.clear();
                return true;
            }
            if (Text == nullptr && Count < 0 && errno == EINTR) continue;
            if (Text == nullptr || Count <= 0) return false;
            Line.assign(Text, static_cast<size_t>(Count));
            while (!Line.empty() && (Line.back() == '\n' || Line.back() == '\r')) Line.pop_back();
            return true;
        }
    }

    // Makes Line the newest line that the arrow keys and Ctrl-R recall.
    void Remember(const std::string& Line) {
        HistEvent Event;
        TScopedLocale Locale(FCType);
        FLib.History(FHistory, &Event, H_ENTER, Line.c_str());
    }

private:
    explicit TEditLineReader(const TEditLineLibrary& Lib) : FLib(Lib) {
        FCType = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
        if (FCType == static_cast<locale_t>(0))
            FCType = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    }

    bool Start(const std::deque<std::string>& Lines) {
        TScopedLocale Locale(FCType);
        HistEvent Event;
        FHistory = FLib.HistoryInit();
        if (FHistory == nullptr) return false;
        FLib.History(FHistory, &Event, H_SETSIZE, static_cast<int>(PromptHistoryLines));
        FLib.History(FHistory, &Event, H_SETUNIQUE, 1);
        for (const auto& Line : Lines) FLib.History(FHistory, &Event, H_ENTER, Line.c_str());

        FEl = FLib.Init("quillon-cli", stdin, stdout, stderr);
        if (FEl == nullptr) return false;
        FLib.Set(FEl, EL_CLIENTDATA, static_cast<void*>(this));
        FLib.Set(FEl, EL_PROMPT, &Prompt);
        FLib.Set(FEl, EL_EDITOR, "emacs");
        FLib.Set(FEl, EL_HIST, FLib.History, FHistory);
        // The terminal and libedit restore the screen after a resize or a signal.
        FLib.Set(FEl, EL_SIGNAL, 1);
        // While a line is edited, Ctrl-C is a key (not the interrupt signal) that drops
        // the line; while a calculation runs it still stops the program.
        FLib.Set(FEl, EL_SETTY, "-d", "-isig", nullptr);
        // The wide form keeps these (static) names as they are; the narrow form makes wide
        // copies that the library never frees.
        FLib.WSet(FEl, EL_ADDFN, L"quillon-abandon-line", L"Abandon the line being typed",
                  &AbandonLine);
        FLib.Set(FEl, EL_BIND, "^C", "quillon-abandon-line", nullptr);
        FLib.Set(FEl, EL_BIND, "^R", "em-inc-search-prev", nullptr);
        // The user's own bindings (~/.editrc or $EDITRC) come last.
        FLib.Source(FEl, nullptr);
        return true;
    }

    static char* Prompt(EditLine*) { return const_cast<char*>(PromptText); }

    // Ctrl-C: shows the rest of the line and "^C", as a shell does, and ends the read.
    static unsigned char AbandonLine(EditLine* El, int) {
        const TEditLineLibrary* Lib = TEditLineLibrary::Load();
        void* Data = nullptr;
        Lib->Get(El, EL_CLIENTDATA, &Data);
        auto* Self = static_cast<TEditLineReader*>(Data);
        if (const LineInfo* Info = Lib->Line(El); Info != nullptr && Info->cursor < Info->lastchar)
            std::fwrite(Info->cursor, 1, static_cast<size_t>(Info->lastchar - Info->cursor),
                        stdout);
        std::fputs("^C", stdout);
        std::fflush(stdout);
        if (Self != nullptr) Self->FAbandoned = true;
        return CC_EOF;
    }

    const TEditLineLibrary& FLib;
    locale_t FCType = static_cast<locale_t>(0);
    History* FHistory = nullptr;
    EditLine* FEl = nullptr;
    bool FAbandoned = false;
};

#else

// Built without libedit: the prompt reads plain lines.
class TEditLineReader {
public:
    static std::unique_ptr<TEditLineReader> Open(const std::deque<std::string>&) { return nullptr; }
    bool ReadLine(std::string&, bool&) { return false; }
    void Remember(const std::string&) {}
};

#endif

// ---------------------------------------------------------------------------------------
// The words of the expression reader, for help.

struct TReaderWords {
    std::vector<std::string> Functions;
    std::vector<std::string> Values;
    std::vector<std::string> Memory;
    std::vector<std::string> Other; // with their meaning: "x (times)"
};

// The expression reader's own table, grouped by what each word presses. This is the
// one place in the program that sorts the reader's words for help.
TReaderWords ReaderWords() {
    using K = vexl::TVexlCalcKey;
    TReaderWords Words;
    for (const auto& Entry : vexl::ExpressionWords()) {
        const std::string Word(Entry.Word);
        if (Entry.FunctionCode != 0) {
            Words.Functions.push_back(Word);
            continue;
        }
        switch (Entry.Key) {
        case K::Pi:
        case K::NaturalConstant:
        case K::Random: Words.Values.push_back(Word); break;
        case K::MemoryClear:
        case K::MemoryRecall:
        case K::MemoryAdd:
        case K::MemorySubtract: Words.Memory.push_back(Word); break;
        case K::Multiply: Words.Other.push_back(Word + " (times)"); break;
        case K::Exp: Words.Other.push_back(Word + " (exponent, as in 1.5e-3)"); break;
        case K::Inv: Words.Other.push_back(Word + " (inverse of the next function)"); break;
        case K::Hyp: Words.Other.push_back(Word + " (hyperbolic next function)"); break;
        case K::Radians: Words.Other.push_back(Word + " (radians)"); break;
        case K::Degrees: Words.Other.push_back(Word + " (degrees)"); break;
        case K::Grads: Words.Other.push_back(Word + " (grads)"); break;
        default: Words.Functions.push_back(Word); break;
        }
    }
    return Words;
}

// Label, then the items separated by Separator, wrapped below the label's column.
void PrintWrapped(std::ostream& Out, const std::string& Label,
                  const std::vector<std::string>& Items, const std::string& Separator = " ") {
    constexpr size_t Width = 78;
    const std::string Indent(2 + 12, ' ');
    std::string Line = "  " + Label + std::string(Label.size() < 12 ? 12 - Label.size() : 1, ' ');
    bool First = true;
    for (const auto& Item : Items) {
        const std::string Piece = (First ? "" : Separator) + Item;
        if (!First && Line.size() + Piece.size() > Width) {
            Out << Line << (Separator == " " ? "" : vexl::Trim(Separator)) << '\n';
            Line = Indent + Item;
        } else
            Line += Piece;
        First = false;
    }
    Out << Line << '\n';
}

// ---------------------------------------------------------------------------------------
// Settings that can be switched at the prompt.

std::string AngleName(vexl::TVexlAngleMode Mode) {
    switch (Mode) {
    case vexl::amDegrees: return "degrees";
    case vexl::amGradiants: return "grads";
    case vexl::amRadians: break;
    }
    return "radians";
}

std::string OnOff(bool Value) {
    return Value ? "on" : "off";
}

bool ParseOnOff(const std::string& Text, bool& Value) {
    if (Text == "on") {
        Value = true;
        return true;
    }
    if (Text == "off") {
        Value = false;
        return true;
    }
    return false;
}

struct TPromptSetting {
    // The words that choose the setting (the first word of the line).
    std::vector<std::string> Words;
    // How help shows it, and what it is.
    const char* Usage;
    const char* Meaning;
    // Applies Word with the rest of the line Arg; returns a complaint, empty when done.
    std::string (*Apply)(vexl::TVexlCalcEngine& Engine, const std::string& Word,
                         const std::string& Arg);
    // The value in force.
    std::string (*Now)(const vexl::TVexlCalcEngine& Engine);
};

const std::vector<TPromptSetting>& PromptSettings() {
    static const std::vector<TPromptSetting> Settings = {
        {{"places"},
         "places N",
         "decimal places",
         [](vexl::TVexlCalcEngine& E, const std::string&, const std::string& Arg) -> std::string {
             int Places = -1;
             auto [Ptr, Ec] = std::from_chars(Arg.data(), Arg.data() + Arg.size(), Places);
             if (Arg.empty() || Ec != std::errc() || Ptr != Arg.data() + Arg.size() || Places < 0 ||
                 Places > 18)
                 return "places needs a whole number from 0 to 18";
             E.SetDecimalPlaces(static_cast<vexl::Byte>(Places));
             return "";
         },
         [](const vexl::TVexlCalcEngine& E) { return std::to_string(E.DecimalPlaces()); }},
        {{"degrees", "radians", "grads"},
         "degrees | radians | grads",
         "angle unit",
         [](vexl::TVexlCalcEngine& E, const std::string& Word,
            const std::string& Arg) -> std::string {
             if (!Arg.empty()) return Word + " takes nothing after it";
             E.SetAngleMode(Word == "degrees" ? vexl::amDegrees
                            : Word == "grads" ? vexl::amGradiants
                                              : vexl::amRadians);
             return "";
         },
         [](const vexl::TVexlCalcEngine& E) { return AngleName(E.AngleMode()); }},
        {{"precedence"},
         "precedence on|off",
         "operator precedence",
         [](vexl::TVexlCalcEngine& E, const std::string&, const std::string& Arg) -> std::string {
             bool On = false;
             if (!ParseOnOff(Arg, On)) return "precedence needs on or off";
             E.SetPrecedence(On);
             return "";
         },
         [](const vexl::TVexlCalcEngine& E) { return OnOff(E.Precedence()); }},
        {{"postfix"},
         "postfix on|off",
         "functions after their argument",
         [](vexl::TVexlCalcEngine& E, const std::string&, const std::string& Arg) -> std::string {
             bool On = false;
             if (!ParseOnOff(Arg, On)) return "postfix needs on or off";
             E.SetPrefixFunctions(!On);
             return "";
         },
         [](const vexl::TVexlCalcEngine& E) { return OnOff(!E.PrefixFunctions()); }},
    };
    return Settings;
}

const TPromptSetting* FindSetting(const std::string& Word) {
    for (const auto& Setting : PromptSettings())
        for (const auto& W : Setting.Words)
            if (W == Word) return &Setting;
    return nullptr;
}

void PrintHelp(std::ostream& Out, const vexl::TVexlCalcEngine& Engine) {
    const TReaderWords Words = ReaderWords();
    const std::string Var = vexl::VariableWordPrefix;
    Out << "Type an expression and Enter, for example 2 x (3 + sin 0.5). Numbers, the\n"
           "operators + - * / ^ % and brackets, and these words (in any case):\n";
    PrintWrapped(Out, "functions", Words.Functions);
    PrintWrapped(Out, "values", Words.Values);
    PrintWrapped(Out, "memory", Words.Memory);
    PrintWrapped(Out, "variables", {Var + "0 to " + Var + "9 (set with --var I=X)"});
    PrintWrapped(Out, "also", Words.Other, ", ");
    Out << "Settings:\n";
    for (const auto& Setting : PromptSettings()) {
        std::string Usage = Setting.Usage;
        Usage.resize(std::max<size_t>(Usage.size() + 2, 28), ' ');
        Out << "  " << Usage << Setting.Meaning << " (now " << Setting.Now(Engine) << ")\n";
    }
    Out << "Keys: the arrows edit and recall earlier lines, Ctrl-R searches them, Ctrl-C\n"
           "drops the line. Leave with quit, exit or Ctrl-D.\n";
}

// ---------------------------------------------------------------------------------------

// What one line asks for; false when it ends the prompt.
bool Perform(const TPromptCalculator& Calculator, const std::string& Line, std::ostream& Out) {
    vexl::TVexlCalcEngine& Engine = *Calculator.Engine;
    const std::string Trimmed = vexl::Trim(Line);
    const std::string Lower = LowerAscii(Trimmed);
    if (Lower == "quit" || Lower == "exit") return false;
    if (Lower == "help" || Lower == "?") {
        PrintHelp(Out, Engine);
        Out.flush();
        return true;
    }
    const size_t Blank = Lower.find_first_of(" \t");
    const std::string First = Lower.substr(0, Blank);
    if (const TPromptSetting* Setting = FindSetting(First)) {
        const std::string Arg =
            Blank == std::string::npos ? std::string() : vexl::Trim(Lower.substr(Blank));
        const std::string Complaint = Setting->Apply(Engine, First, Arg);
        if (Complaint.empty())
            Out << Setting->Meaning << ": " << Setting->Now(Engine) << '\n';
        else
            Out << Complaint << '\n';
        Out.flush();
        return true;
    }
    Calculator.Evaluate(Line);
    // The reason follows the error mark, as the window's "Last Error" gives it.
    if (!Calculator.ShowsError && Engine.GetDisplayStr() == Engine.GetName(vexl::ectErrorMsg) &&
        !Engine.GetLastError().empty())
        Out << "  " << Engine.GetLastError() << '\n' << std::flush;
    return true;
}

} // namespace

std::string PromptHistoryFile() {
    const std::string Config = vexl::ShellFolderPath(vexl::fkAppData, true);
    if (Config.empty()) return std::string();
    return Config + "/" + DataFolderName + "/" + HistoryFileName;
}

int RunPrompt(const TPromptCalculator& Calculator, std::istream& In, std::ostream& Out) {
    Out << "Quillon Pro calculator: type an expression and Enter; help lists the words,\n"
           "Ctrl-D or quit ends.\n"
        << std::flush;
    std::optional<TPromptHistory> History;
    std::unique_ptr<TEditLineReader> Editor;
    if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
        History.emplace(PromptHistoryFile());
        Editor = TEditLineReader::Open(History->Lines());
    }
    std::string Line;
    while (true) {
        if (Editor) {
            bool Abandoned = false;
            if (!Editor->ReadLine(Line, Abandoned)) break;
            if (Abandoned) continue;
        } else {
            Out << PromptText << std::flush;
            if (!std::getline(In, Line)) break;
            if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        }
        if (vexl::Trim(Line).empty()) continue;
        if (Editor) {
            Editor->Remember(Line);
            History->Add(Line);
        }
        if (!Perform(Calculator, Line, Out)) break;
    }
    Out << '\n' << std::flush;
    return 0;
}

} // namespace quillon::cli
