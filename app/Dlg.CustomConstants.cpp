/*
 * Builds the custom-constants grid. Helper functions split each list line into a name cell and a
 * value cell, and Lines rebuilds the list from the cells. Each accepted name is stored in its
 * item's UserRole data. ItemChanged checks every edited name; on refusal it puts the stored name
 * back, shows the reason under the grid and sets FRefused. FFilling suppresses that check while
 * the code itself fills or restores cells. On "Done", done commits an open editor and keeps the
 * dialog open once after a refusal. ExecuteCustomConstants runs the dialog, stores and saves the
 * lines, and rebuilds the menu.
 */
#include "Dlg.CustomConstants.h"

#include "General.CustomConsts.h"
#include "General.Dlg.Msg.h"
#include "Main.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quillon {

namespace {

constexpr int NameColumn = 0;
constexpr int ValueColumn = 1;

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

TCustomConstantsForm::TCustomConstantsForm(const std::vector<std::string>& Lines, QWidget* Owner)
    : QDialog(Owner) {
    // The wait cursor pushed here is popped as the constructor's last step.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(QStringLiteral("CustomConstantsForm"));
    setWindowTitle(QStringLiteral("Define Custom Constants"));

    auto* Layout = new QVBoxLayout(this);
    ValueList = new QTableWidget(0, 2, this);
    ValueList->setObjectName(QStringLiteral("ValueList"));
    ValueList->setHorizontalHeaderLabels(
        {QStringLiteral("Name of Constant"), QStringLiteral("Value")});
    ValueList->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    ValueList->horizontalHeader()->setSectionResizeMode(ValueColumn, QHeaderView::Stretch);
    ValueList->verticalHeader()->setVisible(false);
    ValueList->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing start editing the current cell at once, without a double click.
    ValueList->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    Layout->addWidget(ValueList, 1);

    RefusalLbl = new QLabel(this);
    RefusalLbl->setObjectName(QStringLiteral("RefusalLbl"));
    RefusalLbl->setTextFormat(Qt::PlainText);
    RefusalLbl->setWordWrap(true);
    Layout->addWidget(RefusalLbl);

    auto* Buttons = new QHBoxLayout;
    auto MakeButton = [&](QPushButton*& Btn, const char* Name, const char* Text) {
        Btn = new QPushButton(QString::fromUtf8(Text), this);
        Btn->setObjectName(QString::fromLatin1(Name));
        Btn->setAutoDefault(false);
        Buttons->addWidget(Btn);
    };
    MakeButton(ClearBtn, "ClearBtn", "C&lear");
    Buttons->addStretch(1);
    MakeButton(ExitBtn, "ExitBtn", "Done");
    MakeButton(CancelBtn, "CancelBtn", "Cancel");
    MakeButton(HelpBtn, "HelpBtn", "Help");
    Layout->addLayout(Buttons);

    connect(ValueList, &QTableWidget::itemChanged, this, &TCustomConstantsForm::ItemChanged);
    connect(ClearBtn, &QPushButton::clicked, this, [this] {
        ClearBtn->setFocus();
        // SetLines also resets FOriginal, so Lines later compares edits against the placeholder
        // lines, not the lines first loaded.
        SetLines(CustomConstantPlaceholders());
    });
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &Press);
    });

    SetLines(Lines);
    // The title row and ten rows fit without scrolling.
    const int RowHeight = ValueList->verticalHeader()->defaultSectionSize();
    // Eleven row heights (header plus ten rows), the frame on both sides and a small margin; with
    // 30-pixel rows and a 1-pixel frame, that is 11*30 + 2 + 4 = 336 pixels.
    ValueList->setMinimumHeight(11 * RowHeight + 2 * ValueList->frameWidth() + 4);
    resize(440, sizeHint().height());

    // Enter anywhere in the dialog confirms.
    PushEnterHandler(this, [this] { ExitBtn->click(); });
    QApplication::restoreOverrideCursor();
}

TCustomConstantsForm::~TCustomConstantsForm() {
    // Pairs with the PushEnterHandler call in the constructor, so Enter is no longer routed to
    // this dialog once it is gone.
    PopEnterHandler(this);
}

void TCustomConstantsForm::SetLines(const std::vector<std::string>& Lines) {
    // setItem below fires itemChanged; FFilling keeps ItemChanged from checking names the code
    // itself puts in.
    FFilling = true;
    FOriginal = Lines;
    // setRowCount adds or drops rows to match the new count; setItem then replaces both items of
    // every row.
    ValueList->setRowCount(static_cast<int>(Lines.size()));
    for (int Row = 0; Row < static_cast<int>(Lines.size()); ++Row) {
        const std::string& Line = Lines[static_cast<size_t>(Row)];
        auto* Name = new QTableWidgetItem(Q(CustomConstantName(Line)));
        Name->setData(Qt::UserRole, Name->text()); // the last accepted name
        ValueList->setItem(Row, NameColumn, Name);
        ValueList->setItem(Row, ValueColumn,
                           new QTableWidgetItem(Q(CustomConstantValueText(Line))));
    }
    RefusalLbl->clear();
    FFilling = false;
}

std::vector<std::string> TCustomConstantsForm::Lines() const {
    std::vector<std::string> Result;
    for (int Row = 0; Row < ValueList->rowCount(); ++Row) {
        // SetLines gives every row both items and rows are never added elsewhere, so item() does
        // not return null here.
        const std::string Name = ValueList->item(Row, NameColumn)->text().toStdString();
        const std::string Value = ValueList->item(Row, ValueColumn)->text().toStdString();
        // FOriginal has one entry per row, since SetLines sets it together with the row count.
        const std::string& Original = FOriginal[static_cast<size_t>(Row)];
        // A line without "=" left alone keeps its text.
        if (Original.find('=') == std::string::npos && Name == CustomConstantName(Original) &&
            Value.empty())
            Result.push_back(Original);
        else
            Result.push_back(Name + "=" + Value);
    }
    return Result;
}

void TCustomConstantsForm::ItemChanged(QTableWidgetItem* Item) {
    // Edits to values and fills done by the code itself are not checked.
    if (FFilling || Item->column() != NameColumn) return;
    const QString Name = Item->text();
    QString Refusal;
    if (Name.contains(QLatin1Char('='))) Refusal = QStringLiteral("A name cannot hold \"=\".");
    // Names are compared case-insensitively with every other row and the edited row is skipped. So
    // changing "Pi" to "PI" in its own row is allowed, but "pi" clashes with another row's "Pi".
    for (int Row = 0; Refusal.isEmpty() && Row < ValueList->rowCount(); ++Row)
        if (Row != Item->row() &&
            ValueList->item(Row, NameColumn)->text().compare(Name, Qt::CaseInsensitive) == 0)
            Refusal =
                QStringLiteral("The name \"%1\" is already used by another constant.").arg(Name);
    // FFilling is set so the setText restore below does not re-enter this check.
    FFilling = true;
    if (Refusal.isEmpty()) {
        Item->setData(Qt::UserRole, Name);
        RefusalLbl->clear();
        // A successful rename clears a refusal still pending, so "Done" no longer holds the dialog
        // open.
        FRefused = false;
    } else {
        // The name last accepted, kept in UserRole, goes back into the cell.
        Item->setText(Item->data(Qt::UserRole).toString());
        RefusalLbl->setText(Refusal);
        FRefused = true;
        QApplication::beep();
    }
    FFilling = false;
}

void TCustomConstantsForm::done(int Result) {
    if (Result == QDialog::Accepted) {
        // A cell being edited takes its text before the dialog goes (on "Done" only).
        if (QWidget* Editor = ValueList->indexWidget(ValueList->currentIndex())) {
            // commitData writes the editor's text into the item, which fires itemChanged;
            // ItemChanged may therefore refuse the name before the check below.
            emit ValueList->itemDelegate()->commitData(Editor);
            emit ValueList->itemDelegate()->closeEditor(Editor);
        }
        // A name refused just now (by that commit, or by the click on "Done" taking the
        // focus from the cell) is not dropped unseen: the dialog stays open with the reason.
        if (FRefused) {
            FRefused = false;
            // FRefused is cleared before returning, so the next "Done" closes unless another
            // refusal happens first.
            return;
        }
    }
    // Other results, such as a cancel, close at once without committing the open editor.
    QDialog::done(Result);
}

bool ExecuteCustomConstants(TMainForm& Form) {
    TGeneralDS& DS = Form.DM().DS();
    TCustomConstantsForm Dialog(DS.CustomConstants, &Form);
    // The dialog stays on top only when the StayOnTop preference is set.
    Dialog.setWindowFlag(Qt::WindowStaysOnTopHint, DS.Preferences.StayOnTop);
    if (Dialog.exec() != QDialog::Accepted) return false;
    // The in-memory list takes the new lines before the save, so a failed write still keeps them
    // for this run.
    DS.CustomConstants = Dialog.Lines();
    try {
        SaveCustomConstants(DS.CustomConstantsFile, DS.CustomConstants);
    } catch (const std::exception&) {
        ShowWarning(QStringLiteral("Warning"),
                    QStringLiteral("The custom constants could not be saved to \"%1\".")
                        .arg(Q(DS.CustomConstantsFile)),
                    &Form);
    }
    // The menu is rebuilt even when the save failed, since it reads the list already updated in
    // memory.
    Form.UpdateCustomConstants();
    return true;
}

} // namespace quillon
