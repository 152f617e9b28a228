#include "Vexl.VCL.UICtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexl;

namespace {

// Records every notice and event in one log, so the order can be checked.
class Watcher : public IVexlComponent {
public:
    explicit Watcher(std::vector<std::string>& Log) : FLog(Log) {}
    void ObservedFreed(TComponent*) override { FLog.push_back("freed"); }
    void ObservedChanged(TComponent*) override { FLog.push_back("changed"); }
    std::string Version() const override { return VexlVersion; }

private:
    std::vector<std::string>& FLog;
};

struct UICtrlFixture : ::testing::Test {
    std::vector<std::string> Log;
    Watcher Observer{Log};
    std::unique_ptr<TVexlUICtrl> UI = std::make_unique<TVexlUICtrl>();

    void SetUp() override {
        UI->RegisterForNotification(&Observer);
        UI->OnColorSettingsChange = [this](TObject*) { Log.push_back("color"); };
        UI->OnInputSettingsChange = [this](TObject*) { Log.push_back("input"); };
        UI->OnDrawSettingsChange = [this](TObject*) { Log.push_back("draw"); };
        UI->OnChange = [this](TObject*) { Log.push_back("change"); };
    }
};

using Strings = std::vector<std::string>;

struct ColorCase {
    const char* Name;
    TColor (TVexlColorSettings::*Get)() const;
    void (TVexlColorSettings::*Set)(TColor);
    TColor Default;
};

const ColorCase ColorCases[] = {
    {"DisabledColor", &TVexlColorSettings::DisabledColor, &TVexlColorSettings::SetDisabledColor,
     clDefault},
    {"ReadOnlyColor", &TVexlColorSettings::ReadOnlyColor, &TVexlColorSettings::SetReadOnlyColor,
     0xFFFFF0},
    {"FocusColor", &TVexlColorSettings::FocusColor, &TVexlColorSettings::SetFocusColor, 0xE0FFFF},
    {"HotColor", &TVexlColorSettings::HotColor, &TVexlColorSettings::SetHotColor, 0xD4FF7F},
    {"NormalColor", &TVexlColorSettings::NormalColor, &TVexlColorSettings::SetNormalColor,
     clDefault},
    {"NegativeFontColor", &TVexlColorSettings::NegativeFontColor,
     &TVexlColorSettings::SetNegativeFontColor, 0x0000FF},
    {"PositiveFontColor", &TVexlColorSettings::PositiveFontColor,
     &TVexlColorSettings::SetPositiveFontColor, 0x800000},
    {"NormalFontColor", &TVexlColorSettings::NormalFontColor,
     &TVexlColorSettings::SetNormalFontColor, clWindowText},
};

struct InputCase {
    const char* Name;
    bool (TVexlInputSettings::*Get)() const;
    void (TVexlInputSettings::*Set)(bool);
    bool SectionDefault;
    bool WithoutLook;
    bool TVexlInputOptions::*Field;
};

const InputCase InputCases[] = {
    {"AllowKbdNull", &TVexlInputSettings::AllowKbdNull, &TVexlInputSettings::SetAllowKbdNull, true,
     true, &TVexlInputOptions::AllowKbdNull},
    {"AllowThousandsSeparators", &TVexlInputSettings::AllowThousandsSeparators,
     &TVexlInputSettings::SetAllowThousandsSeparators, true, false,
     &TVexlInputOptions::AllowThousandsSeparators},
    {"EnterAsTab", &TVexlInputSettings::EnterAsTab, &TVexlInputSettings::SetEnterAsTab, false,
     false, &TVexlInputOptions::EnterAsTab},
    {"EnterDoesExit", &TVexlInputSettings::EnterDoesExit, &TVexlInputSettings::SetEnterDoesExit,
     false, false, &TVexlInputOptions::EnterDoesExit},
    {"EscAsUndo", &TVexlInputSettings::EscAsUndo, &TVexlInputSettings::SetEscAsUndo, false, false,
     &TVexlInputOptions::EscAsUndo},
    {"ArrowsAsTab", &TVexlInputSettings::ArrowsAsTab, &TVexlInputSettings::SetArrowsAsTab, false,
     false, &TVexlInputOptions::ArrowsAsTab},
    {"AutoThousands", &TVexlInputSettings::AutoThousands, &TVexlInputSettings::SetAutoThousands,
     false, false, &TVexlInputOptions::AutoThousands},
    {"NumPadDecimal", &TVexlInputSettings::NumPadDecimal, &TVexlInputSettings::SetNumPadDecimal,
     true, true, &TVexlInputOptions::NumPadDecimal},
    {"NegativeToggle", &TVexlInputSettings::NegativeToggle, &TVexlInputSettings::SetNegativeToggle,
     false, false, &TVexlInputOptions::NegativeToggle},
};

} // namespace

TEST(TVexlColorSettings, DefaultsAndMarkers) {
    TVexlColorSettings S;
    for (const ColorCase& C : ColorCases) EXPECT_EQ((S.*C.Get)(), C.Default) << C.Name;
    EXPECT_TRUE(S.ShowHotTracking());
    EXPECT_TRUE(S.ShowSignDifference());
    EXPECT_TRUE(S.AllDefaults());
    EXPECT_TRUE(S.Active());
    // The markers and the system-colour form the settings rely on.
    EXPECT_EQ(clNone, 0x1FFFFFFF);
    EXPECT_EQ(clDefault, 0x20000000);
    EXPECT_EQ(clInfoBk, -16777192);
    EXPECT_TRUE(IsSystemColor(clWindowText));
    EXPECT_FALSE(IsSystemColor(0xFFFFF0));
    EXPECT_EQ(RGBColor(0xFF, 0, 0), 0x0000FF);
    EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFF);
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
}

TEST(TVexlColorSettings, BackgroundFollowsTheFirstRuleThatApplies) {
    TVexlColorSettings S;
    S.SetDisabledColor(0x111111);
    S.SetNormalColor(0x222222);
    struct Case {
        bool Enabled, ReadOnly, Focused, Over;
        TColor Expected;
    } Cases[] = {
        {false, true, true, true, 0x111111},  // disabled wins over everything
        {true, true, true, true, 0xFFFFF0},   // then read-only
        {true, false, true, true, 0xE0FFFF},  // then focus
        {true, false, false, true, 0xD4FF7F}, // then hot
        {true, false, false, false, 0x222222},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(S.BackgroundColor(C.Enabled, C.ReadOnly, C.Focused, C.Over), C.Expected)
            << C.Enabled << C.ReadOnly << C.Focused << C.Over;

    // "none" skips a rule; "default" means the platform colour.
    S.SetDisabledColor(clNone);
    S.SetReadOnlyColor(clNone);
    EXPECT_EQ(S.BackgroundColor(false, true, true, false), 0xE0FFFF);
    S.SetDisabledColor(clDefault);
    EXPECT_EQ(S.BackgroundColor(false, false, false, false), clBtnFace);
    S.SetShowHotTracking(false);
    EXPECT_EQ(S.BackgroundColor(true, false, false, true), 0x222222);
    S.SetNormalColor(clNone);
    EXPECT_EQ(S.BackgroundColor(true, false, false, false), clWindow);
    S.SetNormalColor(clDefault);
    EXPECT_EQ(S.BackgroundColor(true, false, false, false), clWindow);
}

TEST(TVexlColorSettings, SignFontColours) {
    TVexlColorSettings S;
    EXPECT_EQ(S.SignFontColor(-1), 0x0000FF);
    EXPECT_EQ(S.SignFontColor(1), 0x800000);
    EXPECT_EQ(S.SignFontColor(0), clWindowText);
    S.SetNormalFontColor(0x00AA00);
    S.SetNegativeFontColor(clNone);
    EXPECT_EQ(S.SignFontColor(-1), 0x00AA00);
    EXPECT_EQ(S.SignFontColor(0), 0x00AA00);
}

TEST(TVexlInputSettings, SectionDefaultsAndTheValuesWithoutALookComponent) {
    TVexlUICtrl UI;
    const TVexlInputOptions Without = EffectiveInputOptions(nullptr);
    const TVexlInputOptions Linked = EffectiveInputOptions(&UI);
    for (const InputCase& C : InputCases) {
        EXPECT_EQ((UI.InputSettings().*C.Get)(), C.SectionDefault) << C.Name;
        EXPECT_EQ(Linked.*C.Field, C.SectionDefault) << C.Name;
        EXPECT_EQ(Without.*C.Field, C.WithoutLook) << C.Name;
    }
    UI.InputSettings().SetEnterDoesExit(true);
    EXPECT_TRUE(EffectiveInputOptions(&UI).EnterDoesExit);
    // An inactive section is not used.
    UI.InputSettings().SetActive(false);
    EXPECT_EQ(EffectiveInputOptions(&UI), TVexlInputOptions{});
}

TEST_F(UICtrlFixture, EverySettingChangeReachesObserversThenSectionEventThenOnChange) {
    for (const ColorCase& C : ColorCases) {
        Log.clear();
        (UI->ColorSettings().*C.Set)(0x010203);
        EXPECT_EQ(Log, (Strings{"changed", "color", "change"})) << C.Name;
        EXPECT_EQ((UI->ColorSettings().*C.Get)(), 0x010203) << C.Name;
        Log.clear();
        (UI->ColorSettings().*C.Set)(0x010203);
        EXPECT_TRUE(Log.empty()) << C.Name << ": an unchanged value is not a change";
    }
    Log.clear();
    UI->ColorSettings().SetShowHotTracking(false);
    UI->ColorSettings().SetShowSignDifference(false);
    EXPECT_EQ(Log, (Strings{"changed", "color", "change", "changed", "color", "change"}));

    for (const InputCase& C : InputCases) {
        Log.clear();
        (UI->InputSettings().*C.Set)(!C.SectionDefault);
        EXPECT_EQ(Log, (Strings{"changed", "input", "change"})) << C.Name;
        EXPECT_EQ((UI->InputSettings().*C.Get)(), !C.SectionDefault) << C.Name;
        Log.clear();
        (UI->InputSettings().*C.Set)(!C.SectionDefault);
        EXPECT_TRUE(Log.empty()) << C.Name;
    }

    Log.clear();
    UI->DrawSettings().SetHeaderFontName("Arial");
    UI->DrawSettings().SetHeaderFontSize(12);
    UI->DrawSettings().SetHeaderFontSize(12);
    EXPECT_EQ(Log, (Strings{"changed", "draw", "change", "changed", "draw", "change"}));
    EXPECT_EQ(UI->DrawSettings().HeaderFont().Name, "Arial");
    EXPECT_EQ(UI->DrawSettings().HeaderFont().Size, 12);
}

TEST_F(UICtrlFixture, ActiveSwitchAndResetAreChanges) {
    UI->ColorSettings().SetActive(false);
    EXPECT_EQ(Log, (Strings{"changed", "color", "change"}));
    Log.clear();
    UI->ColorSettings().SetActive(false);
    EXPECT_TRUE(Log.empty());

    UI->ColorSettings().SetHotColor(0x123456);
    EXPECT_FALSE(UI->ColorSettings().AllDefaults());
    Log.clear();
    UI->ColorSettings().SetAllDefaults(false);
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(UI->ColorSettings().HotColor(), 0x123456);
    UI->ColorSettings().SetAllDefaults(true);
    EXPECT_EQ(UI->ColorSettings().HotColor(), 0xD4FF7F);
    EXPECT_TRUE(UI->ColorSettings().AllDefaults());
    EXPECT_EQ(Log, (Strings{"changed", "color", "change"}));

    UI->InputSettings().SetEscAsUndo(true);
    UI->DrawSettings().SetHeaderFontSize(20);
    EXPECT_FALSE(UI->InputSettings().AllDefaults());
    EXPECT_FALSE(UI->DrawSettings().AllDefaults());
    UI->Reset();
    EXPECT_TRUE(UI->InputSettings().AllDefaults());
    EXPECT_TRUE(UI->DrawSettings().AllDefaults());
}

TEST_F(UICtrlFixture, NothingIsPassedOnWhileLoadingAndObserversHearOnceAfterwards) {
    UI->Loading();
    UI->ColorSettings().SetFocusColor(0x000001);
    UI->InputSettings().SetEnterDoesExit(true);
    EXPECT_TRUE(Log.empty());
    UI->Loaded();
    EXPECT_EQ(Log, (Strings{"changed"}));
    EXPECT_EQ(UI->ColorSettings().FocusColor(), 0x000001);
}

TEST_F(UICtrlFixture, DestructionTellsEachObserverOnceWithoutEvents) {
    std::vector<std::string> Other;
    Watcher Second(Other);
    UI->RegisterForNotification(&Second);
    UI->RegisterForNotification(&Observer); // twice: still one entry
    UI.reset();
    EXPECT_EQ(Log, (Strings{"freed"}));
    EXPECT_EQ(Other, (Strings{"freed"}));
}

TEST_F(UICtrlFixture, UnregisteredObserverHearsNothing) {
    UI->UnregisterForNotification(&Observer);
    UI->ColorSettings().SetHotColor(0x1);
    EXPECT_EQ(Log, (Strings{"color", "change"}));
}
