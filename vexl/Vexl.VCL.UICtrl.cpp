#include "Vexl.VCL.UICtrl.h"

namespace vexl {

// ---------------------------------------------------------------------------
// TVexlColorSettings

TVexlColorSettings::TVexlColorSettings() {
    TVexlColorSettings::Reset();
}

bool TVexlColorSettings::AllDefaults() const {
    return FDisabledColor == DefaultDisabledColor && FReadOnlyColor == DefaultReadOnlyColor &&
           FFocusColor == DefaultFocusColor && FHotColor == DefaultHotColor &&
           FNormalColor == DefaultNormalColor && FNegativeFontColor == DefaultNegativeFontColor &&
           FPositiveFontColor == DefaultPositiveFontColor &&
           FNormalFontColor == DefaultNormalFontColor &&
           FShowHotTracking == DefaultShowHotTracking &&
           FShowSignDifference == DefaultShowSignDifference;
}

void TVexlColorSettings::Reset() {
    TVexlBaseSection::Reset();
    FDisabledColor = DefaultDisabledColor;
    FReadOnlyColor = DefaultReadOnlyColor;
    FFocusColor = DefaultFocusColor;
    FHotColor = DefaultHotColor;
    FNormalColor = DefaultNormalColor;
    FNegativeFontColor = DefaultNegativeFontColor;
    FPositiveFontColor = DefaultPositiveFontColor;
    FNormalFontColor = DefaultNormalFontColor;
    FShowHotTracking = DefaultShowHotTracking;
    FShowSignDifference = DefaultShowSignDifference;
    DoChange();
}

TColor TVexlColorSettings::BackgroundColor(bool Enabled, bool ReadOnly, bool Focused,
                                           bool MouseOver) const {
    auto Resolve = [](TColor Color, TColor Default) {
        return Color == clDefault ? Default : Color;
    };
    if (!Enabled && FDisabledColor != clNone) return Resolve(FDisabledColor, clBtnFace);
    if (ReadOnly && FReadOnlyColor != clNone) return Resolve(FReadOnlyColor, DefaultReadOnlyColor);
    if (Focused && FFocusColor != clNone) return Resolve(FFocusColor, DefaultFocusColor);
    if (MouseOver && FShowHotTracking && FHotColor != clNone)
        return Resolve(FHotColor, DefaultHotColor);
    if (FNormalColor == clNone || FNormalColor == clDefault) return clWindow;
    return FNormalColor;
}

TColor TVexlColorSettings::SignFontColor(int Sign) const {
    TColor Chosen = FNormalFontColor;
    if (Sign < 0) Chosen = FNegativeFontColor;
    if (Sign > 0) Chosen = FPositiveFontColor;
    if (Chosen == clNone) Chosen = FNormalFontColor;
    if (Chosen == clNone || Chosen == clDefault) return clWindowText;
    return Chosen;
}

// ---------------------------------------------------------------------------
// TVexlInputSettings

TVexlInputOptions TVexlInputSettings::DefaultOptions() {
    TVexlInputOptions Options;
    Options.AllowThousandsSeparators = true;
    return Options;
}

TVexlInputSettings::TVexlInputSettings() {
    TVexlInputSettings::Reset();
}

void TVexlInputSettings::SetOptions(const TVexlInputOptions& Value) {
    if (FOptions == Value) return;
    FOptions = Value;
    DoChange();
}

bool TVexlInputSettings::AllDefaults() const {
    return FOptions == DefaultOptions();
}

void TVexlInputSettings::Reset() {
    TVexlBaseSection::Reset();
    FOptions = DefaultOptions();
    DoChange();
}

// ---------------------------------------------------------------------------
// TVexlDrawSettings

TVexlDrawSettings::TVexlDrawSettings() {
    TVexlDrawSettings::Reset();
}

void TVexlDrawSettings::SetHeaderFont(const TVexlFont& Value) {
    if (FHeaderFont == Value) return;
    FHeaderFont = Value;
    DoChange();
}

void TVexlDrawSettings::SetHeaderFontName(const std::string& Value) {
    TVexlFont Font = FHeaderFont;
    Font.Name = Value;
    SetHeaderFont(Font);
}

void TVexlDrawSettings::SetHeaderFontSize(int32_t Value) {
    TVexlFont Font = FHeaderFont;
    Font.Size = Value;
    SetHeaderFont(Font);
}

bool TVexlDrawSettings::AllDefaults() const {
    return FHeaderFont == DefaultHeaderFont();
}

void TVexlDrawSettings::Reset() {
    TVexlBaseSection::Reset();
    FHeaderFont = DefaultHeaderFont();
    DoChange();
}

// ---------------------------------------------------------------------------
// TVexlUICtrl

TVexlUICtrl::TVexlUICtrl(TComponent* AOwner)
    : TVexlBaseComponent(AOwner), FColorSettings(std::make_unique<TVexlColorSettings>()),
      FInputSettings(std::make_unique<TVexlInputSettings>()),
      FDrawSettings(std::make_unique<TVexlDrawSettings>()) {
    FColorSettings->OnChange = [this](TObject*) { ColorSettingsChanged(); };
    FInputSettings->OnChange = [this](TObject*) { InputSettingsChanged(); };
    FDrawSettings->OnChange = [this](TObject*) { DrawSettingsChanged(); };
}

TVexlUICtrl::~TVexlUICtrl() {
    // The linked edits hear of the end while the sections still exist; no change event
    // runs during destruction.
    OnChange = nullptr;
    TeardownInstance();
    FColorSettings->OnChange = nullptr;
    FInputSettings->OnChange = nullptr;
    FDrawSettings->OnChange = nullptr;
}

void TVexlUICtrl::Reset() {
    TVexlBaseComponent::Reset();
    // The sections exist only once the constructor has run; a Reset from the base
    // constructors finds none.
    if (FColorSettings) FColorSettings->Reset();
    if (FInputSettings) FInputSettings->Reset();
    if (FDrawSettings) FDrawSettings->Reset();
}

void TVexlUICtrl::Loaded() {
    TVexlBaseComponent::Loaded();
    NotifyObservers();
}

void TVexlUICtrl::SectionChanged(const TNotifyEvent& Event) {
    if (IsLoading() || IsDestroying()) return;
    NotifyObservers();
    if (Event) Event(this);
    if (OnChange) OnChange(this);
}

void TVexlUICtrl::ColorSettingsChanged() {
    SectionChanged(OnColorSettingsChange);
}
void TVexlUICtrl::InputSettingsChanged() {
    SectionChanged(OnInputSettingsChange);
}
void TVexlUICtrl::DrawSettingsChanged() {
    SectionChanged(OnDrawSettingsChange);
}

TVexlInputOptions EffectiveInputOptions(const TVexlUICtrl* UICtrl) {
    if (UICtrl != nullptr && UICtrl->InputSettings().Active())
        return UICtrl->InputSettings().Options();
    return TVexlInputOptions{};
}

} // namespace vexl
