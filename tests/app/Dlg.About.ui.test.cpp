// The About box: its lines, fonts and the button that opens the data folder.
#include "UiTestSupport.h"

#include "Dlg.About.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

using namespace quillon;

TGeneralDS Folders() {
    TGeneralDS DS;
    DS.ExeFolder = "/opt/quillon/";
    DS.DataFolder = "/home/ann/.config/QuillonPro/";
    return DS;
}

TEST(AboutForm, ShowsVersionDateAndFolders) {
    const TGeneralDS DS = Folders();
    TAboutForm F(DS);
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Quillon Pro"));
    EXPECT_EQ(F.HeaderLbl->text(), QStringLiteral("About"));
    EXPECT_EQ(F.VersionLbl->text(), QStringLiteral("Quillon Pro v1.0.0"));
    EXPECT_TRUE(F.ReleaseDateLbl->text().startsWith(QStringLiteral("Release Date: ")));
    EXPECT_EQ(F.ReleaseDateLbl->text(),
              QStringLiteral("Release Date: ") + QuillonReleaseDateText());
    EXPECT_EQ(F.ExeFolderLbl->text(), QStringLiteral("Executable Folder: /opt/quillon/"));
    EXPECT_EQ(F.DataFolderLbl->text(),
              QStringLiteral("Application Data Folder: /home/ann/.config/QuillonPro/"));
    EXPECT_EQ(F.OpenFolderBtn->text(), QStringLiteral("Open Above Folder"));
    EXPECT_EQ(F.OkBtn->text(), QStringLiteral("Ok"));
    EXPECT_TRUE(F.OkBtn->isDefault());
}

TEST(AboutForm, VersionAndReleaseDateTexts) {
    const QString Version = QuillonVersionString();
    ASSERT_TRUE(Version.startsWith(QStringLiteral("Quillon Pro v")));
    const QStringList Numbers = Version.mid(13).split(QLatin1Char('.'));
    ASSERT_EQ(Numbers.size(), 3) << Version.toStdString();
    for (const QString& N : Numbers) {
        bool Ok = false;
        N.toInt(&Ok);
        EXPECT_TRUE(Ok) << N.toStdString();
    }
    // Day, month name, year.
    const QStringList Parts = QuillonReleaseDateText().split(QLatin1Char(' '));
    ASSERT_EQ(Parts.size(), 3);
    EXPECT_GE(Parts[0].toInt(), 1);
    EXPECT_LE(Parts[0].toInt(), 31);
    EXPECT_FALSE(Parts[1].isEmpty());
    EXPECT_FALSE(Parts[1].at(0).isDigit());
    EXPECT_GE(Parts[2].toInt(), 2024);
}

TEST(AboutForm, FontsAreLargerThanTheOwners) {
    QWidget Owner;
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPointSize(9);
    Owner.setFont(Font);
    const TGeneralDS DS = Folders();
    TAboutForm F(DS, &Owner);
    EXPECT_EQ(F.HeaderLbl->font().pointSize(), 17);
    for (QLabel* L : {F.VersionLbl, F.ReleaseDateLbl, F.ExeFolderLbl, F.DataFolderLbl})
        EXPECT_EQ(L->font().pointSize(), 10) << L->objectName().toStdString();
}

TEST(AboutForm, OpenAboveFolderOpensTheDataFolder) {
    const TGeneralDS DS = Folders();
    TAboutForm F(DS);
    QStringList Opened;
    F.OnOpenFolder = [&](const QString& Folder) { Opened << Folder; };
    F.show();
    QTest::mouseClick(F.OpenFolderBtn, Qt::LeftButton);
    EXPECT_EQ(Opened, QStringList{QStringLiteral("/home/ann/.config/QuillonPro/")});
    EXPECT_TRUE(F.isVisible());
}

TEST(ShowAbout, OkAndEnterClose) {
    const TGeneralDS DS = Folders();
    bool Shown = false;
    uitest::WhenModal<TAboutForm>([&](TAboutForm* F) {
        Shown = true;
        QTest::keyClick(F->OkBtn, Qt::Key_Return);
        EXPECT_FALSE(F->isVisible());
    });
    ShowAbout(DS);
    EXPECT_TRUE(Shown);
}

} // namespace
