// The shared edit look: one component that every edit (and the calculator component)
// links to. It holds three sections: the colour settings (backgrounds by state, sign
// font colours, hot tracking), the input settings (how Enter, Esc, arrows, Ctrl+N and
// "-" behave in the edits) and the draw settings (the header font). Every change of a
// setting is passed on to the component's observers, then to its events.
#pragma once

#include "Vexl.Classes.h"
#include "Vexl.Colors.h"

#include <memory>
#include <string>

namespace vexl {

// A font as the settings describe it.
struct TVexlFont {
    std::string Name = "Segoe UI";
    int32_t Size = 9; // points
    TColor Color = clWindowText;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool operator==(const TVexlFont&) const = default;
};

// ---------------------------------------------------------------------------
// Colour settings

class TVexlColorSettings : public TVexlBaseSection {
public:
    static constexpr TColor DefaultDisabledColor = clDefault;
    static constexpr TColor DefaultReadOnlyColor = 0xFFFFF0;
    static constexpr TColor DefaultFocusColor = 0xE0FFFF;
    static constexpr TColor DefaultHotColor = 0xD4FF7F;
    static constexpr TColor DefaultNormalColor = clDefault;
    static constexpr TColor DefaultNegativeFontColor = 0x0000FF;
    static constexpr TColor DefaultPositiveFontColor = 0x800000;
    static constexpr TColor DefaultNormalFontColor = clWindowText;
    static constexpr bool DefaultShowHotTracking = true;
    static constexpr bool DefaultShowSignDifference = true;

    TVexlColorSettings();

    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TColor Value) { Change(FDisabledColor, Value); }
    TColor ReadOnlyColor() const { return FReadOnlyColor; }
    void SetReadOnlyColor(TColor Value) { Change(FReadOnlyColor, Value); }
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value) { Change(FFocusColor, Value); }
    TColor HotColor() const { return FHotColor; }
    void SetHotColor(TColor Value) { Change(FHotColor, Value); }
    TColor NormalColor() const { return FNormalColor; }
    void SetNormalColor(TColor Value) { Change(FNormalColor, Value); }
    TColor NegativeFontColor() const { return FNegativeFontColor; }
    void SetNegativeFontColor(TColor Value) { Change(FNegativeFontColor, Value); }
    TColor PositiveFontColor() const { return FPositiveFontColor; }
    void SetPositiveFontColor(TColor Value) { Change(FPositiveFontColor, Value); }
    TColor NormalFontColor() const { return FNormalFontColor; }
    void SetNormalFontColor(TColor Value) { Change(FNormalFontColor, Value); }
    bool ShowHotTracking() const { return FShowHotTracking; }
    void SetShowHotTracking(bool Value) { Change(FShowHotTracking, Value); }
    bool ShowSignDifference() const { return FShowSignDifference; }
    void SetShowSignDifference(bool Value) { Change(FShowSignDifference, Value); }

    bool AllDefaults() const override;
    // Every setting back to its default, then one change signal.
    void Reset() override;

    // The background an edit paints in the given state; the first rule that applies
    // wins: disabled, read-only, focused, pointer over (with hot tracking), normal. A
    // colour set to clNone skips its rule; clDefault means the platform's button face
    // (disabled), window colour (normal) or the setting's own default (the others).
    TColor BackgroundColor(bool Enabled, bool ReadOnly, bool Focused, bool MouseOver) const;
    // The font colour of a numeric edit with sign colouring, for Sign -1, 0 or +1: the
    // negative or positive colour, or the normal font colour for 0 and for a sign colour
    // set to clNone (clDefault: the platform's window-text colour).
    TColor SignFontColor(int Sign) const;

private:
    template <class T>
    void Change(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        DoChange();
    }

    TColor FDisabledColor = DefaultDisabledColor;
    TColor FReadOnlyColor = DefaultReadOnlyColor;
    TColor FFocusColor = DefaultFocusColor;
    TColor FHotColor = DefaultHotColor;
    TColor FNormalColor = DefaultNormalColor;
    TColor FNegativeFontColor = DefaultNegativeFontColor;
    TColor FPositiveFontColor = DefaultPositiveFontColor;
    TColor FNormalFontColor = DefaultNormalFontColor;
    bool FShowHotTracking = DefaultShowHotTracking;
    bool FShowSignDifference = DefaultShowSignDifference;
};

// ---------------------------------------------------------------------------
// Input settings

// The values of the input settings, as one record. A default record holds what an edit
// uses when no look component (or no active input section) is linked.
struct TVexlInputOptions {
    bool AllowKbdNull = true;
    bool AllowThousandsSeparators = false;
    bool EnterAsTab = false;
    bool EnterDoesExit = false;
    bool EscAsUndo = false;
    bool ArrowsAsTab = false;
    bool AutoThousands = false;
    bool NumPadDecimal = true;
    bool NegativeToggle = false;

    bool operator==(const TVexlInputOptions&) const = default;
};

class TVexlInputSettings : public TVexlBaseSection {
public:
    // The section's defaults (they differ from the record's in AllowThousandsSeparators).
    static TVexlInputOptions DefaultOptions();

    TVexlInputSettings();

    bool AllowKbdNull() const { return FOptions.AllowKbdNull; }
    void SetAllowKbdNull(bool Value) { Change(FOptions.AllowKbdNull, Value); }
    bool AllowThousandsSeparators() const { return FOptions.AllowThousandsSeparators; }
    void SetAllowThousandsSeparators(bool Value) {
        Change(FOptions.AllowThousandsSeparators, Value);
    }
    bool EnterAsTab() const { return FOptions.EnterAsTab; }
    void SetEnterAsTab(bool Value) { Change(FOptions.EnterAsTab, Value); }
    bool EnterDoesExit() const { return FOptions.EnterDoesExit; }
    void SetEnterDoesExit(bool Value) { Change(FOptions.EnterDoesExit, Value); }
    bool EscAsUndo() const { return FOptions.EscAsUndo; }
    void SetEscAsUndo(bool Value) { Change(FOptions.EscAsUndo, Value); }
    bool ArrowsAsTab() const { return FOptions.ArrowsAsTab; }
    void SetArrowsAsTab(bool Value) { Change(FOptions.ArrowsAsTab, Value); }
    bool AutoThousands() const { return FOptions.AutoThousands; }
    void SetAutoThousands(bool Value) { Change(FOptions.AutoThousands, Value); }
    bool NumPadDecimal() const { return FOptions.NumPadDecimal; }
    void SetNumPadDecimal(bool Value) { Change(FOptions.NumPadDecimal, Value); }
    bool NegativeToggle() const { return FOptions.NegativeToggle; }
    void SetNegativeToggle(bool Value) { Change(FOptions.NegativeToggle, Value); }

    const TVexlInputOptions& Options() const { return FOptions; }
    // Takes every value of Value; one change signal when anything differs.
    void SetOptions(const TVexlInputOptions& Value);

    bool AllDefaults() const override;
    void Reset() override;

private:
    void Change(bool& Field, bool Value) {
        if (Field == Value) return;
        Field = Value;
        DoChange();
    }

    TVexlInputOptions FOptions = DefaultOptions();
};

// ---------------------------------------------------------------------------
// Draw settings

class TVexlDrawSettings : public TVexlBaseSection {
public:
    static TVexlFont DefaultHeaderFont() { return TVexlFont{}; }

    TVexlDrawSettings();

    const TVexlFont& HeaderFont() const { return FHeaderFont; }
    void SetHeaderFont(const TVexlFont& Value);
    // The name and size alone (the application's "Font" and "FontSize").
    void SetHeaderFontName(const std::string& Value);
    void SetHeaderFontSize(int32_t Value);

    bool AllDefaults() const override;
    void Reset() override;

private:
    TVexlFont FHeaderFont = DefaultHeaderFont();
};

// ---------------------------------------------------------------------------
// TVexlUICtrl

class TVexlUICtrl : public TVexlBaseComponent {
public:
    explicit TVexlUICtrl(TComponent* AOwner = nullptr);
    ~TVexlUICtrl() override;

    TVexlColorSettings& ColorSettings() { return *FColorSettings; }
    const TVexlColorSettings& ColorSettings() const { return *FColorSettings; }
    TVexlInputSettings& InputSettings() { return *FInputSettings; }
    const TVexlInputSettings& InputSettings() const { return *FInputSettings; }
    TVexlDrawSettings& DrawSettings() { return *FDrawSettings; }
    const TVexlDrawSettings& DrawSettings() const { return *FDrawSettings; }

    // Resets every section.
    void Reset() override;
    // After loading from stored properties the observers are told once.
    void Loaded() override;

    // Each section change: the observers are told (ObservedChanged), then the section's
    // event, then OnChange. Nothing is passed on while the component is loading.
    TNotifyEvent OnColorSettingsChange;
    TNotifyEvent OnInputSettingsChange;
    TNotifyEvent OnDrawSettingsChange;
    TNotifyEvent OnChange;

protected:
    virtual void ColorSettingsChanged();
    virtual void InputSettingsChanged();
    virtual void DrawSettingsChanged();

private:
    void SectionChanged(const TNotifyEvent& Event);

    std::unique_ptr<TVexlColorSettings> FColorSettings;
    std::unique_ptr<TVexlInputSettings> FInputSettings;
    std::unique_ptr<TVexlDrawSettings> FDrawSettings;
};

// The input options an edit linked to UICtrl uses: the input section's values when
// UICtrl is set and the section is active, else the record's defaults.
TVexlInputOptions EffectiveInputOptions(const TVexlUICtrl* UICtrl);

} // namespace vexl
