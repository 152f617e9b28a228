/*
 * Holds an angle in degrees, minutes and seconds inside a section object and edits it as text on
 * top of the numeric edit. The section's setters fire OnChange only when a part or symbol actually
 * changes. The edit hooks that event to keep its null flag in step with the angle and to redraw.
 * The edit's unit setters write the angle directly, so they clear the null state and redisplay on
 * their own. ValueToText and TextToValue convert between the angle and FStrValue in the chosen
 * display type, through the formatter when it is active.
 */
#include "Vexl.VCL.Edits.DMS.h"

#include "Vexl.Resources.Globals.h"
#include "Vexl.VCL.Tools.h"

namespace vexl {

// ---------------------------------------------------------------------------
// TVexlDMSSection

TVexlDMSSection::TVexlDMSSection() = default;

// A null angle reads as 0 in every part, whatever values it still carries.
Integer TVexlDMSSection::Degrees() const {
    return FDMSAngle.IsNull() ? 0 : FDMSAngle.Degrees();
}
Integer TVexlDMSSection::Minutes() const {
    return FDMSAngle.IsNull() ? 0 : FDMSAngle.Minutes();
}
Double TVexlDMSSection::Seconds() const {
    return FDMSAngle.IsNull() ? 0 : FDMSAngle.Seconds();
}

void TVexlDMSSection::SetDegrees(Integer Value) {
    const bool WasNull = FDMSAngle.IsNull();
    // While the angle is null the write always goes through and fires OnChange, even when the
    // value equals the stored part; a valued angle skips writes that change nothing.
    if (!WasNull && FDMSAngle.Degrees() == Value) return;
    FDMSAngle.SetDegrees(Value);
    Changed();
}

void TVexlDMSSection::SetMinutes(Integer Value) {
    const bool WasNull = FDMSAngle.IsNull();
    if (!WasNull && FDMSAngle.Minutes() == Value) return;
    FDMSAngle.SetMinutes(Value);
    Changed();
}

void TVexlDMSSection::SetSeconds(Double Value) {
    const bool WasNull = FDMSAngle.IsNull();
    if (!WasNull && FDMSAngle.Seconds() == Value) return;
    FDMSAngle.SetSeconds(Value);
    Changed();
}

void TVexlDMSSection::SetSymbolDegree(const std::string& Value) {
    // Compared with the symbol the angle reports now, so writing the same symbol again fires
    // nothing.
    if (Value == FDMSAngle.DegreeSymbol()) return;
    FDMSAngle.SetDegreeSymbol(Value);
    Changed();
}

void TVexlDMSSection::SetSymbolMinute(const std::string& Value) {
    if (Value == FDMSAngle.MinuteSymbol()) return;
    FDMSAngle.SetMinuteSymbol(Value);
    Changed();
}

void TVexlDMSSection::SetSymbolSecond(const std::string& Value) {
    if (Value == FDMSAngle.SecondSymbol()) return;
    FDMSAngle.SetSecondSymbol(Value);
    Changed();
}

// ---------------------------------------------------------------------------
// TVexlDMSAngleEdit

TVexlDMSAngleEdit::TVexlDMSAngleEdit(QWidget* Parent)
    : TVexlNumericEdit(Parent), FDMSSection(std::make_unique<TVexlDMSSection>()) {
    // Any change made through the section reaches the edit here, keeping the null state and the
    // shown text in step with the angle.
    FDMSSection->OnChange = [this](TObject*) { SectionChanged(); };
    DisplayText();
}

TVexlDMSAngleEdit::~TVexlDMSAngleEdit() {
    // Unhooked before the section member is destroyed, so a late change cannot call back into the
    // edit.
    FDMSSection->OnChange = nullptr;
}

void TVexlDMSAngleEdit::SectionChanged() {
    const bool HeldNull = FDMSSection->DMSAngle().IsNull();
    // Calls the base setter directly, because this class's SetNull would overwrite the angle the
    // section has just set.
    if (HeldNull != FNull) TVexlBaseEdit::SetNull(HeldNull);
    DisplayText();
}

void TVexlDMSAngleEdit::SetNull(bool Value) {
    if (Value == FNull) return;
    TVexlDMSAngle& Held = FDMSSection->DMSAngle();
    if (Value) {
        // The null replacement is built fresh and given the current unit symbols, so custom
        // symbols survive a switch to null.
        Held = [&] {
            TVexlDMSAngle Null;
            Null.SetDegreeSymbol(Held.DegreeSymbol());
            Null.SetMinuteSymbol(Held.MinuteSymbol());
            Null.SetSecondSymbol(Held.SecondSymbol());
            return Null;
        }();
    } else if (Held.IsNull()) {
        // Leaving null while the angle is null gives it 0 degrees, so it holds a value again.
        Held.SetDegrees(0);
    }
    TVexlBaseEdit::SetNull(Value);
}

void TVexlDMSAngleEdit::SetDMSAngleType(TVexlDMSAngleType Value) {
    if (Value == FDMSAngleType) return;
    FDMSAngleType = Value;
    DisplayText();
}

Extended TVexlDMSAngleEdit::AsFloat() const {
    // Each of these readers throws the field-is-null text rather than returning a number for a
    // null edit.
    if (FNull) throw Exception(GlobalText(egtFieldIsNull));
    return FDMSSection->DMSAngle().AsFloat();
}
Extended TVexlDMSAngleEdit::AsRadians() const {
    if (FNull) throw Exception(GlobalText(egtFieldIsNull));
    return FDMSSection->DMSAngle().AsRadians();
}
Extended TVexlDMSAngleEdit::AsMinutes() const {
    if (FNull) throw Exception(GlobalText(egtFieldIsNull));
    return FDMSSection->DMSAngle().AsMinutes();
}
Extended TVexlDMSAngleEdit::AsSeconds() const {
    if (FNull) throw Exception(GlobalText(egtFieldIsNull));
    return FDMSSection->DMSAngle().AsSeconds();
}

template <typename TSetter>
void TVexlDMSAngleEdit::SetUnit(Extended Value, TSetter Setter) {
    // Setter is a member pointer such as &TVexlDMSAngle::SetAsRadians. It writes the angle
    // directly and bypasses the section's OnChange, so leaving null and redisplaying happen here.
    TVexlDMSAngle& Held = FDMSSection->DMSAngle();
    (Held.*Setter)(Value);
    if (FNull) ChangeNull(false, false);
    DisplayText();
}

void TVexlDMSAngleEdit::SetAsFloat(Extended Value) {
    SetUnit(Value, &TVexlDMSAngle::SetAsFloat);
}
void TVexlDMSAngleEdit::SetAsRadians(Extended Value) {
    SetUnit(Value, &TVexlDMSAngle::SetAsRadians);
}
void TVexlDMSAngleEdit::SetAsMinutes(Extended Value) {
    SetUnit(Value, &TVexlDMSAngle::SetAsMinutes);
}
void TVexlDMSAngleEdit::SetAsSeconds(Extended Value) {
    SetUnit(Value, &TVexlDMSAngle::SetAsSeconds);
}

TVexlDMSAngle TVexlDMSAngleEdit::AsDMSAngle() const {
    if (FNull) return TVexlDMSAngle();
    return FDMSSection->DMSAngle();
}

void TVexlDMSAngleEdit::SetAsDMSAngle(const TVexlDMSAngle& Value) {
    if (Value.IsNull()) {
        SetNull(true);
        return;
    }
    // Each section setter that changes something fires OnChange and may redisplay. The closing
    // ChangeNull and DisplayText cover a null edit whose parts and symbols already matched.
    FDMSSection->SetDegrees(Value.Degrees());
    FDMSSection->SetMinutes(Value.Minutes());
    FDMSSection->SetSeconds(Value.Seconds());
    FDMSSection->SetSymbolDegree(Value.DegreeSymbol());
    FDMSSection->SetSymbolMinute(Value.MinuteSymbol());
    FDMSSection->SetSymbolSecond(Value.SecondSymbol());
    if (FNull) ChangeNull(false, false);
    DisplayText();
}

Nullable<Extended> TVexlDMSAngleEdit::AsNullable() const {
    if (FNull) return Nullable<Extended>();
    return Nullable<Extended>(AsFloat());
}

void TVexlDMSAngleEdit::SetAsNullable(const Nullable<Extended>& Value) {
    if (Value.IsNull())
        SetNull(true);
    else
        SetAsFloat(Value.Value());
}

QVariant TVexlDMSAngleEdit::AsVariant() {
    if (FNull) return QVariant();
    // Converted to double to store it in the QVariant.
    return QVariant(static_cast<double>(AsFloat()));
}

void TVexlDMSAngleEdit::SetAsVariant(const QVariant& Value) {
    if (Value.isNull())
        SetNull(true);
    else
        SetAsFloat(Value.toDouble());
}

bool TVexlDMSAngleEdit::IsValidChar(const QString& Ch) const {
    if (FAllowAllChars) return true;
    if (Ch == ToQ(DecimalSeparator())) return true;
    // The degree sign is always typeable, whatever degree symbol is set.
    if (Ch == QStringLiteral("\u00B0")) return true;
    if (Ch.size() == 1) {
        const QChar C = Ch.at(0);
        // A plus is always accepted; a minus only when negatives are allowed.
        if ((C >= QLatin1Char('0') && C <= QLatin1Char('9')) || C == QLatin1Char(' ') ||
            C == QLatin1Char('"') || C == QLatin1Char('\'') || C == QLatin1Char('+') ||
            (C == QLatin1Char('-') && FAllowNegatives))
            return true;
    }
    const TVexlDMSAngle& Held = FDMSSection->DMSAngle();
    // Any character found inside a set symbol is accepted, so a degree symbol "deg" makes d, e and
    // g typeable.
    for (const std::string& Symbol :
         {Held.DegreeSymbol(), Held.MinuteSymbol(), Held.SecondSymbol()})
        if (ToQ(Symbol).contains(Ch)) return true;
    return false;
}

void TVexlDMSAngleEdit::NegateValue() {
    TVexlDMSAngle& Held = FDMSSection->DMSAngle();
    // A null or zero angle has no sign to flip. Otherwise the value is negated through decimal
    // degrees, and the edit's sign follows it.
    if (Held.IsNull() || Held.Sign() == 0) return;
    Held.SetAsFloat(-Held.AsFloat());
    SetSign(Held.Sign());
    DisplayText();
}

void TVexlDMSAngleEdit::MakePositive() {
    TVexlDMSAngle& Held = FDMSSection->DMSAngle();
    // Only a negative angle is changed.
    if (Held.IsNull() || Held.Sign() >= 0) return;
    Held.SetAsFloat(-Held.AsFloat());
    SetSign(Held.Sign());
    DisplayText();
}

void TVexlDMSAngleEdit::ValueToText() {
    const TVexlDMSAngle& Held = FDMSSection->DMSAngle();
    if (Held.IsNull()) {
        // A null angle leaves the typed text standing, so the user's entry is not replaced.
        FStrValue = ControlText();
        return;
    }
    // With BlankOverride set, a zero angle shows as empty text.
    if (FBlankOverride && Held.IsZero()) {
        FStrValue.clear();
        return;
    }
    if (FormatterFloatActive())
        FStrValue = Held.ToString(FFormatter->FloatFormatter(), FDMSAngleType);
    else
        FStrValue = Held.ToString(FDMSAngleType, wzDisplayZero);
}

void TVexlDMSAngleEdit::TextToValue() {
    TVexlDMSAngle& Held = FDMSSection->DMSAngle();
    // Text that still reads as the angle's own text keeps the angle as it is: the reader
    // takes "-0° 30'" as +30', so re-reading the shown text of -0.5° would flip its sign,
    // and a text with four places would drop the seconds' further digits.
    if (Held.IsNotNull() && HoldsOwnText()) {
        SetSign(Held.Sign());
        return;
    }
    // A null angle gets 0 degrees before parsing, so Parse works on an angle that holds a value.
    if (Held.IsNull()) Held.SetDegrees(0);
    if (FormatterFloatActive())
        Held.Parse(FStrValue, FFormatter->FloatFormatter(), FDMSAngleType);
    else
        Held.Parse(FStrValue, FDMSAngleType);
    // With negatives disallowed, a parsed negative angle is stored as its absolute value.
    if (!FAllowNegatives && Held.Sign() < 0) Held.SetAsFloat(-Held.AsFloat());
    SetSign(Held.Sign());
}

} // namespace vexl
