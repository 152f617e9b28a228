#include "Vexl.Calendar.Convert.h"

#include "Vexl.Calendar.Tools.h"
#include "Vexl.Resources.Globals.h"

#include <cmath>
#include <limits>

namespace vexl {

namespace {

[[noreturn]] void InvalidDateTime() {
    throw EConvertError(GlobalText(egtInvalidDateTime));
}

} // namespace

TDateTime FixedToDateTime(Integer Fixed) {
    return static_cast<TDateTime>(Int64(Fixed) - DateTimeFixedOffset);
}

Integer DateTimeToFixed(TDateTime DT) {
    if (!std::isfinite(DT)) InvalidDateTime();
    double Fixed = std::trunc(DT) + DateTimeFixedOffset;
    if (Fixed < std::numeric_limits<Integer>::min() || Fixed > std::numeric_limits<Integer>::max())
        InvalidDateTime();
    return static_cast<Integer>(Fixed);
}

TVexlYMD DateTimeToYMD(TDateTime DT) {
    return GregorianFromFixed(DateTimeToFixed(DT));
}

TVexlYMD DateTimeToJulianYMD(TDateTime DT) {
    return JulianFromFixed(DateTimeToFixed(DT));
}

TVexlHMS TimeToHMS(TDateTime DT) {
    if (!std::isfinite(DT)) InvalidDateTime();
    Extended Fraction = std::fabs(Extended(DT) - std::trunc(Extended(DT)));
    Int64 MSecs = std::llround(Fraction * MSecsPerDay);
    if (MSecs >= MSecsPerDay) MSecs = MSecsPerDay - 1;
    auto Part = [&MSecs](Int64 Size) {
        Integer Value = static_cast<Integer>(MSecs % Size);
        MSecs /= Size;
        return Value;
    };
    Integer Millisecond = Part(MSecsPerSec);
    Integer Second = Part(SecsPerMin);
    Integer Minute = Part(MinsPerHour);
    return TVexlHMS(static_cast<Integer>(MSecs), Minute, Second, Millisecond);
}

// ---------------------------------------------------------------------------

bool TryEncodeDate(Integer Year, Integer Month, Integer Day, TDateTime& Value) {
    if (!IsValidDate(Year, Month, Day)) return false;
    try {
        Value = FixedToDateTime(FixedFromGregorian(Year, Month, Day));
    } catch (const EMathError&) {
        return false; // a valid date beyond the range of fixed day numbers
    }
    return true;
}

TDateTime EncodeDate(Integer Year, Integer Month, Integer Day) {
    TDateTime Value = 0;
    if (!TryEncodeDate(Year, Month, Day, Value)) throw EConvertError(GlobalText(egtInvalidDate));
    return Value;
}

TDateTime YMDToDateTime(const TVexlYMD& YMD) {
    return EncodeDate(YMD.Year(), YMD.Month(), YMD.Day());
}

bool TryEncodeJulianDate(Integer Year, Integer Month, Integer Day, TDateTime& Value) {
    if (!IsValidJulianDate(Year, Month, Day)) return false;
    try {
        Value = FixedToDateTime(FixedFromJulian(Year, Month, Day));
    } catch (const EMathError&) {
        return false;
    }
    return true;
}

bool TryEncodeTime(Integer Hour, Integer Minute, Integer Second, Integer Millisecond,
                   TDateTime& Value) {
    if (Hour < 0 || Hour >= HoursPerDay || Minute < 0 || Minute >= MinsPerHour || Second < 0 ||
        Second >= SecsPerMin || Millisecond < 0 || Millisecond >= MSecsPerSec)
        return false;
    Int64 MSecs =
        ((Int64(Hour) * MinsPerHour + Minute) * SecsPerMin + Second) * MSecsPerSec + Millisecond;
    Value = static_cast<TDateTime>(MSecs) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(Integer Hour, Integer Minute, Integer Second, Integer Millisecond) {
    TDateTime Value = 0;
    if (!TryEncodeTime(Hour, Minute, Second, Millisecond, Value))
        throw EConvertError(GlobalText(egtInvalidTime));
    return Value;
}

TDateTime HMSToTime(const TVexlHMS& HMS) {
    return EncodeTime(HMS.Hour(), HMS.Minute(), HMS.Second(), HMS.Millisecond());
}

} // namespace vexl
