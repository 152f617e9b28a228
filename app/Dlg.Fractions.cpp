#include "Dlg.Fractions.h"

#include "Vexl.VCL.Edits.Fraction.h"
#include "Vexl.VCL.Edits.Numeric.h"

#include <QBoxLayout>
#include <QPushButton>

namespace quillon {

TFractionsForm::TFractionsForm(TGeneralDM& DM, QWidget* Parent)
    : TToolForm(DM, Parent, QStringLiteral("Fractions Entry/Edit"), HelpFractions, true) {
    setObjectName(QStringLiteral("FractionsForm"));
    DecimalValue = new vexl::TVexlFloatEdit(Panel);
    SetupEdit(DecimalValue, "DecimalValue");
    ImproperFraction = new vexl::TVexlFractionEdit(Panel);
    SetupEdit(ImproperFraction, "ImproperFraction");
    ImproperFraction->SetFractionType(vexl::ftImproperFraction);
    MixedFraction = new vexl::TVexlFractionEdit(Panel);
    SetupEdit(MixedFraction, "MixedFraction");
    MixedFraction->SetFractionType(vexl::ftMixedFraction);
    AddRow("Decimal Value:", DecimalValue, 0);
    AddRow("Improper Fraction:", ImproperFraction, 1);
    AddRow("Mixed Fraction:", MixedFraction, 2);

    ReduceBtn = AddToolButton("ReduceBtn", "Reduce",
                              "<b>Reduces</b> the Fraction so it has<br>the smallest Numerator "
                              "and Denominator.<br>ShortCut: [Alt-R]",
                              Qt::Key_R);
    InvertBtn = AddToolButton("InvertBtn", "Invert",
                              "<b>Inverts</b> the Fraction.<br>ShortCut: [Alt-I]", Qt::Key_I);
    // The tool bar reads Reduce, Invert, Clear, ...
    ToolBar->layout()->removeWidget(ReduceBtn);
    static_cast<QBoxLayout*>(ToolBar->layout())->insertWidget(0, ReduceBtn);

    // An error leaving a field goes to whoever left it: the edit reports it when the focus
    // moves on; "Transfer" and the Alt keys report it and do nothing, so a value the fraction
    // could not take is never handed back in its stead.
    DecimalValue->OnExit = [this](QWidget*) {
        ImproperFraction->SetAsFloat(DecimalValue->AsFloat());
        UpdateFraction();
    };
    ImproperFraction->OnExit = [this](QWidget*) { UpdateFraction(); };
    MixedFraction->OnExit = [this](QWidget*) {
        ImproperFraction->SetAsFraction(MixedFraction->AsFraction());
        UpdateFraction();
    };
    connect(ReduceBtn, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            ImproperFraction->Reduce();
            UpdateFraction();
        });
    });
    connect(InvertBtn, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            ImproperFraction->Invert();
            UpdateFraction();
        });
    });
}

void TFractionsForm::UpdateFraction() {
    MixedFraction->SetAsFraction(ImproperFraction->AsFraction());
    DecimalValue->SetAsFloat(ImproperFraction->AsFloat());
}

void TFractionsForm::Load(vexl::Extended Value) {
    // A value beyond what a fraction holds is reported; the dialog opens with 0.
    Guarded([this, Value] {
        ImproperFraction->SetAsFloat(Value);
        UpdateFraction();
    });
}

void TFractionsForm::ClearClick() {
    // Over 0 (after "Invert" on 0) the cleared fraction would still have no value: 0/1.
    vexl::TVexlFractionSection& Fraction = ImproperFraction->Fraction();
    if (!Fraction.Fraction().IsNull() && Fraction.Denominator() == 0) Fraction.SetDenominator(1);
    ImproperFraction->Fraction().SetNumerator(0);
    UpdateFraction();
    ImproperFraction->setFocus();
}

void TFractionsForm::CheckTransfer() {
    // A fraction over 0 has no value to hand back ("Division by Zero").
    (void)ImproperFraction->AsFloat();
}

bool FractionsDialog(TGeneralDM& DM, QWidget* Parent, vexl::Extended& Value, std::string& Text) {
    TFractionsForm Form(DM, Parent);
    Form.Load(Value);
    Text.clear();
    if (Form.exec() != QDialog::Accepted) return false;
    Value = Form.ImproperFraction->AsFloat();
    Text = Form.ImproperFraction->Text();
    return true;
}

} // namespace quillon
