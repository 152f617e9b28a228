// Numeric formatters: integers, unsigned 32-bit values (hexadecimal and binary text) and
// floating values to text and back, under a small set of display options, and the
// sections that publish those options for the formatter component.
//
// Every conversion takes its separators from CustomSettings() (the custom-formatting
// event's record when one is installed, otherwise the formatter's own holder). The
// conversions never raise: malformed text reads as 0 and a failed conversion gives blank.
//
// The float formatter's ExtendedToStr is the calculator's display rule: scientific text
// when SciRange is on and the magnitude lies outside [SciMin, SciMax] (tolerance 1e-17; a
// magnitude that equals a limit at the Double precision the limits are kept in lies inside),
// otherwise grouped (ShowThousands) or plain fixed text with the given decimal places.
#pragma once

#include "Vexl.Formatters.h"
#include "Vexl.Math.Globals.h"

#include <string>
#include <string_view>

namespace vexl {

// ---------------------------------------------------------------------------
// Formatters

class TVexlIntegerFormatter : public TVexlBaseDataFormatter {
public:
    TVexlIntegerFormatter();

    // The base reset, then ShowPlusSign, LakhFormatting, ShowThousands false, Grouping
    // egNone.
    void Reset() override;
    bool UsingDefaults() const override;

    virtual bool ShowPlusSign() const { return FShowPlusSign; }
    virtual void SetShowPlusSign(bool Value);
    // False also turns LakhFormatting off.
    virtual bool ShowThousands() const { return FShowThousands; }
    virtual void SetShowThousands(bool Value);
    // True also turns ShowThousands on.
    virtual bool LakhFormatting() const { return FLakhFormatting; }
    virtual void SetLakhFormatting(bool Value);
    virtual TVexlGrouping Grouping() const { return FGrouping; }
    virtual void SetGrouping(TVexlGrouping Value);

    // Grouped text (ShowThousands, lakh grouping when LakhFormatting) or plain signed text.
    std::string IntToStr(Integer Value) const;
    std::string Int64ToStr(Int64 Value) const;
    // Lenient readers: the value read so far, 0 for nothing readable.
    Integer StrToInt(const std::string& ValueStr) const;
    Int64 StrToInt64(const std::string& ValueStr) const;
    // Upper-case hexadecimal digits grouped by Grouping.
    std::string FixedUIntToHex(Cardinal Value) const;
    // Hexadecimal digits cut to their first Length characters or padded with "0" to Length.
    std::string FixedUIntToZeroHex(Cardinal Value, Integer Length) const;
    std::string FixedUIntToBinary(Cardinal Value) const;
    Cardinal HexToFixedUInt(const std::string& ValueStr) const;

protected:
    bool FShowPlusSign = false;
    bool FLakhFormatting = false;
    bool FShowThousands = false;
    TVexlGrouping FGrouping = egNone;
};

class TVexlFloatFormatter : public TVexlIntegerFormatter {
public:
    TVexlFloatFormatter();

    // The integer formatter's reset, then DecimalPlaces 4, TrimTrailingZeroes, LeadingZeroes,
    // SciRange, BracketsForNegative false, SciMax 1e9, SciMin 1e-7.
    void Reset() override;
    bool UsingDefaults() const override;

    virtual Byte DecimalPlaces() const { return FDecimalPlaces; }
    virtual void SetDecimalPlaces(Byte Value);
    virtual bool TrimTrailingZeroes() const { return FTrimTrailingZeroes; }
    virtual void SetTrimTrailingZeroes(bool Value);
    virtual bool LeadingZeroes() const { return FLeadingZeroes; }
    virtual void SetLeadingZeroes(bool Value);
    virtual bool SciRange() const { return FSciRange; }
    virtual void SetSciRange(bool Value);
    // The stored value is |Value|; it changes (and observers hear of it) only when it
    // differs from the stored one by more than a relative 1e-13.
    virtual Double SciMax() const { return FSciMax; }
    virtual void SetSciMax(Double Value);
    virtual Double SciMin() const { return FSciMin; }
    virtual void SetSciMin(Double Value);
    virtual bool BracketsForNegative() const { return FBracketsForNegative; }
    virtual void SetBracketsForNegative(bool Value);

    // The display rule with DecimalPlaces or the given places.
    std::string ExtendedToStr(Extended Value) const;
    std::string ExtendedToStr(Extended Value, Byte vDecimalPlaces) const;
    // Scientific text; with SciRange on, a value inside the range gives plain fixed text
    // (no grouping, no brackets).
    std::string ExtendedToSciStr(Extended Value) const;
    std::string ExtendedToSciStr(Extended Value, Byte vDecimalPlaces) const;
    // The display rule in Double precision (15 significant digits).
    std::string DoubleToStr(Double Value) const;
    std::string DoubleToStr(Double Value, Byte vDecimalPlaces) const;
    // 0 when the text is not a number.
    Extended StrToExtended(const std::string& ValueStr) const;
    Double StrToDouble(const std::string& ValueStr) const;
    // Whole and sub-unit parts (degrees and minutes, ...) with DecimalPlaces, LeadingZeroes
    // and TrimTrailingZeroes.
    void DoubleToStrings(Double Value, Double Factor, std::string& Str1, std::string& Str2) const;
    void DoubleToStrings(Double Value, Double Factor1, Double Factor2, std::string& Str1,
                         std::string& Str2, std::string& Str3) const;

protected:
    // Whether |Value| lies outside the scientific range (and is not zero).
    bool OutsideSciRange(Extended Value) const;

    Byte FDecimalPlaces = 4;
    bool FTrimTrailingZeroes = false;
    bool FLeadingZeroes = false;
    bool FSciRange = false;
    Double FSciMin = 1e-7;
    Double FSciMax = 1e9;
    bool FBracketsForNegative = false;
};

// Carries its settings only; nothing converts currency amounts.
class TVexlCurrencyFormatter : public TVexlIntegerFormatter {
public:
    TVexlCurrencyFormatter();
    void Reset() override;
    bool UsingDefaults() const override;

    virtual bool ShowCurrencySymbol() const { return FShowCurrencySymbol; }
    virtual void SetShowCurrencySymbol(bool Value);

protected:
    bool FShowCurrencySymbol = true;
};

// Carries its settings only; nothing converts percentages.
class TVexlPercentFormatter : public TVexlIntegerFormatter {
public:
    TVexlPercentFormatter();
    void Reset() override;
    bool UsingDefaults() const override;

    virtual bool ShowPercentSymbol() const { return FShowPercentSymbol; }
    virtual void SetShowPercentSymbol(bool Value);
    virtual Byte DecimalPlaces() const { return FDecimalPlaces; }
    virtual void SetDecimalPlaces(Byte Value);

protected:
    bool FShowPercentSymbol = true;
    Byte FDecimalPlaces = 2;
};

// ---------------------------------------------------------------------------
// Sections

// Publishes an integer formatter. In the derived sections BlankWhenZero, ShowPlusSign,
// ShowThousands, LakhFormatting, CustomSettings and OnCustomFormatting address the
// section's own formatter (DataFormatter()); Grouping always addresses the integer
// formatter. A write that changes the formatter's value gives the change signal (OnChange
// when Active).
class TVexlIntegerSection : public TVexlBaseSection {
public:
    TVexlIntegerSection();
    ~TVexlIntegerSection() override;

    TVexlIntegerFormatter* IntegerFormatter() const { return FIntegerFormatter.get(); }

    bool BlankWhenZero() const { return DataFormatter()->BlankWhenZero(); }
    void SetBlankWhenZero(bool Value);
    bool ShowPlusSign() const { return DataFormatter()->ShowPlusSign(); }
    void SetShowPlusSign(bool Value);
    bool ShowThousands() const { return DataFormatter()->ShowThousands(); }
    void SetShowThousands(bool Value);
    bool LakhFormatting() const { return DataFormatter()->LakhFormatting(); }
    void SetLakhFormatting(bool Value);
    TVexlGrouping Grouping() const { return FIntegerFormatter->Grouping(); }
    void SetGrouping(TVexlGrouping Value);

    // The own formatter's holder record.
    const TFormatSettings& CustomSettings() const;
    // When Value differs: assigned to the own formatter's holder (which turns its
    // UseRegional off), then the change signal.
    void SetCustomSettings(const TFormatSettings& Value);

    // The own formatter's handler.
    const TVexlFormatSettingsEvent& OnCustomFormatting() const;
    void SetOnCustomFormatting(TVexlFormatSettingsEvent Value);

    // Resets the formatter(s) (ResetFormatters), then the change signal.
    void Reset() override;
    // Every owned formatter reports UsingDefaults.
    bool AllDefaults() const override;

    // Whether a published property differs from its default and so is stored.
    virtual bool IsStored(std::string_view PropertyName) const;

    std::string IntToStr(Integer Value) const { return FIntegerFormatter->IntToStr(Value); }
    std::string Int64ToStr(Int64 Value) const { return FIntegerFormatter->Int64ToStr(Value); }
    Integer StrToInt(const std::string& ValueStr) const {
        return FIntegerFormatter->StrToInt(ValueStr);
    }
    Int64 StrToInt64(const std::string& ValueStr) const {
        return FIntegerFormatter->StrToInt64(ValueStr);
    }
    std::string FixedUIntToHex(Cardinal Value) const {
        return FIntegerFormatter->FixedUIntToHex(Value);
    }
    std::string FixedUIntToZeroHex(Cardinal Value, Integer Length) const {
        return FIntegerFormatter->FixedUIntToZeroHex(Value, Length);
    }
    std::string FixedUIntToBinary(Cardinal Value) const {
        return FIntegerFormatter->FixedUIntToBinary(Value);
    }
    Cardinal HexToFixedUInt(const std::string& ValueStr) const {
        return FIntegerFormatter->HexToFixedUInt(ValueStr);
    }

protected:
    // Resets every owned formatter; derived sections add theirs.
    virtual void ResetFormatters();
    // The formatter the shared properties address: the integer formatter here.
    virtual TVexlIntegerFormatter* DataFormatter() const { return FIntegerFormatter.get(); }
    // OnChange when Active.
    void Changed();

    std::unique_ptr<TVexlIntegerFormatter> FIntegerFormatter;
};

class TVexlFloatSection : public TVexlIntegerSection {
public:
    TVexlFloatSection();
    ~TVexlFloatSection() override;

    TVexlFloatFormatter* FloatFormatter() const { return FFloatFormatter.get(); }

    Byte DecimalPlaces() const { return FFloatFormatter->DecimalPlaces(); }
    void SetDecimalPlaces(Byte Value);
    bool TrimTrailingZeroes() const { return FFloatFormatter->TrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool Value);
    bool LeadingZeroes() const { return FFloatFormatter->LeadingZeroes(); }
    void SetLeadingZeroes(bool Value);
    bool BracketsForNegative() const { return FFloatFormatter->BracketsForNegative(); }
    void SetBracketsForNegative(bool Value);
    bool SciRange() const { return FFloatFormatter->SciRange(); }
    void SetSciRange(bool Value);
    // The new value itself is compared with the formatter's (relative 1e-13).
    Double SciMax() const { return FFloatFormatter->SciMax(); }
    void SetSciMax(Double Value);
    Double SciMin() const { return FFloatFormatter->SciMin(); }
    void SetSciMin(Double Value);

    bool AllDefaults() const override;
    bool IsStored(std::string_view PropertyName) const override;

    std::string ExtendedToStr(Extended Value) const {
        return FFloatFormatter->ExtendedToStr(Value);
    }
    std::string ExtendedToStr(Extended Value, Byte vDecimalPlaces) const {
        return FFloatFormatter->ExtendedToStr(Value, vDecimalPlaces);
    }
    std::string ExtendedToSciStr(Extended Value) const {
        return FFloatFormatter->ExtendedToSciStr(Value);
    }
    std::string ExtendedToSciStr(Extended Value, Byte vDecimalPlaces) const {
        return FFloatFormatter->ExtendedToSciStr(Value, vDecimalPlaces);
    }
    std::string DoubleToStr(Double Value) const { return FFloatFormatter->DoubleToStr(Value); }
    std::string DoubleToStr(Double Value, Byte vDecimalPlaces) const {
        return FFloatFormatter->DoubleToStr(Value, vDecimalPlaces);
    }
    Extended StrToExtended(const std::string& ValueStr) const {
        return FFloatFormatter->StrToExtended(ValueStr);
    }
    Double StrToDouble(const std::string& ValueStr) const {
        return FFloatFormatter->StrToDouble(ValueStr);
    }
    void DoubleToStrings(Double Value, Double Factor, std::string& Str1, std::string& Str2) const {
        FFloatFormatter->DoubleToStrings(Value, Factor, Str1, Str2);
    }
    void DoubleToStrings(Double Value, Double Factor1, Double Factor2, std::string& Str1,
                         std::string& Str2, std::string& Str3) const {
        FFloatFormatter->DoubleToStrings(Value, Factor1, Factor2, Str1, Str2, Str3);
    }

protected:
    void ResetFormatters() override;
    TVexlIntegerFormatter* DataFormatter() const override { return FFloatFormatter.get(); }

    std::unique_ptr<TVexlFloatFormatter> FFloatFormatter;
};

class TVexlCurrencySection : public TVexlIntegerSection {
public:
    TVexlCurrencySection();
    ~TVexlCurrencySection() override;

    TVexlCurrencyFormatter* CurrencyFormatter() const { return FCurrencyFormatter.get(); }

    bool ShowCurrencySymbol() const { return FCurrencyFormatter->ShowCurrencySymbol(); }
    void SetShowCurrencySymbol(bool Value);

    bool AllDefaults() const override;
    bool IsStored(std::string_view PropertyName) const override;

protected:
    void ResetFormatters() override;
    TVexlIntegerFormatter* DataFormatter() const override { return FCurrencyFormatter.get(); }

    std::unique_ptr<TVexlCurrencyFormatter> FCurrencyFormatter;
};

class TVexlPercentSection : public TVexlIntegerSection {
public:
    TVexlPercentSection();
    ~TVexlPercentSection() override;

    TVexlPercentFormatter* PercentFormatter() const { return FPercentFormatter.get(); }

    bool ShowPercentSymbol() const { return FPercentFormatter->ShowPercentSymbol(); }
    void SetShowPercentSymbol(bool Value);
    Byte DecimalPlaces() const { return FPercentFormatter->DecimalPlaces(); }
    void SetDecimalPlaces(Byte Value);

    bool AllDefaults() const override;
    bool IsStored(std::string_view PropertyName) const override;

protected:
    void ResetFormatters() override;
    TVexlIntegerFormatter* DataFormatter() const override { return FPercentFormatter.get(); }

    std::unique_ptr<TVexlPercentFormatter> FPercentFormatter;
};

} // namespace vexl
