// The time-between dialog driven from the functions menu's tool, across its compare types
// and units.
#include "DialogTestSupport.h"
#include "Dlg.BetweenDates.h"
#include "Main.Tools.h"
#include "Vexl.VCL.Edits.Date.h"
#include "Vexl.VCL.Edits.Numeric.h"

namespace apptest {
namespace {

using quillon::TBetweenDatesForm;

class BetweenDatesTest : public MainFormTest {};

TEST_F(BetweenDatesTest, DateTimeInHoursThenMinutes) {
    OnDialog<TBetweenDatesForm>([&](TBetweenDatesForm& D) {
        // "Date" at first: the time edits are off.
        EXPECT_FALSE(D.FromTime->isEnabled());
        EXPECT_FALSE(D.ToTime->isEnabled());
        EXPECT_EQ(D.Difference->AsFloat(), 0); // today to today
        ClickOn(D, "DateTimeRB");
        EXPECT_TRUE(D.FromTime->isEnabled());
        EXPECT_TRUE(D.FromDate->isEnabled());
        TypeInto(D, "FromTime", "08:00");
        TypeInto(D, "ToTime", "20:00");
        ClickOn(D, "HoursRB");
        EXPECT_DOUBLE_EQ(static_cast<double>(D.Difference->AsFloat()), 12);
        ClickOn(D, "MinutesRB");
        EXPECT_DOUBLE_EQ(static_cast<double>(D.Difference->AsFloat()), 720);
        ClickOn(D, "TimeRB");
        EXPECT_FALSE(D.FromDate->isEnabled());
        EXPECT_FALSE(D.ToDate->isEnabled());
        EXPECT_DOUBLE_EQ(static_cast<double>(D.Difference->AsFloat()), 720);
        ClickOn(D, "HoursRB");
        ClickOn(D, "ExitBtn");
    });
    Mark(*Form);
    quillon::TimeBetweenClick(*Form);
    EXPECT_DOUBLE_EQ(static_cast<double>(Engine().GetAsFloat()), 12);
    EXPECT_EQ(SinceMark(*Form), (std::vector<std::string>{"Hours: ", "12"}));
    EXPECT_EQ(Form->Eqn.substr(0, 2), "12");
}

TEST_F(BetweenDatesTest, StartAfterEndGivesNegativeDays) {
    OnDialog<TBetweenDatesForm>([&](TBetweenDatesForm& D) {
        D.FromDate->SetAsDateTime(D.ToDate->AsDateTime() + 3);
        ClickOn(D, "UpdateBtn");
        EXPECT_EQ(D.Difference->AsFloat(), -3);
        D.ToDate->SetAsDateTime(D.ToDate->AsDateTime() + 10);
        QTest::keyClick(&D, Qt::Key_U, Qt::AltModifier);
        EXPECT_EQ(D.Difference->AsFloat(), 7);
        ClickOn(D, "SecondsRB");
        EXPECT_EQ(D.Difference->AsFloat(), 7 * 86400);
        ClickOn(D, "DateTimeRB");
        // A time emptied with Ctrl+N comes back with "Clear" too.
        D.FromTime->setFocus();
        QTest::keyClick(D.FromTime, Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(D.FromTime->Null());
        QTest::keyClick(&D, Qt::Key_L, Qt::AltModifier); // Clear: Date, Days, today, now
        EXPECT_FALSE(D.FromTime->Null());
        EXPECT_FALSE(D.FromTime->text().isEmpty());
        EXPECT_TRUE(Find<QRadioButton>(D, "DateRB")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(D, "DaysRB")->isChecked());
        EXPECT_FALSE(D.FromTime->isEnabled());
        EXPECT_EQ(D.Difference->AsFloat(), 0);
        EXPECT_EQ(QApplication::focusWidget(), D.FromDate);
        ClickOn(D, "ExitBtn");
    });
    Mark(*Form);
    quillon::TimeBetweenClick(*Form);
    EXPECT_EQ(SinceMark(*Form), (std::vector<std::string>{"Days: ", "0"}));
}

TEST_F(BetweenDatesTest, CancelChangesNothing) {
    Type("9");
    const auto Lines = Trail();
    const std::string Eqn = Form->Eqn;
    OnDialog<TBetweenDatesForm>([&](TBetweenDatesForm& D) {
        D.FromDate->SetAsDateTime(D.ToDate->AsDateTime() - 1);
        QTest::keyClick(&D, Qt::Key_Escape);
    });
    quillon::TimeBetweenClick(*Form);
    EXPECT_EQ(Trail(), Lines);
    EXPECT_EQ(Form->Eqn, Eqn);
    EXPECT_EQ(Engine().GetAsFloat(), 9);
}

} // namespace
} // namespace apptest
