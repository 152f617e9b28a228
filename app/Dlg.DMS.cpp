/*
 * Edits one angle in four linked styles and hands it back in degrees or radians. The constructor
 * builds the four angle edits from a table and wires each edit's OnExit. Leaving the D/M/S edit
 * refreshes the other three. Leaving any other edit first copies its value into the D/M/S edit, so
 * that edit is the single holder every refresh starts from. Load, ClearClick and UpdateClick all
 * end in UpdateDMS, and DMSDialog reads the result from the D/M/S edit once the dialog is
 * accepted.
 */
#include "Dlg.DMS.h"

#include "Vexl.VCL.Edits.DMS.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace quillon {

TDMSForm::TDMSForm(TGeneralDM& DM, QWidget* Parent)
    : TToolForm(DM, Parent, QStringLiteral("Degree / Minute / Second Entry"), HelpDms, true) {
    setObjectName(QStringLiteral("DMSForm"));
    struct TRow {
        vexl::TVexlDMSAngleEdit** Edit;
        const char* Name;
        const char* Caption;
        vexl::TVexlDMSAngleType Type;
    };
    // Each row's Edit points at the member it fills, so the loop both lays out rows 0 to 3 and
    // sets DMSEdit, DMEdit, Degrees and Radians; Row ends at 4, where the return group goes.
    const TRow Rows[] = {{&DMSEdit, "DMSEdit", "D / M / S :", vexl::atDMS},
                         {&DMEdit, "DMEdit", "D / M :", vexl::atDM},
                         {&Degrees, "Degrees", "Degrees:", vexl::atDegrees},
                         {&Radians, "Radians", "Radians:", vexl::atRadians}};
    int Row = 0;
    for (const TRow& R : Rows) {
        auto* Edit = new vexl::TVexlDMSAngleEdit(Panel);
        SetupEdit(Edit, R.Name);
        Edit->SetDMSAngleType(R.Type);
        AddRow(R.Caption, Edit, Row++);
        *R.Edit = Edit;
    }

    ReturnRG = new QGroupBox(QStringLiteral("Return Value"), Panel);
    ReturnRG->setObjectName(QStringLiteral("ReturnRG"));
    auto* RGLayout = new QHBoxLayout(ReturnRG);
    DegreesRB = new QRadioButton(QStringLiteral("Degrees"), ReturnRG);
    DegreesRB->setObjectName(QStringLiteral("DegreesRB"));
    RadiansRB = new QRadioButton(QStringLiteral("Radians"), ReturnRG);
    RadiansRB->setObjectName(QStringLiteral("RadiansRB"));
    DegreesRB->setChecked(true);
    RGLayout->addWidget(DegreesRB);
    RGLayout->addWidget(RadiansRB);
    RGLayout->addStretch(1);
    SetHint(ReturnRG, "Choose which Float to Return");
    Grid()->addWidget(ReturnRG, Row, 0, 1, 2);

    // An error leaving a field goes to whoever left it (the edit on a focus move, "Transfer"
    // and the Alt keys), which reports it; "Transfer" then keeps the dialog open.
    DMSEdit->OnExit = [this](QWidget*) { UpdateDMS(); };
    // A value typed in D/M, Degrees or Radians reaches the others only through DMSEdit: the left
    // edit's AsFloat is written into DMSEdit, then UpdateDMS rewrites all three from it.
    for (vexl::TVexlDMSAngleEdit* Edit : {DMEdit, Degrees, Radians})
        Edit->OnExit = [this, Edit](QWidget*) {
            DMSEdit->SetAsFloat(Edit->AsFloat());
            UpdateDMS();
        };
}

void TDMSForm::UpdateDMS() {
    const vexl::Extended Value = DMSEdit->AsFloat();
    for (vexl::TVexlDMSAngleEdit* Edit : {DMEdit, Degrees, Radians}) Edit->SetAsFloat(Value);
}

void TDMSForm::Load(vexl::Extended Value) {
    // A value beyond what an angle holds is reported; the dialog opens with 0.
    Guarded([this, Value] {
        DMSEdit->SetAsFloat(Value);
        UpdateDMS();
    });
}

void TDMSForm::ClearClick() {
    DMSEdit->SetAsFloat(0);
    UpdateDMS();
    DMSEdit->setFocus();
}

bool DMSDialog(TGeneralDM& DM, QWidget* Parent, vexl::Extended& Value, std::string& Text) {
    TDMSForm Form(DM, Parent);
    Form.Load(Value);
    Text.clear();
    // Value is not touched on cancel; only Text was emptied above.
    if (Form.exec() != QDialog::Accepted) return false;
    Text = Form.DMSEdit->Text();
    if (Form.RadiansRB->isChecked()) {
        Value = Form.DMSEdit->AsRadians();
        Text += " (R)";
    } else {
        Value = Form.DMSEdit->AsFloat();
    }
    return true;
}

} // namespace quillon
