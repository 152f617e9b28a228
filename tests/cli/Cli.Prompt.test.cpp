// The interactive prompt of quillon-cli, driven as a user drives it: through a
// pseudo-terminal, with the keys a terminal sends (arrows as escape sequences, Ctrl-C,
// Ctrl-D, Ctrl-R). Every session gets its own config folder, so the history file of one
// test never meets another's.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#ifndef QUILLON_CLI
#error "QUILLON_CLI names the quillon-cli program under test"
#endif

namespace {

namespace fs = std::filesystem;

constexpr const char* Up = "\x1b[A";
constexpr const char* CtrlC = "\x03";
constexpr const char* CtrlD = "\x04";
constexpr const char* CtrlR = "\x12";

// A config folder of its own, removed afterwards.
class TConfigHome {
public:
    TConfigHome() {
        std::string Pattern = (fs::temp_directory_path() / "quillon-prompt-XXXXXX").string();
        if (::mkdtemp(Pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        FPath = Pattern;
    }
    ~TConfigHome() {
        std::error_code Ignored;
        fs::remove_all(FPath, Ignored);
    }
    const fs::path& Path() const { return FPath; }
    fs::path HistoryFile() const { return FPath / "QuillonPro" / "cli-history"; }

private:
    fs::path FPath;
};

std::string ReadFile(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

std::vector<std::string> FileLines(const fs::path& Path) {
    std::vector<std::string> Lines;
    std::istringstream In(ReadFile(Path));
    for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
    return Lines;
}

size_t Count(const std::string& Text, const std::string& Part) {
    size_t N = 0;
    for (size_t Pos = Text.find(Part); Pos != std::string::npos; Pos = Text.find(Part, Pos + 1))
        ++N;
    return N;
}

// quillon-cli on a pseudo-terminal of 80 x 24.
class TPromptSession {
public:
    explicit TPromptSession(const TConfigHome& Home, std::vector<std::string> Args = {},
                            std::vector<std::string> Env = {}) {
        std::vector<std::string> Argv = {QUILLON_CLI, "--separators", ".,"};
        Argv.insert(Argv.end(), Args.begin(), Args.end());
        struct winsize Size {};
        Size.ws_row = 24;
        Size.ws_col = 80;
        FPid = ::forkpty(&FMaster, nullptr, nullptr, &Size);
        if (FPid < 0) throw std::runtime_error("forkpty failed");
        if (FPid == 0) {
            ::setenv("TERM", "xterm", 1);
            ::setenv("XDG_CONFIG_HOME", Home.Path().c_str(), 1);
            ::setenv("HOME", Home.Path().c_str(), 1);
            ::unsetenv("EDITRC");
            for (const auto& Entry : Env) ::putenv(const_cast<char*>(Entry.c_str()));
            std::vector<char*> Raw;
            for (auto& A : Argv) Raw.push_back(A.data());
            Raw.push_back(nullptr);
            ::execv(Raw[0], Raw.data());
            ::_exit(127);
        }
    }

    ~TPromptSession() {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        if (FMaster >= 0) ::close(FMaster);
    }

    // Types Keys once the next prompt shows.
    void Type(const std::string& Keys) {
        ASSERT_TRUE(Ready()) << "no prompt\n" << FOutput;
        size_t Done = 0;
        while (Done < Keys.size()) {
            const ssize_t N = ::write(FMaster, Keys.data() + Done, Keys.size() - Done);
            if (N < 0 && errno == EINTR) continue;
            ASSERT_GT(N, 0) << "the program no longer reads its terminal";
            Done += static_cast<size_t>(N);
        }
    }

    // Reads until Text appears after what earlier calls found; false when the program
    // ends or stays silent for long without showing it.
    bool WaitFor(const std::string& Text) {
        while (true) {
            const size_t Pos = FOutput.find(Text, FFound);
            if (Pos != std::string::npos) {
                FFound = Pos + Text.size();
                return true;
            }
            if (!ReadMore()) return false;
        }
    }

    // The next prompt shows and the editor reads keys itself. The editor shows its prompt
    // a moment before it takes the terminal out of line mode; keys typed in between
    // would meet the terminal's own line handling (Ctrl-D would end the line, Ctrl-C
    // stop the program), so the test waits for that mode, as read on its side of the
    // pseudo-terminal.
    bool Ready() {
        if (!WaitFor("> ")) return false;
        for (int Tries = 0; Tries < 2000; ++Tries) {
            struct termios Mode {};
            if (::tcgetattr(FMaster, &Mode) != 0) return false;
            if ((Mode.c_lflag & ICANON) == 0) return true;
            ::usleep(10000);
        }
        return false;
    }

    // Waits for the program to end; its exit status, or -1 when it did not end (it is
    // then stopped) or did not end normally.
    int ExitStatus() {
        while (ReadMore()) {
        }
        const pid_t Pid = FPid;
        FPid = -1;
        if (!FEnded) ::kill(Pid, SIGKILL);
        int Status = 0;
        if (::waitpid(Pid, &Status, 0) != Pid) return -1;
        return FEnded && WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }

    const std::string& Output() const { return FOutput; }

private:
    bool ReadMore() {
        if (FEnded) return false;
        struct pollfd P {
            FMaster, POLLIN, 0
        };
        // Generous: a loaded build machine is slow, and only a failing test waits this long.
        const int Ready = ::poll(&P, 1, 20000);
        if (Ready <= 0) return false;
        char Buffer[4096];
        const ssize_t N = ::read(FMaster, Buffer, sizeof Buffer);
        if (N <= 0) {
            FEnded = true; // EIO: the program closed the terminal
            return false;
        }
        FOutput.append(Buffer, static_cast<size_t>(N));
        return true;
    }

    int FMaster = -1;
    pid_t FPid = -1;
    std::string FOutput;
    size_t FFound = 0;
    bool FEnded = false;
};

// Every test here drives the line editor. A quillon-cli built without libedit's header
// (Debian: libedit-dev; ./test installs it) reads plain lines, so the tests are skipped.
class CliPrompt : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QUILLON_CLI_LINE_EDITOR)
            GTEST_SKIP() << "quillon-cli was built without the line editor (libedit-dev)";
    }
};

TEST_F(CliPrompt, UpArrowRecallsThePreviousLineForEditing) {
    TConfigHome Home;
    TPromptSession S(Home);
    S.Type("2+3\r");
    ASSERT_TRUE(S.WaitFor("5.0000"));
    // The recalled line is extended, so the result shows that the recall happened.
    S.Type(std::string(Up) + "*2\r");
    EXPECT_TRUE(S.WaitFor("8.0000")) << S.Output();
    // Left arrow and an insertion inside the line: 2+3*2 becomes 2+3*24.
    S.Type(std::string(Up) + "\x1b[D" + "\x1b[C" + "4\r");
    EXPECT_TRUE(S.WaitFor("74.0000")) << S.Output();
    S.Type("quit\r");
    EXPECT_EQ(S.ExitStatus(), 0) << S.Output();
}

TEST_F(CliPrompt, ErrorMarkIsFollowedByTheReason) {
    struct TCase {
        const char* Line;
        const char* Reason;
    };
    const TCase Cases[] = {
        {"1/0", "Division by Zero"},
        {"sqrt(0-1)", "Square Root of Negative"},
        {"ln 0", "Floating point division by zero"},
        // An unknown word names the word.
        {"foo + 1", "Unknown Function - foo"},
    };
    TConfigHome Home;
    TPromptSession S(Home);
    for (const auto& C : Cases) {
        S.Type(std::string(C.Line) + "\r");
        ASSERT_TRUE(S.WaitFor("Error!\r\n")) << C.Line << '\n' << S.Output();
        EXPECT_TRUE(S.WaitFor(std::string("  ") + C.Reason + "\r\n")) << C.Line << '\n'
                                                                      << S.Output();
    }
    // A calculation without an error gets no reason line: the next prompt follows.
    S.Type("2*2\r");
    EXPECT_TRUE(S.WaitFor("4.0000\r\n")) << S.Output();
    S.Type("quit\r");
    EXPECT_EQ(S.ExitStatus(), 0) << S.Output();
    EXPECT_NE(S.Output().find("4.0000\r\n> "), std::string::npos) << S.Output();
}

TEST_F(CliPrompt, ReportBlockAlreadyNamesTheErrorSoNoReasonIsAdded) {
    TConfigHome Home;
    TPromptSession S(Home, {"--report"});
    S.Type("1/0\r");
    ASSERT_TRUE(S.WaitFor("error=Division by Zero"));
    S.Type("quit\r");
    EXPECT_EQ(S.ExitStatus(), 0) << S.Output();
    EXPECT_EQ(Count(S.Output(), "Division by Zero"), 1u) << S.Output();
}

TEST_F(CliPrompt, HelpListsTheReaderWordsTheSettingsAndHowToLeave) {
    TConfigHome Home;
    TPromptSession S(Home);
    for (const char* Ask : {"help", "?"}) {
        S.Type(std::string(Ask) + "\r");
        // In the order help prints them: a few words of each group of the reader's
        // table, the variables, the settings with their values, how to leave.
        for (const char* Expected : {"functions",
                                     "sqrt",
                                     "arccos",
                                     "hypinvtan",
                                     "lngamma",
                                     "values",
                                     "pi",
                                     "rnd",
                                     "memory",
                                     "mc mr madd msub",
                                     "var0 to var9",
                                     "x (times)",
                                     "e (exponent",
                                     "places N",
                                     "(now 4)",
                                     "degrees | radians | grads",
                                     "(now radians)",
                                     "precedence on|off",
                                     "postfix on|off",
                                     "quit, exit or Ctrl-D"})
            EXPECT_TRUE(S.WaitFor(Expected)) << Ask << ": " << Expected << '\n' << S.Output();
    }
    S.Type("quit\r");
    EXPECT_EQ(S.ExitStatus(), 0) << S.Output();
}

TEST_F(CliPrompt, SettingsSwitchAtThePromptAndBadValuesAreRefused) {
    struct TCase {
        const char* Line;
        const char* Shows;
    };
    const TCase Cases[] = {
        {"places 2", "decimal places: 2"},
        {"1/3", "0.33"},
        {"places 19", "places needs a whole number from 0 to 18"},
        {"places two", "places needs a whole number from 0 to 18"},
        {"1/3", "0.33"}, // still 2 places
        {"degrees", "angle unit: degrees"},
        {"sin 30", "0.50"},
        {"grads", "angle unit: grads"},
        {"cos 100", "0.00"},
        {"radians", "angle unit: radians"},
        {"precedence off", "operator precedence: off"},
        {"2+3*4", "20.00"},
        {"precedence maybe", "precedence needs on or off"},
        {"precedence on", "operator precedence: on"},
        {"2+3*4", "14.00"},
        {"postfix on", "functions after their argument: on"},
        {"16 sqrt", "4.00"},
        {"postfix off", "functions after their argument: off"},
        {"help", "places N                    decimal places (now 2)"},
    };
    TConfigHome Home;
    TPromptSession S(Home);
    for (const auto& C : Cases) {
        S.Type(std::string(C.Line) + "\r");
        EXPECT_TRUE(S.WaitFor(std::string(C.Shows) + "\r\n")) << C.Line << '\n' << S.Output();
    }
    S.Type("quit\r");
    EXPECT_EQ(S.ExitStatus(), 0) << S.Output();
}

TEST_F(CliPrompt, CtrlCDropsTheLineBeingTypedAndTheProgramGoesOn) {
    TConfigHome Home;
    TPromptSession S(Home);
    // With the cursor moved into the line, the rest of it is still shown before "^C".
    S.Type(std::string("7*6") + "\x1b[D" + CtrlC);
    ASSERT_TRUE(S.WaitFor("^C\r\n")) << S.Output();
    S.Type("1+1\r");
    EXPECT_TRUE(S.WaitFor("2.0000")) << S.Output();
    S.Type("quit\r");
    EXPECT_EQ(S.ExitStatus(), 0) << S.Output();
    EXPECT_EQ(S.Output().find("42.0000"), std::string::npos) << S.Output();
    EXPECT_EQ(FileLines(Home.HistoryFile()), (std::vector<std::string>{"1+1", "quit"}));
}

TEST_F(CliPrompt, CtrlDQuitAndExitEndTheProgram) {
    for (const std::string& Ending : {std::string(CtrlD), std::string("quit\r"),
                                      std::string("exit\r"), std::string("  QUIT \r")}) {
        TConfigHome Home;
        TPromptSession S(Home);
        S.Type("1+1\r");
        ASSERT_TRUE(S.WaitFor("2.0000"));
        S.Type(Ending);
        EXPECT_EQ(S.ExitStatus(), 0) << Ending << '\n' << S.Output();
    }
}

TEST_F(CliPrompt, CtrlDInsideALineDeletesInsteadOfEnding) {
    TConfigHome Home;
    TPromptSession S(Home);
    // Cursor on the "9" of "129": Ctrl-D deletes it, leaving 12.
    S.Type(std::string("129") + "\x1b[D" + CtrlD + "\r");
    EXPECT_TRUE(S.WaitFor("12.0000")) << S.Output();
    S.Type(CtrlD);
    EXPECT_EQ(S.ExitStatus(), 0) << S.Output();
}

TEST_F(CliPrompt, HistoryIsWrittenAndReadBackInTheNextRun) {
    TConfigHome Home;
    {
        TPromptSession S(Home);
        S.Type("6*7\r");
        ASSERT_TRUE(S.WaitFor("42.0000"));
        S.Type("1+1\r");
        ASSERT_TRUE(S.WaitFor("2.0000"));
        S.Type("1+1\r"); // a repeat of the newest line is kept once
        ASSERT_TRUE(S.WaitFor("2.0000"));
        S.Type(CtrlD);
        ASSERT_EQ(S.ExitStatus(), 0);
    }
    EXPECT_EQ(ReadFile(Home.HistoryFile()), "6*7\n1+1\n");
    {
        TPromptSession S(Home);
        // Two lines back is 6*7 from the first run.
        S.Type(std::string(Up) + Up + "+0\r");
        EXPECT_TRUE(S.WaitFor("42.0000")) << S.Output();
        // Ctrl-R finds an earlier line by a part of it.
        S.Type(std::string(CtrlR) + "6\r");
        EXPECT_TRUE(S.WaitFor("42.0000")) << S.Output();
        S.Type("quit\r");
        EXPECT_EQ(S.ExitStatus(), 0) << S.Output();
    }
    const std::vector<std::string> Lines = FileLines(Home.HistoryFile());
    ASSERT_GE(Lines.size(), 3u);
    EXPECT_EQ(Lines.front(), "6*7");
    EXPECT_EQ(Lines.back(), "quit");
}

TEST_F(CliPrompt, HistoryKeepsTheNewestThousandLines) {
    TConfigHome Home;
    fs::create_directories(Home.HistoryFile().parent_path());
    {
        std::ofstream Out(Home.HistoryFile());
        for (int I = 1; I <= 1200; ++I) Out << "1+" << I << "\n";
    }
    TPromptSession S(Home);
    S.Type(std::string(Up) + "\r");
    ASSERT_TRUE(S.WaitFor("1201.0000")) << S.Output();
    S.Type("2*2\r");
    ASSERT_TRUE(S.WaitFor("4.0000"));
    S.Type(CtrlD);
    ASSERT_EQ(S.ExitStatus(), 0);
    const std::vector<std::string> Lines = FileLines(Home.HistoryFile());
    ASSERT_EQ(Lines.size(), 1000u);
    // 1200 read and cut to the newest 1000; the recalled 1+1200 is a repeat; 2*2 pushes
    // out one more.
    EXPECT_EQ(Lines.front(), "1+202");
    EXPECT_EQ(Lines[998], "1+1200");
    EXPECT_EQ(Lines.back(), "2*2");
}

TEST_F(CliPrompt, HistoryFileThatCannotBeReadIsLeftAlone) {
    TConfigHome Home;
    fs::create_directories(Home.HistoryFile().parent_path());
    // Larger than the program reads: not a history it may rewrite.
    const std::string Big(5u * 1024u * 1024u, 'x');
    {
        std::ofstream Out(Home.HistoryFile(), std::ios::binary);
        Out << Big;
    }
    TPromptSession S(Home);
    EXPECT_TRUE(S.WaitFor("cannot be read; this session's lines are not kept")) << S.Output();
    S.Type("1+1\r");
    ASSERT_TRUE(S.WaitFor("2.0000"));
    S.Type("quit\r");
    ASSERT_EQ(S.ExitStatus(), 0);
    EXPECT_TRUE(ReadFile(Home.HistoryFile()) == Big);
}

TEST_F(CliPrompt, UnwritableDataFolderLeavesThePromptWorking) {
    TConfigHome Home;
    // A file where the data folder should be: the history cannot be written.
    { std::ofstream Out(Home.Path() / "QuillonPro"); }
    TPromptSession S(Home);
    S.Type("1+1\r");
    EXPECT_TRUE(S.WaitFor("the history is not kept")) << S.Output();
    EXPECT_TRUE(S.WaitFor("2.0000")) << S.Output();
    S.Type("2+2\r");
    EXPECT_TRUE(S.WaitFor("4.0000")) << S.Output();
    S.Type("quit\r");
    EXPECT_EQ(S.ExitStatus(), 0) << S.Output();
    EXPECT_EQ(Count(S.Output(), "the history is not kept"), 1u) << S.Output();
}

// The line editor is loaded for the prompt only: the dynamic loader's trace names it for
// a session on a terminal and never for piped input.
TEST_F(CliPrompt, PipedInputNeverLoadsTheLineEditor) {
    TConfigHome Home;
    const std::string Command = std::string("printf '1+1\\n' | XDG_CONFIG_HOME='") +
                                Home.Path().string() + "' LD_DEBUG=files '" + QUILLON_CLI +
                                "' --separators ., 2>&1";
    FILE* Pipe = ::popen(Command.c_str(), "r");
    ASSERT_NE(Pipe, nullptr);
    std::string Piped;
    char Buffer[4096];
    for (size_t N; (N = std::fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Piped.append(Buffer, N);
    ASSERT_EQ(::pclose(Pipe), 0);
    EXPECT_NE(Piped.find("2.0000\n"), std::string::npos) << Piped;
    EXPECT_EQ(Piped.find("libedit"), std::string::npos) << Piped;
    EXPECT_FALSE(fs::exists(Home.HistoryFile()));

    TPromptSession S(Home, {}, {"LD_DEBUG=files"});
    EXPECT_TRUE(S.WaitFor("libedit.so")) << S.Output();
    S.Type("quit\r");
    EXPECT_EQ(S.ExitStatus(), 0) << S.Output();
}

} // namespace
