// The application's message dialogs: information and warning (this unit) and the yes/no
// confirmation (General.Dlg.ConfirmMsg). Each has a header strip with a picture and a
// header text, the message centred in the body, and its buttons. A dialog takes the font
// of its owner (the main window, which carries the "Font" and "FontSize" preferences); the
// body is shown 2 points larger and the header 4 points larger in that font.
//
// The caller's text is plain text: it is shown as typed (markup characters are escaped)
// inside the centred paragraph of the body.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace quillon {

// The dialog's window caption: the application title followed by Suffix, for example
// "- Information".
QString MsgCaption(const QString& Suffix);
// The body text of a message dialog: Text, escaped, in a centred paragraph.
QString MsgBodyHtml(const QString& Text);
// The picture held under Name ("Info32", "Warning32", "Question32"); an empty icon for any
// other name.
QIcon MsgPicture(const QString& Name);
// Font enlarged by Points points (a pixel-sized font grows by the same amount in pixels).
QFont EnlargedFont(QFont Font, int Points);

// The shared frame of the message dialogs: the header strip (picture and header text), the
// body and a row of buttons added by the kind of dialog.
class TMsgFormBase : public QDialog {
    Q_OBJECT
public:
    TMsgFormBase(const QString& CaptionSuffix, const QString& PictureName, const QString& Header,
                 const QString& Text, QWidget* Owner);

    QLabel* HeaderImg = nullptr; // the picture, its accessible name is the picture's name
    QLabel* HeaderLbl = nullptr;
    QLabel* MsgLbl = nullptr;

protected:
    // A button of the bottom row; the first added is the default button, which Enter
    // presses unless the focus is on another button.
    QPushButton* AddButton(const QString& Caption, const QString& Name, bool Confirms);

private:
    QHBoxLayout* FButtons = nullptr;
};

// Information or warning: one "Ok" button that confirms.
class TMsgForm : public TMsgFormBase {
    Q_OBJECT
public:
    enum TKind { mkInformation, mkWarning };
    TMsgForm(TKind Kind, const QString& Header, const QString& Text, QWidget* Owner = nullptr);

    QPushButton* OkBtn = nullptr;
};

// The information dialog with the header "Information".
void ShowInformation(const QString& Text, QWidget* Owner = nullptr);
// The information dialog with the given header.
void ShowInformation(const QString& Header, const QString& Text, QWidget* Owner = nullptr);
// The warning dialog with the given header.
void ShowWarning(const QString& Header, const QString& Text, QWidget* Owner = nullptr);

} // namespace quillon
