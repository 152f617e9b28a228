#include "Vexl.Formatters.h"

#include "Vexl.Resources.Globals.h"

namespace vexl {

namespace {

// A separator is one code point; anything else is not taken.
bool IsOneCodePoint(const std::string& Value) {
    return CharLength(Value) == 1;
}

std::string EmptyText() {
    return GlobalText(egtEmpty);
}

} // namespace

// ---------------------------------------------------------------------------
// TVexlFormatSettingsFields

template <typename TBase>
void TVexlFormatSettingsFields<TBase>::SetFormatSettings(const TFormatSettings& Value) {
    if (FormatSettingsEqual(Value, FSettings)) return;
    FSettings = Value;
    FUseRegional = false;
    RecordChanged();
}

template <typename TBase>
void TVexlFormatSettingsFields<TBase>::SetUseRegional(bool Value) {
    if (Value == FUseRegional) return;
    FUseRegional = Value;
    if (Value) FSettings = DefaultFormatSettings();
    RecordChanged();
}

template <typename TBase>
TVexlCurrencyFormat TVexlFormatSettingsFields<TBase>::CurrencyFormat() const {
    return FSettings.CurrencyFormat > 3
               ? cfUnknown
               : static_cast<TVexlCurrencyFormat>(FSettings.CurrencyFormat);
}

template <typename TBase>
TNegativeCurrencyFormat TVexlFormatSettingsFields<TBase>::NegCurrencyFormat() const {
    return FSettings.NegCurrFormat > 15
               ? ncfUnknown
               : static_cast<TNegativeCurrencyFormat>(FSettings.NegCurrFormat);
}

template <typename TBase>
template <typename T>
void TVexlFormatSettingsFields<TBase>::SetField(T TFormatSettings::*Field, const T& Value) {
    if (FUseRegional || FSettings.*Field == Value) return;
    FSettings.*Field = Value;
    RecordChanged();
}

template <typename TBase>
void TVexlFormatSettingsFields<TBase>::SetSeparator(std::string TFormatSettings::*Field,
                                                    const std::string& Value) {
    if (!IsOneCodePoint(Value)) return;
    SetField(Field, Value);
}

// Setter Name of a field of type Type, stored in the record field Field (as Stored).
#define VEXL_FIELD_SETTER(Name, Type, Stored, Field)                                               \
    template <typename TBase>                                                                      \
    void TVexlFormatSettingsFields<TBase>::Set##Name(Type Value) {                                 \
        SetField<Stored>(&TFormatSettings::Field, Value);                                          \
    }

#define VEXL_SEPARATOR_SETTER(Name)                                                                \
    template <typename TBase>                                                                      \
    void TVexlFormatSettingsFields<TBase>::Set##Name(const std::string& Value) {                   \
        SetSeparator(&TFormatSettings::Name, Value);                                               \
    }

VEXL_FIELD_SETTER(CurrencyString, const std::string&, std::string, CurrencyString)
VEXL_FIELD_SETTER(CurrencyDecimals, Byte, Byte, CurrencyDecimals)
VEXL_FIELD_SETTER(CurrencyFormat, TVexlCurrencyFormat, Byte, CurrencyFormat)
VEXL_FIELD_SETTER(NegCurrencyFormat, TNegativeCurrencyFormat, Byte, NegCurrFormat)
VEXL_FIELD_SETTER(ShortDateFormat, const std::string&, std::string, ShortDateFormat)
VEXL_FIELD_SETTER(LongDateFormat, const std::string&, std::string, LongDateFormat)
VEXL_FIELD_SETTER(ShortTimeFormat, const std::string&, std::string, ShortTimeFormat)
VEXL_FIELD_SETTER(LongTimeFormat, const std::string&, std::string, LongTimeFormat)
VEXL_FIELD_SETTER(TimeAMString, const std::string&, std::string, TimeAMString)
VEXL_FIELD_SETTER(TimePMString, const std::string&, std::string, TimePMString)
VEXL_FIELD_SETTER(TwoDigitYearCenturyWindow, uint16_t, uint16_t, TwoDigitYearCenturyWindow)
VEXL_SEPARATOR_SETTER(DateSeparator)
VEXL_SEPARATOR_SETTER(TimeSeparator)
VEXL_SEPARATOR_SETTER(ListSeparator)
VEXL_SEPARATOR_SETTER(ThousandSeparator)
VEXL_SEPARATOR_SETTER(DecimalSeparator)

#undef VEXL_FIELD_SETTER
#undef VEXL_SEPARATOR_SETTER

template class TVexlFormatSettingsFields<TVexlBaseClass>;
template class TVexlFormatSettingsFields<TVexlBaseSection>;

// ---------------------------------------------------------------------------
// TVexlFormatSettings

TVexlFormatSettings::TVexlFormatSettings() {
    TVexlFormatSettings::Reset();
}

void TVexlFormatSettings::Reset() {
    TVexlBaseClass::Reset();
    FUseRegional = true;
    FSettings = DefaultFormatSettings();
}

void TVexlFormatSettings::SetLocaleName(const std::string& Value) {
    if (Value == FLocaleName) return;
    if (Trim(Value).empty()) {
        FLocaleName = Value;
        SetUseRegional(true);
        return;
    }
    FUseRegional = false;
    FLocaleName = Value;
    SetFormatSettings(FormatSettingsFromLocale(Value));
}

// ---------------------------------------------------------------------------
// TVexlFormatSettingsSection

TVexlFormatSettingsSection::TVexlFormatSettingsSection() {
    FUseRegional = true;
    FSettings = DefaultFormatSettings();
}

void TVexlFormatSettingsSection::Changed() {
    if (Active()) DoChange();
}

void TVexlFormatSettingsSection::Reset() {
    TVexlBaseSection::Reset();
    FUseRegional = true;
    FSettings = DefaultFormatSettings();
    Changed();
}

void TVexlFormatSettingsSection::SetLocaleName(const std::string& Value) {
    SetFormatSettings(FormatSettingsFromLocale(Value));
}

bool TVexlFormatSettingsSection::IsStored(std::string_view PropertyName) const {
    static constexpr std::string_view Fields[] = {
        "CurrencyString",    "CurrencyDecimals", "TimeAMString",      "TimePMString",
        "ShortDateFormat",   "LongDateFormat",   "ShortTimeFormat",   "LongTimeFormat",
        "ThousandSeparator", "DecimalSeparator", "DateSeparator",     "TimeSeparator",
        "ListSeparator",     "CurrencyFormat",   "NegCurrencyFormat", "TwoDigitYearCenturyWindow"};
    if (PropertyName == "Active") return !Active();
    if (PropertyName == "UseRegional") return !FUseRegional;
    for (std::string_view Field : Fields)
        if (PropertyName == Field) return !FUseRegional;
    return false;
}

// ---------------------------------------------------------------------------
// TVexlBaseDataFormatter

TVexlBaseDataFormatter::TVexlBaseDataFormatter()
    : FSettings(std::make_unique<TVexlFormatSettings>()) {
    TVexlBaseDataFormatter::Reset();
}

TVexlBaseDataFormatter::~TVexlBaseDataFormatter() {
    // The observers hear of the end while the settings holder still exists.
    TeardownInstance();
}

void TVexlBaseDataFormatter::Reset() {
    TVexlBaseClass::Reset();
    FBlankWhenZero = false;
    FSettings->SetFormatSettings(DefaultFormatSettings());
}

void TVexlBaseDataFormatter::SetBlankWhenZero(bool Value) {
    if (Value == FBlankWhenZero) return;
    FBlankWhenZero = Value;
    Changed();
}

TFormatSettings TVexlBaseDataFormatter::CustomSettings() const {
    if (OnCustomFormatting) {
        TFormatSettings Record;
        OnCustomFormatting(const_cast<TVexlBaseDataFormatter*>(this), Record);
        return Record;
    }
    return FSettings->FormatSettings();
}

bool TVexlBaseDataFormatter::UsingDefaults() const {
    return !FBlankWhenZero &&
           FormatSettingsEqual(FSettings->FormatSettings(), DefaultFormatSettings());
}

// ---------------------------------------------------------------------------
// TVexlNullFormatter

TVexlNullFormatter::TVexlNullFormatter() {
    TVexlNullFormatter::Reset();
}

void TVexlNullFormatter::Reset() {
    TVexlBaseClass::Reset();
    FNullStr = EmptyText();
    FBlankWhenNull = false;
}

std::string TVexlNullFormatter::NullStr() const {
    return FBlankWhenNull ? std::string() : FNullStr;
}

void TVexlNullFormatter::SetNullStr(const std::string& Value) {
    if (Value == FNullStr) return;
    FNullStr = Value;
    NotifyObservers();
}

void TVexlNullFormatter::SetBlankWhenNull(bool Value) {
    if (Value == FBlankWhenNull) return;
    FBlankWhenNull = Value;
    NotifyObservers();
}

bool TVexlNullFormatter::UsingDefaults() const {
    return FNullStr == EmptyText() && !FBlankWhenNull;
}

// ---------------------------------------------------------------------------
// TVexlNullSection

TVexlNullSection::TVexlNullSection() : FNullFormatter(std::make_unique<TVexlNullFormatter>()) {}

TVexlNullSection::~TVexlNullSection() = default;

void TVexlNullSection::Changed() {
    if (Active()) DoChange();
}

void TVexlNullSection::SetNullStr(const std::string& Value) {
    if (Value == FNullFormatter->NullStr()) return;
    FNullFormatter->SetNullStr(Value);
    Changed();
}

void TVexlNullSection::SetBlankWhenNull(bool Value) {
    if (Value == FNullFormatter->BlankWhenNull()) return;
    FNullFormatter->SetBlankWhenNull(Value);
    Changed();
}

void TVexlNullSection::Reset() {
    TVexlBaseSection::Reset();
    FNullFormatter->Reset();
    Changed();
}

bool TVexlNullSection::AllDefaults() const {
    return FNullFormatter->UsingDefaults();
}

bool TVexlNullSection::IsStored(std::string_view PropertyName) const {
    if (PropertyName == "Active") return !Active();
    if (PropertyName == "NullStr") return FNullFormatter->NullStr() != EmptyText();
    if (PropertyName == "BlankWhenNull") return FNullFormatter->BlankWhenNull();
    return false;
}

} // namespace vexl
