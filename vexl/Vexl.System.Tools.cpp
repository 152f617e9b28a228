/*
 * Connects the library to a Linux system: it finds standard folders from the XDG environment
 * variables and configuration, expands folder and user-name macros in paths, starts programs or
 * xdg-open through posix_spawnp, and reads and writes small text files. ShellOpen builds a launch
 * request and passes it to the launcher set by SetShellLauncher or else to SpawnLaunch;
 * UserLoginName likewise prefers the function set by SetUserLoginNameOverride, both hooks being
 * function-local statics. SaveTextFileAtomic first calls RemoveStaleTemporaryFiles, which deletes
 * only temporaries whose lock is free, then writes a locked temporary beside the target, syncs it
 * and renames it over the target. ReadSmallTextFile reads such a file back and refuses anything
 * above its MaxBytes.
 */
#include "Vexl.System.Tools.h"

#include "Vexl.Resources.Globals.h"
#include "Vexl.SysUtils.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The process environment, handed unchanged to every spawned program.
extern char** environ;

namespace vexl {

namespace fs = std::filesystem;

namespace {

TVexlLauncher& LauncherHook() {
    // Empty until SetShellLauncher stores a function; ShellOpen then calls it instead of
    // SpawnLaunch.
    static TVexlLauncher Hook;
    return Hook;
}

std::function<std::string()>& LoginNameHook() {
    static std::function<std::string()> Hook;
    return Hook;
}

std::string EnvText(const char* Name) {
    // An unset variable and one set to the empty string both give an empty text.
    const char* Value = std::getenv(Name);
    return Value ? std::string(Value) : std::string();
}

void StripTrailingSlashes(std::string& Path) {
    while (!Path.empty() && Path.back() == '/') Path.pop_back();
}

// The password database's entry of the current user, read with a growing buffer.
bool ReadPasswordEntry(std::string& Name, std::string& Home) {
    // sysconf may give -1 when there is no fixed limit, hence the 1024-byte start; each ERANGE
    // quadruples the buffer, for at most eight attempts, the last with 16 MiB. No entry for the
    // user, or any other error, gives false.
    long Hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    size_t Size = Hint > 0 ? static_cast<size_t>(Hint) : 1024;
    for (int Attempt = 0; Attempt < 8; ++Attempt) {
        std::vector<char> Buffer(Size);
        passwd Entry{};
        passwd* Found = nullptr;
        int Rc = getpwuid_r(getuid(), &Entry, Buffer.data(), Buffer.size(), &Found);
        if (Rc == ERANGE) {
            Size *= 4;
            continue;
        }
        if (Rc != 0 || !Found) return false;
        Name = Found->pw_name ? Found->pw_name : "";
        Home = Found->pw_dir ? Found->pw_dir : "";
        return true;
    }
    return false;
}

std::string HomeFolder() {
    // HOME wins even when it differs from the password database, which is read only when HOME is
    // unset or empty; trailing slashes are stripped so callers can append "/name".
    std::string Home = EnvText("HOME");
    if (Home.empty()) {
        std::string Name;
        ReadPasswordEntry(Name, Home);
    }
    StripTrailingSlashes(Home);
    return Home;
}

std::string ConfigHome() {
    std::string Config = EnvText("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored as if unset; the fallback is $HOME/.config, or empty
    // text when no home is known.
    if (!Config.empty() && Config[0] == '/') {
        StripTrailingSlashes(Config);
        if (!Config.empty()) return Config;
    }
    std::string Home = HomeFolder();
    return Home.empty() ? std::string() : Home + "/.config";
}

std::string SharedConfigFolder() {
    std::string Dirs = EnvText("XDG_CONFIG_DIRS");
    size_t Start = 0;
    // Takes the first absolute entry of the colon-separated list. Example:
    // "conf:/opt/xdg/:/etc/xdg" gives "/opt/xdg". The <= lets an empty variable run once with an
    // empty entry and fall through to /etc/xdg.
    while (Start <= Dirs.size()) {
        size_t End = Dirs.find(':', Start);
        if (End == std::string::npos) End = Dirs.size();
        std::string Entry = Dirs.substr(Start, End - Start);
        if (!Entry.empty() && Entry[0] == '/') {
            StripTrailingSlashes(Entry);
            if (!Entry.empty()) return Entry;
        }
        Start = End + 1;
    }
    return "/etc/xdg";
}

// The XDG user directory of Kind ("DOCUMENTS", "PICTURES", ...), or the home folder when
// none is configured.
std::string XdgUserFolder(const std::string& Kind) {
    std::string Home = HomeFolder();
    std::string Config = ConfigHome();
    std::string Result;
    if (!Config.empty()) {
        std::ifstream File(Config + "/user-dirs.dirs");
        const std::string Key = "XDG_" + Kind + "_DIR=";
        std::string Line;
        // Lines look like XDG_DOCUMENTS_DIR="$HOME/Documents": the quotes are removed and a
        // leading $HOME becomes the home folder; relative values, or $HOME with no home known, are
        // skipped. A missing file yields no lines.
        while (std::getline(File, Line)) {
            std::string Entry = Trim(Line);
            if (Entry.compare(0, Key.size(), Key) != 0) continue;
            std::string Value = Entry.substr(Key.size());
            if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
                Value = Value.substr(1, Value.size() - 2);
            if (Value.compare(0, 5, "$HOME") == 0) {
                if (Home.empty()) continue;
                Value = Home + Value.substr(5);
            } else if (Value.empty() || Value[0] != '/') {
                continue;
            }
            Result = Value; // the last valid line wins
        }
    }
    if (Result.empty()) Result = Home;
    StripTrailingSlashes(Result);
    return Result;
}

// The folder of Kind into Path. Returns 0 on success, -1 when the folder does not exist
// here or cannot be determined, or an error number for any other failure.
int FindFolder(TVexlFolderKind Kind, std::string& Path) {
    Path.clear();
    switch (Kind) {
    case fkAppDir: {
        std::error_code Error;
        // The link to the running executable gives the program's folder; a failure reports its
        // positive error number, or -1 when there is none.
        fs::path Exe = fs::read_symlink("/proc/self/exe", Error);
        if (Error) return Error.value() > 0 ? Error.value() : -1;
        Path = Exe.parent_path().string();
        break;
    }
    case fkAppData: Path = ConfigHome(); break;
    case fkAllAppData: Path = SharedConfigFolder(); break;
    case fkDocuments: Path = XdgUserFolder("DOCUMENTS"); break;
    case fkPictures: Path = XdgUserFolder("PICTURES"); break;
    case fkMusic: Path = XdgUserFolder("MUSIC"); break;
    case fkVideos: Path = XdgUserFolder("VIDEOS"); break;
    case fkAllDocuments:
    case fkAllPictures:
    case fkAllMusic:
    // No shared user-content folders exist here, so these report "not found".
    case fkAllVideos: return -1;
    case fkTemp: {
        std::string Temp = EnvText("TMPDIR");
        if (Temp.empty()) Temp = "/tmp";
        std::error_code Error;
        // TMPDIR, or /tmp when unset, is resolved to its real path when that succeeds; otherwise
        // the text is used as given.
        fs::path Long = fs::canonical(Temp, Error);
        Path = Error ? Temp : Long.string();
        break;
    }
    case fkWindows: Path = WindowsFolder(); break;
    case fkSystem: Path = SystemFolder(); break;
    }
    // Fixed folders such as "/usr/" lose their trailing slash here too; an empty result becomes
    // -1.
    StripTrailingSlashes(Path);
    return Path.empty() ? -1 : 0;
}

bool StartsWithNoCase(const std::string& Text, const std::string& Prefix) {
    // ASCII letters only are compared without regard to case, and Prefix must fit inside Text.
    return Text.size() >= Prefix.size() &&
           AsciiUpper(Text.substr(0, Prefix.size())) == AsciiUpper(Prefix);
}

// Splits program parameters at blanks; double quotes group (and are dropped).
std::vector<std::string> SplitParameters(const std::string& Parameters) {
    std::vector<std::string> Result;
    std::string Current;
    bool InQuotes = false, HasToken = false;
    // Example: a "b c" "" gives three arguments, a, b c and an empty one, since a quote alone
    // marks a token. Tabs split like blanks; a quote cannot be escaped.
    for (char Ch : Parameters) {
        if (Ch == '"') {
            InQuotes = !InQuotes;
            HasToken = true;
        } else if (!InQuotes && (Ch == ' ' || Ch == '\t')) {
            if (HasToken) Result.push_back(Current);
            Current.clear();
            HasToken = false;
        } else {
            Current += Ch;
            HasToken = true;
        }
    }
    if (HasToken) Result.push_back(Current);
    return Result;
}

[[noreturn]] void RaiseWriteError(const std::string& FileName, int Code) {
    // The message names the file as the caller gave it, followed by the system text for Code.
    throw EIniFileException("Unable to write to " + FileName + ": " + std::strerror(Code));
}

// The file a write of FileName replaces: a symbolic link is followed.
std::string WriteTarget(const std::string& FileName) {
    struct stat St {};
    // Only a FileName that is itself a link is resolved, through the whole chain by realpath, so
    // the real file is replaced and the link stays; a link whose target cannot be resolved is
    // returned as given.
    if (::lstat(FileName.c_str(), &St) == 0 && S_ISLNK(St.st_mode)) {
        if (char* Real = ::realpath(FileName.c_str(), nullptr); Real != nullptr) {
            std::string Target = Real;
            std::free(Real);
            return Target;
        }
    }
    return FileName;
}

// The start of the temporary file names of Target: "." + its name (at most 200 bytes, short
// enough for any file system that holds the target) + ".tmp".
std::string TemporaryPrefix(const std::string& Target) {
    std::string Base = NamePart(Target);
    // Example: "/etc/app/settings.ini" gives ".settings.ini.tmp", a hidden name in the same
    // folder; SaveTextFileAtomic appends XXXXXX and the clean-up looks for the same prefix.
    if (Base.size() > 200) Base.resize(200);
    return "." + Base + ".tmp";
}

// Whether Name is Prefix followed by the six letters or digits mkostemp puts there.
bool IsTemporaryName(const std::string& Name, const std::string& Prefix) {
    // The exact length keeps longer names that merely start with the prefix out of the clean-up.
    if (Name.size() != Prefix.size() + 6 || Name.compare(0, Prefix.size(), Prefix) != 0)
        return false;
    for (size_t I = Prefix.size(); I < Name.size(); ++I) {
        const char Ch = Name[I];
        if (!((Ch >= '0' && Ch <= '9') || (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z')))
            return false;
    }
    return true;
}

// Whether the open file Fd is still the one the folder lists as Path.
bool StillNamed(int Fd, const std::string& Path) {
    struct stat Open {
    }, Named{};
    // Device and inode must match; lstat makes a link now standing at Path fail the test, and a
    // name removed meanwhile gives false.
    return ::fstat(Fd, &Open) == 0 && ::lstat(Path.c_str(), &Named) == 0 &&
           Open.st_dev == Named.st_dev && Open.st_ino == Named.st_ino;
}

bool IsExecutableFile(const std::string& Path) {
    struct stat Info {};
    // stat follows links, so a link to an executable regular file counts; access checks execute
    // permission for the real user.
    return stat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) &&
           access(Path.c_str(), X_OK) == 0;
}

} // namespace

std::string ShellFolderPath(TVexlFolderKind FolderKind, bool Quiet) {
    std::string Path;
    int Code = FindFolder(FolderKind, Path);
    // Quiet callers get empty text for any failure; otherwise -1 becomes the not-found message and
    // a positive code is reported with its system text.
    if (Code == 0 || Quiet) return Code == 0 ? Path : std::string();
    if (Code < 0) throw Exception(GlobalText(egtFolderNotFound));
    throw Exception(GlobalText(egtUnknownError) + " " + std::to_string(Code) + " : " +
                    std::strerror(Code));
}

std::string WindowsFolder() {
    return "/usr/";
}

std::string SystemFolder() {
    return "/usr/lib/";
}

void RemoveTrailingDelimiter(std::string& Text) {
    if (!Text.empty() && Text.back() == '/') Text.pop_back();
}

std::string ExpandPathMacros(const std::string& Text) {
    struct TMacro {
        const char* Name;
        TVexlFolderKind Kind;
    };
    // Names are matched without regard to case, so the mixed case of the video entries makes no
    // difference; the first match wins.
    static constexpr TMacro Macros[] = {
        {"%APPDIR%", fkAppDir},
        {"%APPDATADIR%", fkAppData},
        {"%ALLAPPDATADIR%", fkAllAppData},
        {"%DOCDIR%", fkDocuments},
        {"%ALLDOCDIR%", fkAllDocuments},
        {"%PICTUREDIR%", fkPictures},
        {"%ALLPICTUREDIR%", fkAllPictures},
        {"%MUSICDIR%", fkMusic},
        {"%ALLMUSICDIR%", fkAllMusic},
        {"%VideoDIR%", fkVideos},
        {"%ALLVideoDIR%", fkAllVideos},
        {"%TEMPDIR%", fkTemp},
        {"%WINDIR%", fkWindows},
        {"%SYSDIR%", fkSystem},
    };
    if (Text.empty()) return std::string();
    std::string Result = Text;
    // Only a macro at the very start is expanded; elsewhere only %USER% is replaced, below.
    // Example: "%APPDATADIR%\app\x.ini" becomes "/home/user/.config/app/x.ini" when HOME is
    // /home/user and XDG_CONFIG_HOME is unset.
    if (Text[0] == '%') {
        for (const TMacro& Macro : Macros) {
            const std::string Name = Macro.Name;
            if (!StartsWithNoCase(Text, Name)) continue;
            std::string Folder = ShellFolderPath(Macro.Kind, true);
            RemoveTrailingDelimiter(Folder);
            // A folder that cannot be found falls back to the program's own folder, so the result
            // is not left relative.
            if (Folder.empty()) {
                Folder = ShellFolderPath(fkAppDir, true);
                RemoveTrailingDelimiter(Folder);
            }
            std::string Tail = Text.substr(Name.size());
            // Backslashes become slashes only in the text after a recognised macro.
            for (char& Ch : Tail)
                if (Ch == '\\') Ch = '/';
            Result = Folder + Tail;
            break;
        }
    }
    return SubstituteUserName(Result);
}

std::string SubstituteUserName(const std::string& Text) {
    static const std::string Macro = "%USER%";
    // An empty login name is replaced by a fixed fallback name, so the macro never expands to
    // nothing.
    std::string Name = UserLoginName();
    if (Name.empty()) Name = "orv";
    std::string Result = Text;
    size_t Pos = 0;
    while (Pos + Macro.size() <= Result.size()) {
        // The match ignores case, and the position moves past the inserted name, so a name that
        // itself contains %USER% is not expanded again.
        if (AsciiUpper(Result.substr(Pos, Macro.size())) == Macro) {
            Result.replace(Pos, Macro.size(), Name);
            Pos += Name.size();
        } else {
            ++Pos;
        }
    }
    return Result;
}

std::string UserLoginName() {
    // A set override answers alone, even with empty text; otherwise a name longer than 259 bytes
    // is treated as none.
    if (LoginNameHook()) return LoginNameHook()();
    std::string Name, Home;
    if (!ReadPasswordEntry(Name, Home)) return std::string();
    return Name.size() > 259 ? std::string() : Name;
}

int ShellOpen(const std::string& Target, const std::string& Parameters, const std::string& Folder,
              TVexlShowCommand ShowCommand) {
    if (Target.empty()) return VexlShellFileNotFound;
    // A leading "-" would be read as an option by the program that opens it.
    std::string Item = Target[0] == '-' ? "./" + Target : Target;
    TVexlLaunchRequest Request;
    Request.Folder = Folder;
    // A program is run directly only when parameters are given and the item is an executable
    // regular file; everything else, URLs included, goes to xdg-open.
    if (!Parameters.empty() && IsExecutableFile(Item)) {
        std::error_code Error;
        fs::path Program = fs::absolute(Item, Error);
        // An absolute path keeps a working folder set for the child from changing what the name
        // refers to.
        Request.Argv.push_back(Error ? Item : Program.string());
        for (std::string& Argument : SplitParameters(Parameters))
            Request.Argv.push_back(std::move(Argument));
    } else {
        Request.Argv = {"xdg-open", Item};
    }
    // The result is whatever the launcher returns; OpenDocument and the URL helpers count values
    // above 32 as success.
    return LauncherHook() ? LauncherHook()(Request) : SpawnLaunch(Request);
}

bool OpenDocument(const std::string& Target, TVexlShowCommand ShowCommand) {
    return ShellOpen(Target, std::string(), std::string(), ShowCommand) > 32;
}

bool OpenPrefixedUrl(const std::string& Text, const std::string& Prefix) {
    if (Text.empty()) return false;
    std::string Url = StartsWithNoCase(Text, Prefix) ? Text : Prefix + Text;
    return ShellOpen(Url, std::string(), std::string(), swShowNormal) > 32;
}

bool OpenHttpUrl(const std::string& Text) {
    return OpenPrefixedUrl(Text, "http://");
}
bool OpenHttpsUrl(const std::string& Text) {
    return OpenPrefixedUrl(Text, "https://");
}
bool OpenMailTo(const std::string& Text) {
    return OpenPrefixedUrl(Text, "mailto:");
}
bool OpenFtpUrl(const std::string& Text) {
    return OpenPrefixedUrl(Text, "ftp://");
}

void SetShellLauncher(TVexlLauncher Launcher) {
    LauncherHook() = std::move(Launcher);
}

void SetUserLoginNameOverride(std::function<std::string()> LoginName) {
    LoginNameHook() = std::move(LoginName);
}

int SpawnLaunch(const TVexlLaunchRequest& Request) {
    if (Request.Argv.empty() || Request.Argv[0].empty()) return VexlShellFileNotFound;
    // The working folder is checked first, so a missing one gets its own code instead of a spawn
    // error.
    if (!Request.Folder.empty()) {
        struct stat Info {};
        if (stat(Request.Folder.c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode))
            return VexlShellPathNotFound;
    }
    std::vector<char*> Argv;
    // The pointers point into Request's strings, which outlive the call; the list ends with the
    // null entry exec expects.
    for (const std::string& Argument : Request.Argv)
        Argv.push_back(const_cast<char*>(Argument.c_str()));
    Argv.push_back(nullptr);

    posix_spawn_file_actions_t Actions;
    if (posix_spawn_file_actions_init(&Actions) != 0) return VexlShellOutOfMemory;
    if (!Request.Folder.empty())
        posix_spawn_file_actions_addchdir_np(&Actions, Request.Folder.c_str());
    pid_t Child = 0;
    int Rc = posix_spawnp(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);

    switch (Rc) {
    case 0: break;
    case ENOENT:
        // A missing xdg-open means there is no handler for documents, while a missing program is a
        // missing file.
        return Request.Argv[0] == "xdg-open" ? VexlShellNoAssociation : VexlShellFileNotFound;
    case EACCES:
    case EPERM: return VexlShellAccessDenied;
    case ENOMEM:
    case EAGAIN: return VexlShellOutOfMemory;
    // Any other error gives 0, which the success checks above 32 treat as failure.
    default: return 0;
    }
    // The opened program runs on by itself; a small thread collects its exit so that it
    // does not linger as a zombie.
    try {
        std::thread([Child] {
            int Status = 0;
            while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread the child is collected when this process ends.
    }
    return VexlShellOk;
}

bool ReadSmallTextFile(const std::string& FileName, size_t MaxBytes, std::string& Text) {
    Text.clear();
    if (FileName.empty()) return false;
    // O_NONBLOCK keeps the open of a FIFO from waiting before fstat rejects anything but a regular
    // file.
    const int Fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0) return false;
    struct stat St {};
    // An oversized file is refused before any byte is read; a MaxBytes of 0 still accepts an empty
    // file.
    if (::fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode) ||
        static_cast<unsigned long long>(St.st_size) > MaxBytes) {
        ::close(Fd);
        return false;
    }
    char Buffer[65536];
    bool Ok = true;
    for (;;) {
        const ssize_t Got = ::read(Fd, Buffer, sizeof Buffer);
        if (Got < 0) {
            if (errno == EINTR) continue;
            Ok = false;
            break;
        }
        if (Got == 0) break;
        Text.append(Buffer, static_cast<size_t>(Got));
        // The file may grow while it is read.
        if (Text.size() > MaxBytes) {
            Ok = false;
            break;
        }
    }
    ::close(Fd);
    // On any failure the caller gets false and an empty Text, never part of the file.
    if (!Ok) Text.clear();
    return Ok;
}

// ---------------------------------------------------------------------------
// Files and folders

std::string DirectoryPart(const std::string& FileName) {
    // Examples: "name" gives ".", "/name" gives "/", "a/b/c" gives "a/b".
    const size_t Slash = FileName.find_last_of('/');
    if (Slash == std::string::npos) return ".";
    if (Slash == 0) return "/";
    return FileName.substr(0, Slash);
}

std::string NamePart(const std::string& FileName) {
    const size_t Slash = FileName.find_last_of('/');
    return Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
}

bool DirectoryExists(const std::string& Path) {
    struct stat St {};
    return ::stat(Path.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

void ForceDirectories(const std::string& Path) {
    if (Path.empty() || DirectoryExists(Path)) return;
    // Visits each ancestor in turn and then Path itself; starting at 1 skips the empty prefix
    // before a leading slash. Example: "/a/b/c" tries "/a", "/a/b" and "/a/b/c", each new folder
    // with mode 0700 less the umask.
    for (size_t Pos = 1; Pos <= Path.size(); ++Pos) {
        if (Pos == Path.size() || Path[Pos] == '/') {
            const std::string Part = Path.substr(0, Pos);
            if (!DirectoryExists(Part)) ::mkdir(Part.c_str(), 0700);
        }
    }
}

std::string_view SkipByteOrderMarks(std::string_view Text) {
    static constexpr std::string_view Bom = "\xEF\xBB\xBF";
    while (Text.substr(0, Bom.size()) == Bom) Text.remove_prefix(Bom.size());
    return Text;
}

int RemoveStaleTemporaryFiles(const std::string& FileName) {
    if (FileName.empty()) return 0;
    // The same target and prefix as SaveTextFileAtomic uses, so only temporaries of that writer
    // for this file are candidates.
    const std::string Target = WriteTarget(FileName);
    const std::string Folder = DirectoryPart(Target);
    const std::string Prefix = TemporaryPrefix(Target);
    int Removed = 0;
    try {
        std::vector<std::string> Candidates;
        // Names are gathered first and acted on after closedir, so unlinking does not disturb the
        // scan; a folder that cannot be opened gives no candidates.
        if (DIR* Dir = ::opendir(Folder.c_str()); Dir != nullptr) {
            while (const dirent* Entry = ::readdir(Dir))
                if (IsTemporaryName(Entry->d_name, Prefix)) Candidates.emplace_back(Entry->d_name);
            ::closedir(Dir);
        }
        for (const std::string& Name : Candidates) {
            const std::string Path = Folder + "/" + Name;
            // O_NOFOLLOW refuses a link standing under a temporary name.
            const int Fd = ::open(Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (Fd < 0) continue;
            struct stat St {};
            // A write in progress holds the lock on its temporary file; a killed one held it
            // no longer.
            if (::fstat(Fd, &St) == 0 && S_ISREG(St.st_mode) &&
                ::flock(Fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(Fd, Path) &&
                ::unlink(Path.c_str()) == 0)
                ++Removed;
            ::close(Fd);
        }
    } catch (...) {
        // Clearing up is a courtesy; it never stands in the way of a save.
    }
    return Removed;
}

void SaveTextFileAtomic(const std::string& FileName, std::string_view Text, size_t MaxBytes) {
    if (FileName.empty()) throw EIniFileException("Unable to write to an unnamed file");
    if (Text.size() > MaxBytes)
        throw EIniFileException("Unable to write to " + FileName + ": the text is larger than " +
                                std::to_string(MaxBytes) + " bytes, the most that is read back");
    // Writing to the link's target lets the link survive the rename.
    const std::string Target = WriteTarget(FileName);
    struct stat St {};
    bool Exists = false;
    mode_t Mode = 0600;
    // A new target keeps the 0600 that mkostemp gives. Example for an existing file: mode 0444
    // becomes 0644.
    if (::stat(Target.c_str(), &St) == 0) {
        if (S_ISDIR(St.st_mode)) RaiseWriteError(FileName, EISDIR);
        if (!S_ISREG(St.st_mode)) RaiseWriteError(FileName, EINVAL);
        Exists = true;
        // The owner must be able to read back what is written here, or the next run
        // would start empty and its save would replace these settings.
        Mode = (St.st_mode & 07777) | S_IRUSR | S_IWUSR;
    }
    // Leftovers of killed writers go before a new temporary is made; the count is not needed here.
    RemoveStaleTemporaryFiles(Target);

    // The temporary file lies beside the target so that the rename stays on one file
    // system. It is locked while it is written, so that the clearing up of another
    // writer leaves it alone; should that have taken the file in the moment between its
    // creation and the lock, a new one is made.
    const std::string Template = DirectoryPart(Target) + "/" + TemporaryPrefix(Target) + "XXXXXX";
    std::string Temp;
    int Fd = -1;
    // A creation failure is reported at once, while losing the new file to another writer's
    // clean-up only retries, at most eight times.
    for (int Attempt = 0; Attempt < 8 && Fd < 0; ++Attempt) {
        Temp = Template;
        Fd = ::mkostemp(Temp.data(), O_CLOEXEC);
        if (Fd < 0) RaiseWriteError(FileName, errno);
        // Should a clean-up have locked the new file first, the wait ends when it closes it, and
        // StillNamed then shows whether it was unlinked.
        while (::flock(Fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (!StillNamed(Fd, Temp)) {
            ::close(Fd);
            Fd = -1;
        }
    }
    if (Fd < 0) RaiseWriteError(FileName, EAGAIN);

    // Removes the half-written temporary before throwing, so a failure leaves the target as it
    // was.
    auto Fail = [&](int Code) {
        ::unlink(Temp.c_str());
        ::close(Fd);
        RaiseWriteError(FileName, Code);
    };
    if (Exists && ::fchmod(Fd, Mode) != 0) Fail(errno);
    const char* Data = Text.data();
    size_t Left = Text.size();
    while (Left > 0) {
        const ssize_t Written = ::write(Fd, Data, Left);
        if (Written < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        // A write that makes no progress is treated as a full disk, which also ends the loop.
        if (Written == 0) Fail(ENOSPC);
        Data += Written;
        Left -= static_cast<size_t>(Written);
    }
    if (::fsync(Fd) != 0) Fail(errno);
    // The rename happens while the lock is held; closing the file releases it.
    if (::rename(Temp.c_str(), Target.c_str()) != 0) Fail(errno);
    // The data reached the disk before the rename; closing cannot change that.
    ::close(Fd);
    // The rename itself reaches the disk with the folder; a failure here leaves
    // either the old or the new file, both whole, so it is not reported.
    const int DirFd = ::open(DirectoryPart(Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (DirFd >= 0) {
        ::fsync(DirFd);
        ::close(DirFd);
    }
}

} // namespace vexl
