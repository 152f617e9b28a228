#include "Main.Tools.h"

#include "Dlg.BetweenDates.h"
#include "Dlg.DMS.h"
#include "Dlg.DescStats.h"
#include "Dlg.Expressions.h"
#include "Dlg.Fractions.h"
#include "Dlg.Hexadecimal.h"
#include "Dlg.Round.h"
#include "Main.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.VCL.Calculators.h"

#include <QLabel>

namespace quillon {

namespace {

QString Q(const std::string& S) {
    return QString::fromStdString(S);
}

// A confirmed tool's result: its trail line, the value entered, the value's text appended
// to the expression.
void EnterToolResult(TMainForm& Form, const std::string& Line, vexl::Extended Value) {
    Form.AddLB(Q(Line));
    Form.EnterValue(Value);
}

// Runs one value tool: Launch gets the current value and returns whether it was confirmed.
template <typename TLaunch>
void RunValueTool(TMainForm& Form, const char* Prefix, TLaunch Launch) {
    vexl::Extended Value = Form.Engine().GetAsFloat();
    std::string Text;
    if (!Launch(Value, Text)) return;
    EnterToolResult(Form, Prefix + Text, Value);
}

} // namespace

void ExpressionBtnClick(TMainForm& Form) {
    Form.ForgetValueText();
    Form.Eqn = TrimExpression(Form.Eqn);
    std::string Text = Form.Eqn;
    if (!ExpressionDialog(Form.DM(), &Form, Text)) return;
    Form.Eqn = TrimExpression(Text);

    vexl::TVexlCalcEngine& Engine = Form.Engine();
    Form.FPauseTrail = true;
    const vexl::Extended Value = Form.DM().VexlCalculator->EvaluateStr(Form.Eqn);
    const std::string Error = Engine.GetLastError();
    Form.FPauseTrail = false;

    Form.AddLB(Q(Form.Eqn));
    if (!Error.empty()) {
        // The error report, not a 0 entered as if it were the result.
        Form.ValueDisplay->setText(Q(Engine.GetName(vexl::ectErrorMsg)) + QLatin1Char(' '));
        Form.AddLB(Q(Engine.GetName(vexl::ectPaperErrLine)));
        return;
    }
    Form.DM().VexlCalculator->SetValue(Value);
}

void DMSBtnClick(TMainForm& Form) {
    RunValueTool(Form, "DMS: ", [&](vexl::Extended& Value, std::string& Text) {
        return DMSDialog(Form.DM(), &Form, Value, Text);
    });
}

void FractionsClick(TMainForm& Form) {
    RunValueTool(Form, "Fraction: ", [&](vexl::Extended& Value, std::string& Text) {
        return FractionsDialog(Form.DM(), &Form, Value, Text);
    });
}

void HexadecimalClick(TMainForm& Form) {
    RunValueTool(Form, "Hex: ", [&](vexl::Extended& Value, std::string& Text) {
        return HexadecimalDialog(Form.DM(), &Form, Value, Text);
    });
}

void RoundClick(TMainForm& Form) {
    int Places = Form.RndDP;
    if (!RoundDialog(Form.DM(), &Form, Form.Engine().GetAsFloat(), Places)) return;
    Form.RndDP = Places;
    // The engine rounds its own value and writes its own trail line.
    Form.Engine().DoRound(Form.RndDP);
}

void DescStatsClick(TMainForm& Form) {
    vexl::Extended Value = 0;
    std::string Text;
    if (!DescStatsDialog(Form.DM(), Form.DescStats(), &Form, Value, Text)) return;
    EnterToolResult(Form, Text, Value);
}

void TimeBetweenClick(TMainForm& Form) {
    vexl::Extended Value = 0;
    std::string Text;
    if (!TimeBetweenDialog(Form.DM(), &Form, Value, Text)) return;
    EnterToolResult(Form, Text + ": ", Value);
}

} // namespace quillon
