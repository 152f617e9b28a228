#include "Vexl.VCL.Edits.Numeric.h"

#include "Vexl.VCL.Tools.h"

#include <QKeyEvent>

#include <algorithm>

namespace vexl {

// ---------------------------------------------------------------------------
// TVexlNumericEdit

TVexlNumericEdit::TVexlNumericEdit(QWidget* Parent) : TVexlBaseEdit(Parent) {
    FAllowAllChars = false;
    FNumeric = true;
}

void TVexlNumericEdit::SetAllowNegatives(bool Value) {
    if (Value == FAllowNegatives) return;
    FAllowNegatives = Value;
    if (!Value) MakePositive();
}

void TVexlNumericEdit::SetBlankOverride(bool Value) {
    FBlankOverride = Value;
    DisplayText();
}

bool TVexlNumericEdit::IsValidChar(const QString& Ch) const {
    if (FAllowAllChars) return true;
    if (Ch.size() == 1) {
        const QChar C = Ch.at(0);
        if (C >= QLatin1Char('0') && C <= QLatin1Char('9')) return true;
        if (Signed() && C == QLatin1Char('+')) return true;
        if (Signed() && C == QLatin1Char('-') && FAllowNegatives) return true;
    }
    if (Signed() && InputOptions().AllowThousandsSeparators && Ch == ToQ(ThousandSeparator()))
        return true;
    return IsExtraChar(Ch);
}

bool TVexlNumericEdit::ProcessKey(char32_t Key) {
    if (TVexlBaseEdit::ProcessKey(Key)) return true;
    if (Key == U'-' && !FAllowAllChars && FAllowNegatives && InputOptions().NegativeToggle &&
        !FReadOnly && !text().isEmpty()) {
        UpdateValue();
        NegateValue();
        return true;
    }
    return false;
}

void TVexlNumericEdit::KeyUp(QKeyEvent* Event) {
    const bool Plain =
        (Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
        Qt::NoModifier;
    if (Plain && Event->key() >= Qt::Key_0 && Event->key() <= Qt::Key_9 && !FReadOnly && !FNull &&
        InputOptions().AutoThousands)
        RegroupText();
}

bool TVexlNumericEdit::FormatterGroups() const {
    return FormatterIntegerActive() && FFormatter->IntegerSettings()->ShowThousands();
}

void TVexlNumericEdit::RegroupText() {
    if (!FormatterGroups()) return;
    const std::string Trimmed = Trim(ControlText());
    if (Trimmed.empty() || Trimmed == "+" || Trimmed == "-") return;
    const int Caret = cursorPosition();
    const int Length = static_cast<int>(text().size());
    UpdateValue();
    DisplayText();
    const int NewLength = static_cast<int>(text().size());
    setCursorPosition(std::clamp(Caret + NewLength - Length, 0, NewLength));
    deselect();
}

// ---------------------------------------------------------------------------
// TVexlIntEdit, TVexlInt64Edit

TVexlIntEdit::TVexlIntEdit(QWidget* Parent) : TVexlIntEditBase(Parent) {
    resize(80, height());
    DisplayText();
}

TVexlInt64Edit::TVexlInt64Edit(QWidget* Parent) : TVexlInt64EditBase(Parent) {
    resize(100, height());
    DisplayText();
}

} // namespace vexl
