// The date edit and the time edit: validated edits holding a date-time value, typed in any
// form the lenient date and time readers understand and shown through the formatter's date
// settings (or the default date and time texts).
//
// The date edit keeps whole days (a time part is dropped); two-digit years are expanded
// with YearImplied. The time edit keeps the time of day (the date part is dropped). Text
// that is no date or time gives 0 (30 December 1899, or midnight). Both check their bounds
// on exit as the numeric edits do.
#pragma once

#include "Vexl.Calendar.Globals.h"
#include "Vexl.Classes.Bounds.h"
#include "Vexl.VCL.Edits.h"

#include <memory>

namespace vexl {

class TVexlDateEdit : public TVexlBaseEdit {
    Q_OBJECT
public:
    // Holds today's date.
    explicit TVexlDateEdit(QWidget* Parent = nullptr);
    ~TVexlDateEdit() override;

    // 0 when null.
    TDateTime AsDateTime() const { return FNull ? 0 : FDate; }
    // Nothing when not null and on the same day; else the whole day, leaves null, shows it.
    void SetAsDateTime(TDateTime Value);
    TDateTime Date() const { return AsDateTime(); }
    void SetDate(TDateTime Value) { SetAsDateTime(Value); }
    Nullable<TDateTime> AsNullable() const;
    void SetAsNullable(const Nullable<TDateTime>& Value);
    QVariant AsVariant() override;
    void SetAsVariant(const QVariant& Value) override;

    TVexlYearImplied YearImplied() const { return FYearImplied; }
    void SetYearImplied(TVexlYearImplied Value);
    // Today's date.
    void Today();

    TVexlDateBounds& BoundsChecking() { return *FBoundsChecking; }
    void SetOnBoundsError(TVexlBoundsValidationEvent<TDateTime> Handler) {
        FBoundsChecking->OnBoundsError = std::move(Handler);
    }

protected:
    void ValueToText() override;
    void TextToValue() override;
    void FormatterChanged() override { FBoundsChecking->SetFormatter(FFormatter); }
    void DoExit() override;

private:
    TDateTime FDate = 0;
    std::unique_ptr<TVexlDateBounds> FBoundsChecking = std::make_unique<TVexlDateBounds>();
    TVexlYearImplied FYearImplied = yiCutOff;
};

class TVexlTimeEdit : public TVexlBaseEdit {
    Q_OBJECT
public:
    // Holds the current time of day.
    explicit TVexlTimeEdit(QWidget* Parent = nullptr);
    ~TVexlTimeEdit() override;

    TDateTime AsDateTime() const { return FNull ? 0 : FTime; }
    // Nothing when not null and the same time to the millisecond; else the time of day,
    // leaves null, shows it.
    void SetAsDateTime(TDateTime Value);
    TDateTime Time() const { return AsDateTime(); }
    void SetTime(TDateTime Value) { SetAsDateTime(Value); }
    Nullable<TDateTime> AsNullable() const;
    void SetAsNullable(const Nullable<TDateTime>& Value);
    QVariant AsVariant() override;
    void SetAsVariant(const QVariant& Value) override;

    // The current time of day; a null edit stays null.
    void Now();

    TVexlTimeBounds& BoundsChecking() { return *FBoundsChecking; }
    void SetOnBoundsError(TVexlBoundsValidationEvent<TDateTime> Handler) {
        FBoundsChecking->OnBoundsError = std::move(Handler);
    }

protected:
    void ValueToText() override;
    void TextToValue() override;
    void FormatterChanged() override { FBoundsChecking->SetFormatter(FFormatter); }
    void DoExit() override;

private:
    TDateTime FTime = 0;
    std::unique_ptr<TVexlTimeBounds> FBoundsChecking = std::make_unique<TVexlTimeBounds>();
};

class TVexlLabeledDateEdit : public TVexlLabeled<TVexlDateEdit> {
    Q_OBJECT
public:
    using TVexlLabeled::TVexlLabeled;
};

} // namespace vexl
