#include "Vexl.Calendar.Tools.h"

#include "Vexl.Calendar.Convert.h"
#include "Vexl.Resources.Math.h"

#include <cmath>
#include <limits>

namespace vexl {

namespace {

// The calendar formulas divide rounding toward minus infinity. Their intermediate
// products (365 x year, 400 x fixed day) leave the 32-bit range long before the dates
// themselves do, so they are computed in 64 bits here.
Int64 FloorDiv64(Int64 A, Int64 B) {
    Int64 Q = A / B;
    if (A % B != 0 && ((A < 0) != (B < 0))) --Q;
    return Q;
}

Int64 FloorMod64(Int64 A, Int64 B) {
    return A - B * FloorDiv64(A, B);
}

bool IsLeap64(Int64 Year) {
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

bool IsJulianLeap64(Int64 Year) {
    return Year % 4 == 0;
}

// Days before the first of Month counted as if February had 30 days, corrected for
// the real length of February from March on.
Int64 DaysBeforeMonth(Int64 Month, bool Leap) {
    Int64 Correction = Month <= 2 ? 0 : (Leap ? -1 : -2);
    return FloorDiv64(367 * Month - 362, 12) + Correction;
}

Int64 GregorianFixed64(Int64 Year, Int64 Month, Int64 Day) {
    Int64 Prior = Year - 1;
    return GregorianEpoch - 1 + 365 * Prior + FloorDiv64(Prior, 4) - FloorDiv64(Prior, 100) +
           FloorDiv64(Prior, 400) + DaysBeforeMonth(Month, IsLeap64(Year)) + Day;
}

Int64 JulianFixed64(Int64 Year, Int64 Month, Int64 Day) {
    Int64 Prior = Year - 1;
    return JulianEpoch - 1 + 365 * Prior + FloorDiv64(Prior, 4) +
           DaysBeforeMonth(Month, IsJulianLeap64(Year)) + Day;
}

Integer CheckedFixed(Int64 Fixed) {
    if (Fixed < std::numeric_limits<Integer>::min() || Fixed > std::numeric_limits<Integer>::max())
        throw EMathError(MathText(emtIntegerOverflow));
    return static_cast<Integer>(Fixed);
}

Int64 GregorianYear64(Int64 Fixed) {
    Int64 Approx = FloorDiv64(400 * (Fixed - GregorianEpoch + 2), 146097);
    Int64 StartOfNext = GregorianEpoch + 365 * Approx + FloorDiv64(Approx, 4) -
                        FloorDiv64(Approx, 100) + FloorDiv64(Approx, 400);
    return Fixed >= StartOfNext ? Approx + 1 : Approx;
}

// Month and day of Fixed within Year, given the calendar's fixed-day function and
// leap rule.
template <typename FixedOf, typename LeapOf>
TVexlYMD DateInYear(Int64 Fixed, Int64 Year, FixedOf Fixed64, LeapOf Leap) {
    Int64 Prior = Fixed - Fixed64(Year, 1, 1);
    Int64 Correction = Fixed < Fixed64(Year, 3, 1) ? 0 : (Leap(Year) ? 1 : 2);
    Int64 Month = FloorDiv64(12 * (Prior + Correction) + 373, 367);
    Int64 Day = Fixed - Fixed64(Year, Month, 1) + 1;
    return TVexlYMD(static_cast<Integer>(Year), static_cast<Integer>(Month),
                    static_cast<Integer>(Day), DayOfWeekFromFixed(static_cast<Integer>(Fixed)));
}

constexpr Integer MonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

// ---------------------------------------------------------------------------

bool IsLeapYear(Integer Year) {
    return IsLeap64(Year);
}

bool IsJulianLeapYear(Integer Year) {
    return IsJulianLeap64(Year);
}

Integer DaysInMonth(Integer Year, Integer Month) {
    if (Month < 1 || Month > 12) return 0;
    return Month == 2 && IsLeapYear(Year) ? 29 : MonthLengths[Month - 1];
}

Integer JulianDaysInMonth(Integer Year, Integer Month) {
    if (Month < 1 || Month > 12) return 0;
    return Month == 2 && IsJulianLeapYear(Year) ? 29 : MonthLengths[Month - 1];
}

bool IsValidDate(Integer Year, Integer Month, Integer Day) {
    return Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month);
}

bool IsValidDate(const TVexlYMD& YMD) {
    return IsValidDate(YMD.Year(), YMD.Month(), YMD.Day());
}

bool IsValidJulianDate(Integer Year, Integer Month, Integer Day) {
    return Month >= 1 && Month <= 12 && Day >= 1 && Day <= JulianDaysInMonth(Year, Month);
}

// ---------------------------------------------------------------------------

Integer FixedFromGregorian(Integer Year, Integer Month, Integer Day) {
    return CheckedFixed(GregorianFixed64(Year, Month, Day));
}

Integer FixedFromGregorian(const TVexlYMD& YMD) {
    return FixedFromGregorian(YMD.Year(), YMD.Month(), YMD.Day());
}

Integer GregorianYearFromFixed(Integer Fixed) {
    // Every 32-bit fixed day lies in a year well inside the 32-bit range.
    return static_cast<Integer>(GregorianYear64(Fixed));
}

TVexlYMD GregorianFromFixed(Integer Fixed) {
    return DateInYear(Fixed, GregorianYear64(Fixed), GregorianFixed64, IsLeap64);
}

Integer FixedFromJulian(Integer Year, Integer Month, Integer Day) {
    return CheckedFixed(JulianFixed64(Year, Month, Day));
}

Integer FixedFromJulian(const TVexlYMD& YMD) {
    return FixedFromJulian(YMD.Year(), YMD.Month(), YMD.Day());
}

TVexlYMD JulianFromFixed(Integer Fixed) {
    Int64 Year = FloorDiv64(4 * (Int64(Fixed) - JulianEpoch) + 1464, 1461);
    return DateInYear(Fixed, Year, JulianFixed64, IsJulianLeap64);
}

TVexlYMD GregorianToJulian(const TVexlYMD& YMD) {
    return JulianFromFixed(FixedFromGregorian(YMD));
}

TVexlYMD JulianToGregorian(const TVexlYMD& YMD) {
    return GregorianFromFixed(FixedFromJulian(YMD));
}

Integer DayOfWeekFromFixed(Integer Fixed) {
    return ((Fixed % 7) + 7) % 7 + 1;
}

// ---------------------------------------------------------------------------

Integer ExpandTwoDigitYear(Integer Year, const TFormatSettings& Settings,
                           TVexlYearImplied YearImplied) {
    if (Year < 0 || Year > 99) return Year;
    Int64 This = ThisYear();
    Int64 Century = FloorDiv64(This, 100);
    Int64 InCentury = FloorMod64(This, 100);
    Int64 Result = Year;
    switch (YearImplied) {
    case yiCutOff: {
        Int64 Window = FloorMod64(This - Settings.TwoDigitYearCenturyWindow, 100);
        Result = (Window > Year ? Century : Century - 1) * 100 + Year;
        break;
    }
    case yiHistoric: Result = (Year > InCentury ? Century - 1 : Century) * 100 + Year; break;
    case yiFuture: Result = (Year < InCentury ? Century + 1 : Century) * 100 + Year; break;
    case yiAsIs: break;
    }
    // This year comes from a 32-bit fixed day, so the result is far inside the range.
    return static_cast<Integer>(Result);
}

// ---------------------------------------------------------------------------

TDateTime TodayDate() {
    return FixedToDateTime(DateTimeToFixed(Now()));
}

TDateTime YesterdayDate() {
    return TodayDate() - 1;
}

TDateTime TomorrowDate() {
    return TodayDate() + 1;
}

TVexlYMD TodayYMD() {
    return DateTimeToYMD(Now());
}

Integer ThisYear() {
    return TodayYMD().Year();
}

Integer ThisMonth() {
    return TodayYMD().Month();
}

Integer ThisDay() {
    return TodayYMD().Day();
}

TVexlHMS NowHMS() {
    return TimeToHMS(Now());
}

// ---------------------------------------------------------------------------

Extended TimeBetween(TDateTime StartDate, TDateTime StartTime, TDateTime EndDate, TDateTime EndTime,
                     TVexlBetweenCompare Compare, TVexlBetweenUnit Unit) {
    Extended Days = 0;
    switch (Compare) {
    case bcDate: Days = Extended(EndDate) - Extended(StartDate); break;
    case bcTime: Days = Extended(EndTime) - Extended(StartTime); break;
    case bcDateTime:
        Days =
            (Extended(EndDate) + Extended(EndTime)) - (Extended(StartDate) + Extended(StartTime));
        break;
    }
    Extended Result = Days;
    switch (Unit) {
    case buDays: break;
    case buHours: Result = Days * HoursPerDay; break;
    case buMinutes: Result = Days * HoursPerDay * MinsPerHour; break;
    case buSeconds: Result = Days * HoursPerDay * MinsPerHour * SecsPerMin; break;
    }
    return CheckFinite(Result);
}

} // namespace vexl
