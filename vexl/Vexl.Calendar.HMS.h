// The hour/minute/second/millisecond record of a time of day.
#pragma once

#include "Vexl.SysUtils.h"

namespace vexl {

// Clock parts of a time of day. The record does not check its parts; TryEncodeTime of
// Vexl.Calendar.Convert does.
class TVexlHMS {
public:
    TVexlHMS() = default;
    TVexlHMS(Integer Hour, Integer Minute, Integer Second, Integer Millisecond = 0) {
        Encode(Hour, Minute, Second, Millisecond);
    }

    // Both set all four parts.
    void Create(Integer Hour, Integer Minute, Integer Second, Integer Millisecond = 0) {
        Encode(Hour, Minute, Second, Millisecond);
    }
    void Encode(Integer Hour, Integer Minute, Integer Second, Integer Millisecond = 0);
    // Sets all four parts to 0.
    void Clear();

    Integer Hour() const { return FHour; }
    Integer Minute() const { return FMinute; }
    Integer Second() const { return FSecond; }
    Integer Millisecond() const { return FMillisecond; }

    void SetHour(Integer Value) { FHour = Value; }
    void SetMinute(Integer Value) { FMinute = Value; }
    void SetSecond(Integer Value) { FSecond = Value; }
    void SetMillisecond(Integer Value) { FMillisecond = Value; }

    bool operator==(const TVexlHMS&) const = default;

private:
    Integer FHour = 0;
    Integer FMinute = 0;
    Integer FSecond = 0;
    Integer FMillisecond = 0;
};

} // namespace vexl
