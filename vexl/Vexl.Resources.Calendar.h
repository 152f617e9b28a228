// The calendar message table: calendar captions and menus, Muslim and Jewish month names, holidays.
#pragma once

#include "Vexl.Resources.Tables.h"

#include <string>

namespace vexl {

// The keys, in table order: a key's ordinal is its number in the table.
enum TVexlResCalendar {
    ectCalCancel,           // 0
    ectCalOK,               // 1
    ectDefCalcaption,       // 2
    ectFastDates,           // 3
    ectWeekNoAbbrev,        // 4
    ectEndYearMenu,         // 5
    ectNextMonthMenu,       // 6
    ectPrevMonthMenu,       // 7
    ectStartYearMenu,       // 8
    ectTodayMenu,           // 9
    ectDOW,                 // 10
    ectMonthComboHint,      // 11
    ectNextMonth,           // 12
    ectNonWorkHint,         // 13
    ectPrevMonth,           // 14
    ectWeekNo,              // 15
    ectWorkHint,            // 16
    ectYearSpinHint,        // 17
    ectMuslimMonth1_1,      // 18
    ectMuslimMonth1_10,     // 19
    ectMuslimMonth1_11,     // 20
    ectMuslimMonth1_12,     // 21
    ectMuslimMonth1_2,      // 22
    ectMuslimMonth1_3,      // 23
    ectMuslimMonth1_4,      // 24
    ectMuslimMonth1_5,      // 25
    ectMuslimMonth1_6,      // 26
    ectMuslimMonth1_7,      // 27
    ectMuslimMonth1_8,      // 28
    ectMuslimMonth1_9,      // 29
    ectMuslimMonth2_1,      // 30
    ectMuslimMonth2_10,     // 31
    ectMuslimMonth2_11,     // 32
    ectMuslimMonth2_12,     // 33
    ectMuslimMonth2_2,      // 34
    ectMuslimMonth2_3,      // 35
    ectMuslimMonth2_4,      // 36
    ectMuslimMonth2_5,      // 37
    ectMuslimMonth2_6,      // 38
    ectMuslimMonth2_7,      // 39
    ectMuslimMonth2_8,      // 40
    ectMuslimMonth2_9,      // 41
    ectJewishMonth1_1,      // 42
    ectJewishMonth1_10,     // 43
    ectJewishMonth1_11,     // 44
    ectJewishMonth1_12,     // 45
    ectJewishMonth1_2,      // 46
    ectJewishMonth1_3,      // 47
    ectJewishMonth1_4,      // 48
    ectJewishMonth1_5,      // 49
    ectJewishMonth1_6,      // 50
    ectJewishMonth1_7,      // 51
    ectJewishMonth1_8,      // 52
    ectJewishMonth1_9,      // 53
    ectJewishMonth2_1,      // 54
    ectJewishMonth2_10,     // 55
    ectJewishMonth2_11,     // 56
    ectJewishMonth2_12,     // 57
    ectJewishMonth2_2,      // 58
    ectJewishMonth2_3,      // 59
    ectJewishMonth2_4,      // 60
    ectJewishMonth2_5,      // 61
    ectJewishMonth2_6,      // 62
    ectJewishMonth2_7,      // 63
    ectJewishMonth2_8,      // 64
    ectJewishMonth2_9,      // 65
    ectANZACDay,            // 66
    ectAustraliaDay,        // 67
    ectCanadaDay,           // 68
    ectHalloween,           // 69
    ectIndependenceDayUS,   // 70
    ectLaborDayUS,          // 71
    ectMemorialDayUS,       // 72
    ectRemembranceDay,      // 73
    ectThanksgivingDayCan,  // 74
    ectThanksgivingDayUS,   // 75
    ectAllSaintsDay,        // 76
    ectAllSoulsDay,         // 77
    ectAscensionDay,        // 78
    ectAshWednesday,        // 79
    ectChristmasDay,        // 80
    ectCorpusChristi,       // 81
    ectEasterSunday,        // 82
    ectFeastOfTheEpiphany,  // 83
    ectFirstSundayOfAdvent, // 84
    ectGoodFriday,          // 85
    ectMaundayThursday,     // 86
    ectPentecost,           // 87
    ectReformationDay,      // 88
    ectShroveTuesday,       // 89
    ectStPatricksDay,       // 90
    ectTrinitySunday,       // 91
    ectHanukkah,            // 92
    ectPassover,            // 93
    ectRoshHashanah,        // 94
    ectYomKippur,           // 95
};
inline constexpr int VexlResCalendarCount = 96;

// The calendar table, filled with every entry when it is created.
class TVexlCalendarStrings : public TVexlStringTable<TVexlResCalendar> {
public:
    TVexlCalendarStrings();
};
using TVexlCalendarEvent = TVexlCalendarStrings::TNameEvent;

// The process-wide calendar table, created on first use and freed when the program ends.
TVexlCalendarStrings& CalendarStrings();

// The text of Key in Language (GetName of the process-wide table).
std::string CalendarText(TVexlLanguage Language, TVexlResCalendar Key);
// The text of Key in the default language.
std::string CalendarText(TVexlResCalendar Key);

} // namespace vexl
