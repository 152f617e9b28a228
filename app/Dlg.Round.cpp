/*
 * Builds the rounding dialog on the shared tool frame: an editable original value, a read-only
 * rounded display and a places spin limited to -18..18, with two notes on what the sign means.
 * Leaving the value or the spin, or clicking the spin, reruns UpdateRound. For negative places it
 * shows vexl::RoundToPlaces' result with no decimals; for zero or more it shows the original value
 * at that many places. Load and Clear start the spin at the default formatter's decimal places,
 * and RoundDialog returns only the places.
 */
#include "Dlg.Round.h"

#include "Vexl.Formatters.Components.h"
#include "Vexl.Formatters.Numeric.h"
#include "Vexl.Math.Tools.h"
#include "Vexl.Resources.Globals.h"
#include "Vexl.VCL.Edits.Numeric.h"
#include "Vexl.VCL.SpinEdits.h"

#include <QGridLayout>
#include <QLabel>

namespace quillon {

// WithUpdate is true, so the bar carries "Update", whose UpdateClick reruns UpdateRound.
TRoundForm::TRoundForm(TGeneralDM& DM, QWidget* Parent)
    : TToolForm(DM, Parent, QStringLiteral("Round Entry"), HelpRounding, true) {
    setObjectName(QStringLiteral("RoundForm"));
    FloatEdit = new vexl::TVexlFloatEdit(Panel);
    SetupEdit(FloatEdit, "FloatEdit");
    RoundEdit = new vexl::TVexlFloatEdit(Panel);
    SetupEdit(RoundEdit, "RoundEdit");
    RoundEdit->SetReadOnly(true);
    RoundEdit->SetDecimalOverride(true);
    RoundEdit->SetFullAccuracy(false);
    RoundSE = new vexl::TVexlSpinEdit(Panel);
    SetupEdit(RoundSE, "RoundSE");
    // The same -18..18 range the places may take; the sign picks the side of the decimal point.
    RoundSE->SetMinValue(-18);
    RoundSE->SetMaxValue(18);
    RoundSE->setMinimumWidth(80);
    RoundSE->setMaximumWidth(100);
    SetHint(RoundSE, "Round to specified Decimal Places.");
    AddRow("Original Value:", FloatEdit, 0);
    AddRow("Round Value:", RoundEdit, 1);
    AddRow("Round To DP", RoundSE, 2);

    auto AddNote = [this](const char* Name, const char* Text, int Row) {
        auto* Note = new QLabel(QString::fromUtf8(Text), Panel);
        Note->setObjectName(QString::fromLatin1(Name));
        Note->setWordWrap(true);
        Grid()->addWidget(Note, Row, 0, 1, 2);
    };
    AddNote("SignNote",
            "+ve values are for right of the decimal point, -ve for left of the decimal point", 3);
    AddNote("ExampleNote",
            "123.456  with +2 gives 123.460, with 0 gives 123.000, with -2 gives 100.00", 4);

    // The display follows the original value and the places each time either is left, and at each
    // spin arrow click.
    FloatEdit->OnExit = [this](QWidget*) { UpdateRound(); };
    RoundSE->OnExit = [this](QWidget*) { UpdateRound(); };
    RoundSE->OnClick = [this](QWidget*) { UpdateRound(); };
}

int TRoundForm::FormatterPlaces() const {
    return DM().DefFormatter->FloatSettings()->DecimalPlaces();
}

void TRoundForm::UpdateRound() {
    const int Places = RoundSE->Value();
    const vexl::Extended Value = FloatEdit->AsFloat();
    // For example, 123.456 with -2 is shown as 100, with no decimals, because the rounded value
    // itself is stored.
    if (Places < 0) {
        RoundEdit->SetDecimalPlaces(0);
        RoundEdit->SetAsFloat(vexl::RoundToPlaces(Places, Value));
    } else {
        // The display rounds; the value itself is kept.
        RoundEdit->SetDecimalPlaces(static_cast<vexl::Byte>(Places));
        RoundEdit->SetAsFloat(Value);
    }
    RoundEdit->DisplayText();
}

void TRoundForm::Load(vexl::Extended Value) {
    // Both edits show the value before the first UpdateRound, so the display is filled even if
    // rounding changes nothing.
    RoundEdit->SetAsFloat(Value);
    FloatEdit->SetAsFloat(Value);
    RoundSE->SetValue(FormatterPlaces());
    UpdateRound();
}

void TRoundForm::CheckTransfer() {
    if (RoundSE->Null()) throw vexl::Exception(vexl::GlobalText(vexl::egtFieldIsNull));
}

void TRoundForm::ClearClick() {
    // Clear keeps the original value, copies it back into the display and resets the places to the
    // formatter's default.
    RoundEdit->SetAsFloat(FloatEdit->AsFloat());
    RoundSE->SetValue(FormatterPlaces());
    UpdateRound();
    RoundEdit->setFocus();
}

bool RoundDialog(TGeneralDM& DM, QWidget* Parent, vexl::Extended Value, int& Places) {
    TRoundForm Form(DM, Parent);
    Form.Load(Value);
    // Set before exec, so a cancelled dialog leaves Places at 0.
    Places = 0;
    if (Form.exec() != QDialog::Accepted) return false;
    // Only the spin's value is handed back; the rounded display is never read.
    Places = Form.RoundSE->Value();
    return true;
}

} // namespace quillon
