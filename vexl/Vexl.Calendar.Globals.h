// Calendar-wide types of the Vexl library: the calendar and date-layout enumerations,
// the fixed constants of the date-time value, and the records of date and time words
// (with one process-wide instance of each, used by conversions called without a
// formatter).
//
// Date-time values count days from 30 December 1899 at 00:00; the integer part is the
// date, the fraction the time of day. Fixed day numbers count days continuously with
// day 1 = 1 January of year 1 (proleptic Gregorian); fixed = date + 693594.
#pragma once

#include "Vexl.SysUtils.h"

#include <cstdint>
#include <string>

namespace vexl {

// ---------------------------------------------------------------------------
// Enumerations

enum TVexlCalendarType : uint8_t { vexlGregorian, vexlJulian };

// How a year that was not given in full (two digits, or left out) is completed.
enum TVexlYearImplied : uint8_t { yiCutOff, yiHistoric, yiFuture, yiAsIs };

enum TVexlDayOfWeek : uint8_t {
    dowUnknown = 0,
    dowSunday = 1,
    dowMonday,
    dowTuesday,
    dowWednesday,
    dowThursday,
    dowFriday,
    dowSaturday
};

enum TVexlMonth : uint8_t {
    mthUnknown = 0,
    mthJanuary = 1,
    mthFebruary,
    mthMarch,
    mthApril,
    mthMay,
    mthJune,
    mthJuly,
    mthAugust,
    mthSeptember,
    mthOctober,
    mthNovember,
    mthDecember
};

enum TVexlDateOrder : uint8_t { edoSystem, edoDMY, edoMDY, edoYMD, edoUnknown };

enum TVexlEraAbbrev : uint8_t {
    eaBCandAD,
    eaSpaceBCandAD,
    eaBCEandCE,
    eaSpaceBCEandCE,
    eaBCOnly,
    eaSpaceBCOnly,
    eaBCEOnly,
    eaSpaceBCEOnly,
    eaCustom
};

enum TVexlEraLayout : uint8_t { elMonthNames, elNumeric };

enum TVexlJewishMonthType : uint8_t { jmDefault, jmAlternate1 };

enum TVexlMuslimMonthType : uint8_t { mmDefault, mmAlternate1 };

enum TVexlTimeLayout : uint8_t { tlHourMin, tlHourMinSec, tlHourMinSecMSec };

enum TVexlTimeDisplay : uint8_t { td24Hour, tdAMPM, tdSpaceAMPM };

// What the time-between computation compares: the dates, the times of day, or both
// together; and the unit its difference is given in.
enum TVexlBetweenCompare : uint8_t { bcDate, bcTime, bcDateTime };
enum TVexlBetweenUnit : uint8_t { buDays, buHours, buMinutes, buSeconds };

// The process-wide default date order that new date formatters take.
inline TVexlDateOrder DefaultDateOrder = edoSystem;

// ---------------------------------------------------------------------------
// Constants of the date-time value and of the fixed day numbers

// Fixed day number of 30 December 1899, the day of date-time value 0.
inline constexpr Integer DateTimeFixedOffset = 693594;
// Fixed day number of 1 January of year 1 in the Gregorian calendar.
inline constexpr Integer GregorianEpoch = 1;
// Fixed day number of 1 January of year 1 in the Julian calendar.
inline constexpr Integer JulianEpoch = -1;

inline constexpr Integer HoursPerDay = 24;
inline constexpr Integer MinsPerHour = 60;
inline constexpr Integer SecsPerMin = 60;
inline constexpr Integer MSecsPerSec = 1000;
inline constexpr Integer MinsPerDay = HoursPerDay * MinsPerHour;
inline constexpr Integer SecsPerDay = MinsPerDay * SecsPerMin;
inline constexpr Integer MSecsPerDay = SecsPerDay * MSecsPerSec;

// ---------------------------------------------------------------------------
// Records of date and time words

// The words a time may be written as: midnight, noon and now.
struct TVexlTimeStrings {
    std::string StrMidnight;
    std::string StrNoon;
    std::string StrNow;

    // The texts of the general message table in the default language: "Midnight",
    // "Noon", "Now".
    void SetDefaults();
    // True when every field equals its default text.
    bool UsingDefaults() const;

    bool operator==(const TVexlTimeStrings&) const = default;
};

// The words a date may be written as: today, tomorrow, yesterday and the two eras.
struct TVexlDateStrings {
    std::string StrToday;
    std::string StrTomorrow;
    std::string StrYesterday;
    std::string StrBCE;
    std::string StrCE;

    // "Today", "Tomorrow", "Yesterday" from the general message table in the default
    // language, and "BC" and "AD".
    void SetDefaults();
    // True when every field equals its default text.
    bool UsingDefaults() const;

    bool operator==(const TVexlDateStrings&) const = default;
};

// A record filled with its defaults.
TVexlTimeStrings DefaultTimeWords();
TVexlDateStrings DefaultDateWords();

// The process-wide instances, set to their defaults on first use. They serve the
// conversions that are called without a formatter; the references are writable.
TVexlTimeStrings& GlobalTimeStrings();
TVexlDateStrings& GlobalDateStrings();

} // namespace vexl
