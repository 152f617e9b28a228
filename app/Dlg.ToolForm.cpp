#include "Dlg.ToolForm.h"

#include "General.DM.Ui.h"
#include "Main.h"
#include "Vexl.SysUtils.h"
#include "Vexl.VCL.Edits.h"
#include "Vexl.VCL.Memos.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace quillon {

namespace {
TToolHelpHandler& HelpHandlerSlot() {
    static TToolHelpHandler Handler = [](QWidget*, int HelpContext) { ShowHelp(HelpContext); };
    return Handler;
}
} // namespace

void SetToolHelpHandler(TToolHelpHandler Handler) {
    HelpHandlerSlot() = std::move(Handler);
}
const TToolHelpHandler& ToolHelpHandler() {
    return HelpHandlerSlot();
}

TToolForm::TToolForm(TGeneralDM& DM, QWidget* Parent, const QString& Caption, int HelpContext,
                     bool WithUpdate)
    : QDialog(Parent), FDM(DM), FHelpContext(HelpContext) {
    setWindowTitle(Caption);
    setModal(true);
    // Set before the dialog is shown: changing a shown window's flags hides it, and hiding
    // a dialog ends its exec() as if it had been cancelled.
    setWindowFlag(Qt::WindowStaysOnTopHint, DM.DS().Preferences.StayOnTop);
    // Busy until the first activation.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->setSizeConstraint(QLayout::SetFixedSize);

    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    FToolLayout = new QHBoxLayout(ToolBar);
    FToolLayout->setContentsMargins(6, 6, 6, 6);
    FToolLayout->setSpacing(4);
    Layout->addWidget(ToolBar);

    Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    FGrid = new QGridLayout(Panel);
    FGrid->setContentsMargins(8, 8, 8, 8);
    FGrid->setHorizontalSpacing(8);
    FGrid->setVerticalSpacing(6);
    Layout->addWidget(Panel);

    auto MakeButton = [this](const char* Name, const char* Text, const char* Hint) {
        auto* Btn = new QPushButton(QString::fromUtf8(Text), ToolBar);
        Btn->setObjectName(QString::fromLatin1(Name));
        Btn->setAutoDefault(false);
        SetHint(Btn, Hint);
        FToolLayout->addWidget(Btn);
        return Btn;
    };
    ClearBtn = MakeButton("ClearBtn", "Clear", ClearHint);
    if (WithUpdate) UpdateBtn = MakeButton("UpdateBtn", "Update", UpdateHint);
    CancelBtn = MakeButton("CancelBtn", "Cancel", CancelHint);
    // A click on "Cancel" leaves the focus where it is: the field being typed in is not
    // checked on the way out of a dialog the user abandons (a refusal would also take the
    // click). Tab still reaches it.
    CancelBtn->setFocusPolicy(Qt::TabFocus);
    ExitBtn = MakeButton("ExitBtn", "Transfer", TransferHint);
    ExitBtn->setDefault(true);
    // Nor does "Transfer": the field being typed in is left by TransferClick, which stays
    // open when the field refuses its text (one report, not two).
    ExitBtn->setFocusPolicy(Qt::TabFocus);
    FToolLayout->addStretch(1);
    HelpBtn = MakeButton("HelpBtn", "Help", HelpHint);

    connect(ClearBtn, &QPushButton::clicked, this, [this] { Guarded([this] { ClearClick(); }); });
    if (UpdateBtn)
        connect(UpdateBtn, &QPushButton::clicked, this,
                [this] { Guarded([this] { UpdateClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ExitBtn, &QPushButton::clicked, this, &TToolForm::TransferClick);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        if (const TToolHelpHandler& Handler = ToolHelpHandler()) Handler(this, FHelpContext);
    });

    AddShortcut(Qt::Key_L, ClearBtn);
    if (UpdateBtn) AddShortcut(Qt::Key_U, UpdateBtn);
    auto* Esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Esc, &QShortcut::activated, CancelBtn, &QPushButton::click);
    auto* F1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(F1, &QShortcut::activated, HelpBtn, &QPushButton::click);

    // Enter anywhere in the dialog: "Transfer" (or the dialog's own use of it).
    PushEnterHandler(this, [this] {
        if (EnterTransfers())
            ExitBtn->click();
        else
            EnterElsewhere();
    });
}

TToolForm::~TToolForm() {
    PopEnterHandler(this);
    if (First) QApplication::restoreOverrideCursor();
}

void TToolForm::AddShortcut(Qt::Key AltKey, QPushButton* Button) {
    auto* Shortcut = new QShortcut(QKeySequence(Qt::ALT | AltKey), this);
    // A click takes the focus, so the edit being typed in is left (its text read) before
    // the button acts; the key leaves the focus where it is, so it leaves the edit itself.
    // A text the edit refuses is reported and the button does nothing.
    connect(Shortcut, &QShortcut::activated, this, [this, Button] {
        try {
            LeaveFocusedEdit();
        } catch (const vexl::Exception& E) {
            vexl::ReportEditError(this, E);
            return;
        }
        Button->click();
    });
}

QPushButton* TToolForm::AddToolButton(const char* Name, const char* Caption, const char* Hint,
                                      Qt::Key AltKey) {
    auto* Btn = new QPushButton(QString::fromUtf8(Caption), ToolBar);
    Btn->setObjectName(QString::fromLatin1(Name));
    Btn->setAutoDefault(false);
    SetHint(Btn, Hint);
    // Before "Clear": the dialog's own work comes first on the bar.
    FToolLayout->insertWidget(0, Btn);
    if (AltKey) AddShortcut(AltKey, Btn);
    return Btn;
}

QLabel* TToolForm::AddRow(const char* Caption, QWidget* Control, int Row) {
    auto* Label = new QLabel(QString::fromUtf8(Caption), Panel);
    Label->setObjectName(Control->objectName() + QStringLiteral("Label"));
    Label->setBuddy(Control);
    Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FGrid->addWidget(Label, Row, 0);
    FGrid->addWidget(Control, Row, 1);
    return Label;
}

void TToolForm::SetupEdit(vexl::TVexlBaseEdit* Edit, const char* Name) {
    Edit->setObjectName(QString::fromLatin1(Name));
    Edit->SetStoreValue(false);
    Edit->SetFormatter(FDM.DefFormatter);
    Edit->SetUICtrl(FDM.DefUICtrl);
    Edit->setMinimumWidth(180);
}

void TToolForm::SetHint(QWidget* Control, const char* Hint) {
    FHints.insert(Control, QString::fromUtf8(Hint));
    if (FDM.DS().Preferences.HintState != 0) Control->setToolTip(QString::fromUtf8(Hint));
}

void TToolForm::UpdateHints() {
    const bool Show = FDM.DS().Preferences.HintState != 0;
    for (auto It = FHints.cbegin(); It != FHints.cend(); ++It)
        It.key()->setToolTip(Show ? It.value() : QString());
}

void TToolForm::LeaveFocusedEdit() {
    QWidget* Focused = focusWidget();
    if (auto* Edit = qobject_cast<vexl::TVexlBaseEdit*>(Focused))
        Edit->ExitNow();
    else if (auto* Memo = qobject_cast<vexl::TVexlBaseMemo*>(Focused))
        Memo->ExitNow();
}

void TToolForm::Guarded(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const vexl::Exception& E) {
        vexl::ReportEditError(this, E);
    }
}

void TToolForm::TransferClick() {
    // A value typed and not yet left counts: its edit is left first. A value that cannot
    // be handed back is reported and the dialog stays open.
    try {
        LeaveFocusedEdit();
        // A field that refused its text when it was left still holds its old value: it is
        // asked again, so that value is not handed back under the text shown.
        for (vexl::TVexlBaseEdit* Edit : findChildren<vexl::TVexlBaseEdit*>())
            if (Edit->ExitRefused()) Edit->ExitNow();
        CheckTransfer();
    } catch (const vexl::Exception& E) {
        vexl::ReportEditError(this, E);
        return;
    }
    ExitBtn->setFocus();
    accept();
}

void TToolForm::FirstActivation() {
    if (!First) return;
    First = false;
    QApplication::restoreOverrideCursor();
    const TPreferences& Prefs = FDM.DS().Preferences;
    UpdateHints();
    const QFont Font(QString::fromStdString(Prefs.Font), WindowFontSize(Prefs));
    setFont(Font);
    Panel->setFont(Font);
    Guarded([this] { Activated(); });
    adjustSize();
    // Ready for typing: the focus goes to the first field, not to a button of the tool bar
    // (where the dialog would put it, the bar coming first), its text selected so that what
    // is typed replaces it.
    if (!Panel->isAncestorOf(focusWidget())) {
        QWidget* W = Panel;
        for (int Step = 0; Step < 1000; ++Step) {
            W = W->nextInFocusChain();
            if (W == Panel || W == this) break;
            if (Panel->isAncestorOf(W) && W->isVisibleTo(this) && W->isEnabled() &&
                (W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                W->setFocus(Qt::TabFocusReason);
                if (auto* Line = qobject_cast<QLineEdit*>(W)) Line->selectAll();
                break;
            }
        }
    }
}

bool TToolForm::event(QEvent* Event) {
    if (Event->type() == QEvent::WindowActivate) FirstActivation();
    return QDialog::event(Event);
}

void TToolForm::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Where no window manager activates the dialog, the first show stands in.
    if (First)
        QMetaObject::invokeMethod(
            this, [this] { FirstActivation(); }, Qt::QueuedConnection);
}

void TToolForm::keyPressEvent(QKeyEvent* Event) {
    // Enter that reached the dialog itself (no main window filter in between).
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        if (EnterTransfers()) ExitBtn->click();
        return;
    }
    QDialog::keyPressEvent(Event);
}

} // namespace quillon
