/*
 * Shows one 32-bit pattern as hexadecimal, as an unsigned reading and as a signed reading, and
 * hands back the reading chosen. HexPatternOf turns the calculator's value into the opening
 * pattern. Each edit's OnExit writes its reading into the hexadecimal edit, then UpdateHexadecimal
 * rewrites the other two from it, so the hexadecimal edit is where every change meets.
 * CheckTransfer refuses an emptied hexadecimal edit, and HexadecimalDialog reads the pattern again
 * after acceptance.
 */
#include "Dlg.Hexadecimal.h"

#include "Vexl.Resources.Globals.h"
#include "Vexl.VCL.Edits.Numeric.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include <cmath>

namespace quillon {

vexl::Cardinal HexPatternOf(vexl::Extended Value) {
    // NaN fails both comparisons and gives 0 as any value outside the range does.
    if (!(Value >= -2147483648.0L && Value <= 4294967295.0L)) return 0;
    // Truncation comes before the cast, so 3.7 gives 3 and -1.5 gives -1. After the range test the
    // whole number fits Int64, and the mask keeps its low 32 bits, so -1 becomes FFFFFFFF.
    const auto Whole = static_cast<vexl::Int64>(std::trunc(Value));
    return static_cast<vexl::Cardinal>(static_cast<uint64_t>(Whole) & 0xFFFFFFFFu);
}

THexadecimalForm::THexadecimalForm(TGeneralDM& DM, QWidget* Parent)
    : TToolForm(DM, Parent, QStringLiteral("Hexadecimal Entry"), HelpHex, true) {
    setObjectName(QStringLiteral("HexadecimalForm"));
    HexEdit = new vexl::TVexlHexEdit(Panel);
    SetupEdit(HexEdit, "HexEdit");
    HexEdit->SetZeroPad(false);
    LWordEdit = new vexl::TVexlInt64Edit(Panel);
    SetupEdit(LWordEdit, "LWordEdit");
    // The Long Word is held as Int64 so 0 to 4294967295 fits; the bounds below keep it to that
    // range.
    LWordEdit->SetAllowNegatives(false);
    LWordEdit->BoundsChecking().SetLower(0);
    LWordEdit->BoundsChecking().SetUpper(4294967295LL);
    LWordEdit->BoundsChecking().SetActive(true);
    IntEdit = new vexl::TVexlIntEdit(Panel);
    SetupEdit(IntEdit, "IntEdit");
    AddRow("Hexadecimal Value:", HexEdit, 0);
    AddRow("Long Word Value:", LWordEdit, 1);
    AddRow("Integer Value:", IntEdit, 2);

    ReturnRG = new QGroupBox(QStringLiteral("Return Value"), Panel);
    ReturnRG->setObjectName(QStringLiteral("ReturnRG"));
    auto* RGLayout = new QHBoxLayout(ReturnRG);
    LongWordRB = new QRadioButton(QStringLiteral("Long Word"), ReturnRG);
    LongWordRB->setObjectName(QStringLiteral("LongWordRB"));
    IntegerRB = new QRadioButton(QStringLiteral("Integer"), ReturnRG);
    IntegerRB->setObjectName(QStringLiteral("IntegerRB"));
    LongWordRB->setChecked(true);
    RGLayout->addWidget(LongWordRB);
    RGLayout->addWidget(IntegerRB);
    RGLayout->addStretch(1);
    SetHint(ReturnRG, "Choose which Float to Return");
    Grid()->addWidget(ReturnRG, 3, 0, 1, 2);

    HexEdit->OnExit = [this](QWidget*) { UpdateHexadecimal(); };
    IntEdit->OnExit = [this](QWidget*) {
        // The signed integer is cast to its 32-bit pattern: -1 gives FFFFFFFF.
        HexEdit->SetAsFixedUInt(static_cast<vexl::Cardinal>(IntEdit->AsInteger()));
        UpdateHexadecimal();
    };
    LWordEdit->OnExit = [this](QWidget*) {
        HexEdit->SetAsFixedUInt(
            static_cast<vexl::Cardinal>(static_cast<uint64_t>(LWordEdit->AsInt64()) & 0xFFFFFFFFu));
        UpdateHexadecimal();
    };
}

void THexadecimalForm::UpdateHexadecimal() {
    // One pattern gives both readings: 80000000 shows as -2147483648 in the integer edit and
    // 2147483648 in the long word edit.
    const vexl::Cardinal Pattern = HexEdit->AsFixedUInt();
    IntEdit->SetAsInteger(static_cast<vexl::Integer>(Pattern));
    LWordEdit->SetAsInt64(static_cast<vexl::Int64>(Pattern));
}

void THexadecimalForm::Load(vexl::Extended Value) {
    HexEdit->SetAsFixedUInt(HexPatternOf(Value));
    UpdateHexadecimal();
}

void THexadecimalForm::CheckTransfer() {
    if (HexEdit->Null()) throw vexl::Exception(vexl::GlobalText(vexl::egtFieldIsNull));
}

void THexadecimalForm::ClearClick() {
    HexEdit->SetAsFixedUInt(0);
    UpdateHexadecimal();
    HexEdit->setFocus();
}

bool HexadecimalDialog(TGeneralDM& DM, QWidget* Parent, vexl::Extended& Value, std::string& Text) {
    THexadecimalForm Form(DM, Parent);
    Form.Load(Value);
    Text.clear();
    if (Form.exec() != QDialog::Accepted) return false;
    Text = Form.HexEdit->Text();
    const vexl::Cardinal Pattern = Form.HexEdit->AsFixedUInt();
    // Integer returns the signed reading and Long Word the unsigned one: FFFFFFFF gives -1 or
    // 4294967295.
    Value = Form.IntegerRB->isChecked()
                ? static_cast<vexl::Extended>(static_cast<vexl::Integer>(Pattern))
                : static_cast<vexl::Extended>(Pattern);
    return true;
}

} // namespace quillon
