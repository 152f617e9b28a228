/*
 * Implements a date edit that stores whole days and a time edit that stores only the time of day,
 * both as date-time numbers. Each setter normalises its input, leaves the null state and
 * redisplays. ValueToText and TextToValue use the formatter's date settings when active, else the
 * default date and time text routines, and unreadable text becomes 0. On exit both edits read
 * pending text and run the bounds check, redisplaying when the check changed the value.
 */
#include "Vexl.VCL.Edits.Date.h"

#include "Vexl.Calendar.Tools.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.Formatters.Date.h"
#include "Vexl.Math.Tools.h"

#include <cmath>

namespace vexl {

namespace {
TDateTime TimeOfDay(TDateTime Value) {
    // The fraction is taken as an absolute value, so a negative date-time still gives a positive
    // time: -1.25 gives 0.25, six in the morning.
    return std::fabs(Value - std::trunc(Value));
}
} // namespace

// ---------------------------------------------------------------------------
// TVexlDateEdit

TVexlDateEdit::TVexlDateEdit(QWidget* Parent) : TVexlBaseEdit(Parent) {
    FDate = std::trunc(TodayDate());
    resize(80, height());
    DisplayText();
}

TVexlDateEdit::~TVexlDateEdit() {
    // The handler is dropped before the members, the bounds object among them, are destroyed.
    FBoundsChecking->OnBoundsError = nullptr;
}

void TVexlDateEdit::SetAsDateTime(TDateTime Value) {
    // A write on the same day to a valued edit does nothing.
    if (!FNull && !DatesDiffer(FDate, Value)) return;
    // Non-finite input becomes 0, and trunc drops the time part toward zero.
    FDate = std::isfinite(Value) ? std::trunc(Value) : 0;
    if (FNull) ChangeNull(false, false);
    DisplayText();
}

Nullable<TDateTime> TVexlDateEdit::AsNullable() const {
    return FNull ? Nullable<TDateTime>() : Nullable<TDateTime>(FDate);
}

void TVexlDateEdit::SetAsNullable(const Nullable<TDateTime>& Value) {
    if (Value.IsNull())
        SetNull(true);
    else
        SetAsDateTime(Value.Value());
}

QVariant TVexlDateEdit::AsVariant() {
    if (FNull) return QVariant();
    return QVariant(FDate);
}

void TVexlDateEdit::SetAsVariant(const QVariant& Value) {
    if (Value.isNull())
        SetNull(true);
    else
        SetAsDateTime(Value.toDouble());
}

void TVexlDateEdit::SetYearImplied(TVexlYearImplied Value) {
    if (Value == FYearImplied) return;
    FYearImplied = Value;
    DisplayText();
}

void TVexlDateEdit::Today() {
    // DisplayText runs again because SetAsDateTime returns early when the date is already today,
    // while the text may still show something else.
    SetAsDateTime(TodayDate());
    DisplayText();
}

void TVexlDateEdit::ValueToText() {
    FStrValue = FormatterDateActive() ? FFormatter->DateToStr(FDate) : DateToText(FDate, false);
}

void TVexlDateEdit::TextToValue() {
    // Text that still reads as the date's own text keeps the date as it is: a short date
    // shows the year in two digits, and reading them again would widen them by the window
    // of the two-digit years (12/05/1950, shown as 12/05/50, would become 2050).
    if (HoldsOwnText()) return;
    if (FormatterDateActive()) {
        FDate = std::trunc(FFormatter->StrToDate(FStrValue, FYearImplied));
        return;
    }
    TDateTime Value = 0;
    if (!TextToDate(FStrValue, FYearImplied, Value)) Value = 0;
    FDate = std::trunc(Value);
}

void TVexlDateEdit::DoExit() {
    if (!FNull && FBoundsChecking->Active()) {
        // Pending typed text is read into FDate before the bounds are checked.
        UpdateValue();
        TDateTime Checked = FDate;
        FBoundsChecking->InBounds(Checked);
        // InBounds may move Checked into range; only then is the date stored and shown again.
        if (Checked != FDate) {
            FDate = std::trunc(Checked);
            DisplayText();
        }
    }
    TVexlBaseEdit::DoExit();
}

// ---------------------------------------------------------------------------
// TVexlTimeEdit

// The time of day to the second, as the edit shows it: a fraction of a second the user never
// sees would otherwise count in every difference taken with it.
static TDateTime WholeSecondNow() {
    // Rounded to milliseconds, then floored to whole seconds. Example: 43200.7 seconds past
    // midnight gives 43200 seconds, exactly 0.5 day.
    const double MSecs = std::round(TimeOfDay(vexl::Now()) * MSecsPerDay);
    return std::floor(MSecs / MSecsPerSec) / SecsPerDay;
}

TVexlTimeEdit::TVexlTimeEdit(QWidget* Parent) : TVexlBaseEdit(Parent) {
    FTime = WholeSecondNow();
    resize(80, height());
    DisplayText();
}

TVexlTimeEdit::~TVexlTimeEdit() {
    FBoundsChecking->OnBoundsError = nullptr;
}

void TVexlTimeEdit::SetAsDateTime(TDateTime Value) {
    if (!FNull && !TimesDiffer(tlHourMinSecMSec, FTime, Value)) return;
    // The date part is stripped: 45000.75 is stored as 0.75.
    FTime = std::isfinite(Value) ? TimeOfDay(Value) : 0;
    if (FNull) ChangeNull(false, false);
    DisplayText();
}

Nullable<TDateTime> TVexlTimeEdit::AsNullable() const {
    return FNull ? Nullable<TDateTime>() : Nullable<TDateTime>(FTime);
}

void TVexlTimeEdit::SetAsNullable(const Nullable<TDateTime>& Value) {
    if (Value.IsNull())
        SetNull(true);
    else
        SetAsDateTime(Value.Value());
}

QVariant TVexlTimeEdit::AsVariant() {
    if (FNull) return QVariant();
    return QVariant(FTime);
}

void TVexlTimeEdit::SetAsVariant(const QVariant& Value) {
    if (Value.isNull())
        SetNull(true);
    else
        SetAsDateTime(Value.toDouble());
}

void TVexlTimeEdit::Now() {
    // Unlike SetAsDateTime this never calls ChangeNull, so the null state stays as it is.
    FTime = WholeSecondNow();
    DisplayText();
}

void TVexlTimeEdit::ValueToText() {
    FStrValue = FormatterDateActive() ? FFormatter->TimeToStr(FTime)
                                      : TimeToText(FTime, false, tlHourMinSec, td24Hour);
}

void TVexlTimeEdit::TextToValue() {
    if (FormatterDateActive()) {
        // Whatever date the formatter's reader returns is dropped, and only the time of day is
        // kept.
        FTime = TimeOfDay(FFormatter->StrToTime(FStrValue));
        return;
    }
    TDateTime Value = 0;
    if (!TextToTime(FStrValue, false, Value)) Value = 0;
    FTime = TimeOfDay(Value);
}

void TVexlTimeEdit::DoExit() {
    if (!FNull && FBoundsChecking->Active()) {
        UpdateValue();
        TDateTime Checked = FTime;
        FBoundsChecking->InBounds(Checked);
        if (Checked != FTime) {
            FTime = TimeOfDay(Checked);
            DisplayText();
        }
    }
    TVexlBaseEdit::DoExit();
}

} // namespace vexl
