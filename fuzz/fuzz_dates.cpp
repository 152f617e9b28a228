// libFuzzer target for the date and time readers. The first input byte picks one of six
// settings records (day, month or year first; each once with plain ASCII separators and
// once with multi-byte separators, markers and month names), how an implied year is
// completed and the reader options; the rest is the text. With the top bit of the second
// byte set, the text up to the first newline becomes the short date and time patterns
// (hostile patterns for the strict readers and the pattern writer).
//
// Checked for every input, with the clock pinned to 15 March 2024 10:30:
//  * the lenient readers (ParseDateText, ParseCompactDate, ParseTimeText, TextToDate,
//    CompactTextToDate, TextToTime and the formatter's StrToDate/StrToTime with
//    UseStrictConvert off) let no exception escape;
//  * an accepted date is a whole day number of a year in 1 to 9999, an accepted time a
//    time of day in [0, 1), and a rejected one is 0;
//  * the strict readers (UseStrictConvert on) raise nothing but EConvertError;
//  * an accepted date or time written back by the settings' own writers reads back as the
//    same value (for the fixed patterns of the six records);
//  * the writers take any value (infinite, NaN, far outside the calendar) without an
//    escaping exception or undefined behaviour.
#include "FuzzSupport.h"
#include "Vexl.Calendar.Convert.h"
#include "Vexl.Calendar.Tools.h"
#include "Vexl.Formatters.Date.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace vexl;
using fuzz::Check;
using fuzz::Fail;

namespace {

// 15 March 2024, 10:30.
constexpr TDateTime PinnedNow = 45366.0 + 10.5 / 24.0;
// 1 January 0001 and 31 December 9999 as date-time values.
constexpr TDateTime FirstDate = -693593.0;
constexpr TDateTime LastDate = 2958465.0;

struct TVariant {
    TFormatSettings Settings;
    // The writer of this record reads back exactly (no hostile pattern in force).
    bool RoundTrip = true;
};

TFormatSettings Base(const char* DatePattern, const char* TimePattern) {
    TFormatSettings S = InvariantFormatSettings();
    S.ShortDateFormat = DatePattern;
    S.ShortTimeFormat = TimePattern;
    return S;
}

// Multi-byte separators, markers and a month name with a non-ASCII letter.
TFormatSettings MultiByte(TFormatSettings S, const char* DateSeparator) {
    S.DateSeparator = DateSeparator;
    S.TimeSeparator = "\xE2\x88\xB6";            // U+2236 RATIO
    S.DecimalSeparator = ",";                    // seconds with milliseconds read ","
    S.ThousandSeparator = "\xE2\x80\xAF";        // U+202F NARROW NO-BREAK SPACE
    S.TimeAMString = "\xE5\x8D\x88\xE5\x89\x8D"; // 午前
    S.TimePMString = "\xE5\x8D\x88\xE5\xBE\x8C"; // 午後
    S.LongMonthNames[2] = "M\xC3\xA4rz";         // März
    S.ShortMonthNames[2] = "M\xC3\xA4r";
    S.LongDayNames[1] = "Montag";
    S.ShortDayNames[1] = "Mo";
    return S;
}

const TVariant* Variants() {
    static const TVariant V[6] = {
        {Base("dd/mm/yyyy", "hh:nn:ss"), true},
        {Base("m/d/yyyy", "h:nn ampm"), true},
        {Base("yyyy/mm/dd", "hh:nn:ss.zzz"), true},
        {MultiByte(Base("dd/mm/yyyy", "hh:nn:ss"), "\xE2\x88\x95"), true},     // U+2215
        {MultiByte(Base("mm/dd/yyyy", "h:nn:ss ampm"), "\xE2\x80\x94"), true}, // U+2014
        {MultiByte(Base("yyyy/m/d", "hh:nn"), "\xE5\xB9\xB4"), true},          // 年
    };
    return V;
}

// Pins the clock and the process-wide settings once.
void Setup() {
    static const bool Done = [] {
        SetNowOverride([] { return PinnedNow; });
        DefaultFormatSettings() = InvariantFormatSettings();
        return true;
    }();
    (void)Done;
}

bool IsWholeDay(TDateTime Value) {
    return std::isfinite(Value) && Value == std::floor(Value);
}

void CheckDate(bool Ok, TDateTime Value, const std::string& Text, const char* Reader) {
    if (!Ok) {
        Check(Value == 0, Reader, "rejected text leaves a non-zero value: " + Text);
        return;
    }
    Check(IsWholeDay(Value) && Value >= FirstDate && Value <= LastDate, Reader,
          "accepted date out of range: " + Text);
}

void CheckTime(bool Ok, TDateTime Value, const std::string& Text, const char* Reader) {
    if (!Ok) {
        Check(Value == 0, Reader, "rejected text leaves a non-zero value: " + Text);
        return;
    }
    Check(std::isfinite(Value) && Value >= 0 && Value < 1, Reader,
          "accepted time outside a day: " + Text);
}

// A date accepted by the lenient reader, written by the settings' short date pattern,
// reads back as the same day.
void DateRoundTrip(TDateTime Value, const TFormatSettings& S, const TVexlDateStrings& Words,
                   TVexlYearImplied YearImplied) {
    const std::string Written = DateToText(Value, S, Words, false);
    TDateTime Again = 0;
    Check(TextToDate(Written, S, Words, YearImplied, Again) && Again == Value,
          "date written reads back", Written);
}

// A time accepted by the lenient reader, written in every layout that keeps all its
// parts, reads back as the same time of day (within half a millisecond).
void TimeRoundTrip(TDateTime Value, const TFormatSettings& S, const TVexlTimeStrings& Words) {
    const TVexlHMS Parts = TimeToHMS(Value);
    for (TVexlTimeDisplay Display : {td24Hour, tdAMPM, tdSpaceAMPM}) {
        const TVexlTimeLayout Layout = Parts.Millisecond() != 0
                                           ? tlHourMinSecMSec
                                           : (Parts.Second() != 0 ? tlHourMinSec : tlHourMin);
        const std::string Written = TimeToText(Value, S, Words, false, Layout, Display);
        TDateTime Again = 0;
        const bool Ok = TextToTime(Written, S, Words, false, Again);
        Check(Ok && std::fabs(Again - Value) < 0.5 / MSecsPerDay, "time written reads back",
              Written);
    }
}

void Exercise(const std::string& Text, const TVariant& V, TVexlYearImplied YearImplied,
              bool AllowFirst) {
    const TFormatSettings& S = V.Settings;
    const TVexlDateStrings DateWords = DefaultDateWords();
    const TVexlTimeStrings TimeWords = DefaultTimeWords();

    // The raw readers: any record, no validation.
    (void)ParseDateText(Text, S, DateWords, YearImplied, false);
    (void)ParseDateText(Text, S, DateWords, YearImplied, true);
    (void)ParseCompactDate(Text, S, YearImplied);
    (void)ParseTimeText(Text, S, TimeWords, AllowFirst);
    (void)DateOrderOf(S.ShortDateFormat);

    TDateTime Date = 0;
    const bool DateOk = TextToDate(Text, S, DateWords, YearImplied, Date);
    CheckDate(DateOk, Date, Text, "TextToDate");
    const TDateTime Compact = CompactTextToDate(Text, S, YearImplied);
    CheckDate(Compact != 0, Compact, Text, "CompactTextToDate");
    TDateTime Time = 0;
    const bool TimeOk = TextToTime(Text, S, TimeWords, AllowFirst, Time);
    CheckTime(TimeOk, Time, Text, "TextToTime");

    if (V.RoundTrip) {
        if (DateOk) DateRoundTrip(Date, S, DateWords, YearImplied);
        if (Compact != 0) DateRoundTrip(Compact, S, DateWords, YearImplied);
        if (TimeOk) TimeRoundTrip(Time, S, TimeWords);
    }

    // The formatter, lenient and strict.
    TVexlDateFormatter Formatter;
    Formatter.Settings()->SetFormatSettings(S);
    Formatter.SetAMPMAllowFirst(AllowFirst);
    const TDateTime LenientDate = Formatter.StrToDate(Text, YearImplied);
    CheckDate(LenientDate != 0, LenientDate, Text, "StrToDate");
    Check(LenientDate == Date, "StrToDate agrees with TextToDate", Text);
    const TDateTime LenientTime = Formatter.StrToTime(Text);
    CheckTime(LenientTime != 0, LenientTime, Text, "StrToTime");

    Formatter.SetUseStrictConvert(true);
    try {
        const TDateTime Strict = Formatter.StrToDate(Text, YearImplied);
        Check(IsWholeDay(Strict), "strict StrToDate gives a whole day", Text);
        (void)Formatter.DateToStr(Strict);
    } catch (const EConvertError&) {
    }
    try {
        const TDateTime Strict = Formatter.StrToTime(Text);
        Check(std::isfinite(Strict) && Strict >= 0 && Strict < 1,
              "strict StrToTime gives a time of day", Text);
        (void)Formatter.TimeToStr(Strict);
    } catch (const EConvertError&) {
    }

    // The writers on whatever was read.
    const TVexlYMD Raw = ParseDateText(Text, S, DateWords, yiAsIs);
    if (IsValidDate(Raw)) (void)FormatDatePattern(S.ShortDateFormat, Raw, S);
    (void)Formatter.DateToStr(Date);
    (void)Formatter.TimeToStr(Time);

    // The writers on any value, infinities, NaN and values far outside the calendar
    // included (the first eight bytes of the text as a double).
    if (Text.size() >= sizeof(double)) {
        double Any = 0;
        std::memcpy(&Any, Text.data(), sizeof Any);
        Formatter.SetBlankWhenZero(true);
        (void)Formatter.DateToStr(Any);
        (void)Formatter.TimeToStr(Any);
        Formatter.SetBlankWhenZero(false);
        Formatter.SetUseCommonNames(true);
        (void)Formatter.DateToStr(Any);
        (void)Formatter.TimeToStr(Any);
        (void)DateToCompactText(Any, false);
        (void)DateToText(Any, false, false);
        for (TVexlTimeLayout Layout : {tlHourMin, tlHourMinSec, tlHourMinSecMSec})
            (void)TimeToText(Any, S, TimeWords, true, Layout, tdSpaceAMPM);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 2) return 0;
    Setup();
    const TVariant& Chosen = Variants()[Data[0] % 6];
    const auto YearImplied = static_cast<TVexlYearImplied>((Data[0] / 6) % 4);
    const bool AllowFirst = (Data[0] & 0x80) != 0;
    std::string Text(reinterpret_cast<const char*>(Data + 2), Size - 2);

    TVariant V = Chosen;
    if ((Data[1] & 0x80) != 0) {
        // A hostile pattern for both the date and the time readers and writers.
        const size_t Newline = Text.find('\n');
        if (Newline != std::string::npos) {
            V.Settings.ShortDateFormat = Text.substr(0, Newline);
            V.Settings.ShortTimeFormat = V.Settings.ShortDateFormat;
            V.RoundTrip = false;
            Text.erase(0, Newline + 1);
        }
    }
    V.Settings.TwoDigitYearCenturyWindow = Data[1] & 0x7F;

    fuzz::NoEscape([&] { Exercise(Text, V, YearImplied, AllowFirst); });
    return 0;
}
