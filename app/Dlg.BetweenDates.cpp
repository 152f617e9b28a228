/*
 * Builds the time-between tool on the shared tool form: two date edits and two time edits feed a
 * read-only float edit that shows their difference. Two radio groups choose what to compare and in
 * which unit. The radio buttons are created in the order of the compare and unit enumerations, so
 * a button's index is cast straight to those enumerations, and reordering the items would change
 * their meaning. Leaving any edit, or switching a radio button on, recomputes the difference; a
 * change of compare type first enables only the edits that type uses. TimeBetweenDialog runs the
 * form modally and returns the difference and the unit's caption.
 */
#include "Dlg.BetweenDates.h"

#include "Vexl.Calendar.Tools.h"
#include "Vexl.VCL.Edits.Date.h"
#include "Vexl.VCL.Edits.Numeric.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace quillon {

namespace {
// Adds the buttons left to right in the given order and appends them to Buttons, so indexes match
// the items only if Buttons starts empty. It checks the first button, so one choice is on from the
// start; Items must not be empty because front() is used.
QGroupBox* RadioGroup(QWidget* Parent, const char* Name, const char* Caption,
                      std::initializer_list<std::pair<const char*, const char*>> Items,
                      QList<QRadioButton*>& Buttons) {
    auto* Box = new QGroupBox(QString::fromUtf8(Caption), Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    auto* Layout = new QHBoxLayout(Box);
    for (const auto& [ItemName, ItemCaption] : Items) {
        auto* RB = new QRadioButton(QString::fromUtf8(ItemCaption), Box);
        RB->setObjectName(QString::fromLatin1(ItemName));
        Layout->addWidget(RB);
        Buttons << RB;
    }
    Layout->addStretch(1);
    Buttons.front()->setChecked(true);
    return Box;
}
} // namespace

TBetweenDatesForm::TBetweenDatesForm(TGeneralDM& DM, QWidget* Parent)
    : TToolForm(DM, Parent, QStringLiteral("Time Between Calculation"), HelpTimeBetween, true) {
    setObjectName(QStringLiteral("BetweenDatesForm"));
    FromDate = new vexl::TVexlDateEdit(Panel);
    SetupEdit(FromDate, "FromDate");
    FromTime = new vexl::TVexlTimeEdit(Panel);
    SetupEdit(FromTime, "FromTime");
    ToDate = new vexl::TVexlDateEdit(Panel);
    SetupEdit(ToDate, "ToDate");
    ToTime = new vexl::TVexlTimeEdit(Panel);
    SetupEdit(ToTime, "ToTime");
    for (vexl::TVexlBaseEdit* Edit :
         std::initializer_list<vexl::TVexlBaseEdit*>{FromDate, FromTime, ToDate, ToTime}) {
        Edit->setAlignment(Qt::AlignCenter);
        Edit->setMinimumWidth(130);
    }
    for (vexl::TVexlTimeEdit* Edit : {FromTime, ToTime}) {
        Edit->BoundsChecking().SetUpper(100.0);
    }
    Difference = new vexl::TVexlFloatEdit(Panel);
    SetupEdit(Difference, "Difference");
    // Read-only because only UpdateTimeBetween sets the difference.
    Difference->SetReadOnly(true);
    Difference->setAlignment(Qt::AlignRight);

    // AddRow puts each date in the edit column, and the matching time goes beside it in column 2;
    // the radio groups below span all three columns.
    AddRow("Start:", FromDate, 0);
    Grid()->addWidget(FromTime, 0, 2);
    AddRow("To:", ToDate, 1);
    Grid()->addWidget(ToTime, 1, 2);
    AddRow("Difference:", Difference, 2);

    CompareTypeRG = RadioGroup(
        Panel, "CompareTypeRG", "Compare Type",
        {{"DateRB", "Date"}, {"TimeRB", "Time"}, {"DateTimeRB", "Date / Time"}}, CompareRBs);
    SetHint(CompareTypeRG, "Choose the type of Data to compare");
    UnitTypeRG = RadioGroup(Panel, "UnitTypeRG", "Unit Type",
                            {{"DaysRB", "Days"},
                             {"HoursRB", "Hours"},
                             {"MinutesRB", "Minutes"},
                             {"SecondsRB", "Seconds"}},
                            UnitRBs);
    SetHint(UnitTypeRG, "Choose the Time Unit to use to compute the Difference");
    Grid()->addWidget(CompareTypeRG, 3, 0, 1, 3);
    Grid()->addWidget(UnitTypeRG, 4, 0, 1, 3);

    for (vexl::TVexlBaseEdit* Edit :
         std::initializer_list<vexl::TVexlBaseEdit*>{FromDate, FromTime, ToDate, ToTime})
        // An error goes to whoever left the field, which reports it ("Transfer" then keeps
        // the dialog open).
        Edit->OnExit = [this](QWidget*) { UpdateTimeBetween(); };
    for (QRadioButton* RB : CompareRBs)
        connect(RB, &QRadioButton::toggled, this, [this](bool On) {
            // toggled fires for the button switched off as well as the one switched on, so
            // reacting only to On computes once per switch.
            if (!On) return;
            UpdateCompareType();
            Guarded([this] { UpdateTimeBetween(); });
        });
    for (QRadioButton* RB : UnitRBs)
        connect(RB, &QRadioButton::toggled, this, [this](bool On) {
            if (On) Guarded([this] { UpdateTimeBetween(); });
        });

    // Initial state: the edits are enabled for the compare type RadioGroup checked first, and a
    // first difference is shown.
    UpdateCompareType();
    Guarded([this] { UpdateTimeBetween(); });
}

// Returns the index of the checked button, which equals the compare enumeration's value because of
// the build order; 0 if none is checked. UnitType below works the same way for the units.
int TBetweenDatesForm::CompareType() const {
    for (int I = 0; I < CompareRBs.size(); ++I)
        if (CompareRBs[I]->isChecked()) return I;
    return 0;
}

int TBetweenDatesForm::UnitType() const {
    for (int I = 0; I < UnitRBs.size(); ++I)
        if (UnitRBs[I]->isChecked()) return I;
    return 0;
}

QString TBetweenDatesForm::UnitCaption() const {
    // The index is always in range, because UnitType falls back to 0 when no button is checked.
    return UnitRBs[UnitType()]->text();
}

void TBetweenDatesForm::UpdateCompareType() {
    // Everything is enabled first and then the unused pair is disabled, so a switch from Date to
    // Time does not leave the times disabled; Date / Time keeps all four enabled.
    for (QWidget* Edit : {static_cast<QWidget*>(FromDate), static_cast<QWidget*>(FromTime),
                          static_cast<QWidget*>(ToDate), static_cast<QWidget*>(ToTime)})
        Edit->setEnabled(true);
    if (CompareType() == vexl::bcDate) {
        FromTime->setEnabled(false);
        ToTime->setEnabled(false);
    } else if (CompareType() == vexl::bcTime) {
        FromDate->setEnabled(false);
        ToDate->setEnabled(false);
    }
}

void TBetweenDatesForm::UpdateTimeBetween() {
    // All four edits are passed whatever the compare type; only the casts of the two indexes tell
    // TimeBetween which parts and unit to use.
    Difference->SetAsFloat(vexl::TimeBetween(FromDate->AsDateTime(), FromTime->AsDateTime(),
                                             ToDate->AsDateTime(), ToTime->AsDateTime(),
                                             static_cast<vexl::TVexlBetweenCompare>(CompareType()),
                                             static_cast<vexl::TVexlBetweenUnit>(UnitType())));
}

void TBetweenDatesForm::ClearClick() {
    // If Date was already checked, no toggled signal fires, so the edits are re-enabled by the
    // explicit call below.
    CompareRBs[vexl::bcDate]->setChecked(true);
    UpdateCompareType();
    UnitRBs[vexl::buDays]->setChecked(true);
    FromDate->Today();
    ToDate->Today();
    // The clock's time, also in a time emptied with Ctrl+N.
    for (vexl::TVexlTimeEdit* Time : {FromTime, ToTime}) {
        Time->SetNull(false);
        Time->Now();
    }
    UpdateTimeBetween();
    FromDate->setFocus();
}

bool TimeBetweenDialog(TGeneralDM& DM, QWidget* Parent, vexl::Extended& Value, std::string& Text) {
    TBetweenDatesForm Form(DM, Parent);
    // Text is emptied before the dialog runs, so a cancel returns it empty while Value is left as
    // the caller had it.
    Text.clear();
    if (Form.exec() != QDialog::Accepted) return false;
    Value = Form.Difference->AsFloat();
    Text = Form.UnitCaption().toStdString();
    return true;
}

} // namespace quillon
