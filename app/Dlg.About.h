// The About box: the application title as caption, the header "About", the version, the
// release date, the executable's folder and the data folder, a button that opens the data
// folder in the desktop's file browser, and "Ok". The header is 8 points and the lines 1
// point larger than the owner's font.
#pragma once

#include "General.DS.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace quillon {

// "Quillon Pro v" followed by the version number (three numbers joined by points).
QString QuillonVersionString();
// The release date as day, month name and year ("13 December 2026") in the month names of
// the system's format settings.
QString QuillonReleaseDateText();

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(const TGeneralDS& DS, QWidget* Owner = nullptr);

    QLabel* HeaderLbl = nullptr;
    QLabel* VersionLbl = nullptr;
    QLabel* ReleaseDateLbl = nullptr;
    QLabel* ExeFolderLbl = nullptr;
    QLabel* DataFolderLbl = nullptr;
    QPushButton* OpenFolderBtn = nullptr;
    QPushButton* OkBtn = nullptr;

    // Opens a folder in the file browser; by default through the desktop services. Called
    // by "Open Above Folder" with the data folder.
    std::function<void(const QString& Folder)> OnOpenFolder;

private:
    QString FDataFolder;
};

// Shows the About box over Owner.
void ShowAbout(const TGeneralDS& DS, QWidget* Owner = nullptr);

} // namespace quillon
