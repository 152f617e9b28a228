#include "Vexl.Formatters.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace vexl;
using namespace vexl::test;

namespace {

// Pins the process-wide default settings to the invariant record for each test.
class FormattersTest : public InvariantSettingsTest {
protected:
    // A record that differs from the invariant one in its separators.
    static TFormatSettings CommaDecimal() {
        TFormatSettings S = InvariantFormatSettings();
        S.DecimalSeparator = ",";
        S.ThousandSeparator = ".";
        return S;
    }
};

const char* const FieldProperties[] = {
    "CurrencyString",    "CurrencyDecimals", "TimeAMString",      "TimePMString",
    "ShortDateFormat",   "LongDateFormat",   "ShortTimeFormat",   "LongTimeFormat",
    "ThousandSeparator", "DecimalSeparator", "DateSeparator",     "TimeSeparator",
    "ListSeparator",     "CurrencyFormat",   "NegCurrencyFormat", "TwoDigitYearCenturyWindow"};

} // namespace

// ---------------------------------------------------------------------------
// TVexlFormatSettings

TEST_F(FormattersTest, HolderStartsRegionalWithTheDefaultSettings) {
    TVexlFormatSettings Holder;
    EXPECT_TRUE(Holder.UseRegional());
    EXPECT_TRUE(FormatSettingsEqual(Holder.FormatSettings(), InvariantFormatSettings()));
    EXPECT_EQ(Holder.LocaleName(), "");
}

TEST_F(FormattersTest, HolderIgnoresFieldSettersWhileRegional) {
    TVexlFormatSettings Holder;
    Holder.SetDecimalSeparator(",");
    Holder.SetCurrencyString("EUR");
    Holder.SetTwoDigitYearCenturyWindow(10);
    Holder.SetCurrencyFormat(cfValueSpaceSymbol);
    EXPECT_EQ(Holder.DecimalSeparator(), ".");
    EXPECT_EQ(Holder.CurrencyString(), "$");
    EXPECT_EQ(Holder.TwoDigitYearCenturyWindow(), 50);
    EXPECT_EQ(Holder.CurrencyFormat(), cfSymbolValue);
    EXPECT_TRUE(Holder.UseRegional());
}

TEST_F(FormattersTest, HolderAssigningAnEqualRecordStaysRegional) {
    TVexlFormatSettings Holder;
    Holder.SetFormatSettings(InvariantFormatSettings());
    EXPECT_TRUE(Holder.UseRegional());
}

TEST_F(FormattersTest, HolderAssigningADifferentRecordBecomesCustomAndFieldsWork) {
    TVexlFormatSettings Holder;
    Holder.SetFormatSettings(CommaDecimal());
    EXPECT_FALSE(Holder.UseRegional());
    EXPECT_EQ(Holder.DecimalSeparator(), ",");
    Holder.SetDecimalSeparator("\u202F");
    EXPECT_EQ(Holder.DecimalSeparator(), "\u202F");
    Holder.SetCurrencyDecimals(3);
    EXPECT_EQ(Holder.CurrencyDecimals(), 3);
    Holder.SetNegCurrencyFormat(ncfBracketsValueSpaceSymbol);
    EXPECT_EQ(Holder.NegCurrencyFormat(), ncfBracketsValueSpaceSymbol);
    // Back to regional: a fresh copy of the default settings.
    Holder.SetUseRegional(true);
    EXPECT_TRUE(FormatSettingsEqual(Holder.FormatSettings(), InvariantFormatSettings()));
}

TEST_F(FormattersTest, HolderSeparatorsMustBeOneCodePoint) {
    TVexlFormatSettings Holder;
    Holder.SetFormatSettings(CommaDecimal());
    Holder.SetDecimalSeparator("");
    Holder.SetThousandSeparator(", ");
    Holder.SetDateSeparator("--");
    EXPECT_EQ(Holder.DecimalSeparator(), ",");
    EXPECT_EQ(Holder.ThousandSeparator(), ".");
    EXPECT_EQ(Holder.DateSeparator(), "/");
}

TEST_F(FormattersTest, HolderReadsOutOfRangeCurrencyLayoutsAsUnknown) {
    TFormatSettings S = InvariantFormatSettings();
    S.CurrencyFormat = 7;
    S.NegCurrFormat = 20;
    TVexlFormatSettings Holder;
    Holder.SetFormatSettings(S);
    EXPECT_EQ(Holder.CurrencyFormat(), cfUnknown);
    EXPECT_EQ(Holder.NegCurrencyFormat(), ncfUnknown);
    S.CurrencyFormat = 3;
    S.NegCurrFormat = 15;
    Holder.SetFormatSettings(S);
    EXPECT_EQ(Holder.CurrencyFormat(), cfValueSpaceSymbol);
    EXPECT_EQ(Holder.NegCurrencyFormat(), ncfBracketsValueSpaceSymbol);
}

TEST_F(FormattersTest, HolderRecordsDifferingInOneLongMonthNameAreNotEqual) {
    TFormatSettings S = InvariantFormatSettings();
    S.LongMonthNames[11] = "december";
    EXPECT_FALSE(FormatSettingsEqual(S, InvariantFormatSettings()));
    TVexlFormatSettings Holder;
    Holder.SetFormatSettings(S);
    EXPECT_FALSE(Holder.UseRegional());
}

TEST_F(FormattersTest, HolderLocaleNameSwitchesState) {
    DefaultFormatSettings() = CommaDecimal();
    TVexlFormatSettings Holder;
    Holder.SetLocaleName("C");
    EXPECT_FALSE(Holder.UseRegional());
    EXPECT_EQ(Holder.LocaleName(), "C");
    EXPECT_EQ(Holder.DecimalSeparator(), ".");
    // Reset returns to regional but keeps the name.
    Holder.Reset();
    EXPECT_TRUE(Holder.UseRegional());
    EXPECT_EQ(Holder.LocaleName(), "C");
    EXPECT_EQ(Holder.DecimalSeparator(), ",");
    // A blank name is the way back to the regional state.
    Holder.SetUseRegional(false);
    Holder.SetLocaleName("");
    EXPECT_TRUE(Holder.UseRegional());
}

// ---------------------------------------------------------------------------
// TVexlFormatSettingsSection

namespace {
using SettingsProbe = SectionProbe<TVexlFormatSettingsSection>;
} // namespace

TEST_F(FormattersTest, SectionIgnoresFieldWritesWhileRegional) {
    SettingsProbe P;
    P.Section.SetDecimalSeparator(",");
    P.Section.SetShortDateFormat("yyyy-mm-dd");
    EXPECT_EQ(P.Section.DecimalSeparator(), ".");
    EXPECT_EQ(P.Signals, 0);
    EXPECT_TRUE(P.Section.AllDefaults());
}

TEST_F(FormattersTest, SectionSignalsEachEffectiveChangeOnly) {
    SettingsProbe P;
    P.Section.SetFormatSettings(InvariantFormatSettings()); // equal: nothing
    EXPECT_EQ(P.Signals, 0);
    P.Section.SetUseRegional(false);
    EXPECT_EQ(P.Signals, 1);
    P.Section.SetDecimalSeparator(",");
    EXPECT_EQ(P.Signals, 2);
    P.Section.SetDecimalSeparator(","); // unchanged
    EXPECT_EQ(P.Signals, 2);
    P.Section.SetDecimalSeparator(",,"); // not one character
    EXPECT_EQ(P.Signals, 2);
    P.Section.SetUseRegional(true);
    EXPECT_EQ(P.Signals, 3);
    EXPECT_EQ(P.Section.DecimalSeparator(), ".");
    P.Section.Reset(); // always signals
    EXPECT_EQ(P.Signals, 4);
}

TEST_F(FormattersTest, SectionGivesNoSignalWhileInactive) {
    SettingsProbe P;
    P.Section.SetActive(false);
    EXPECT_EQ(P.Signals, 1); // the Active change itself
    P.Section.SetFormatSettings(CommaDecimal());
    EXPECT_EQ(P.Signals, 1);
    EXPECT_EQ(P.Section.DecimalSeparator(), ",");
}

TEST_F(FormattersTest, SectionLocaleNameTakesDifferingSettingsAndKeepsNoName) {
    DefaultFormatSettings() = CommaDecimal();
    SettingsProbe P;
    P.Section.SetLocaleName("C");
    EXPECT_EQ(P.Signals, 1);
    EXPECT_FALSE(P.Section.UseRegional());
    EXPECT_EQ(P.Section.DecimalSeparator(), ".");
    EXPECT_EQ(P.Section.LocaleName(), "");
    // The same settings again: nothing.
    P.Section.SetLocaleName("C");
    EXPECT_EQ(P.Signals, 1);
}

TEST_F(FormattersTest, SectionStoredPropertiesFollowTheState) {
    DefaultFormatSettings() = CommaDecimal();
    TVexlFormatSettingsSection Section;
    EXPECT_FALSE(Section.IsStored("UseRegional"));
    for (const char* Name : FieldProperties) EXPECT_FALSE(Section.IsStored(Name)) << Name;

    Section.SetLocaleName("C");
    EXPECT_TRUE(Section.IsStored("UseRegional"));
    for (const char* Name : FieldProperties) EXPECT_TRUE(Section.IsStored(Name)) << Name;
    EXPECT_FALSE(Section.IsStored("LocaleName"));
    EXPECT_FALSE(Section.IsStored("AllDefaults"));
    EXPECT_FALSE(Section.AllDefaults());

    Section.SetUseRegional(true);
    EXPECT_FALSE(Section.IsStored("UseRegional"));
    for (const char* Name : FieldProperties) EXPECT_FALSE(Section.IsStored(Name)) << Name;
    EXPECT_TRUE(Section.AllDefaults());
}

TEST_F(FormattersTest, SectionAllDefaultsWriteTrueResets) {
    SettingsProbe P;
    P.Section.SetFormatSettings(CommaDecimal());
    P.Section.SetAllDefaults(false);
    EXPECT_FALSE(P.Section.UseRegional());
    P.Section.SetAllDefaults(true);
    EXPECT_TRUE(P.Section.UseRegional());
    EXPECT_EQ(P.Section.DecimalSeparator(), ".");
}

// ---------------------------------------------------------------------------
// TVexlBaseDataFormatter

TEST_F(FormattersTest, DataFormatterCustomSettingsComeFromTheHandlerWhenSet) {
    TVexlBaseDataFormatter Formatter;
    EXPECT_EQ(Formatter.CustomSettings().DecimalSeparator, ".");
    Formatter.OnCustomFormatting = [&Formatter](TObject* Sender, TFormatSettings& Record) {
        EXPECT_EQ(Sender, &Formatter);
        Record = InvariantFormatSettings();
        Record.DecimalSeparator = ",";
    };
    EXPECT_EQ(Formatter.CustomSettings().DecimalSeparator, ",");
    // The holder is not touched by the handler.
    EXPECT_EQ(Formatter.Settings()->DecimalSeparator(), ".");
}

TEST_F(FormattersTest, DataFormatterHandlerErrorsReachTheCaller) {
    TVexlBaseDataFormatter Formatter;
    Formatter.OnCustomFormatting = [](TObject*, TFormatSettings&) {
        throw EConvertError("no settings");
    };
    EXPECT_THROW(Formatter.CustomSettings(), EConvertError);
}

TEST_F(FormattersTest, DataFormatterNotifiesObserversOfEffectiveChanges) {
    TVexlBaseDataFormatter Formatter;
    TCountingObserver Observer;
    Formatter.RegisterForNotification(&Observer);
    Formatter.SetBlankWhenZero(true);
    Formatter.SetBlankWhenZero(true);
    EXPECT_EQ(Observer.Changes, 1);
    EXPECT_FALSE(Formatter.UsingDefaults());
    Formatter.Reset();
    EXPECT_FALSE(Formatter.BlankWhenZero());
    EXPECT_TRUE(Formatter.UsingDefaults());
}

TEST_F(FormattersTest, DataFormatterUsingDefaultsComparesTheRecord) {
    TVexlBaseDataFormatter Formatter;
    Formatter.Settings()->SetFormatSettings(CommaDecimal());
    EXPECT_FALSE(Formatter.UsingDefaults());
    Formatter.Reset();
    EXPECT_TRUE(Formatter.UsingDefaults());
    EXPECT_EQ(Formatter.Settings()->DecimalSeparator(), ".");
}

// ---------------------------------------------------------------------------
// Null formatter and section

TEST_F(FormattersTest, NullFormatterDefaultsAndBlankWhenNull) {
    TVexlNullFormatter Formatter;
    EXPECT_EQ(Formatter.NullStr(), "<empty>");
    EXPECT_TRUE(Formatter.UsingDefaults());
    Formatter.SetBlankWhenNull(true);
    EXPECT_EQ(Formatter.NullStr(), "");
    EXPECT_FALSE(Formatter.UsingDefaults());
    Formatter.SetNullStr("n/a");
    Formatter.Reset();
    EXPECT_EQ(Formatter.NullStr(), "<empty>");
    EXPECT_FALSE(Formatter.BlankWhenNull());
    EXPECT_TRUE(Formatter.UsingDefaults());
}

TEST_F(FormattersTest, NullFormatterWritingTheSameTextTwiceNotifiesOnce) {
    TVexlNullFormatter Formatter;
    TCountingObserver Observer;
    Formatter.RegisterForNotification(&Observer);
    Formatter.SetNullStr("none");
    Formatter.SetNullStr("none");
    EXPECT_EQ(Observer.Changes, 1);
    Formatter.SetBlankWhenNull(true);
    Formatter.SetBlankWhenNull(true);
    EXPECT_EQ(Observer.Changes, 2);
}

TEST_F(FormattersTest, NullSectionWritesSignalAndStore) {
    SectionProbe<TVexlNullSection> P;
    TVexlNullSection& Section = P.Section;
    const int& Signals = P.Signals;
    EXPECT_TRUE(Section.AllDefaults());
    EXPECT_FALSE(Section.IsStored("NullStr"));
    EXPECT_FALSE(Section.IsStored("BlankWhenNull"));

    Section.SetNullStr("<empty>");
    EXPECT_EQ(Signals, 0);
    Section.SetNullStr("-");
    EXPECT_EQ(Signals, 1);
    EXPECT_TRUE(Section.IsStored("NullStr"));
    EXPECT_FALSE(Section.AllDefaults());

    Section.Reset();
    EXPECT_EQ(Signals, 2);
    EXPECT_TRUE(Section.AllDefaults());

    // While blank, the reading is empty, and that is what is stored.
    Section.SetBlankWhenNull(true);
    EXPECT_EQ(Signals, 3);
    EXPECT_EQ(Section.NullStr(), "");
    EXPECT_TRUE(Section.IsStored("NullStr"));
    EXPECT_TRUE(Section.IsStored("BlankWhenNull"));
    Section.SetBlankWhenNull(true);
    EXPECT_EQ(Signals, 3);
}
