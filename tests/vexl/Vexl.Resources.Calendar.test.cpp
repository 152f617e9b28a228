#include "Vexl.Resources.Calendar.h"

#include <gtest/gtest.h>

#include <iterator>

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

// Every key with its number and its international English text, exactly as the table
// is specified, in key order.
TEST_F(CalendarTable, EveryKeyNumberAndEnglishTextAsWritten) {
    struct Case {
        TVexlResCalendar Key;
        int Number;
        const char* Text;
    };
    const Case Cases[] = {
        {ectCalCancel, 0, "Cancel"},
        {ectCalOK, 1, "OK"},
        {ectDefCalcaption, 2, "Choose Date"},
        {ectFastDates, 3, "&Fast Dates"},
        {ectWeekNoAbbrev, 4, "WNo"},
        {ectEndYearMenu, 5, "End &of the Year"},
        {ectNextMonthMenu, 6, "&Next Month"},
        {ectPrevMonthMenu, 7, "&Previous Month"},
        {ectStartYearMenu, 8, "Start of the &Year"},
        {ectTodayMenu, 9, "&Today"},
        {ectDOW, 10, "Day of Week"},
        {ectMonthComboHint, 11, "Choose Desired Month"},
        {ectNextMonth, 12, "Next Month"},
        {ectNonWorkHint, 13, "Non-Work Day"},
        {ectPrevMonth, 14, "Previous Month"},
        {ectWeekNo, 15, "Week Number"},
        {ectWorkHint, 16, "Work Day"},
        {ectYearSpinHint, 17, "Choose Desired Year"},
        {ectMuslimMonth1_1, 18, "Muharram"},
        {ectMuslimMonth1_10, 19, "Shawwaal"},
        {ectMuslimMonth1_11, 20, "Zul Qa''dah"},
        {ectMuslimMonth1_12, 21, "Zul Hijjah"},
        {ectMuslimMonth1_2, 22, "Safar"},
        {ectMuslimMonth1_3, 23, "Rabi-ul-Awwal"},
        {ectMuslimMonth1_4, 24, "Rabi-us-Thaani"},
        {ectMuslimMonth1_5, 25, "Jumad-al-Ula"},
        {ectMuslimMonth1_6, 26, "Jumad-as-Thaani"},
        {ectMuslimMonth1_7, 27, "Rajab"},
        {ectMuslimMonth1_8, 28, "Sha''baan"},
        {ectMuslimMonth1_9, 29, "Ramadaan"},
        {ectMuslimMonth2_1, 30, "Muharram"},
        {ectMuslimMonth2_10, 31, "Shawwal"},
        {ectMuslimMonth2_11, 32, "Dhu ''l-Qa`da"},
        {ectMuslimMonth2_12, 33, "Dhu ''l-Hijja"},
        {ectMuslimMonth2_2, 34, "Safar"},
        {ectMuslimMonth2_3, 35, "Rabi''al-Awwal"},
        {ectMuslimMonth2_4, 36, "Rabi''ath-Thani"},
        {ectMuslimMonth2_5, 37, "Jumada l-Ula"},
        {ectMuslimMonth2_6, 38, "Jumada t-Tania"},
        {ectMuslimMonth2_7, 39, "Rajab"},
        {ectMuslimMonth2_8, 40, "Sha''ban"},
        {ectMuslimMonth2_9, 41, "Ramadan"},
        {ectJewishMonth1_1, 42, "Nisan"},
        {ectJewishMonth1_10, 43, "Tevet"},
        {ectJewishMonth1_11, 44, "Shevat"},
        {ectJewishMonth1_12, 45, "Adar"},
        {ectJewishMonth1_2, 46, "Iyyar"},
        {ectJewishMonth1_3, 47, "Siwan"},
        {ectJewishMonth1_4, 48, "Tammuz"},
        {ectJewishMonth1_5, 49, "Av"},
        {ectJewishMonth1_6, 50, "Elul"},
        {ectJewishMonth1_7, 51, "Tishri"},
        {ectJewishMonth1_8, 52, "Marcheshvan"},
        {ectJewishMonth1_9, 53, "Kislev"},
        {ectJewishMonth2_1, 54, "Nissan"},
        {ectJewishMonth2_10, 55, "Tevet"},
        {ectJewishMonth2_11, 56, "Shvet"},
        {ectJewishMonth2_12, 57, "Adar"},
        {ectJewishMonth2_2, 58, "Iyar"},
        {ectJewishMonth2_3, 59, "Sivan"},
        {ectJewishMonth2_4, 60, "Tamuz"},
        {ectJewishMonth2_5, 61, "Ab"},
        {ectJewishMonth2_6, 62, "Elul"},
        {ectJewishMonth2_7, 63, "Tishrei"},
        {ectJewishMonth2_8, 64, "Marcheshvan"},
        {ectJewishMonth2_9, 65, "Kislev"},
        {ectANZACDay, 66, "ANZAC Day"},
        {ectAustraliaDay, 67, "Australia Day"},
        {ectCanadaDay, 68, "Canada Day"},
        {ectHalloween, 69, "Halloween"},
        {ectIndependenceDayUS, 70, "Independence Day (US)"},
        {ectLaborDayUS, 71, "Labor Day (US)"},
        {ectMemorialDayUS, 72, "Memorial Day (US)"},
        {ectRemembranceDay, 73, "Remembrance Day"},
        {ectThanksgivingDayCan, 74, "Thanksgiving Day (Can)"},
        {ectThanksgivingDayUS, 75, "Thanksgiving Day (US)"},
        {ectAllSaintsDay, 76, "All Saints Day"},
        {ectAllSoulsDay, 77, "All Souls Day"},
        {ectAscensionDay, 78, "Ascension Day"},
        {ectAshWednesday, 79, "Ash Wednesday"},
        {ectChristmasDay, 80, "Christmas Day"},
        {ectCorpusChristi, 81, "Corpus Christi"},
        {ectEasterSunday, 82, "Easter Sunday"},
        {ectFeastOfTheEpiphany, 83, "Feast of the Ephiphany"},
        {ectFirstSundayOfAdvent, 84, "First Sunday of Advent"},
        {ectGoodFriday, 85, "Good Friday"},
        {ectMaundayThursday, 86, "Maunday Thursday"},
        {ectPentecost, 87, "Pentecost Sunday"},
        {ectReformationDay, 88, "Reformation Day"},
        {ectShroveTuesday, 89, "Shrove Tuesday"},
        {ectStPatricksDay, 90, "St Patrick's Day"},
        {ectTrinitySunday, 91, "Trinity Sunday"},
        {ectHanukkah, 92, "Hanukkah"},
        {ectPassover, 93, "Passover"},
        {ectRoshHashanah, 94, "Rosh Hashanah"},
        {ectYomKippur, 95, "Yom Kippur"},
    };
    ASSERT_EQ(static_cast<int>(std::size(Cases)), VexlResCalendarCount);
    for (int i = 0; i < VexlResCalendarCount; ++i) {
        const Case& C = Cases[i];
        EXPECT_EQ(static_cast<int>(C.Key), C.Number) << C.Text;
        EXPECT_EQ(C.Number, i) << C.Text;
        EXPECT_EQ(CalendarText(elEnglishInt, C.Key), C.Text) << C.Number;
    }
}

} // namespace
