#include "Vexl.Calendar.YMD.h"

namespace vexl {

void TVexlYMD::Create(Integer Year, Integer Month, Integer Day, Integer DayOfWeek) {
    FYear = Year;
    FMonth = Month;
    FDay = Day;
    SetDayOfWeek(DayOfWeek);
}

void TVexlYMD::Clear() {
    FDayOfWeek = 0;
    FYear = 0;
    FMonth = 0;
    FDay = 0;
}

void TVexlYMD::SetDayOfWeek(Integer Value) {
    FDayOfWeek = (Value >= dowSunday && Value <= dowSaturday) ? Value : dowUnknown;
}

} // namespace vexl
