// The version check against a small HTTP server on 127.0.0.1 started by the test: the
// three verdicts, the request it sends, the file it keeps, and every way the answer can be
// unusable (404, oversized, binary, slow, no connection), where an old file in the data
// folder must not be taken as the answer.
#include "AppTestSupport.h"
#include "Dlg.About.h"
#include "Dlg.Preferences.h"
#include "General.DM.VersionCheck.h"
#include "General.DM.h"
#include "General.DS.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace {

using namespace apptest;
using namespace quillon;

// Answers every request with one canned reply, or never (Silent), and keeps the last
// request's head.
class TVersionServer : public QObject {
public:
    // The status line sent in each reply, for example "404 Not Found".
    QByteArray Status = "200 OK";
    QByteArray Body;
    // When true, requests are read but never answered, so the client waits until its own time
    // limit runs out.
    bool Silent = false;
    // Only set when a reply goes out, so a silent request does not replace it.
    QByteArray LastRequest;

    TVersionServer() {
        // Port 0 lets the system pick a free port, which Url() then reads back.
        FServer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&FServer, &QTcpServer::newConnection, this, [this] {
            // Drains every queued connection; each socket is parented to the server so it is
            // deleted with it.
            while (QTcpSocket* Socket = FServer.nextPendingConnection()) {
                Socket->setParent(this);
                QObject::connect(Socket, &QTcpSocket::readyRead, this, [this, Socket] {
                    FPending[Socket] += Socket->readAll();
                    // Bytes are gathered per socket until the blank line that ends the head,
                    // because a request can arrive in several reads; any body is ignored.
                    if (!FPending[Socket].contains("\r\n\r\n") || Silent) return;
                    LastRequest = FPending[Socket];
                    // Content-Length and "Connection: close" followed by a disconnect let the
                    // client know where the body ends.
                    QByteArray Reply = "HTTP/1.1 " + Status + "\r\nContent-Type: text/plain\r\n" +
                                       "Content-Length: " + QByteArray::number(Body.size()) +
                                       "\r\nConnection: close\r\n\r\n" + Body;
                    Socket->write(Reply);
                    Socket->disconnectFromHost();
                });
            }
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(FServer.serverPort()); }

private:
    QTcpServer FServer;
    QHash<QTcpSocket*, QByteArray> FPending;
};

class VersionCheckTest : public SettingsFolderTest {
protected:
    std::unique_ptr<TGeneralDS> DS;
    std::unique_ptr<TGeneralDM> DM;
    TVersionServer Server;

    // The environment variable sends every check to the local server, and both proxy switches are
    // turned off so the request goes straight to it.
    void SetUp() override {
        SettingsFolderTest::SetUp();
        qputenv(VersionServerVariable, Server.Url().toUtf8());
        DS = std::make_unique<TGeneralDS>();
        DM = std::make_unique<TGeneralDM>(*DS);
        // Straight to the local server, whatever proxy the machine names.
        DS->Preferences.BrowserDefault = false;
        DS->Preferences.UseProxy = false;
    }
    void TearDown() override {
        // Torn down in the reverse order of construction, since DM was built from *DS; the time
        // override is cleared so later tests get the real time.
        DM.reset();
        DS.reset();
        qunsetenv(VersionServerVariable);
        vexl::SetNowOverride({});
        SettingsFolderTest::TearDown();
    }
    std::string VersionFile() const { return DataFolder() + VersionFileName; }
};

struct TAnswerCase {
    const char* Name;
    QByteArray Status;
    QByteArray Body;
    TVersionVerdict Verdict;
    // nullptr means the web version is not checked for that case.
    const char* WebVersion;
};

// The first line is compared to the own version after trimming and ignoring case; a blank first
// line, a status other than 200, a NUL byte, bytes that are not UTF-8 or a body over
// MaxVersionFileSize all give "not found".
TEST_F(VersionCheckTest, EachAnswerGivesItsVerdict) {
    const QByteArray Own = QuillonVersionString().toUtf8();
    const TAnswerCase Cases[] = {
        {"same version, more lines after it", "200 OK", Own + "\r\nReleased today\r\n", vvCurrent,
         Own.constData()},
        {"same version, other letter case and blanks", "200 OK", "  " + Own.toUpper() + "  \n",
         vvCurrent, nullptr},
        {"a different version", "200 OK", "Quillon Pro v9.1.0\n", vvDifferent,
         "Quillon Pro v9.1.0"},
        {"an empty file", "200 OK", "", vvNotFound, ""},
        {"a blank first line", "200 OK", "   \nQuillon Pro v9.1.0\n", vvNotFound, ""},
        {"not found", "404 Not Found", "Quillon Pro v9.1.0\n", vvNotFound, ""},
        {"server error", "500 Internal Server Error", Own, vvNotFound, ""},
        {"binary: a NUL byte", "200 OK", Own + QByteArray("\0\1\2", 3), vvNotFound, ""},
        {"binary: not UTF-8", "200 OK", "Quillon Pro v\xff\xfe", vvNotFound, ""},
        {"oversized", "200 OK", Own + "\n" + QByteArray(MaxVersionFileSize, 'x'), vvNotFound, ""},
    };
    for (const TAnswerCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Server.Status = C.Status;
        Server.Body = C.Body;
        const TVersionCheckResult R = CheckWebsiteVersion(*DM, 5000);
        EXPECT_EQ(R.Verdict, C.Verdict);
        if (C.WebVersion) EXPECT_EQ(R.WebVersion.toStdString(), C.WebVersion);
        EXPECT_EQ(VerdictText(R.Verdict).isEmpty(), false);
        // The kept file is removed after each case, so one answer can't be taken as the next
        // one's.
        fs::remove(VersionFile());
    }
}

TEST_F(VersionCheckTest, TheVerdictTexts) {
    EXPECT_EQ(VerdictText(vvNotFound).toStdString(), "Website Info not found.");
    EXPECT_EQ(VerdictText(vvCurrent).toStdString(), "You have the most current version.");
    EXPECT_EQ(VerdictText(vvDifferent).toStdString(), "A different version is on the Website.");
}

TEST_F(VersionCheckTest, TheRequestAsksForTheFileWithReferrerAgentAndNoCache) {
    Server.Body = "Quillon Pro v9.1.0\n";
    CheckWebsiteVersion(*DM, 5000);
    // Latin-1 keeps every byte of the head as one character, so the text can be matched exactly.
    const QString Head = QString::fromLatin1(Server.LastRequest);
    EXPECT_TRUE(Head.startsWith(QStringLiteral("GET /quillonprover.txt HTTP/1.1\r\n")))
        << Head.toStdString();
    EXPECT_TRUE(
        Head.contains(QStringLiteral("\r\nReferer: Quillon Pro Update\r\n"), Qt::CaseInsensitive));
    EXPECT_TRUE(Head.contains(
        QStringLiteral("\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)\r\n"),
        Qt::CaseInsensitive));
    EXPECT_TRUE(
        Head.contains(QStringLiteral("\r\nCache-Control: no-cache\r\n"), Qt::CaseInsensitive));
}

// A fixed "now" of 46000.5 makes LastUpdate exact; the body is kept as received, second line
// included.
TEST_F(VersionCheckTest, AnAnswerIsKeptInTheDataFolderAndLastUpdateIsNow) {
    vexl::SetNowOverride([] { return vexl::TDateTime(46000.5); });
    Server.Body = "Quillon Pro v9.1.0\nsecond line\n";
    CheckWebsiteVersion(*DM, 5000);
    EXPECT_EQ(ReadFile(VersionFile()), "Quillon Pro v9.1.0\nsecond line\n");
    EXPECT_EQ(DS->Preferences.LastUpdate, 46000.5);
}

// An earlier check left a file naming this very version; now the server fails in each way
// it can. The verdict is "not found", never the old file's.
TEST_F(VersionCheckTest, AFailedCheckNeverTakesAnOldFileAsTheAnswer) {
    vexl::SetNowOverride([] { return vexl::TDateTime(46001); });
    const std::string Old = QuillonVersionString().toStdString() + "\n";
    struct TFailure {
        const char* Name;
        std::function<void()> Arrange;
        int LimitMs;
    };
    // Each failure is prepared in turn while the same old file is in place.
    const TFailure Failures[] = {
        {"404", [&] { Server.Status = "404 Not Found"; }, 5000},
        {"oversized",
         [&] {
             Server.Status = "200 OK";
             Server.Body = QByteArray(MaxVersionFileSize + 1, 'v');
         },
         5000},
        {"slow",
         [&] {
             Server.Status = "200 OK";
             // With a 300 ms limit the silent server makes the check give up long before the 4000
             // ms bound.
             Server.Silent = true;
         },
         300},
        {"no connection",
         [&] {
             // Listening and then closing gives a port with nothing behind it, so the connection
             // is refused.
             QTcpServer Closed;
             Closed.listen(QHostAddress::LocalHost, 0);
             const quint16 Port = Closed.serverPort();
             Closed.close();
             qputenv(VersionServerVariable,
                     QStringLiteral("http://127.0.0.1:%1/").arg(Port).toUtf8());
         },
         5000},
    };
    for (const TFailure& F : Failures) {
        SCOPED_TRACE(F.Name);
        WriteFile(VersionFile(), Old);
        F.Arrange();
        // LastUpdate is reset so that the check at 46001 shows it is set even when the check
        // fails.
        DS->Preferences.LastUpdate = 0;
        QElapsedTimer Clock;
        Clock.start();
        const TVersionCheckResult R = CheckWebsiteVersion(*DM, F.LimitMs);
        EXPECT_EQ(R.Verdict, vvNotFound);
        EXPECT_TRUE(R.WebVersion.isEmpty());
        EXPECT_EQ(DS->Preferences.LastUpdate, 46001);
        // The check gave up: it did not wait for a server that never answers.
        EXPECT_LT(Clock.elapsed(), 4000);
        // The old file is left as it was, not overwritten by the failed answer.
        EXPECT_EQ(ReadFile(VersionFile()), Old);
    }
}

// The first line is trimmed of blanks, tabs and a leading BOM, and CR ends it too; empty data is
// fine and gives an empty version, while NUL, bytes that are not UTF-8 and oversized data fail and
// clear the old "junk".
TEST_F(VersionCheckTest, FirstLineOfADownload) {
    struct {
        QByteArray Data;
        bool Ok;
        const char* Version;
    } Cases[] = {
        {"v1\nv2", true, "v1"},  {"\xef\xbb\xbfv1\r\n", true, "v1"},
        {"v1\rv2", true, "v1"},  {"  \t v1 \t\n", true, "v1"},
        {"", true, ""},          {QByteArray("v1\0", 3), false, ""},
        {"\xc3\x28", false, ""}, {QByteArray(MaxVersionFileSize + 1, 'a'), false, ""},
    };
    for (const auto& C : Cases) {
        QString Version = QStringLiteral("junk");
        EXPECT_EQ(VersionFromDownload(C.Data, Version), C.Ok) << C.Data.left(20).toStdString();
        EXPECT_EQ(Version.toStdString(), C.Version);
    }
}

TEST_F(VersionCheckTest, TheProxyFollowsThePreferences) {
    TPreferences P;
    P.ProxyName = "proxy.example";
    P.ProxyPort = 3128;
    P.ProxyUser = "ann";
    P.ProxyPassword = "secret";
    const QUrl Url(QStringLiteral("http://127.0.0.1/quillonprover.txt"));

    // With browser settings off and the proxy on, every detail of the proxy comes from the
    // preferences.
    P.BrowserDefault = false;
    P.UseProxy = true;
    const QNetworkProxy Own = VersionCheckProxy(P, Url);
    EXPECT_EQ(Own.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(Own.hostName().toStdString(), "proxy.example");
    EXPECT_EQ(Own.port(), 3128);
    EXPECT_EQ(Own.user().toStdString(), "ann");
    EXPECT_EQ(Own.password().toStdString(), "secret");

    P.UseProxy = false;
    EXPECT_EQ(VersionCheckProxy(P, Url).type(), QNetworkProxy::NoProxy);

    // The browser's settings win over the proxy of the preferences.
    P.BrowserDefault = true;
    P.UseProxy = true;
    // With BrowserDefault on, the preferences' proxy host is not used even when UseProxy is set.
    EXPECT_NE(VersionCheckProxy(P, Url).hostName().toStdString(), "proxy.example");
}

TEST_F(VersionCheckTest, TheServerAddressIsAConstantTheEnvironmentCanReplace) {
    // The environment value replaces the server address, and the file name is added to it; without
    // the variable the VersionServer constant is used.
    EXPECT_EQ(VersionFileUrl().toString(), Server.Url() + QStringLiteral("quillonprover.txt"));
    qunsetenv(VersionServerVariable);
    EXPECT_EQ(VersionFileUrl().toString().toStdString(),
              std::string(VersionServer) + "quillonprover.txt");
}

// The dialog's "Check Website": verdict and web version shown, caption back, and a second
// check that fails does not keep the first one's answer.
TEST_F(VersionCheckTest, CheckWebsiteInTheDialogShowsTheVerdict) {
    TPrefForm Dialog(*DM);
    // A short limit keeps the silent second check quick.
    Dialog.VersionCheckTimeLimit = 300;
    Dialog.show();
    Server.Body = "Quillon Pro v9.1.0\n";
    QTest::mouseClick(Dialog.CheckWebsiteBtn, Qt::LeftButton);
    EXPECT_EQ(Dialog.WebSiteVersion->text().toStdString(), "Quillon Pro v9.1.0");
    EXPECT_EQ(Dialog.VersionCheckLbl->text().toStdString(),
              "A different version is on the Website.");
    EXPECT_EQ(Dialog.CheckWebsiteBtn->text().toStdString(), "Check Website");
    EXPECT_TRUE(Dialog.VersionCheckLbl->font().bold());

    Server.Silent = true;
    QTest::mouseClick(Dialog.CheckWebsiteBtn, Qt::LeftButton);
    // A failed second check clears the earlier web version instead of showing it next to "not
    // found".
    EXPECT_TRUE(Dialog.WebSiteVersion->text().isEmpty());
    EXPECT_EQ(Dialog.VersionCheckLbl->text().toStdString(), "Website Info not found.");
}

} // namespace
