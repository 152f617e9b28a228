// The descriptive statistics dialog driven from the functions menu's tool: the list read
// line by line, the results, the hidden radio buttons of absent results, the data type,
// what goes back, and the values kept between openings.
#include "DialogTestSupport.h"
#include "Dlg.DescStats.h"
#include "Main.Tools.h"
#include "Vexl.Math.DescStats.h"
#include "Vexl.VCL.Edits.Numeric.h"
#include "Vexl.VCL.Memos.h"

#include <QTextCursor>

namespace apptest {
namespace {

using quillon::TDescStatsForm;

// Types lines into the list, Enter between them (Enter in the list starts a new line).
void TypeLines(TDescStatsForm& D, std::initializer_list<const char*> Lines) {
    D.ValueList->setFocus();
    bool FirstLine = true;
    for (const char* Line : Lines) {
        if (!FirstLine) QTest::keyClick(D.ValueList, Qt::Key_Return);
        QTest::keyClicks(D.ValueList, QString::fromUtf8(Line));
        FirstLine = false;
    }
}

TEST(ValueListLines, LinesAsTheListHoldsThem) {
    using V = std::vector<std::string>;
    EXPECT_EQ(quillon::ValueListLines(QString()), V{});
    EXPECT_EQ(quillon::ValueListLines(QStringLiteral("1\n2")), (V{"1", "2"}));
    EXPECT_EQ(quillon::ValueListLines(QStringLiteral("1\n2\n")), (V{"1", "2"}));
    EXPECT_EQ(quillon::ValueListLines(QStringLiteral("1\n\n2")), (V{"1", "", "2"}));
    EXPECT_EQ(quillon::ValueListLines(QStringLiteral("\n")), (V{""}));
}

class DescStatsTest : public MainFormTest {};

TEST_F(DescStatsTest, FiveValuesSampleAndPopulation) {
    OnDialog<TDescStatsForm>([&](TDescStatsForm& D) {
        TypeLines(D, {"1", "2", "3", "4", "5"});
        EXPECT_TRUE(D.ValueList->hasFocus());
        QTest::keyClick(D.ValueList, Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(D.NoValues->AsInteger(), 5);
        EXPECT_EQ(D.Mean->AsFloat(), 3);
        EXPECT_EQ(D.Median->AsFloat(), 3);
        EXPECT_DOUBLE_EQ(static_cast<double>(D.Variance->AsFloat()), 2.5);
        EXPECT_EQ(D.Range->AsFloat(), 4);
        EXPECT_TRUE(D.Mode->Null());
        EXPECT_TRUE(D.ModeRB->isHidden());
        EXPECT_FALSE(D.VarianceRB->isHidden());
        ClickOn(D, "PopulationRB"); // computes at once
        EXPECT_DOUBLE_EQ(static_cast<double>(D.Variance->AsFloat()), 2.0);
        ClickOn(D, "VarianceRB");
        ClickOn(D, "ExitBtn");
    });
    Mark(*Form);
    quillon::DescStatsClick(*Form);
    EXPECT_DOUBLE_EQ(static_cast<double>(Engine().GetAsFloat()), 2.0);
    EXPECT_EQ(SinceMark(*Form), (std::vector<std::string>{"Variance: 2", "2"}));
    EXPECT_EQ(Form->Eqn.substr(0, 1), "2");
    EXPECT_EQ(Form->DescStats().StatsType(), vexl::stPopulation);
}

TEST_F(DescStatsTest, BlankAndUnreadableLinesCountAsZero) {
    OnDialog<TDescStatsForm>([&](TDescStatsForm& D) {
        TypeLines(D, {"4", "", "abc", "8"});
        ClickOn(D, "ComputeBtn");
        EXPECT_EQ(D.NoValues->AsInteger(), 4);
        EXPECT_EQ(D.Mean->AsFloat(), 3);
        EXPECT_EQ(D.Mode->AsFloat(), 0);
        EXPECT_FALSE(D.ModeRB->isHidden());
        ClickOn(D, "CancelBtn");
    });
    quillon::DescStatsClick(*Form);
}

TEST_F(DescStatsTest, SkewOfThreeValuesAndAbsentSkewOfTwo) {
    OnDialog<TDescStatsForm>([&](TDescStatsForm& D) {
        TypeLines(D, {"1", "2", "3"});
        ClickOn(D, "ComputeBtn");
        ClickOn(D, "SkewRB");
        ClickOn(D, "ExitBtn");
    });
    Mark(*Form);
    quillon::DescStatsClick(*Form);
    EXPECT_EQ(Engine().GetAsFloat(), 0);
    EXPECT_EQ(SinceMark(*Form).at(0).substr(0, 6), "Skew: ");

    OnDialog<TDescStatsForm>([&](TDescStatsForm& D) {
        // The values of the last opening are back.
        EXPECT_EQ(D.ValueList->toPlainText().split(QLatin1Char('\n')).size(), 3);
        ClickOn(D, "SkewRB");
        QTest::keyClick(&D, Qt::Key_L, Qt::AltModifier); // Clear: an empty list
        EXPECT_TRUE(D.ValueList->Null());
        EXPECT_EQ(D.NoValues->AsInteger(), 0);
        TypeLines(D, {"1", "2"});
        ClickOn(D, "ComputeBtn");
        EXPECT_TRUE(D.Skew->Null());
        EXPECT_TRUE(D.SkewRB->isHidden());
        EXPECT_TRUE(D.MeanRB->isChecked());
        ClickOn(D, "ExitBtn");
    });
    Mark(*Form);
    quillon::DescStatsClick(*Form);
    EXPECT_DOUBLE_EQ(static_cast<double>(Engine().GetAsFloat()), 1.5);
    EXPECT_EQ(SinceMark(*Form).at(0), "Mean: 1.5");
}

// Alt+C computes the list as it stands once left, as a click on "Compute" does: blank lines
// at its end are trimmed away, not counted as zeros.
TEST_F(DescStatsTest, AltCComputesTheListAsTheComputeButtonDoes) {
    OnDialog<TDescStatsForm>([&](TDescStatsForm& D) {
        TypeLines(D, {"1", "2", "3", "", ""});
        QTest::keyClick(D.ValueList, Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(D.NoValues->AsInteger(), 3);
        EXPECT_EQ(D.Mean->AsFloat(), 2);
        ClickOn(D, "ComputeBtn");
        EXPECT_EQ(D.NoValues->AsInteger(), 3);
        ClickOn(D, "CancelBtn");
    });
    quillon::DescStatsClick(*Form);
}

// Opened again, the dialog shows the kept values in full and their results at once (the
// "Sample" data type too), and an edit of the list reads the other values back unchanged.
TEST_F(DescStatsTest, ReopenedTheKeptValuesAndTheirResultsAreThere) {
    vexl::Extended FirstMean = 0;
    OnDialog<TDescStatsForm>([&](TDescStatsForm& D) {
        TypeLines(D, {"0.00001", "2.123456789", "3"});
        ClickOn(D, "ComputeBtn");
        FirstMean = D.Mean->AsFloat();
        ClickOn(D, "ExitBtn");
    });
    quillon::DescStatsClick(*Form);
    ASSERT_EQ(Form->DescStats().StatsType(), vexl::stSample);
    OnDialog<TDescStatsForm>([&](TDescStatsForm& D) {
        EXPECT_EQ(D.NoValues->AsInteger(), 3);
        EXPECT_EQ(D.Mean->AsFloat(), FirstMean);
        // One more value typed at the end: the three kept ones are read from the list.
        QTextCursor Cursor = D.ValueList->textCursor();
        Cursor.movePosition(QTextCursor::End);
        D.ValueList->setTextCursor(Cursor);
        QTest::keyClick(D.ValueList, Qt::Key_Return);
        QTest::keyClicks(D.ValueList, QStringLiteral("5"));
        ClickOn(D, "ComputeBtn");
        EXPECT_EQ(D.NoValues->AsInteger(), 4);
        EXPECT_NEAR(static_cast<double>(D.Mean->AsFloat()),
                    static_cast<double>((3 * FirstMean + 5) / 4), 1e-12);
        ClickOn(D, "CancelBtn");
    });
    quillon::DescStatsClick(*Form);
}

TEST_F(DescStatsTest, CancelChangesNothingInTheCalculator) {
    Type("7");
    const auto Lines = Trail();
    const std::string Eqn = Form->Eqn;
    OnDialog<TDescStatsForm>([&](TDescStatsForm& D) {
        TypeLines(D, {"1", "2"});
        QTest::keyClick(D.ValueList, Qt::Key_Escape);
    });
    quillon::DescStatsClick(*Form);
    EXPECT_EQ(Trail(), Lines);
    EXPECT_EQ(Form->Eqn, Eqn);
    EXPECT_EQ(Display(), "7 ");
}

} // namespace
} // namespace apptest
