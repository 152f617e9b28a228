// The time-between dialog "Time Between Calculation": the difference from a start date
// and time to an end date and time, comparing the dates, the times or both, in days,
// hours, minutes or seconds. The difference and the unit's caption go back.
#pragma once

#include "Dlg.ToolForm.h"

#include <QList>
#include <string>

class QGroupBox;
class QRadioButton;

namespace vexl {
class TVexlDateEdit;
class TVexlFloatEdit;
class TVexlTimeEdit;
} // namespace vexl

namespace quillon {

class TBetweenDatesForm : public TToolForm {
    Q_OBJECT
public:
    TBetweenDatesForm(TGeneralDM& DM, QWidget* Parent);

    vexl::TVexlDateEdit* FromDate = nullptr;
    vexl::TVexlTimeEdit* FromTime = nullptr;
    vexl::TVexlDateEdit* ToDate = nullptr;
    vexl::TVexlTimeEdit* ToTime = nullptr;
    vexl::TVexlFloatEdit* Difference = nullptr;
    QGroupBox* CompareTypeRG = nullptr;
    QGroupBox* UnitTypeRG = nullptr;
    QList<QRadioButton*> CompareRBs; // "Date", "Time", "Date / Time"
    QList<QRadioButton*> UnitRBs;    // "Days", "Hours", "Minutes", "Seconds"

    int CompareType() const;
    int UnitType() const;
    // The caption of the chosen unit.
    QString UnitCaption() const;
    // Enables the date and time edits the compare type uses.
    void UpdateCompareType();
    // The difference of the four edits.
    void UpdateTimeBetween();

protected:
    void ClearClick() override;
    void UpdateClick() override { UpdateTimeBetween(); }
};

// Shows the dialog; on "Transfer" Value is the difference and Text the unit's caption
// ("Days", "Hours", "Minutes" or "Seconds"). On "Cancel" Text is emptied and false returned.
bool TimeBetweenDialog(TGeneralDM& DM, QWidget* Parent, vexl::Extended& Value, std::string& Text);

} // namespace quillon
