#include "Vexl.Calendar.HMS.h"

namespace vexl {

void TVexlHMS::Encode(Integer Hour, Integer Minute, Integer Second, Integer Millisecond) {
    FHour = Hour;
    FMinute = Minute;
    FSecond = Second;
    FMillisecond = Millisecond;
}

void TVexlHMS::Clear() {
    FHour = 0;
    FMinute = 0;
    FSecond = 0;
    FMillisecond = 0;
}

} // namespace vexl
