// The version check of the preferences dialog: one HTTP GET of "quillonprover.txt" from the
// version server, saved into the data folder, whose first line names the version on the
// website.
//
// What the server sends is untrusted: the download stops at MaxVersionFileSize bytes and
// after the time limit, and a reply that is not a success, is larger than the cap, holds a
// NUL byte or is not UTF-8 counts as "not found". Only a download that passes is written
// into the data folder (atomically); a failed check never reads a file an earlier check
// left there, so an old answer is never shown as a fresh one.
//
// The request carries the referrer "Quillon Pro Update" and the user agent of the program,
// asks every cache to be bypassed and stores nothing in one. Proxy: the system's settings
// with "Browser Default"; the proxy of the preferences with "UseProxy" (and not "Browser
// Default"); otherwise none.
//
// The server is VersionServer, or the URL in the environment variable
// QUILLON_VERSION_SERVER when that is set (tests point it at a local server).
#pragma once

#include "General.DM.h"

#include <QByteArray>
#include <QNetworkProxy>
#include <QString>
#include <QUrl>

namespace quillon {

inline constexpr const char* VersionFileName = "quillonprover.txt";
inline constexpr const char* VersionServer = "http://www.quillonpro.com/";
inline constexpr const char* VersionServerVariable = "QUILLON_VERSION_SERVER";
inline constexpr const char* VersionCheckReferrer = "Quillon Pro Update";
inline constexpr const char* VersionCheckUserAgent =
    "Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)";
inline constexpr qint64 MaxVersionFileSize = 64 * 1024;
inline constexpr int VersionCheckTimeLimitMs = 10000;

enum TVersionVerdict { vvNotFound, vvCurrent, vvDifferent };

struct TVersionCheckResult {
    QString WebVersion; // empty when not found
    TVersionVerdict Verdict = vvNotFound;
};

// The address of the version file on the server in force.
QUrl VersionFileUrl();
// The proxy the preferences ask for (see above) for a request to Url.
QNetworkProxy VersionCheckProxy(const TPreferences& Preferences, const QUrl& Url);
// The first line of a downloaded version file, trimmed; false when the data is binary (a
// NUL byte or not UTF-8) or larger than MaxVersionFileSize.
bool VersionFromDownload(const QByteArray& Data, QString& Version);
// Not found for an empty web version, current when it equals OwnVersion ignoring letter
// case, different otherwise.
TVersionVerdict VerdictFor(const QString& WebVersion, const QString& OwnVersion);
// "Website Info not found.", "You have the most current version.", "A different version
// is on the Website.".
QString VerdictText(TVersionVerdict Verdict);

// Fetches the version file into the data folder and judges it against the program's
// version string. Waits in a local event loop (the windows keep painting) for at most
// TimeLimitMs. Sets "Last Update" to now, whatever the outcome.
TVersionCheckResult CheckWebsiteVersion(TGeneralDM& DM, int TimeLimitMs = VersionCheckTimeLimitMs);

} // namespace quillon
