// The expression dialog "Expression Entry/Edit": the expression text the main window keeps
// from the keys, to be corrected or rewritten before the main window evaluates it.
#pragma once

#include "Dlg.ToolForm.h"

#include <string>

namespace vexl {
class TVexlEdit;
}

namespace quillon {

// Text without its trailing operator characters ("+", "-", "*", "/", "^", "@", "x"), then
// without blanks and control characters at both ends.
std::string TrimExpression(const std::string& Text);

class TExpressionForm : public TToolForm {
    Q_OBJECT
public:
    TExpressionForm(TGeneralDM& DM, QWidget* Parent);

    vexl::TVexlEdit* Expression = nullptr;

protected:
    void ClearClick() override;
};

// Shows Text for editing; on "Transfer" Text becomes the edited text and true is returned.
bool ExpressionDialog(TGeneralDM& DM, QWidget* Parent, std::string& Text);

} // namespace quillon
