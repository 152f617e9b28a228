// The main window's use of the expression and tool dialogs: each operation opens its
// dialog with what the calculator holds and, when it is confirmed, writes the trail line,
// enters the value and extends the expression text. Cancelling changes nothing.
#pragma once

namespace quillon {

class TMainForm;

// The expression key (Q): the expression text edited, then evaluated with the engine's
// trail lines held back; the expression goes to the trail and its value is entered. An
// evaluation that ends in an error shows the error ("Error!" and the error line after the
// expression line) instead of entering a value.
void ExpressionBtnClick(TMainForm& Form);
// The DMS key (Alt+D): paper line "DMS: " + the angle's text.
void DMSBtnClick(TMainForm& Form);
// The functions menu's tools.
void FractionsClick(TMainForm& Form);
void HexadecimalClick(TMainForm& Form);
void RoundClick(TMainForm& Form);
void DescStatsClick(TMainForm& Form);
void TimeBetweenClick(TMainForm& Form);

} // namespace quillon
