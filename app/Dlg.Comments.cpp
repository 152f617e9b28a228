/*
 * Builds the Add Comment dialog: check boxes with line edits for title and author, a three-way
 * time stamp choice and a divider check box, with the buttons in a column on the right. LoadFrom
 * copies a TPaperComments into the controls and Settings reads them back; both map the time stamp
 * buttons to 0, 1 and 2. The title and author edits are enabled only while their check boxes are
 * on. UpdateEnabling keeps this after every load, clear and toggle. ExecuteCommentDialog loads the
 * caller's settings, runs the dialog modally and writes them back only on acceptance.
 */
#include "Dlg.Comments.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillon {

namespace {

// The buttons are not auto-default, so a focused button does not take Enter away from "Done", the
// one default button.
QPushButton* MakeButton(const QString& Caption, const QString& Name, QWidget* Parent) {
    auto* Btn = new QPushButton(Caption, Parent);
    Btn->setObjectName(Name);
    Btn->setAutoDefault(false);
    Btn->setMinimumWidth(80);
    return Btn;
}

} // namespace

TCommentForm::TCommentForm(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("CommentForm"));
    if (Owner != nullptr) setFont(Owner->font());
    setWindowTitle(QStringLiteral("Add Comment"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    TitleCB = new QCheckBox(QStringLiteral("Include Title?"), this);
    TitleCB->setObjectName(QStringLiteral("TitleCB"));
    Title = new QLineEdit(this);
    Title->setObjectName(QStringLiteral("Title"));
    AuthorCB = new QCheckBox(QStringLiteral("Include Author?"), this);
    AuthorCB->setObjectName(QStringLiteral("AuthorCB"));
    Author = new QLineEdit(this);
    Author->setObjectName(QStringLiteral("Author"));

    TimeStampRG = new QGroupBox(QStringLiteral("Time Stamp"), this);
    TimeStampRG->setObjectName(QStringLiteral("TimeStampRG"));
    NoTimeStampRB = new QRadioButton(QStringLiteral("No Time Stamp"), TimeStampRG);
    NoTimeStampRB->setObjectName(QStringLiteral("NoTimeStampRB"));
    DateTimeStampRB = new QRadioButton(QStringLiteral("Date Only Time Stamp"), TimeStampRG);
    DateTimeStampRB->setObjectName(QStringLiteral("DateTimeStampRB"));
    FullTimeStampRB = new QRadioButton(QStringLiteral("Full Time Stamp"), TimeStampRG);
    FullTimeStampRB->setObjectName(QStringLiteral("FullTimeStampRB"));
    // Radio buttons with a shared parent are already exclusive. The ids 0 to 2 equal the
    // TimeStampType values, though LoadFrom and Settings address the buttons directly rather than
    // by id.
    auto* Group = new QButtonGroup(TimeStampRG);
    Group->addButton(NoTimeStampRB, 0);
    Group->addButton(DateTimeStampRB, 1);
    Group->addButton(FullTimeStampRB, 2);
    auto* GroupLayout = new QVBoxLayout(TimeStampRG);
    GroupLayout->addWidget(NoTimeStampRB);
    GroupLayout->addWidget(DateTimeStampRB);
    GroupLayout->addWidget(FullTimeStampRB);

    DividerCB = new QCheckBox(QStringLiteral("Include Divider?"), this);
    DividerCB->setObjectName(QStringLiteral("DividerCB"));

    // Each check box as high as the edits.
    const int EditHeight = Title->sizeHint().height();
    // Setting this minimum height on each check box gives it the line edit's hint height, so each
    // label row is as tall as an edit row.
    for (QCheckBox* CB : {TitleCB, AuthorCB, DividerCB}) CB->setMinimumHeight(EditHeight);

    ExitBtn = MakeButton(QStringLiteral("Done"), QStringLiteral("ExitBtn"), this);
    ExitBtn->setDefault(true);
    CancelBtn = MakeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBtn"), this);
    ClearBtn = MakeButton(QStringLiteral("C&lear"), QStringLiteral("ClearBtn"), this);
    HelpBtn = MakeButton(QStringLiteral("Help"), QStringLiteral("HelpBtn"), this);

    connect(TitleCB, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(AuthorCB, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearBtnClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        // The help key of the platform, for the control that has the focus.
        QWidget* Target = focusWidget() != nullptr ? focusWidget() : this;
        // The event lives on the stack, and sendEvent delivers it synchronously, before it goes
        // out of scope.
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(Target, &Press);
    });

    // Body, top to bottom, 4 pixels from the left; the buttons stand to its right.
    auto* Body = new QVBoxLayout();
    Body->setSpacing(2);
    Body->addWidget(TitleCB);
    Body->addWidget(Title);
    Body->addWidget(AuthorCB);
    Body->addWidget(Author);
    Body->addSpacing(8);
    Body->addWidget(TimeStampRG);
    Body->addWidget(DividerCB);

    auto* Buttons = new QVBoxLayout();
    Buttons->setSpacing(6);
    Buttons->addWidget(ExitBtn);
    Buttons->addWidget(CancelBtn);
    Buttons->addWidget(ClearBtn);
    Buttons->addStretch(1);
    Buttons->addWidget(HelpBtn);

    auto* Main = new QHBoxLayout(this);
    Main->setContentsMargins(4, 4, 8, 8);
    Main->setSpacing(12);
    Main->addLayout(Body, 1);
    Main->addLayout(Buttons);
    // The title edit's minimum width sets the width of the whole body column; the author edit
    // stretches to match.
    Title->setMinimumWidth(240);

    // Default settings are loaded first so the controls and their enabling agree even before a
    // caller calls LoadFrom.
    LoadFrom(TPaperComments());
}

void TCommentForm::LoadFrom(const TPaperComments& Comments) {
    TitleCB->setChecked(Comments.UseTitle);
    Title->setText(QString::fromStdString(Comments.Title));
    AuthorCB->setChecked(Comments.UseAuthor);
    Author->setText(QString::fromStdString(Comments.Author));
    // Any TimeStampType other than 1 or 2, including a value out of range, selects "No Time
    // Stamp".
    switch (Comments.TimeStampType) {
    case 1: DateTimeStampRB->setChecked(true); break;
    case 2: FullTimeStampRB->setChecked(true); break;
    default: NoTimeStampRB->setChecked(true); break;
    }
    DividerCB->setChecked(Comments.UseDivider);
    UpdateEnabling();
}

TPaperComments TCommentForm::Settings() const {
    TPaperComments Result;
    Result.UseTitle = TitleCB->isChecked();
    Result.Title = Title->text().toStdString();
    Result.UseAuthor = AuthorCB->isChecked();
    Result.Author = Author->text().toStdString();
    // The reverse of LoadFrom's mapping: full is 2, date only is 1, anything else is 0.
    Result.TimeStampType = FullTimeStampRB->isChecked() ? 2 : DateTimeStampRB->isChecked() ? 1 : 0;
    Result.UseDivider = DividerCB->isChecked();
    return Result;
}

void TCommentForm::ClearBtnClick() {
    // The focus is taken from whichever edit had it before its text is cleared.
    ClearBtn->setFocus(Qt::ShortcutFocusReason);
    TitleCB->setChecked(false);
    AuthorCB->setChecked(false);
    Title->clear();
    Author->clear();
    NoTimeStampRB->setChecked(true);
    // Unlike the other choices, clearing turns the divider on.
    DividerCB->setChecked(true);
    UpdateEnabling();
}

void TCommentForm::UpdateEnabling() {
    Title->setEnabled(TitleCB->isChecked());
    Author->setEnabled(AuthorCB->isChecked());
}

bool ExecuteCommentDialog(TPaperComments& Comments, QWidget* Owner) {
    TCommentForm Form(Owner);
    Form.LoadFrom(Comments);
    // An arrow cursor replaces any busy cursor while the dialog is open. restoreOverrideCursor
    // pops exactly this one after exec returns, so the caller's cursor comes back.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool Done = Form.exec() == QDialog::Accepted;
    QApplication::restoreOverrideCursor();
    // Settings are copied back only on acceptance, so a cancel leaves Comments untouched.
    if (Done) Comments = Form.Settings();
    return Done;
}

} // namespace quillon
