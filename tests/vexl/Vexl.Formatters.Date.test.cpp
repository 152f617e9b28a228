/*
 * Exercises the vexl date and time text code: lenient readers that accept loose text, strict
 * readers bound to the short patterns, writers, and the TVexlDateFormatter and TVexlDateSection
 * wrappers. Every test runs on the DateTest fixture, which pins the clock and builds one set of
 * format settings and word lists. The tests then change those settings in place before each call.
 * Table-driven cases go through ExpectDates, so one table can run under a chosen year-implied
 * mode. The global overloads read DefaultFormatSettings, which SetUp keeps equal to the fixture's
 * Settings.
 */
#include "Vexl.Formatters.Date.h"

#include "Vexl.Calendar.Convert.h"
#include "Vexl.Resources.Calendar.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexl;
using namespace vexl::test;

namespace {

// Today is Friday 15 March 2024, 10:30; day-first dates, "/" and ":" separators, AM and PM,
// a century window of 50.
class DateTest : public InvariantSettingsTest {
protected:
    // Copies the day-first settings into DefaultFormatSettings so that the overloads taking no
    // settings read and write the same way as the explicit ones. Words and TimeWords start from
    // the default lists, and tests may edit them.
    void SetUp() override {
        Settings = InvariantFormatSettings();
        Settings.ShortDateFormat = "dd/MM/yyyy";
        Settings.ShortTimeFormat = "hh:nn";
        DefaultFormatSettings() = Settings;
        Words = DefaultDateWords();
        TimeWords = DefaultTimeWords();
    }

    // The date a text reads as, or 0 when it is no date.
    TDateTime ReadDate(const std::string& Text, TVexlYearImplied Implied = yiCutOff) {
        // Preset to -1 so that a reader which never writes Value is caught. The check below
        // requires the success flag to match a nonzero result, so a failed read must store 0, and
        // a result of 0 always counts as "no date".
        TDateTime Value = -1;
        const bool Ok = TextToDate(Text, Settings, Words, Implied, Value);
        EXPECT_EQ(Ok, Value != 0) << Text;
        return Value;
    }
    // Success is expected for every text. The cases show the lenient time reader returning true
    // with 0 for text it cannot read, such as "xyz". Only out-of-range parts make it return false.
    TDateTime ReadTime(const std::string& Text, bool AllowFirst = false) {
        TDateTime Value = -1;
        EXPECT_TRUE(TextToTime(Text, Settings, TimeWords, AllowFirst, Value)) << Text;
        return Value;
    }

    // Pins "now" for the fixture's lifetime, so today, Now and offsets resolve to fixed values:
    // "+2" gives 10:30 plus two hours, which is 12:30.
    ScopedClock Clock{EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0)};
    TFormatSettings Settings;
    TVexlDateStrings Words;
    TVexlTimeStrings TimeWords;
};

struct DateCase {
    const char* Text;
    Integer Year, Month, Day; // Day 0: no date
};

struct TimeCase {
    const char* Text;
    Integer Hour, Minute, Second, MSec;
};

// The expected value is 0 when Day is 0; otherwise it is encoded from the case's fields. The Read
// callback lets one table run with a different year-implied mode.
void ExpectDates(DateTest& Test, const DateCase* Cases, size_t Count,
                 const std::function<TDateTime(const std::string&)>& Read) {
    for (size_t I = 0; I < Count; ++I) {
        const DateCase& C = Cases[I];
        const TDateTime Expected = C.Day == 0 ? 0 : EncodeDate(C.Year, C.Month, C.Day);
        EXPECT_EQ(Read(C.Text), Expected) << C.Text;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Lenient date reader

TEST_F(DateTest, ReadsEveryKindOfDateText) {
    // Bare digits fill day, then month, then year: "25" keeps March 2024, and "251223" reads 23
    // through the cut-off to 2023. An offset is added to today and the date part is kept: 15 +
    // 10.9 = 25.9 gives the 25th, and 15 - 0.5 = 14.5 gives the 14th. "1/1/44 BC" parses (see the
    // next test) but TextToDate still reports no date for it. "12/25/2023" fails because day-first
    // order makes 25 the month.
    const DateCase Cases[] = {
        // digits without separators
        {"25", 2024, 3, 25},
        {"2512", 2024, 12, 25},
        {"251223", 2023, 12, 25},
        {"25122023", 2023, 12, 25},
        // month names, day names, other separators
        {"25 Dec 2023", 2023, 12, 25},
        {"25 December 2023", 2023, 12, 25},
        {"25dec2023", 2023, 12, 25},
        {"Monday 25-12-2023", 2023, 12, 25},
        {"mon, 25 dec 2023", 2023, 12, 25},
        {"25.12.23", 2023, 12, 25},
        {"25\\12\\2023", 2023, 12, 25},
        {"/25//12/2023/", 2023, 12, 25},
        {"25/12", 2024, 12, 25},
        {"25 December", 2024, 12, 25},
        // words and offsets
        {"today", 2024, 3, 15},
        {"YESTERDAY", 2024, 3, 14},
        {"Tomorrow", 2024, 3, 16},
        {"+10", 2024, 3, 25},
        {"+10.9", 2024, 3, 25},
        {"-1", 2024, 3, 14},
        {"-0.5", 2024, 3, 14},
        // eras
        {"1/1/2024 AD", 2024, 1, 1},
        {"1/1/44 BC", 0, 0, 0},
        // no date
        {"12/25/2023", 0, 0, 0},
        {"31/2/2024", 0, 0, 0},
        {"", 0, 0, 0},
        {"   ", 0, 0, 0},
        {"abc", 0, 0, 0},
        {"+x", 0, 0, 0},
        {"25/12/2023/1", 0, 0, 0},
        {"+99999999999999999999", 0, 0, 0},
        // An offset whose day count has no 64-bit negation (-2^63 after the "-").
        {"--9223372036854775808", 0, 0, 0},
        {"-4000001", 0, 0, 0},
    };
    // Runs with the default cut-off mode, so two-digit years follow the window of 50.
    ExpectDates(*this, Cases, std::size(Cases),
                [this](const std::string& T) { return ReadDate(T); });
}

// A BC year Y becomes 1 - Y, so 44 BC is -43 and 1 BCE is year 0. An AD year is kept as written. A
// replaced StrBCE is matched without regard to case, so "vc" matches "vC".
TEST_F(DateTest, AnEraKeepsTheYearAsWrittenAndBCCountsBackFromYearZero) {
    const TVexlYMD Date = ParseDateText("1/1/44 BC", Settings, Words, yiCutOff);
    EXPECT_EQ(Date.Year(), -43);
    EXPECT_EQ(Date.Month(), 1);
    EXPECT_EQ(Date.Day(), 1);
    EXPECT_EQ(ParseDateText("1/1/1 BCE", Settings, Words, yiCutOff).Year(), 0);
    EXPECT_EQ(ParseDateText("1/1/44 AD", Settings, Words, yiCutOff).Year(), 44);
    Words.StrBCE = "vC";
    EXPECT_EQ(ParseDateText("1/1/44 vc", Settings, Words, yiCutOff).Year(), -43);
}

TEST_F(DateTest, TwoDigitYearsFollowYearImplied) {
    struct Case {
        const char* Text;
        TVexlYearImplied Implied;
        Integer Year;
    };
    // With today in 2024 and a window of 50, the window year is 1974: two-digit 73 maps to 2073
    // and 74 to 1974. Historic picks the nearest year not after today (30 gives 1930), and Future
    // picks one not before it (20 gives 2120). AsIs keeps 30. A three-digit "030" stays year 30,
    // and a four-digit year is never moved.
    const Case Cases[] = {
        {"1/1/20", yiCutOff, 2020},     {"1/1/73", yiCutOff, 2073},   {"1/1/74", yiCutOff, 1974},
        {"1/1/99", yiCutOff, 1999},     {"1/1/30", yiHistoric, 1930}, {"1/1/20", yiHistoric, 2020},
        {"1/1/20", yiFuture, 2120},     {"1/1/30", yiFuture, 2030},   {"1/1/30", yiAsIs, 30},
        {"1/1/030", yiCutOff, 30},      {"010120", yiHistoric, 2020}, {"010130", yiHistoric, 1930},
        {"01012030", yiHistoric, 2030},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(ReadDate(C.Text, C.Implied), EncodeDate(C.Year, 1, 1))
            << C.Text << " " << int(C.Implied);
    Settings.TwoDigitYearCenturyWindow = 10; // window year 14
    // 2024 - 10 = 2014, so 13 maps to 2013 and 14 maps back to 1914.
    EXPECT_EQ(ReadDate("1/1/13"), EncodeDate(2013, 1, 1));
    EXPECT_EQ(ReadDate("1/1/14"), EncodeDate(1914, 1, 1));
}

TEST_F(DateTest, MissingYearsFollowYearImplied) {
    // With no year, Historic takes the latest date not after 15 March 2024. 15/3 is today and
    // stays in 2024, while 20/12 goes back to 2023. With no month either, "20" goes back a whole
    // year to 20 March 2023, not back a month. "2012" reads as day 20, month 12.
    const DateCase Historic[] = {
        {"20/12", 2023, 12, 20}, {"10/3", 2024, 3, 10}, {"15/3", 2024, 3, 15},
        {"20", 2023, 3, 20},     {"10", 2024, 3, 10},   {"2012", 2023, 12, 20},
    };
    ExpectDates(*this, Historic, std::size(Historic),
                [this](const std::string& T) { return ReadDate(T, yiHistoric); });
    // Future takes the earliest date not before today: 10 March is already past, so it moves to
    // 2025, while 20 March stays in 2024.
    const DateCase Future[] = {
        {"10/3", 2025, 3, 10}, {"20/12", 2024, 12, 20}, {"10", 2025, 3, 10},
        {"20", 2024, 3, 20},   {"1003", 2025, 3, 10},
    };
    ExpectDates(*this, Future, std::size(Future),
                [this](const std::string& T) { return ReadDate(T, yiFuture); });
}

TEST_F(DateTest, TheShortDatePatternDecidesTheOrder) {
    // Month-first order turns "1225" into 25 December and rejects "25/12/2023" because 25 is not a
    // month.
    Settings.ShortDateFormat = "MM/dd/yyyy";
    const DateCase MonthFirst[] = {
        {"12/25/2023", 2023, 12, 25}, {"12/25", 2024, 12, 25},       {"12252023", 2023, 12, 25},
        {"1225", 2024, 12, 25},       {"Dec 25 2023", 2023, 12, 25}, {"25/12/2023", 0, 0, 0},
    };
    ExpectDates(*this, MonthFirst, std::size(MonthFirst),
                [this](const std::string& T) { return ReadDate(T); });
    // Under year-first order, text with no year still reads month then day, as "12/25" and "1225"
    // show.
    Settings.ShortDateFormat = "yyyy/MM/dd";
    const DateCase YearFirst[] = {
        {"2023/12/25", 2023, 12, 25}, {"20231225", 2023, 12, 25}, {"231225", 2023, 12, 25},
        {"12/25", 2024, 12, 25},      {"1225", 2024, 12, 25},
    };
    ExpectDates(*this, YearFirst, std::size(YearFirst),
                [this](const std::string& T) { return ReadDate(T); });
}

TEST_F(DateTest, DateOrderOfPatterns) {
    // Returns 1 for day-first, 2 for month-first, 3 for year-first and 4 when no order is found.
    // Quoted text is skipped and an uppercase D still counts, as "'x' D" shows. "ee" ranks like a
    // year field.
    EXPECT_EQ(DateOrderOf("dd/MM/yyyy"), 1);
    EXPECT_EQ(DateOrderOf("MM/dd/yyyy"), 2);
    EXPECT_EQ(DateOrderOf("yyyy-mm-dd"), 3);
    EXPECT_EQ(DateOrderOf("ee/mm/dd"), 3);
    EXPECT_EQ(DateOrderOf("'x' D"), 1);
    EXPECT_EQ(DateOrderOf(""), 4);
    EXPECT_EQ(DateOrderOf("..."), 4);
}

TEST_F(DateTest, CompactTextReader) {
    // The compact reader takes yyyyMMdd digits only. An impossible day or any separator gives 0. A
    // leading minus gives the year as written (-44), with no BC shift. A lone "-" reports failure
    // through Day -1.
    Settings.ShortDateFormat = "yyyy/mm/dd";
    EXPECT_EQ(CompactTextToDate("20240131", Settings, yiCutOff), EncodeDate(2024, 1, 31));
    EXPECT_EQ(CompactTextToDate("20240231", Settings, yiCutOff), 0.0);
    EXPECT_EQ(CompactTextToDate("2024-01", Settings, yiCutOff), 0.0);
    EXPECT_EQ(ParseCompactDate("-00440101", Settings, yiCutOff).Year(), -44);
    EXPECT_EQ(ParseCompactDate("-", Settings, yiCutOff).Day(), -1);
}

TEST_F(DateTest, GlobalReaderUsesTheDefaultSettingsAndWords) {
    // Value is 14 March after the first call, and the failed read resets it to 0, so failure
    // always overwrites the output.
    TDateTime Value = 0;
    EXPECT_TRUE(TextToDate("Yesterday", yiCutOff, Value));
    EXPECT_EQ(Value, EncodeDate(2024, 3, 14));
    EXPECT_FALSE(TextToDate("12/25/2023", yiCutOff, Value));
    EXPECT_EQ(Value, 0.0);
    EXPECT_TRUE(TextToTime("Noon", false, Value));
    EXPECT_EQ(Value, 0.5);
}

// ---------------------------------------------------------------------------
// Lenient time reader

TEST_F(DateTest, ReadsEveryKindOfTimeText) {
    // "12 am" is 0:00 and "12:15 pm" stays at 12. Six and nine bare digits split into h, m, s and
    // then ms. Fractions of a second round to the millisecond: .9999 carries into second 16, while
    // .0004 drops. "24:00" wraps to 0. Offsets from 10:30 keep only the time of day, so "+14"
    // gives 24:30, which wraps to 0:30. A marker alone, such as "pm", reads as 0.
    const TimeCase Cases[] = {
        {"1:05 pm", 13, 5, 0, 0},
        {"1:05PM", 13, 5, 0, 0},
        {"1:05 p.m.", 13, 5, 0, 0},
        {"10:15 a.m.", 10, 15, 0, 0},
        {"12 am", 0, 0, 0, 0},
        {"12:15 pm", 12, 15, 0, 0},
        // the marker may come first
        {"PM 1:05", 13, 5, 0, 0},
        {"a.m. 12:30", 0, 30, 0, 0},
        {"pm0930", 21, 30, 0, 0},
        {"1730", 17, 30, 0, 0},
        {"9", 9, 0, 0, 0},
        {"123456", 12, 34, 56, 0},
        {"123456789", 12, 34, 56, 789},
        {"24:00", 0, 0, 0, 0},
        {"2:5:7", 2, 5, 7, 0},
        {"10 30 15", 10, 30, 15, 0},
        {"::10:30::", 10, 30, 0, 0},
        {"10:30:15.25", 10, 30, 15, 250},
        {"10:30:15.9999", 10, 30, 16, 0},
        {"10:30:15.0004", 10, 30, 15, 0},
        {"9999999999:00", 0, 0, 0, 0},
        {"10:-30", 10, 30, 0, 0},
        {"xyz", 0, 0, 0, 0},
        {"10:xx", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
        {"noon", 12, 0, 0, 0},
        {"MIDNIGHT", 0, 0, 0, 0},
        {"Now", 10, 30, 0, 0},
        {"+2", 12, 30, 0, 0},
        {"-1.5", 9, 0, 0, 0},
        {"+14", 0, 30, 0, 0},
        {"+abc", 0, 0, 0, 0},
        {"pm", 0, 0, 0, 0},
    };
    for (const TimeCase& C : Cases)
        EXPECT_EQ(ReadTime(C.Text), EncodeTime(C.Hour, C.Minute, C.Second, C.MSec)) << C.Text;
}

TEST_F(DateTest, OutOfRangeTimePartsFail) {
    // Each text has a part past its limit. The reader returns false and overwrites the -1 preset
    // with 0.
    for (const char* Text : {"10:75", "25:00", "10:30:60", "24:00:01", "99999"}) {
        TDateTime Value = -1;
        EXPECT_FALSE(TextToTime(Text, Settings, TimeWords, false, Value)) << Text;
        EXPECT_EQ(Value, 0.0) << Text;
    }
}

TEST_F(DateTest, AMPMFirstLetterOnlyWhenAllowed) {
    // With AllowFirst, a single first letter stands for the marker, so "5p" is 17:00. Without it,
    // "5p" still counts as read but gives 0. A replaced TimePMString is matched without regard to
    // case.
    EXPECT_EQ(ReadTime("5p", true), EncodeTime(17, 0, 0, 0));
    EXPECT_EQ(ReadTime("5 a", true), EncodeTime(5, 0, 0, 0));
    EXPECT_EQ(ReadTime("5p", false), 0.0);
    Settings.TimePMString = "nm";
    EXPECT_EQ(ReadTime("3 NM"), EncodeTime(15, 0, 0, 0));
}

TEST_F(DateTest, ExtractsMarkers) {
    // The marker is cut out case-insensitively with its dots, but the surrounding spaces stay,
    // hence the Trim.
    std::string Text = " 10.30 P.M. ";
    EXPECT_EQ(ExtractAMPM(Text, Settings, false), hdAfternoon);
    EXPECT_EQ(Trim(Text), "10.30");
    Text = "25 December 2023";
    // No era is found inside "December", and the text is left unchanged.
    EXPECT_EQ(ExtractEra(Text, Words), emkNone);
    EXPECT_EQ(Text, "25 December 2023");
    // An era glued to the digits is still found and removed.
    Text = "44BC";
    EXPECT_EQ(ExtractEra(Text, Words), emkBCE);
    EXPECT_EQ(Text, "44");
    // The day name is dropped and "mar" becomes its month number 3, so only the day and month
    // numbers remain.
    Text = "Sunday 3 mar";
    EXPECT_TRUE(ExtractDayName(Text, Settings));
    EXPECT_TRUE(ReplaceMonthName(Text, Settings));
    EXPECT_EQ(Trim(Text), "3 3");
    // A month name glued between digits is replaced with spaces on both sides, so the numbers stay
    // apart.
    Text = "3mar2024";
    EXPECT_TRUE(ReplaceMonthName(Text, Settings));
    EXPECT_EQ(Text, "3 3 2024");
}

// ---------------------------------------------------------------------------
// Strict readers

TEST_F(DateTest, StrictDateReaderFollowsThePatternExactly) {
    // Surrounding spaces are trimmed. Each field must match its pattern width (dd, yyyy) and the
    // separator must match exactly. Words, month names and trailing text all throw EConvertError.
    EXPECT_EQ(StrictTextToDate("25/12/2023", Settings), EncodeDate(2023, 12, 25));
    EXPECT_EQ(StrictTextToDate(" 05/01/2024 ", Settings), EncodeDate(2024, 1, 5));
    for (const char* Bad : {"25-12-2023", "5/12/2023", "25/12/23", "32/12/2023", "25/12/2023x",
                            "today", "", "25 Dec 2023"})
        EXPECT_THROW(StrictTextToDate(Bad, Settings), EConvertError) << Bad;
    // The message quotes both the text and the expected pattern.
    ExpectError<EConvertError>([&] { StrictTextToDate("25-12-2023", Settings); },
                               "'25-12-2023' is not a valid date (expected format dd/MM/yyyy)");
    // Two-digit years go through the same window: 23 gives 2023 and 74 gives 1974.
    Settings.ShortDateFormat = "d mmm yy";
    EXPECT_EQ(StrictTextToDate("5 dec 23", Settings), EncodeDate(2023, 12, 5));
    EXPECT_EQ(StrictTextToDate("5 Dec 74", Settings), EncodeDate(1974, 12, 5));
    // A ddd name must match the real weekday. 25 December 2023 is a Monday, so "Tue" throws.
    Settings.ShortDateFormat = "ddd dd.mmmm.yyyy";
    EXPECT_EQ(StrictTextToDate("Mon 25.December.2023", Settings), EncodeDate(2023, 12, 25));
    EXPECT_THROW(StrictTextToDate("Tue 25.December.2023", Settings), EConvertError);
    Settings.ShortDateFormat = "yyyy-mm-dd";
    Settings.DateSeparator = "-";
    // 2024 is a leap year and 2023 is not, so 29 February is valid only in 2024.
    EXPECT_EQ(StrictTextToDate("2024-02-29", Settings), EncodeDate(2024, 2, 29));
    EXPECT_THROW(StrictTextToDate("2023-02-29", Settings), EConvertError);
}

TEST_F(DateTest, StrictTimeReaderFollowsThePatternExactly) {
    // "hh:nn" needs two-digit hour and minute and allows nothing more. Unlike the lenient reader,
    // 24:00 is rejected.
    EXPECT_EQ(StrictTextToTime("10:30", Settings), EncodeTime(10, 30, 0, 0));
    for (const char* Bad : {"10:30:15", "1:30", "10.30", "24:00", "10:60", "noon", ""})
        EXPECT_THROW(StrictTextToTime(Bad, Settings), EConvertError) << Bad;
    ExpectError<EConvertError>([&] { StrictTextToTime("1:30", Settings); },
                               "'1:30' is not a valid time (expected format hh:nn)");
    // With an ampm field the marker is required, and the hour must be 1 to 12. "12:05 am" maps to
    // 0:05.
    Settings.ShortTimeFormat = "h:nn ampm";
    EXPECT_EQ(StrictTextToTime("1:30 PM", Settings), EncodeTime(13, 30, 0, 0));
    EXPECT_EQ(StrictTextToTime("12:05 am", Settings), EncodeTime(0, 5, 0, 0));
    EXPECT_THROW(StrictTextToTime("13:30 PM", Settings), EConvertError);
    EXPECT_THROW(StrictTextToTime("1:30", Settings), EConvertError);
    // The literal "." in the pattern is matched here together with TimeSeparator set to ".".
    Settings.ShortTimeFormat = "hh.nn.ss";
    Settings.TimeSeparator = ".";
    EXPECT_EQ(StrictTextToTime("23.59.59", Settings), EncodeTime(23, 59, 59, 0));
    // zzz reads milliseconds, so 11:59:59.500 pm is 23:59:59 plus 500 ms.
    Settings.ShortTimeFormat = "hh:nn:ss.zzz am/pm";
    Settings.TimeSeparator = ":";
    EXPECT_EQ(StrictTextToTime("11:59:59.500 pm", Settings), EncodeTime(23, 59, 59, 500));
}

// ---------------------------------------------------------------------------
// Writers

TEST_F(DateTest, WritesTimesByLayoutAndDisplay) {
    const TDateTime T1 = EncodeTime(13, 5, 9, 0);
    // tdSpaceAMPM puts a space before the marker and tdAMPM does not. The hour is never padded.
    EXPECT_EQ(TimeToText(T1, Settings, TimeWords, false, tlHourMin, tdSpaceAMPM), "1:05 PM");
    EXPECT_EQ(TimeToText(T1, Settings, TimeWords, false, tlHourMinSec, td24Hour), "13:05:09");
    EXPECT_EQ(TimeToText(T1, Settings, TimeWords, false, tlHourMinSec, tdAMPM), "1:05:09PM");
    const TDateTime T2 = EncodeTime(0, 30, 0, 0);
    // Hour 0 is written as 0 with AM, not as 12, while noon is written 12:00PM.
    EXPECT_EQ(TimeToText(T2, Settings, TimeWords, false, tlHourMin, tdAMPM), "0:30AM");
    EXPECT_EQ(TimeToText(EncodeTime(12, 0, 0, 0), Settings, TimeWords, false, tlHourMin, tdAMPM),
              "12:00PM");
    const TDateTime T3 = EncodeDate(2024, 3, 15) + EncodeTime(7, 20, 9, 250);
    // The date part of T3 is ignored. The milliseconds follow the decimal separator.
    EXPECT_EQ(TimeToText(T3, Settings, TimeWords, false, tlHourMinSecMSec, td24Hour),
              "7:20:09.250");
    // The colons in the layout follow TimeSeparator and the milliseconds follow DecimalSeparator.
    Settings.TimeSeparator = ".";
    Settings.DecimalSeparator = ",";
    EXPECT_EQ(TimeToText(T3, Settings, TimeWords, false, tlHourMinSecMSec, td24Hour),
              "7.20.09,250");
}

TEST_F(DateTest, WritesNoonAndMidnightAsWords) {
    // The fourth argument turns on words. Only an exact 0 or 0.5 becomes Midnight or Noon, so
    // 12:00:30 stays digits, and an empty StrNoon falls back to digits.
    auto Write = [this](TDateTime DT) {
        return TimeToText(DT, Settings, TimeWords, true, tlHourMinSec, td24Hour);
    };
    EXPECT_EQ(Write(0), "Midnight");
    EXPECT_EQ(Write(0.5), "Noon");
    EXPECT_EQ(Write(EncodeTime(12, 0, 30, 0)), "12:00:30");
    TimeWords.StrNoon.clear();
    EXPECT_EQ(Write(0.5), "12:00:00");
}

TEST_F(DateTest, WritesDatesByThePattern) {
    // The 0.75 time part has no effect on any date output.
    const TDateTime D = EncodeDate(2024, 1, 31) + 0.75;
    EXPECT_EQ(DateToText(D, Settings, Words, false), "31/01/2024");
    struct Case {
        const char* Pattern;
        const char* Text;
    };
    // d and m are unpadded, mmm and mmmm give short and long month names, and dddd gives the
    // weekday. Text in single or double quotes is copied literally, so "m" before the m field
    // prints as-is.
    const Case Cases[] = {
        {"d/m/yy", "31/1/24"},
        {"dddd, d mmmm yyyy", "Wednesday, 31 January 2024"},
        {"ddd d mmm", "Wed 31 Jan"},
        {"yyyy-mm-dd", "2024-01-31"},
        {"'day' d 'of' mmmm", "day 31 of January"},
        {"\"m\"m", "m1"},
    };
    for (const Case& C : Cases) {
        Settings.ShortDateFormat = C.Pattern;
        EXPECT_EQ(DateToText(D, Settings, Words, false), C.Text) << C.Pattern;
    }
    // The "/" in a pattern writes the current DateSeparator.
    Settings.ShortDateFormat = "dd/mm/yyyy";
    Settings.DateSeparator = ".";
    EXPECT_EQ(DateToText(D, Settings, Words, false), "31.01.2024");
}

TEST_F(DateTest, WritesRelativeWords) {
    const TDateTime Today = EncodeDate(2024, 3, 15);
    // Words are chosen from the date part alone, so Today + 0.9 is still "Today". They cover only
    // today and the day on either side; two days ahead gives digits.
    EXPECT_EQ(DateToText(Today + 0.9, Settings, Words, true), "Today");
    EXPECT_EQ(DateToText(Today - 1, Settings, Words, true), "Yesterday");
    EXPECT_EQ(DateToText(Today + 1, Settings, Words, true), "Tomorrow");
    EXPECT_EQ(DateToText(Today + 2, Settings, Words, true), "17/03/2024");
    EXPECT_EQ(DateToText(Today, Settings, Words, false), "15/03/2024");
    // An empty word falls back to the digit form.
    Words.StrToday.clear();
    EXPECT_EQ(DateToText(Today, Settings, Words, true), "15/03/2024");
}

TEST_F(DateTest, DateWritersTakeTheDatePart) {
    // The floor for the writer with settings, truncation for the one without.
    EXPECT_EQ(DateToText(-0.5, Settings, Words, false), "29/12/1899");
    EXPECT_EQ(DateToText(-0.5, false), "30/12/1899");
    // With the flag set, a zero date part (after truncation, both -0.5 and 0.5) writes an empty
    // string.
    EXPECT_EQ(DateToText(-0.5, true), "");
    EXPECT_EQ(DateToText(0.5, true), "");
    // A third argument of true turns on relative words.
    EXPECT_EQ(DateToText(EncodeDate(2024, 3, 14), false, true), "Yesterday");
    // The compact writer drops the time part and writes yyyyMMdd, or blanks a zero date when
    // asked.
    EXPECT_EQ(DateToCompactText(EncodeDate(2024, 1, 31) + 0.5, false), "20240131");
    EXPECT_EQ(DateToCompactText(0.3, true), "");
    EXPECT_EQ(DateToCompactText(0.3, false), "18991230");
    // A value far outside the calendar range writes an empty string.
    EXPECT_EQ(DateToText(1e300, Settings, Words, false), "");
}

// ---------------------------------------------------------------------------
// TVexlDateFormatter and TVexlDateSection

TEST_F(DateTest, FormatterBlanksZeroValuesWhenAsked) {
    // Defaults give the day-first date and the hh:nn:ss layout. TimeToStr(3.0) has time part 0, so
    // it writes "0:00:00".
    TVexlDateFormatter F;
    EXPECT_EQ(F.DateToStr(0.5), "30/12/1899");
    EXPECT_EQ(F.TimeToStr(3.0), "0:00:00");
    // With blanking on, both 0.5 and -0.5 dates blank. A time within 1e-9 of zero also blanks, but
    // 1 ms does not.
    F.SetBlankWhenZero(true);
    EXPECT_EQ(F.DateToStr(0.5), "");
    EXPECT_EQ(F.DateToStr(-0.5), "");
    EXPECT_EQ(F.TimeToStr(3.0), "");
    EXPECT_EQ(F.TimeToStr(3.0 + 1e-9), "");
    EXPECT_EQ(F.TimeToStr(EncodeTime(0, 0, 0, 1)), "0:00:00");
    EXPECT_EQ(F.DateToStr(EncodeDate(2024, 1, 31)), "31/01/2024");
}

TEST_F(DateTest, FormatterReadersLenientOrStrict) {
    // Lenient by default: failures return 0 instead of throwing, and "5p" needs AMPMAllowFirst.
    TVexlDateFormatter F;
    EXPECT_EQ(F.StrToDate("25 Dec 2023", yiCutOff), EncodeDate(2023, 12, 25));
    EXPECT_EQ(F.StrToDate("1/1/44 BC", yiCutOff), 0.0);
    EXPECT_EQ(F.StrToTime("10:75"), 0.0);
    EXPECT_EQ(F.StrToTime("5p"), 0.0);
    F.SetAMPMAllowFirst(true);
    EXPECT_EQ(F.StrToTime("5p"), EncodeTime(17, 0, 0, 0));
    // Strict mode applies the short patterns, so "25 Dec 2023" and "5p" now throw EConvertError.
    F.SetUseStrictConvert(true);
    EXPECT_EQ(F.StrToDate("25/12/2023", yiCutOff), EncodeDate(2023, 12, 25));
    EXPECT_THROW(F.StrToDate("25 Dec 2023", yiCutOff), EConvertError);
    EXPECT_EQ(F.StrToTime("17:45"), EncodeTime(17, 45, 0, 0));
    EXPECT_THROW(F.StrToTime("5p"), EConvertError);
}

TEST_F(DateTest, FormatterUsesItsOwnWordsAndCustomSettings) {
    TVexlDateFormatter F;
    // A replaced word affects both writing and reading, and reading ignores case, so "heute" reads
    // as today.
    F.SetUseCommonNames(true);
    EXPECT_EQ(F.DateToStr(EncodeDate(2024, 3, 15)), "Today");
    F.SetStrToday("Heute");
    EXPECT_EQ(F.DateToStr(EncodeDate(2024, 3, 15)), "Heute");
    EXPECT_EQ(F.StrToDate("heute", yiCutOff), EncodeDate(2024, 3, 15));
    F.SetStrNoon("Mittag");
    EXPECT_EQ(F.TimeToStr(0.5), "Mittag");
    // Once set, the callback's settings drive writing and reading alike. The time uses its "."
    // separator and the reader accepts its yyyy-mm-dd pattern.
    F.OnCustomFormatting = [](TObject*, TFormatSettings& S) {
        S = InvariantFormatSettings();
        S.ShortDateFormat = "yyyy-mm-dd";
        S.TimeSeparator = ".";
    };
    EXPECT_EQ(F.DateToStr(EncodeDate(2024, 1, 31)), "2024-01-31");
    EXPECT_EQ(F.TimeToStr(EncodeTime(9, 5, 0, 0)), "9.05.00");
    EXPECT_EQ(F.StrToDate("2023-12-25", yiCutOff), EncodeDate(2023, 12, 25));
}

TEST_F(DateTest, FormatterDefaultsAndMonthSets) {
    // A new formatter reports defaults: BC-only era, hh:nn:ss layout, BC/AD words and system
    // order. Month lookups accept 1 to 12, and 0 or 13 give an empty string.
    TVexlDateFormatter F;
    EXPECT_TRUE(F.UsingDefaults());
    EXPECT_EQ(F.EraAbbrev(), eaSpaceBCOnly);
    EXPECT_EQ(F.TimeLayoutType(), tlHourMinSec);
    EXPECT_EQ(F.CustomBCE(), "BC");
    EXPECT_EQ(F.CustomCE(), "AD");
    EXPECT_EQ(F.DateOrder(), edoSystem);
    EXPECT_EQ(F.JewishMonthNames(1), CalendarText(ectJewishMonth1_1));
    EXPECT_EQ(F.JewishMonthNames(10), CalendarText(ectJewishMonth1_10));
    EXPECT_EQ(F.MuslimMonthNames(12), CalendarText(ectMuslimMonth1_12));
    EXPECT_EQ(F.MuslimMonthNames(0), "");
    EXPECT_EQ(F.MuslimMonthNames(13), "");
    EXPECT_TRUE(F.AreDefaultJewishMonthsSet());

    // Choosing an alternate month set switches the lookups and clears both default flags. Reset
    // restores them.
    F.SetJewishMonths(jmAlternate1);
    EXPECT_EQ(F.JewishMonthNames(2), CalendarText(ectJewishMonth2_2));
    EXPECT_EQ(F.JewishMonthNames(11), CalendarText(ectJewishMonth2_11));
    EXPECT_FALSE(F.AreDefaultJewishMonthsSet());
    EXPECT_FALSE(F.UsingDefaults());
    F.SetMuslimMonths(mmAlternate1);
    EXPECT_EQ(F.MuslimMonthNames(3), CalendarText(ectMuslimMonth2_3));
    F.SetMuslimMonthNames(13, "x"); // ignored
    F.Reset();
    EXPECT_TRUE(F.UsingDefaults());

    // Changing a single setting, such as CustomBCE or TimeDisplayType, is enough to clear
    // UsingDefaults.
    F.SetCustomBCE("BCE");
    EXPECT_FALSE(F.UsingDefaults());
    F.Reset();
    F.SetTimeDisplayType(tdAMPM);
    EXPECT_FALSE(F.UsingDefaults());
}

TEST_F(DateTest, SectionWritesSignalAndStore) {
    // Every published setting, with a change from its default.
    const struct {
        const char* Name;
        std::function<void(TVexlDateSection&)> Change;
    } Changeable[] = {
        {"BlankWhenZero", [](TVexlDateSection& S) { S.SetBlankWhenZero(true); }},
        {"StrToday", [](TVexlDateSection& S) { S.SetStrToday("Heute"); }},
        {"StrYesterday", [](TVexlDateSection& S) { S.SetStrYesterday("Gestern"); }},
        {"StrTomorrow", [](TVexlDateSection& S) { S.SetStrTomorrow("Morgen"); }},
        {"StrNoon", [](TVexlDateSection& S) { S.SetStrNoon("Mittag"); }},
        {"StrNow", [](TVexlDateSection& S) { S.SetStrNow("Jetzt"); }},
        {"StrMidnight", [](TVexlDateSection& S) { S.SetStrMidnight("Mitternacht"); }},
        {"EraAbbrev", [](TVexlDateSection& S) { S.SetEraAbbrev(eaBCEandCE); }},
        {"EraLayout", [](TVexlDateSection& S) { S.SetEraLayout(elNumeric); }},
        {"CustomBCE", [](TVexlDateSection& S) { S.SetCustomBCE("v. Chr."); }},
        {"CustomCE", [](TVexlDateSection& S) { S.SetCustomCE("n. Chr."); }},
        {"DateOrder", [](TVexlDateSection& S) { S.SetDateOrder(edoYMD); }},
        {"LongMonthName", [](TVexlDateSection& S) { S.SetLongMonthName(true); }},
        {"LongDayName", [](TVexlDateSection& S) { S.SetLongDayName(true); }},
        {"InclDOW", [](TVexlDateSection& S) { S.SetInclDOW(true); }},
        {"AMPMAllowFirst", [](TVexlDateSection& S) { S.SetAMPMAllowFirst(true); }},
        {"UseStrictConvert", [](TVexlDateSection& S) { S.SetUseStrictConvert(true); }},
        {"UseCommonNames", [](TVexlDateSection& S) { S.SetUseCommonNames(true); }},
        {"TimeDisplayType", [](TVexlDateSection& S) { S.SetTimeDisplayType(tdSpaceAMPM); }},
        {"TimeLayoutType", [](TVexlDateSection& S) { S.SetTimeLayoutType(tlHourMin); }},
        {"CalendarType", [](TVexlDateSection& S) { S.SetCalendarType(vexlJulian); }},
        {"JewishMonthNames", [](TVexlDateSection& S) { S.SetJewishMonthNames(1, "Tishri"); }},
        {"MuslimMonthNames", [](TVexlDateSection& S) { S.SetMuslimMonthNames(1, "Muharram!"); }},
    };
    // SectionProbe counts OnChange signals in Signals. Before any change, no setting is stored and
    // all are defaults.
    SectionProbe<TVexlDateSection> P;
    TVexlDateSection& S = P.Section;
    for (const auto& C : Changeable) EXPECT_FALSE(S.IsStored(C.Name)) << C.Name;
    EXPECT_TRUE(S.AllDefaults());

    // Each change gives one signal.
    int Expected = 0;
    for (const auto& C : Changeable) {
        C.Change(S);
        EXPECT_EQ(P.Signals, ++Expected) << C.Name;
    }
    // 23 is the table's entry count: one signal per change.
    EXPECT_EQ(P.Signals, 23);
    for (const auto& C : Changeable) EXPECT_TRUE(S.IsStored(C.Name)) << C.Name;
    EXPECT_FALSE(S.AllDefaults());

    // Unchanged values give no signal.
    S.SetStrToday("Heute");
    S.SetCalendarType(vexlJulian);
    EXPECT_EQ(P.Signals, 23);

    // Reset signals exactly once, however many settings it restores.
    S.Reset();
    EXPECT_EQ(P.Signals, 24);
    EXPECT_TRUE(S.AllDefaults());
}

TEST_F(DateTest, SectionCustomSettingsAndForwarding) {
    TVexlDateSection S;
    int Signals = 0;
    S.OnChange = [&Signals](TObject*) { ++Signals; };
    // Passing settings equal to the current ones gives no signal; a changed pattern gives one.
    // After that, the formatter's settings stop using the regional ones.
    S.SetCustomSettings(Settings);
    EXPECT_EQ(Signals, 0);
    Settings.ShortDateFormat = "yyyy/mm/dd";
    S.SetCustomSettings(Settings);
    EXPECT_EQ(Signals, 1);
    EXPECT_FALSE(S.DateFormatter()->Settings()->UseRegional());
    EXPECT_EQ(S.DateToStr(EncodeDate(2024, 1, 31)), "2024/01/31");
    EXPECT_EQ(S.StrToDate("2023/12/25", yiCutOff), EncodeDate(2023, 12, 25));
    // Words still apply with custom settings: "noon" reads as 0.5, and 0.75 writes as 18:00:00.
    EXPECT_EQ(S.StrToTime("noon"), 0.5);
    EXPECT_EQ(S.TimeToStr(0.75), "18:00:00");
    // The callback is forwarded to the section's formatter and wins over the custom settings given
    // before.
    S.SetOnCustomFormatting([](TObject*, TFormatSettings& R) {
        R = InvariantFormatSettings();
        R.ShortDateFormat = "d.m.yyyy";
    });
    EXPECT_TRUE(static_cast<bool>(S.OnCustomFormatting()));
    EXPECT_EQ(S.DateToStr(EncodeDate(2024, 1, 31)), "31.1.2024");
}

// The day's name of a year far beyond the day count's range: the week repeats every 400
// years, so 20242024-03-05 is a Tuesday like 2024-03-05; nothing escapes the writer.
TEST_F(DateTest, DayNamesOfFarYearsAreWrittenWithoutOverflow) {
    // 20242024 - 2024 = 20240000 and 2024 - (-20241976) = 20244000, both multiples of 400, so both
    // far years fall on the same weekday as 2024-03-05. Year 1 is checked on 1 January, a Monday.
    for (const auto& [Year, Name] : {std::pair<Integer, const char*>{2024, "Tuesday"},
                                     {20242024, "Tuesday"},
                                     {-20241976, "Tuesday"},
                                     {1, "Monday"}})
        EXPECT_EQ(FormatDatePattern("dddd", TVexlYMD(Year, Year == 1 ? 1 : 3, Year == 1 ? 1 : 5),
                                    Settings),
                  Name)
            << Year;
}
