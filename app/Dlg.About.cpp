/*
 * Builds the modal About box: a header strip with the application's icon and the word "About",
 * then selectable plain-text lines for the version, the release date, the executable folder and
 * the data folder, a button that opens the data folder, and "Ok". Two free functions build the
 * version and date strings, and other code can call them too. The constructor copies the data
 * folder into FDataFolder so the button's handler can open it later. That handler uses the
 * OnOpenFolder hook when it is set and the desktop services otherwise. ShowAbout runs the box
 * modally on the stack and destroys it on return.
 */
#include "Dlg.About.h"

#include "General.Dlg.Msg.h"
#include "Vexl.SysUtils.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#ifndef QUILLON_VERSION
// Used only when the build defines no version of its own; QuillonVersionString appends it to the
// fixed product prefix.
#define QUILLON_VERSION "1.0.0"
#endif

namespace quillon {

namespace {

// The day this version was released.
constexpr int ReleaseYear = 2026;
constexpr int ReleaseMonth = 12;
constexpr int ReleaseDay = 13;

// Each body line is plain text, so characters in a path are never read as markup. Users can select
// it with the mouse to copy it, but cannot edit it.
QLabel* MakeLine(const QString& Text, const QString& Name, const QFont& Font, QWidget* Parent) {
    auto* Lbl = new QLabel(Text, Parent);
    Lbl->setObjectName(Name);
    Lbl->setTextFormat(Qt::PlainText);
    Lbl->setFont(Font);
    Lbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return Lbl;
}

} // namespace

QString QuillonVersionString() {
    return QStringLiteral("Quillon Pro v") + QStringLiteral(QUILLON_VERSION);
}

QString QuillonReleaseDateText() {
    // ReleaseMonth counts from 1 and the month-name table from 0, hence the minus one. An empty
    // name in the default format settings falls back to the invariant settings' name, so the month
    // is not left out.
    std::string Month = vexl::DefaultFormatSettings().LongMonthNames[ReleaseMonth - 1];
    if (Month.empty()) Month = vexl::InvariantFormatSettings().LongMonthNames[ReleaseMonth - 1];
    return QStringLiteral("%1 %2 %3")
        .arg(ReleaseDay)
        .arg(QString::fromStdString(Month))
        .arg(ReleaseYear);
}

TAboutForm::TAboutForm(const TGeneralDS& DS, QWidget* Owner)
    : QDialog(Owner), FDataFolder(QString::fromStdString(DS.DataFolder)) {
    setObjectName(QStringLiteral("AboutForm"));
    // The dialog follows the owner's font, so the enlarged header and lines are sized from it;
    // without an owner it keeps its default font.
    if (Owner != nullptr) setFont(Owner->font());
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Header strip: the application's picture and "About".
    auto* Strip = new QFrame(this);
    Strip->setObjectName(QStringLiteral("HeaderPanel"));
    Strip->setAutoFillBackground(true);
    QPalette StripPalette = Strip->palette();
    // The strip is painted in the Base colour (the colour of text fields) so it stands apart from
    // the dialog's Window colour. setAutoFillBackground above is needed for the strip to paint
    // this colour at all.
    StripPalette.setColor(QPalette::Window, StripPalette.color(QPalette::Base));
    Strip->setPalette(StripPalette);
    auto* Picture = new QLabel(Strip);
    Picture->setObjectName(QStringLiteral("AboutImg"));
    const QIcon AppIcon = QApplication::windowIcon();
    // With no application icon set, the message picture named Info32 is used instead; either one
    // is drawn at 48 by 48 pixels.
    Picture->setPixmap(
        (AppIcon.isNull() ? MsgPicture(QStringLiteral("Info32")) : AppIcon).pixmap(48, 48));
    HeaderLbl = new QLabel(QStringLiteral("About"), Strip);
    HeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
    HeaderLbl->setFont(EnlargedFont(font(), 8));
    auto* StripLayout = new QHBoxLayout(Strip);
    StripLayout->setContentsMargins(12, 8, 12, 8);
    StripLayout->setSpacing(12);
    StripLayout->addWidget(Picture);
    StripLayout->addWidget(HeaderLbl, 1);

    auto* Line = new QFrame(this);
    Line->setFrameShape(QFrame::HLine);
    Line->setFrameShadow(QFrame::Sunken);

    const QFont LineFont = EnlargedFont(font(), 1);
    VersionLbl = MakeLine(QuillonVersionString(), QStringLiteral("VersionLbl"), LineFont, this);
    ReleaseDateLbl = MakeLine(QStringLiteral("Release Date: ") + QuillonReleaseDateText(),
                              QStringLiteral("ReleaseDateLbl"), LineFont, this);
    ExeFolderLbl = MakeLine(QStringLiteral("Executable Folder: ") +
                                QDir::toNativeSeparators(QString::fromStdString(DS.ExeFolder)),
                            QStringLiteral("ExeFolderLbl"), LineFont, this);
    DataFolderLbl = MakeLine(QStringLiteral("Application Data Folder: ") +
                                 QDir::toNativeSeparators(FDataFolder),
                             QStringLiteral("DataFolderLbl"), LineFont, this);

    OpenFolderBtn = new QPushButton(QStringLiteral("Open Above Folder"), this);
    OpenFolderBtn->setObjectName(QStringLiteral("OpenFolderBtn"));
    // This button is not auto-default, so Enter presses "Ok", the default button, even while this
    // button has the focus.
    OpenFolderBtn->setAutoDefault(false);
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    OkBtn->setMinimumWidth(80);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(OpenFolderBtn, &QPushButton::clicked, this, [this] {
        // A caller that sets OnOpenFolder before exec takes over opening the folder; without it
        // the local path is turned into a file URL for the desktop's browser.
        if (OnOpenFolder)
            OnOpenFolder(FDataFolder);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(FDataFolder));
    });

    auto* Body = new QVBoxLayout();
    Body->setContentsMargins(16, 12, 16, 0);
    Body->setSpacing(6);
    Body->addWidget(VersionLbl);
    Body->addWidget(ReleaseDateLbl);
    Body->addSpacing(6);
    Body->addWidget(ExeFolderLbl);
    Body->addWidget(DataFolderLbl);
    auto* FolderRow = new QHBoxLayout();
    FolderRow->addWidget(OpenFolderBtn);
    FolderRow->addStretch(1);
    Body->addLayout(FolderRow);

    auto* ButtonRow = new QHBoxLayout();
    ButtonRow->setContentsMargins(16, 0, 16, 0);
    ButtonRow->addStretch(1);
    ButtonRow->addWidget(OkBtn);

    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 12);
    Main->setSpacing(0);
    Main->addWidget(Strip);
    Main->addWidget(Line);
    Main->addLayout(Body);
    Main->addSpacing(14);
    Main->addLayout(ButtonRow);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it and it
    // widens to fit long folder paths.
    Main->setSizeConstraint(QLayout::SetFixedSize);
    OkBtn->setFocus();
}

void ShowAbout(const TGeneralDS& DS, QWidget* Owner) {
    TAboutForm Form(DS, Owner);
    Form.exec();
}

} // namespace quillon
