// The year/month/day record of a calendar date, with its day of the week.
#pragma once

#include "Vexl.Calendar.Globals.h"
#include "Vexl.SysUtils.h"

namespace vexl {

// A calendar date as year (astronomical: the year before 1 is 0), month (1-12), day
// and day of the week (1 = Sunday ... 7 = Saturday, 0 = unknown). The record does not
// check the date itself; IsValidDate of Vexl.Calendar.Tools does.
class TVexlYMD {
public:
    TVexlYMD() = default;
    TVexlYMD(Integer Year, Integer Month, Integer Day, Integer DayOfWeek = 0) {
        Create(Year, Month, Day, DayOfWeek);
    }

    // Sets all four parts; a day of the week outside 1-7 is stored as 0.
    void Create(Integer Year, Integer Month, Integer Day, Integer DayOfWeek = 0);
    // Sets all four parts to 0.
    void Clear();

    Integer DayOfWeek() const { return FDayOfWeek; }
    Integer Year() const { return FYear; }
    Integer Month() const { return FMonth; }
    Integer Day() const { return FDay; }

    // Anything outside 1-7 is stored as 0 ("unknown").
    void SetDayOfWeek(Integer Value);
    void SetYear(Integer Value) { FYear = Value; }
    void SetMonth(Integer Value) { FMonth = Value; }
    void SetDay(Integer Value) { FDay = Value; }

    bool operator==(const TVexlYMD&) const = default;

private:
    Integer FDayOfWeek = 0;
    Integer FYear = 0;
    Integer FMonth = 0;
    Integer FDay = 0;
};

} // namespace vexl
