/*
 * Runs the website version check. CheckWebsiteVersion builds the server address, picks a proxy
 * from the preferences and downloads the version file under a size cap and a time limit. It then
 * reads the first line of what came back and saves the accepted bytes into the data folder.
 * Download waits in a local event loop that ends when the reply finishes; the deadline timer and
 * the size checks end it early by aborting the reply.
 */
#include "General.DM.VersionCheck.h"

#include "Dlg.About.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTimer>

namespace quillon {

QUrl VersionFileUrl() {
    QString Server = qEnvironmentVariable(VersionServerVariable);
    if (Server.isEmpty()) Server = QString::fromLatin1(VersionServer);
    if (!Server.endsWith(QLatin1Char('/'))) Server += QLatin1Char('/');
    return QUrl(Server).resolved(QUrl(QString::fromLatin1(VersionFileName)));
}

QNetworkProxy VersionCheckProxy(const TPreferences& P, const QUrl& Url) {
    if (P.BrowserDefault) {
        const QList<QNetworkProxy> System =
            QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(Url));
        // When the system lists no proxy for the address, the request goes direct.
        return System.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : System.first();
    }
    if (P.UseProxy)
        return QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(P.ProxyName),
                             static_cast<quint16>(P.ProxyPort), QString::fromStdString(P.ProxyUser),
                             QString::fromStdString(P.ProxyPassword));
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

bool VersionFromDownload(const QByteArray& Data, QString& Version) {
    Version.clear();
    if (Data.size() > MaxVersionFileSize || Data.contains('\0')) return false;
    // A stateless decoder keeps no state between calls, and hasError reports any invalid UTF-8 in
    // this one buffer.
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString Text = Decoder.decode(Data);
    if (Decoder.hasError()) return false;
    // The line ends at the first "\n" or "\r", whichever comes first: for "1.2\r\n", End is 3 and
    // Line is "1.2".
    qsizetype End = Text.indexOf(QLatin1Char('\n'));
    const qsizetype Cr = Text.indexOf(QLatin1Char('\r'));
    if (Cr >= 0 && (End < 0 || Cr < End)) End = Cr;
    QString Line = End < 0 ? Text : Text.left(End);
    if (Line.startsWith(QChar(0xFEFF))) Line.remove(0, 1);
    Version = Line.trimmed();
    return true;
}

TVersionVerdict VerdictFor(const QString& WebVersion, const QString& OwnVersion) {
    if (WebVersion.isEmpty()) return vvNotFound;
    // Letter case is ignored, so "3.0A" against "3.0a" is current.
    return WebVersion.compare(OwnVersion, Qt::CaseInsensitive) == 0 ? vvCurrent : vvDifferent;
}

QString VerdictText(TVersionVerdict Verdict) {
    switch (Verdict) {
    case vvCurrent: return QStringLiteral("You have the most current version.");
    case vvDifferent: return QStringLiteral("A different version is on the Website.");
    case vvNotFound: break;
    }
    return QStringLiteral("Website Info not found.");
}

namespace {

// The body of a successful reply within the cap, or false.
bool Download(const QUrl& Url, const QNetworkProxy& Proxy, int TimeLimitMs, QByteArray& Data) {
    QNetworkAccessManager Manager;
    Manager.setProxy(Proxy);
    Manager.setCache(nullptr);

    QNetworkRequest Request(Url);
    Request.setRawHeader("Referer", VersionCheckReferrer);
    Request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(VersionCheckUserAgent));
    Request.setRawHeader("Cache-Control", "no-cache");
    Request.setRawHeader("Pragma", "no-cache");
    Request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    Request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // The transfer timeout fires when the transfer stalls; the Deadline timer below bounds the
    // whole wait.
    Request.setTransferTimeout(TimeLimitMs);

    QNetworkReply* Reply = Manager.get(Request);
    QEventLoop Loop;
    bool Oversized = false;
    bool TimedOut = false;
    QTimer Deadline;
    Deadline.setSingleShot(true);
    QObject::connect(&Deadline, &QTimer::timeout, &Loop, [&] {
        TimedOut = true;
        Reply->abort();
    });
    QObject::connect(Reply, &QNetworkReply::metaDataChanged, &Loop, [&] {
        const QVariant Length = Reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared Content-Length over the cap aborts the reply before any of the body is read.
        if (Length.isValid() && Length.toLongLong() > MaxVersionFileSize) {
            Oversized = true;
            Reply->abort();
        }
    });
    QObject::connect(Reply, &QNetworkReply::readyRead, &Loop, [&] {
        // The read asks only for the bytes that bring Data to the cap plus one. That one extra
        // byte proves the body is oversized without holding more: with 65530 bytes held, at most 7
        // are read.
        Data += Reply->read(MaxVersionFileSize + 1 - Data.size());
        if (Data.size() > MaxVersionFileSize) {
            Oversized = true;
            Reply->abort();
        }
    });
    QObject::connect(Reply, &QNetworkReply::finished, &Loop, &QEventLoop::quit);
    Deadline.start(TimeLimitMs);
    // A reply that has already finished skips the loop. User input is excluded while waiting, so
    // nothing else is started from the windows meanwhile.
    if (!Reply->isFinished()) Loop.exec(QEventLoop::ExcludeUserInputEvents);
    Deadline.stop();
    if (!Oversized && !TimedOut && Reply->error() == QNetworkReply::NoError)
        Data += Reply->read(MaxVersionFileSize + 1 - Data.size());
    // A reply with no HTTP status reads as 0 and fails the 2xx range check.
    const int Status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool Ok = !Oversized && !TimedOut && Reply->error() == QNetworkReply::NoError &&
                    Status >= 200 && Status < 300 && Data.size() <= MaxVersionFileSize;
    delete Reply;
    // On failure Data is emptied, so the caller never saves a partial body.
    if (!Ok) Data.clear();
    return Ok;
}

} // namespace

TVersionCheckResult CheckWebsiteVersion(TGeneralDM& DM, int TimeLimitMs) {
    TVersionCheckResult Result;
    const QUrl Url = VersionFileUrl();
    QByteArray Data;
    if (Download(Url, VersionCheckProxy(DM.DS().Preferences, Url), TimeLimitMs, Data) &&
        VersionFromDownload(Data, Result.WebVersion)) {
        // Kept in the data folder as the record of the last check that got an answer.
        QSaveFile File(QString::fromStdString(DM.DS().DataFolder) +
                       QString::fromLatin1(VersionFileName));
        // QSaveFile writes to a temporary file and renames it on commit, so a failed write keeps
        // the previous file.
        if (File.open(QIODevice::WriteOnly)) {
            File.write(Data);
            File.commit();
        }
    }
    // After any failure WebVersion is still empty, which makes the verdict vvNotFound.
    Result.Verdict = VerdictFor(Result.WebVersion, QuillonVersionString());
    DM.DS().Preferences.LastUpdate = vexl::Now();
    return Result;
}

} // namespace quillon
