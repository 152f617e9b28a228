// Conversions between date-time values, fixed day numbers and the year/month/day and
// hour/minute/second records.
//
// A date-time value's integer part (toward zero) is its date; its time of day is the
// magnitude of its fraction. Values that are not finite, or whose date lies outside
// the 32-bit range of fixed day numbers, raise EConvertError "Invalid Date/Time".
#pragma once

#include "Vexl.Calendar.Globals.h"
#include "Vexl.Calendar.HMS.h"
#include "Vexl.Calendar.YMD.h"
#include "Vexl.SysUtils.h"

namespace vexl {

// The date-time value of the start of fixed day Fixed.
TDateTime FixedToDateTime(Integer Fixed);
// The fixed day number of the date part of DT.
Integer DateTimeToFixed(TDateTime DT);

// Year, month, day and day of week (1 = Sunday) of the date part of DT, in the
// Gregorian calendar.
TVexlYMD DateTimeToYMD(TDateTime DT);
// The same in the Julian calendar.
TVexlYMD DateTimeToJulianYMD(TDateTime DT);

// The clock parts of the time of day of DT (the magnitude of its fraction), rounded to
// the nearest millisecond. A fraction that rounds up to a whole day gives 23:59:59.999,
// so the time never leaves the date it belongs to.
TVexlHMS TimeToHMS(TDateTime DT);

// The date-time value of a valid Gregorian date (IsValidDate). TryEncodeDate reports
// an invalid date by false and leaves Value unchanged; EncodeDate and YMDToDateTime
// raise EConvertError "Invalid Date".
bool TryEncodeDate(Integer Year, Integer Month, Integer Day, TDateTime& Value);
TDateTime EncodeDate(Integer Year, Integer Month, Integer Day);
TDateTime YMDToDateTime(const TVexlYMD& YMD);
// The same for a date of the Julian calendar.
bool TryEncodeJulianDate(Integer Year, Integer Month, Integer Day, TDateTime& Value);

// The time of day (in [0, 1)) of 0 <= Hour <= 23, 0 <= Minute <= 59, 0 <= Second <= 59,
// 0 <= Millisecond <= 999. TryEncodeTime reports other parts by false and leaves Value
// unchanged; EncodeTime and HMSToTime raise EConvertError "Invalid Time".
bool TryEncodeTime(Integer Hour, Integer Minute, Integer Second, Integer Millisecond,
                   TDateTime& Value);
TDateTime EncodeTime(Integer Hour, Integer Minute, Integer Second, Integer Millisecond);
TDateTime HMSToTime(const TVexlHMS& HMS);

} // namespace vexl
