/*
 * Checks how UrlLinkText turns a label's text and URL type into the link that is opened, and how
 * TVexlUrlLabel looks and opens its link. The label tests install a recording opener through
 * SetUrlOpener, so no link is really launched and each opened link lands in Opened, in order.
 */
#include "Vexl.VCL.Labels.URL.h"

#include "WidgetTestSupport.h"

using namespace vexl;
using namespace widgettest;

namespace {

TEST(UrlLinkTextTest, PrefixByType) {
    struct Case {
        const char* Text;
        TVexlUrlType Type;
        const char* Link;
    };
    // A scheme that is already present, in any letter case, is kept as typed. urlCustom passes the
    // text through, urlCustomPrefix puts the third argument before it, and empty text stays empty.
    const Case Cases[] = {
        {"example.org", urlHTTP, "http://example.org"},
        {"HTTP://example.org", urlHTTP, "HTTP://example.org"},
        {"example.org", urlHTTPS, "https://example.org"},
        {"ann@example.org", urlMailTo, "mailto:ann@example.org"},
        {"MailTo:ann@example.org", urlMailTo, "MailTo:ann@example.org"},
        {"ftp.example.org", urlFTP, "ftp://ftp.example.org"},
        {"group", urlNews, "news://group"},
        {"group", urlNNTP, "nntp://group"},
        {"host", urlTelnet, "telnet://host"},
        {"/tmp/a.txt", urlFile, "file:///tmp/a.txt"},
        {"whatever:thing", urlCustom, "whatever:thing"},
        {"thing", urlCustomPrefix, "app:thing"},
        {"", urlHTTP, ""},
    };
    for (const Case& C : Cases) EXPECT_EQ(UrlLinkText(C.Text, C.Type, "app:"), C.Link) << C.Text;
}

struct UrlLabelTest : ::testing::Test {
    TestWindow Window;
    TVexlUrlLabel* Label = Window.Add<TVexlUrlLabel>();
    std::vector<std::string> Opened;

    void SetUp() override {
        SetUrlOpener([this](const QUrl& Url) {
            Opened.push_back(Url.toString().toStdString());
            return true;
        });
        Label->SetCaption("Write to us");
        Window.Show();
    }
    // The opener captures this fixture, so it is removed before the fixture goes.
    void TearDown() override { SetUrlOpener(nullptr); }
};

TEST_F(UrlLabelTest, LooksLikeALink) {
    EXPECT_TRUE(Label->font().underline());
    EXPECT_EQ(Label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Label->palette().color(QPalette::WindowText),
              Label->palette().color(QPalette::Highlight));
    EXPECT_TRUE(Label->SingleClick);
    EXPECT_EQ(Label->URLType, urlHTTP);
}

TEST_F(UrlLabelTest, SingleClickOpensAfterOnClick) {
    Label->URL = "support@example.org";
    Label->URLType = urlMailTo;
    std::vector<std::string> Log;
    // The log records how many links had opened when OnClick ran, which shows that OnClick comes
    // before the link opens.
    Label->OnClick = [&](QWidget*) {
        Log.push_back("click, opened " + std::to_string(Opened.size()));
    };
    QTest::mouseClick(Label, Qt::LeftButton);
    EXPECT_EQ(Log, (std::vector<std::string>{"click, opened 0"}));
    EXPECT_EQ(Opened, (std::vector<std::string>{"mailto:support@example.org"}));
}

TEST_F(UrlLabelTest, DoubleClickOpensWithoutSingleClick) {
    Label->URL = "example.org";
    Label->SingleClick = false;
    // With SingleClick off, a single click opens nothing and only the double click opens the link.
    QTest::mouseClick(Label, Qt::LeftButton);
    EXPECT_TRUE(Opened.empty());
    QTest::mouseDClick(Label, Qt::LeftButton);
    EXPECT_EQ(Opened, (std::vector<std::string>{"http://example.org"}));
}

TEST_F(UrlLabelTest, EmptyUrlOpensNothing) {
    // With no URL set, OpenLink returns false and a click opens nothing.
    EXPECT_FALSE(Label->OpenLink());
    QTest::mouseClick(Label, Qt::LeftButton);
    EXPECT_TRUE(Opened.empty());
}

} // namespace
