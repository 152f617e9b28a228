// The fraction edit: a validated edit holding a TVexlFraction, typed as improper ("7/2"),
// mixed ("3 1/2") or decimal ("0.75", read as 3/4) text and shown in FractionType.
//
// The value lives in a section (Fraction()) whose parts can be written one by one; a write
// there takes the edit out of the null state and redisplays it. The edit's null state and
// the fraction's are kept equal. Reading AsFloat of a null edit raises "Field is Null", of
// a fraction over 0 EMathError "Division by Zero"; the edit does not catch them.
#pragma once

#include "Vexl.Math.Fractions.h"
#include "Vexl.VCL.Edits.Numeric.h"

namespace vexl {

class TVexlFractionSection : public TPersistent {
public:
    TVexlFractionSection();

    // The held fraction.
    TVexlFraction& Fraction() { return FFraction; }
    const TVexlFraction& Fraction() const { return FFraction; }

    // 0 while the fraction is null, else its part.
    Integer Numerator() const;
    Cardinal Denominator() const;
    Cardinal NumeratorPart() const;
    Integer WholePart() const;
    // Marks the fraction as holding a value; when the part changes: sets it, OnChange.
    void SetNumerator(Integer Value);
    void SetDenominator(Cardinal Value);
    void SetNumeratorPart(Cardinal Value);
    void SetWholePart(Integer Value);

    // Mirrors the owning edit's StoreValue: whether the parts are written with the form.
    bool ValueStored = true;
    TNotifyEvent OnChange;

private:
    template <typename T, typename TGet, typename TSet>
    void SetPart(T Value, TGet Get, TSet Set);

    TVexlFraction FFraction = TVexlFraction::Create(0, 1);
};

class TVexlFractionEdit : public TVexlNumericEdit {
    Q_OBJECT
public:
    explicit TVexlFractionEdit(QWidget* Parent = nullptr);
    ~TVexlFractionEdit() override;

    TVexlFractionSection& Fraction() { return *FFractionSection; }

    TVexlFractionType FractionType() const { return FFractionType; }
    void SetFractionType(TVexlFractionType Value);
    bool AutoReduce() const { return FAutoReduce; }
    void SetAutoReduce(bool Value);

    // Decimal value; raises "Field is Null" / "Division by Zero" (see above).
    Extended AsFloat() const;
    // Eight decimal places, reduced; leaves null.
    void SetAsFloat(Extended Value);
    // A null fraction when null.
    TVexlFraction AsFraction() const;
    void SetAsFraction(const TVexlFraction& Value);
    Nullable<Extended> AsNullable() const;
    void SetAsNullable(const Nullable<Extended>& Value);
    QVariant AsVariant() override;
    void SetAsVariant(const QVariant& Value) override;

    void Reduce();
    void Invert();

    void SetNull(bool Value) override;
    bool IsTextStored() const override { return false; }

protected:
    bool IsValidChar(const QString& Ch) const override;
    bool FormatterGroups() const override { return false; }
    void NegateValue() override;
    void MakePositive() override;
    void ValueToText() override;
    void TextToValue() override;
    // The section's change: the null state follows the fraction, then DisplayText.
    void SectionChanged();

private:
    std::unique_ptr<TVexlFractionSection> FFractionSection;
    TVexlFractionType FFractionType = ftImproperFraction;
    bool FAutoReduce = false;
};

class TVexlLabeledFractionEdit : public TVexlLabeled<TVexlFractionEdit> {
    Q_OBJECT
public:
    using TVexlLabeled::TVexlLabeled;
};

} // namespace vexl
