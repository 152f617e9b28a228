// The rounding dialog "Round Entry": shows the calculator's value and what it becomes
// rounded to a number of places (-18 to 18; negative places round to tens, hundreds, ...).
// Only the number of places goes back: the main window has the engine round its own value.
#pragma once

#include "Dlg.ToolForm.h"

namespace vexl {
class TVexlFloatEdit;
class TVexlSpinEdit;
} // namespace vexl

namespace quillon {

class TRoundForm : public TToolForm {
    Q_OBJECT
public:
    TRoundForm(TGeneralDM& DM, QWidget* Parent);

    vexl::TVexlFloatEdit* FloatEdit = nullptr;
    vexl::TVexlFloatEdit* RoundEdit = nullptr;
    vexl::TVexlSpinEdit* RoundSE = nullptr;

    void Load(vexl::Extended Value);
    // The rounded value from the original value and the places.
    void UpdateRound();

protected:
    void ClearClick() override;
    // An emptied field (Ctrl+N) has no value to hand back: "Field is Null".
    void CheckTransfer() override;
    void UpdateClick() override { UpdateRound(); }

private:
    int FormatterPlaces() const;
};

// Shows the dialog with Value; on "Transfer" Places is the number of places chosen; on
// "Cancel" it is 0 and false is returned.
bool RoundDialog(TGeneralDM& DM, QWidget* Parent, vexl::Extended Value, int& Places);

} // namespace quillon
