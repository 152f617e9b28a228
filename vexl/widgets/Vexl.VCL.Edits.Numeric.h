// The numeric edits: integer (32-bit), 64-bit integer, floating-point (Extended) and
// hexadecimal (unsigned 32-bit), each owning its bounds object (BoundsChecking).
//
// They accept the digits, "+", "-" (AllowNegatives), the thousands separator (with the
// input setting AllowThousandsSeparators), and the float edit the decimal separator and,
// with AllowSciNotation, "E"/"e"; the hexadecimal edit takes 0-9, A-F and a-f only.
// With the input setting NegativeToggle, "-" in a non-empty edit negates the value. With
// AutoThousands, releasing a digit key regroups the text through the formatter and keeps
// the caret among the same digits.
//
// Leaving an edit whose bounds are active checks the value (Vexl.Classes.Bounds): a value
// outside is forced to the nearer limit and shown (ForceBounds), or an EMathError is raised
// (UseException; from a focus change it goes to the edit error handler).
#pragma once

#include "Vexl.Classes.Bounds.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.VCL.Edits.h"

#include <limits>
#include <memory>
#include <type_traits>

namespace vexl {

// What the integer, 64-bit, float and hexadecimal edits share: the sign options, the
// negative toggle, automatic regrouping and the bounds check on exit.
class TVexlNumericEdit : public TVexlBaseEdit {
    Q_OBJECT
public:
    explicit TVexlNumericEdit(QWidget* Parent = nullptr);

    bool AllowNegatives() const { return FAllowNegatives; }
    virtual void SetAllowNegatives(bool Value);
    bool BlankOverride() const { return FBlankOverride; }
    void SetBlankOverride(bool Value);

protected:
    bool IsValidChar(const QString& Ch) const override;
    bool ProcessKey(char32_t Key) override;
    void KeyUp(QKeyEvent* Event) override;

    // Characters accepted beyond digits, signs and the thousands separator.
    virtual bool IsExtraChar(const QString& Ch) const { return false; }
    // Whether the edit shows signs ("-", "+"; not the hexadecimal edit).
    virtual bool Signed() const { return true; }
    // Negates a non-zero value, updates the sign and redisplays (the negative toggle).
    virtual void NegateValue() {}
    // Turns a negative value positive (AllowNegatives := false).
    virtual void MakePositive() {}
    // Whether the linked formatter groups this edit's text (AutoThousands).
    virtual bool FormatterGroups() const;
    // Checks the value against the bounds (only when active and not null).
    virtual void CheckBounds() {}
    // Re-reads and redisplays the text keeping the caret among the same digits.
    void RegroupText();

    bool FAllowNegatives = true;
    bool FBlankOverride = false;
};

// The integer edits of both widths.
template <typename T, typename TBounds>
class TVexlIntegerEditBase : public TVexlNumericEdit {
public:
    explicit TVexlIntegerEditBase(QWidget* Parent = nullptr) : TVexlNumericEdit(Parent) {}

    // 0 when null, else the value.
    T NumValue() const { return FNull ? 0 : FValue; }
    // Nothing when not null and equal; otherwise stores the value (made positive when
    // negatives are not allowed), leaves null, updates the sign and shows it.
    virtual void SetNumValue(T Value) {
        if (!FNull && Value == FValue) return;
        FValue = FAllowNegatives ? Value : Magnitude(Value);
        if (FNull) ChangeNull(false, false);
        SetSign(SignOf(FValue));
        DisplayText();
    }

    Nullable<T> AsNullable() const { return FNull ? Nullable<T>() : Nullable<T>(FValue); }
    void SetAsNullable(const Nullable<T>& Value) {
        if (Value.IsNull())
            SetNull(true);
        else
            SetNumValue(Value.Value());
    }
    QVariant AsVariant() override {
        if (FNull) return QVariant();
        return QVariant::fromValue(
            static_cast<std::conditional_t<sizeof(T) == 8, qlonglong, int>>(FValue));
    }
    void SetAsVariant(const QVariant& Value) override {
        if (Value.isNull())
            SetNull(true);
        else if constexpr (sizeof(T) == 8)
            SetNumValue(static_cast<T>(Value.toLongLong()));
        else
            SetNumValue(static_cast<T>(Value.toInt()));
    }

    TBounds& BoundsChecking() { return *FBoundsChecking; }
    const TVexlBoundsValidationEvent<T>& OnBoundsError() const {
        return FBoundsChecking->OnBoundsError;
    }
    void SetOnBoundsError(TVexlBoundsValidationEvent<T> Handler) {
        FBoundsChecking->OnBoundsError = std::move(Handler);
    }

protected:
    static int SignOf(T Value) { return Value < 0 ? -1 : (Value > 0 ? 1 : 0); }
    // |Value|, the lowest value giving the highest (it has no positive twin).
    static T Magnitude(T Value) {
        if (Value >= 0) return Value;
        if (Value == std::numeric_limits<T>::min()) return std::numeric_limits<T>::max();
        return -Value;
    }

    void ValueToText() override {
        if (FBlankOverride && FValue == 0) {
            FStrValue.clear();
        } else if constexpr (sizeof(T) == 8) {
            FStrValue = FormatterIntegerActive() ? FFormatter->Int64ToStr(FValue)
                                                 : Int64ToSignedText(FValue);
        } else {
            FStrValue =
                FormatterIntegerActive() ? FFormatter->IntToStr(FValue) : IntToSignedText(FValue);
        }
    }
    void TextToValue() override {
        if constexpr (sizeof(T) == 8) {
            FValue = FormatterIntegerActive()
                         ? FFormatter->StrToInt64(FStrValue)
                         : Int64FromText(RemoveThousandSeparators(Trim(FStrValue)));
        } else {
            FValue = FormatterIntegerActive()
                         ? FFormatter->StrToInt(FStrValue)
                         : IntFromText(RemoveThousandSeparators(Trim(FStrValue)));
        }
        // Pasted or typed-over text never brings a negative value into an edit that allows
        // none.
        if (!FAllowNegatives) FValue = Magnitude(FValue);
        SetSign(SignOf(FValue));
    }
    void NegateValue() override {
        if (FValue == 0) return;
        FValue = FValue == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -FValue;
        SetSign(SignOf(FValue));
        DisplayText();
    }
    void MakePositive() override {
        if (FValue >= 0) return;
        FValue = Magnitude(FValue);
        SetSign(SignOf(FValue));
        DisplayText();
    }
    void FormatterChanged() override { FBoundsChecking->SetFormatter(FFormatter); }
    void CheckBounds() override {
        T Checked = FValue;
        FBoundsChecking->InBounds(Checked);
        if (Checked != FValue) {
            FValue = Checked;
            SetSign(SignOf(FValue));
            DisplayText();
        }
    }
    bool BoundsActive() const { return FBoundsChecking->Active(); }
    void DoExit() override {
        if (!FNull && FBoundsChecking->Active()) {
            UpdateValue();
            CheckBounds();
        }
        TVexlBaseEdit::DoExit();
    }

    T FValue = 0;
    std::unique_ptr<TBounds> FBoundsChecking = std::make_unique<TBounds>();
};

using TVexlIntEditBase = TVexlIntegerEditBase<Integer, TVexlIntegerBounds>;
using TVexlInt64EditBase = TVexlIntegerEditBase<Int64, TVexlInt64Bounds>;

// A signed 32-bit integer; 80 pixels wide.
class TVexlIntEdit : public TVexlIntEditBase {
    Q_OBJECT
public:
    explicit TVexlIntEdit(QWidget* Parent = nullptr);

    Integer AsInteger() const { return NumValue(); }
    void SetAsInteger(Integer Value) { SetNumValue(Value); }
};

// A signed 64-bit integer; 100 pixels wide.
class TVexlInt64Edit : public TVexlInt64EditBase {
    Q_OBJECT
public:
    explicit TVexlInt64Edit(QWidget* Parent = nullptr);

    Int64 AsInt64() const { return NumValue(); }
    void SetAsInt64(Int64 Value) { SetNumValue(Value); }
};

// A floating-point value (Extended); 100 pixels wide.
//
// The text shows DecimalPlaces places (through the formatter's float settings with its own
// places unless DecimalOverride). With FullAccuracy, text that still reads as the value's
// own text keeps the value's full precision: a value of 1/3 shown as 0.3333 stays 1/3 when
// the user passes through without typing. ScaleFactor with DisplayScaled shows value x
// factor (a percentage, say) and divides what is typed by the factor.
class TVexlFloatEdit : public TVexlNumericEdit {
    Q_OBJECT
public:
    explicit TVexlFloatEdit(QWidget* Parent = nullptr);

    // 0 when null.
    Extended AsFloat() const { return FNull ? 0 : FValue; }
    // Nothing when not null and equal within 1e-17 (strict); otherwise as the integer edit.
    void SetAsFloat(Extended Value);
    Extended AsScaledFloat() const { return AsFloat() * FScaleFactor; }
    void SetAsScaledFloat(Extended Value);
    Extended ScaleFactor() const { return FScaleFactor; }
    // A magnitude below the zero threshold stores 1, a negative factor its magnitude.
    void SetScaleFactor(Extended Value);
    bool IsScaleFactorStored() const;
    bool DisplayScaled() const { return FDisplayScaled; }
    void SetDisplayScaled(bool Value);
    bool DecimalOverride() const { return FDecimalOverride; }
    void SetDecimalOverride(bool Value);
    Byte DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(Byte Value);
    bool AllowSciNotation() const { return FAllowSciNotation; }
    void SetAllowSciNotation(bool Value) { FAllowSciNotation = Value; }
    bool FullAccuracy() const { return FFullAccuracy; }
    // False reads the text at once.
    void SetFullAccuracy(bool Value);

    Nullable<Extended> AsNullable() const {
        return FNull ? Nullable<Extended>() : Nullable<Extended>(FValue);
    }
    void SetAsNullable(const Nullable<Extended>& Value);
    QVariant AsVariant() override;
    void SetAsVariant(const QVariant& Value) override;

    TVexlDoubleBounds& BoundsChecking() { return *FBoundsChecking; }
    void SetOnBoundsError(TVexlBoundsValidationEvent<Double> Handler) {
        FBoundsChecking->OnBoundsError = std::move(Handler);
    }

protected:
    bool IsExtraChar(const QString& Ch) const override;
    bool FormatterGroups() const override;
    void ValueToText() override;
    void TextToValue() override;
    void NegateValue() override;
    void MakePositive() override;
    void FormatterChanged() override { FBoundsChecking->SetFormatter(FFormatter); }
    void CheckBounds() override;
    void DoExit() override;

private:
    // The text ValueToText gives for the current value.
    std::string TextOfValue();
    Extended ReadText(const std::string& Text) const;
    void UpdateSign();

    std::unique_ptr<TVexlDoubleBounds> FBoundsChecking = std::make_unique<TVexlDoubleBounds>();
    bool FAllowSciNotation = false;
    bool FFullAccuracy = true;
    Extended FValue = 0;
    Extended FScaleFactor = 1;
    bool FDisplayScaled = false;
    bool FDecimalOverride = false;
    Byte FDecimalPlaces = 4;
};

// An unsigned 32-bit value as hexadecimal digits; MaxLength digits (8), zero-padded with
// ZeroPad. No sign, no sign colouring.
class TVexlHexEdit : public TVexlNumericEdit {
    Q_OBJECT
public:
    explicit TVexlHexEdit(QWidget* Parent = nullptr);

    Cardinal AsFixedUInt() const { return FNull ? 0 : FValue; }
    void SetAsFixedUInt(Cardinal Value);
    // Binary digits; blank when null. Writing reads binary text.
    std::string AsBinary() const;
    void SetAsBinary(const std::string& Value);
    bool ZeroPad() const { return FZeroPad; }
    void SetZeroPad(bool Value);
    // The number of hexadecimal digits shown (1..8).
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);

    Nullable<Cardinal> AsNullable() const {
        return FNull ? Nullable<Cardinal>() : Nullable<Cardinal>(FValue);
    }
    void SetAsNullable(const Nullable<Cardinal>& Value);
    QVariant AsVariant() override;
    void SetAsVariant(const QVariant& Value) override;

    TVexlHexBounds& BoundsChecking() { return *FBoundsChecking; }
    void SetOnBoundsError(TVexlBoundsValidationEvent<Cardinal> Handler) {
        FBoundsChecking->OnBoundsError = std::move(Handler);
    }

protected:
    bool IsValidChar(const QString& Ch) const override;
    QString PastedText(const QString& Clipboard) const override;
    bool Signed() const override { return false; }
    bool FormatterGroups() const override { return false; }
    void ValueToText() override;
    void TextToValue() override;
    void FormatterChanged() override;
    void CheckBounds() override;
    void DoExit() override;

private:
    // Room in the control for the digits and the formatter's group blanks.
    void UpdateControlLength();

    bool FZeroPad = true;
    Cardinal FValue = 0;
    int FMaxLength = 8;
    std::unique_ptr<TVexlHexBounds> FBoundsChecking = std::make_unique<TVexlHexBounds>();
};

// The labeled twins (Vexl.VCL.Labels).
class TVexlLabeledIntEdit : public TVexlLabeled<TVexlIntEdit> {
    Q_OBJECT
public:
    using TVexlLabeled::TVexlLabeled;
};

class TVexlLabeledInt64Edit : public TVexlLabeled<TVexlInt64Edit> {
    Q_OBJECT
public:
    using TVexlLabeled::TVexlLabeled;
};

class TVexlLabeledFloatEdit : public TVexlLabeled<TVexlFloatEdit> {
    Q_OBJECT
public:
    using TVexlLabeled::TVexlLabeled;
};

class TVexlLabeledHexEdit : public TVexlLabeled<TVexlHexEdit> {
    Q_OBJECT
public:
    using TVexlLabeled::TVexlLabeled;
};

} // namespace vexl
