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
// TVexlFormatSettings

TVexlFormatSettings::TVexlFormatSettings() {
    TVexlFormatSettings::Reset();
}

void TVexlFormatSettings::Reset() {
    TVexlBaseClass::Reset();
    FUseRegional = true;
    FSettings = DefaultFormatSettings();
}

void TVexlFormatSettings::SetFormatSettings(const TFormatSettings& Value) {
    if (FormatSettingsEqual(Value, FSettings)) return;
    FSettings = Value;
    FUseRegional = false;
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

void TVexlFormatSettings::SetUseRegional(bool Value) {
    if (Value == FUseRegional) return;
    FUseRegional = Value;
    if (Value) FSettings = DefaultFormatSettings();
}

TVexlCurrencyFormat TVexlFormatSettings::CurrencyFormat() const {
    return FSettings.CurrencyFormat > 3
               ? cfUnknown
               : static_cast<TVexlCurrencyFormat>(FSettings.CurrencyFormat);
}

TNegativeCurrencyFormat TVexlFormatSettings::NegCurrencyFormat() const {
    return FSettings.NegCurrFormat > 15
               ? ncfUnknown
               : static_cast<TNegativeCurrencyFormat>(FSettings.NegCurrFormat);
}

#define VEXL_HOLDER_SETTER(Name, Type, Field)                                                      \
    void TVexlFormatSettings::Set##Name(Type Value) {                                              \
        if (FUseRegional || FSettings.Field == Value) return;                                      \
        FSettings.Field = Value;                                                                   \
    }

#define VEXL_HOLDER_SEPARATOR(Name)                                                                \
    void TVexlFormatSettings::Set##Name(const std::string& Value) {                                \
        if (FUseRegional || !IsOneCodePoint(Value) || FSettings.Name == Value) return;             \
        FSettings.Name = Value;                                                                    \
    }

VEXL_HOLDER_SETTER(CurrencyString, const std::string&, CurrencyString)
VEXL_HOLDER_SETTER(CurrencyDecimals, Byte, CurrencyDecimals)
VEXL_HOLDER_SETTER(ShortDateFormat, const std::string&, ShortDateFormat)
VEXL_HOLDER_SETTER(LongDateFormat, const std::string&, LongDateFormat)
VEXL_HOLDER_SETTER(ShortTimeFormat, const std::string&, ShortTimeFormat)
VEXL_HOLDER_SETTER(LongTimeFormat, const std::string&, LongTimeFormat)
VEXL_HOLDER_SETTER(TimeAMString, const std::string&, TimeAMString)
VEXL_HOLDER_SETTER(TimePMString, const std::string&, TimePMString)
VEXL_HOLDER_SETTER(TwoDigitYearCenturyWindow, uint16_t, TwoDigitYearCenturyWindow)
VEXL_HOLDER_SEPARATOR(DateSeparator)
VEXL_HOLDER_SEPARATOR(TimeSeparator)
VEXL_HOLDER_SEPARATOR(ListSeparator)
VEXL_HOLDER_SEPARATOR(ThousandSeparator)
VEXL_HOLDER_SEPARATOR(DecimalSeparator)

#undef VEXL_HOLDER_SETTER
#undef VEXL_HOLDER_SEPARATOR

void TVexlFormatSettings::SetCurrencyFormat(TVexlCurrencyFormat Value) {
    if (FUseRegional || FSettings.CurrencyFormat == static_cast<Byte>(Value)) return;
    FSettings.CurrencyFormat = static_cast<Byte>(Value);
}

void TVexlFormatSettings::SetNegCurrencyFormat(TNegativeCurrencyFormat Value) {
    if (FUseRegional || FSettings.NegCurrFormat == static_cast<Byte>(Value)) return;
    FSettings.NegCurrFormat = static_cast<Byte>(Value);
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

void TVexlFormatSettingsSection::SetFormatSettings(const TFormatSettings& Value) {
    if (FormatSettingsEqual(Value, FSettings)) return;
    FSettings = Value;
    FUseRegional = false;
    Changed();
}

void TVexlFormatSettingsSection::SetLocaleName(const std::string& Value) {
    SetFormatSettings(FormatSettingsFromLocale(Value));
}

void TVexlFormatSettingsSection::SetUseRegional(bool Value) {
    if (Value == FUseRegional) return;
    FUseRegional = Value;
    if (Value) FSettings = DefaultFormatSettings();
    Changed();
}

TVexlCurrencyFormat TVexlFormatSettingsSection::CurrencyFormat() const {
    return FSettings.CurrencyFormat > 3
               ? cfUnknown
               : static_cast<TVexlCurrencyFormat>(FSettings.CurrencyFormat);
}

TNegativeCurrencyFormat TVexlFormatSettingsSection::NegCurrencyFormat() const {
    return FSettings.NegCurrFormat > 15
               ? ncfUnknown
               : static_cast<TNegativeCurrencyFormat>(FSettings.NegCurrFormat);
}

template <typename T>
void TVexlFormatSettingsSection::SetField(T TFormatSettings::*Field, const T& Value) {
    if (FUseRegional || FSettings.*Field == Value) return;
    FSettings.*Field = Value;
    Changed();
}

void TVexlFormatSettingsSection::SetSeparator(std::string TFormatSettings::*Field,
                                              const std::string& Value) {
    if (!IsOneCodePoint(Value)) return;
    SetField(Field, Value);
}

void TVexlFormatSettingsSection::SetCurrencyString(const std::string& Value) {
    SetField(&TFormatSettings::CurrencyString, Value);
}
void TVexlFormatSettingsSection::SetCurrencyDecimals(Byte Value) {
    SetField(&TFormatSettings::CurrencyDecimals, Value);
}
void TVexlFormatSettingsSection::SetCurrencyFormat(TVexlCurrencyFormat Value) {
    SetField(&TFormatSettings::CurrencyFormat, static_cast<Byte>(Value));
}
void TVexlFormatSettingsSection::SetNegCurrencyFormat(TNegativeCurrencyFormat Value) {
    SetField(&TFormatSettings::NegCurrFormat, static_cast<Byte>(Value));
}
void TVexlFormatSettingsSection::SetDateSeparator(const std::string& Value) {
    SetSeparator(&TFormatSettings::DateSeparator, Value);
}
void TVexlFormatSettingsSection::SetTimeSeparator(const std::string& Value) {
    SetSeparator(&TFormatSettings::TimeSeparator, Value);
}
void TVexlFormatSettingsSection::SetListSeparator(const std::string& Value) {
    SetSeparator(&TFormatSettings::ListSeparator, Value);
}
void TVexlFormatSettingsSection::SetThousandSeparator(const std::string& Value) {
    SetSeparator(&TFormatSettings::ThousandSeparator, Value);
}
void TVexlFormatSettingsSection::SetDecimalSeparator(const std::string& Value) {
    SetSeparator(&TFormatSettings::DecimalSeparator, Value);
}
void TVexlFormatSettingsSection::SetShortDateFormat(const std::string& Value) {
    SetField(&TFormatSettings::ShortDateFormat, Value);
}
void TVexlFormatSettingsSection::SetLongDateFormat(const std::string& Value) {
    SetField(&TFormatSettings::LongDateFormat, Value);
}
void TVexlFormatSettingsSection::SetShortTimeFormat(const std::string& Value) {
    SetField(&TFormatSettings::ShortTimeFormat, Value);
}
void TVexlFormatSettingsSection::SetLongTimeFormat(const std::string& Value) {
    SetField(&TFormatSettings::LongTimeFormat, Value);
}
void TVexlFormatSettingsSection::SetTimeAMString(const std::string& Value) {
    SetField(&TFormatSettings::TimeAMString, Value);
}
void TVexlFormatSettingsSection::SetTimePMString(const std::string& Value) {
    SetField(&TFormatSettings::TimePMString, Value);
}
void TVexlFormatSettingsSection::SetTwoDigitYearCenturyWindow(uint16_t Value) {
    SetField(&TFormatSettings::TwoDigitYearCenturyWindow, Value);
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
