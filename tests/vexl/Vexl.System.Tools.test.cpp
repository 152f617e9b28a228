/*
 * Tests the system helpers. They cover %NAME% path macros and folder lookups, login-name
 * substitution, the URL and document openers, ShellOpen and the real spawn launcher. They also
 * cover bounded reads of small files, atomic saves and their temporary files, byte-order-mark
 * skipping, path splitting, and the sandbox every test process runs in. The SystemTools fixture
 * swaps the login name and the shell launcher for lambdas, so openers append a launch request to
 * Requests and return LauncherResult instead of starting anything. PrivateHome pins the user
 * folders to a temporary root. The file, lock and fork tests work on real temporary folders.
 */
#include "Vexl.System.Tools.h"

#include "Vexl.SysUtils.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace vexl;
using namespace vexl::test;
namespace fs = std::filesystem;

namespace {

// Pins HOME, XDG_CONFIG_HOME, TMPDIR and the login name to a private folder, records what
// the shell would be asked to start instead of starting it, and restores everything.
class SystemTools : public ::testing::Test {
protected:
    // Both hooks capture this, so changing LoginName or LauncherResult in a test affects the next
    // call. AppDir is the running test binary's folder, which the tests expect as the application
    // folder.
    void SetUp() override {
        SetUserLoginNameOverride([this] { return LoginName; });
        SetShellLauncher([this](const TVexlLaunchRequest& Request) {
            Requests.push_back(Request);
            return LauncherResult;
        });
        AppDir = fs::read_symlink("/proc/self/exe").parent_path().string();
    }
    // Clearing the hooks lets later tests see the real login name and launcher.
    void TearDown() override {
        SetShellLauncher(nullptr);
        SetUserLoginNameOverride(nullptr);
    }
    void WriteUserDirs(const std::string& Content) {
        // The temporary stream is flushed and closed at the end of the statement, before any
        // lookup reads the file.
        std::ofstream(Config + "/user-dirs.dirs") << Content;
    }

    // The tests change PATH and XDG_CONFIG_DIRS too.
    PrivateHome Private{"vexl-systools", {"PATH", "XDG_CONFIG_DIRS"}};
    const std::string Root = Private.Root(), Home = Private.Home(), Config = Private.Config();
    std::string AppDir;
    std::string LoginName = "Ann";
    int LauncherResult = VexlShellOk;
    std::vector<TVexlLaunchRequest> Requests;
};

using Argv = std::vector<std::string>;

// The macro matches in any case, and a backslash after it becomes "/".
TEST_F(SystemTools, ExpandsTheApplicationFolderMacroInAnyCase) {
    EXPECT_EQ(ExpandPathMacros("%AppDir%\\orvdevlib.ini"), AppDir + "/orvdevlib.ini");
    EXPECT_EQ(ExpandPathMacros("%appdir%\\orvdevlib.ini"), AppDir + "/orvdevlib.ini");
    EXPECT_EQ(ExpandPathMacros("%APPDIR%/sub/x.ini"), AppDir + "/sub/x.ini");
    EXPECT_EQ(ExpandPathMacros("%APPDIR%"), AppDir);
}

// Only a leading folder macro is expanded, and only then are backslashes turned into slashes.
// %USER% is replaced anywhere, in any case. Unknown macros, a macro not at the start and a lone
// "%" stay as written.
TEST_F(SystemTools, TextsWithoutALeadingMacroOnlyGetTheUserName) {
    struct Case {
        const char* Text;
        std::string Expected;
    } Cases[] = {
        {"", ""},
        {"data\\%USER%.ini", "data\\Ann.ini"},
        {"x%AppDir%", "x%AppDir%"},
        {"/etc/%user%/a.ini", "/etc/Ann/a.ini"},
        // An absolute path without a macro keeps every character, "\" included.
        {"/home/ann/my\\data.ini", "/home/ann/my\\data.ini"},
        {"/srv/%USER%\\q.ini", "/srv/Ann\\q.ini"},
        {"%NOSUCHDIR%\\%USER%.ini", "%NOSUCHDIR%\\Ann.ini"},
        {"%", "%"},
    };
    for (const Case& C : Cases) EXPECT_EQ(ExpandPathMacros(C.Text), C.Expected) << C.Text;
}

// With no user-dirs file, the document and picture folders are the home folder. TEMPDIR follows
// the TMPDIR that the fixture pins to Root. WINDIR and SYSDIR map to fixed folders under /usr, and
// the shared ALL folders fall back to the application folder.
TEST_F(SystemTools, FolderMacrosFollowTheEnvironment) {
    struct Case {
        const char* Text;
        std::string Expected;
    } Cases[] = {
        {"%APPDATADIR%\\QuillonPro\\%USER%.cfg", Config + "/QuillonPro/Ann.cfg"},
        {"%AppDataDir%", Config},
        {"%DOCDIR%\\a.txt", Home + "/a.txt"}, // no user-dirs file: the home folder
        {"%PICTUREDIR%", Home},
        {"%TEMPDIR%\\t.tmp", Root + "/t.tmp"},
        {"%WINDIR%\\x", "/usr/x"},
        {"%SYSDIR%", "/usr/lib"},
        // shared folders that Linux does not have fall back to the application folder
        {"%ALLDOCDIR%\\a", AppDir + "/a"},
        {"%ALLPICTUREDIR%", AppDir},
        {"%ALLMUSICDIR%", AppDir},
        {"%allvideodir%\\v", AppDir + "/v"},
    };
    for (const Case& C : Cases) EXPECT_EQ(ExpandPathMacros(C.Text), C.Expected) << C.Text;
}

// An unset or relative XDG_CONFIG_HOME falls back to ".config" under the home folder. An absolute
// value is used with its trailing slash removed.
TEST_F(SystemTools, ApplicationDataWithoutUsableXdgConfigHomeIsDotConfig) {
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ExpandPathMacros("%APPDATADIR%\\q"), Home + "/.config/q");
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    EXPECT_EQ(ShellFolderPath(fkAppData, false), Home + "/.config");
    setenv("XDG_CONFIG_HOME", (Config + "/").c_str(), 1);
    EXPECT_EQ(ShellFolderPath(fkAppData, false), Config);
}

// An unset XDG_CONFIG_DIRS gives /etc/xdg. Otherwise the first absolute entry wins, with the
// relative one skipped and the trailing slash removed.
TEST_F(SystemTools, SharedApplicationDataIsTheFirstXdgConfigDir) {
    unsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(ShellFolderPath(fkAllAppData, false), "/etc/xdg");
    setenv("XDG_CONFIG_DIRS", "relative:/opt/conf/:/etc/other", 1);
    EXPECT_EQ(ExpandPathMacros("%ALLAPPDATADIR%\\x"), "/opt/conf/x");
}

// $HOME is expanded and trailing slashes go. A relative entry is ignored, so that folder falls
// back to home, like VIDEOS, whose entry is home itself.
TEST_F(SystemTools, UserFoldersComeFromUserDirs) {
    WriteUserDirs("# written by xdg-user-dirs-update\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                  "XDG_MUSIC_DIR=\"/srv/music/\"\n"
                  "XDG_VIDEOS_DIR=\"$HOME/\"\n"
                  "XDG_PICTURES_DIR=\"relative\"\n");
    EXPECT_EQ(ExpandPathMacros("%DOCDIR%\\a"), Home + "/Dokumente/a");
    EXPECT_EQ(ShellFolderPath(fkMusic, false), "/srv/music");
    EXPECT_EQ(ShellFolderPath(fkVideos, false), Home);
    EXPECT_EQ(ShellFolderPath(fkPictures, false), Home); // a relative entry is ignored
}

// When the second argument is true, a folder Linux lacks gives an empty string. When it is false,
// the same lookup throws "Folder Not Found!". The ALL macros still reach the application folder,
// as the previous test shows.
TEST_F(SystemTools, ShellFolderPathFailures) {
    EXPECT_EQ(ShellFolderPath(fkAllDocuments, true), "");
    ExpectError<Exception>([] { ShellFolderPath(fkAllMusic, false); }, "Folder Not Found!");
    EXPECT_EQ(ShellFolderPath(fkAppDir, false), AppDir);
    EXPECT_EQ(WindowsFolder(), "/usr/");
    EXPECT_EQ(SystemFolder(), "/usr/lib/");
}

// At most one trailing slash goes: "/a//" keeps one, and "/" becomes empty.
TEST_F(SystemTools, RemoveTrailingDelimiterTakesOne) {
    struct Case {
        std::string Text, Expected;
    } Cases[] = {{"/a/b/", "/a/b"}, {"/a/b", "/a/b"}, {"", ""}, {"/a//", "/a/"}, {"/", ""}};
    for (Case C : Cases) {
        RemoveTrailingDelimiter(C.Text);
        EXPECT_EQ(C.Text, C.Expected);
    }
}

// The macro matches in any case. The search resumes after each inserted name, so a login name that
// contains the macro is not expanded again. An empty login name is replaced by a fixed fallback.
TEST_F(SystemTools, SubstituteUserNameReplacesEveryOccurrenceOnce) {
    struct Case {
        std::string Login, Text, Expected;
    } Cases[] = {
        {"Ann", "%USER%", "Ann"},
        {"Ann", "a%user%b%User%c%USER%", "aAnnbAnncAnn"},
        {"Ann", "%USE%R%", "%USE%R%"},
        {"", "data\\%USER%.ini", "data\\orv.ini"},
        // the search resumes after the inserted name, so a name holding the macro stays
        {"%USER%x", "%USER%-%USER%", "%USER%x-%USER%x"},
    };
    for (const Case& C : Cases) {
        LoginName = C.Login;
        EXPECT_EQ(SubstituteUserName(C.Text), C.Expected) << C.Text;
    }
}

// Clearing the override makes UserLoginName read the password entry of the real user id.
TEST_F(SystemTools, UserLoginNameReadsThePasswordDatabase) {
    SetUserLoginNameOverride(nullptr);
    const passwd* Entry = getpwuid(getuid());
    ASSERT_NE(Entry, nullptr);
    EXPECT_EQ(UserLoginName(), Entry->pw_name);
}

TEST_F(SystemTools, UrlOpenersPutTheirPrefixInFrontUnlessPresent) {
    struct Case {
        bool (*Open)(const std::string&);
        const char* Text;
        const char* Opened;
    } Cases[] = {
        {OpenHttpUrl, "www.example.com", "http://www.example.com"},
        {OpenHttpUrl, "HTTP://Example.com/x", "HTTP://Example.com/x"},
        {OpenHttpUrl, "https://example.com", "http://https://example.com"},
        {OpenHttpsUrl, "example.com", "https://example.com"},
        {OpenHttpsUrl, "hTTpS://example.com", "hTTpS://example.com"},
        {OpenMailTo, "ann@example.com", "mailto:ann@example.com"},
        {OpenMailTo, "MAILTO:ann@example.com", "MAILTO:ann@example.com"},
        {OpenFtpUrl, "ftp.example.com", "ftp://ftp.example.com"},
        // text from the user travels as one argument: nothing in it is run
        {OpenHttpUrl, "x.com/$(touch y); rm -rf ~ `id` \"q\"",
         "http://x.com/$(touch y); rm -rf ~ `id` \"q\""},
    };
    for (const Case& C : Cases) {
        Requests.clear();
        EXPECT_TRUE(C.Open(C.Text)) << C.Text;
        ASSERT_EQ(Requests.size(), 1u) << C.Text;
        EXPECT_EQ(Requests[0].Argv, (Argv{"xdg-open", C.Opened}));
        EXPECT_EQ(Requests[0].Folder, "");
    }
}

// The prefix is added whenever the text does not start with it, even when the text is shorter than
// the prefix, and an empty prefix adds nothing. Empty text fails without a launch. Launcher
// results up to 32, as tested, count as failure, and 33 counts as success.
TEST_F(SystemTools, PrefixedUrlsAndFailures) {
    EXPECT_TRUE(OpenPrefixedUrl("news.example.com", "news://"));
    EXPECT_TRUE(OpenPrefixedUrl("ht", "http://")); // shorter than the prefix
    EXPECT_TRUE(OpenPrefixedUrl("anything", ""));
    ASSERT_EQ(Requests.size(), 3u);
    EXPECT_EQ(Requests[0].Argv[1], "news://news.example.com");
    EXPECT_EQ(Requests[1].Argv[1], "http://ht");
    EXPECT_EQ(Requests[2].Argv[1], "anything");
    Requests.clear();
    EXPECT_FALSE(OpenHttpUrl(""));
    EXPECT_FALSE(OpenPrefixedUrl("", "telnet://"));
    EXPECT_TRUE(Requests.empty());
    for (int Code : {0, VexlShellFileNotFound, VexlShellNoAssociation, 32}) {
        LauncherResult = Code;
        EXPECT_FALSE(OpenHttpUrl("example.com")) << Code;
    }
    LauncherResult = 33;
    EXPECT_TRUE(OpenHttpUrl("example.com"));
}

// A relative name starting with "-" is passed as "./-rf", so xdg-open cannot read it as an option.
// An empty name fails with VexlShellFileNotFound before any launch. Otherwise ShellOpen hands back
// the launcher's result, and OpenDocument turns a failing result into false.
TEST_F(SystemTools, OpenDocumentAsksTheDesktop) {
    EXPECT_TRUE(OpenDocument(Root + "/Readme.txt"));
    EXPECT_TRUE(OpenDocument("-rf"));
    ASSERT_EQ(Requests.size(), 2u);
    EXPECT_EQ(Requests[0].Argv, (Argv{"xdg-open", Root + "/Readme.txt"}));
    EXPECT_EQ(Requests[1].Argv, (Argv{"xdg-open", "./-rf"})); // never read as an option
    Requests.clear();
    EXPECT_FALSE(OpenDocument(""));
    EXPECT_EQ(ShellOpen("", "", "", swShowNormal), VexlShellFileNotFound);
    EXPECT_TRUE(Requests.empty());
    LauncherResult = VexlShellNoAssociation;
    EXPECT_FALSE(OpenDocument(Root));
    EXPECT_EQ(ShellOpen(Root, "", "", swShowNormal), VexlShellNoAssociation);
}

// An executable file is started directly, with the given folder as its working directory. Its
// parameters are split on blanks, with double quotes grouping words and single quotes kept inside
// the argument. A plain file goes to xdg-open without its parameters.
TEST_F(SystemTools, ShellOpenStartsAnExecutableWithItsParameters) {
    const std::string Program = Root + "/tool";
    // The stream closes at the end of the statement, before the permissions change.
    std::ofstream(Program) << "#!/bin/sh\n";
    fs::permissions(Program, fs::perms::owner_all);
    EXPECT_EQ(ShellOpen(Program, "one \"two words\"  'three'", Root, swShowNormal), VexlShellOk);
    // A document with parameters still goes to the desktop; the parameters are dropped.
    const std::string Document = Root + "/doc.txt";
    std::ofstream(Document) << "text\n";
    EXPECT_EQ(ShellOpen(Document, "ignored", "", swShowNormal), VexlShellOk);
    ASSERT_EQ(Requests.size(), 2u);
    EXPECT_EQ(Requests[0].Argv, (Argv{Program, "one", "two words", "'three'"}));
    EXPECT_EQ(Requests[0].Folder, Root);
    EXPECT_EQ(Requests[1].Argv, (Argv{"xdg-open", Document}));
}

// With the hook cleared and PATH holding only an empty folder, the real launcher finds no xdg-open
// and reports VexlShellNoAssociation. SpawnLaunch reports VexlShellFileNotFound for an unknown
// program or an empty argv, and VexlShellPathNotFound for a missing working folder.
TEST_F(SystemTools, RealLauncherReportsAMissingXdgOpen) {
    SetShellLauncher(nullptr);
    const std::string EmptyBin = Root + "/bin";
    fs::create_directories(EmptyBin);
    setenv("PATH", EmptyBin.c_str(), 1);
    EXPECT_EQ(ShellOpen("https://example.com", "", "", swShowNormal), VexlShellNoAssociation);
    EXPECT_FALSE(OpenHttpUrl("example.com"));
    EXPECT_FALSE(OpenDocument(Root));
    EXPECT_EQ(SpawnLaunch({{"no-such-program"}, ""}), VexlShellFileNotFound);
    EXPECT_EQ(SpawnLaunch({{"xdg-open", "x"}, Root + "/missing"}), VexlShellPathNotFound);
    EXPECT_EQ(SpawnLaunch({{}, ""}), VexlShellFileNotFound);
}

} // namespace

// A file exactly at the limit is read whole, embedded NUL included, and one byte over fails.
// Missing files, folders and an empty name also fail.
TEST(ReadSmallTextFile, ReadsRegularFilesUpToTheLimit) {
    TempFolder Folder("vexl-small");
    std::string Text = "left over";
    const std::string Name = Folder.File("small.txt");
    WriteFile(Name, std::string("a\0b", 3));
    ASSERT_TRUE(ReadSmallTextFile(Name, 3, Text));
    EXPECT_EQ(Text, std::string("a\0b", 3));

    EXPECT_FALSE(ReadSmallTextFile(Name, 2, Text));
    // A failed read empties Text rather than keeping the earlier contents.
    EXPECT_TRUE(Text.empty());
    EXPECT_FALSE(ReadSmallTextFile(Folder.File("missing.txt"), 100, Text));
    EXPECT_FALSE(ReadSmallTextFile(Folder.Path(), 100, Text)); // a folder
    EXPECT_FALSE(ReadSmallTextFile("", 100, Text));
}

// Opening a FIFO for reading would normally wait for a writer, so this returning false shows the
// reader turns it down without blocking.
TEST(ReadSmallTextFile, FifoInPlaceOfTheFileDoesNotBlock) {
    TempFolder Folder("vexl-fifo");
    const std::string Name = Folder.File("fifo.cfg");
    ASSERT_EQ(mkfifo(Name.c_str(), 0600), 0);
    std::string Text;
    EXPECT_FALSE(ReadSmallTextFile(Name, 100, Text));
}

// ---------------------------------------------------------------------------
// Atomic writes, their temporary files and the text helpers

namespace {

// The names in Folder that begin with ".".
std::vector<std::string> HiddenNames(const std::string& Folder) {
    std::vector<std::string> Names;
    for (const auto& E : fs::directory_iterator(Folder))
        if (E.path().filename().string().front() == '.') Names.push_back(E.path().filename());
    std::sort(Names.begin(), Names.end());
    return Names;
}

} // namespace

// Text over the limit throws EIniFileException, the old file stays and no temporary file is left.
// The same limit bounds ReadSmallTextFile, so what one writes at the limit the other accepts.
TEST(SaveTextFileAtomic, TextLongerThanTheLimitIsRefusedAndTheOldFileKept) {
    TempFolder Folder("vexl-atomic");
    const std::string Name = Folder.File("data.cfg");
    WriteFile(Name, "old");
    EXPECT_THROW(SaveTextFileAtomic(Name, "12345", 4), EIniFileException);
    EXPECT_EQ(ReadFile(Name), "old");
    EXPECT_TRUE(HiddenNames(Folder.Path()).empty());
    // At the limit the text is written, and a reader with the same limit reads it back.
    SaveTextFileAtomic(Name, "1234", 4);
    std::string Text;
    ASSERT_TRUE(ReadSmallTextFile(Name, 4, Text));
    EXPECT_EQ(Text, "1234");
}

// Temporary files of the same file that no write holds are removed by the next write (or by
// RemoveStaleTemporaryFiles); one that a write in progress holds locked, other files' and
// names that only look alike stay.
TEST(SaveTextFileAtomic, NextWriteRemovesStaleTemporaryFilesOfItsOwnNaming) {
    TempFolder Folder("vexl-stale");
    const std::string Name = Folder.File("tester.cfg");
    // Stale names are "." plus the file name plus ".tmp" plus exactly six letters or digits. The
    // kept names break that rule, belong to another file, or are locked.
    const std::vector<std::string> Stale = {".tester.cfg.tmpAb12Z9", ".tester.cfg.tmp000000"};
    const std::vector<std::string> Kept = {
        ".other.cfg.tmpAb12Z9",   // another file's
        ".tester.cfg.tmpAb12Z",   // five characters
        ".tester.cfg.tmpAb12Z90", // seven
        ".tester.cfg.tmpAb-2Z9",  // not a letter or digit
        ".tester.cfg.tmpLocked",  // a write in progress holds it
    };
    for (const std::string& N : Stale) WriteFile(Folder.File(N), std::string(1000, 's'));
    for (const std::string& N : Kept) WriteFile(Folder.File(N), "k");
    fs::create_directory(Folder.File(".tester.cfg.tmpFolder"));
    // An exclusive flock held here marks this file as owned by a write in progress, so the sweep
    // must skip it.
    const int Held = ::open(Folder.File(".tester.cfg.tmpLocked").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(Held, 0);
    ASSERT_EQ(::flock(Held, LOCK_EX), 0);

    SaveTextFileAtomic(Name, "new");
    EXPECT_EQ(ReadFile(Name), "new");
    // A folder with a matching name is kept too. Sorting both lists makes the comparison
    // independent of directory order.
    std::vector<std::string> Expected = Kept;
    Expected.push_back(".tester.cfg.tmpFolder");
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(HiddenNames(Folder.Path()), Expected);

    // Once the other write is gone, its file is stale too.
    ::close(Held);
    // Closing the descriptor releases the lock, so the file is now stale. The return value counts
    // removed files: 0 on a second pass and 0 for a folder that does not exist.
    EXPECT_EQ(RemoveStaleTemporaryFiles(Name), 1);
    EXPECT_FALSE(fs::exists(Folder.File(".tester.cfg.tmpLocked")));
    EXPECT_EQ(RemoveStaleTemporaryFiles(Name), 0);
    EXPECT_EQ(RemoveStaleTemporaryFiles(Folder.File("missing/x.cfg")), 0);
}

// The temporary files lie beside the file a symbolic link points to, and are cleared there.
TEST(SaveTextFileAtomic, StaleFilesBesideALinkedTargetAreRemoved) {
    TempFolder Folder("vexl-stale-link");
    fs::create_directory(Folder.File("real"));
    WriteFile(Folder.File("real/data.cfg"), "old");
    fs::create_symlink(Folder.File("real/data.cfg"), Folder.File("link.cfg"));
    WriteFile(Folder.File("real/.data.cfg.tmpQwErTy"), "stale");
    // The save follows the link, writes the target in real/ and sweeps the stale file lying beside
    // it there.
    SaveTextFileAtomic(Folder.File("link.cfg"), "new");
    EXPECT_EQ(ReadFile(Folder.File("real/data.cfg")), "new");
    EXPECT_TRUE(HiddenNames(Folder.File("real")).empty());
}

// Writers killed in the middle of their saves: the file holds one whole text, old or new,
// and the next save leaves no temporary file behind.
TEST(SaveTextFileAtomic, WritesKilledMidwayLeaveNothingBehindAfterTheNextSave) {
    // In each round a child saves Old or New in a loop until it is killed. The 4 MiB New text
    // makes a kill in mid-write likely. Afterwards the file must hold one whole text, and the
    // final save must sweep whatever the killed children left.
    TempFolder Folder("vexl-killed");
    const std::string Name = Folder.File("tester.cfg");
    const std::string Old(100, 'o');
    const std::string New(4 * 1024 * 1024, 'n');
    SaveTextFileAtomic(Name, Old);
    for (int Round = 0; Round < 6; ++Round) {
        const pid_t Child = fork();
        ASSERT_GE(Child, 0);
        if (Child == 0) {
            // The child leaves only through SIGKILL, so it never returns into the test framework.
            for (;;) SaveTextFileAtomic(Name, Round % 2 ? New : Old);
        }
        // The wait runs 2000 + Round * 3000 microseconds, from 2 ms up to 17 ms, so the kills land
        // at different points of a save.
        usleep(static_cast<useconds_t>(2000 + Round * 3000));
        ::kill(Child, SIGKILL);
        int Status = 0;
        ::waitpid(Child, &Status, 0);
        const std::string Text = ReadFile(Name);
        // Only the size is streamed, which shows a torn write's length without dumping 4 MiB.
        EXPECT_TRUE(Text == Old || Text == New) << Text.size();
    }
    SaveTextFileAtomic(Name, "done");
    EXPECT_EQ(ReadFile(Name), "done");
    EXPECT_TRUE(HiddenNames(Folder.Path()).empty());
}

// Every copy of the three-byte mark at the start is removed. A mark elsewhere, or an incomplete
// one, stays.
TEST(SkipByteOrderMarks, EveryLeadingMarkGoes) {
    const std::string Bom = "\xEF\xBB\xBF";
    const struct {
        std::string Text, Expected;
    } Cases[] = {
        {"", ""},
        {"abc", "abc"},
        {Bom + "abc", "abc"},
        {Bom + Bom + Bom + "abc", "abc"},
        {"a" + Bom, "a" + Bom}, // only at the start
        {"\xEF\xBB"
         "abc",
         "\xEF\xBB"
         "abc"}, // an incomplete mark stays
        {Bom, ""},
    };
    for (const auto& C : Cases) EXPECT_EQ(SkipByteOrderMarks(C.Text), C.Expected) << C.Text;
}

// DirectoryPart gives "." for a bare name and "/" for a file in the root, and a trailing slash
// leaves an empty name part. ForceDirectories creates each missing level of the path.
TEST(FileNames, DirectoryAndNameParts) {
    const struct {
        const char *Name, *Folder, *Base;
    } Cases[] = {
        {"/a/b/c.cfg", "/a/b", "c.cfg"},
        {"c.cfg", ".", "c.cfg"},
        {"/c.cfg", "/", "c.cfg"},
        {"a/", "a", ""},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(DirectoryPart(C.Name), C.Folder) << C.Name;
        EXPECT_EQ(NamePart(C.Name), C.Base) << C.Name;
    }
    TempFolder Folder("vexl-dirs");
    const std::string Deep = Folder.File("x/y/z");
    EXPECT_FALSE(DirectoryExists(Deep));
    ForceDirectories(Deep);
    EXPECT_TRUE(DirectoryExists(Deep));
    EXPECT_FALSE(DirectoryExists(Folder.File("x/y/z/none")));
}

namespace {

// An unset variable and an empty one both give an empty string.
std::string EnvOrEmpty(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value ? std::string(Value) : std::string();
}

} // namespace

// Every test process starts in the test sandbox: a home folder of its own (never the
// user's), the config folder inside it, UTC, the C.UTF-8 locale and the LeakSanitizer
// suppressions. Run outside ctest, with the user's own environment, this fails.
TEST(TestSandbox, EveryTestStartsWithTheWholeTestEnvironment) {
    const std::string Home = EnvOrEmpty("HOME");
    ASSERT_FALSE(Home.empty());
    std::string RealHome;
    if (const passwd* Entry = getpwuid(getuid()); Entry != nullptr && Entry->pw_dir != nullptr)
        RealHome = Entry->pw_dir;
    // Canonical forms keep a symlink or trailing slash from hiding that HOME is the real home.
    // Without a password entry, "/" is compared instead.
    EXPECT_NE(fs::weakly_canonical(Home), fs::weakly_canonical(RealHome.empty() ? "/" : RealHome));
    EXPECT_TRUE(fs::is_directory(Home)) << Home;
    EXPECT_EQ(EnvOrEmpty("XDG_CONFIG_HOME"), Home + "/.config");
    EXPECT_EQ(EnvOrEmpty("TZ"), "UTC");
    EXPECT_EQ(EnvOrEmpty("LANG"), "C.UTF-8");
    EXPECT_EQ(EnvOrEmpty("LC_ALL"), "C.UTF-8");
    const std::string Lsan = EnvOrEmpty("LSAN_OPTIONS");
    const std::string Key = "suppressions=";
    // rfind at position 0 checks that LSAN_OPTIONS starts with the key, and the rest must name an
    // existing file.
    ASSERT_EQ(Lsan.rfind(Key, 0), 0u) << Lsan;
    EXPECT_TRUE(fs::is_regular_file(Lsan.substr(Key.size()))) << Lsan;
}
