#include "General.Dlg.Msg.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace quillon {

QString MsgCaption(const QString& Suffix) {
    return QGuiApplication::applicationDisplayName() + Suffix;
}

QString MsgBodyHtml(const QString& Text) {
    return QStringLiteral("<P align=\"center\">") + Text.toHtmlEscaped() + QStringLiteral("</P>");
}

QIcon MsgPicture(const QString& Name) {
    QStyle::StandardPixmap Pixmap;
    if (Name == QLatin1String("Info32"))
        Pixmap = QStyle::SP_MessageBoxInformation;
    else if (Name == QLatin1String("Warning32"))
        Pixmap = QStyle::SP_MessageBoxWarning;
    else if (Name == QLatin1String("Question32"))
        Pixmap = QStyle::SP_MessageBoxQuestion;
    else
        return QIcon();
    return QApplication::style()->standardIcon(Pixmap);
}

QFont EnlargedFont(QFont Font, int Points) {
    if (Font.pointSizeF() > 0)
        Font.setPointSizeF(Font.pointSizeF() + Points);
    else if (Font.pixelSize() > 0)
        Font.setPixelSize(Font.pixelSize() + Points);
    return Font;
}

TMsgFormBase::TMsgFormBase(const QString& CaptionSuffix, const QString& PictureName,
                           const QString& Header, const QString& Text, QWidget* Owner)
    : QDialog(Owner) {
    if (Owner != nullptr) setFont(Owner->font());
    setWindowTitle(MsgCaption(CaptionSuffix));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(false);

    // Header strip: the picture and the header text on the base colour of the palette.
    auto* Strip = new QFrame(this);
    Strip->setObjectName(QStringLiteral("HeaderPanel"));
    Strip->setAutoFillBackground(true);
    QPalette StripPalette = Strip->palette();
    StripPalette.setColor(QPalette::Window, StripPalette.color(QPalette::Base));
    Strip->setPalette(StripPalette);
    Strip->setFrameShape(QFrame::NoFrame);
    HeaderImg = new QLabel(Strip);
    HeaderImg->setObjectName(QStringLiteral("HeaderImg"));
    HeaderImg->setAccessibleName(PictureName);
    HeaderImg->setPixmap(MsgPicture(PictureName).pixmap(32, 32));
    HeaderLbl = new QLabel(Header, Strip);
    HeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
    HeaderLbl->setTextFormat(Qt::PlainText);
    HeaderLbl->setFont(EnlargedFont(font(), 4));
    auto* StripLayout = new QHBoxLayout(Strip);
    StripLayout->setContentsMargins(10, 8, 10, 8);
    StripLayout->setSpacing(10);
    StripLayout->addWidget(HeaderImg);
    StripLayout->addWidget(HeaderLbl, 1);

    auto* Line = new QFrame(this);
    Line->setFrameShape(QFrame::HLine);
    Line->setFrameShadow(QFrame::Sunken);

    MsgLbl = new QLabel(this);
    MsgLbl->setObjectName(QStringLiteral("MsgLbl"));
    MsgLbl->setTextFormat(Qt::RichText);
    MsgLbl->setText(MsgBodyHtml(Text));
    MsgLbl->setWordWrap(true);
    MsgLbl->setAlignment(Qt::AlignCenter);
    MsgLbl->setFont(EnlargedFont(font(), 2));
    MsgLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MsgLbl->setMinimumWidth(300);

    FButtons = new QHBoxLayout();
    FButtons->setSpacing(8);

    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 10);
    Main->setSpacing(0);
    Main->addWidget(Strip);
    Main->addWidget(Line);
    Main->addSpacing(14);
    auto* Body = new QHBoxLayout();
    Body->setContentsMargins(16, 0, 16, 0);
    Body->addWidget(MsgLbl);
    Main->addLayout(Body, 1);
    Main->addSpacing(14);
    auto* Row = new QHBoxLayout();
    Row->setContentsMargins(16, 0, 16, 0);
    Row->addStretch(1);
    Row->addLayout(FButtons);
    Row->addStretch(1);
    Main->addLayout(Row);
    Main->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* TMsgFormBase::AddButton(const QString& Caption, const QString& Name, bool Confirms) {
    auto* Btn = new QPushButton(Caption, this);
    Btn->setObjectName(Name);
    Btn->setMinimumWidth(80);
    // The first button is the default; Enter presses the button that has the focus.
    Btn->setAutoDefault(true);
    Btn->setDefault(FButtons->count() == 0);
    connect(Btn, &QPushButton::clicked, this, Confirms ? &QDialog::accept : &QDialog::reject);
    FButtons->addWidget(Btn);
    return Btn;
}

TMsgForm::TMsgForm(TKind Kind, const QString& Header, const QString& Text, QWidget* Owner)
    : TMsgFormBase(Kind == mkWarning ? QStringLiteral("- Warning")
                                     : QStringLiteral("- Information"),
                   Kind == mkWarning ? QStringLiteral("Warning32") : QStringLiteral("Info32"),
                   Header, Text, Owner) {
    OkBtn = AddButton(QStringLiteral("Ok"), QStringLiteral("OkBtn"), true);
    OkBtn->setFocus();
}

void ShowInformation(const QString& Text, QWidget* Owner) {
    ShowInformation(QStringLiteral("Information"), Text, Owner);
}

void ShowInformation(const QString& Header, const QString& Text, QWidget* Owner) {
    TMsgForm Form(TMsgForm::mkInformation, Header, Text, Owner);
    Form.exec();
}

void ShowWarning(const QString& Header, const QString& Text, QWidget* Owner) {
    TMsgForm Form(TMsgForm::mkWarning, Header, Text, Owner);
    Form.exec();
}

} // namespace quillon
