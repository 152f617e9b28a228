// The information and warning dialogs: captions, pictures, headers, the centred body, the
// fonts taken from the owner, and the keys that close them.
#include "UiTestSupport.h"

#include "General.Dlg.Msg.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using namespace quillon;

// A known family at 10 points, so the sizes derived from the owner's font can be checked.
QFont OwnerFont() {
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPointSize(10);
    return Font;
}

// Special characters are escaped before wrapping, so "<" and "&" in the rich-text label display as
// typed.
TEST(MsgForm, BodyTextIsACentredParagraphShownAsTyped) {
    EXPECT_EQ(MsgBodyHtml(QStringLiteral("No Error currently")),
              QStringLiteral("<P align=\"center\">No Error currently</P>"));
    EXPECT_EQ(MsgBodyHtml(QStringLiteral("a < b & c")),
              QStringLiteral("<P align=\"center\">a &lt; b &amp; c</P>"));
}

// The three known names give a picture, and any other name gives a null pixmap.
TEST(MsgForm, PicturesByName) {
    for (const char* Name : {"Info32", "Warning32", "Question32"})
        EXPECT_FALSE(MsgPicture(QString::fromLatin1(Name)).isNull()) << Name;
    EXPECT_TRUE(MsgPicture(QStringLiteral("Other")).isNull());
}

// Each dialog kind, with the caption and picture name it must get.
struct KindCase {
    TMsgForm::TKind Kind;
    const char* Caption;
    const char* Picture;
};

TEST(MsgForm, KindsHaveTheirCaptionPictureAndOkButton) {
    for (const KindCase& C :
         {KindCase{TMsgForm::mkInformation, "Quillon Pro- Information", "Info32"},
          KindCase{TMsgForm::mkWarning, "Quillon Pro- Warning", "Warning32"}}) {
        // A fresh owner for each kind, so the dialog's font can come only from this owner.
        QWidget Owner;
        Owner.setFont(OwnerFont());
        TMsgForm F(C.Kind, QStringLiteral("Head"), QStringLiteral("Body text"), &Owner);
        EXPECT_EQ(F.windowTitle(), QString::fromLatin1(C.Caption));
        EXPECT_EQ(F.HeaderImg->accessibleName(), QString::fromLatin1(C.Picture));
        EXPECT_FALSE(F.HeaderImg->pixmap().isNull());
        EXPECT_EQ(F.HeaderLbl->text(), QStringLiteral("Head"));
        EXPECT_EQ(F.MsgLbl->text(), QStringLiteral("<P align=\"center\">Body text</P>"));
        EXPECT_EQ(F.MsgLbl->textFormat(), Qt::RichText);
        EXPECT_EQ(F.OkBtn->text(), QStringLiteral("Ok"));
        EXPECT_TRUE(F.OkBtn->isDefault());
        // Body 2 points and header 4 points larger than the owner's font, in that font.
        EXPECT_EQ(F.font().pointSize(), 10);
        EXPECT_EQ(F.MsgLbl->font().pointSize(), 12);
        EXPECT_EQ(F.HeaderLbl->font().pointSize(), 14);
        EXPECT_EQ(F.MsgLbl->font().family(), OwnerFont().family());
    }
}

// One dialog is reused for both keys. Enter on Ok must accept it, and Esc must reject it and hide
// it.
TEST(MsgForm, EnterConfirmsAndEscCancels) {
    TMsgForm F(TMsgForm::mkInformation, QStringLiteral("Information"), QStringLiteral("x"));
    F.show();
    QTest::keyClick(F.OkBtn, Qt::Key_Return);
    EXPECT_EQ(F.result(), QDialog::Accepted);
    // Resetting to -1, which is neither Accepted nor Rejected, keeps the Esc check from passing on
    // the earlier result.
    F.setResult(-1);
    F.show();
    QTest::keyClick(&F, Qt::Key_Escape);
    EXPECT_EQ(F.result(), QDialog::Rejected);
    EXPECT_FALSE(F.isVisible());
}

TEST(ShowInformation, OneArgumentFormHasTheHeaderInformation) {
    QString Header, Body, Caption;
    // The handler copies the texts out while the dialog is open, and they are checked after
    // ShowInformation returns.
    uitest::WhenModal<TMsgForm>([&](TMsgForm* F) {
        Header = F->HeaderLbl->text();
        Body = F->MsgLbl->text();
        Caption = F->windowTitle();
        QTest::mouseClick(F->OkBtn, Qt::LeftButton);
    });
    ShowInformation(QStringLiteral("Last Error: Division by Zero"));
    EXPECT_EQ(Header, QStringLiteral("Information"));
    EXPECT_EQ(Body, QStringLiteral("<P align=\"center\">Last Error: Division by Zero</P>"));
    EXPECT_EQ(Caption, QStringLiteral("Quillon Pro- Information"));
}

TEST(ShowInformation, HeaderAndTextForms) {
    QWidget Owner;
    QString Header, Caption;
    QWidget* Parent = nullptr;
    uitest::WhenModal<TMsgForm>([&](TMsgForm* F) {
        Header = F->HeaderLbl->text();
        Caption = F->windowTitle();
        Parent = F->parentWidget();
        QTest::keyClick(F->OkBtn, Qt::Key_Return);
    });
    // The form with header, text and owner uses the given header and parents the dialog to that
    // owner.
    ShowInformation(QStringLiteral("Saved"), QStringLiteral("Done."), &Owner);
    EXPECT_EQ(Header, QStringLiteral("Saved"));
    EXPECT_EQ(Caption, QStringLiteral("Quillon Pro- Information"));
    EXPECT_EQ(Parent, &Owner);

    uitest::WhenModal<TMsgForm>([&](TMsgForm* F) {
        Header = F->HeaderLbl->text();
        Caption = F->windowTitle();
        EXPECT_EQ(F->MsgLbl->text(),
                  QStringLiteral("<P align=\"center\">Preferences have been saved!</P>"));
        QTest::mouseClick(F->OkBtn, Qt::LeftButton);
    });
    // ShowWarning takes the same header-and-text form but gives the Warning caption. Its header
    // reads "Information" here, which shows that the header is the argument and does not depend on
    // the kind.
    ShowWarning(QStringLiteral("Information"), QStringLiteral("Preferences have been saved!"));
    EXPECT_EQ(Header, QStringLiteral("Information"));
    EXPECT_EQ(Caption, QStringLiteral("Quillon Pro- Warning"));
}

} // namespace
