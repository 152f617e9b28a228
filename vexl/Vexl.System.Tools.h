// Operating-system services of the library: well-known folders, path macros, the login
// name, and opening documents and links with the desktop's default handler.
//
// Meaning of the folders on Linux (each given without a trailing "/"):
//   application folder      the folder of the running executable (/proc/self/exe)
//   application data        $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config
//   all users' app data     the first absolute entry of $XDG_CONFIG_DIRS, else /etc/xdg
//   documents, pictures,    the XDG user directories (XDG_DOCUMENTS_DIR, XDG_PICTURES_DIR,
//   music, videos           XDG_MUSIC_DIR, XDG_VIDEOS_DIR in $XDG_CONFIG_HOME/user-dirs.dirs);
//                           the home folder where none is configured, as xdg-user-dir does
//   all users' documents,   do not exist on Linux: not found, so a path macro naming one
//   pictures, music, videos expands to the application folder
//   temporary files         $TMPDIR when set, else /tmp, with symbolic links resolved
//   operating system        /usr (WindowsFolder gives "/usr/")
//   system folder           /usr/lib (SystemFolder gives "/usr/lib/")
// The home folder is $HOME, or the password database's entry when $HOME is unset.
//
// Documents and links are opened through xdg-open, started directly with an argument
// vector (posix_spawnp), never through a shell, and not waited for. The result codes
// follow the Windows shell: above 32 means success.
#pragma once

#include "Vexl.SysUtils.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace vexl {

// The well-known folders of the path macros.
enum TVexlFolderKind : uint8_t {
    fkAppDir,
    fkAppData,
    fkAllAppData,
    fkDocuments,
    fkAllDocuments,
    fkPictures,
    fkAllPictures,
    fkMusic,
    fkAllMusic,
    fkVideos,
    fkAllVideos,
    fkTemp,
    fkWindows,
    fkSystem
};

// How a program opened by the shell shows its window (no effect with xdg-open).
enum TVexlShowCommand : uint8_t { swHide, swShowNormal, swShowMinimized, swShowMaximized };

// Shell result codes. Success is any value above 32.
inline constexpr int VexlShellOk = 42;
inline constexpr int VexlShellOutOfMemory = 8;
inline constexpr int VexlShellFileNotFound = 2;
inline constexpr int VexlShellPathNotFound = 3;
inline constexpr int VexlShellAccessDenied = 5;
inline constexpr int VexlShellNoAssociation = 31; // no handler (xdg-open is missing)

// The path of a well-known folder without a trailing "/", or empty when it cannot be
// determined. With Quiet false a failure raises Exception: "Folder Not Found!" when the
// folder does not exist on this system or cannot be determined, otherwise "Unknown Error"
// followed by a blank, the error number, " : " and the system's message for it.
std::string ShellFolderPath(TVexlFolderKind FolderKind, bool Quiet);

// The operating system's folder and its system folder, each ending in "/".
std::string WindowsFolder();
std::string SystemFolder();

// ---------------------------------------------------------------------------
// Files and folders

// A settings or data file could not be written (the text names the file and the reason).
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

// Reads a regular file of at most MaxBytes into Text. False (Text empty) for a missing,
// unreadable or larger file, or a name that is not a regular file; a FIFO in its place
// never blocks the reader.
bool ReadSmallTextFile(const std::string& FileName, size_t MaxBytes, std::string& Text);

// Writes Text to FileName atomically: a temporary file in the same folder receives the
// text, is flushed and synced, and is renamed over FileName (a symbolic link is followed,
// so the file it points to is replaced). An existing file keeps its permissions, with read
// and write for its owner added; a new one is readable and writable by its owner only. A
// text longer than MaxBytes is refused, so that a reader with the same limit can always
// read back what was written. On failure the temporary file is removed, FileName is
// untouched and EIniFileException is raised.
//
// The temporary file is named "." + the file's name + ".tmp" + six letters or digits and is
// locked while it is written. A write left unfinished (the program killed) leaves its
// temporary file behind; the next write of the same file removes it.
void SaveTextFileAtomic(const std::string& FileName, std::string_view Text,
                        size_t MaxBytes = std::numeric_limits<size_t>::max());

// Removes the temporary files that unfinished writes of FileName left in its folder (see
// SaveTextFileAtomic); one that a running write holds is left alone. Returns how many were
// removed. Never raises.
int RemoveStaleTemporaryFiles(const std::string& FileName);

// Text without every UTF-8 byte-order mark at its start.
std::string_view SkipByteOrderMarks(std::string_view Text);

// The folder part of a file name without its trailing "/" ("." for a bare name, "/" for a
// name in the root folder), and the name after the last "/".
std::string DirectoryPart(const std::string& FileName);
std::string NamePart(const std::string& FileName);

// Whether Path names an existing folder (following symbolic links).
bool DirectoryExists(const std::string& Path);
// Creates every missing folder of Path (owner-only access). A failure shows when a file in
// it is written.
void ForceDirectories(const std::string& Path);

// Removes one "/" from the end of Text when there is one.
void RemoveTrailingDelimiter(std::string& Text);

// Expands one folder macro at the very start of Text ("%APPDIR%", "%APPDATADIR%", ...;
// any case) and then replaces "%USER%" by the login name. In the text after an expanded
// macro, "\" is taken as a path delimiter and written "/". A text not beginning with "%",
// or beginning with an unknown macro, only has "%USER%" replaced.
std::string ExpandPathMacros(const std::string& Text);

// Replaces every "%USER%" (any case), left to right, by the login name, or by "orv" when
// the login name is empty.
std::string SubstituteUserName(const std::string& Text);

// The login name of the current user; empty when it cannot be read or is longer than
// 259 characters.
std::string UserLoginName();

// Asks the desktop to open Target with its default handler (xdg-open), or, when Target is
// an executable file and Parameters are given, starts it with Parameters (split at blanks,
// double quotes group). Folder, when given, is the working folder. Returns a shell result
// code: above 32 on success. A Target beginning with "-" is passed as "./Target".
int ShellOpen(const std::string& Target, const std::string& Parameters, const std::string& Folder,
              TVexlShowCommand ShowCommand);

// ShellOpen(Target, "", "", ShowCommand) above 32.
bool OpenDocument(const std::string& Target, TVexlShowCommand ShowCommand = swShowNormal);

// Opens Text with Prefix in front unless it already begins with Prefix (any case); an
// empty Text gives false without opening anything. True when the shell succeeded.
bool OpenPrefixedUrl(const std::string& Text, const std::string& Prefix);
bool OpenHttpUrl(const std::string& Text);  // "http://"
bool OpenHttpsUrl(const std::string& Text); // "https://"
bool OpenMailTo(const std::string& Text);   // "mailto:"
bool OpenFtpUrl(const std::string& Text);   // "ftp://"

// ---------------------------------------------------------------------------
// Test seams

// What ShellOpen starts: the program and its arguments (Argv[0] is the program, looked
// up in PATH), and the working folder (empty: the current one).
struct TVexlLaunchRequest {
    std::vector<std::string> Argv;
    std::string Folder;
};
// Starts a request and returns a shell result code.
using TVexlLauncher = std::function<int(const TVexlLaunchRequest& Request)>;

// Replaces the launcher; an empty function restores the real one (posix_spawnp).
void SetShellLauncher(TVexlLauncher Launcher);
// The real launcher: starts the program without a shell and without waiting for it.
int SpawnLaunch(const TVexlLaunchRequest& Request);

// While set, UserLoginName returns what the function gives.
void SetUserLoginNameOverride(std::function<std::string()> LoginName);

} // namespace vexl
