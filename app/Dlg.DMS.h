// The degrees/minutes/seconds dialog "Degree / Minute / Second Entry": one angle shown in
// the four styles (D/M/S, D/M, decimal degrees, radians), any of which can be edited. The
// D/M/S edit holds the angle; the others are refreshed from it. "Return Value" chooses
// whether degrees or radians go back to the calculator.
#pragma once

#include "Dlg.ToolForm.h"
#include "Vexl.VCL.Edits.DMS.h"

#include <string>

class QRadioButton;
class QGroupBox;

namespace vexl {
class TVexlDMSAngleEdit;
}

namespace quillon {

class TDMSForm : public TToolForm {
    Q_OBJECT
public:
    TDMSForm(TGeneralDM& DM, QWidget* Parent);

    vexl::TVexlDMSAngleEdit* DMSEdit = nullptr;
    vexl::TVexlDMSAngleEdit* DMEdit = nullptr;
    vexl::TVexlDMSAngleEdit* Degrees = nullptr;
    vexl::TVexlDMSAngleEdit* Radians = nullptr;
    QGroupBox* ReturnRG = nullptr;
    QRadioButton* DegreesRB = nullptr;
    QRadioButton* RadiansRB = nullptr;

    // Loads Value (decimal degrees) and refreshes.
    void Load(vexl::Extended Value);
    // The other three edits from the D/M/S edit.
    void UpdateDMS();

protected:
    void ClearClick() override;
    void UpdateClick() override { UpdateDMS(); }
    // An emptied angle has nothing to hand back ("Field is Null").
    void CheckTransfer() override { (void)DMSEdit->AsFloat(); }
};

// Shows the dialog with Value in decimal degrees; on "Transfer" Text is the D/M/S text and
// Value the angle in decimal degrees, or in radians with " (R)" appended to Text when
// "Radians" is chosen. On "Cancel" Text is emptied and false returned.
bool DMSDialog(TGeneralDM& DM, QWidget* Parent, vexl::Extended& Value, std::string& Text);

} // namespace quillon
