// The hexadecimal dialog "Hexadecimal Entry": a 32-bit pattern as hexadecimal digits, as
// an unsigned "Long Word" (0 to 4294967295) and as a signed (two's complement) integer,
// any of which can be edited. The hexadecimal edit holds the pattern; "Return Value"
// chooses which reading goes back to the calculator.
#pragma once

#include "Dlg.ToolForm.h"

#include <string>

class QGroupBox;
class QRadioButton;

namespace vexl {
class TVexlHexEdit;
class TVexlInt64Edit;
class TVexlIntEdit;
} // namespace vexl

namespace quillon {

// The 32-bit pattern the dialog opens with: Value truncated toward zero and kept to its
// low 32 bits when -2147483648 <= Value <= 4294967295 (so -1 gives FFFFFFFF), else 0.
vexl::Cardinal HexPatternOf(vexl::Extended Value);

class THexadecimalForm : public TToolForm {
    Q_OBJECT
public:
    THexadecimalForm(TGeneralDM& DM, QWidget* Parent);

    vexl::TVexlHexEdit* HexEdit = nullptr;
    vexl::TVexlInt64Edit* LWordEdit = nullptr;
    vexl::TVexlIntEdit* IntEdit = nullptr;
    QGroupBox* ReturnRG = nullptr;
    QRadioButton* LongWordRB = nullptr;
    QRadioButton* IntegerRB = nullptr;

    void Load(vexl::Extended Value);
    // The integer and long word edits from the hexadecimal edit.
    void UpdateHexadecimal();

protected:
    void ClearClick() override;
    // An emptied field (Ctrl+N) has no value to hand back: "Field is Null".
    void CheckTransfer() override;
    void UpdateClick() override { UpdateHexadecimal(); }
};

// Shows the dialog with Value; on "Transfer" Text is the hexadecimal text and Value the
// "Long Word" or "Integer" reading as chosen. On "Cancel" Text is emptied and false returned.
bool HexadecimalDialog(TGeneralDM& DM, QWidget* Parent, vexl::Extended& Value, std::string& Text);

} // namespace quillon
