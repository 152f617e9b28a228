// TVexlFormatter: the one component through which the application turns values into text
// and back. It owns a format-settings section and six data sections (absent values,
// integers, floats, currencies, percentages, dates); every data section takes its
// separators from the component's record at the moment of each conversion, so a separator
// changed in one place changes every conversion.
//
// Change order: a change in a section reaches the component's observers first, then the
// section's own event (OnFloatSettingsChange, ...), then OnChange. A change of the format
// settings also writes the new record into the integer, float, currency, percent and date
// sections, in that order, each of which passes on its own change before the next.
//
// Nothing is passed on while the component is loaded from its form (Loading() .. Loaded())
// or between BeginUpdate and EndUpdate. Loaded tells the observers once and calls no event.
// EndUpdate (the outermost one) passes on what was held back as one change: the observers
// once, then the event of every section that changed (in section order), then OnChange
// once.
#pragma once

#include "Vexl.Classes.h"
#include "Vexl.Formatters.Date.h"
#include "Vexl.Formatters.Numeric.h"
#include "Vexl.Formatters.h"

#include <memory>
#include <string>
#include <string_view>

namespace vexl {

class TVexlFormatter : public TVexlBaseComponent {
public:
    explicit TVexlFormatter(TComponent* AOwner = nullptr);
    ~TVexlFormatter() override;

    // The platform's end of loading, then the data sections take the component's record
    // (silently) and the observers are told once. No event is called.
    void Loaded() override;

    // Holds back change passing until the matching EndUpdate; calls nest.
    void BeginUpdate();
    // Ends one BeginUpdate; the outermost passes on what was held back. Without a pending
    // BeginUpdate it does nothing.
    void EndUpdate();
    bool InUpdate() const { return FInUpdate; }

    // Sections (owned; nullptr only while the component is being destroyed).
    TVexlFormatSettingsSection* FormatSettings() const { return FFormatSettings.get(); }
    TVexlNullSection* NullSettings() const { return FNullSettings.get(); }
    TVexlIntegerSection* IntegerSettings() const { return FIntegerSettings.get(); }
    TVexlFloatSection* FloatSettings() const { return FFloatSettings.get(); }
    TVexlCurrencySection* CurrencySettings() const { return FCurrencySettings.get(); }
    TVexlPercentSection* PercentSettings() const { return FPercentSettings.get(); }
    TVexlDateSection* DateSettings() const { return FDateSettings.get(); }

    // A copy of the format-settings section's record.
    TFormatSettings FormatSettingsRecord() const;
    // The formatter owned by the matching section.
    TVexlNullFormatter* NullFormatter() const;
    TVexlIntegerFormatter* IntegerFormatter() const;
    TVexlFloatFormatter* FloatFormatter() const;
    TVexlCurrencyFormatter* CurrencyFormatter() const;
    TVexlPercentFormatter* PercentFormatter() const;
    TVexlDateFormatter* DateFormatter() const;

    // Conversions, forwarded to the named section.
    std::string IntToStr(Integer Value) const;
    std::string Int64ToStr(Int64 Value) const;
    Integer StrToInt(const std::string& ValueStr) const;
    Int64 StrToInt64(const std::string& ValueStr) const;
    Cardinal HexToFixedUInt(const std::string& ValueStr) const;
    std::string FixedUIntToHex(Cardinal Value) const;
    std::string FixedUIntToZeroHex(Cardinal Value, Integer Length) const;
    std::string DoubleToStr(Double Value) const;
    std::string ExtendedToStr(Extended Value) const;
    std::string ExtendedToStr(Extended Value, Byte vDecimalPlaces) const;
    std::string ExtendedToSciStr(Extended Value) const;
    std::string ExtendedToSciStr(Extended Value, Byte vDecimalPlaces) const;
    Extended StrToExtended(const std::string& ValueStr) const;
    std::string TimeToStr(TDateTime DT) const;
    std::string DateToStr(TDateTime DT) const;
    TDateTime StrToTime(const std::string& TimeStr) const;
    TDateTime StrToDate(const std::string& DateStr, TVexlYearImplied YearImplied) const;

    // Whether a property of the component itself is stored with the form: the sections are
    // always (their own IsStored decides for each of their properties), "Version" never.
    bool IsStored(std::string_view PropertyName) const;

    TNotifyEvent OnFormatSettingsChange;
    TNotifyEvent OnNullSettingsChange;
    TNotifyEvent OnIntegerSettingsChange;
    TNotifyEvent OnFloatSettingsChange;
    TNotifyEvent OnCurrencySettingsChange;
    TNotifyEvent OnPercentSettingsChange;
    TNotifyEvent OnDateSettingsChange;
    TNotifyEvent OnChange;

protected:
    // The change operations, run by the sections' OnChange.
    virtual void FormatSettingsChanged(TObject* Sender);
    virtual void NullSettingsChanged(TObject* Sender);
    virtual void IntegerSettingsChanged(TObject* Sender);
    virtual void FloatSettingsChanged(TObject* Sender);
    virtual void CurrencySettingsChanged(TObject* Sender);
    virtual void PercentSettingsChanged(TObject* Sender);
    virtual void DateSettingsChanged(TObject* Sender);

    // Fills CustomSettings with a copy of FormatSettingsRecord (the data sections'
    // OnCustomFormatting).
    void SupplyFormatSettings(TObject* Sender, TFormatSettings& CustomSettings) const;

    bool FInUpdate = false;
    std::unique_ptr<TVexlFormatSettingsSection> FFormatSettings;
    std::unique_ptr<TVexlNullSection> FNullSettings;
    std::unique_ptr<TVexlIntegerSection> FIntegerSettings;
    std::unique_ptr<TVexlFloatSection> FFloatSettings;
    std::unique_ptr<TVexlCurrencySection> FCurrencySettings;
    std::unique_ptr<TVexlPercentSection> FPercentSettings;
    std::unique_ptr<TVexlDateSection> FDateSettings;

private:
    // Which sections changed while changes were held back (bit per section, in order).
    enum : unsigned {
        pcFormat = 1,
        pcNull = 2,
        pcInteger = 4,
        pcFloat = 8,
        pcCurrency = 16,
        pcPercent = 32,
        pcDate = 64
    };
    // True when the change must be held back (loading, in update, or a silent sync); in an
    // update the section's bit is remembered.
    bool HoldBack(unsigned Section);
    // Passes a section's change on: observers, its event, OnChange.
    void PassOn(const TNotifyEvent& Event);
    // Writes the component's record into the data sections without passing their changes
    // on; returns the bits of the sections whose record differed.
    unsigned SyncDataSections();
    // Writes the component's record into one data section's holder without passing that on
    // (a reset of the section puts the default record there).
    template <typename TSection>
    void SyncSection(TSection& Section);
    // Writes the component's record into the data sections, each passing on its change.
    void PushDataSections();

    int FUpdateCount = 0;
    unsigned FPending = 0;
    bool FSilent = false;
};

// The number format the calculator shows its values in (the desktop application's shared
// formatter and the command line's --app-format): 4 decimal places, trailing zeroes
// trimmed, no leading zeroes, thousands grouped (no lakh grouping), scientific notation
// outside 1E-7 .. 1E9, percentages with 2 decimals. The separators are left as they are.
// The formatter's observers hear of the change once.
void SetCalculatorNumberFormat(TVexlFormatter& Formatter);

} // namespace vexl
