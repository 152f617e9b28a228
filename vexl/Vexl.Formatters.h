// Format settings and the root of the data formatters.
//
// Every text conversion of the formatters reads its separators, currency conventions and
// date and time patterns from one TFormatSettings record. This unit holds:
//  * TVexlFormatSettings, the holder each data formatter owns (regional or custom state);
//  * TVexlFormatSettingsSection, the same record published as a section of the formatter
//    component;
//  * TVexlBaseDataFormatter, the root of the numeric and date formatters;
//  * TVexlNullFormatter and TVexlNullSection, the text shown for an absent value.
//
// Regional and custom state: while UseRegional is true the record is a snapshot of the
// process-wide default settings and the field setters are ignored; assigning a different
// record (or a locale whose settings differ) makes the state custom, in which the field
// setters work. UseRegional := true (or Reset) returns to the regional state.
//
// Separator fields hold one code point as a std::string; a setter given anything other
// than exactly one code point ignores it, so a record never carries a blank or a
// multi-character separator through these setters.
//
// "Stored" (IsStored) answers whether a published property would be written with the form
// that holds the owning component; names are the property names ("UseRegional",
// "DecimalSeparator", ...). Unknown names are not stored.
#pragma once

#include "Vexl.Classes.h"
#include "Vexl.Globals.h"
#include "Vexl.SysUtils.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vexl {

// Fills CustomSettings with the record a conversion should use; Sender is the formatter.
using TVexlFormatSettingsEvent =
    std::function<void(TObject* Sender, TFormatSettings& CustomSettings)>;

// ---------------------------------------------------------------------------
// TVexlFormatSettingsFields

// The record, its regional state and the field properties, shared by the holder (TBase =
// TVexlBaseClass) and the section (TBase = TVexlBaseSection). While UseRegional is true the
// field setters are ignored. Every setter that changes the record or the state then calls
// RecordChanged, which the section turns into its change signal.
template <typename TBase>
class TVexlFormatSettingsFields : public TBase {
public:
    const TFormatSettings& FormatSettings() const { return FSettings; }
    // Nothing when Value equals the record (FormatSettingsEqual); otherwise stores it and
    // the state becomes custom.
    void SetFormatSettings(const TFormatSettings& Value);

    const std::string& LocaleName() const { return FLocaleName; }

    bool UseRegional() const { return FUseRegional; }
    // Nothing when unchanged; true also takes a fresh copy of the default settings.
    void SetUseRegional(bool Value);

    // Field access; setters are ignored in the regional state, and the separator setters
    // also when the value is not exactly one code point.
    std::string CurrencyString() const { return FSettings.CurrencyString; }
    void SetCurrencyString(const std::string& Value);
    Byte CurrencyDecimals() const { return FSettings.CurrencyDecimals; }
    void SetCurrencyDecimals(Byte Value);
    // cfUnknown when the stored value exceeds 3.
    TVexlCurrencyFormat CurrencyFormat() const;
    void SetCurrencyFormat(TVexlCurrencyFormat Value);
    // ncfUnknown when the stored value exceeds 15.
    TNegativeCurrencyFormat NegCurrencyFormat() const;
    void SetNegCurrencyFormat(TNegativeCurrencyFormat Value);
    std::string DateSeparator() const { return FSettings.DateSeparator; }
    void SetDateSeparator(const std::string& Value);
    std::string TimeSeparator() const { return FSettings.TimeSeparator; }
    void SetTimeSeparator(const std::string& Value);
    std::string ListSeparator() const { return FSettings.ListSeparator; }
    void SetListSeparator(const std::string& Value);
    std::string ThousandSeparator() const { return FSettings.ThousandSeparator; }
    void SetThousandSeparator(const std::string& Value);
    std::string DecimalSeparator() const { return FSettings.DecimalSeparator; }
    void SetDecimalSeparator(const std::string& Value);
    std::string ShortDateFormat() const { return FSettings.ShortDateFormat; }
    void SetShortDateFormat(const std::string& Value);
    std::string LongDateFormat() const { return FSettings.LongDateFormat; }
    void SetLongDateFormat(const std::string& Value);
    std::string ShortTimeFormat() const { return FSettings.ShortTimeFormat; }
    void SetShortTimeFormat(const std::string& Value);
    std::string LongTimeFormat() const { return FSettings.LongTimeFormat; }
    void SetLongTimeFormat(const std::string& Value);
    std::string TimeAMString() const { return FSettings.TimeAMString; }
    void SetTimeAMString(const std::string& Value);
    std::string TimePMString() const { return FSettings.TimePMString; }
    void SetTimePMString(const std::string& Value);
    uint16_t TwoDigitYearCenturyWindow() const { return FSettings.TwoDigitYearCenturyWindow; }
    void SetTwoDigitYearCenturyWindow(uint16_t Value);

protected:
    // After a setter changed the record or the regional state; nothing here.
    virtual void RecordChanged() {}

    TFormatSettings FSettings;
    bool FUseRegional = true;
    std::string FLocaleName;

private:
    template <typename T>
    void SetField(T TFormatSettings::*Field, const T& Value);
    void SetSeparator(std::string TFormatSettings::*Field, const std::string& Value);
};

extern template class TVexlFormatSettingsFields<TVexlBaseClass>;
extern template class TVexlFormatSettingsFields<TVexlBaseSection>;

// ---------------------------------------------------------------------------
// TVexlFormatSettings

// The format-settings holder inside every data formatter. Sends no change notification.
class TVexlFormatSettings : public TVexlFormatSettingsFields<TVexlBaseClass> {
public:
    TVexlFormatSettings();

    // UseRegional := true and the record := a copy of the default settings; the locale
    // name is left as it is.
    void Reset() override;

    // Nothing when unchanged. A non-blank name makes the state custom, stores the name and
    // assigns that locale's settings; a blank name sets UseRegional true.
    void SetLocaleName(const std::string& Value);
};

// ---------------------------------------------------------------------------
// TVexlFormatSettingsSection

// The format-settings record published as a section. Every effective change gives the
// change signal: OnChange (with the section as sender) when the section is Active.
class TVexlFormatSettingsSection : public TVexlFormatSettingsFields<TVexlBaseSection> {
public:
    TVexlFormatSettingsSection();

    // UseRegional := true, the record := a copy of the default settings, then the change
    // signal (always).
    void Reset() override;
    // True exactly when UseRegional is true.
    bool AllDefaults() const override { return FUseRegional; }

    // The section keeps no locale name: LocaleName is always blank. Takes the named
    // locale's settings; when they differ from the record, the record is replaced,
    // UseRegional becomes false and the change signal is given.
    void SetLocaleName(const std::string& Value);

    // "Active" when false; "UseRegional" when false; the sixteen field properties only
    // when UseRegional is false; "LocaleName" and "AllDefaults" never.
    bool IsStored(std::string_view PropertyName) const;

protected:
    // OnChange when Active.
    void Changed();
    // Every effective change of the record or the state gives the change signal.
    void RecordChanged() override { Changed(); }
};

// ---------------------------------------------------------------------------
// TVexlBaseDataFormatter

// The root of every data formatter: the owned settings holder, the blank-when-zero flag and
// the custom-formatting event. Property writes that change a value notify the observers.
class TVexlBaseDataFormatter : public TVexlBaseClass {
public:
    TVexlBaseDataFormatter();
    ~TVexlBaseDataFormatter() override;

    // BlankWhenZero := false and the holder's record := the default settings.
    void Reset() override;

    // The owned settings holder (the record read directly, without the custom-formatting
    // event).
    TVexlFormatSettings* Settings() const { return FSettings.get(); }

    virtual bool BlankWhenZero() const { return FBlankWhenZero; }
    virtual void SetBlankWhenZero(bool Value);
    // The record every conversion uses: filled by OnCustomFormatting when it is set (a
    // fresh record handed to the handler), otherwise the holder's record. A handler that
    // raises propagates to the caller.
    virtual TFormatSettings CustomSettings() const;
    // BlankWhenZero false and the holder's record equal to the default settings; each
    // descendant adds its own fields.
    virtual bool UsingDefaults() const;

    TVexlFormatSettingsEvent OnCustomFormatting;

protected:
    // Notifies the observers (for use by property setters).
    void Changed() { NotifyObservers(); }

    std::unique_ptr<TVexlFormatSettings> FSettings;
    bool FBlankWhenZero = false;
};

// ---------------------------------------------------------------------------
// Null formatter and section

// The text shown for an absent value.
class TVexlNullFormatter : public TVexlBaseClass {
public:
    TVexlNullFormatter();

    // NullStr := "<empty>" (general text, default language); BlankWhenNull := false.
    void Reset() override;

    // Empty while BlankWhenNull is true; otherwise the stored text.
    virtual std::string NullStr() const;
    // Stores a value that differs from the stored text and notifies the observers.
    virtual void SetNullStr(const std::string& Value);
    virtual bool BlankWhenNull() const { return FBlankWhenNull; }
    virtual void SetBlankWhenNull(bool Value);

    // The stored text equals "<empty>" and BlankWhenNull is false.
    bool UsingDefaults() const;

protected:
    std::string FNullStr;
    bool FBlankWhenNull = false;
};

class TVexlNullSection : public TVexlBaseSection {
public:
    TVexlNullSection();
    ~TVexlNullSection() override;

    TVexlNullFormatter* NullFormatter() const { return FNullFormatter.get(); }

    // The formatter's reading (empty while BlankWhenNull is true).
    std::string NullStr() const { return FNullFormatter->NullStr(); }
    // When Value differs from the formatter's reading: written to the formatter, then the
    // change signal.
    void SetNullStr(const std::string& Value);
    bool BlankWhenNull() const { return FNullFormatter->BlankWhenNull(); }
    void SetBlankWhenNull(bool Value);

    // Resets the formatter, then the change signal.
    void Reset() override;
    // The formatter's UsingDefaults.
    bool AllDefaults() const override;

    // "NullStr" when its reading differs from "<empty>"; "BlankWhenNull" when true;
    // "Active" when false.
    bool IsStored(std::string_view PropertyName) const;

protected:
    void Changed();

    std::unique_ptr<TVexlNullFormatter> FNullFormatter;
};

} // namespace vexl
