/*
 * Fills the calendar message table with its international English texts and their translations,
 * and offers lookups that return one text by language and key. EnglishTexts holds one text per
 * key, its position giving the key it belongs to, while Translations lists language, key and text
 * triples for only the keys a language overrides. The constructor hands both lists to AddTexts.
 * CalendarStrings returns the table that SharedTable<TVexlCalendarStrings>() yields, and both
 * CalendarText overloads read through it; the overload without a language passes DefaultLanguage.
 */
#include "Vexl.Resources.Calendar.h"

#include <iterator>

namespace vexl {

namespace {

// International English, one text per key in key order.
constexpr const char* EnglishTexts[] = {
    "Cancel",                 // ectCalCancel
    "OK",                     // ectCalOK
    "Choose Date",            // ectDefCalcaption
    "&Fast Dates",            // ectFastDates
    "WNo",                    // ectWeekNoAbbrev
    "End &of the Year",       // ectEndYearMenu
    "&Next Month",            // ectNextMonthMenu
    "&Previous Month",        // ectPrevMonthMenu
    "Start of the &Year",     // ectStartYearMenu
    "&Today",                 // ectTodayMenu
    "Day of Week",            // ectDOW
    "Choose Desired Month",   // ectMonthComboHint
    "Next Month",             // ectNextMonth
    "Non-Work Day",           // ectNonWorkHint
    "Previous Month",         // ectPrevMonth
    "Week Number",            // ectWeekNo
    "Work Day",               // ectWorkHint
    "Choose Desired Year",    // ectYearSpinHint
    "Muharram",               // ectMuslimMonth1_1
    "Shawwaal",               // ectMuslimMonth1_10
    "Zul Qa''dah",            // ectMuslimMonth1_11
    "Zul Hijjah",             // ectMuslimMonth1_12
    "Safar",                  // ectMuslimMonth1_2
    "Rabi-ul-Awwal",          // ectMuslimMonth1_3
    "Rabi-us-Thaani",         // ectMuslimMonth1_4
    "Jumad-al-Ula",           // ectMuslimMonth1_5
    "Jumad-as-Thaani",        // ectMuslimMonth1_6
    "Rajab",                  // ectMuslimMonth1_7
    "Sha''baan",              // ectMuslimMonth1_8
    "Ramadaan",               // ectMuslimMonth1_9
    "Muharram",               // ectMuslimMonth2_1
    "Shawwal",                // ectMuslimMonth2_10
    "Dhu ''l-Qa`da",          // ectMuslimMonth2_11
    "Dhu ''l-Hijja",          // ectMuslimMonth2_12
    "Safar",                  // ectMuslimMonth2_2
    "Rabi''al-Awwal",         // ectMuslimMonth2_3
    "Rabi''ath-Thani",        // ectMuslimMonth2_4
    "Jumada l-Ula",           // ectMuslimMonth2_5
    "Jumada t-Tania",         // ectMuslimMonth2_6
    "Rajab",                  // ectMuslimMonth2_7
    "Sha''ban",               // ectMuslimMonth2_8
    "Ramadan",                // ectMuslimMonth2_9
    "Nisan",                  // ectJewishMonth1_1
    "Tevet",                  // ectJewishMonth1_10
    "Shevat",                 // ectJewishMonth1_11
    "Adar",                   // ectJewishMonth1_12
    "Iyyar",                  // ectJewishMonth1_2
    "Siwan",                  // ectJewishMonth1_3
    "Tammuz",                 // ectJewishMonth1_4
    "Av",                     // ectJewishMonth1_5
    "Elul",                   // ectJewishMonth1_6
    "Tishri",                 // ectJewishMonth1_7
    "Marcheshvan",            // ectJewishMonth1_8
    "Kislev",                 // ectJewishMonth1_9
    "Nissan",                 // ectJewishMonth2_1
    "Tevet",                  // ectJewishMonth2_10
    "Shvet",                  // ectJewishMonth2_11
    "Adar",                   // ectJewishMonth2_12
    "Iyar",                   // ectJewishMonth2_2
    "Sivan",                  // ectJewishMonth2_3
    "Tamuz",                  // ectJewishMonth2_4
    "Ab",                     // ectJewishMonth2_5
    "Elul",                   // ectJewishMonth2_6
    "Tishrei",                // ectJewishMonth2_7
    "Marcheshvan",            // ectJewishMonth2_8
    "Kislev",                 // ectJewishMonth2_9
    "ANZAC Day",              // ectANZACDay
    "Australia Day",          // ectAustraliaDay
    "Canada Day",             // ectCanadaDay
    "Halloween",              // ectHalloween
    "Independence Day (US)",  // ectIndependenceDayUS
    "Labor Day (US)",         // ectLaborDayUS
    "Memorial Day (US)",      // ectMemorialDayUS
    "Remembrance Day",        // ectRemembranceDay
    "Thanksgiving Day (Can)", // ectThanksgivingDayCan
    "Thanksgiving Day (US)",  // ectThanksgivingDayUS
    "All Saints Day",         // ectAllSaintsDay
    "All Souls Day",          // ectAllSoulsDay
    "Ascension Day",          // ectAscensionDay
    "Ash Wednesday",          // ectAshWednesday
    "Christmas Day",          // ectChristmasDay
    "Corpus Christi",         // ectCorpusChristi
    "Easter Sunday",          // ectEasterSunday
    "Feast of the Ephiphany", // ectFeastOfTheEpiphany
    "First Sunday of Advent", // ectFirstSundayOfAdvent
    "Good Friday",            // ectGoodFriday
    "Maunday Thursday",       // ectMaundayThursday
    "Pentecost Sunday",       // ectPentecost
    "Reformation Day",        // ectReformationDay
    "Shrove Tuesday",         // ectShroveTuesday
    "St Patrick's Day",       // ectStPatricksDay
    "Trinity Sunday",         // ectTrinitySunday
    "Hanukkah",               // ectHanukkah
    "Passover",               // ectPassover
    "Rosh Hashanah",          // ectRoshHashanah
    "Yom Kippur",             // ectYomKippur
};
// The compiler compares only the number of English texts with VexlResCalendarCount, so a key added
// without a text, or a text without a key, stops the build. It cannot catch two texts swapped, or
// one text inserted and another removed, which would compile and shift every later key onto the
// wrong word. Order matters because position is the key. For example, the month texts follow the
// key order written beside them, 1, 10, 11, 12, 2 to 9, so "Shawwaal" comes right after "Muharram"
// and not in calendar order.
static_assert(std::size(EnglishTexts) == VexlResCalendarCount);

// The entries of the other languages.
constexpr TVexlTranslation<TVexlResCalendar> Translations[] = {
    {elBrazPort, ectCalCancel, "Cancelar"},
    {elBrazPort, ectNextMonth, "Próximo mês"},
    {elBrazPort, ectPrevMonth, "Mês anterior"},
    {elBrazPort, ectChristmasDay, "Natal"},
    {elBrazPort, ectEasterSunday, "Domingo de Páscoa"},
    {elBrazPort, ectGoodFriday, "Sexta-feira Santa"},
    {elChineseSimplified, ectCalCancel, "取消"},
    {elChineseSimplified, ectCalOK, "确定"},
    {elChineseSimplified, ectNextMonth, "下个月"},
    {elChineseSimplified, ectPrevMonth, "上个月"},
    {elChineseSimplified, ectChristmasDay, "圣诞节"},
    {elChineseSimplified, ectEasterSunday, "复活节"},
    {elChineseSimplified, ectGoodFriday, "耶稣受难日"},
    {elCzech, ectCalCancel, "Storno"},
    {elCzech, ectEasterSunday, "Velikonoční neděle"},
    {elCzech, ectGoodFriday, "Velký pátek"},
    {elDanish, ectCalCancel, "Annuller"},
    {elDanish, ectChristmasDay, "Juledag"},
    {elDanish, ectEasterSunday, "Påskedag"},
    {elDanish, ectGoodFriday, "Langfredag"},
    {elFinnish, ectCalCancel, "Peruuta"},
    {elFinnish, ectChristmasDay, "Joulupäivä"},
    {elFinnish, ectEasterSunday, "Pääsiäispäivä"},
    {elFinnish, ectGoodFriday, "Pitkäperjantai"},
    {elFrench, ectCalCancel, "Annuler"},
    {elFrench, ectCalOK, "OK"},
    {elFrench, ectNextMonth, "Mois suivant"},
    {elFrench, ectPrevMonth, "Mois précédent"},
    {elFrench, ectChristmasDay, "Noël"},
    {elFrench, ectEasterSunday, "Dimanche de Pâques"},
    {elFrench, ectGoodFriday, "Vendredi saint"},
    {elGerman, ectCalCancel, "Abbrechen"},
    {elGerman, ectCalOK, "OK"},
    {elGerman, ectNextMonth, "Nächster Monat"},
    {elGerman, ectPrevMonth, "Vorheriger Monat"},
    {elGerman, ectAshWednesday, "Aschermittwoch"},
    {elGerman, ectChristmasDay, "Weihnachtstag"},
    {elGerman, ectEasterSunday, "Ostersonntag"},
    {elGerman, ectGoodFriday, "Karfreitag"},
    {elGerman, ectPentecost, "Pfingstsonntag"},
    {elNorwegian, ectCalCancel, "Avbryt"},
    {elNorwegian, ectChristmasDay, "Første juledag"},
    {elNorwegian, ectEasterSunday, "Første påskedag"},
    {elNorwegian, ectGoodFriday, "Langfredag"},
    {elPolish, ectCalCancel, "Anuluj"},
    {elPolish, ectChristmasDay, "Boże Narodzenie"},
    {elPolish, ectGoodFriday, "Wielki Piątek"},
    {elRussian, ectCalCancel, "Отмена"},
    {elRussian, ectChristmasDay, "Рождество"},
    {elRussian, ectEasterSunday, "Пасха"},
    {elRussian, ectGoodFriday, "Страстная пятница"},
    {elSpanish, ectCalCancel, "Cancelar"},
    {elSpanish, ectNextMonth, "Mes siguiente"},
    {elSpanish, ectPrevMonth, "Mes anterior"},
    {elSpanish, ectChristmasDay, "Navidad"},
    {elSpanish, ectEasterSunday, "Domingo de Pascua"},
    {elSpanish, ectGoodFriday, "Viernes Santo"},
    {elSwedish, ectCalCancel, "Avbryt"},
    {elSwedish, ectChristmasDay, "Juldagen"},
    {elSwedish, ectEasterSunday, "Påskdagen"},
    {elSwedish, ectGoodFriday, "Långfredagen"},
};

} // namespace

// Every table built here starts from the same two constexpr lists, so each one begins with the
// same built-in texts.
TVexlCalendarStrings::TVexlCalendarStrings() {
    // The English list, matched to keys by position, is passed before the translations, which name
    // their keys themselves. A language with few entries, such as Czech with three, has only those
    // three keys listed here.
    AddTexts(EnglishTexts, Translations);
}

// Returns a non-const reference, so callers can change the texts of the table that SharedTable
// yields. Each CalendarText call reaches its table through this function again rather than keeping
// a copy of it.
TVexlCalendarStrings& CalendarStrings() {
    // The table type is the only argument, so all calendar lookups go through the one SharedTable
    // call for TVexlCalendarStrings.
    return SharedTable<TVexlCalendarStrings>();
}

// Whatever GetName hands back becomes a std::string owned by the caller, so later edits to the
// table leave a text already returned unchanged.
std::string CalendarText(TVexlLanguage Language, TVexlResCalendar Key) {
    // The language is passed through as given; this function adds no check of its own on the
    // language or the key.
    return CalendarStrings().GetName(Language, Key);
}

// Reads DefaultLanguage as it stands at the moment of each call, then follows the same path as the
// two-argument overload.
std::string CalendarText(TVexlResCalendar Key) {
    // For example, CalendarText(ectGoodFriday) gives the same result as
    // CalendarText(DefaultLanguage, ectGoodFriday).
    return CalendarText(DefaultLanguage, Key);
}

} // namespace vexl
