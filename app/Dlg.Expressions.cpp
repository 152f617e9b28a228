/*
 * Lets the user edit an expression in one line edit that keeps trailing blanks, and hands the
 * edited text back. TrimExpression separately cuts trailing operator characters, then the blanks
 * at both ends.
 */
#include "Dlg.Expressions.h"

#include "Vexl.VCL.Edits.h"

#include <QGridLayout>

#include <string_view>

namespace quillon {

std::string TrimExpression(const std::string& Text) {
    // Operators go before blanks are trimmed, so "1+2 *" becomes "1+2", but "1+ " keeps its "+"
    // because the trailing blank stops the operator loop.
    constexpr std::string_view Operators = "+-*/^@x";
    std::string S = Text;
    while (!S.empty() && Operators.find(S.back()) != std::string_view::npos) S.pop_back();
    // Codes 0 to 32 are the space and every control character.
    auto IsBlank = [](char C) { return static_cast<unsigned char>(C) <= 32; };
    size_t Begin = 0;
    while (Begin < S.size() && IsBlank(S[Begin])) ++Begin;
    size_t End = S.size();
    while (End > Begin && IsBlank(S[End - 1])) --End;
    return S.substr(Begin, End - Begin);
}

TExpressionForm::TExpressionForm(TGeneralDM& DM, QWidget* Parent)
    : TToolForm(DM, Parent, QStringLiteral("Expression Entry/Edit"), 0, false) {
    setObjectName(QStringLiteral("ExpressionForm"));
    Expression = new vexl::TVexlEdit(Panel);
    SetupEdit(Expression, "Expression");
    Expression->SetTrimTrailing(false);
    Expression->setMinimumWidth(360);
    Grid()->addWidget(Expression, 0, 0);
}

void TExpressionForm::ClearClick() {
    Expression->SetText(std::string());
    Expression->setFocus();
}

bool ExpressionDialog(TGeneralDM& DM, QWidget* Parent, std::string& Text) {
    TExpressionForm Form(DM, Parent);
    Form.Expression->SetText(Text);
    if (Form.exec() != QDialog::Accepted) return false;
    Text = Form.Expression->Text();
    return true;
}

} // namespace quillon
