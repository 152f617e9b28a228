#include "Vexl.Formatters.Components.h"

#include "Vexl.Calendar.Convert.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexl;
using namespace vexl::test;

namespace {

using TLog = std::vector<std::string>;

// A linked control: records what the formatter tells it.
class TLinkedControl : public IVexlComponent {
public:
    explicit TLinkedControl(TLog& ALog) : Log(ALog) {}
    void ObservedFreed(TComponent* Sender) override { Log.push_back("freed"); }
    void ObservedChanged(TComponent* Sender) override { Log.push_back("observer"); }
    std::string Version() const override { return VexlVersion; }
    TLog& Log;
};

class ComponentsTest : public InvariantSettingsTest {
protected:
    void SetUp() override { Formatter = std::make_unique<TVexlFormatter>(); }
    void TearDown() override { Formatter.reset(); }

    // Links a control and every event of the formatter to the log.
    void Listen() {
        Formatter->RegisterForNotification(&Control);
        auto Event = [this](const char* Name) {
            return [this, Name](TObject* Sender) {
                EXPECT_EQ(Sender, Formatter.get());
                Log.push_back(Name);
            };
        };
        Formatter->OnFormatSettingsChange = Event("format");
        Formatter->OnNullSettingsChange = Event("null");
        Formatter->OnIntegerSettingsChange = Event("integer");
        Formatter->OnFloatSettingsChange = Event("float");
        Formatter->OnCurrencySettingsChange = Event("currency");
        Formatter->OnPercentSettingsChange = Event("percent");
        Formatter->OnDateSettingsChange = Event("date");
        Formatter->OnChange = Event("change");
    }

    std::unique_ptr<TVexlFormatter> Formatter;
    TLog Log;
    TLinkedControl Control{Log};
};

} // namespace

TEST_F(ComponentsTest, CreatedWithEverySectionAtItsDefaults) {
    EXPECT_TRUE(Formatter->FormatSettings()->AllDefaults());
    EXPECT_TRUE(Formatter->NullSettings()->AllDefaults());
    EXPECT_TRUE(Formatter->IntegerSettings()->AllDefaults());
    EXPECT_TRUE(Formatter->FloatSettings()->AllDefaults());
    EXPECT_TRUE(Formatter->CurrencySettings()->AllDefaults());
    EXPECT_TRUE(Formatter->PercentSettings()->AllDefaults());
    EXPECT_TRUE(Formatter->DateSettings()->AllDefaults());
    EXPECT_FALSE(Formatter->InUpdate());
    EXPECT_EQ(Formatter->FloatFormatter(), Formatter->FloatSettings()->FloatFormatter());
    EXPECT_EQ(Formatter->DateFormatter(), Formatter->DateSettings()->DateFormatter());
    EXPECT_EQ(Formatter->NullFormatter()->NullStr(), "<empty>");
    EXPECT_EQ(Formatter->Version(), "1.0.0 (Beta 3)");
}

TEST_F(ComponentsTest, ApplicationConfigurationShowsGroupedTrimmedOrScientific) {
    Formatter->FloatSettings()->SetShowThousands(true);
    Formatter->FloatSettings()->SetTrimTrailingZeroes(true);
    Formatter->FloatSettings()->SetSciRange(true);
    Formatter->PercentSettings()->SetDecimalPlaces(2);
    EXPECT_EQ(Formatter->ExtendedToStr(1234567.891L), "1,234,567.891");
    EXPECT_EQ(Formatter->ExtendedToStr(1e12L), "1E+12");
    EXPECT_EQ(Formatter->ExtendedToStr(1234567.891L, 1), "1,234,567.9");
    EXPECT_EQ(Formatter->ExtendedToSciStr(1234.5L), "1234.5");
    EXPECT_EQ(Formatter->DoubleToStr(-2.25), "-2.25");
    EXPECT_EQ(Formatter->StrToExtended("1,234.5"), 1234.5L);
}

TEST_F(ComponentsTest, EveryDataSectionUsesTheComponentsRecordOfTheMoment) {
    TFormatSettings S = InvariantFormatSettings();
    S.DecimalSeparator = ",";
    S.ThousandSeparator = ".";
    S.DateSeparator = "-";
    Formatter->FormatSettings()->SetFormatSettings(S);
    Formatter->FloatSettings()->SetShowThousands(true);
    Formatter->IntegerSettings()->SetShowThousands(true);
    EXPECT_EQ(Formatter->ExtendedToStr(1234.5L, 1), "1.234,5");
    EXPECT_EQ(Formatter->IntToStr(1234567), "1.234.567");
    EXPECT_EQ(Formatter->StrToInt("1.234"), 1234);
    EXPECT_EQ(Formatter->DateToStr(EncodeDate(2023, 12, 25)), "25-12-2023");
    // The data sections' own holders carry the record too.
    EXPECT_EQ(Formatter->FloatFormatter()->Settings()->DecimalSeparator(), ",");
    EXPECT_EQ(Formatter->DateFormatter()->Settings()->DateSeparator(), "-");
}

TEST_F(ComponentsTest, ASectionResetKeepsTheComponentsRecordInItsHolder) {
    TFormatSettings S = InvariantFormatSettings();
    S.DecimalSeparator = ",";
    S.ThousandSeparator = ".";
    Formatter->FormatSettings()->SetFormatSettings(S);
    Formatter->FloatSettings()->SetDecimalPlaces(2);
    Listen();
    Formatter->FloatSettings()->Reset();
    EXPECT_EQ(Log, (TLog{"observer", "float", "change"}));
    EXPECT_EQ(Formatter->FloatSettings()->DecimalPlaces(), 4);
    EXPECT_EQ(Formatter->FloatFormatter()->Settings()->DecimalSeparator(), ",");
    // Also when the reset happens inside an update.
    Formatter->BeginUpdate();
    Formatter->DateSettings()->Reset();
    Formatter->EndUpdate();
    EXPECT_EQ(Formatter->DateFormatter()->Settings()->DecimalSeparator(), ",");
}

TEST_F(ComponentsTest, IntegerConversionsForward) {
    Formatter->IntegerSettings()->SetGrouping(egWord);
    EXPECT_EQ(Formatter->FixedUIntToHex(0x12345678), "1234 5678");
    EXPECT_EQ(Formatter->FixedUIntToZeroHex(0xA, 4), "000A");
    EXPECT_EQ(Formatter->HexToFixedUInt("1234 5678"), 0x12345678u);
    EXPECT_EQ(Formatter->Int64ToStr(-5), "-5");
    EXPECT_EQ(Formatter->StrToInt64("12abc"), 12);
}

TEST_F(ComponentsTest, ASectionChangeReachesObserversThenItsEventThenOnChange) {
    Listen();
    Formatter->FloatSettings()->SetDecimalPlaces(2);
    EXPECT_EQ(Log, (TLog{"observer", "float", "change"}));
    Log.clear();
    Formatter->FloatSettings()->SetDecimalPlaces(2);
    EXPECT_TRUE(Log.empty());
    Formatter->NullSettings()->SetNullStr("-");
    Formatter->DateSettings()->SetUseCommonNames(true);
    Formatter->CurrencySettings()->SetShowCurrencySymbol(false);
    EXPECT_EQ(Log, (TLog{"observer", "null", "change", "observer", "date", "change", "observer",
                         "currency", "change"}));
}

TEST_F(ComponentsTest, AFormatSettingsChangeIsPassedThroughEveryDataSection) {
    Formatter->FormatSettings()->SetUseRegional(false);
    Listen();
    Formatter->FormatSettings()->SetDecimalSeparator(",");
    EXPECT_EQ(Log, (TLog{"observer", "observer", "integer", "change", "observer", "float", "change",
                         "observer", "currency", "change", "observer", "percent", "change",
                         "observer", "date", "change", "format", "change"}));
    for (TVexlBaseDataFormatter* F : std::initializer_list<TVexlBaseDataFormatter*>{
             Formatter->IntegerFormatter(), Formatter->FloatFormatter(),
             Formatter->CurrencyFormatter(), Formatter->PercentFormatter(),
             Formatter->DateFormatter()})
        EXPECT_EQ(F->Settings()->DecimalSeparator(), ",");
}

TEST_F(ComponentsTest, AFormatSettingsChangeWithoutRecordChangeOnlyTellsItsOwn) {
    Listen();
    Formatter->FormatSettings()->SetUseRegional(false); // same record, other state
    EXPECT_EQ(Log, (TLog{"observer", "format", "change"}));
}

TEST_F(ComponentsTest, SettingsReadFromTheFormCauseNoEventsAndOneNoticeAfter) {
    Listen();
    Formatter->Loading();
    TFormatSettings S = InvariantFormatSettings();
    S.DecimalSeparator = ",";
    S.ThousandSeparator = ".";
    Formatter->FormatSettings()->SetFormatSettings(S);
    Formatter->FloatSettings()->SetShowThousands(true);
    Formatter->FloatSettings()->SetTrimTrailingZeroes(true);
    Formatter->PercentSettings()->SetDecimalPlaces(2);
    EXPECT_TRUE(Log.empty());
    Formatter->Loaded();
    EXPECT_EQ(Log, (TLog{"observer"}));
    EXPECT_FALSE(Formatter->IsLoading());
    // The separators read from the form reached the formatters' own holders.
    EXPECT_EQ(Formatter->FloatFormatter()->Settings()->DecimalSeparator(), ",");
    EXPECT_EQ(Formatter->ExtendedToStr(1234.5L), "1.234,5");
    // From now on changes are passed on.
    Log.clear();
    Formatter->FloatSettings()->SetDecimalPlaces(1);
    EXPECT_EQ(Log, (TLog{"observer", "float", "change"}));
}

TEST_F(ComponentsTest, UpdatesHoldChangesBackAndPassThemOnOnce) {
    Listen();
    Formatter->BeginUpdate();
    Formatter->BeginUpdate();
    EXPECT_TRUE(Formatter->InUpdate());
    Formatter->FloatSettings()->SetDecimalPlaces(2);
    Formatter->FloatSettings()->SetShowThousands(true);
    Formatter->NullSettings()->SetBlankWhenNull(true);
    Formatter->EndUpdate();
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Formatter->InUpdate());
    Formatter->EndUpdate();
    EXPECT_FALSE(Formatter->InUpdate());
    EXPECT_EQ(Log, (TLog{"observer", "null", "float", "change"}));
    Log.clear();
    Formatter->EndUpdate(); // unmatched: nothing
    Formatter->BeginUpdate();
    Formatter->EndUpdate(); // nothing changed: nothing
    EXPECT_TRUE(Log.empty());
}

TEST_F(ComponentsTest, AFormatChangeInAnUpdateReachesTheDataSectionsAtItsEnd) {
    Listen();
    Formatter->BeginUpdate();
    TFormatSettings S = InvariantFormatSettings();
    S.DecimalSeparator = ",";
    Formatter->FormatSettings()->SetFormatSettings(S);
    EXPECT_EQ(Formatter->FloatFormatter()->Settings()->DecimalSeparator(), ".");
    Formatter->EndUpdate();
    EXPECT_EQ(Formatter->FloatFormatter()->Settings()->DecimalSeparator(), ",");
    EXPECT_EQ(Log, (TLog{"observer", "format", "integer", "float", "currency", "percent", "date",
                         "change"}));
}

TEST_F(ComponentsTest, DestructionTellsEachLinkedControlOnceWithoutOnChange) {
    Listen();
    TLog Other;
    TLinkedControl Second(Other);
    Formatter->RegisterForNotification(&Second);
    Formatter.reset();
    EXPECT_EQ(Log, (TLog{"freed"}));
    EXPECT_EQ(Other, (TLog{"freed"}));
}

TEST_F(ComponentsTest, AnOwnedFormatterGoesWithItsOwner) {
    Formatter.reset();
    auto Owner = std::make_unique<TComponent>();
    auto* Owned = new TVexlFormatter(Owner.get());
    Owned->RegisterForNotification(&Control);
    Owned->OnChange = [this](TObject*) { Log.push_back("change"); };
    EXPECT_EQ(Owner->ComponentCount(), 1);
    Owner.reset();
    EXPECT_EQ(Log, (TLog{"freed"}));
}

TEST_F(ComponentsTest, SectionsAreStoredVersionIsNot) {
    for (const char* Name : {"FormatSettings", "NullSettings", "IntegerSettings", "FloatSettings",
                             "CurrencySettings", "PercentSettings", "DateSettings"})
        EXPECT_TRUE(Formatter->IsStored(Name)) << Name;
    EXPECT_FALSE(Formatter->IsStored("Version"));
}

TEST_F(ComponentsTest, DateConversionsForward) {
    ScopedClock Clock(EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0));
    EXPECT_EQ(Formatter->StrToDate("25", yiCutOff), EncodeDate(2024, 3, 25));
    EXPECT_EQ(Formatter->StrToDate("not a date", yiCutOff), 0.0);
    EXPECT_EQ(Formatter->StrToTime("1:05 pm"), EncodeTime(13, 5, 0, 0));
    EXPECT_EQ(Formatter->TimeToStr(EncodeTime(13, 5, 9, 0)), "13:05:09");
    EXPECT_EQ(Formatter->DateToStr(EncodeDate(2024, 1, 31)), "31/01/2024");
}
