// The angle edit: a validated edit holding a TVexlDMSAngle (degrees, minutes, seconds),
// typed as "12 30 15", "12° 30' 15\"", "12.5" and shown in DMSAngleType (atDMS, atDM,
// atDegrees, atRadians).
//
// The value lives in a section (DMSAngle()) whose parts and unit symbols can be written one
// by one; a write there takes the edit out of the null state and redisplays it. The edit
// accepts the characters of its unit symbols, so a degree symbol "d" makes "d" typeable.
// Reading a value of a null edit raises "Field is Null".
#pragma once

#include "Vexl.Math.DMS.h"
#include "Vexl.VCL.Edits.Numeric.h"

namespace vexl {

class TVexlDMSSection : public TPersistent {
public:
    TVexlDMSSection();

    TVexlDMSAngle& DMSAngle() { return FDMSAngle; }
    const TVexlDMSAngle& DMSAngle() const { return FDMSAngle; }

    // 0 while the angle is null, else its part.
    Integer Degrees() const;
    Integer Minutes() const;
    Double Seconds() const;
    // Marks the angle as holding a value; when the part changes: sets it, OnChange.
    void SetDegrees(Integer Value);
    void SetMinutes(Integer Value);
    void SetSeconds(Double Value);

    std::string SymbolDegree() const { return FDMSAngle.DegreeSymbol(); }
    std::string SymbolMinute() const { return FDMSAngle.MinuteSymbol(); }
    std::string SymbolSecond() const { return FDMSAngle.SecondSymbol(); }
    // When different: set (blank restores the default), OnChange.
    void SetSymbolDegree(const std::string& Value);
    void SetSymbolMinute(const std::string& Value);
    void SetSymbolSecond(const std::string& Value);

    bool ValueStored = true;
    TNotifyEvent OnChange;

private:
    void Changed() {
        if (OnChange) OnChange(this);
    }

    TVexlDMSAngle FDMSAngle = TVexlDMSAngle(0);
};

class TVexlDMSAngleEdit : public TVexlNumericEdit {
    Q_OBJECT
public:
    explicit TVexlDMSAngleEdit(QWidget* Parent = nullptr);
    ~TVexlDMSAngleEdit() override;

    TVexlDMSSection& DMSAngle() { return *FDMSSection; }

    TVexlDMSAngleType DMSAngleType() const { return FDMSAngleType; }
    void SetDMSAngleType(TVexlDMSAngleType Value);

    // Decimal degrees and the other units; "Field is Null" when null.
    Extended AsFloat() const;
    Extended AsRadians() const;
    Extended AsMinutes() const;
    Extended AsSeconds() const;
    // Set through the angle, leave null, redisplay.
    void SetAsFloat(Extended Value);
    void SetAsRadians(Extended Value);
    void SetAsMinutes(Extended Value);
    void SetAsSeconds(Extended Value);
    // A null angle when null, else a copy with its symbols.
    TVexlDMSAngle AsDMSAngle() const;
    void SetAsDMSAngle(const TVexlDMSAngle& Value);
    Nullable<Extended> AsNullable() const;
    void SetAsNullable(const Nullable<Extended>& Value);
    QVariant AsVariant() override;
    void SetAsVariant(const QVariant& Value) override;

    void SetNull(bool Value) override;
    bool IsTextStored() const override { return false; }

protected:
    bool IsValidChar(const QString& Ch) const override;
    bool FormatterGroups() const override { return false; }
    void NegateValue() override;
    void MakePositive() override;
    void ValueToText() override;
    void TextToValue() override;
    void SectionChanged();

private:
    template <typename TSetter>
    void SetUnit(Extended Value, TSetter Setter);

    std::unique_ptr<TVexlDMSSection> FDMSSection;
    TVexlDMSAngleType FDMSAngleType = atDMS;
};

class TVexlLabeledDMSAngleEdit : public TVexlLabeled<TVexlDMSAngleEdit> {
    Q_OBJECT
public:
    using TVexlLabeled::TVexlLabeled;
};

} // namespace vexl
