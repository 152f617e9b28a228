#include "Vexl.Resources.Calendar.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexl;

namespace {

class CalendarTable : public ::testing::Test {
protected:
    void TearDown() override { CalendarStrings().OnGetName = nullptr; }
};

TEST_F(CalendarTable, KeysKeepTheirOrdinals) {
    EXPECT_EQ(VexlResCalendarCount, 96);
    EXPECT_EQ(ectCalCancel, 0);
    EXPECT_EQ(ectYearSpinHint, 17);
    EXPECT_EQ(ectMuslimMonth1_1, 18);
    EXPECT_EQ(ectMuslimMonth1_10, 19);
    EXPECT_EQ(ectMuslimMonth2_1, 30);
    EXPECT_EQ(ectJewishMonth1_1, 42);
    EXPECT_EQ(ectJewishMonth2_1, 54);
    EXPECT_EQ(ectANZACDay, 66);
    EXPECT_EQ(ectAllSaintsDay, 76);
    EXPECT_EQ(ectHanukkah, 92);
    EXPECT_EQ(ectYomKippur, 95);
}

TEST_F(CalendarTable, EnglishTexts) {
    struct Case {
        TVexlResCalendar Key;
        const char* Text;
    } Cases[] = {
        {ectCalCancel, "Cancel"},
        {ectDefCalcaption, "Choose Date"},
        {ectFastDates, "&Fast Dates"},
        {ectWeekNoAbbrev, "WNo"},
        {ectEndYearMenu, "End &of the Year"},
        {ectStartYearMenu, "Start of the &Year"},
        {ectNonWorkHint, "Non-Work Day"},
        {ectMuslimMonth1_10, "Shawwaal"},
        {ectMuslimMonth1_11, "Zul Qa''dah"},
        {ectMuslimMonth1_8, "Sha''baan"},
        {ectMuslimMonth2_11, "Dhu ''l-Qa`da"},
        {ectMuslimMonth2_12, "Dhu ''l-Hijja"},
        {ectMuslimMonth2_4, "Rabi''ath-Thani"},
        {ectMuslimMonth2_6, "Jumada t-Tania"},
        {ectJewishMonth1_3, "Siwan"},
        {ectJewishMonth2_11, "Shvet"},
        {ectJewishMonth2_5, "Ab"},
        {ectIndependenceDayUS, "Independence Day (US)"},
        {ectThanksgivingDayCan, "Thanksgiving Day (Can)"},
        {ectFeastOfTheEpiphany, "Feast of the Ephiphany"},
        {ectMaundayThursday, "Maunday Thursday"},
        {ectPentecost, "Pentecost Sunday"},
        {ectStPatricksDay, "St Patrick's Day"},
        {ectYomKippur, "Yom Kippur"},
    };
    for (const Case& C : Cases) EXPECT_EQ(CalendarText(elEnglishInt, C.Key), C.Text) << int(C.Key);
}

TEST_F(CalendarTable, EveryKeyHasAnEnglishText) {
    EXPECT_EQ(CalendarStrings().TextCount(elEnglishInt), VexlResCalendarCount);
    EXPECT_EQ(CalendarStrings().TextCount(elEnglishUS), 0);
    for (int Key = 0; Key < VexlResCalendarCount; ++Key)
        EXPECT_FALSE(CalendarText(elEnglishInt, static_cast<TVexlResCalendar>(Key)).empty()) << Key;
}

TEST_F(CalendarTable, TranslationsDefaultLanguageAndNameEvent) {
    EXPECT_EQ(CalendarText(elGerman, ectGoodFriday), "Karfreitag");
    EXPECT_EQ(CalendarText(elGerman, ectHalloween), "Halloween");
    EXPECT_EQ(CalendarText(ectTodayMenu), "&Today");
    CalendarStrings().OnGetName = [](TObject*, TVexlLanguage Language, TVexlResCalendar,
                                     std::string& Text) {
        if (Language == elUSER) Text.clear();
    };
    EXPECT_EQ(CalendarText(elUSER, ectTodayMenu), "");
    EXPECT_EQ(CalendarText(elEnglishInt, ectTodayMenu), "&Today");
}

} // namespace
