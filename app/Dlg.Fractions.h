// The fractions dialog "Fractions Entry/Edit": the calculator's value as a decimal, an
// improper fraction and a mixed fraction, any of which can be edited; "Reduce" and
// "Invert" work on the improper fraction. The improper fraction is the one held value: the
// other two edits are refreshed from it.
#pragma once

#include "Dlg.ToolForm.h"

#include <string>

namespace vexl {
class TVexlFloatEdit;
class TVexlFractionEdit;
} // namespace vexl

namespace quillon {

class TFractionsForm : public TToolForm {
    Q_OBJECT
public:
    TFractionsForm(TGeneralDM& DM, QWidget* Parent);

    vexl::TVexlFloatEdit* DecimalValue = nullptr;
    vexl::TVexlFractionEdit* ImproperFraction = nullptr;
    vexl::TVexlFractionEdit* MixedFraction = nullptr;
    QPushButton* ReduceBtn = nullptr;
    QPushButton* InvertBtn = nullptr;

    // Loads Value (decimal to fraction) and refreshes.
    void Load(vexl::Extended Value);
    // The decimal value and the mixed fraction from the improper fraction.
    void UpdateFraction();

protected:
    void ClearClick() override;
    void UpdateClick() override { UpdateFraction(); }
    void CheckTransfer() override;
};

// Shows the dialog with Value; on "Transfer" Value becomes the improper fraction's value and
// Text its text. On "Cancel" Text is emptied and false returned.
bool FractionsDialog(TGeneralDM& DM, QWidget* Parent, vexl::Extended& Value, std::string& Text);

} // namespace quillon
