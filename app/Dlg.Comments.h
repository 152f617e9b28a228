// The comment dialog "Add Comment": prepares a comment for the paper trail from the paper
// comment settings of the shared state (title, author, time stamp, divider). The settings
// live for the run only; the dialog starts from them and, on "Done", writes all six back.
//
// Keys: Enter anywhere in the dialog presses "Done" (the other buttons are never the
// default), Esc cancels, Alt+L moves the focus to "Clear" and presses it.
#pragma once

#include "General.DS.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillon {

class TCommentForm : public QDialog {
    Q_OBJECT
public:
    explicit TCommentForm(QWidget* Owner = nullptr);

    // Fills the controls from Comments; the edits are enabled by their check boxes.
    void LoadFrom(const TPaperComments& Comments);
    // The six controls as settings.
    TPaperComments Settings() const;

    // "Clear" (also Alt+L): the focus moves to the button; title and author unchecked (their
    // edits disabled) and emptied, "No Time Stamp", divider checked.
    void ClearBtnClick();

    QCheckBox* TitleCB = nullptr;
    QLineEdit* Title = nullptr;
    QCheckBox* AuthorCB = nullptr;
    QLineEdit* Author = nullptr;
    QGroupBox* TimeStampRG = nullptr;
    QRadioButton* NoTimeStampRB = nullptr;
    QRadioButton* DateTimeStampRB = nullptr;
    QRadioButton* FullTimeStampRB = nullptr;
    QCheckBox* DividerCB = nullptr;
    QPushButton* ExitBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    void UpdateEnabling();
};

// Shows the comment dialog over Owner with the previous choices in Comments. On "Done" the
// choices are written back into Comments and the result is true; on cancel Comments stays
// as it was and the result is false.
bool ExecuteCommentDialog(TPaperComments& Comments, QWidget* Owner = nullptr);

} // namespace quillon
