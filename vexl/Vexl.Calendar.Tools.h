// Calendar arithmetic: leap years, valid dates, fixed day numbers in the Gregorian and
// Julian calendars, the day of the week, two-digit years, today and now, and the time
// between two dates.
//
// Years are astronomical in both calendars (the year before 1 is 0). Fixed day numbers
// are 32-bit; the arithmetic behind them is done in 64 bits, and a date whose fixed
// day number does not fit raises EMathError "Operation would cause an Integer
// overflow".
#pragma once

#include "Vexl.Calendar.Globals.h"
#include "Vexl.Calendar.HMS.h"
#include "Vexl.Calendar.YMD.h"
#include "Vexl.SysUtils.h"

namespace vexl {

// ---------------------------------------------------------------------------
// Leap years, month lengths, valid dates

// Gregorian: divisible by 4 and (not by 100, or by 400).
bool IsLeapYear(Integer Year);
// Julian: divisible by 4.
bool IsJulianLeapYear(Integer Year);

// Days of Month in Year (29 for February of a leap year); 0 for a month outside 1-12.
Integer DaysInMonth(Integer Year, Integer Month);
Integer JulianDaysInMonth(Integer Year, Integer Month);

// 1 <= Month <= 12 and 1 <= Day <= the month's length in the Gregorian year.
bool IsValidDate(Integer Year, Integer Month, Integer Day);
bool IsValidDate(const TVexlYMD& YMD);
// The same with the Julian month lengths.
bool IsValidJulianDate(Integer Year, Integer Month, Integer Day);

// ---------------------------------------------------------------------------
// Fixed day numbers

Integer FixedFromGregorian(Integer Year, Integer Month, Integer Day);
Integer FixedFromGregorian(const TVexlYMD& YMD);
// The Gregorian year containing fixed day Fixed.
Integer GregorianYearFromFixed(Integer Fixed);
// The Gregorian date of fixed day Fixed, with its day of week.
TVexlYMD GregorianFromFixed(Integer Fixed);

Integer FixedFromJulian(Integer Year, Integer Month, Integer Day);
Integer FixedFromJulian(const TVexlYMD& YMD);
// The Julian date of fixed day Fixed, with its day of week.
TVexlYMD JulianFromFixed(Integer Fixed);

// The Julian date of the same day as the Gregorian YMD, and the other way round.
TVexlYMD GregorianToJulian(const TVexlYMD& YMD);
TVexlYMD JulianToGregorian(const TVexlYMD& YMD);

// 1 (Sunday) to 7 (Saturday); fixed day 1 is a Monday (2).
Integer DayOfWeekFromFixed(Integer Fixed);

// ---------------------------------------------------------------------------
// Two-digit years

// The full year for Year by YearImplied, relative to this year and the settings'
// two-digit-year century window. Years below 0 or above 99 come back unchanged.
Integer ExpandTwoDigitYear(Integer Year, const TFormatSettings& Settings,
                           TVexlYearImplied YearImplied);

// ---------------------------------------------------------------------------
// Today and now (from vexl::Now())

// Today's date as a date-time value without time; the day before; the day after.
TDateTime TodayDate();
TDateTime YesterdayDate();
TDateTime TomorrowDate();
// Today's local date with its day of week (1 = Sunday).
TVexlYMD TodayYMD();
Integer ThisYear();
Integer ThisMonth();
Integer ThisDay();
// The clock parts of now.
TVexlHMS NowHMS();

// ---------------------------------------------------------------------------
// Time between

// The difference from start to end, signed (an end before the start is negative):
// bcDate compares the dates, bcTime the times, bcDateTime date + time of each; then
// given in days, hours, minutes or seconds. A result that is not finite raises the
// matching floating-point error.
Extended TimeBetween(TDateTime StartDate, TDateTime StartTime, TDateTime EndDate, TDateTime EndTime,
                     TVexlBetweenCompare Compare, TVexlBetweenUnit Unit);

} // namespace vexl
