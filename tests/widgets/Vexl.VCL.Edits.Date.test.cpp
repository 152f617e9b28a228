/*
 * Tests the date and time edits under a frozen clock, so fresh edits start at a known day and
 * time. Date writers must keep only whole days and time writers only the time of day. Typed text
 * is read when the edit is left, through the short-year window and any linked formatter. Bounds
 * either force the value or raise an error.
 */
#include "Vexl.VCL.Edits.Date.h"

#include "Vexl.Calendar.Convert.h"
#include "Vexl.Calendar.Tools.h"
#include "Vexl.Formatters.Components.h"
#include "WidgetTestSupport.h"

using namespace vexl;
using namespace vexl::test;
using namespace widgettest;

namespace {

// 13 December 2026, 15:30.
constexpr TDateTime Clock = 46369 + 15.5 / 24;

struct DateEditTest : ::testing::Test {
    ScopedDefaultSettings Settings;
    // The frozen clock is declared before the window and the edits, so it is already in place when
    // they are created and take today and now.
    ScopedClock Frozen{Clock};
    TestWindow Window;
    TVexlDateEdit* Date = Window.Add<TVexlDateEdit>();
    TVexlTimeEdit* Time = Window.Add<TVexlTimeEdit>();

    void SetUp() override { Window.Show(); }
};

TEST_F(DateEditTest, StartAtTodayAndNow) {
    EXPECT_EQ(Date->AsDateTime(), 46369);
    EXPECT_EQ(Shown(Date), "13/12/2026");
    EXPECT_NEAR(Time->AsDateTime(), 15.5 / 24, 1e-9);
    EXPECT_EQ(Shown(Time), "15:30:00");
    EXPECT_EQ(Date->width(), 80);
    EXPECT_TRUE(Date->AllowAllChars());
}

TEST_F(DateEditTest, DateWritersKeepWholeDays) {
    Date->SetAsDateTime(36526.75);
    // 36526.75 keeps only its whole day, 36526; the .75 time part is dropped.
    EXPECT_EQ(Date->AsDateTime(), 36526);
    EXPECT_EQ(Shown(Date), "01/01/2000");
    int Nulls = 0;
    Date->OnNullChange = [&](QWidget*) { ++Nulls; };
    Date->SetAsDateTime(36526.25); // same day: nothing
    EXPECT_EQ(Nulls, 0);
    Date->SetNull(true);
    // Today on a null date edit sets the clock's day and leaves the null state, unlike Now on a
    // null time edit below.
    Date->Today();
    EXPECT_FALSE(Date->Null());
    EXPECT_EQ(Date->AsDateTime(), 46369);
    Date->SetAsVariant(QVariant());
    EXPECT_TRUE(Date->AsNullable().IsNull());
    // An empty variant nulls the edit, which then reads 0 as its date.
    EXPECT_EQ(Date->AsDateTime(), 0);
}

TEST_F(DateEditTest, TypedDates) {
    struct Case {
        const char* Typed;
        TVexlYearImplied Implied;
        const char* Shown;
    };
    // Two-digit years go through the cut-off window: 30 lands in the 2000s and 99 in the 1900s,
    // while unreadable text ends as day zero of the count.
    const Case Cases[] = {
        {"25/12/2030", yiCutOff, "25/12/2030"},
        {"1/2/30", yiCutOff, "01/02/2030"},
        {"1/2/99", yiCutOff, "01/02/1999"},
        {"not a date", yiCutOff, "30/12/1899"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Date->SetYearImplied(C.Implied);
        FocusByTab(Date);
        Retype(Date, C.Typed);
        LeaveTo(Window.After);
        EXPECT_EQ(Shown(Date), C.Shown);
    }
}

TEST_F(DateEditTest, DateBoundsForceOnExit) {
    Date->BoundsChecking().SetActive(true);
    FocusByTab(Date);
    Retype(Date, "15/06/1999");
    LeaveTo(Window.After);
    // The typed day lies outside the default bounds, so leaving the edit forces the value to
    // 36526.
    EXPECT_EQ(Shown(Date), "01/01/2000");
    EXPECT_EQ(Date->AsDateTime(), 36526);
}

TEST_F(DateEditTest, DateThroughTheFormatter) {
    TVexlFormatter Formatter;
    Formatter.FormatSettings()->SetUseRegional(false);
    Formatter.FormatSettings()->SetShortDateFormat("yyyy-mm-dd");
    Formatter.FormatSettings()->SetDateSeparator("-");
    // With the formatter linked, both the shown date and the typed date follow its yyyy-mm-dd
    // pattern; the edit is unlinked before the local formatter is destroyed.
    Date->SetFormatter(&Formatter);
    EXPECT_EQ(Shown(Date), "2026-12-13");
    FocusByTab(Date);
    Retype(Date, "2031-03-04");
    LeaveTo(Window.After);
    EXPECT_EQ(Shown(Date), "2031-03-04");
    Date->SetFormatter(nullptr);
}

// A short date shows the year in two digits; leaving the edit again and again keeps the
// date, while a two-digit year typed is still read through the window of short years.
TEST_F(DateEditTest, ShortYearsShownAreNotReadAgain) {
    TVexlFormatter Formatter;
    Formatter.FormatSettings()->SetUseRegional(false);
    Formatter.FormatSettings()->SetShortDateFormat("dd/mm/yy");
    Formatter.FormatSettings()->SetDateSeparator("/");
    Date->SetFormatter(&Formatter);
    const struct {
        int Year, Month, Day;
        const char* Shown;
    } Cases[] = {{1950, 5, 12, "12/05/50"},
                 {1900, 1, 1, "01/01/00"},
                 {1975, 12, 31, "31/12/75"},
                 {2076, 1, 1, "01/01/76"},
                 {2000, 2, 29, "29/02/00"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Shown);
        const TDateTime Day = EncodeDate(C.Year, C.Month, C.Day);
        Date->SetAsDateTime(Day);
        EXPECT_EQ(Shown(Date), C.Shown);
        // Visiting twice without typing must leave the day as written; reading a shown two-digit
        // year back through the window could land it in another century.
        for (int Visit = 0; Visit < 2; ++Visit) {
            FocusByTab(Date);
            LeaveTo(Window.After);
        }
        // ExitNow is called as well, and the held day must still match exactly.
        Date->ExitNow();
        EXPECT_EQ(Date->AsDateTime(), Day);
    }
    FocusByTab(Date);
    // A typed "30" still goes through the year window and gives 2030.
    Retype(Date, "01/02/30");
    LeaveTo(Window.After);
    EXPECT_EQ(Date->AsDateTime(), EncodeDate(2030, 2, 1));
    Date->SetFormatter(nullptr);
}

// A time edit holds the time it shows: to the second, without the clock's milliseconds.
TEST_F(DateEditTest, TimesFromTheClockAreWholeSeconds) {
    // The clock stands 0.537 seconds past 8:00; the edits must drop that fraction and hold exactly
    // 8/24 of a day.
    ScopedClock Later(46369 + (8 * 3600 + 0.537) / 86400);
    TVexlTimeEdit* Fresh = Window.Add<TVexlTimeEdit>();
    EXPECT_EQ(Shown(Fresh), "8:00:00");
    EXPECT_EQ(Fresh->AsDateTime(), 8.0 / 24);
    Time->Now();
    EXPECT_EQ(Time->AsDateTime(), 8.0 / 24);
}

TEST_F(DateEditTest, TimeWritersKeepTheTimeOfDay) {
    Time->SetAsDateTime(1.75);
    // Only the fraction of 1.75 is kept: 0.75 of a day is the 18:00:00 shown.
    EXPECT_EQ(Time->AsDateTime(), 0.75);
    EXPECT_EQ(Shown(Time), "18:00:00");
    int Nulls = 0;
    Time->OnNullChange = [&](QWidget*) { ++Nulls; };
    Time->SetAsDateTime(5.75); // only the date differs: nothing
    EXPECT_EQ(Nulls, 0);
    Time->SetNull(true);
    Time->Now();
    EXPECT_TRUE(Time->Null()); // Now leaves a null time edit null
    EXPECT_EQ(Shown(Time), "<empty>");
}

TEST_F(DateEditTest, TypedTimesAndBounds) {
    struct Case {
        const char* Typed;
        const char* Shown;
    };
    const Case Cases[] = {{"9:05", "9:05:00"}, {"23:59:59", "23:59:59"}, {"junk", "0:00:00"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        FocusByTab(Time);
        Retype(Time, C.Typed);
        LeaveTo(Window.After);
        EXPECT_EQ(Shown(Time), C.Shown);
    }
    ErrorRecorder Errors;
    Time->BoundsChecking().SetActive(true);
    // With forcing off and exceptions on, a time above the default upper bound is reported once
    // through the error recorder.
    Time->BoundsChecking().SetForceBounds(false);
    Time->BoundsChecking().SetUseException(true);
    FocusByTab(Time);
    Retype(Time, "13:00");
    LeaveTo(Window.After);
    ASSERT_EQ(Errors.Messages.size(), 1u);
    EXPECT_EQ(Errors.Messages[0], "Your entered Value is above the acceptable limit of 12:00:00");
}

TEST_F(DateEditTest, LabeledDateEdit) {
    auto* Labeled = Window.Add<TVexlLabeledDateEdit>();
    Labeled->EditLabel()->SetCaption("From:");
    EXPECT_EQ(Shown(Labeled), "13/12/2026");
    // The label's buddy is the labeled edit itself, so the label's mnemonic moves the focus to it.
    EXPECT_EQ(Labeled->EditLabel()->buddy(), Labeled);
}

} // namespace
