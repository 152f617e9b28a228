/*
 * Holds a fraction in a section object and edits it as text on top of the numeric edit. The
 * section's setters clear the null flag, compare the new part with the current one and fire
 * OnChange only on a real change. The edit hooks that event to sync its null state and redisplay.
 * Values can be read and written as a float, a fraction, a nullable or a variant, and reading a
 * float from a null edit throws. TextToValue takes either a decimal number, which is turned into a
 * fraction, or fraction text parsed by the fraction itself.
 */
#include "Vexl.VCL.Edits.Fraction.h"

#include "Vexl.Resources.Globals.h"
#include "Vexl.VCL.Tools.h"

#include <limits>

namespace vexl {

namespace {
// The lowest numerator has no positive twin; it turns into the highest.
Integer Negated(Integer Value) {
    // This avoids the overflow of negating the lowest value; every other value negates exactly.
    return Value == std::numeric_limits<Integer>::min() ? std::numeric_limits<Integer>::max()
                                                        : -Value;
}
} // namespace

// ---------------------------------------------------------------------------
// TVexlFractionSection

TVexlFractionSection::TVexlFractionSection() = default;

// Reading a null fraction gives 0 for every part.
Integer TVexlFractionSection::Numerator() const {
    return FFraction.IsNull() ? 0 : FFraction.Numerator();
}
Cardinal TVexlFractionSection::Denominator() const {
    return FFraction.IsNull() ? 0 : FFraction.Denominator();
}
Cardinal TVexlFractionSection::NumeratorPart() const {
    return FFraction.IsNull() ? 0 : FFraction.NumeratorPart();
}
Integer TVexlFractionSection::WholePart() const {
    return FFraction.IsNull() ? 0 : FFraction.WholePart();
}

template <typename T, typename TGet, typename TSet>
void TVexlFractionSection::SetPart(T Value, TGet Get, TSet Set) {
    // The null flag is cleared before the comparison, so on a null fraction the new part is
    // compared with the parts it still holds. When they match, the fraction becomes valued without
    // OnChange firing.
    FFraction.SetIsNull(false);
    if ((FFraction.*Get)() == Value) return;
    (FFraction.*Set)(Value);
    if (OnChange) OnChange(this);
}

void TVexlFractionSection::SetNumerator(Integer Value) {
    SetPart(Value, &TVexlFraction::Numerator, &TVexlFraction::SetNumerator);
}
void TVexlFractionSection::SetDenominator(Cardinal Value) {
    SetPart(Value, &TVexlFraction::Denominator, &TVexlFraction::SetDenominator);
}
void TVexlFractionSection::SetNumeratorPart(Cardinal Value) {
    SetPart(Value, &TVexlFraction::NumeratorPart, &TVexlFraction::SetNumeratorPart);
}
void TVexlFractionSection::SetWholePart(Integer Value) {
    SetPart(Value, &TVexlFraction::WholePart, &TVexlFraction::SetWholePart);
}

// ---------------------------------------------------------------------------
// TVexlFractionEdit

TVexlFractionEdit::TVexlFractionEdit(QWidget* Parent)
    : TVexlNumericEdit(Parent), FFractionSection(std::make_unique<TVexlFractionSection>()) {
    // Changes made through the section reach the edit here, keeping its null state and text in
    // step.
    FFractionSection->OnChange = [this](TObject*) { SectionChanged(); };
    DisplayText();
}

TVexlFractionEdit::~TVexlFractionEdit() {
    FFractionSection->OnChange = nullptr;
}

void TVexlFractionEdit::SectionChanged() {
    const bool HeldNull = FFractionSection->Fraction().IsNull();
    // Calls the base setter directly, because this class's SetNull would write the fraction's null
    // flag again.
    if (HeldNull != FNull) TVexlBaseEdit::SetNull(HeldNull);
    DisplayText();
}

void TVexlFractionEdit::SetNull(bool Value) {
    if (Value == FNull) return;
    // The fraction's own flag is set first, so later reads of the held value see the new state.
    FFractionSection->Fraction().SetIsNull(Value);
    TVexlBaseEdit::SetNull(Value);
}

void TVexlFractionEdit::SetFractionType(TVexlFractionType Value) {
    if (Value == FFractionType) return;
    FFractionType = Value;
    DisplayText();
}

void TVexlFractionEdit::SetAutoReduce(bool Value) {
    if (Value == FAutoReduce) return;
    FAutoReduce = Value;
    DisplayText();
}

Extended TVexlFractionEdit::AsFloat() const {
    if (FNull) throw Exception(GlobalText(egtFieldIsNull));
    return FFractionSection->Fraction().AsFloat();
}

void TVexlFractionEdit::SetAsFloat(Extended Value) {
    FFractionSection->Fraction().SetAsFloat(Value);
    if (FNull) ChangeNull(false, false);
    DisplayText();
}

TVexlFraction TVexlFractionEdit::AsFraction() const {
    if (FNull) return TVexlFraction();
    const TVexlFraction& Held = FFractionSection->Fraction();
    // Returns a new fraction built from the numerator and denominator, not the held object.
    return TVexlFraction::Create(Held.Numerator(), Held.Denominator());
}

void TVexlFractionEdit::SetAsFraction(const TVexlFraction& Value) {
    if (Value.IsNull()) {
        SetNull(true);
        return;
    }
    // Each section setter that changes a part fires OnChange and may redisplay. ChangeNull covers
    // a null edit whose parts already matched.
    FFractionSection->SetDenominator(Value.Denominator());
    FFractionSection->SetNumerator(Value.Numerator());
    if (FNull) ChangeNull(false, false);
    DisplayText();
}

Nullable<Extended> TVexlFractionEdit::AsNullable() const {
    if (FNull) return Nullable<Extended>();
    return Nullable<Extended>(AsFloat());
}

void TVexlFractionEdit::SetAsNullable(const Nullable<Extended>& Value) {
    if (Value.IsNull())
        SetNull(true);
    else
        SetAsFloat(Value.Value());
}

QVariant TVexlFractionEdit::AsVariant() {
    if (FNull) return QVariant();
    // Converted to double to store it in the QVariant.
    return QVariant(static_cast<double>(AsFloat()));
}

void TVexlFractionEdit::SetAsVariant(const QVariant& Value) {
    if (Value.isNull())
        SetNull(true);
    else
        SetAsFloat(Value.toDouble());
}

void TVexlFractionEdit::Reduce() {
    FFractionSection->Fraction().Reduce();
    DisplayText();
}

void TVexlFractionEdit::Invert() {
    FFractionSection->Fraction().Invert();
    DisplayText();
}

bool TVexlFractionEdit::IsValidChar(const QString& Ch) const {
    if (FAllowAllChars) return true;
    if (Ch == ToQ(DecimalSeparator())) return true;
    // Apart from the decimal separator, input of more than one character is refused.
    if (Ch.size() != 1) return false;
    const QChar C = Ch.at(0);
    return (C >= QLatin1Char('0') && C <= QLatin1Char('9')) || C == QLatin1Char(' ') ||
           C == QLatin1Char('+') || C == QLatin1Char('/') ||
           (C == QLatin1Char('-') && FAllowNegatives);
}

void TVexlFractionEdit::NegateValue() {
    const TVexlFraction& Held = FFractionSection->Fraction();
    // A zero fraction is left alone. Held is a reference, so after the write Sign() already
    // reports the new sign.
    if (Held.Sign() == 0) return;
    FFractionSection->SetNumerator(Negated(Held.Numerator()));
    SetSign(Held.Sign());
    DisplayText();
}

void TVexlFractionEdit::MakePositive() {
    const TVexlFraction& Held = FFractionSection->Fraction();
    if (Held.Sign() >= 0) return;
    // Only a negative fraction changes; unlike NegateValue, this does not redisplay.
    FFractionSection->SetNumerator(Negated(Held.Numerator()));
    SetSign(Held.Sign());
}

void TVexlFractionEdit::ValueToText() {
    TVexlFraction& Held = FFractionSection->Fraction();
    if (Held.IsNull()) {
        // Typed into after Ctrl+N and not read yet: the text stands as it is.
        FStrValue = ControlText();
        return;
    }
    // With BlankOverride set, a zero numerator shows as empty text.
    if (FBlankOverride && Held.Numerator() == 0) {
        FStrValue.clear();
        return;
    }
    // Auto-reduce changes the held fraction itself, not only its text: 2/4 is stored as 1/2.
    if (FAutoReduce) Held.Reduce();
    if (FormatterIntegerActive())
        FStrValue = Held.ToString(FFormatter->IntegerFormatter(), FFractionType);
    else
        FStrValue = Held.ToString(FFractionType, wzDisplayZero);
}

void TVexlFractionEdit::TextToValue() {
    TVexlFraction& Held = FFractionSection->Fraction();
    const std::string Separator = DecimalSeparator();
    // Text containing the decimal separator is read as a number, turned into a fraction and shown
    // again in fraction form.
    if (FStrValue.find(Separator) != std::string::npos) {
        const Extended Value = FormatterFloatActive() ? FFormatter->StrToExtended(FStrValue)
                                                      : FloatFromText(Trim(FStrValue));
        Held.SetAsFloat(Value);
        DisplayText();
    } else if (FormatterIntegerActive()) {
        // The null flag is cleared before parsing, so Parse fills a valued fraction.
        Held.SetIsNull(false);
        Held.Parse(FStrValue, FFormatter->IntegerFormatter());
    } else {
        Held.SetIsNull(false);
        Held.Parse(FStrValue);
    }
    // With negatives disallowed, a negative result such as -3/4 is stored as 3/4.
    if (!FAllowNegatives && Held.IsNotNull() && Held.Sign() < 0)
        Held.SetNumerator(Negated(Held.Numerator()));
    SetSign(Held.Sign());
}

} // namespace vexl
