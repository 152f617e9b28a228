/*
 * Implements the shared numeric base and the float and hexadecimal edits, plus the integer edits'
 * constructors. The base filters typed characters, turns "-" into a negation when the negative
 * toggle is on, and regroups the text after plain digit keys. The float and hex edits follow one
 * pattern: a setter stores FValue, leaves the null state through ChangeNull, updates the sign
 * (float only) and calls DisplayText, while ValueToText and TextToValue convert between FValue and
 * FStrValue. On exit, a non-null edit with active bounds first calls UpdateValue, so CheckBounds
 * tests what was typed, and then the base DoExit runs.
 */
#include "Vexl.VCL.Edits.Numeric.h"

#include "Vexl.Math.Tools.h"
#include "Vexl.VCL.Tools.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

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
    // Turning negatives off corrects the value already held, so a held -5 becomes 5 at once.
    if (!Value) MakePositive();
}

void TVexlNumericEdit::SetBlankOverride(bool Value) {
    FBlankOverride = Value;
    // Redisplays without a change test, so a zero value switches between blank and shown text
    // immediately.
    DisplayText();
}

bool TVexlNumericEdit::IsValidChar(const QString& Ch) const {
    if (FAllowAllChars) return true;
    if (Ch.size() == 1) {
        const QChar C = Ch.at(0);
        if (C >= QLatin1Char('0') && C <= QLatin1Char('9')) return true;
        // "+" is taken by every signed edit, but "-" only while negatives are allowed.
        if (Signed() && C == QLatin1Char('+')) return true;
        if (Signed() && C == QLatin1Char('-') && FAllowNegatives) return true;
    }
    // The separator is compared as a whole string and only with the AllowThousandsSeparators input
    // option.
    if (Signed() && InputOptions().AllowThousandsSeparators && Ch == ToQ(ThousandSeparator()))
        return true;
    return IsExtraChar(Ch);
}

bool TVexlNumericEdit::ProcessKey(char32_t Key) {
    // The base edit gets the key first; the toggle is tried only when the base did not handle it.
    if (TVexlBaseEdit::ProcessKey(Key)) return true;
    if (Key == U'-' && !FAllowAllChars && FAllowNegatives && InputOptions().NegativeToggle &&
        !FReadOnly && !text().isEmpty()) {
        // The typed text is read into the value first, so the negation works on what is shown
        // rather than on a stale value.
        UpdateValue();
        NegateValue();
        return true;
    }
    return false;
}

void TVexlNumericEdit::KeyUp(QKeyEvent* Event) {
    // Only digit keys without Shift, Ctrl or Alt regroup, so shortcuts and shifted keys leave the
    // text as typed.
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
    // Blank text or a lone sign is left untouched, so the sign the user has just typed stays in
    // place.
    if (Trimmed.empty() || Trimmed == "+" || Trimmed == "-") return;
    const int Caret = cursorPosition();
    const int Length = static_cast<int>(text().size());
    UpdateValue();
    DisplayText();
    const int NewLength = static_cast<int>(text().size());
    // The caret moves by the change in length: "1234" with the caret at 4 becomes "1,234", giving
    // 4 + 5 - 4 = 5, still at the end; the clamp keeps it inside the new text.
    setCursorPosition(std::clamp(Caret + NewLength - Length, 0, NewLength));
    deselect();
}

// ---------------------------------------------------------------------------
// TVexlIntEdit, TVexlInt64Edit

TVexlIntEdit::TVexlIntEdit(QWidget* Parent) : TVexlIntEditBase(Parent) {
    resize(80, height());
    // Shows the initial value once the width is set.
    DisplayText();
}

TVexlInt64Edit::TVexlInt64Edit(QWidget* Parent) : TVexlInt64EditBase(Parent) {
    resize(100, height());
    DisplayText();
}

} // namespace vexl

namespace vexl {

// ---------------------------------------------------------------------------
// TVexlFloatEdit

namespace {
int FloatSign(Extended Value) {
    // The sign is taken after narrowing to Double, so a magnitude too small for Double gives sign
    // 0.
    const Double D = static_cast<Double>(Value);
    return D < 0 ? -1 : (D > 0 ? 1 : 0);
}
} // namespace

TVexlFloatEdit::TVexlFloatEdit(QWidget* Parent) : TVexlNumericEdit(Parent) {
    resize(100, height());
    DisplayText();
}

void TVexlFloatEdit::UpdateSign() {
    SetSign(FloatSign(FValue));
}

void TVexlFloatEdit::SetAsFloat(Extended Value) {
    // A non-null value equal within 1e-17 returns early, with no redisplay and no sign update.
    if (!FNull && FloatSame(Value, FValue, 1e-17L, true)) return;
    FValue = (!FAllowNegatives && Value < 0) ? -Value : Value;
    // The null state is left before the sign update and the display, so the new value is what gets
    // shown.
    if (FNull) ChangeNull(false, false);
    UpdateSign();
    DisplayText();
}

void TVexlFloatEdit::SetAsScaledFloat(Extended Value) {
    if (!FNull && FloatSame(Value, AsScaledFloat(), 1e-17L, true)) return;
    // The scaled value is divided back, so factor 100 with Value 25 stores 0.25; SetScaleFactor
    // never stores a zero factor.
    const Extended Stored = Value / FScaleFactor;
    FValue = (!FAllowNegatives && Stored < 0) ? -Stored : Stored;
    if (FNull) ChangeNull(false, false);
    UpdateSign();
    DisplayText();
}

void TVexlFloatEdit::SetScaleFactor(Extended Value) {
    if (!FloatDiffers(Value, FScaleFactor, 1e-17L)) return;
    // A factor that is near zero or not finite becomes 1, and a negative one becomes its
    // magnitude, so -100 stores 100.
    if (std::fabs(Value) < ExtendedZeroThreshold || !std::isfinite(Value))
        FScaleFactor = 1;
    else
        FScaleFactor = std::fabs(Value);
    // Only the scaled display depends on the factor, so an unscaled edit is not redrawn.
    if (FDisplayScaled) DisplayText();
}

bool TVexlFloatEdit::IsScaleFactorStored() const {
    return FloatDiffers(FScaleFactor, 1, 1e-17L);
}

void TVexlFloatEdit::SetDisplayScaled(bool Value) {
    if (Value == FDisplayScaled) return;
    FDisplayScaled = Value;
    DisplayText();
}

void TVexlFloatEdit::SetDecimalOverride(bool Value) {
    if (Value == FDecimalOverride) return;
    FDecimalOverride = Value;
    DisplayText();
}

void TVexlFloatEdit::SetDecimalPlaces(Byte Value) {
    if (Value == FDecimalPlaces) return;
    FDecimalPlaces = Value;
    DisplayText();
}

void TVexlFloatEdit::SetFullAccuracy(bool Value) {
    if (Value == FFullAccuracy) return;
    FFullAccuracy = Value;
    // With full accuracy turned off, the text is read at once, so a hidden 1/3 shown as 0.3333
    // becomes 0.3333.
    if (!Value && !FNull) TextToValue();
}

void TVexlFloatEdit::SetAsNullable(const Nullable<Extended>& Value) {
    if (Value.IsNull())
        SetNull(true);
    else
        SetAsFloat(Value.Value());
}

QVariant TVexlFloatEdit::AsVariant() {
    if (FNull) return QVariant();
    return QVariant(static_cast<double>(FValue));
}

void TVexlFloatEdit::SetAsVariant(const QVariant& Value) {
    if (Value.isNull())
        SetNull(true);
    else
        SetAsFloat(Value.toDouble());
}

bool TVexlFloatEdit::IsExtraChar(const QString& Ch) const {
    if (Ch == ToQ(DecimalSeparator())) return true;
    return FAllowSciNotation && (Ch == QLatin1String("E") || Ch == QLatin1String("e"));
}

bool TVexlFloatEdit::FormatterGroups() const {
    return FormatterFloatActive() && FFormatter->FloatSettings()->ShowThousands();
}

void TVexlFloatEdit::ValueToText() {
    // With BlankOverride, a zero value shows as empty text.
    if (FBlankOverride && FloatIsZero(FValue)) {
        FStrValue.clear();
        return;
    }
    // The shown number is value × factor, which ReadText reverses by dividing.
    const Extended X = FDisplayScaled ? FValue * FScaleFactor : FValue;
    if (FAllowSciNotation) {
        if (FormatterFloatActive())
            FStrValue = FDecimalOverride ? FFormatter->ExtendedToSciStr(X, FDecimalPlaces)
                                         : FFormatter->ExtendedToSciStr(X);
        else
            FStrValue = FloatToSciText(X, FDecimalPlaces);
    } else {
        if (FormatterFloatActive())
            FStrValue = FDecimalOverride ? FFormatter->ExtendedToStr(X, FDecimalPlaces)
                                         : FFormatter->ExtendedToStr(X);
        else
            FStrValue = FloatToFixedText(X, FDecimalPlaces);
    }
}

std::string TVexlFloatEdit::TextOfValue() {
    // FStrValue is saved and restored, so asking for the value's text does not overwrite the text
    // being edited.
    const std::string Saved = FStrValue;
    ValueToText();
    std::string Result = FStrValue;
    FStrValue = Saved;
    return Result;
}

Extended TVexlFloatEdit::ReadText(const std::string& Text) const {
    Extended Value = FormatterFloatActive() ? FFormatter->StrToExtended(Text)
                                            : FloatFromText(RemoveThousandSeparators(Trim(Text)));
    // Text beyond the range never brings an infinity or NaN into the edit.
    if (!std::isfinite(Value)) Value = 0;
    if (FDisplayScaled) Value /= FScaleFactor;
    if (!FAllowNegatives && Value < 0) Value = -Value;
    return Value;
}

void TVexlFloatEdit::TextToValue() {
    if (FFullAccuracy) {
        const std::string Trimmed = Trim(FStrValue);
        // Text that still matches the value's own text is not reread, which keeps the full
        // precision behind a rounded display.
        if (Trimmed != TextOfValue()) FValue = ReadText(Trimmed);
    } else {
        FValue = ReadText(FStrValue);
    }
    UpdateSign();
}

void TVexlFloatEdit::NegateValue() {
    // A zero value is not negated, so no "-0" appears.
    if (FloatIsZero(FValue)) return;
    FValue = -FValue;
    UpdateSign();
    DisplayText();
}

void TVexlFloatEdit::MakePositive() {
    if (FValue >= 0) return;
    FValue = -FValue;
    UpdateSign();
    DisplayText();
}

void TVexlFloatEdit::CheckBounds() {
    const Double Before = static_cast<Double>(FValue);
    Double Checked = Before;
    FBoundsChecking->InBounds(Checked);
    // FValue is replaced only when the bounds changed the Double copy, so an in-bounds value keeps
    // its Extended precision.
    if (Checked != Before) {
        FValue = Checked;
        UpdateSign();
        DisplayText();
    }
}

void TVexlFloatEdit::DoExit() {
    if (!FNull && FBoundsChecking->Active()) {
        UpdateValue();
        CheckBounds();
    }
    TVexlBaseEdit::DoExit();
}

// ---------------------------------------------------------------------------
// TVexlHexEdit

TVexlHexEdit::TVexlHexEdit(QWidget* Parent) : TVexlNumericEdit(Parent) {
    // The hex edit is not numeric in the base edit's sense; Signed() also returns false for it.
    FNumeric = false;
    // The control length is set before the first display, so all digits fit.
    UpdateControlLength();
    DisplayText();
}

void TVexlHexEdit::SetAsFixedUInt(Cardinal Value) {
    if (!FNull && Value == FValue) return;
    FValue = Value;
    if (FNull) ChangeNull(false, false);
    DisplayText();
}

std::string TVexlHexEdit::AsBinary() const {
    if (FNull) return "";
    if (FormatterIntegerActive()) return FFormatter->IntegerFormatter()->FixedUIntToBinary(FValue);
    return CardinalToBinaryText(FValue);
}

void TVexlHexEdit::SetAsBinary(const std::string& Value) {
    SetAsFixedUInt(BinaryFromText(Value));
}

void TVexlHexEdit::SetZeroPad(bool Value) {
    if (Value == FZeroPad) return;
    FZeroPad = Value;
    DisplayText();
}

void TVexlHexEdit::SetMaxLength(int Value) {
    // Out-of-range lengths are clamped: 12 becomes 8 and 0 becomes 1.
    FMaxLength = std::clamp(Value, 1, 8);
    UpdateControlLength();
    DisplayText();
}

void TVexlHexEdit::SetAsNullable(const Nullable<Cardinal>& Value) {
    if (Value.IsNull())
        SetNull(true);
    else
        SetAsFixedUInt(Value.Value());
}

QVariant TVexlHexEdit::AsVariant() {
    if (FNull) return QVariant();
    return QVariant(static_cast<uint>(FValue));
}

void TVexlHexEdit::SetAsVariant(const QVariant& Value) {
    if (Value.isNull())
        SetNull(true);
    else
        SetAsFixedUInt(Value.toUInt());
}

bool TVexlHexEdit::IsValidChar(const QString& Ch) const {
    if (FAllowAllChars) return true;
    // Only single hex digits pass; signs, separators and IsExtraChar are never consulted here.
    if (Ch.size() != 1) return false;
    const QChar C = Ch.at(0);
    return (C >= QLatin1Char('0') && C <= QLatin1Char('9')) ||
           (C >= QLatin1Char('A') && C <= QLatin1Char('F')) ||
           (C >= QLatin1Char('a') && C <= QLatin1Char('f'));
}

QString TVexlHexEdit::PastedText(const QString& Clipboard) const {
    // A number written as programs and people write hexadecimal ("0xDEADBEEF", "$FF",
    // "DEAD BEEF") is pasted as its digits: the edit holds only as many characters as the
    // value has digits, and the prefix or the blanks would push the last ones out.
    if (FAllowAllChars) return Clipboard;
    QString Digits = Clipboard.trimmed();
    // Only the first prefix is removed, and the "0x" check ignores case, so "0XFF" and "$FF" both
    // give "FF".
    if (Digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        Digits.remove(0, 2);
    else if (Digits.startsWith(QLatin1Char('$')))
        Digits.remove(0, 1);
    Digits.removeIf([](QChar C) { return C.isSpace(); });
    // Paste that does not reduce to 1..MaxLength valid digits is handed back unchanged, so
    // "0x123456789" with 9 digits is not altered.
    if (Digits.isEmpty() || Digits.size() > FMaxLength) return Clipboard;
    for (const QChar C : Digits)
        if (!IsValidChar(QString(C))) return Clipboard;
    return Digits;
}

void TVexlHexEdit::UpdateControlLength() {
    int Blanks = 0;
    if (FormatterIntegerActive()) {
        const TVexlGrouping Grouping = FFormatter->IntegerSettings()->Grouping();
        // With eight digits, byte grouping adds (8-1)/2 = 3 blanks for a length of 11, and word
        // grouping adds (8-1)/4 = 1 for a length of 9.
        if (Grouping == egByte) Blanks = (FMaxLength - 1) / 2;
        if (Grouping == egWord) Blanks = (FMaxLength - 1) / 4;
    }
    QLineEdit::setMaxLength(FMaxLength + Blanks);
}

void TVexlHexEdit::FormatterChanged() {
    FBoundsChecking->SetFormatter(FFormatter);
    UpdateControlLength();
}

void TVexlHexEdit::ValueToText() {
    // The length is recomputed on each display, so it follows the formatter's current grouping.
    UpdateControlLength();
    if (FBlankOverride && FValue == 0) {
        FStrValue.clear();
    } else if (FormatterIntegerActive()) {
        // All MaxLength digits, grouped by the formatter; the control has room for the
        // blanks, so no digit of the value is ever cut off.
        FStrValue = FZeroPad ? FFormatter->FixedUIntToZeroHex(FValue, FMaxLength)
                             : FFormatter->FixedUIntToHex(FValue);
    } else {
        FStrValue =
            FZeroPad ? CardinalToZeroHexText(FValue, FMaxLength) : CardinalToHexText(FValue);
    }
}

void TVexlHexEdit::TextToValue() {
    FValue =
        FormatterIntegerActive() ? FFormatter->HexToFixedUInt(FStrValue) : HexFromText(FStrValue);
}

void TVexlHexEdit::CheckBounds() {
    Cardinal Checked = FValue;
    FBoundsChecking->InBounds(Checked);
    // Redisplays only when the bounds changed the value.
    if (Checked != FValue) {
        FValue = Checked;
        DisplayText();
    }
}

void TVexlHexEdit::DoExit() {
    // Typed text is read before the bounds check, so the check applies to what is shown.
    if (!FNull && FBoundsChecking->Active()) {
        UpdateValue();
        CheckBounds();
    }
    TVexlBaseEdit::DoExit();
}

} // namespace vexl
