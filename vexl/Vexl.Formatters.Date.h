// Dates and times to text and back.
//
// The lenient readers accept what a user types in free form: with or without separators,
// with month names, day names, era markers (BC/AD), morning and afternoon markers, the words
// for today, yesterday, tomorrow, now, noon and midnight, or an offset from today ("+10",
// "-1") or from now (hours). They never raise; they report failure through their result.
// The strict readers read a text exactly by the settings' short date or time pattern and
// raise EConvertError when it does not match. The writers format a date by the settings'
// short date pattern and a time by a layout (hours and minutes, seconds, milliseconds) and a
// display (24-hour, AM/PM).
//
// Everything that depends on today or now reads vexl::Now(), so tests pin it with
// SetNowOverride.
#pragma once

#include "Vexl.Calendar.Globals.h"
#include "Vexl.Calendar.HMS.h"
#include "Vexl.Calendar.YMD.h"
#include "Vexl.Formatters.h"

#include <array>
#include <string>
#include <string_view>

namespace vexl {

// ---------------------------------------------------------------------------
// Markers found in a text

enum TVexlEraMarker : uint8_t { emkNone, emkBCE, emkCE };
enum TVexlHalfDay : uint8_t { hdNone, hdMorning, hdAfternoon };

// Removes the first era marker from Text ("BCE", else "BC", else the date words' StrBCE;
// then "CE", else "AD", else StrCE; without regard to case) and trims the rest.
TVexlEraMarker ExtractEra(std::string& Text, const TVexlDateStrings& DateWords);
// Removes the first long day name of the settings found in Text (without regard to case),
// else the first short one. True when one was removed.
bool ExtractDayName(std::string& Text, const TFormatSettings& Settings);
// Replaces the first long month name found (else the first short one) by its number, with a
// blank on a side where a digit touches it. True when one was replaced.
bool ReplaceMonthName(std::string& Text, const TFormatSettings& Settings);
// Removes the first morning or afternoon marker ("am", "a.m.", "a.m", the settings'
// TimeAMString and, with AllowFirst, its first character; then the same for the afternoon)
// from the trimmed Text.
TVexlHalfDay ExtractAMPM(std::string& Text, const TFormatSettings& Settings, bool AllowFirst);

// 1 (day first), 2 (month first) or 3 (year first) by the first of the letters D, M, Y, E
// (either case) in Pattern; 4 when there is none.
int DateOrderOf(const std::string& Pattern);

// ---------------------------------------------------------------------------
// Lenient readers

// The date a text stands for; a failure leaves the day at -1. Years are astronomical
// (1 BC is year 0). With Julian, the words for today, yesterday and tomorrow give the Julian
// date of that day.
TVexlYMD ParseDateText(const std::string& Text, const TFormatSettings& Settings,
                       const TVexlDateStrings& DateWords, TVexlYearImplied YearImplied,
                       bool Julian = false);
// A date written as digits only (a leading "-" marks a negative year).
TVexlYMD ParseCompactDate(const std::string& Digits, const TFormatSettings& Settings,
                          TVexlYearImplied YearImplied);
// The clock parts a text stands for (unchecked; 00:00 for a text that does not read).
TVexlHMS ParseTimeText(const std::string& Text, const TFormatSettings& Settings,
                       const TVexlTimeStrings& TimeWords, bool AllowFirst);

// ParseDateText (Gregorian), accepted when the date is valid and its year lies in 1 to 9999;
// otherwise false with Value 0.
bool TextToDate(const std::string& Text, const TFormatSettings& Settings,
                const TVexlDateStrings& DateWords, TVexlYearImplied YearImplied, TDateTime& Value);
// The same with the default settings and the process-wide date words.
bool TextToDate(const std::string& Text, TVexlYearImplied YearImplied, TDateTime& Value);
// ParseCompactDate with the same validation; 0 when invalid.
TDateTime CompactTextToDate(const std::string& Text, const TFormatSettings& Settings,
                            TVexlYearImplied YearImplied);
// ParseTimeText, accepted when the parts make a time of day; otherwise false with Value 0.
bool TextToTime(const std::string& Text, const TFormatSettings& Settings,
                const TVexlTimeStrings& TimeWords, bool AllowFirst, TDateTime& Value);
// The same with the default settings and the process-wide time words.
bool TextToTime(const std::string& Text, bool AllowFirst, TDateTime& Value);

// ---------------------------------------------------------------------------
// Strict readers

// Reads Text exactly by the settings' ShortDateFormat: d/dd day, m/mm month number,
// mmm/mmmm short/long month name, ddd/dddd day name (checked against the date), yy/yyyy
// year (exactly two digits, expanded with the century window, or exactly four), "/" the
// DateSeparator, quoted text and other characters literally (a blank matches a run of
// blanks); a single d or m takes one or two digits, a doubled one exactly two; blanks around
// the text are ignored; without a year in the pattern the year is this year. Raises EConvertError
// naming the text and the expected pattern when it does not match or is no valid date.
TDateTime StrictTextToDate(const std::string& Text, const TFormatSettings& Settings);
// Reads Text exactly by the settings' ShortTimeFormat: h/hh hour, n/nn (or m/mm) minute,
// s/ss second, z/zzz milliseconds, "ampm" the settings' TimeAMString/TimePMString, "am/pm"
// and "a/p" those literal markers (a marker allows hours 0 to 12 only), ":" the
// TimeSeparator; a single letter takes one or two digits, a doubled one exactly two. Raises
// EConvertError naming the text and the expected pattern when it does not match or is no
// valid time.
TDateTime StrictTextToTime(const std::string& Text, const TFormatSettings& Settings);

// ---------------------------------------------------------------------------
// Writers

// The date written by the pattern language: d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy,
// "/" (DateSeparator), ":" (TimeSeparator), quoted text literally, anything else as it is.
std::string FormatDatePattern(const std::string& Pattern, const TVexlYMD& Date,
                              const TFormatSettings& Settings);

// The floor of DT as a date: with UseCommonNames its relative word when it is today,
// yesterday or tomorrow (and that word is not blank); otherwise by ShortDateFormat.
std::string DateToText(TDateTime DT, const TFormatSettings& Settings,
                       const TVexlDateStrings& DateWords, bool UseCommonNames);
// With the default settings and the process-wide date words; the date part is taken by
// truncation toward zero, and BlankWhenZero gives blank for a date part of magnitude below 1.
std::string DateToText(TDateTime DT, bool BlankWhenZero, bool UseCommonNames = false);
// yyyymmdd without separators; blank when BlankWhenZero and |floor(DT)| < 1.
std::string DateToCompactText(TDateTime DT, bool BlankWhenZero);
// The time of day of DT by Layout and Display; with UseCommonNames, 00:00:00 and 12:00:00
// give StrMidnight and StrNoon when they are not blank.
std::string TimeToText(TDateTime DT, const TFormatSettings& Settings,
                       const TVexlTimeStrings& TimeWords, bool UseCommonNames,
                       TVexlTimeLayout Layout, TVexlTimeDisplay Display);
// With the default settings and the process-wide time words.
std::string TimeToText(TDateTime DT, bool UseCommonNames, TVexlTimeLayout Layout,
                       TVexlTimeDisplay Display);

// ---------------------------------------------------------------------------
// TVexlDateFormatter

using TVexlMonthNames = std::array<std::string, 12>;

// The month names of a set, month 1 first, from the calendar table in the default language.
TVexlMonthNames JewishMonthSet(TVexlJewishMonthType DesiredMonths);
TVexlMonthNames MuslimMonthSet(TVexlMuslimMonthType DesiredMonths);

class TVexlDateFormatter : public TVexlBaseDataFormatter {
public:
    TVexlDateFormatter();

    void Reset() override;
    // Every field at its reset value, both word records and both month-name sets included.
    bool UsingDefaults() const override;

    virtual void SetEraAbbrev(TVexlEraAbbrev Value);
    virtual TVexlEraAbbrev EraAbbrev() const { return FEraAbbrev; }
    virtual void SetEraLayout(TVexlEraLayout Value);
    virtual TVexlEraLayout EraLayout() const { return FEraLayout; }
    // The date words' StrBCE and StrCE.
    virtual void SetCustomBCE(const std::string& Value);
    virtual std::string CustomBCE() const { return FDateStrings.StrBCE; }
    virtual void SetCustomCE(const std::string& Value);
    virtual std::string CustomCE() const { return FDateStrings.StrCE; }
    virtual bool LongMonthName() const { return FLongMonthName; }
    virtual void SetLongMonthName(bool Value);
    virtual bool LongDayName() const { return FLongDayName; }
    virtual void SetLongDayName(bool Value);
    virtual bool InclDOW() const { return FInclDOW; }
    virtual void SetInclDOW(bool Value);
    virtual bool AMPMAllowFirst() const { return FAMPMAllowFirst; }
    virtual void SetAMPMAllowFirst(bool Value);
    virtual bool UseStrictConvert() const { return FUseStrictConvert; }
    virtual void SetUseStrictConvert(bool Value);
    virtual bool UseCommonNames() const { return FUseCommonNames; }
    virtual void SetUseCommonNames(bool Value);
    virtual TVexlTimeDisplay TimeDisplayType() const { return FTimeDisplayType; }
    virtual void SetTimeDisplayType(TVexlTimeDisplay Value);
    virtual TVexlTimeLayout TimeLayoutType() const { return FTimeLayoutType; }
    virtual void SetTimeLayoutType(TVexlTimeLayout Value);
    virtual TVexlCalendarType CalendarType() const { return FCalendarType; }
    virtual void SetCalendarType(TVexlCalendarType Value);
    virtual std::string StrNoon() const { return FTimeStrings.StrNoon; }
    virtual std::string StrNow() const { return FTimeStrings.StrNow; }
    virtual std::string StrMidnight() const { return FTimeStrings.StrMidnight; }
    virtual std::string StrToday() const { return FDateStrings.StrToday; }
    virtual std::string StrYesterday() const { return FDateStrings.StrYesterday; }
    virtual std::string StrTomorrow() const { return FDateStrings.StrTomorrow; }

    void SetStrNoon(const std::string& Value);
    void SetStrNow(const std::string& Value);
    void SetStrMidnight(const std::string& Value);
    void SetStrToday(const std::string& Value);
    void SetStrYesterday(const std::string& Value);
    void SetStrTomorrow(const std::string& Value);

    TVexlDateOrder DateOrder() const { return FDateOrder; }
    void SetDateOrder(TVexlDateOrder Value);

    const TVexlTimeStrings& TimeStrings() const { return FTimeStrings; }
    const TVexlDateStrings& DateStrings() const { return FDateStrings; }

    // Month Index (1 to 12) of each set; blank outside that range, where writes are ignored.
    std::string JewishMonthNames(int Index) const;
    void SetJewishMonthNames(int Index, const std::string& Value);
    std::string MuslimMonthNames(int Index) const;
    void SetMuslimMonthNames(int Index, const std::string& Value);
    void SetJewishMonths(TVexlJewishMonthType DesiredMonths);
    void SetMuslimMonths(TVexlMuslimMonthType DesiredMonths);
    bool AreDefaultJewishMonthsSet() const;
    bool AreDefaultMuslimMonthsSet() const;

    // Blank when BlankWhenZero and |DT| < 1 (or NaN); else DateToText with CustomSettings.
    std::string DateToStr(TDateTime DT) const;
    // Blank when BlankWhenZero and the time of day is below one millisecond (or NaN).
    std::string TimeToStr(TDateTime DT) const;
    // Strict reader with UseStrictConvert (raises EConvertError); otherwise the lenient
    // reader, 0 when the text is not a date.
    TDateTime StrToDate(const std::string& DateStr, TVexlYearImplied YearImplied) const;
    TDateTime StrToTime(const std::string& TimeStr) const;

protected:
    template <typename T>
    void SetValue(T& Field, const T& Value);

    TVexlTimeStrings FTimeStrings;
    TVexlDateStrings FDateStrings;
    TVexlEraAbbrev FEraAbbrev = eaSpaceBCOnly;
    TVexlEraLayout FEraLayout = elMonthNames;
    bool FLongMonthName = false;
    bool FLongDayName = false;
    bool FInclDOW = false;
    TVexlDateOrder FDateOrder = edoSystem;
    TVexlMonthNames FJewishMonths;
    TVexlMonthNames FMuslimMonths;
    bool FAMPMAllowFirst = false;
    bool FUseStrictConvert = false;
    bool FUseCommonNames = false;
    TVexlTimeDisplay FTimeDisplayType = td24Hour;
    TVexlTimeLayout FTimeLayoutType = tlHourMinSec;
    TVexlCalendarType FCalendarType = vexlGregorian;
};

// ---------------------------------------------------------------------------
// TVexlDateSection

// Publishes a date formatter; writes, CustomSettings, OnCustomFormatting, Reset and
// AllDefaults behave as in the numeric sections.
class TVexlDateSection : public TVexlBaseSection {
public:
    TVexlDateSection();
    ~TVexlDateSection() override;

    TVexlDateFormatter* DateFormatter() const { return FDateFormatter.get(); }

    bool BlankWhenZero() const { return FDateFormatter->BlankWhenZero(); }
    void SetBlankWhenZero(bool Value);
    std::string StrToday() const { return FDateFormatter->StrToday(); }
    void SetStrToday(const std::string& Value);
    std::string StrYesterday() const { return FDateFormatter->StrYesterday(); }
    void SetStrYesterday(const std::string& Value);
    std::string StrTomorrow() const { return FDateFormatter->StrTomorrow(); }
    void SetStrTomorrow(const std::string& Value);
    std::string StrNoon() const { return FDateFormatter->StrNoon(); }
    void SetStrNoon(const std::string& Value);
    std::string StrNow() const { return FDateFormatter->StrNow(); }
    void SetStrNow(const std::string& Value);
    std::string StrMidnight() const { return FDateFormatter->StrMidnight(); }
    void SetStrMidnight(const std::string& Value);
    TVexlEraAbbrev EraAbbrev() const { return FDateFormatter->EraAbbrev(); }
    void SetEraAbbrev(TVexlEraAbbrev Value);
    TVexlEraLayout EraLayout() const { return FDateFormatter->EraLayout(); }
    void SetEraLayout(TVexlEraLayout Value);
    std::string CustomBCE() const { return FDateFormatter->CustomBCE(); }
    void SetCustomBCE(const std::string& Value);
    std::string CustomCE() const { return FDateFormatter->CustomCE(); }
    void SetCustomCE(const std::string& Value);
    TVexlDateOrder DateOrder() const { return FDateFormatter->DateOrder(); }
    void SetDateOrder(TVexlDateOrder Value);
    bool LongMonthName() const { return FDateFormatter->LongMonthName(); }
    void SetLongMonthName(bool Value);
    bool LongDayName() const { return FDateFormatter->LongDayName(); }
    void SetLongDayName(bool Value);
    bool InclDOW() const { return FDateFormatter->InclDOW(); }
    void SetInclDOW(bool Value);
    bool AMPMAllowFirst() const { return FDateFormatter->AMPMAllowFirst(); }
    void SetAMPMAllowFirst(bool Value);
    bool UseStrictConvert() const { return FDateFormatter->UseStrictConvert(); }
    void SetUseStrictConvert(bool Value);
    bool UseCommonNames() const { return FDateFormatter->UseCommonNames(); }
    void SetUseCommonNames(bool Value);
    TVexlTimeDisplay TimeDisplayType() const { return FDateFormatter->TimeDisplayType(); }
    void SetTimeDisplayType(TVexlTimeDisplay Value);
    TVexlTimeLayout TimeLayoutType() const { return FDateFormatter->TimeLayoutType(); }
    void SetTimeLayoutType(TVexlTimeLayout Value);
    TVexlCalendarType CalendarType() const { return FDateFormatter->CalendarType(); }
    void SetCalendarType(TVexlCalendarType Value);

    std::string JewishMonthNames(int Index) const {
        return FDateFormatter->JewishMonthNames(Index);
    }
    void SetJewishMonthNames(int Index, const std::string& Value);
    std::string MuslimMonthNames(int Index) const {
        return FDateFormatter->MuslimMonthNames(Index);
    }
    void SetMuslimMonthNames(int Index, const std::string& Value);

    const TFormatSettings& CustomSettings() const;
    void SetCustomSettings(const TFormatSettings& Value);
    const TVexlFormatSettingsEvent& OnCustomFormatting() const;
    void SetOnCustomFormatting(TVexlFormatSettingsEvent Value);

    void Reset() override;
    bool AllDefaults() const override;
    bool IsStored(std::string_view PropertyName) const;

    std::string DateToStr(TDateTime DT) const { return FDateFormatter->DateToStr(DT); }
    std::string TimeToStr(TDateTime DT) const { return FDateFormatter->TimeToStr(DT); }
    TDateTime StrToDate(const std::string& DateStr, TVexlYearImplied YearImplied) const {
        return FDateFormatter->StrToDate(DateStr, YearImplied);
    }
    TDateTime StrToTime(const std::string& TimeStr) const {
        return FDateFormatter->StrToTime(TimeStr);
    }

protected:
    void Changed();
    template <typename T, typename G, typename S>
    void Write(const T& Value, G Getter, S Setter);

    std::unique_ptr<TVexlDateFormatter> FDateFormatter;
};

} // namespace vexl
