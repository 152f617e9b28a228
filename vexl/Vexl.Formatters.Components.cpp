#include "Vexl.Formatters.Components.h"

namespace vexl {

TVexlFormatter::TVexlFormatter(TComponent* AOwner) : TVexlBaseComponent(AOwner) {
    FInUpdate = false;
    FFormatSettings = std::make_unique<TVexlFormatSettingsSection>();
    FNullSettings = std::make_unique<TVexlNullSection>();
    FIntegerSettings = std::make_unique<TVexlIntegerSection>();
    FFloatSettings = std::make_unique<TVexlFloatSection>();
    FCurrencySettings = std::make_unique<TVexlCurrencySection>();
    FPercentSettings = std::make_unique<TVexlPercentSection>();
    FDateSettings = std::make_unique<TVexlDateSection>();

    // Every conversion of the data sections uses the component's record of the moment.
    auto Supply = [this](TObject* Sender, TFormatSettings& Record) {
        SupplyFormatSettings(Sender, Record);
    };
    FIntegerSettings->SetOnCustomFormatting(Supply);
    FFloatSettings->SetOnCustomFormatting(Supply);
    FCurrencySettings->SetOnCustomFormatting(Supply);
    FPercentSettings->SetOnCustomFormatting(Supply);
    FDateSettings->SetOnCustomFormatting(Supply);

    FFormatSettings->OnChange = [this](TObject* Sender) { FormatSettingsChanged(Sender); };
    FNullSettings->OnChange = [this](TObject* Sender) { NullSettingsChanged(Sender); };
    FIntegerSettings->OnChange = [this](TObject* Sender) { IntegerSettingsChanged(Sender); };
    FFloatSettings->OnChange = [this](TObject* Sender) { FloatSettingsChanged(Sender); };
    FCurrencySettings->OnChange = [this](TObject* Sender) { CurrencySettingsChanged(Sender); };
    FPercentSettings->OnChange = [this](TObject* Sender) { PercentSettingsChanged(Sender); };
    FDateSettings->OnChange = [this](TObject* Sender) { DateSettingsChanged(Sender); };
}

TVexlFormatter::~TVexlFormatter() {
    OnChange = nullptr;
    // No section passes a change on while the component goes.
    FSilent = true;
    FDateSettings->SetOnCustomFormatting(nullptr);
    FDateSettings.reset();
    FPercentSettings->SetOnCustomFormatting(nullptr);
    FPercentSettings.reset();
    FCurrencySettings->SetOnCustomFormatting(nullptr);
    FCurrencySettings.reset();
    FFloatSettings->SetOnCustomFormatting(nullptr);
    FFloatSettings.reset();
    FIntegerSettings->SetOnCustomFormatting(nullptr);
    FIntegerSettings.reset();
    FNullSettings.reset();
    FFormatSettings.reset();
    // The linked controls hear of the end once, while this object is still a formatter.
    TeardownInstance();
}

// ---------------------------------------------------------------------------
// Loading and updates

void TVexlFormatter::Loaded() {
    TVexlBaseComponent::Loaded();
    // The record read from the form reaches the data sections' own holders (whose
    // separators the engine reads directly) without passing on any change.
    SyncDataSections();
    NotifyObservers();
}

void TVexlFormatter::BeginUpdate() {
    ++FUpdateCount;
    FInUpdate = true;
}

void TVexlFormatter::EndUpdate() {
    if (FUpdateCount == 0) return;
    if (--FUpdateCount > 0) return;
    FInUpdate = false;
    unsigned Pending = FPending;
    FPending = 0;
    if (Pending == 0 || IsLoading() || IsDestroying()) return;
    // The data sections' holders take the component's record again (a section reset in
    // the update put the default record there); a format change counts as their change.
    const unsigned Differed = SyncDataSections();
    if (Pending & pcFormat) Pending |= Differed;
    NotifyObservers();
    const TNotifyEvent* Events[] = {&OnFormatSettingsChange,   &OnNullSettingsChange,
                                    &OnIntegerSettingsChange,  &OnFloatSettingsChange,
                                    &OnCurrencySettingsChange, &OnPercentSettingsChange,
                                    &OnDateSettingsChange};
    for (unsigned Index = 0; Index < 7; ++Index)
        if ((Pending & (1u << Index)) && *Events[Index]) (*Events[Index])(this);
    if (OnChange) OnChange(this);
}

bool TVexlFormatter::HoldBack(unsigned Section) {
    if (FSilent || IsLoading() || IsDestroying()) return true;
    if (FInUpdate) {
        FPending |= Section;
        return true;
    }
    return false;
}

void TVexlFormatter::PassOn(const TNotifyEvent& Event) {
    NotifyObservers();
    if (Event) Event(this);
    if (OnChange) OnChange(this);
}

unsigned TVexlFormatter::SyncDataSections() {
    const TFormatSettings Record = FormatSettingsRecord();
    unsigned Differed = 0;
    const bool WasSilent = FSilent;
    FSilent = true;
    auto Sync = [&](auto& Section, unsigned Bit) {
        if (!FormatSettingsEqual(Section->CustomSettings(), Record)) {
            Section->SetCustomSettings(Record);
            Differed |= Bit;
        }
    };
    Sync(FIntegerSettings, pcInteger);
    Sync(FFloatSettings, pcFloat);
    Sync(FCurrencySettings, pcCurrency);
    Sync(FPercentSettings, pcPercent);
    Sync(FDateSettings, pcDate);
    FSilent = WasSilent;
    return Differed;
}

template <typename TSection>
void TVexlFormatter::SyncSection(TSection& Section) {
    const TFormatSettings Record = FormatSettingsRecord();
    if (FormatSettingsEqual(Section.CustomSettings(), Record)) return;
    const bool WasSilent = FSilent;
    FSilent = true;
    Section.SetCustomSettings(Record);
    FSilent = WasSilent;
}

void TVexlFormatter::PushDataSections() {
    const TFormatSettings Record = FormatSettingsRecord();
    FIntegerSettings->SetCustomSettings(Record);
    FFloatSettings->SetCustomSettings(Record);
    FCurrencySettings->SetCustomSettings(Record);
    FPercentSettings->SetCustomSettings(Record);
    FDateSettings->SetCustomSettings(Record);
}

// ---------------------------------------------------------------------------
// Change operations

void TVexlFormatter::FormatSettingsChanged(TObject* Sender) {
    if (HoldBack(pcFormat)) return;
    NotifyObservers();
    PushDataSections();
    if (OnFormatSettingsChange) OnFormatSettingsChange(this);
    if (OnChange) OnChange(this);
}

void TVexlFormatter::NullSettingsChanged(TObject* Sender) {
    if (HoldBack(pcNull)) return;
    PassOn(OnNullSettingsChange);
}

void TVexlFormatter::IntegerSettingsChanged(TObject* Sender) {
    if (HoldBack(pcInteger)) return;
    SyncSection(*FIntegerSettings);
    PassOn(OnIntegerSettingsChange);
}

void TVexlFormatter::FloatSettingsChanged(TObject* Sender) {
    if (HoldBack(pcFloat)) return;
    SyncSection(*FFloatSettings);
    PassOn(OnFloatSettingsChange);
}

void TVexlFormatter::CurrencySettingsChanged(TObject* Sender) {
    if (HoldBack(pcCurrency)) return;
    SyncSection(*FCurrencySettings);
    PassOn(OnCurrencySettingsChange);
}

void TVexlFormatter::PercentSettingsChanged(TObject* Sender) {
    if (HoldBack(pcPercent)) return;
    SyncSection(*FPercentSettings);
    PassOn(OnPercentSettingsChange);
}

void TVexlFormatter::DateSettingsChanged(TObject* Sender) {
    if (HoldBack(pcDate)) return;
    SyncSection(*FDateSettings);
    PassOn(OnDateSettingsChange);
}

void TVexlFormatter::SupplyFormatSettings(TObject* Sender, TFormatSettings& CustomSettings) const {
    CustomSettings = FormatSettingsRecord();
}

// ---------------------------------------------------------------------------
// Access

TFormatSettings TVexlFormatter::FormatSettingsRecord() const {
    return FFormatSettings ? FFormatSettings->FormatSettings() : DefaultFormatSettings();
}

TVexlNullFormatter* TVexlFormatter::NullFormatter() const {
    return FNullSettings ? FNullSettings->NullFormatter() : nullptr;
}
TVexlIntegerFormatter* TVexlFormatter::IntegerFormatter() const {
    return FIntegerSettings ? FIntegerSettings->IntegerFormatter() : nullptr;
}
TVexlFloatFormatter* TVexlFormatter::FloatFormatter() const {
    return FFloatSettings ? FFloatSettings->FloatFormatter() : nullptr;
}
TVexlCurrencyFormatter* TVexlFormatter::CurrencyFormatter() const {
    return FCurrencySettings ? FCurrencySettings->CurrencyFormatter() : nullptr;
}
TVexlPercentFormatter* TVexlFormatter::PercentFormatter() const {
    return FPercentSettings ? FPercentSettings->PercentFormatter() : nullptr;
}
TVexlDateFormatter* TVexlFormatter::DateFormatter() const {
    return FDateSettings ? FDateSettings->DateFormatter() : nullptr;
}

bool TVexlFormatter::IsStored(std::string_view PropertyName) const {
    return PropertyName == "FormatSettings" || PropertyName == "NullSettings" ||
           PropertyName == "IntegerSettings" || PropertyName == "FloatSettings" ||
           PropertyName == "CurrencySettings" || PropertyName == "PercentSettings" ||
           PropertyName == "DateSettings";
}

// ---------------------------------------------------------------------------
// Conversions

std::string TVexlFormatter::IntToStr(Integer Value) const {
    return FIntegerSettings->IntToStr(Value);
}
std::string TVexlFormatter::Int64ToStr(Int64 Value) const {
    return FIntegerSettings->Int64ToStr(Value);
}
Integer TVexlFormatter::StrToInt(const std::string& ValueStr) const {
    return FIntegerSettings->StrToInt(ValueStr);
}
Int64 TVexlFormatter::StrToInt64(const std::string& ValueStr) const {
    return FIntegerSettings->StrToInt64(ValueStr);
}
Cardinal TVexlFormatter::HexToFixedUInt(const std::string& ValueStr) const {
    return FIntegerSettings->HexToFixedUInt(ValueStr);
}
std::string TVexlFormatter::FixedUIntToHex(Cardinal Value) const {
    return FIntegerSettings->FixedUIntToHex(Value);
}
std::string TVexlFormatter::FixedUIntToZeroHex(Cardinal Value, Integer Length) const {
    return FIntegerSettings->FixedUIntToZeroHex(Value, Length);
}
std::string TVexlFormatter::DoubleToStr(Double Value) const {
    return FFloatSettings->DoubleToStr(Value);
}
std::string TVexlFormatter::ExtendedToStr(Extended Value) const {
    return FFloatSettings->ExtendedToStr(Value);
}
std::string TVexlFormatter::ExtendedToStr(Extended Value, Byte vDecimalPlaces) const {
    return FFloatSettings->ExtendedToStr(Value, vDecimalPlaces);
}
std::string TVexlFormatter::ExtendedToSciStr(Extended Value) const {
    return FFloatSettings->ExtendedToSciStr(Value);
}
std::string TVexlFormatter::ExtendedToSciStr(Extended Value, Byte vDecimalPlaces) const {
    return FFloatSettings->ExtendedToSciStr(Value, vDecimalPlaces);
}
Extended TVexlFormatter::StrToExtended(const std::string& ValueStr) const {
    return FFloatSettings->StrToExtended(ValueStr);
}
std::string TVexlFormatter::TimeToStr(TDateTime DT) const {
    return FDateSettings->TimeToStr(DT);
}
std::string TVexlFormatter::DateToStr(TDateTime DT) const {
    return FDateSettings->DateToStr(DT);
}
TDateTime TVexlFormatter::StrToTime(const std::string& TimeStr) const {
    return FDateSettings->StrToTime(TimeStr);
}
TDateTime TVexlFormatter::StrToDate(const std::string& DateStr,
                                    TVexlYearImplied YearImplied) const {
    return FDateSettings->StrToDate(DateStr, YearImplied);
}

void SetCalculatorNumberFormat(TVexlFormatter& Formatter) {
    Formatter.BeginUpdate();
    TVexlFloatSection& Float = *Formatter.FloatSettings();
    Float.SetDecimalPlaces(4);
    Float.SetTrimTrailingZeroes(true);
    Float.SetLeadingZeroes(false);
    Float.SetShowThousands(true);
    Float.SetLakhFormatting(false);
    Float.SetSciRange(true);
    Float.SetSciMax(1e9);
    Float.SetSciMin(1e-7);
    Formatter.PercentSettings()->SetDecimalPlaces(2);
    Formatter.EndUpdate();
}

} // namespace vexl
